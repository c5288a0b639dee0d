// The wholly opaque middle of each picture on the scaled sheet (drawing/scaled_pictures.h), kept
// again on a sheet of its own in the window's pixel format. Blending an opaque pixel leaves
// exactly that pixel, so a picture copied as its core (plain memory, no blending) and the rest
// around it (blended) lands exactly as blending it whole would. On the software renderer blending
// costs several times a plain copy, and in the late game the tomatoes blend millions of pixels a
// frame: a round tomato's core is about half of its box.
#pragma once

#include <SDL3/SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "assets/sdl_handles.h"

struct OpaqueCore {
    SDL_Rect inPicture{};  // relative to the picture's place on the sheet; empty w: none
    SDL_Point onCores{};   // where it is kept on the cores' sheet
};

struct OpaqueCores {
    TextureHandle sheet;  // null: none, and every picture is blended whole
    std::vector<OpaqueCore> cores;  // one per place when there is a sheet
};

// Finds the cores of the pictures at `places` on `pictures` (a render target, drawn already) and
// keeps them, one per place (an empty one where a core would save too little to pay for itself).
// Leaves the render target and scale as they were.
void makeOpaqueCores(SDL_Renderer* renderer, SDL_Texture* pictures, std::span<const SDL_Rect> places,
                     OpaqueCores& made);

// Copies `part` (window pixels) of the picture at `place` on `pictures` (the `index`th place),
// whose top left lands at `at` in the window, at the renderer's scale of 1: its core plainly, the
// rest around it blended; all of it blended where `kept` has no core for it.
void copyAroundCore(SDL_Renderer* renderer, SDL_Texture* pictures, const SDL_Rect& place, const OpaqueCores& kept,
                    std::size_t index, SDL_Point at, const SDL_Rect& part);
