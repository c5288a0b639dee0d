// Cost of one play frame with many live tomatoes: the whole frame (events, update, draw with
// the software renderer at 960 by 540) and the tomato update alone; and the laying out of the
// notices in the column beside an open panel, wrapped every frame while they show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "screens/play_screen.h"
#include "assets/held_sprites.h"
#include "assets/embedded_assets.h"
#include "drawing/density.h"
#include "drawing/field_drawing.h"
#include "drawing/notice_board.h"
#include "rules/play_field.h"
#include "rules/tomato.h"
#include "tests/bench_support.h"
#include "tests/crowded_play.h"

namespace {

const SpriteSet& sprites() {
    static SpriteSet set = [] {
        SpriteSet s;
        loadSpriteSet(benchRenderer(), embeddedAssetTable(), s);
        return s;
    }();
    return set;
}

// Hits at every stage of their flight and animation, spread over Yorl's body. None reaches its
// scoring frame within the 64 frames a list is kept, so the count stays steady and nothing is
// printed or saved.
std::vector<Tomato> liveTomatoes(int count, Uint64 now, const SDL_FRect& box) {
    std::vector<Tomato> tomatoes;
    for (int i = 0; i < count; ++i) {
        const float fx = 0.45f + 0.1f * static_cast<float>(i % 7) / 7.0f;
        const float fy = 0.45f + 0.2f * static_cast<float>(i % 11) / 11.0f;
        const Uint64 thrownAgo = static_cast<Uint64>((i * 37) % 6000);
        throwTomato(tomatoes, Vec2{57.6f, 421.2f}, Vec2{box.x + fx * box.w, box.y + fy * box.h}, now - thrownAgo, box);
        Tomato& t = tomatoes.back();
        t.frameIndex = static_cast<int>(thrownAgo / 75);
        t.progress = std::min(1.0f, static_cast<float>(thrownAgo) / 1000.0f / t.flightSeconds);
    }
    return tomatoes;
}

void BM_WholePlayFrame(benchmark::State& state) {
    Game game;
    useBenchWindow(game);
    game.sprites = borrowSprites(sprites());
    game.world.rng.seed(7);
    const Uint64 start = 100000;
    const PlayField field = layoutPlayField(960, 540, game.world.yorl.x);
    const std::vector<Tomato> initial = liveTomatoes(static_cast<int>(state.range(0)), start, field.yorlBox);
    const EventSource noEvents = [](SDL_Event&) { return false; };
    Uint64 now = start;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 64 == 0) {
            state.PauseTiming();
            game.world.tomatoes = initial;
            now = start;
            game.world.clock.lastTick = now;
            state.ResumeTiming();
        }
        now += 16;
        playFrame(game, now, noEvents);
        SDL_RenderPresent(game.draw.renderer);  // the renderer batches: drawing happens here
    }
    state.counters["tomatoes"] = static_cast<double>(game.world.tomatoes.size());
}
BENCHMARK(BM_WholePlayFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TomatoUpdate(benchmark::State& state) {
    const std::vector<int>& frames = sprites().splatDelaysMs;
    const SDL_FRect box{100.0f, 137.0f, 672.0f, 378.0f};
    const Uint64 start = 100000;
    const std::vector<Tomato> initial = liveTomatoes(static_cast<int>(state.range(0)), start, box);
    std::vector<Tomato> tomatoes;
    int points = 0;
    Uint64 lastHitAt = 0;
    Uint64 now = start;
    int frames_ = 0;
    for (auto _ : state) {
        if (frames_++ % 64 == 0) {
            state.PauseTiming();
            tomatoes = initial;
            now = start;
            state.ResumeTiming();
        }
        now += 16;
        benchmark::DoNotOptimize(updateTomatoes(tomatoes, TomatoWorld{now, 0.016f, box, frames}, points, lastHitAt));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TomatoUpdate)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A field strewn with misses that can no longer change (the player's own clicks over a long
// game), no kids: the whole play frame, steady, after the first frame has laid them down.
void BM_MissesOnTheField(benchmark::State& state) {
    Game game;
    useBenchWindow(game);
    game.sprites = borrowSprites(sprites());
    game.world.rng.seed(7);
    std::mt19937 positions(11);
    std::uniform_real_distribution<float> x(0.0f, 960.0f), y(0.0f, 540.0f);
    const auto misses = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < misses; ++i) {
        game.world.settledMisses.push_back(Vec2{x(positions), y(positions)});
    }
    const EventSource noEvents = [](SDL_Event&) { return false; };
    Uint64 now = 100000;
    game.world.clock.lastTick = now;
    playFrame(game, now += 16, noEvents);  // lays the misses down once
    for (auto _ : state) {
        playFrame(game, now += 16, noEvents);
        SDL_RenderPresent(game.draw.renderer);
    }
    state.counters["misses"] = static_cast<double>(misses);
    state.counters["bytes_per_miss"] =
        misses ? static_cast<double>(game.world.settledMisses.capacity() * sizeof(Vec2)) / static_cast<double>(misses)
               : 0.0;
}
BENCHMARK(BM_MissesOnTheField)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The late game's field as the software renderer draws it, frame after frame of one crowded
// scene (a hundred kids, twelve seconds of their tomatoes, the misses kept in the layer), at
// 100 %, 150 %, 200 % and 234 % (the argument, in percent): the cost of drawing what is seen.
void BM_CrowdedField(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    Game game;
    useBenchWindow(game);
    game.sprites = borrowSprites(sprites());
    std::vector<Message> problems;
    keepSplatDensity(benchRenderer(), embeddedAssetTable(), game.sprites, splatDensityFor(scale), problems);
    SDL_SetWindowSize(benchWindow(), static_cast<int>(960.0f * scale), static_cast<int>(540.0f * scale));
    SDL_SyncWindow(benchWindow());
    setDrawScale(game.draw, scale);
    game.world.rng.seed(7);
    std::mt19937 rng(77);
    playCrowdedField(game, 960, 540, 10000, 12, rng);
    const PlayField field = layoutPlayField(960, 540, game.world.yorl.x);
    const FieldScene scene{game.sprites,    game.world.progress.skins, field,
                           22000,           game.world.tomatoes,       game.world.settledMisses,
                           game.world.yorl, game.world.helpers,        100};
    FieldDrawing kept;
    drawField(game.draw, kept, scene, FieldDrawingWay::Fast);  // lays the misses down once
    for (auto _ : state) {
        drawField(game.draw, kept, scene, FieldDrawingWay::Fast);
        SDL_RenderPresent(game.draw.renderer);
    }
    state.counters["tomatoes"] = static_cast<double>(game.world.tomatoes.size());
    state.counters["drawn"] = static_cast<double>(std::count(kept.hidden.hidden.begin(), kept.hidden.hidden.end(), 0));
    SDL_SetWindowSize(benchWindow(), 960, 540);
    SDL_SyncWindow(benchWindow());
}
BENCHMARK(BM_CrowdedField)->Arg(100)->Arg(150)->Arg(200)->Arg(234)->Unit(benchmark::kMillisecond);

// The same crowded scene's search for the tomatoes hidden under opaque ones, alone, in the grid
// the field's drawing uses at 100 % and 200 % (the argument, in percent).
void BM_HiddenTomatoes(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    Game game;
    useBenchWindow(game);
    game.sprites = borrowSprites(sprites());
    std::vector<Message> problems;
    keepSplatDensity(benchRenderer(), embeddedAssetTable(), game.sprites, splatDensityFor(scale), problems);
    game.world.rng.seed(7);
    std::mt19937 rng(77);
    playCrowdedField(game, 960, 540, 10000, 12, rng);
    const TomatoScene looks{&game.sprites, game.world.progress.skins.tomato, 960, 22000};
    HiddenTomatoes found;
    for (auto _ : state) {
        findHiddenTomatoes(found, game.world.tomatoes, looks, 960, 540, scale);
    }
    state.counters["tomatoes"] = static_cast<double>(game.world.tomatoes.size());
    state.counters["hidden"] = static_cast<double>(std::count(found.hidden.begin(), found.hidden.end(), 1));
}
BENCHMARK(BM_HiddenTomatoes)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

void BM_NoticesBesideAPanel(benchmark::State& state) {
    Game game;
    useBenchWindow(game);
    NoticeBoard board;
    for (const char* line : {"A kid costs 25 TP; you need 1 more.", "Witch Yorl costs 100 TP; you need 100 more.",
                             "Progress is not being saved: another copy of the game is using "
                             "/home/player/.local/share/pulpsling/saves"}) {
        postNotice(board, SaidLine{LineKind::Info, line}, 1000);
    }
    // The column right of the shop in a 960 by 540 window.
    const NoticePlace column{70.0f, false, 520.0f, 665.0f, 285.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(layoutNotices(game.draw, board, 960.0f, column, 1500));
    }
}
BENCHMARK(BM_NoticesBesideAPanel)->Unit(benchmark::kMicrosecond);
