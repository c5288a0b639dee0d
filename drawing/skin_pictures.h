// Which picture of the sprite set shows Yorl and a tomato in the equipped looks. A look whose
// pictures are missing is drawn classic.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sprite_set.h"
#include "rules/skins.h"

// The look's own pair of pictures (a row of the looks table), or null when it has none, they are
// incomplete, or the row is not one of the table's.
const LookPictures* ownPictures(const SpriteSet& sprites, int look);

// The picture of Yorl for the look and pose; the classic one when the look's pictures are
// missing.
const Picture& yorlPicture(const SpriteSet& sprites, YorlSkin skin, bool eating);

// The animation frame a tomato shows, or null when it shows its look's own picture or nothing. The
// index is clamped to the frames there are.
const GifFrame* tomatoFrame(const SpriteSet& sprites, TomatoSkin skin, int frameIndex);

// The picture of a tomato: its look's own pair when it has one and it is present, else its current frame
// of the animation, else null.
const Picture* tomatoPicture(const SpriteSet& sprites, TomatoSkin skin, bool landed, int frameIndex);

// Which priced looks have the pictures they need.
SkinPicturesReady skinPicturesReady(const SpriteSet& sprites);
