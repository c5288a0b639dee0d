// Files the player carries in and out by hand, where the game's own storage is out of the
// player's reach and may be cleared by the browser: a download offered, a file picked. On a
// desktop the saves folder is the player's to copy, and nothing is offered. The browser:
// storage/platform/web.cpp; Linux and Windows: storage/platform/desktop.cpp.
#pragma once

#include <optional>
#include <string>

#include "rules/save_format.h"

// Whether the saves panel offers EXPORT and IMPORT.
bool filesCarriedByHand();

// Offers `bytes` to the player as a download named `fileName`. False when nothing was offered.
bool offerDownload(const std::string& fileName, const std::string& bytes);

// Asks the player to pick a file; it arrives later, through takePickedFile, or never (the
// player may cancel).
void askForFile();

struct PickedFile {
    std::string name;       // as the player's system named it
    std::string bytes;      // at most kLargestPickedFile of them
    bool tooLarge = false;  // the file was larger: `bytes` is empty
};

constexpr std::size_t kLargestPickedFile = kLargestSaveFile;

// The file the player picked since the last call, once.
std::optional<PickedFile> takePickedFile();
