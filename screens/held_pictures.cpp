/*
 * Works out which looks are worn, then has the sprite set keep their pictures and the splat
 * animation at the density for the current scale. Problems from both calls are gathered first and
 * logged together.
 */
#include "screens/held_pictures.h"

#include <array>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "assets/held_sprites.h"
#include "base/log.h"

void holdPicturesToDraw(DrawContext& draw, SpriteSet& sprites, const Skins& skins) {
    std::array<bool, kLookCount> worn{};
    for (int look = 0; look < kLookCount; ++look) {
        // At most one look per family comes out true, since wornLook names a single look for a
        // family.
        worn[static_cast<size_t>(look)] = wornLook(skins, kLooks[look].family) == look;
    }
    std::vector<Message> problems;
    keepWornLookPictures(draw.renderer, embeddedAssetTable(), sprites, worn, problems);
    keepSplatDensity(draw.renderer, embeddedAssetTable(), sprites, splatDensityFor(draw.scale), problems);
    for (const Message& problem : problems) {
        sayError(draw.log, problem);
    }
}
