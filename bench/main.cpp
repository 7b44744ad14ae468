// lateral_bench: the fixed benchmarks (engine, drawing, ropes), the first opening of each panel
// and one per level of the game.
#include <benchmark/benchmark.h>

#include "panel_bench.h"
#include "playthrough_bench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterPanelBenchmarks();  // its games are played before the playthrough's
  RegisterPlaythroughBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
