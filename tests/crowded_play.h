// A crowded late game made by the game's own rules, for the tests and benchmarks of the field's
// drawing.
#pragma once

#include <SDL3/SDL.h>

#include <random>

#include "screens/game.h"

// A hundred kids at the fastest interval and a player who keeps missing, some misses under
// Yorl, for `seconds` of play from `start` in a field of w by h units.
void playCrowdedField(Game& game, int w, int h, Uint64 start, int seconds, std::mt19937& rng);
