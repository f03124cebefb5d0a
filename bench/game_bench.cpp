// The real round: FishingFrame on the generated data pack through the headless backend, with
// the window timer's GameTick every two or three frames as at the handheld's pace (100 ms
// ticks, 40 ms frames). Runs inside the game's own process, after LoadAssets, so the frame
// sees the pictures, the window and the globals the main loop would give it.
#include <benchmark/benchmark.h>

#include "app/shell.h"
#include "game/fishing_frame.h"
#include "game/game_tick.h"
#include "screens/transitions.h"

namespace bench {

namespace {

constexpr int kRegion = 2;
constexpr int kDifficulty = 1;

void StartRound() {
    EnterFishing(kRegion, kDifficulty);
    g_screen = SCREEN_FISHING;
}

void BM_FishingFrame(benchmark::State& state) {
    StartRound();
    long frame = 0;
    for (auto _ : state) {
        FishingFrame();
        // Five frames take 200 ms: two ticks.
        if (frame % 5 == 1 || frame % 5 == 3) {
            GameTick();
        }
        ++frame;
        if (g_screen != SCREEN_FISHING) {  // the energy ran out: a new round
            state.PauseTiming();
            StartRound();
            state.ResumeTiming();
        }
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

void RegisterGameBenchmarks() {
    benchmark::RegisterBenchmark("fishing_frame", BM_FishingFrame)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
