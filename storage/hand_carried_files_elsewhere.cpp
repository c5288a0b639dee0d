// A desktop: the saves folder is the player's own to copy; nothing is carried by hand.
#include "storage/hand_carried_files.h"

bool filesCarriedByHand() { return false; }

bool offerDownload(const std::string&, const std::string&) { return false; }

void askForFile() {}

std::optional<PickedFile> takePickedFile() { return std::nullopt; }
