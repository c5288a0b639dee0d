#include "rules/skins.h"

int wornLook(const Skins& skins, LookFamily family) {
    switch (family) {
        case LookFamily::Yorl:
            return lookIndex(skins.yorl);
        case LookFamily::Tomato:
            return lookIndex(skins.tomato);
        case LookFamily::Helper:
            return lookIndex(skins.helper);
    }
    return -1;
}

void wear(Skins& skins, int look) {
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
    return kLooks[look].price == 0 || skins.bought[static_cast<std::size_t>(look)];
}

bool skinsAreConsistent(const Skins& skins) {
    for (const LookFamilyRow& family : kLookFamilies) {
        if (!owns(skins, wornLook(skins, family.family))) {
            return false;
        }
    }
    return true;
}
