// lateral_bench: the fixed benchmarks (engine, drawing, ropes) and one per level of the game.
#include <benchmark/benchmark.h>

#include "playthrough_bench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterPlaythroughBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
