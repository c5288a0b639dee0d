// Every look a player can wear, one row each: what it is called, what it costs, where the save
// file records it and which pictures show it. The rules price, sell and equip the looks from
// this table, the save format reads and writes them by it, the sprite set loads the pictures it
// names, and the build and scripts/render-art.py find the pictures to embed and render here.
// Adding a look is a row below, its value in its family's enum, and its pictures.
#pragma once

#include <array>
#include <cstddef>

#include "base/texts.h"

enum class LookFamily { Yorl, Tomato, Helper };

// Each family's looks, in the order of their rows below; the save file writes these numbers.
enum class YorlSkin { Classic, Witch, Skeleton };
enum class TomatoSkin { Classic, Pumpkin };
enum class HelperSkin { Classic, Dino, Robot };

// A look's own pair of pictures: Yorl idle and eating, or a tomato in the air and burst. A look
// without a pair is drawn with the game's classic pictures (Yorl, tomatoes) or from shapes
// (the helpers).
struct LookPictureFiles {
    const char* first = nullptr;
    const char* second = nullptr;

    constexpr bool any() const { return first != nullptr; }
};

struct Look {
    LookFamily family;
    int value;                // its number within the family (the family's enum)
    TextId name;         // "WITCH YORL": its label in the shop and on the customization screen
    TextId boughtName;   // its customization label once bought ("PUMPKIN - OWNED")
    TextId messageName;  // "Witch Yorl": in the lines that answer a purchase
    int price;                // in Tomato Points; 0 for the free looks, owned from the start
    int boughtLine;           // the save file's look line (0 is line 5) that records it bought; -1 when free
    LookPictureFiles pictures;
};

// Rows in the customization screen's order, a family's looks together and in its enum's order.
inline constexpr Look kLooks[] = {
    {LookFamily::Yorl, 0, TextId::ClassicYorl, TextId::ClassicYorl, TextId::ClassicYorlSaid, 0, -1, {}},
    {LookFamily::Yorl,
     1,
     TextId::WitchYorl,
     TextId::WitchYorl,
     TextId::WitchYorlSaid,
     100,
     3,
     {"skins/yorl/witch/witch_yorlidle.png", "skins/yorl/witch/witch_yorleat.png"}},
    {LookFamily::Yorl,
     2,
     TextId::SkeletonYorl,
     TextId::SkeletonYorl,
     TextId::SkeletonYorlSaid,
     75,
     7,
     {"skins/yorl/skeleton/skele-yorl.png", "skins/yorl/skeleton/skele-yorleat.png"}},
    {LookFamily::Tomato, 0, TextId::ClassicTomato, TextId::ClassicTomato, TextId::ClassicTomatoSaid, 0, -1, {}},
    {LookFamily::Tomato,
     1,
     TextId::PumpkinTomato,
     TextId::Pumpkin,
     TextId::PumpkinTomatoSaid,
     20,
     4,
     {"skins/tomato/halloween/pumpkininair.png", "skins/tomato/halloween/pumpkinsplat.png"}},
    {LookFamily::Helper, 0, TextId::ClassicHelper, TextId::ClassicHelper, TextId::ClassicHelperSaid, 0, -1, {}},
    {LookFamily::Helper, 1, TextId::DinoHelper, TextId::DinoHelper, TextId::DinoHelperSaid, 50, 0, {}},
    {LookFamily::Helper, 2, TextId::RobotHelper, TextId::RobotHelper, TextId::RobotHelperSaid, 10, 1, {}},
};
inline constexpr int kLookCount = static_cast<int>(std::size(kLooks));

struct LookFamilyRow {
    LookFamily family;
    int wornLine;  // the save file's look line that records the look worn
};

// The shop lists the families in this order (helpers first).
inline constexpr LookFamilyRow kLookFamilies[] = {
    {LookFamily::Helper, 2},
    {LookFamily::Yorl, 5},
    {LookFamily::Tomato, 6},
};

constexpr int pricedLookCount() {
    int count = 0;
    for (const Look& look : kLooks) {
        count += look.price > 0 ? 1 : 0;
    }
    return count;
}

// Lines 5 to 12 of a save file: one per family and one per priced look. Their order is set by
// the files on players' disks; a new look takes the next line.
inline constexpr int kLookLineCount = static_cast<int>(std::size(kLookFamilies)) + pricedLookCount();

// The row of a family's look, -1 when the family has no such look.
constexpr int lookIndex(LookFamily family, int value) {
    for (int i = 0; i < kLookCount; ++i) {
        if (kLooks[i].family == family && kLooks[i].value == value) {
            return i;
        }
    }
    return -1;
}
constexpr int lookIndex(YorlSkin look) { return lookIndex(LookFamily::Yorl, static_cast<int>(look)); }
constexpr int lookIndex(TomatoSkin look) { return lookIndex(LookFamily::Tomato, static_cast<int>(look)); }
constexpr int lookIndex(HelperSkin look) { return lookIndex(LookFamily::Helper, static_cast<int>(look)); }

// How many looks a family has.
constexpr int lookCountIn(LookFamily family) {
    int count = 0;
    for (const Look& look : kLooks) {
        count += look.family == family ? 1 : 0;
    }
    return count;
}

// The table is whole: each family's looks are numbered from 0 in row order, a look is free
// exactly when it has no purchase line, and the families' and purchases' lines are the save
// file's look lines, each once.
constexpr bool lookTableIsWhole() {
    std::array<int, kLookLineCount> lineUses{};
    const auto useLine = [&](int line) {
        if (line < 0 || line >= kLookLineCount) {
            return false;
        }
        ++lineUses[static_cast<std::size_t>(line)];
        return true;
    };
    for (int i = 0; i < kLookCount; ++i) {
        const Look& look = kLooks[i];
        if (lookIndex(look.family, look.value) != i || (look.value > 0 && lookIndex(look.family, look.value - 1) < 0)) {
            return false;
        }
        if ((look.price == 0) != (look.boughtLine < 0) || (look.boughtLine >= 0 && !useLine(look.boughtLine))) {
            return false;
        }
        if (look.pictures.any() && look.pictures.second == nullptr) {
            return false;
        }
    }
    for (const LookFamilyRow& family : kLookFamilies) {
        if (!useLine(family.wornLine) || lookIndex(family.family, 0) < 0) {
            return false;
        }
    }
    for (int uses : lineUses) {
        if (uses != 1) {
            return false;
        }
    }
    return true;
}
static_assert(lookTableIsWhole(), "every look needs its row, and every look line of the save file one owner");
static_assert(lookCountIn(LookFamily::Yorl) == 3 && lookCountIn(LookFamily::Tomato) == 2 &&
                  lookCountIn(LookFamily::Helper) == 3,
              "a new look needs its value in the family's enum too");
