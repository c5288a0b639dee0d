/*
 * Lays out, fills and draws the save-slot panel from three separate pieces: marks read from the
 * store, geometry worked out from the window, and buttons appended to the caller's control list.
 * The marks and the geometry do not depend on each other, but the buttons need both, and drawing
 * needs a control list built from the same layout, since each button carries its own rectangle.
 * None of this changes a save or the active slot.
 */
#include "screens/save_slots.h"

#include <algorithm>
#include <string>

#include "drawing/palette.h"
#include "drawing/text.h"
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"

namespace {

// NEW SAVE ends 247 below the panel's top, which leaves the footer its place at 257. The taller
// panel fits its extra buttons from 255 to 297 and the footer at 307.
constexpr float kPanelHeight = 284.0f;
constexpr float kCarryingPanelHeight = 334.0f;  // a row of two buttons more

}  // namespace

SlotMarks markSlots(const SaveStore& store) {
    SlotMarks marks;
    marks.activeSlot = store.activeSlot;
    for (int i = 1; i <= kSlotCount; ++i) {
        // Slots count from 1 and the array from 0. The active slot is ruled out first, so the
        // store is not asked about it and its entry stays false even when it holds a save.
        marks.saved[static_cast<std::size_t>(i - 1)] = i != store.activeSlot && saveSlotOccupied(store, i);
    }
    return marks;
}

SavesPanelLayout layoutSavesPanel(float windowWidth, float windowHeight, bool carriesFiles, Language language) {
    SavesPanelLayout layout;
    layout.carriesFiles = carriesFiles;
    const float height = carriesFiles ? kCarryingPanelHeight : kPanelHeight;
    // The top is worked out from the shorter height in both cases, so the extra row only moves the
    // bottom edge.
    const float top = windowHeight / 2.0f - kPanelHeight / 2.0f;
    // In a window 360 high the top would be 38 and the bottom 372, so the panel rises by 12 to 26.
    // In one 540 high it ends at 462 and does not rise.
    const float overflow = carriesFiles ? std::max(top + height - windowHeight, 0.0f) : 0.0f;
    layout.panel = SDL_FRect{windowWidth / 2.0f - 180.0f, top - overflow, 360.0f, height};
    layout.heading = TextLine{layout.panel.x + 20.0f, layout.panel.y + 12.0f, words(TextId::ChooseSaveSlot, language), kHeading};
    layout.footer = TextLine{layout.panel.x + 20.0f, layout.panel.y + layout.panel.h - 27.0f,
                             words(TextId::SlotsFooter, language), kSlotsFooterText};
    return layout;
}

void addSavesPanelButtons(std::vector<PlayControl>& controls, const SavesPanelLayout& layout, const SlotMarks& marks,
                          Language language) {
    const SDL_FRect& panel = layout.panel;
    for (int i = 1; i <= kSlotCount; ++i) {
        // Slot 6 gives column 2 and row 1, the right end of the middle row.
        const float column = static_cast<float>((i - 1) % 3);
        const float row = static_cast<float>((i - 1) / 3);
        std::string label = fillPattern(textPattern(language, TextId::SlotLabel), {{"slot", std::to_string(i)}}, language);
        if (i == marks.activeSlot) {
            label += " *";
        } else if (marks.saved[static_cast<std::size_t>(i - 1)]) {
            label += " +";
        }
        controls.push_back(
            {{PlayTarget::Slot, i},
             Button{SDL_FRect{panel.x + 20.0f + 108.0f * column, panel.y + 50.0f + 48.0f * row, 100.0f, 40.0f},
                    std::move(label)}});
    }
    controls.push_back(
        {{PlayTarget::NewSave}, Button{SDL_FRect{panel.x + 20.0f, panel.y + 205.0f, 320.0f, 42.0f}, words(TextId::NewSave, language)}});
    if (layout.carriesFiles) {
        controls.push_back(
            {{PlayTarget::Export}, Button{SDL_FRect{panel.x + 20.0f, panel.y + 255.0f, 155.0f, 42.0f}, words(TextId::Export, language)}});
        controls.push_back(
            {{PlayTarget::Import}, Button{SDL_FRect{panel.x + 185.0f, panel.y + 255.0f, 155.0f, 42.0f}, words(TextId::Import, language)}});
    }
}

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout, std::span<const PlayControl> controls) {
    setDrawColour(draw.renderer, kPanelFill);
    SDL_RenderFillRect(draw.renderer, &layout.panel);
    setDrawColour(draw.renderer, kFrameLine);
    SDL_RenderRect(draw.renderer, &layout.panel);
    drawText(draw, layout.heading.x, layout.heading.y, layout.heading.text, layout.heading.colour);
    drawControls(draw, controls, PlayPart::SavesPanel, true);
    drawText(draw, layout.footer.x, layout.footer.y, layout.footer.text, layout.footer.colour);
    // layoutSavesPanel leaves this note empty, so it is drawn only once something else has filled
    // it in.
    if (!layout.storageNote.text.empty()) {
        drawText(draw, layout.storageNote.x, layout.storageNote.y, layout.storageNote.text, layout.storageNote.colour);
    }
}
