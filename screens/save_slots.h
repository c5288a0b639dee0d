// The SAVE and SAVES buttons and the save-slot panel: save at once, see which of the nine
// slots hold a save, switch slots, or start a new game in the first free one (the slots
// themselves are storage/slot_choice.h's); in a browser also export and import the active slot.
#pragma once

#include <SDL3/SDL.h>

#include <array>

#include "storage/save_file.h"
#include "storage/slot_choice.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"

struct SavesPanelLayout {
    Button saveButton;
    Button savesButton;
    SDL_FRect panel{};
    TextLine heading;  // CHOOSE SAVE SLOT
    TextLine footer;   // what the slots' marks mean
    std::array<Button, kSlotCount> slotButtons{};
    Button newSaveButton;
    // Where the player carries saves by hand (a browser): EXPORT and IMPORT, under NEW SAVE.
    bool carriesFiles = false;
    Button exportButton;
    Button importButton;
    TextLine storageNote;  // under the panel, where the storage may not keep the saves for good
};

// Rebuilds the buttons and the slot labels for this frame; the markers come from the disk, so
// every slot other than the active one is probed (a metadata query, no file is opened).
SavesPanelLayout layoutSavesPanel(const SaveStore& store, bool panelOpen, float windowWidth, float windowHeight);

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout);
