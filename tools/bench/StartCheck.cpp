#include <benchmark/benchmark.h>

#include "config/GameCfgDataBase.h"
#include "config/rules/TableRules.h"
#include "engine/Engine.h"

namespace {

/// What the start check adds to a launch: the rules of the shipped tables, with the tables read afresh, as at a start,
/// or already read, which leaves the rules' own cost.
void StartCheck(benchmark::State& state) {
    const bool isFresh = state.range(0) != 0;
    const engine::Engine engine;
    requireTablesHoldTogether();
    for ([[maybe_unused]] auto iteration : state) {
        if (isFresh) {
            state.PauseTiming();
            GameCfgDataBase::readFrom({});
            state.ResumeTiming();
        }
        requireTablesHoldTogether();
    }
}

}  // namespace

BENCHMARK(StartCheck)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
