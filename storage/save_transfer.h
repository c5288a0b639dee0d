// EXPORT and IMPORT on the saves panel, where the player carries saves by hand
// (hand_carried_files.h): the active slot's file handed out as it is on disk, and a file the
// player picked taken into the active slot only once it reads as a whole, sound save.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <vector>

#include "rules/helpers.h"
#include "rules/progress.h"
#include "storage/hand_carried_files.h"
#include "storage/save_file.h"

// Saves the active slot, then offers its file as a download under the slot's file name. Where
// the slot cannot be saved (a copy that does not save, a failed save), the progress is offered
// as the file would hold it.
bool exportActiveSlot(SaveStore& store, const Progress& progress);

// Checks `file` and, when it is a save the game reads without a single repair, writes it as the
// active slot and plays it (kids scheduled afresh from `frameNow`). Anything else is refused
// with a line that says why, and nothing changes: not the slot's file, not the progress.
bool importIntoActiveSlot(SaveStore& store, const PickedFile& file, Progress& progress, std::vector<Helper>& helpers,
                          Uint64 frameNow);
