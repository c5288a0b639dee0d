/*
 * Scales the painted rectangle by the ratio of destination to texture size and draws that piece
 * alone, where a full stretch would have put it.
 */
#include "ui/painted_part.h"

void renderPaintedPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& painted, const SDL_FRect& destination) {
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    // The scale divides by the texture's size, so without a usable size the whole texture is drawn
    // instead.
    if (!SDL_GetTextureSize(texture, &textureWidth, &textureHeight) || textureWidth <= 0.0f ||
        textureHeight <= 0.0f) {
        SDL_RenderTexture(renderer, texture, nullptr, &destination);
        return;
    }
    if (painted.w <= 0 || painted.h <= 0) {
        return;  // nothing painted, nothing to draw
    }
    // A texture 200 wide drawn 100 wide gives 0.5: a painted part at x 40, 60 wide, lands 20 from
    // the left edge, 30 wide.
    const float sx = destination.w / textureWidth;
    const float sy = destination.h / textureHeight;
    const SDL_FRect source{static_cast<float>(painted.x), static_cast<float>(painted.y),
                           static_cast<float>(painted.w), static_cast<float>(painted.h)};
    const SDL_FRect part{destination.x + source.x * sx, destination.y + source.y * sy, source.w * sx, source.h * sy};
    SDL_RenderTexture(renderer, texture, &source, &part);
}
