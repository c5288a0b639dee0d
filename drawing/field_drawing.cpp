#include "drawing/field_drawing.h"

#include <cmath>

#include "drawing/density.h"
#include "drawing/helper_figure.h"
#include "drawing/palette.h"
#include "drawing/skin_pictures.h"
#include "drawing/software_renderer.h"
#include "drawing/tomato_drawing.h"
#include "drawing/yorl_drawing.h"

namespace {

Tomato settledMiss(Vec2 pos) {
    Tomato miss;
    miss.pos = pos;
    miss.missed = true;
    miss.phase = TomatoPhase::Missed;
    miss.frameIndex = 1 << 30;  // its animation has ended: the last frame
    return miss;
}

TomatoScene tomatoScene(const FieldScene& scene) {
    return TomatoScene{&scene.sprites, scene.skins.tomato, static_cast<int>(scene.field.w), scene.frameNow};
}

// --- Drawing tomatoes ------------------------------------------------------------------------------

struct Painter {
    DrawContext& draw;
    const FieldScene& scene;
    const ScaledPictures* scaled;  // null: draw through the renderer's scaling
    // A clip rectangle changes no pixel a GPU fills in; the software renderer's scaling, though,
    // would sample differently when clipped, so there the scaled pictures do this job.
    bool clipToUncovered;
};

// Draws one tomato; with `only`, just the part of it inside that rectangle (the rest is hidden).
void drawFieldTomato(const Painter& painter, const Tomato& tomato, const SDL_Rect* only) {
    const TomatoScene looks = tomatoScene(painter.scene);
    const TomatoLook look = tomatoLook(tomato, looks);
    const bool onSheet = painter.scaled != nullptr && look.picture != nullptr && look.slot >= 0 &&
                         painter.scaled->places[tomatoOnSheet(look.slot)].w > 0;
    if (!onSheet) {
        // The renderer scales: a clip rectangle keeps it from filling in what is hidden anyway,
        // and leaves every pixel it does fill as it was.
        const bool clip = painter.clipToUncovered && only != nullptr && look.picture != nullptr;
        if (clip) {
            SDL_SetRenderClipRect(painter.draw.renderer, only);
        }
        drawTomato(painter.draw, tomato, looks);
        if (clip) {
            SDL_SetRenderClipRect(painter.draw.renderer, nullptr);
        }
        return;
    }
    copyFromSheet(painter.draw, *painter.scaled, tomatoOnSheet(look.slot), *look.picture, look.canvas, only,
                  tomatoOpacity(tomato, painter.scene.frameNow));
}

void drawTomatoes(const Painter& painter, const HiddenTomatoes& kept, bool missed, bool culled) {
    for (std::size_t i = 0; i < painter.scene.tomatoes.size(); ++i) {
        const Tomato& tomato = painter.scene.tomatoes[i];
        if (tomato.missed != missed || (culled && kept.hidden[i])) {
            continue;
        }
        drawFieldTomato(painter, tomato, culled ? &kept.uncovered[i] : nullptr);
    }
}

void drawSettledMisses(const Painter& painter, std::size_t from) {
    for (std::size_t i = from; i < painter.scene.settledMisses.size(); ++i) {
        drawFieldTomato(painter, settledMiss(painter.scene.settledMisses[i]), nullptr);
    }
}

// The white ground with the settled misses: from the layer where there is one.
void drawGround(const Painter& painter, MissLayer& layer, bool fast) {
    DrawContext& draw = painter.draw;
    const FieldScene& scene = painter.scene;
    const int w = static_cast<int>(scene.field.w);
    const int h = static_cast<int>(scene.field.h);
    const std::size_t settled = scene.settledMisses.size();
    const MissLayerNeeds needs =
        fast ? openMissLayer(draw, layer, w, h, scene.skins.tomato, settled) : MissLayerNeeds::Unavailable;
    if (needs == MissLayerNeeds::Misses) {
        drawSettledMisses(painter, layer.misses);
        closeMissLayer(draw, layer, settled);
    }
    if (needs != MissLayerNeeds::Unavailable) {
        copyLayer(draw, layer.texture.get());
        return;
    }
    setDrawColour(draw.renderer, kWhite);
    SDL_RenderClear(draw.renderer);
    drawSettledMisses(painter, 0);
}

// The field's fast drawing of its kids. Their shadows can be cut around their bodies only where
// the pixels a body fills are known (drawing/helper_figure.h): on the software renderer at every
// scale, on the others at whole scales. The sheet to copy bodies from comes with the scaled
// pictures (the software renderer), the shade with the blending shortcuts.
HelperDrawingWay fastHelperWay(const DrawContext& draw, FieldDrawing& kept, const ScaledPictures* scaled) {
    const bool bodyPixelsKnown = onSoftwareRenderer(draw.renderer) || draw.scale == std::floor(draw.scale);
    return HelperDrawingWay{bodyPixelsKnown ? HelperShadow::CutInWindowPixels : HelperShadow::WholeInUnits, true,
                            scaled != nullptr ? &kept.helpers : nullptr};
}

}  // namespace

