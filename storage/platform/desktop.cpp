// Linux and Windows: what they lack of the browser's. A desktop's files are on the disk once
// written (and flushed, where asked), and the saves folder is the player's own to copy.
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"

std::string keepWrittenFiles(Log*, Keep) { return ""; }

void followLastingStorage(SaveStore&, Progress&, std::vector<Helper>&, Uint64) {}

LineOnScreen lineOnScreen(const SaidLine&) { return LineOnScreen::Show; }  // written is kept

Message lastingStorageNote() { return {}; }  // the player's own disk

bool filesCarriedByHand() { return false; }

bool offerDownload(const std::string&, const std::string&) { return false; }

void askForFile() {}

std::optional<PickedFile> takePickedFile() { return std::nullopt; }
