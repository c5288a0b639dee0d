#include "assets/sprite_set.h"

#include <algorithm>
#include <string>

#include "base/log.h"

namespace {

const char* const kSplatAnimationName = "tomato-splat.gif";
const char* const kDenseSplatAnimationName = "tomato-splat@2x.gif";
constexpr int kMargin = 1;    // transparent pixels kept around a painted part, for filtering
constexpr int kSheetGap = 2;  // between frames on the animation's sheet
constexpr int kSheetWidth = 1024;
constexpr int kErosion = 2;  // see OpaqueRun

// --- Reading pixels -----------------------------------------------------------------------------

SurfaceHandle asRgba(SDL_Surface* surface) {
    if (surface->format == SDL_PIXELFORMAT_RGBA32) {
        return SurfaceHandle{SDL_DuplicateSurface(surface)};
    }
    return SurfaceHandle{SDL_ConvertSurface(surface, SDL_PIXELFORMAT_RGBA32)};
}

const Uint8* alphaRow(const SDL_Surface* rgba, int y) {
    return static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + 3;
}

// The longest run of each row whose pixels, and every pixel within kErosion of them, are fully
// opaque. Worked out for the tomato pictures only: they are the ones drawn over each other.
std::vector<OpaqueRun> opaqueRuns(const SDL_Surface* rgba) {
    const int w = rgba->w;
    const int h = rgba->h;
    // Horizontal pass: how far each pixel's opaque neighbourhood reaches along its row.
    std::vector<Uint8> across(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<int> runEnd(static_cast<size_t>(w), 0);
    for (int y = 0; y < h; ++y) {
        const Uint8* alpha = alphaRow(rgba, y);
        int run = 0;
        for (int x = w - 1; x >= 0; --x) {
            run = alpha[static_cast<size_t>(x) * 4] == 255 ? run + 1 : 0;
            runEnd[static_cast<size_t>(x)] = run;  // opaque pixels from x rightwards
        }
        int left = 0;
        for (int x = 0; x < w; ++x) {
            left = alpha[static_cast<size_t>(x) * 4] == 255 ? left + 1 : 0;  // opaque pixels up to x
            across[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                left > kErosion && runEnd[static_cast<size_t>(x)] > kErosion ? 1 : 0;
        }
    }
    std::vector<OpaqueRun> runs(static_cast<size_t>(h));
    for (int y = kErosion; y < h - kErosion; ++y) {
        int bestLeft = 0, bestLength = 0, length = 0;
        for (int x = 0; x < w; ++x) {
            bool inside = true;
            for (int dy = -kErosion; dy <= kErosion && inside; ++dy) {
                inside = across[static_cast<size_t>(y + dy) * static_cast<size_t>(w) + static_cast<size_t>(x)] != 0;
            }
            length = inside ? length + 1 : 0;
            if (length > bestLength) {
                bestLength = length;
                bestLeft = x - length + 1;
            }
        }
        if (bestLength > 0) {
            runs[static_cast<size_t>(y)] =
                OpaqueRun{static_cast<std::int16_t>(bestLeft), static_cast<std::int16_t>(bestLeft + bestLength - 1)};
        }
    }
    return runs;
}

// Each row's painted extent: everything of the row that drawing the picture can touch.
std::vector<OpaqueRun> paintedRuns(const SDL_Surface* rgba) {
    std::vector<OpaqueRun> runs(static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* alpha = alphaRow(rgba, y);
        int left = -1, right = -1;
        for (int x = 0; x < rgba->w; ++x) {
            if (alpha[static_cast<size_t>(x) * 4] != 0) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        if (left >= 0) {
            runs[static_cast<size_t>(y)] = OpaqueRun{static_cast<std::int16_t>(left), static_cast<std::int16_t>(right)};
        }
    }
    return runs;
}

// --- Cutting pictures -----------------------------------------------------------------------------

enum class Runs { Skip, Work };

// Cuts a decoded canvas down to what is kept of it and notes where the painted part lies.
DecodedPicture cut(SDL_Surface* canvas, PictureKeeping keeping, Runs runs) {
    DecodedPicture picture;
    picture.layout.canvasWidth = canvas->w;
    picture.layout.canvasHeight = canvas->h;
    picture.layout.painted = opaqueBounds(canvas);
    if (runs == Runs::Work) {
        if (SurfaceHandle rgba = asRgba(canvas)) {
            picture.layout.opaqueRows = opaqueRuns(rgba.get());
            picture.layout.paintedRows = paintedRuns(rgba.get());
        }
    }
    if (keeping == PictureKeeping::WholeCanvas) {
        picture.surface.reset(SDL_DuplicateSurface(canvas));
        picture.layout.source = picture.layout.painted;
        return picture;
    }
    const SDL_Rect& p = picture.layout.painted;
    SDL_Rect kept{0, 0, 1, 1};  // a picture with nothing painted keeps one clear pixel
    if (p.w > 0 && p.h > 0) {
        const int left = std::max(p.x - kMargin, 0);
        const int top = std::max(p.y - kMargin, 0);
        kept = SDL_Rect{left, top, std::min(p.x + p.w + kMargin, canvas->w) - left,
                        std::min(p.y + p.h + kMargin, canvas->h) - top};
    }
    picture.surface.reset(SDL_CreateSurface(kept.w, kept.h, SDL_PIXELFORMAT_RGBA32));
    if (picture.surface == nullptr) {
        picture.error = SDL_GetError();
        return picture;
    }
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, &kept, picture.surface.get(), nullptr);
    picture.layout.source = SDL_Rect{p.x - kept.x, p.y - kept.y, p.w, p.h};
    return picture;
}

DecodedPicture decodePicture(std::span<const EmbeddedAsset> table, const char* name, PictureKeeping keeping,
                             Runs runs) {
    const SurfaceHandle canvas{loadSurfaceFrom(table, name)};
    if (canvas == nullptr) {
        DecodedPicture missing;
        missing.error = SDL_GetError();  // this thread's error text, kept for the main thread
        return missing;
    }
    return cut(canvas.get(), keeping, runs);
}

const char* splatAnimationName(int density) { return density > 1 ? kDenseSplatAnimationName : kSplatAnimationName; }

// "Could not load tomato-splat.gif: <why>", or the dense one's name.
std::string animationNotLoaded(int density, const std::string& why) {
    return std::string("Could not load ") + splatAnimationName(density) + ": " + why;
}

IMG_Animation* decodeSplatAnimation(std::span<const EmbeddedAsset> table, int density) {
    const char* name = splatAnimationName(density);
    const EmbeddedAsset* row = findAssetIn(table, name);
    if (row == nullptr) {
        return IMG_LoadAnimation(name);
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    return IMG_LoadAnimation_IO(stream, true);
}

// Packs the frames' kept parts into one surface, row by row, and points each frame at its place.
void packFrames(DecodedSprites& decoded) {
    int x = 0, y = 0, rowHeight = 0;
    std::vector<SDL_Point> places;
    for (const DecodedPicture& frame : decoded.frames) {
        const int w = frame.surface->w;
        const int h = frame.surface->h;
        if (x > 0 && x + w > kSheetWidth) {
            x = 0;
            y += rowHeight + kSheetGap;
            rowHeight = 0;
        }
        places.push_back(SDL_Point{x, y});
        x += w + kSheetGap;
        rowHeight = std::max(rowHeight, h);
    }
    SurfaceHandle sheet{SDL_CreateSurface(kSheetWidth, std::max(y + rowHeight, 1), SDL_PIXELFORMAT_RGBA32)};
    if (sheet == nullptr) {
        return;  // the frames keep their own surfaces
    }
    SDL_FillSurfaceRect(sheet.get(), nullptr, 0);
    for (size_t i = 0; i < decoded.frames.size(); ++i) {
        DecodedPicture& frame = decoded.frames[i];
        SDL_Rect place{places[i].x, places[i].y, frame.surface->w, frame.surface->h};
        SDL_SetSurfaceBlendMode(frame.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.surface.get(), nullptr, sheet.get(), &place);
        frame.layout.source.x += place.x;
        frame.layout.source.y += place.y;
        frame.surface.reset();
    }
    decoded.frameSheet = std::move(sheet);
}

// --- Making textures ------------------------------------------------------------------------------

// The texture goes with `owners` (the set's, or its animation's).
SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::vector<TextureHandle>& owners) {
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer, surface)};
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    owners.push_back(std::move(texture));
    return owners.back().get();
}

// True when the picture became a texture; its pixels are freed either way.
bool make(SDL_Renderer* renderer, DecodedPicture& decoded, Picture& picture, SpriteSet& sprites) {
    if (decoded.surface == nullptr) {
        return false;
    }
    picture = decoded.layout;
    picture.texture = makeTexture(renderer, decoded.surface.get(), sprites.owned);
    if (picture.texture == nullptr) {
        decoded.error = SDL_GetError();
    }
    decoded.surface.reset();
    return picture.texture != nullptr;
}

// A look's picture: its texture is held apart from the set's others, to be let go when the look
// is not worn.
bool makeLookPicture(SDL_Renderer* renderer, DecodedPicture& decoded, Picture& picture, TextureHandle& texture) {
    if (decoded.surface == nullptr) {
        return false;
    }
    picture = decoded.layout;
    texture.reset(SDL_CreateTextureFromSurface(renderer, decoded.surface.get()));
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    } else {
        decoded.error = SDL_GetError();
    }
    picture.texture = texture.get();
    decoded.surface.reset();
    return picture.texture != nullptr;
}

}  // namespace