void forgetFieldTextures(FieldDrawing& kept) {
    kept.misses.valid = false;
    kept.scaled.valid = false;
    forgetHelperFigures(kept.helpers);
}

void drawField(DrawContext& draw, FieldDrawing& kept, const FieldScene& scene, FieldDrawingWay way) {
    const int w = static_cast<int>(scene.field.w);
    const int h = static_cast<int>(scene.field.h);
    const bool fast = way == FieldDrawingWay::Fast;
    const bool wholeScale = draw.scale == std::floor(draw.scale);
    if (fast && !kept.shortcuts) {
        kept.shortcuts = blendingShortcutsFor(draw.renderer);
    }
    if (kept.shortcuts) {
        kept.scaled.coresWanted = kept.shortcuts->opaqueCores;
        kept.helpers.shadeWanted = kept.shortcuts->shadowShade;
    }
    // The pictures scaled once, on a sheet, serve at every scale: each is copied whole, or only
    // its uncovered part, never stretched again.
    const bool sheet = fast && scaledPicturesReady(draw, kept.scaled, scene.sprites, scene.skins, scene.field);
    const ScaledPictures* scaled = sheet ? &kept.scaled : nullptr;
    // Leaving out hidden tomatoes is worked out on a grid of the units they are drawn in. Copied
    // from the sheet, that is the window's own pixels. Drawn through the renderer's scaling it
    // is layout units, which only at a whole scale are whole squares of pixels: at a scale like
    // 1.5 a unit's edge falls inside a pixel, and there every tomato is drawn.
    const bool cull = fast && (scaled != nullptr || wholeScale);
    const Painter painter{draw, scene, scaled, cull && scaled == nullptr && !onSoftwareRenderer(draw.renderer)};
    if (cull) {
        findHiddenTomatoes(kept.hidden, scene.tomatoes, tomatoScene(scene), w, h,
                           scaled != nullptr ? draw.scale : 1.0f);
    }

    drawGround(painter, kept.misses, fast);
    drawTomatoes(painter, kept.hidden, true, cull);  // misses lie behind Yorl and the kids
    const bool eating = yorlIsEating(scene.yorl, scene.frameNow);
    if (scaled != nullptr && scaled->places[yorlOnSheet(eating)].w > 0) {
        copyFromSheet(draw, *scaled, yorlOnSheet(eating), yorlPicture(scene.sprites, scene.skins.yorl, eating),
                      scene.field.yorlBox, nullptr, 255);
    } else {
        drawYorl(draw, scene.sprites, scene.skins.yorl, eating, scene.field.yorlBox);
    }
    drawHelpers(draw, scene.helpers, scene.helperCount, scene.frameNow, scene.field, scene.skins.helper,
                fast ? fastHelperWay(draw, kept, scaled) : HelperDrawingWay{});
    drawTomatoes(painter, kept.hidden, false, cull);
}
