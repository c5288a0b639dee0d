// A long run: an hour of game time (PULPSLING_SOAK_MINUTES and PULPSLING_SOAK_STEP_MS to change
// it, PULPSLING_SOAK_SIZE for a window other than 960x540; results with --benchmark_out=FILE,
// standard output is silenced) played as fast as the
// machine allows with a synthetic clock, the real update and draw on the software renderer,
// and a hundred kids at the fastest interval scoring all the while. Frame time, live
// tomatoes, text-cache size and peak memory must stay flat after the first minute.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "screens/play_screen.h"
#include "assets/embedded_assets.h"
#include "storage/save_file.h"
#include "tests/bench_support.h"
#include "drawing/text.h"

namespace {

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Window {
    double frameMs = 0.0;  // mean over the window
    size_t tomatoes = 0;
    size_t textCache = 0;
    long peakKb = 0;
};

void BM_OneHourWithAHundredKids(benchmark::State& state) {
    const char* minutesText = std::getenv("PULPSLING_SOAK_MINUTES");
    const Uint64 minutes = minutesText ? std::strtoull(minutesText, nullptr, 10) : 60;
    // The clock's step per frame. With a hundred kids the software renderer needs well over
    // 50 ms a frame, so the game's own clock would move that much between frames too.
    const char* stepText = std::getenv("PULPSLING_SOAK_STEP_MS");
    const Uint64 stepMs = stepText ? std::strtoull(stepText, nullptr, 10) : 50;
    // The window's size, "960x540" unless PULPSLING_SOAK_SIZE says otherwise.
    int width = 960, height = 540;
    if (const char* size = std::getenv("PULPSLING_SOAK_SIZE")) {
        std::sscanf(size, "%dx%d", &width, &height);
    }
    SDL_SetWindowSize(benchWindow(), width, height);
    SDL_SyncWindow(benchWindow());
    const auto saves = std::filesystem::temp_directory_path() / "pulpsling-soak";
    // Each point prints a line; the run scores a million of them.
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;

    for (auto _ : state) {
        Game game;
        useBenchWindow(game);
        game.saves = SaveStore{saves, 1};
        loadSpriteSet(benchRenderer(), embeddedAssetTable(), game.sprites);
        game.world.rng.seed(99);
        game.world.progress.helperCount = 100;
        game.world.progress.speedUpgrades = 6;
        const Uint64 start = 1000;
        rearmPlayClock(game, start);
        enterPlay(game);
        const EventSource noEvents = [](SDL_Event&) { return false; };

        Window first, last;
        const Uint64 frames = minutes * 60000 / stepMs;
        const Uint64 perMinute = std::max<Uint64>(60000 / stepMs, 1);
        double windowNs = 0.0;
        for (Uint64 i = 1; i <= frames; ++i) {
            const Uint64 begin = SDL_GetTicksNS();
            playFrame(game, start + i * stepMs, noEvents);
            SDL_RenderPresent(game.draw.renderer);
            windowNs += static_cast<double>(SDL_GetTicksNS() - begin);
            if (i % perMinute == 0) {
                const Window now{windowNs / static_cast<double>(perMinute) / 1e6, game.world.tomatoes.size(),
                                 game.draw.textCache.entries.size(), peakMemoryKb()};
                if (i / perMinute == 2)
                    first = now;  // the minute after the first
                last = now;
                windowNs = 0.0;
                std::fprintf(stderr,
                             "minute %3llu: %6.2f ms/frame, %5zu tomatoes, %3zu texts, %ld KB peak, %d points\n",
                             static_cast<unsigned long long>(i / perMinute), now.frameMs, now.tomatoes, now.textCache,
                             now.peakKb, game.world.progress.points);
            }
        }
        state.counters["frame_ms_minute2"] = first.frameMs;
        state.counters["frame_ms_last_minute"] = last.frameMs;
        state.counters["tomatoes_minute2"] = static_cast<double>(first.tomatoes);
        state.counters["tomatoes_last"] = static_cast<double>(last.tomatoes);
        state.counters["text_cache_minute2"] = static_cast<double>(first.textCache);
        state.counters["text_cache_last"] = static_cast<double>(last.textCache);
        state.counters["peak_kb_minute2"] = static_cast<double>(first.peakKb);
        state.counters["peak_kb_last"] = static_cast<double>(last.peakKb);
        state.counters["points"] = game.world.progress.points;
        game.sprites = SpriteSet{};
    }
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_OneHourWithAHundredKids)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
