#pragma once

// Registers the per-level benchmarks (one per level in assets/Levels); see playthrough_bench.cpp.
void RegisterPlaythroughBenchmarks();
