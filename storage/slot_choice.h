// The nine slots as the game moves between them: which hold a save, switching to another, and
// starting a new game in the first free one. The slot being left always keeps the player's
// progress; the panel that offers these lives in screens/save_slots.h.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <system_error>
#include <vector>

#include "rules/helpers.h"
#include "rules/progress.h"
#include "storage/save_file.h"
#include "storage/saves_folder.h"

// What is at a slot's save path, in the saves folder or the read-only one.
struct SlotProbe {
    bool free = false;        // nothing is there
    std::error_code problem;  // set when the path could not even be looked at
};
SlotProbe probeSaveSlot(const SaveStore& store, int slot);

// Whether anything exists at the slot's save path. A probe that fails for another reason than
// absence counts as occupied: something may be there, and NEW SAVE must not overwrite it.
bool saveSlotOccupied(const SaveStore& store, int slot);

// Makes `slot` active and loads it; kids are scheduled afresh from frameNow. The slot being
// left must hold the player's progress first: when its newest save failed and cannot be
// written now, the player stays in it, is told so, and the answer is false.
bool selectSaveSlot(SaveStore& store, int slot, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow);

// Writes an empty game into the lowest free slot and, once it is on the disk, moves there.
// False, after telling the player, when all nine are taken or nothing could be written: the
// player then stays in the slot they were playing, with their progress.
bool makeNewSave(SaveStore& store, Progress& progress, std::vector<Helper>& helpers);
