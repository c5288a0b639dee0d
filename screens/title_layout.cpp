#include "screens/title_layout.h"

#include <string>

#include "drawing/palette.h"
#include "screens/credits.h"
#include "screens/record_view.h"
#include "screens/focus.h"
#include "screens/options_view.h"
#include "screens/sound_controls.h"
#include "screens/title_world.h"
#include "storage/saves_folder.h"

namespace {
constexpr float kSoundRowWidth = 176.0f;                        // fits "VOLUME: MEDIUM"
// The tagline, one line of 30 characters in English, centred on the same middle in a translation.
}  // namespace

namespace {

std::vector<TitleButton>& rowsOf(TitleLayout& layout, MenuView view) {
    return layout.views[static_cast<std::size_t>(view)];
}

// The main menu's column, in kMainMenu's order.
void layOutMainMenu(TitleLayout& layout, const TitleWorld& world) {
    const float x = layout.w * 0.5f - 140.0f;
    const float top = layout.h * 0.42f;
    for (std::size_t i = 0; i < std::size(kMainMenu); ++i) {
        const MenuRow& row = kMainMenu[i];
        const TextId id = row.label != TextId::None      ? row.label
                          : world.window.fullscreen ? TextId::FullscreenOn
                                                    : TextId::FullscreenOff;
        const std::string label = textFor(world.draw, id);
        rowsOf(layout, MenuView::MainMenu)
            .push_back({row.action, Button{SDL_FRect{x, top + 52.0f * static_cast<float>(i), 280.0f, 44.0f}, label}});
    }
}

// The looks' grid, then the sound row flanking BACK: SOUND on its left, VOLUME on its right.
void layOutCustomization(TitleLayout& layout, const TitleWorld& world, const Button& back) {
    std::vector<TitleButton>& rows = rowsOf(layout, MenuView::Customization);
    layout.skins = buildSkinGrid(layout.w, layout.h, world.sprites, world.progress, world.draw.language);
    for (std::size_t i = 0; i < layout.skins.skinButtons.size(); ++i) {
        rows.push_back(
            {TitleAction::Look, layout.skins.skinButtons[i], layout.skins.skinButtonEnabled[i], static_cast<int>(i)});
    }
    const SDL_FRect& b = back.rect;
    rows.push_back({TitleAction::Sound, Button{SDL_FRect{b.x - 12.0f - kSoundRowWidth, b.y, kSoundRowWidth, b.h},
                                               soundLabel(world.draw, world.settings)}});
    rows.push_back({TitleAction::Volume,
                    Button{SDL_FRect{b.x + b.w + 12.0f, b.y, kSoundRowWidth, b.h}, volumeButtonLabel(world.draw, world.settings)}});
    rows.push_back({TitleAction::Back, back});
    // Under the sound row: the record, under SOUND, and the way to the options under VOLUME,
    // clear of the foot's NOT SAVING line.
    const float under = b.y + b.h + 8.0f;
    rows.push_back({TitleAction::Record, Button{SDL_FRect{b.x - 12.0f - kSoundRowWidth, under, kSoundRowWidth, 38.0f},
                                                textFor(world.draw, TextId::Record)}});
    rows.push_back(
        {TitleAction::Options, Button{SDL_FRect{b.x + b.w + 12.0f, under, kSoundRowWidth, 38.0f},
                                 textFor(world.draw, TextId::Options)}});
}

// The choices' column, then BACK.
void layOutOptions(TitleLayout& layout, const TitleWorld& world, const Button& back) {
    std::vector<TitleButton>& rows = rowsOf(layout, MenuView::Options);
    const std::vector<Button> choices = optionButtons(world.draw, layout.w, layout.h, world.settings);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        rows.push_back({TitleAction::Option, choices[i], true, -1, static_cast<int>(i)});
    }
    rows.push_back({TitleAction::Back, back});
}

// Each view's own lines, and the corners' lines every view shows.
void layOutLines(TitleLayout& layout, const TitleWorld& world) {
    const std::string tagline = textFor(world.draw, TextId::Tagline);
    const float taglineX =
        centredLikeEnglish(world.draw, layout.w * 0.5f - 135.0f, words(TextId::Tagline, Language::English), tagline);
    layout.lines[static_cast<std::size_t>(MenuView::MainMenu)] = {{taglineX, layout.h * 0.29f, tagline, kTitleViewText}};
    layout.lines[static_cast<std::size_t>(MenuView::Customization)] =
        customizationLines(world.draw, layout.skins, world.progress.points);
    layout.lines[static_cast<std::size_t>(MenuView::Credits)] = creditsLines(world.draw, layout.w, layout.h);
    layout.lines[static_cast<std::size_t>(MenuView::Record)] =
        recordLines(layout.w, layout.h, world.record.record, world.progress, world.saves.activeSlot,
                    world.draw.language);
    layout.lines[static_cast<std::size_t>(MenuView::Options)] = optionsLines(world.draw, layout.w, layout.h);
    if (const Message& notSaving = notSavingShown(world.saves); !notSaving.empty()) {
        layout.cornerLines.push_back({15.0f, layout.h - 30.0f, words(notSaving, world.draw.language), kTitleNotSaving});
    }
    if (world.gamepadConnected) {
        // The top left corner is free on every view and at every size; the foot holds the NOT
        // SAVING line, and above it the last button comes close at the least height.
        layout.cornerLines.push_back({15.0f, 12.0f, textFor(world.draw, TextId::GamepadHelp), kPadHelpText});
    }
}

}  // namespace

TitleLayout layoutTitle(const TitleWorld& world, int windowWidth, int windowHeight) {
    TitleLayout layout;
    layout.w = static_cast<float>(windowWidth);
    layout.h = static_cast<float>(windowHeight);
    const TitleButton speaker{TitleAction::Speaker, Button{titleSpeakerRect(layout.w), ""}};
    for (std::vector<TitleButton>& view : layout.views) {
        view.push_back(speaker);
    }
    layOutMainMenu(layout, world);
    const Button back{SDL_FRect{layout.w * 0.5f - 120.0f, layout.h * 0.76f, 240.0f, 44.0f},
                      textFor(world.draw, TextId::Back)};
    layOutCustomization(layout, world, back);
    rowsOf(layout, MenuView::Credits).push_back({TitleAction::Back, back});
    rowsOf(layout, MenuView::Record).push_back({TitleAction::Back, recordBackButton(layout.w, layout.h, world.draw.language)});
    layOutOptions(layout, world, back);
    layOutLines(layout, world);
    return layout;
}

const std::vector<TitleButton>& titleButtons(const TitleLayout& layout, MenuView view) {
    return layout.views[static_cast<std::size_t>(view)];
}

const Button& titleButton(const TitleLayout& layout, MenuView view, TitleAction action) {
    const std::vector<TitleButton>& rows = titleButtons(layout, view);
    for (const TitleButton& row : rows) {
        if (row.action == action) {
            return row.button;
        }
    }
    return rows.front().button;  // the speaker, on every view
}

std::vector<SDL_FRect> titleButtonRects(const TitleLayout& layout, MenuView view) {
    std::vector<SDL_FRect> rects;
    for (const TitleButton& row : titleButtons(layout, view)) {
        rects.push_back(row.button.rect);
    }
    return rects;
}

int hoveredTitleButton(const TitleLayout& layout, MenuView view, SDL_FPoint pointer) {
    const std::vector<TitleButton>& rows = titleButtons(layout, view);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A disabled look never changes its shade: it counts as nothing under the pointer.
        if (rows[i].enabled && insideButton(pointer.x, pointer.y, rows[i].button.rect)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
