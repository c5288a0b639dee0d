#include "screens/save_slots.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/log.h"
#include "drawing/text.h"

namespace {
constexpr int kSlotCount = 9;
}

namespace {

SlotProbe probePath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return SlotProbe{true, {}};
    }
    if (error) {
        return SlotProbe{false, error};
    }
    return SlotProbe{!std::filesystem::exists(status), {}};
}

// Before the game leaves the active slot, that slot's file must hold the progress: every change
// was saved when it happened, but a save may have failed since.
bool readyToLeaveActiveSlot(SaveStore& store, const Progress& progress) {
    if (!store.notSaving.empty() || activeSlotUpToDate(store) || progress == Progress{} || saveGame(store, progress)) {
        return true;
    }
    sayError("Could not save slot " + std::to_string(store.activeSlot) + "; still playing it.");
    return false;
}

}  // namespace

SlotProbe probeSaveSlot(const SaveStore& store, int slot) {
    const SlotProbe probe = probePath(getSavePathForSlot(store, slot));
    if (!probe.free || store.readOnlyBase.empty()) {
        return probe;
    }
    // A slot still lying beside the program is taken too: a new save must not hide it.
    return probePath(getReadOnlySavePath(store, slot));
}

bool saveSlotOccupied(const SaveStore& store, int slot) { return !probeSaveSlot(store, slot).free; }

SavesPanelLayout layoutSavesPanel(const SaveStore& store, bool panelOpen, float windowWidth, float windowHeight) {
    SavesPanelLayout layout;
    layout.saveButton = Button{SDL_FRect{windowWidth - 480.0f, 12.0f, 100.0f, 44.0f}, "SAVE"};
    layout.savesButton = Button{SDL_FRect{windowWidth - 370.0f, 12.0f, 100.0f, 44.0f}, panelOpen ? "CLOSE" : "SAVES"};
    layout.panel = SDL_FRect{windowWidth / 2.0f - 180.0f, windowHeight / 2.0f - 142.0f, 360.0f, 284.0f};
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
    layout.newSaveButton = Button{SDL_FRect{layout.panel.x + 20.0f, layout.panel.y + 205.0f, 320.0f, 42.0f}, "NEW SAVE"};
    return layout;
}

bool selectSaveSlot(SaveStore& store, int slot, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow) {
    if (!readyToLeaveActiveSlot(store, progress)) {
        return false;
    }
    store.activeSlot = slot;
    progress = Progress{};
    loadGame(store, progress);
    scheduleHelpers(helpers, progress.helperCount, frameNow);
    sayInfo("Selected save slot " + std::to_string(slot) + "!");
    return true;
}

bool makeNewSave(SaveStore& store, Progress& progress, std::vector<Helper>& helpers) {
    if (!store.notSaving.empty()) {
        sayError(store.notSaving);
        return false;
    }
    int freeSlot = 0;
    std::error_code problem;
    for (int slot = 1; slot <= kSlotCount && freeSlot == 0; ++slot) {
        const SlotProbe probe = probeSaveSlot(store, slot);
        if (probe.free) {
            freeSlot = slot;
        } else if (probe.problem && !problem) {
            problem = probe.problem;
        }
    }
    if (freeSlot == 0) {
        if (problem) {
            sayError("Save failed: " + problem.message());  // the slots could not even be looked at
        } else {
            sayInfo("All 9 save slots are occupied!");
        }
        return false;
    }
    if (!readyToLeaveActiveSlot(store, progress)) {
        return false;
    }
    if (!saveSlot(store, freeSlot, Progress{})) {
        sayError("Could not create a new save in slot " + std::to_string(freeSlot) + "; still playing slot " +
                 std::to_string(store.activeSlot) + ".");
        return false;
    }
    store.activeSlot = freeSlot;
    store.keepSlot = 0;
    noteWrittenElsewhere(*store.writer, true);
    progress = Progress{};
    helpers.clear();
    sayInfo("Created new save in slot " + std::to_string(freeSlot) + "!");
    return true;
}

void drawSavesPanel(DrawContext& draw, const SavesPanelLayout& layout) {
    SDL_SetRenderDrawColor(draw.renderer, 255, 247, 250, 255);
    SDL_RenderFillRect(draw.renderer, &layout.panel);
    SDL_SetRenderDrawColor(draw.renderer, 240, 125, 155, 255);
    SDL_RenderRect(draw.renderer, &layout.panel);
    drawText(draw, layout.panel.x + 20.0f, layout.panel.y + 12.0f, "CHOOSE SAVE SLOT", SDL_Color{210, 55, 85, 255});
    for (const Button& slot : layout.slotButtons) {
        drawButton(draw, slot, true);
    }
    drawButton(draw, layout.newSaveButton, true);
    drawText(draw, layout.panel.x + 20.0f, layout.panel.y + 257.0f, "* = selected   + = saved", SDL_Color{100, 80, 100, 255});
}
