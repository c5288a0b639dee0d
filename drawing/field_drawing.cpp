#include "drawing/field_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/density.h"
#include "drawing/helper_figure.h"
#include "drawing/skin_pictures.h"
#include "drawing/tomato_drawing.h"
#include "drawing/yorl_drawing.h"

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetGap = 1;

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

bool onSoftwareRenderer(SDL_Renderer* renderer) {
    const char* name = SDL_GetRendererName(renderer);
    return name != nullptr && std::strcmp(name, SDL_SOFTWARE_RENDERER) == 0;
}

// The layer of misses is copied whole every frame and never blended onto anything. On the
// software renderer a layer in the window's own pixel format is copied as plain memory, where
// any other is converted pixel by pixel; other renderers get a format all of them draw into.
SDL_PixelFormat layerFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_GetRenderWindow(renderer);
    if (onSoftwareRenderer(renderer) && window != nullptr &&
        SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_XRGB8888) {
        return SDL_PIXELFORMAT_XRGB8888;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

// --- Scaled pictures (software renderer) ---------------------------------------------------------

// The whole window pixels a picture covers when drawn at `scale` pixels a unit: the renderer
// scales its drawn rectangle and cuts the fractions off its position and size.
SDL_Rect drawnPixels(const SDL_FRect& part, float scale) {
    return SDL_Rect{static_cast<int>(part.x * scale), static_cast<int>(part.y * scale),
                    static_cast<int>(part.w * scale), static_cast<int>(part.h * scale)};
}

// Yorl's box at the window's left edge: where he is drawn changes nothing of his drawn size.
SDL_FRect yorlCanvas(const FieldScene& scene) {
    return SDL_FRect{0.0f, scene.field.yorlBox.y, scene.field.yorlBox.w, scene.field.yorlBox.h};
}

// Finds a place on a sheet `kSheetWidth` wide for a picture drawn over `canvas`, row by row.
struct SheetPacker {
    int x = 0, y = 0, rowHeight = 0;
    SDL_Rect place(const Picture& picture, const SDL_FRect& canvas, float scale) {
        // Scaled exactly as drawing it anywhere scales it: the drawn size does not depend on where.
        const SDL_Rect size = drawnPixels(paintedDestination(picture, canvas), scale);
        if (picture.texture == nullptr || size.w <= 0 || size.h <= 0 || size.w > kSheetWidth) {
            return SDL_Rect{};
        }
        if (x > 0 && x + size.w > kSheetWidth) {
            x = 0;
            y += rowHeight + kSheetGap;
            rowHeight = 0;
        }
        const SDL_Rect at{x, y, size.w, size.h};
        x += size.w + kSheetGap;
        rowHeight = std::max(rowHeight, size.h);
        return at;
    }
    int height() const { return y + rowHeight + 1; }
};

// Copied without blending, the renderer's own scaling lands on the sheet unchanged.
void scaleOnto(SDL_Renderer* renderer, const Picture& picture, const SDL_Rect& place) {
    if (place.w <= 0) {
        return;
    }
    const SDL_FRect source{static_cast<float>(picture.source.x), static_cast<float>(picture.source.y),
                           static_cast<float>(picture.source.w), static_cast<float>(picture.source.h)};
    const SDL_FRect target{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.w),
                           static_cast<float>(place.h)};
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderTexture(renderer, picture.texture, &source, &target);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

void makeScaledPictures(DrawContext& draw, ScaledPictures& scaled, const FieldScene& scene) {
    scaled.valid = false;
    scaled.windowWidth = static_cast<int>(scene.field.w);
    scaled.scale = draw.scale;
    scaled.yorlSkin = scene.skins.yorl;
    scaled.tomatoSkin = scene.skins.tomato;
    const int slots = tomatoPictureCount(scene.sprites);
    scaled.places.assign(static_cast<size_t>(slots), SDL_Rect{});
    SheetPacker packer;
    for (int eating = 0; eating < 2; ++eating) {
        scaled.yorlPlaces[static_cast<size_t>(eating)] =
            packer.place(yorlPicture(scene.sprites, scene.skins.yorl, eating != 0), yorlCanvas(scene), draw.scale);
    }
    for (int slot = 0; slot < slots; ++slot) {
        const Picture& picture = pictureInSlot(scene.sprites, slot);
        scaled.places[static_cast<size_t>(slot)] =
            packer.place(picture, tomatoCanvas(picture, Vec2{}, static_cast<int>(scene.field.w)), draw.scale);
    }
    // The sprite set makes every picture from the same pixel layout; the sheet takes it on, so
    // that copying from it blends exactly as copying from the pictures would.
    SDL_Texture* model = nullptr;
    for (int slot = 0; slot < slots && model == nullptr; ++slot) {
        model = pictureInSlot(scene.sprites, slot).texture;
    }
    model = model != nullptr ? model : yorlPicture(scene.sprites, scene.skins.yorl, false).texture;
    if (model == nullptr) {
        return;
    }
    const auto format = static_cast<SDL_PixelFormat>(SDL_GetNumberProperty(
        SDL_GetTextureProperties(model), SDL_PROP_TEXTURE_FORMAT_NUMBER, SDL_PIXELFORMAT_ARGB8888));
    scaled.sheet.reset(
        SDL_CreateTexture(draw.renderer, format, SDL_TEXTUREACCESS_TARGET, kSheetWidth, packer.height()));
    // The sheet is drawn in its own pixels.
    if (scaled.sheet == nullptr || !SDL_SetRenderTarget(draw.renderer, scaled.sheet.get()) ||
        !SDL_SetRenderScale(draw.renderer, 1.0f, 1.0f)) {
        SDL_SetRenderTarget(draw.renderer, nullptr);
        scaled.sheet.reset();
        return;
    }
    SDL_SetTextureBlendMode(scaled.sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(draw.renderer, 0, 0, 0, 0);
    SDL_RenderClear(draw.renderer);
    for (int eating = 0; eating < 2; ++eating) {
        scaleOnto(draw.renderer, yorlPicture(scene.sprites, scene.skins.yorl, eating != 0),
                  scaled.yorlPlaces[static_cast<size_t>(eating)]);
    }
    for (int slot = 0; slot < slots; ++slot) {
        scaleOnto(draw.renderer, pictureInSlot(scene.sprites, slot), scaled.places[static_cast<size_t>(slot)]);
    }
    SDL_SetRenderTarget(draw.renderer, nullptr);
    SDL_SetRenderScale(draw.renderer, draw.scale, draw.scale);
    scaled.valid = true;
}

bool scaledReady(DrawContext& draw, FieldDrawing& kept, const FieldScene& scene) {
    if (!onSoftwareRenderer(draw.renderer)) {
        return false;
    }
    ScaledPictures& scaled = kept.scaled;
    if (!scaled.valid || scaled.windowWidth != static_cast<int>(scene.field.w) || scaled.scale != draw.scale ||
        scaled.yorlSkin != scene.skins.yorl || scaled.tomatoSkin != scene.skins.tomato ||
        scaled.places.size() != static_cast<size_t>(tomatoPictureCount(scene.sprites))) {
        makeScaledPictures(draw, scaled, scene);
    }
    return scaled.valid;
}

// Copies a picture, already scaled on the sheet at `place`, to exactly the window pixels drawing
// it over `canvas` would fill; with `only` (in window pixels), just the part inside it.
void copyFromSheet(DrawContext& draw, SDL_Texture* sheet, const SDL_Rect& place, const Picture& picture,
                   const SDL_FRect& canvas, const SDL_Rect* only, int opacity) {
    const float scale = draw.scale;
    const SDL_Rect at = drawnPixels(paintedDestination(picture, canvas), scale);
    SDL_Rect part{at.x, at.y, place.w, place.h};
    if (only != nullptr && !SDL_GetRectIntersection(&part, only, &part)) {
        return;
    }
    const SDL_FRect source{static_cast<float>(place.x + part.x - at.x), static_cast<float>(place.y + part.y - at.y),
                           static_cast<float>(part.w), static_cast<float>(part.h)};
    // In the window's own pixels: at a scale like 2.34, units turned back into pixels could
    // land a pixel off, and the copy would be stretched.
    const SDL_FRect target{static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                           static_cast<float>(part.h)};
    if (opacity != 255) {
        SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(opacity));
    }
    SDL_SetRenderScale(draw.renderer, 1.0f, 1.0f);
    SDL_RenderTexture(draw.renderer, sheet, &source, &target);
    SDL_SetRenderScale(draw.renderer, scale, scale);
    if (opacity != 255) {
        SDL_SetTextureAlphaMod(sheet, 255);
    }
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
void paint(const Painter& painter, const Tomato& tomato, const SDL_Rect* only) {
    const TomatoScene looks = tomatoScene(painter.scene);
    const TomatoLook look = tomatoLook(tomato, looks);
    const SDL_Rect* place = nullptr;
    if (painter.scaled != nullptr && look.picture != nullptr && look.slot >= 0) {
        place = &painter.scaled->places[static_cast<size_t>(look.slot)];
        place = place->w > 0 ? place : nullptr;
    }
    if (place == nullptr) {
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
    copyFromSheet(painter.draw, painter.scaled->sheet.get(), *place, *look.picture, look.canvas, only,
                  tomatoOpacity(tomato, painter.scene.frameNow));
}

std::size_t shapeHash(int slot, float x, float y) {
    std::uint32_t bitsX = 0, bitsY = 0;
    std::memcpy(&bitsX, &x, sizeof bitsX);
    std::memcpy(&bitsY, &y, sizeof bitsY);
    return (static_cast<std::size_t>(bitsX) * 0x9E3779B1u) ^ (static_cast<std::size_t>(bitsY) * 0x85EBCA6Bu) ^
           static_cast<std::size_t>(slot);
}

// Empties the shape table for a frame of `tomatoes`: a new generation makes every entry free,
// and the table only grows, so a frame allocates nothing once the pile has been seen.
void clearShapes(FieldDrawing& kept, std::size_t tomatoes) {
    std::size_t size = 64;
    while (size < 2 * tomatoes) {
        size *= 2;
    }
    if (size > kept.shapes.size() || ++kept.shapeGeneration == 0) {
        kept.shapes.assign(std::max(size, kept.shapes.size()), TomatoShape{});
        kept.shapeGeneration = 1;
    }
}

// The canvas in the grid's units: `gridScale` of them a layout unit.
SDL_FRect onGrid(const SDL_FRect& canvas, float gridScale) {
    return SDL_FRect{canvas.x * gridScale, canvas.y * gridScale, canvas.w * gridScale, canvas.h * gridScale};
}

TomatoShape& shapeOf(FieldDrawing& kept, const TomatoLook& look, float gridScale) {
    const float x = look.canvas.x + 0.0f;  // no -0, which equals 0 but hashes apart
    const float y = look.canvas.y + 0.0f;
    const std::size_t mask = kept.shapes.size() - 1;
    std::size_t at = shapeHash(look.slot, x, y) & mask;
    while (kept.shapes[at].generation == kept.shapeGeneration &&
           !(kept.shapes[at].slot == look.slot && kept.shapes[at].x == x && kept.shapes[at].y == y)) {
        at = (at + 1) & mask;
    }
    TomatoShape& shape = kept.shapes[at];
    if (shape.generation != kept.shapeGeneration) {
        shape = TomatoShape{look.slot, x, y, kept.shapeGeneration};
        shape.touched = static_cast<std::uint32_t>(kept.spans.size());
        const SDL_FRect canvas = onGrid(look.canvas, gridScale);
        touchedCells(kept.cover, *look.picture, canvas, kept.spans);
        shape.touchedCount = static_cast<std::uint32_t>(kept.spans.size()) - shape.touched;
        shape.covered = static_cast<std::uint32_t>(kept.spans.size());
        coveredCells(kept.cover, *look.picture, canvas, kept.spans);
        shape.coveredCount = static_cast<std::uint32_t>(kept.spans.size()) - shape.covered;
    }
    return shape;
}

// Works out, from the top down, which tomatoes (the misses or the others) are hidden under
// opaque tomatoes drawn after them; `kept.cover` already holds what lies above them all.
void findHidden(FieldDrawing& kept, const FieldScene& scene, bool missed, float gridScale) {
    const TomatoScene looks = tomatoScene(scene);
    for (std::size_t i = scene.tomatoes.size(); i-- > 0;) {
        const Tomato& tomato = scene.tomatoes[i];
        if (tomato.missed != missed) {
            continue;
        }
        const TomatoLook look = tomatoLook(tomato, looks);
        if (look.picture == nullptr) {
            continue;  // the stand-in square is always drawn
        }
        TomatoShape& shape = shapeOf(kept, look, gridScale);
        if (allCovered(kept.cover, kept.spans.data() + shape.touched, shape.touchedCount, &kept.uncovered[i])) {
            kept.hidden[i] = 1;
        } else if (tomato.phase != TomatoPhase::Fading && !shape.coverApplied) {
            cover(kept.cover, kept.spans.data() + shape.covered, shape.coveredCount);
            shape.coverApplied = true;
        }
    }
}

void drawTomatoes(const Painter& painter, const FieldDrawing& kept, bool missed, bool culled) {
    for (std::size_t i = 0; i < painter.scene.tomatoes.size(); ++i) {
        const Tomato& tomato = painter.scene.tomatoes[i];
        if (tomato.missed != missed || (culled && kept.hidden[i])) {
            continue;
        }
        paint(painter, tomato, culled ? &kept.uncovered[i] : nullptr);
    }
}

void drawSettledMisses(const Painter& painter, std::size_t from) {
    for (std::size_t i = from; i < painter.scene.settledMisses.size(); ++i) {
        paint(painter, settledMiss(painter.scene.settledMisses[i]), nullptr);
    }
}

// Brings the layer up to date; false when render targets are not available.
bool refreshMissLayer(const Painter& painter, FieldDrawing& kept, int w, int h) {
    DrawContext& draw = painter.draw;
    const FieldScene& scene = painter.scene;
    const bool remake = !kept.layerValid || kept.missLayer == nullptr || kept.layerWidth != w ||
                        kept.layerHeight != h || kept.layerScale != draw.scale ||
                        kept.layerSkin != scene.skins.tomato || kept.layerMisses > scene.settledMisses.size();
    if (remake) {
        if (kept.missLayer == nullptr || kept.layerWidth != w || kept.layerHeight != h ||
            kept.layerScale != draw.scale) {
            kept.missLayer = makeLayer(draw, layerFormat(draw.renderer), w, h);
            if (kept.missLayer == nullptr) {
                return false;
            }
            SDL_SetTextureBlendMode(kept.missLayer.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(kept.missLayer.get(), SDL_SCALEMODE_NEAREST);
        }
        kept.layerWidth = w;
        kept.layerHeight = h;
        kept.layerScale = draw.scale;
        kept.layerSkin = scene.skins.tomato;
        kept.layerMisses = 0;
    } else if (kept.layerMisses == scene.settledMisses.size()) {
        return true;
    }
    if (!drawIntoLayer(draw, kept.missLayer.get())) {
        SDL_SetRenderTarget(draw.renderer, nullptr);
        return false;
    }
    if (remake) {
        SDL_SetRenderDrawColor(draw.renderer, 255, 255, 255, 255);
        SDL_RenderClear(draw.renderer);
    }
    drawSettledMisses(painter, kept.layerMisses);
    SDL_SetRenderTarget(draw.renderer, nullptr);
    kept.layerMisses = scene.settledMisses.size();
    kept.layerValid = true;
    return true;
}

}  // namespace

void forgetMissLayer(FieldDrawing& kept) {
    kept.layerValid = false;
    kept.scaled.valid = false;
    forgetKidFigures(kept.kids);
}

void drawField(DrawContext& draw, FieldDrawing& kept, const FieldScene& scene, FieldDrawingWay way) {
    const int w = static_cast<int>(scene.field.w);
    const int h = static_cast<int>(scene.field.h);
    const bool fast = way == FieldDrawingWay::Fast;
    const bool wholeScale = draw.scale == std::floor(draw.scale);
    // The pictures scaled once, on a sheet, serve at every scale: each is copied whole, or only
    // its uncovered part, never stretched again.
    const ScaledPictures* scaled = fast && scaledReady(draw, kept, scene) ? &kept.scaled : nullptr;
    // Leaving out hidden tomatoes is worked out on a grid of the units they are drawn in. Copied
    // from the sheet, that is the window's own pixels. Drawn through the renderer's scaling it
    // is layout units, which only at a whole scale are whole squares of pixels: at a scale like
    // 1.5 a unit's edge falls inside a pixel, and there every tomato is drawn.
    const bool cull = fast && (scaled != nullptr || wholeScale);
    const float gridScale = scaled != nullptr ? draw.scale : 1.0f;
    const int gridW = static_cast<int>(std::ceil(static_cast<float>(w) * gridScale));
    const int gridH = static_cast<int>(std::ceil(static_cast<float>(h) * gridScale));
    const Painter painter{draw, scene, scaled, cull && scaled == nullptr && !onSoftwareRenderer(draw.renderer)};
    if (cull) {
        kept.hidden.assign(scene.tomatoes.size(), 0);
        kept.uncovered.assign(scene.tomatoes.size(), SDL_Rect{0, 0, gridW, gridH});
        clearCoverGrid(kept.cover, gridW, gridH);
        clearShapes(kept, scene.tomatoes.size());
        kept.spans.clear();
        findHidden(kept, scene, false, gridScale);  // the hits and the flying, drawn last
        findHidden(kept, scene, true, gridScale);   // then the misses, under Yorl and the kids
    }

    if (fast && refreshMissLayer(painter, kept, w, h)) {
        copyLayer(draw, kept.missLayer.get());
    } else {
        SDL_SetRenderDrawColor(draw.renderer, 255, 255, 255, 255);
        SDL_RenderClear(draw.renderer);
        drawSettledMisses(painter, 0);
    }
    drawTomatoes(painter, kept, true, cull);  // misses lie behind Yorl and the kids
    const bool eating = yorlIsEating(scene.yorl, scene.frameNow);
    const SDL_Rect* yorlPlace = painter.scaled != nullptr ? &painter.scaled->yorlPlaces[eating ? 1 : 0] : nullptr;
    if (yorlPlace != nullptr && yorlPlace->w > 0) {
        copyFromSheet(draw, painter.scaled->sheet.get(), *yorlPlace,
                      yorlPicture(scene.sprites, scene.skins.yorl, eating), scene.field.yorlBox, nullptr, 255);
    } else {
        drawYorl(draw, scene.sprites, scene.skins.yorl, eating, scene.field.yorlBox);
    }
    // The kids' rectangles have whole pixel edges only at a whole scale; there their bodies are
    // copied from a sheet where the pictures are (the software renderer). At other scales only
    // the software renderer says which pixels a rectangle fills.
    HelperDrawingWay kidsWay = HelperDrawingWay::Plain;
    if (fast && wholeScale) {
        kidsWay = HelperDrawingWay::Lean;
    } else if (fast && onSoftwareRenderer(draw.renderer)) {
        kidsWay = HelperDrawingWay::LeanInPixels;
    }
    drawHelpers(draw, scene.helpers, scene.helperCount, scene.frameNow, scene.field, scene.skins.helper, kidsWay,
                kidsWay == HelperDrawingWay::Lean && scaled != nullptr ? &kept.kids : nullptr);
    drawTomatoes(painter, kept, false, cull);
}
