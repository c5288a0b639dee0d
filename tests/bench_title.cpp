// Cost of one title-screen frame: the preview scene, its five copies over the window, the
// dimming, the title and the menu, on the software renderer at 960 by 540.
#include <benchmark/benchmark.h>

#include "assets/embedded_assets.h"
#include "screens/title_visit.h"
#include "tests/bench_support.h"

static void BM_TitleFrame(benchmark::State& state) {
    Game game;
    useBenchWindow(game);
    loadSpriteSet(benchRenderer(), embeddedAssetTable(), game.sprites);
    TitleWorld world = titleWorldOf(game);
    TitleVisit visit = openTitleVisit(world, 1000);
    const EventSource noEvents = [](SDL_Event&) { return false; };
    Uint64 now = 1000;
    for (auto _ : state) {
        now += 16;
        titleFrame(visit, world, now, noEvents, 480.0f, 270.0f);
        SDL_RenderPresent(game.draw.renderer);
    }
    visit = TitleVisit{};
    game.sprites = SpriteSet{};
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);
