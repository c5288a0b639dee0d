// Which of the sprite set's pictures take memory while the game runs: the looks' pictures only
// while a look is worn, and the tomato animation at the density the window draws it at.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/texts.h"
#include "assets/embedded_assets.h"
#include "assets/sprite_set.h"
#include "base/looks.h"

// Holds the pictures of the looks `worn` (by row of the looks table) and lets the others' go, so
// that only what can be drawn takes memory: a look that is not worn appears nowhere. A ready look
// that was let go is decoded and made again when it is worn; its pictures then draw pixel for
// pixel as they did before. Problems (a picture that could no longer be made; the look is
// then drawn classic) are appended to `problems`. Cheap when nothing changed: call it each frame.
void keepWornLookPictures(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                          const std::array<bool, kLookCount>& worn, std::vector<Message>& problems);

// Holds the tomato animation at `density`, decoding it again when it is held at the other: the
// frames keep their number, delays and places in `splatFrames`. The animation at hand stays when
// the other cannot be made (the problem is appended to `problems`, once).
void keepSplatDensity(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites, int density,
                      std::vector<Message>& problems);

// How many of the looks' pictures have a texture now.
int heldLookPictures(const SpriteSet& sprites);
