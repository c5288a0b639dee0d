// Two ways around the software renderer's blending, each landing exactly where blending would,
// that pay only where that blending is slow. Measured on the late game's field (2.34 pixels a
// unit): in the browser, where SDL blends with SSE4.1 carried over to WebAssembly and the window's
// pixels are in an order it has no fast blended fill for, the two took a phone's frame from 47 to
// 57 a second; on an x86 desktop, where SDL blends with AVX2 and fills the window's pixels fast,
// the extra copies made a frame about a tenth slower, so there they are left off.
#pragma once

#include <SDL3/SDL.h>

struct BlendingShortcuts {
    bool opaqueCores = false;  // copy pictures' opaque middles plainly (drawing/opaque_cores.h)
    bool shadowShade = false;  // blend the kids' shadows from a shade (drawing/shadow_shade.h)
};

BlendingShortcuts blendingShortcutsFor(SDL_Renderer* renderer);
