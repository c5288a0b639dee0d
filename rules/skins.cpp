/*
 * Translates between the looks worn, kept as one enum value per family, and rows of the looks
 * table, and answers which rows the player owns. Wearing does not test ownership;
 * skinsAreConsistent is the separate check for that.
 */
#include "rules/skins.h"

int wornValue(const Skins& skins, LookFamily family) {
    switch (family) {
        case LookFamily::Yorl:
            return static_cast<int>(skins.yorl);
        case LookFamily::Tomato:
            return static_cast<int>(skins.tomato);
        case LookFamily::Helper:
            return static_cast<int>(skins.helper);
    }
    return 0;
}

int wornLook(const Skins& skins, LookFamily family) { return lookIndex(family, wornValue(skins, family)); }

void wear(Skins& skins, int look) {
    if (look < 0 || look >= kLookCount) {
        return;
    }
    const Look& row = kLooks[look];
    switch (row.family) {
        case LookFamily::Yorl:
            skins.yorl = static_cast<YorlSkin>(row.value);
            break;
        case LookFamily::Tomato:
            skins.tomato = static_cast<TomatoSkin>(row.value);
            break;
        case LookFamily::Helper:
            skins.helper = static_cast<HelperSkin>(row.value);
            break;
    }
}

bool owns(const Skins& skins, int look) {
    if (look < 0 || look >= kLookCount) {
        return false;  // a look this version does not know
    }
    // The range test above must come first, since both the table and the bought flags are indexed
    // by row.
    return kLooks[look].price == 0 || skins.bought[static_cast<std::size_t>(look)];
}

bool skinsAreConsistent(const Skins& skins) {
    for (const LookFamilyRow& family : kLookFamilies) {
        // A worn value with no row gives -1, which owns refuses, so an unknown value also makes
        // the skins inconsistent.
        if (!owns(skins, wornLook(skins, family.family))) {
            return false;
        }
    }
    return true;
}
