// Which look of Yorl, the tomatoes and the kids is equipped, and which priced looks are bought.
// Part of the player's progress: saved with the counters, reset with a fresh save. The looks
// themselves are the rows of base/looks.h.
#pragma once

#include <array>

#include "base/looks.h"

struct Skins {
    YorlSkin yorl = YorlSkin::Classic;
    TomatoSkin tomato = TomatoSkin::Classic;
    HelperSkin helper = HelperSkin::Classic;
    std::array<bool, kLookCount> bought{};  // by row of the looks table; unused for the free looks

    bool operator==(const Skins&) const = default;
};

// Which looks have their pictures, by row; a look without them cannot be bought or equipped.
// Looks drawn without pictures of their own always count as ready.
struct SkinPicturesReady {
    std::array<bool, kLookCount> byLook = allReady();

    bool operator[](int look) const { return byLook[static_cast<std::size_t>(look)]; }
    bool operator==(const SkinPicturesReady&) const = default;

private:
    static constexpr std::array<bool, kLookCount> allReady() {
        std::array<bool, kLookCount> ready{};
        ready.fill(true);
        return ready;
    }
};

// The number of the look worn in `family` (its enum's value), as the save file writes it.
int wornValue(const Skins& skins, LookFamily family);

// The row of the look worn in `family`; -1 for a value the table has no row for.
int wornLook(const Skins& skins, LookFamily family);

// Wears the look of row `look` (in its family), bought or not; a row the table has not is ignored.
void wear(Skins& skins, int look);

// Whether the player may wear the look of row `look`: it is free or bought (never a row the
// table has not).
bool owns(const Skins& skins, int look);

// Every look worn is owned.
bool skinsAreConsistent(const Skins& skins);
