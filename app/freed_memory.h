// Decoding the pictures leaves large freed blocks in the heap; where the C library can, they
// are handed back to the system (app/platform/<platform>.cpp).
#pragma once

#include "assets/sprite_set.h"

void returnFreedMemory();

// How many of the looks' pictures the sprite set held at the end of the last frame, and the
// animation's density then.
struct HeldPictures {
    int lookPictures = 0;
    int splatDensity = 1;
};

// A look taken off, or the animation back at its plain density, lets pictures go
// (screens/held_pictures.h): the heap hands them back.
void returnLetGoPictures(HeldPictures& held, const SpriteSet& sprites);
