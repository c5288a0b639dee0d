#include "screens/save_slots.h"

#include <string>

#include "drawing/text.h"
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"

namespace {

constexpr float kPanelHeight = 284.0f;
constexpr float kCarryingPanelHeight = 334.0f;  // a row of two buttons more

}  // namespace

SavesPanelLayout layoutSavesPanel(const SaveStore& store, bool panelOpen, float windowWidth, float windowHeight) {
    SavesPanelLayout layout;
    layout.saveButton = Button{SDL_FRect{windowWidth - 480.0f, 12.0f, 100.0f, 44.0f}, "SAVE"};
    layout.savesButton = Button{SDL_FRect{windowWidth - 370.0f, 12.0f, 100.0f, 44.0f}, panelOpen ? "CLOSE" : "SAVES"};
    layout.carriesFiles = filesCarriedByHand();
    const float height = layout.carriesFiles ? kCarryingPanelHeight : kPanelHeight;
    layout.panel = SDL_FRect{windowWidth / 2.0f - 180.0f, windowHeight / 2.0f - height / 2.0f, 360.0f, height};
    layout.heading =
        TextLine{layout.panel.x + 20.0f, layout.panel.y + 12.0f, "CHOOSE SAVE SLOT", SDL_Color{210, 55, 85, 255}};
    layout.footer = TextLine{layout.panel.x + 20.0f, layout.panel.y + layout.panel.h - 27.0f,
                             "* = selected   + = saved", SDL_Color{100, 80, 100, 255}};
    for (int i = 1; i <= kSlotCount; ++i) {
        const float column = static_cast<float>((i - 1) % 3);
        const float row = static_cast<float>((i - 1) / 3);
        std::string label = "SLOT " + std::to_string(i);
        if (i == store.activeSlot) {
            label += " *";
        } else if (saveSlotOccupied(store, i)) {
            label += " +";
        }
        layout.slotButtons[i - 1] = Button{
            SDL_FRect{layout.panel.x + 20.0f + 108.0f * column, layout.panel.y + 50.0f + 48.0f * row, 100.0f, 40.0f},
            std::move(label)};
    }
    layout.newSaveButton =
        Button{SDL_FRect{layout.panel.x + 20.0f, layout.panel.y + 205.0f, 320.0f, 42.0f}, "NEW SAVE"};
    if (layout.carriesFiles) {
        layout.exportButton =
            Button{SDL_FRect{layout.panel.x + 20.0f, layout.panel.y + 255.0f, 155.0f, 42.0f}, "EXPORT"};
        layout.importButton =
            Button{SDL_FRect{layout.panel.x + 185.0f, layout.panel.y + 255.0f, 155.0f, 42.0f}, "IMPORT"};
        if (panelOpen) {
            layout.storageNote = TextLine{layout.panel.x, layout.panel.y + layout.panel.h + 8.0f, lastingStorageNote(),
                                          SDL_Color{100, 80, 100, 255}};
        }
    }
    return layout;
}

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout) {
    SDL_SetRenderDrawColor(draw.renderer, 255, 247, 250, 255);
    SDL_RenderFillRect(draw.renderer, &layout.panel);
    SDL_SetRenderDrawColor(draw.renderer, 240, 125, 155, 255);
    SDL_RenderRect(draw.renderer, &layout.panel);
    drawText(draw, layout.heading.x, layout.heading.y, layout.heading.text, layout.heading.colour);
    for (const Button& slot : layout.slotButtons) {
        drawButton(draw, slot, true);
    }
    drawButton(draw, layout.newSaveButton, true);
    if (layout.carriesFiles) {
        drawButton(draw, layout.exportButton, true);
        drawButton(draw, layout.importButton, true);
    }
    drawText(draw, layout.footer.x, layout.footer.y, layout.footer.text, layout.footer.colour);
    if (!layout.storageNote.text.empty()) {
        drawText(draw, layout.storageNote.x, layout.storageNote.y, layout.storageNote.text, layout.storageNote.colour);
    }
}
