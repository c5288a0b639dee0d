/*
 * Draws one title frame from back to front and makes the pictures that depend on the display's
 * density. drawForDensity prepares the preview and the name, and drawTitleFrame then uses them
 * with the rows and lines of a finished layout. A preview that cannot be made is reported as a
 * message, and the title goes on without it.
 */
#include "screens/title_drawing.h"

#include <string>

#include "base/log.h"
#include "drawing/density.h"
#include "drawing/focus_ring.h"
#include "drawing/speaker_button.h"
#include "drawing/text.h"
#include "screens/title_preview.h"

namespace {

// A line the visit says: at once, or held until the visit begins (sayHeldTitleLines).
void sayTitleError(TitleVisit& visit, TitleWorld& world, const Message& text) {
    if (visit.holdingLines) {
        visit.heldLines.push_back(text);
    } else {
        sayError(world.draw.log, text);
    }
}

// The live scene behind the menu: drawn small, at the display's density, and enlarged softly.
void makePreview(TitleVisit& visit, TitleWorld& world) {
    visit.backdrop.preview.reset();
    // Needed for the refreshPreview call below: with the old flag and unchanged skins it would
    // take the new, empty texture for up to date and return false.
    forgetTitleBackdrop(visit.backdrop);
    TextureHandle preview = makeLayer(world.draw, SDL_PIXELFORMAT_RGBA8888, kPreviewWidth, kPreviewHeight);
    if (preview == nullptr) {
        sayTitleError(visit, world, Message{TextId::TitlePreviewUnavailable, {{"reason", SDL_GetError()}}});
        return;
    }
    // Blending lets the backdrop's faint copies show through one another; linear scaling smooths
    // the enlargement.
    SDL_SetTextureBlendMode(preview.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(preview.get(), SDL_SCALEMODE_LINEAR);
    visit.backdrop.preview = std::move(preview);
    // With a texture present and its flag just cleared, false can only mean that the drawing
    // failed.
    if (!refreshPreview(world.draw, visit.backdrop, world.sprites, world.progress.skins)) {
        sayTitleError(visit, world, Message{TextId::TitlePreviewNotMade, {{"reason", SDL_GetError()}}});
        // An undrawn texture is not kept, so the backdrop shows no preview until makePreview runs
        // again.
        visit.backdrop.preview.reset();
    }
}

}  // namespace

void drawTitleFrame(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, int focused, Uint64 now) {
    DrawContext& draw = world.draw;
    const float w = layout.w;
    const float h = layout.h;
    drawTitleBackdrop(draw, visit.backdrop, world.sprites, world.progress.skins, static_cast<int>(w),
                      static_cast<int>(h), visit.shiftX, visit.shiftY);
    drawTitleName(draw, visit.name, w, h);
    drawLines(draw, layout.lines[static_cast<std::size_t>(visit.view)]);
    for (const TitleButton& row : titleButtons(layout, visit.view)) {
        if (row.action == TitleAction::Speaker) {
            drawSpeakerButton(draw, row.button.rect, world.settings.soundOn);
        } else {
            drawButton(draw, row.button, row.enabled);
        }
    }
    // The index counts the view's rows in titleButtons' order, with the speaker at 0; a negative
    // one draws no ring. It must come from this layout and view, as nothing here checks its upper
    // bound.
    if (focused >= 0) {
        drawFocusRing(draw, titleButtonRects(layout, visit.view)[static_cast<std::size_t>(focused)]);
    }
    // Notices come after the buttons and the ring, so they lie on top where they overlap.
    drawNotices(draw, world.notices, w, titleNoticePlaceOf(visit, layout), now);
    drawLines(draw, layout.cornerLines);
}

// Replaces the preview even when one exists, since a layer made for another density would not fit.
void drawForDensity(TitleVisit& visit, TitleWorld& world) {
    makePreview(visit, world);
    rasteriseTitleName(visit.name, world.draw);
}

SDL_FRect titleLetters(const TitleVisit& visit, const TitleLayout& layout) {
    return titleNameLetters(visit.name, layout.w, layout.h);
}

NoticePlace titleNoticePlaceOf(const TitleVisit& visit, const TitleLayout& layout) {
    return titleNameNoticePlace(visit.name, layout.w, layout.h);
}
