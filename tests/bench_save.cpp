// What a save costs the frame that asks for it: a scoring save writes the file and renames it
// over the old one, an explicit save flushes the file and the folder too. The folder is on the disk the tests
// run from (a temporary folder: tmpfs flushes for free, so the figure depends on where it is).
// The folder is opened as the game opens it, with its lock held, so each save also checks that
// the folder is still the one held.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "storage/open_saves.h"
#include "storage/save_file.h"

namespace {

std::filesystem::path benchFolder() {
    const char* where = std::getenv("PULPSLING_BENCH_SAVE_DIR");
    return where ? std::filesystem::path(where) : std::filesystem::temp_directory_path() / "pulpsling-bench-save";
}

void BM_ScoringSave(benchmark::State& state) {
    SaveStore store = openSaveStore(benchFolder(), {}, nullptr);
    Progress progress;
    for (auto _ : state) {
        ++progress.points;
        saveScoringGame(store, progress);
    }
}
BENCHMARK(BM_ScoringSave)->Unit(benchmark::kMicrosecond);

void BM_ExplicitSave(benchmark::State& state) {
    SaveStore store = openSaveStore(benchFolder(), {}, nullptr);
    Progress progress;
    for (auto _ : state) {
        ++progress.points;
        benchmark::DoNotOptimize(saveGame(store, progress));
    }
}
BENCHMARK(BM_ExplicitSave)->Unit(benchmark::kMicrosecond);

}  // namespace
