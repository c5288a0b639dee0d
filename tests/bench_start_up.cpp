// Start-up cost of turning the embedded pictures and the tomato animation into textures.
#include <benchmark/benchmark.h>

#include "assets/embedded_assets.h"
#include "assets/sprite_set.h"
#include "tests/bench_support.h"

// Times loading the whole sprite set and one picture by itself, both on the shared benchmark
// renderer. Each pass lets go of what it loaded inside the timed loop, so the figures include that
// release as well as the load.
static void BM_LoadSpriteSet(benchmark::State& state) {
    SDL_Renderer* renderer = benchRenderer();
    for (auto _ : state) {
        SpriteSet sprites;
        loadSpriteSet(renderer, embeddedAssetTable(), sprites);
        benchmark::DoNotOptimize(sprites.splatFrames.size());
        sprites = SpriteSet{};
    }
}
// Passes repeat for at least three seconds.
BENCHMARK(BM_LoadSpriteSet)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_DecodeOneYorlPicture(benchmark::State& state) {
    SDL_Renderer* renderer = benchRenderer();
    for (auto _ : state) {
        SDL_Texture* texture = loadAssetTexture(renderer, "yorlidle.png");
        benchmark::DoNotOptimize(texture);
        SDL_DestroyTexture(texture);
    }
}
BENCHMARK(BM_DecodeOneYorlPicture)->Unit(benchmark::kMillisecond);
