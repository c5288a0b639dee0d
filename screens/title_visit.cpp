#include "screens/title_visit.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "drawing/density.h"
#include "drawing/skin_pictures.h"
#include "drawing/text.h"
#include "screens/held_pictures.h"
#include "screens/title_drawing.h"
#include "screens/title_input.h"
#include "storage/saves_folder.h"

namespace {

constexpr float kTitleShiftTolerance = 0.25f;  // as the backdrop's: a smaller move shows no pixel
constexpr float kTitlePassSeconds = 0.016f;    // one pass while something moves

// Moves the parallax on and decides whether the next pass comes soon or the title may rest
// until an event; true while notices show.
bool planNextPass(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, Uint64 now, SDL_FPoint mouse,
                  bool handledAny) {
    // Waking from a rest is no stall: the picture eases on from where it stood, as after one pass.
    const float elapsed = visit.next == TitleNextPass::OnEvent
                              ? kTitlePassSeconds
                              : static_cast<float>(now - visit.previousFrameTick) / 1000.0f;
    updateParallax(visit, mouse.x, mouse.y, layout.w, layout.h, elapsed);
    visit.previousFrameTick = now;
    float targetX = 0.0f;
    float targetY = 0.0f;
    parallaxTarget(mouse.x, mouse.y, layout.w, layout.h, targetX, targetY);
    const bool parallaxMoving = std::fabs(targetX - visit.shiftX) >= kTitleShiftTolerance ||
                                std::fabs(targetY - visit.shiftY) >= kTitleShiftTolerance;
    // After events, another pass shows what they changed: labels were fixed before them.
    // Notices fade frame by frame; the frame after the last one goes is drawn without it (the
    // scene says whether they show).
    const bool noticesShowing = expireNotices(world.notices, now);
    if (noticesShowing) {
        visit.picture = TitlePicture::Lost;
    }
    visit.next = parallaxMoving || handledAny || noticesShowing ? TitleNextPass::Soon : TitleNextPass::OnEvent;
    return noticesShowing;
}

}  // namespace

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

TitleVisit openTitleVisit(TitleWorld& world, Uint64 now) {
    TitleVisit visit = openTitleVisitAhead(world, now);
    sayHeldTitleLines(visit, world);
    return visit;
}

TitleVisit openTitleVisitAhead(TitleWorld& world, Uint64 now) {
    TitleVisit visit;
    visit.holdingLines = true;
    drawForDensity(visit, world);
    visit.previousFrameTick = now;
    return visit;
}

void sayHeldTitleLines(TitleVisit& visit, TitleWorld& world) {
    visit.holdingLines = false;
    for (const Message& line : visit.heldLines) {
        sayError(world.draw.log, line);
    }
    visit.heldLines.clear();
}

TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY) {
    const SDL_Point size = layoutSize(world.draw);
    const int windowWidth = size.x;
    const int windowHeight = size.y;
    if (windowWidth < 1 || windowHeight < 1) {
        return TitleStep::KeepGoing;  // minimised: nothing to lay out or draw
    }
    textCacheNewFrame(world.draw);
    if (visit.name.scale != world.draw.scale) {
        drawForDensity(visit, world);
        visit.picture = TitlePicture::Lost;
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
                     words(notSavingShown(world.saves), world.draw.language),
                     world.settings};

    const bool handledAny = takeTitleEvents(visit, world, layout, nextEvent);
    if (visit.ending == TitleEnding::Quit) {
        return TitleStep::Quit;
    }
    if (visit.ending == TitleEnding::Start) {
        return TitleStep::Start;
    }

    scene.notices = planNextPass(visit, world, layout, now, SDL_FPoint{mouseX, mouseY}, handledAny);

    scene.view = visit.view;
    scene.hovered = hoveredTitleButton(layout, visit.view, world.draw.pointer);
    scene.pointerDown = scene.hovered >= 0 && world.draw.pointerDown;
    scene.focused = liveFocus(visit, layout);
    scene.gamepadHelp = world.gamepadConnected;
    composedShift(visit.backdrop, visit.shiftX, visit.shiftY, scene.shiftX, scene.shiftY);
    if (visit.picture == TitlePicture::Lost || !(scene == visit.shown)) {
        holdPicturesToDraw(world.draw, world.sprites, world.progress.skins);
        drawTitleFrame(visit, world, layout, scene.focused, now);
        visit.shown = scene;
        visit.picture = TitlePicture::Drawn;
    } else {
        visit.picture = TitlePicture::Shown;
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
    visit.picture = TitlePicture::Lost;
}
