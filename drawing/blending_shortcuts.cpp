#include "drawing/blending_shortcuts.h"

#include "drawing/software_renderer.h"

BlendingShortcuts blendingShortcutsFor(SDL_Renderer* renderer) {
    if (!onSoftwareRenderer(renderer)) {
        return BlendingShortcuts{};
    }
    const SDL_PixelFormat format = softwareWindowFormat(renderer);
    // SDL fills blended rectangles fast into these two orders only.
    const bool fastBlendedFill = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    return BlendingShortcuts{!SDL_HasAVX2(), !fastBlendedFill};
}