SDL_Rect opaqueBounds(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format)) {
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    const SurfaceHandle rgba = asRgba(surface);
    if (rgba == nullptr) {
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* alpha = alphaRow(rgba.get(), y);
        for (int x = 0; x < rgba->w; ++x) {
            if (alpha[static_cast<size_t>(x) * 4] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

void decodeAnimationFrames(const IMG_Animation& animation, PictureKeeping keeping, DecodedSprites& decoded) {
    for (int i = 0; i < animation.count; ++i) {
        if (animation.frames[i] == nullptr) {
            continue;
        }
        DecodedPicture frame = cut(animation.frames[i], keeping, Runs::Work);
        if (frame.surface == nullptr) {
            continue;
        }
        const int delay = animation.delays ? animation.delays[i] : 0;
        decoded.frames.push_back(std::move(frame));
        decoded.delaysMs.push_back(std::max(delay, 20));
    }
    if (keeping == PictureKeeping::PaintedPart && !decoded.frames.empty()) {
        packFrames(decoded);
    }
}

namespace {

// The pictures decoded one a step: classic Yorl's two, then each look's pair in the looks
// table's order. Only the tomato pictures are drawn over each other, so only theirs have runs.
struct Wanted {
    DecodedPicture* picture;
    const char* name;
    Runs runs;
};

constexpr int kLookPictureCount = [] {
    int count = 0;
    for (const Look& look : kLooks) {
        count += look.pictures.any() ? 2 : 0;
    }
    return count;
}();
constexpr int kPictureSteps = 2 + kLookPictureCount;

Wanted wantedAt(DecodedSprites& d, int step) {
    if (step == 0) {
        return {&d.yorlIdle, "yorlidle.png", Runs::Skip};
    }
    if (step == 1) {
        return {&d.yorlEat, "yorleat.png", Runs::Skip};
    }
    int pictureStep = step - 2;
    for (int look = 0; look < kLookCount; ++look) {
        const Look& row = kLooks[look];
        if (!row.pictures.any()) {
            continue;
        }
        if (pictureStep < 2) {
            const Runs runs = row.family == LookFamily::Tomato ? Runs::Work : Runs::Skip;
            return {&d.looks[static_cast<size_t>(look)][static_cast<size_t>(pictureStep)],
                    pictureStep == 0 ? row.pictures.first : row.pictures.second, runs};
        }
        pictureStep -= 2;
    }
    return {nullptr, nullptr, Runs::Skip};
}

}  // namespace

bool decodeNextSprite(SpriteDecoding& decoding, std::span<const EmbeddedAsset> table, PictureKeeping keeping) {
    DecodedSprites& d = decoding.decoded;
    if (decoding.nextStep < kPictureSteps) {
        const Wanted picture = wantedAt(d, decoding.nextStep);
        *picture.picture = decodePicture(table, picture.name, keeping, picture.runs);
    } else if (decoding.nextStep == kPictureSteps) {
        d.splatDensity = decoding.splatDensity;
        IMG_Animation* animation = decodeSplatAnimation(table, d.splatDensity);
        if (animation == nullptr && d.splatDensity != 1) {
            // The denser canvas is only sharper: the game goes on with the one it always had.
            // (Still noted as asked for at its density: it is not tried again at every frame.)
            d.animationNotes.push_back(animationNotLoaded(d.splatDensity, SDL_GetError()));
            animation = decodeSplatAnimation(table, 1);
        }
        if (animation == nullptr) {
            d.animationError = animationNotLoaded(1, SDL_GetError());
        } else {
            decodeAnimationFrames(*animation, keeping, d);
            IMG_FreeAnimation(animation);
        }
    }
    decoding.nextStep = std::min(decoding.nextStep + 1, kPictureSteps + 1);
    return decoding.nextStep > kPictureSteps;
}

DecodedSprites decodeSprites(std::span<const EmbeddedAsset> table, PictureKeeping keeping) {
    SpriteDecoding decoding;
    while (!decodeNextSprite(decoding, table, keeping)) {
    }
    return std::move(decoding.decoded);
}

bool makeSpriteSet(SDL_Renderer* renderer, DecodedSprites& d, SpriteSet& sprites, std::vector<std::string>& problems) {
    const bool idle = make(renderer, d.yorlIdle, sprites.yorlIdle, sprites);
    const bool eat = make(renderer, d.yorlEat, sprites.yorlEat, sprites);
    if (!idle || !eat) {
        problems.push_back("Could not load Yorl's images: " + (eat ? d.yorlIdle.error : d.yorlEat.error));
        return false;
    }
    // Every picture that exists becomes a texture, even the half of an incomplete pair.
    for (int look = 0; look < kLookCount; ++look) {
        if (!kLooks[look].pictures.any()) {
            continue;
        }
        auto& decoded = d.looks[static_cast<size_t>(look)];
        auto& textures = sprites.lookTextures[static_cast<size_t>(look)];
        LookPictures& pictures = sprites.looks[static_cast<size_t>(look)];
        const bool first = makeLookPicture(renderer, decoded[0], pictures.first, textures[0]);
        const bool second = makeLookPicture(renderer, decoded[1], pictures.second, textures[1]);
        pictures.ready = first && second;
        if (!pictures.ready) {
            problems.push_back(std::string(kLooks[look].messageName) + " sprites could not be loaded.");
        }
    }
    problems.insert(problems.end(), d.animationNotes.begin(), d.animationNotes.end());
    if (!d.animationError.empty()) {
        problems.push_back(d.animationError);
        return true;
    }
    makeAnimation(renderer, d, sprites);
    sprites.splatDensity = d.splatDensity;
    return true;
}

void makeAnimation(SDL_Renderer* renderer, DecodedSprites& d, SpriteSet& sprites) {
    std::vector<TextureHandle>& owners = sprites.splatTextures;
    SDL_Texture* sheet = d.frameSheet ? makeTexture(renderer, d.frameSheet.get(), owners) : nullptr;
    d.frameSheet.reset();
    for (size_t i = 0; i < d.frames.size(); ++i) {
        DecodedPicture& frame = d.frames[i];
        GifFrame made{frame.layout, d.delaysMs[i]};
        made.picture.texture = frame.surface ? makeTexture(renderer, frame.surface.get(), owners) : sheet;
        frame.surface.reset();
        if (made.picture.texture == nullptr) {
            continue;  // a frame that cannot become a texture is left out without a gap
        }
        sprites.splatFrames.push_back(std::move(made));
        sprites.splatDelaysMs.push_back(d.delaysMs[i]);
    }
}

bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                   PictureKeeping keeping) {
    DecodedSprites decoded = decodeSprites(table, keeping);
    std::vector<std::string> problems;
    const bool made = makeSpriteSet(renderer, decoded, sprites, problems);
    for (const std::string& problem : problems) {
        sayError(nullptr, problem);  // a test's or a benchmark's set: the stream is enough
    }
    return made;
}

void keepWornLookPictures(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                          const std::array<bool, kLookCount>& worn, std::vector<std::string>& problems) {
    for (int look = 0; look < kLookCount; ++look) {
        LookPictures& pictures = sprites.looks[static_cast<size_t>(look)];
        auto& textures = sprites.lookTextures[static_cast<size_t>(look)];
        const bool held = pictures.first.texture != nullptr || pictures.second.texture != nullptr;
        if (!worn[static_cast<size_t>(look)] && held) {
            // A borrowed set owns no textures: it merely stops pointing at them.
            pictures.first.texture = nullptr;
            pictures.second.texture = nullptr;
            textures[0].reset();
            textures[1].reset();
        } else if (worn[static_cast<size_t>(look)] && pictures.ready &&
                   (pictures.first.texture == nullptr || pictures.second.texture == nullptr)) {
            const Look& row = kLooks[look];
            const Runs runs = row.family == LookFamily::Tomato ? Runs::Work : Runs::Skip;
            DecodedPicture first = decodePicture(table, row.pictures.first, PictureKeeping::PaintedPart, runs);
            DecodedPicture second = decodePicture(table, row.pictures.second, PictureKeeping::PaintedPart, runs);
            const bool made = makeLookPicture(renderer, first, pictures.first, textures[0]) &&
                              makeLookPicture(renderer, second, pictures.second, textures[1]);
            if (!made) {
                pictures.ready = false;
                problems.push_back(std::string(row.messageName) + " sprites could not be loaded.");
            }
        }
    }
}

int splatDensityFor(float drawScale) { return drawScale > 1.0f ? 2 : 1; }

void keepSplatDensity(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites, int density,
                      std::vector<std::string>& problems) {
    if (sprites.splatDensity == density || sprites.splatFrames.empty()) {
        return;  // held already, or there is no animation to redraw (it said why at start-up)
    }
    sprites.splatDensity = density;  // whatever happens below, not tried again until it changes
    IMG_Animation* animation = decodeSplatAnimation(table, density);
    if (animation == nullptr) {
        problems.push_back(animationNotLoaded(density, SDL_GetError()));
        return;
    }
    DecodedSprites decoded;
    decodeAnimationFrames(*animation, PictureKeeping::PaintedPart, decoded);
    IMG_FreeAnimation(animation);
    SpriteSet made;
    makeAnimation(renderer, decoded, made);
    if (made.splatDelaysMs != sprites.splatDelaysMs) {
        // Another count or timing would change the rules' view of a tomato: keep the one at hand.
        problems.push_back(animationNotLoaded(density, "its frames differ from the animation in play"));
        return;
    }
    // In place: whatever points at a frame keeps pointing at the same frame.
    for (size_t i = 0; i < made.splatFrames.size(); ++i) {
        sprites.splatFrames[i] = std::move(made.splatFrames[i]);
    }
    sprites.splatTextures = std::move(made.splatTextures);
}

int heldLookPictures(const SpriteSet& sprites) {
    int held = 0;
    for (const LookPictures& pair : sprites.looks) {
        held += (pair.first.texture != nullptr ? 1 : 0) + (pair.second.texture != nullptr ? 1 : 0);
    }
    return held;
}

SpriteSet borrowSprites(const SpriteSet& sprites) {
    SpriteSet borrowed;
    borrowed.yorlIdle = sprites.yorlIdle;
    borrowed.yorlEat = sprites.yorlEat;
    borrowed.looks = sprites.looks;
    borrowed.splatFrames = sprites.splatFrames;
    borrowed.splatDelaysMs = sprites.splatDelaysMs;
    borrowed.splatDensity = sprites.splatDensity;
    return borrowed;  // owns nothing
}
