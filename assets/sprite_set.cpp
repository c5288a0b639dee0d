/*
 * Turns decoded pixels into renderer textures and fills a SpriteSet with them. Classic Yorl's
 * pictures come first and are the only ones whose failure fails the whole set; then come the
 * looks' pairs and the splat animation, whose failures only add a message. Pictures carry bare
 * texture pointers while separate handle lists in the set own the textures, which is what lets
 * borrowSprites share the pictures without sharing ownership.
 */
#include "assets/sprite_set.h"

#include <string>

#include "base/log.h"

namespace {

// The texture goes with `owners` (the set's, or its animation's); null when it cannot be made.
SDL_Texture* ownedTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::vector<TextureHandle>& owners) {
    TextureHandle texture = blendedTexture(renderer, surface);
    if (texture == nullptr) {
        return nullptr;
    }
    owners.push_back(std::move(texture));
    // The list may move its handles as it grows, but the texture itself stays where it is, so
    // pointers returned earlier remain good.
    return owners.back().get();
}

// One of the pictures the set holds for its whole life (classic Yorl's).
bool makeOwnedPicture(SDL_Renderer* renderer, DecodedPicture& decoded, Picture& picture, SpriteSet& sprites) {
    TextureHandle texture;
    const bool made = makePicture(renderer, decoded, picture, texture);
    if (made) {
        sprites.owned.push_back(std::move(texture));
    }
    return made;
}

}  // namespace

bool makeSpriteSet(SDL_Renderer* renderer, DecodedSprites& d, SpriteSet& sprites, std::vector<Message>& problems) {
    const bool idle = makeOwnedPicture(renderer, d.yorlIdle, sprites.yorlIdle, sprites);
    const bool eat = makeOwnedPicture(renderer, d.yorlEat, sprites.yorlEat, sprites);
    if (!idle || !eat) {
        // When both pictures failed, the reason given is the eating one's.
        problems.push_back(
            Message{TextId::YorlPicturesNotLoaded, {{"reason", eat ? d.yorlIdle.error : d.yorlEat.error}}});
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
        // These handles go to the look's own slots, not to `owned`, so one look's pair can be
        // released without touching the rest.
        const bool first = makePicture(renderer, decoded[0], pictures.first, textures[0]);
        const bool second = makePicture(renderer, decoded[1], pictures.second, textures[1]);
        pictures.ready = first && second;
        if (!pictures.ready) {
            problems.push_back(Message{TextId::LookSpritesNotLoaded, {{"look", {}, kLooks[look].messageName}}});
        }
    }
    problems.insert(problems.end(), d.animationNotes.begin(), d.animationNotes.end());
    if (!d.animationError.empty()) {
        problems.push_back(d.animationError);
        // Still a success: the set simply has no splat frames, and its density keeps the value it
        // came with.
        return true;
    }
    makeAnimation(renderer, d.animation, sprites);
    sprites.splatDensity = d.splatDensity;
    return true;
}

void makeAnimation(SDL_Renderer* renderer, DecodedAnimation& d, SpriteSet& sprites) {
    std::vector<TextureHandle>& owners = sprites.splatTextures;
    // Null when the frames were not packed, or when the sheet could not become a texture; frames
    // without a surface of their own are then skipped below.
    SDL_Texture* sheet = d.frameSheet ? ownedTexture(renderer, d.frameSheet.get(), owners) : nullptr;
    d.frameSheet.reset();
    for (size_t i = 0; i < d.frames.size(); ++i) {
        DecodedPicture& frame = d.frames[i];
        GifFrame made{frame.layout};
        made.picture.texture = frame.surface ? ownedTexture(renderer, frame.surface.get(), owners) : sheet;
        frame.surface.reset();
        if (made.picture.texture == nullptr) {
            continue;  // a frame that cannot become a texture is left out without a gap
        }
        sprites.splatFrames.push_back(std::move(made));
        // Added together with the frame so both lists keep matching indexes: if the second of
        // three frames fails, entries 0 and 1 hold the first and third frames with their own
        // delays.
        sprites.splatDelaysMs.push_back(d.delaysMs[i]);
    }
}

bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                   PictureKeeping keeping) {
    // Decodes with a fresh SpriteDecoding, so the animation is the density 1 one.
    DecodedSprites decoded = decodeSprites(table, keeping);
    std::vector<Message> problems;
    const bool made = makeSpriteSet(renderer, decoded, sprites, problems);
    for (const Message& problem : problems) {
        sayError(nullptr, problem);  // a test's or a benchmark's set: the stream is enough
    }
    return made;
}

// Copies field by field and leaves the three handle lists empty; a new field in SpriteSet has to
// be added here too.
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
