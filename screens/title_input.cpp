#include "screens/title_input.h"

#include "drawing/button.h"
#include "drawing/skin_pictures.h"
#include "rules/skin_catalogue.h"
#include "screens/focus.h"
#include "screens/held_keys.h"
#include "screens/language_choice.h"
#include "screens/options_view.h"
#include "screens/record_keeping.h"
#include "storage/record_purchase.h"
#include "storage/settings_file.h"

namespace {

// Events after which the window's contents may be gone or stale.
bool lostTheWindowsContents(const SDL_Event& event) {
    switch (event.type) {
        case SDL_EVENT_WINDOW_EXPOSED:
        case SDL_EVENT_WINDOW_RESIZED:
        case SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED:
        case SDL_EVENT_WINDOW_ENTER_FULLSCREEN:
        case SDL_EVENT_WINDOW_LEAVE_FULLSCREEN:
        case SDL_EVENT_WINDOW_RESTORED:
        case SDL_EVENT_RENDER_TARGETS_RESET:
        case SDL_EVENT_RENDER_DEVICE_RESET:
            return true;
        default:
            return false;
    }
}

SoundControls controlsOf(TitleWorld& world) { return SoundControls{world.sound, world.settings, world.saves}; }

// A quit wins over a start decided in the same pass.
void endVisit(TitleVisit& visit, TitleEnding ending) {
    if (ending == TitleEnding::Quit || visit.ending == TitleEnding::NotYet) {
        visit.ending = ending;
    }
}

// Back from a view: to the customization view from the record or the options reached from it,
// else to the menu.
void backFromView(TitleVisit& visit) {
    const bool fromCustomization = visit.view == MenuView::Record || visit.view == MenuView::Options;
    visit.view = fromCustomization ? MenuView::Customization : MenuView::MainMenu;
}

// Escape: back from a view; from the main menu, quit.
void goBack(TitleVisit& visit) {
    if (visit.view != MenuView::MainMenu) {
        backFromView(visit);
    } else {
        endVisit(visit, TitleEnding::Quit);
    }
}

// Return: back from a view; from the main menu, start.
void startOrBack(TitleVisit& visit) {
    if (visit.view != MenuView::MainMenu) {
        backFromView(visit);
    } else {
        endVisit(visit, TitleEnding::Start);
    }
}

void handleKey(TitleVisit& visit, TitleWorld& world, const SDL_KeyboardEvent& key) {
    if (isSoundKey(key.key)) {
        toggleSound(controlsOf(world));
        return;
    }
    switch (key.key) {
        case SDLK_F11:
            toggleFullscreen(world.window);
            break;
        case SDLK_ESCAPE:
            goBack(visit);
            break;
        case SDLK_RETURN:
        case SDLK_SPACE:
            startOrBack(visit);
            break;
        default:
            break;
    }
}

// A look pressed: bought or worn where it may be, saved, and answered with its own sound.
void pressLook(TitleWorld& world, const TitleButton& row) {
    const Progress before = world.progress;
    const Purchase purchase =
        applyCustomizationChoice(row.look, row.enabled, skinPicturesReady(world.sprites), world.progress);
    if (purchase.changed) {
        playEffect(world.sound, purchase.spentPoints ? Effect::Purchase : Effect::Press);
    }
    recordPurchase(purchase, world.saves, world.progress);
    notePurchase(RecordKeeping{world.record, world.saves, world.sound, world.progress, world.settings}, before,
                 SDL_GetTicks());
}

// What a press on a button does. Every button answers with a click, but the sound row and the
// speaker, whose own change is heard, and a look.
void pressTitleButton(TitleVisit& visit, TitleWorld& world, const TitleButton& row) {
    const bool click = row.action != TitleAction::Speaker && row.action != TitleAction::Sound &&
                       row.action != TitleAction::Volume && row.action != TitleAction::Look;
    if (click) {
        playEffect(world.sound, Effect::Press);
    }
    switch (row.action) {
        case TitleAction::Speaker:
        case TitleAction::Sound:
            toggleSound(controlsOf(world));
            break;
        case TitleAction::Volume:
            nextVolume(controlsOf(world));
            break;
        case TitleAction::Look:
            pressLook(world, row);
            break;
        case TitleAction::Play:
            endVisit(visit, TitleEnding::Start);
            break;
        case TitleAction::Customization:
        case TitleAction::Credits:
            visit.view = row.action == TitleAction::Credits ? MenuView::Credits : MenuView::Customization;
            break;
        case TitleAction::Quit:
            endVisit(visit, TitleEnding::Quit);
            break;
        case TitleAction::Fullscreen:
            toggleFullscreen(world.window);
            break;
        case TitleAction::Back:
            backFromView(visit);
            break;
        case TitleAction::Record:
            visit.view = MenuView::Record;
            break;
        case TitleAction::Options:
            visit.view = MenuView::Options;
            break;
        case TitleAction::Option:
            kOptionRows[static_cast<std::size_t>(row.option)].next(world.settings);
            showChosenLanguage(world.draw, world.settings);  // a new language shows at once
            saveSettings(world.saves, world.settings);
            break;
    }
}

// The first button under (x, y) takes the press. In a window below the least height (a tiling
// window manager may hand the game one) BACK comes over the looks' last row: a press there
// wears the look and goes back too, so a look lets the press go on.
void handlePress(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, float x, float y) {
    bool lookPressed = false;
    for (const TitleButton& row : titleButtons(layout, visit.view)) {
        if (!insideButton(x, y, row.button.rect) || (row.action == TitleAction::Look && lookPressed)) {
            continue;
        }
        pressTitleButton(visit, world, row);
        if (row.action != TitleAction::Look) {
            return;
        }
        lookPressed = true;
    }
}

// A key's or a gamepad's command on the title. Until one has shown the focus, Return and Space
// keep their old meaning (start play; back from a view), B and Start go back or start, and the
// first arrow or Tab only shows the focus, on the view's first button; then a press does what a
// click on the focused button does.
void padCommand(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, PadCommand command) {
    if (command == PadCommand::Back) {
        goBack(visit);
        return;
    }
    if (command == PadCommand::Pause) {
        startOrBack(visit);
        return;
    }
    const std::vector<SDL_FRect> rects = titleButtonRects(layout, visit.view);
    const int focused = liveFocus(visit, layout);
    if (focused < 0) {
        if (command == PadCommand::Press) {
            startOrBack(visit);
        } else {
            visit.focus = rects.size() > 1 ? 1 : 0;
            visit.focusView = visit.view;
        }
        return;
    }
    FocusStep step{};
    if (focusStepOf(command, step)) {
        visit.focus = stepFocus(rects, focused, step);
    } else if (command == PadCommand::Press) {
        // The focused button's own press, by its row: never what else its middle may lie under.
        pressTitleButton(visit, world, titleButtons(layout, visit.view)[static_cast<std::size_t>(focused)]);
    }
}

}  // namespace

