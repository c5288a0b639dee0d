/*
 * Plays the game's rules without drawing, in fixed steps of 16 ms. Yorl moves first, the field is
 * laid out around his new place, and kids and player then throw into that layout before tomatoes
 * advance and misses settle.
 */
#include "tests/crowded_play.h"

#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/tomato.h"
#include "rules/yorl.h"

void playCrowdedField(Game& game, int w, int h, Uint64 start, int seconds, std::mt19937& rng) {
    game.world.progress.helperCount = 100;
    game.world.progress.speedUpgrades = 6;
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(w));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(h));
    // Points scored go to this local count and are dropped at the end.
    int points = 0;
    for (Uint64 now = start; now < start + static_cast<Uint64>(seconds) * 1000; now += 16) {
        updateYorl(game.world.yorl, now, 0.016f, static_cast<float>(w), 0.7f * static_cast<float>(w), game.world.rng);
        const PlayField field = layoutPlayField(w, h, game.world.yorl.x);
        updateHelpers(game.world.helpers, 100, 6, now, field, game.world.tomatoes);
        // Steps of 16 ms meet a multiple of 48 on every third frame, provided start is a multiple
        // of 16: from 10000 the first throw is at 10032.
        if (now % 48 == 0) {
            throwTomato(game.world.tomatoes, field.throwOrigin, Vec2{x(rng), y(rng)}, now, field.yorlBox);
        }
        updateTomatoes(game.world.tomatoes, TomatoWorld{now, 0.016f, field.yorlBox, game.sprites.splatDelaysMs}, points,
                       game.world.yorl.lastHitAt);
        settleMisses(game.world.tomatoes, game.sprites.splatDelaysMs.size(), game.world.settledMisses);
    }
}
