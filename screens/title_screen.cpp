#include "screens/title_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/embedded_assets.h"
#include "base/log.h"
#include "drawing/density.h"
#include "drawing/focus_ring.h"
#include "drawing/speaker_button.h"
#include "drawing/skin_pictures.h"
#include "screens/focus.h"
#include "screens/held_pictures.h"
#include "screens/record_keeping.h"
#include "screens/title_preview.h"
#include "rules/skin_catalogue.h"
#include "storage/record_purchase.h"
#include "storage/saves_folder.h"
#include "storage/settings_file.h"
#include "drawing/text.h"

namespace {

constexpr float kTitleShiftTolerance = 0.25f;  // as the backdrop's: a smaller move shows no pixel
constexpr float kTitleTop = 0.17f;             // of the window's height
constexpr float kFallbackTitleTop = 0.2f;      // the same, for the name in the interface font
constexpr float kTitlePassSeconds = 0.016f;    // one pass while something moves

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
constexpr SDL_Color kTitleColour{255, 239, 185, 255};
const char* const kTitleText = "MUNCHQUAKE";
constexpr float kTitlePoints = 46.0f;

SoundControls controlsOf(TitleWorld& world) { return SoundControls{world.sound, world.settings, world.saves}; }

// Back from a view: to the customization view from the record reached from it, else to the menu.
void backFromView(TitleVisit& visit) {
    visit.view = visit.view == MenuView::Record ? MenuView::Customization : MenuView::MainMenu;
}

// Escape: back from a view; from the main menu, quit.
void goBack(TitleVisit& visit) {
    if (visit.view != MenuView::MainMenu) {
        backFromView(visit);
    } else {
        visit.keepRunning = false;
    }
}

// Return: back from a view; from the main menu, start.
void startOrBack(TitleVisit& visit) {
    if (visit.view != MenuView::MainMenu) {
        backFromView(visit);
    } else {
        visit.startRequested = true;
    }
}

void handleKey(TitleVisit& visit, TitleWorld& world, const SDL_KeyboardEvent& key) {
    if (isSoundKey(key.key)) {
        if (!key.repeat) {  // held down, it would flicker on and off
            toggleSound(controlsOf(world));
        }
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
            visit.startRequested = true;
            break;
        case TitleAction::Customization:
        case TitleAction::Credits:
            visit.view = row.action == TitleAction::Credits ? MenuView::Credits : MenuView::Customization;
            break;
        case TitleAction::Quit:
            visit.keepRunning = false;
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
        case TitleAction::AwayEarnings:
            world.settings.awayEarnings = !world.settings.awayEarnings;
            world.settings.awayChosen = true;
            saveSettings(world.saves, world.settings);
            break;
    }
}

// The button the focus shows on, or -1 while it does not show.
int focusedTitleButton(const TitleVisit& visit, const TitleLayout& layout) {
    if (!visit.focusShown || visit.focusView != visit.view || visit.focus < 0 ||
        visit.focus >= static_cast<int>(titleButtons(layout, visit.view).size())) {
        return -1;
    }
    return visit.focus;
}

// The first button under (x, y) takes the press. At the least height BACK comes over the looks'
// last row: a press there wears the look and goes back too, so a look lets the press go on.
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
// first arrow or Tab only shows the focus, on the view's first button; then a press is a click
// on the focused button.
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
    if (visit.focusView != visit.view || visit.focus < 0 || visit.focus >= static_cast<int>(rects.size())) {
        visit.focus = rects.size() > 1 ? 1 : 0;
        visit.focusView = visit.view;
    }
    FocusStep step{};
    if (!visit.focusShown) {
        if (command == PadCommand::Press) {
            startOrBack(visit);
        } else {
            visit.focusShown = true;
        }
        return;
    }
    if (focusStepOf(command, step)) {
        visit.focus = stepFocus(rects, visit.focus, step);
    } else if (command == PadCommand::Press) {
        const SDL_FRect& r = rects[static_cast<std::size_t>(visit.focus)];
        handlePress(visit, world, layout, r.x + r.w * 0.5f, r.y + r.h * 0.5f);
    }
}

void drawTitleFrame(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, Uint64 now) {
    DrawContext& draw = world.draw;
    const float w = layout.w;
    const float h = layout.h;
    drawTitleBackdrop(draw, visit.backdrop, world.sprites, world.progress.skins, static_cast<int>(w),
                      static_cast<int>(h), visit.shiftX, visit.shiftY);

    if (visit.titleTexture != nullptr) {
        const SDL_FRect title{w * 0.5f - visit.titleWidth * 0.5f, h * kTitleTop, visit.titleWidth, visit.titleHeight};
        SDL_RenderTexture(draw.renderer, visit.titleTexture.get(), nullptr, &title);
    } else {
        drawText(draw, w * 0.5f - 90.0f, h * kFallbackTitleTop, kTitleText, kTitleColour);
    }
    drawLines(draw, layout.lines[static_cast<std::size_t>(visit.view)]);
    for (const TitleButton& row : titleButtons(layout, visit.view)) {
        if (row.action == TitleAction::Speaker) {
            drawSpeakerButton(draw, row.button.rect, world.settings.soundOn);
        } else {
            drawButton(draw, row.button, row.enabled);
        }
    }
    if (const int focused = focusedTitleButton(visit, layout); focused >= 0) {
        drawFocusRing(draw, titleButtonRects(layout, visit.view)[static_cast<std::size_t>(focused)]);
    }
    drawNotices(draw, world.notices, w, titleNoticePlaceOf(visit, layout), now);
    drawLines(draw, layout.cornerLines);
}

}  // namespace

