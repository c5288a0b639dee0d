/*
 * Compares the sprite set with the last call's record; a drop in either number triggers the return
 * of freed memory.
 */
#include "app/freed_memory.h"

#include "assets/held_sprites.h"

void returnLetGoPictures(HeldPictures& held, const SpriteSet& sprites) {
    const int lookPictures = heldLookPictures(sprites);
    if (lookPictures < held.lookPictures || sprites.splatDensity < held.splatDensity) {
        returnFreedMemory();
    }
    held.lookPictures = lookPictures;
    held.splatDensity = sprites.splatDensity;
}
