// The save-slot panel, opened by SAVES in the top row: see which of the nine slots hold a save,
// switch slots, or start a new game in the first free one (the slots themselves are
// storage/slot_choice.h's); in a browser also export and import the active slot.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <span>
#include <vector>

#include "storage/save_file.h"
#include "storage/slot_choice.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"
#include "screens/play_controls.h"

struct SavesPanelLayout {
    SDL_FRect panel{};
    TextLine heading;  // CHOOSE SAVE SLOT
    TextLine footer;   // what the slots' marks mean
    // Where the player carries saves by hand (a browser): EXPORT and IMPORT, under NEW SAVE.
    bool carriesFiles = false;
    TextLine storageNote;  // under the panel, where the storage may not keep the saves for good
};

// Which slots the panel marks: the active one, and those that hold a save. Asked of the disk
// (a metadata query for each slot but the active one, no file is opened) when the panel opens
// and after each of its presses, not every frame.
struct SlotMarks {
    int activeSlot = 0;
    std::array<bool, kSlotCount> saved{};
};
SlotMarks markSlots(const SaveStore& store);

// With `carriesFiles` (filesCarriedByHand) the panel keeps its top and grows downward by the
// row of EXPORT and IMPORT, rising only as far as it must to stay in the window.
SavesPanelLayout layoutSavesPanel(float windowWidth, float windowHeight, bool carriesFiles,
                                  Language language = Language::English);

// The panel's buttons: the nine slots, three to a row and marked, NEW SAVE, and EXPORT and
// IMPORT where saves are carried by hand.
void addSavesPanelButtons(std::vector<PlayControl>& controls, const SavesPanelLayout& layout, const SlotMarks& marks,
                          Language language = Language::English);

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout, std::span<const PlayControl> controls);