SDL_FRect titleLetters(const TitleVisit& visit, const TitleLayout& layout) {
    if (visit.titleTexture == nullptr) {
        return SDL_FRect{};
    }
    const SDL_FRect& ink = visit.titleInk;
    return SDL_FRect{layout.w * 0.5f - visit.titleWidth * 0.5f + ink.x, layout.h * kTitleTop + ink.y, ink.w, ink.h};
}

NoticePlace titleNoticePlaceOf(const TitleVisit& visit, const TitleLayout& layout) {
    // Above the title's letters; without the title picture, above the fallback line.
    const float lettersTop =
        visit.titleTexture != nullptr ? titleLetters(visit, layout).y : layout.h * kFallbackTitleTop;
    return titleNoticePlace(lettersTop);
}

void parallaxTarget(float mouseX, float mouseY, float windowWidth, float windowHeight, float& x, float& y) {
    x = std::clamp((mouseX / windowWidth - 0.5f) * 28.0f, -14.0f, 14.0f);
    y = std::clamp((mouseY / windowHeight - 0.5f) * 20.0f, -10.0f, 10.0f);
}

void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds) {
    float targetX = 0.0f;
    float targetY = 0.0f;
    parallaxTarget(mouseX, mouseY, windowWidth, windowHeight, targetX, targetY);
    const float k = elapsedSeconds > 0.1f ? 0.8f : elapsedSeconds * 8.0f;
    visit.shiftX += (targetX - visit.shiftX) * k;
    visit.shiftY += (targetY - visit.shiftY) * k;
}