int liveFocus(const TitleVisit& visit, const TitleLayout& layout) {
    if (visit.focusView != visit.view || visit.focus < 0 ||
        visit.focus >= static_cast<int>(titleButtons(layout, visit.view).size())) {
        return -1;
    }
    return visit.focus;
}

bool takeTitleEvents(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, const EventSource& nextEvent) {
    SDL_Event event;
    bool handledAny = false;
    while (nextEvent(event)) {
        handledAny = true;
        if (event.type == SDL_EVENT_QUIT) {
            endVisit(visit, TitleEnding::Quit);
            break;
        }
        if (repeatMeansNothing(event)) {
            continue;
        }
        if (lostTheWindowsContents(event)) {
            visit.picture = TitlePicture::Lost;
            if (event.type == SDL_EVENT_RENDER_TARGETS_RESET || event.type == SDL_EVENT_RENDER_DEVICE_RESET) {
                forgetTitleBackdrop(visit.backdrop);
            }
        } else if (const PadCommand command = padCommandOf(event); command != PadCommand::None) {
            padCommand(visit, world, layout, command);
        } else if (event.type == SDL_EVENT_KEY_DOWN) {
            handleKey(visit, world, event.key);
        } else if (event.type == SDL_EVENT_MOUSE_MOTION) {
            visit.focus = -1;  // the mouse: the title as a mouse player knows it
        } else if (event.type == SDL_EVENT_MOUSE_BUTTON_DOWN && event.button.button == SDL_BUTTON_LEFT) {
            visit.focus = -1;
            handlePress(visit, world, layout, event.button.x, event.button.y);
        } else if (event.type == SDL_EVENT_FINGER_DOWN) {
            visit.focus = -1;
            handlePress(visit, world, layout, event.tfinger.x * layout.w, event.tfinger.y * layout.h);
        }
    }
    return handledAny;
}
