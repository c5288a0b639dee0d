// The SAVE and SAVES buttons and the save-slot panel: save at once, see which of the nine
// slots hold a save, switch slots, or start a new game in the first free slot.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <vector>

#include "game/helpers.h"
#include "game/progress.h"
#include "save/save_file.h"
#include "ui/button.h"
#include "ui/draw_context.h"

struct SavesPanelLayout {
    Button saveButton;
    Button savesButton;
    SDL_FRect panel{};
    std::array<Button, 9> slotButtons{};
    Button newSaveButton;
};

// Rebuilds the buttons and the slot labels for this frame; the markers come from the disk, so
// every slot other than the active one is probed (a metadata query, no file is opened).
SavesPanelLayout layoutSavesPanel(const SaveStore& store, bool panelOpen, float windowWidth, float windowHeight);

// Whether anything exists at the slot's save path. A probe that fails for another reason than
// absence counts as occupied: something is there, and it must not be overwritten by NEW SAVE.
bool saveSlotOccupied(const SaveStore& store, int slot);

// Makes `slot` active and loads it; kids are scheduled afresh from frameNow.
void selectSaveSlot(SaveStore& store, int slot, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow);

// Starts an empty game in the lowest free slot and writes it. False, after telling the player,
// when all nine are taken.
bool makeNewSave(SaveStore& store, Progress& progress, std::vector<Helper>& helpers);

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout);
