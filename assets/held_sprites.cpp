#include "assets/held_sprites.h"

#include "assets/animation_frames.h"
#include "assets/decoded_picture.h"

void keepWornLookPictures(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                          const std::array<bool, kLookCount>& worn, std::vector<Message>& problems) {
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
            const RowRuns runs = row.family == LookFamily::Tomato ? RowRuns::Measure : RowRuns::Skip;
            DecodedPicture first = decodePicture(table, row.pictures.first, PictureKeeping::PaintedPart, runs);
            DecodedPicture second = decodePicture(table, row.pictures.second, PictureKeeping::PaintedPart, runs);
            const bool made = makePicture(renderer, first, pictures.first, textures[0]) &&
                              makePicture(renderer, second, pictures.second, textures[1]);
            if (!made) {
                pictures.ready = false;
                problems.push_back(Message{TextId::LookSpritesNotLoaded, {{"look", {}, row.messageName}}});
            }
        }
    }
}

void keepSplatDensity(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites, int density,
                      std::vector<Message>& problems) {
    if (sprites.splatDensity == density || sprites.splatFrames.empty()) {
        return;  // held already, or there is no animation to redraw (it said why at start-up)
    }
    sprites.splatDensity = density;  // whatever happens below, not tried again until it changes
    IMG_Animation* animation = decodeSplatAnimation(table, density);
    if (animation == nullptr) {
        problems.push_back(animationNotLoaded(density, {"reason", SDL_GetError()}));
        return;
    }
    DecodedAnimation decoded;
    decodeAnimationFrames(*animation, PictureKeeping::PaintedPart, decoded);
    IMG_FreeAnimation(animation);
    SpriteSet made;
    makeAnimation(renderer, decoded, made);
    if (made.splatDelaysMs != sprites.splatDelaysMs) {
        // Another count or timing would change the rules' view of a tomato: keep the one at hand.
        problems.push_back(animationNotLoaded(density, {"reason", {}, TextId::ReasonFramesDiffer}));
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
