/*
 * Cycles, looks up and parses sizes through kUiSizes, whose rows must stay in the enum's order
 * because a size's value is its index.
 */
#include "rules/ui_size.h"

#include <iterator>

UiSize nextUiSize(UiSize size) {
    const auto at = static_cast<std::size_t>(size);
    return kUiSizes[(at + 1) % std::size(kUiSizes)].size;
}

const UiSizeName& uiSizeName(UiSize size) { return kUiSizes[static_cast<std::size_t>(size)]; }

bool readUiSize(std::string_view word, UiSize& size) {
    for (const UiSizeName& name : kUiSizes) {
        if (word == name.word) {
            size = name.size;
            return true;
        }
    }
    return false;
}
