#pragma once

// Registers the first-opening benchmark of each panel (see panel_bench.cpp). Records the openings
// first: call it before the playthrough session starts.
void RegisterPanelBenchmarks();