namespace {

// The game's name in its large font, rasterised at the display's density. Without the large
// font the title falls back to the interface font, silently.
void rasteriseTitle(TitleVisit& visit, const DrawContext& draw) {
    visit.titleScale = draw.scale;
    visit.titleTexture.reset();
    visit.titleFont.reset(openEmbeddedFont("ComicNeue-Regular.otf", kTitlePoints * draw.scale));
    if (visit.titleFont == nullptr) {
        return;
    }
    const SurfaceHandle surface{TTF_RenderText_Blended(visit.titleFont.get(), kTitleText, 0, kTitleColour)};
    if (surface == nullptr) {
        return;
    }
    visit.titleTexture.reset(SDL_CreateTextureFromSurface(draw.renderer, surface.get()));
    if (visit.titleTexture != nullptr) {
        const float unit = 1.0f / draw.scale;
        visit.titleWidth = static_cast<float>(surface->w) * unit;
        visit.titleHeight = static_cast<float>(surface->h) * unit;
        const SDL_FRect ink = inkBounds(surface.get());
        visit.titleInk = SDL_FRect{ink.x * unit, ink.y * unit, ink.w * unit, ink.h * unit};
    }
}

// The live scene behind the menu: drawn small, at the display's density, and enlarged softly.
void makePreview(TitleVisit& visit, TitleWorld& world) {
    visit.backdrop.preview.reset();
    forgetTitleBackdrop(visit.backdrop);
    TextureHandle preview = makeLayer(world.draw, SDL_PIXELFORMAT_RGBA8888, kPreviewWidth, kPreviewHeight);
    if (preview == nullptr) {
        sayError(world.draw.log, std::string("Title preview unavailable: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(preview.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(preview.get(), SDL_SCALEMODE_LINEAR);
    visit.backdrop.preview = std::move(preview);
    if (!refreshPreview(world.draw, visit.backdrop, world.sprites, world.progress.skins)) {
        sayError(world.draw.log, std::string("Could not create title preview: ") + SDL_GetError());
        visit.backdrop.preview.reset();
    }
}

// What the visit rasterises at the display's density: at its start, and again when the window
// goes to a display of another density.
void drawForDensity(TitleVisit& visit, TitleWorld& world) {
    makePreview(visit, world);
    rasteriseTitle(visit, world.draw);
}

}  // namespace

TitleVisit openTitleVisit(TitleWorld& world, Uint64 now) {
    TitleVisit visit;
    drawForDensity(visit, world);
    visit.previousFrameTick = now;
    return visit;
}

namespace {

// Takes the queued events; true when there were any. A quit ends the taking at once: what is
// queued behind it stays queued.
bool takeTitleEvents(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, const EventSource& nextEvent) {
    SDL_Event event;
    bool handledAny = false;
    while (nextEvent(event)) {
        handledAny = true;
        if (event.type == SDL_EVENT_QUIT) {
            visit.keepRunning = false;
            break;
        }
        if (lostTheWindowsContents(event)) {
            visit.mustRedraw = true;
            if (event.type == SDL_EVENT_RENDER_TARGETS_RESET || event.type == SDL_EVENT_RENDER_DEVICE_RESET) {
                forgetTitleBackdrop(visit.backdrop);
            }
        } else if (const PadCommand command = padCommandOf(event); command != PadCommand::None) {
            padCommand(visit, world, layout, command);
        } else if (event.type == SDL_EVENT_KEY_DOWN) {
            handleKey(visit, world, event.key);
        } else if (event.type == SDL_EVENT_MOUSE_MOTION) {
            visit.focusShown = false;  // the mouse: the title as a mouse player knows it
        } else if (event.type == SDL_EVENT_MOUSE_BUTTON_DOWN && event.button.button == SDL_BUTTON_LEFT) {
            visit.focusShown = false;
            handlePress(visit, world, layout, event.button.x, event.button.y);
        } else if (event.type == SDL_EVENT_FINGER_DOWN) {
            visit.focusShown = false;
            handlePress(visit, world, layout, event.tfinger.x * layout.w, event.tfinger.y * layout.h);
        }
    }
    return handledAny;
}

// Moves the parallax on and decides whether the next pass comes soon or the title may rest
// until an event.
void planNextPass(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, Uint64 now, SDL_FPoint mouse,
                  bool handledAny) {
    // Waking from a rest is no stall: the picture eases on from where it stood, as after one pass.
    const float elapsed =
        visit.resting ? kTitlePassSeconds : static_cast<float>(now - visit.previousFrameTick) / 1000.0f;
    updateParallax(visit, mouse.x, mouse.y, layout.w, layout.h, elapsed);
    visit.previousFrameTick = now;
    float targetX = 0.0f;
    float targetY = 0.0f;
    parallaxTarget(mouse.x, mouse.y, layout.w, layout.h, targetX, targetY);
    const bool parallaxMoving = std::fabs(targetX - visit.shiftX) >= kTitleShiftTolerance ||
                                std::fabs(targetY - visit.shiftY) >= kTitleShiftTolerance;
    // After events, another pass shows what they changed: labels were fixed before them.
    // Notices fade frame by frame; the frame after the last one goes is drawn without it.
    const bool noticesShowing = expireNotices(world.notices, now);
    if (noticesShowing || visit.noticesShown) {
        visit.mustRedraw = true;
    }
    visit.noticesShown = noticesShowing;
    visit.comeBackSoon = parallaxMoving || handledAny || noticesShowing;
    visit.resting = !visit.comeBackSoon;
}

}  // namespace

TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY) {
    const SDL_Point size = layoutSize(world.draw);
    const int windowWidth = size.x;
    const int windowHeight = size.y;
    if (windowWidth < 1 || windowHeight < 1) {
        return TitleStep::KeepGoing;  // minimised: nothing to lay out or draw
    }
    textCacheNewFrame(world.draw);
    if (visit.titleScale != world.draw.scale) {
        drawForDensity(visit, world);
        visit.mustRedraw = true;
    }
    const TitleLayout layout = layoutTitle(world, windowWidth, windowHeight);
    // What the labels are built from; the picture is a function of this and of the view.
    TitleScene scene{visit.view,
                     windowWidth,
                     windowHeight,
                     world.progress.points,
                     world.progress.skins,
                     skinPicturesReady(world.sprites),
                     world.window.fullscreen,
                     notSavingShown(world.saves),
                     world.settings};

    const bool handledAny = takeTitleEvents(visit, world, layout, nextEvent);
    // A quit wins over a start requested in the same frame.
    if (!visit.keepRunning) {
        return TitleStep::Quit;
    }
    if (visit.startRequested) {
        return TitleStep::Start;
    }

    planNextPass(visit, world, layout, now, SDL_FPoint{mouseX, mouseY}, handledAny);

    scene.view = visit.view;
    scene.hovered = hoveredTitleButton(layout, visit.view, world.draw.pointer);
    scene.pointerDown = scene.hovered >= 0 && world.draw.pointerDown;
    scene.focused = focusedTitleButton(visit, layout);
    scene.gamepadHelp = world.gamepadConnected;
    composedShift(visit.backdrop, visit.shiftX, visit.shiftY, scene.shiftX, scene.shiftY);
    visit.drew = visit.mustRedraw || !(scene == visit.shown);
    if (visit.drew) {
        holdPicturesToDraw(world.draw, world.sprites, world.progress.skins);
        drawTitleFrame(visit, world, layout, now);
        visit.shown = scene;
        visit.mustRedraw = false;
    }
    return TitleStep::KeepGoing;
}

void rehearseTitleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now) {
    const SDL_Point size = layoutSize(world.draw);
    const int w = size.x;
    const int h = size.y;
    // Into the window's back buffer, by the very path the real frame takes; the caller draws
    // over it before anything is presented.
    const EventSource noEvents = [](SDL_Event&) { return false; };
    titleFrame(visit, world, now, noEvents, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
    visit.mustRedraw = true;
}
