#!/usr/bin/env bash
# Sets up, builds the release preset and measures the game: every benchmark of bench/ (per-level
# simulation, loading and drawing on a whole-game playthrough, memory) and the window build's
# start-up to its first frame against a minimal SDL program, under Xvfb, and, where the web
# toolchain is installed, the browser build's download sizes. Prints one table with
# each figure, its budget and OK or MISS (docs/PERFORMANCE.md explains them); exits 1 when a
# budget is missed.
#
#   scripts/bench.sh                      everything (a few minutes)
#   LATERAL_BENCH_BUILD_DIR=build/x ...   build somewhere else than build/release
#   LATERAL_BENCH_STARTUP_RUNS=9 ...      start-up runs of each program (default 7; the median counts)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The start-up figure needs a real X server; Xvfb serves it without a screen.
if ! command -v xvfb-run >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: xvfb"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth
  else
    echo "The start-up benchmark needs Xvfb: sudo apt-get install -y xvfb xauth" >&2
    exit 1
  fi
fi

build="${LATERAL_BENCH_BUILD_DIR:-build/release}"
runs="${LATERAL_BENCH_STARTUP_RUNS:-7}"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" --parallel "${LATERAL_BENCH_JOBS:-$(nproc)}"

out="$build/bench-results"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy

echo "Running the benchmarks (a few minutes; details in $out/benchmarks.txt)..."
SDL_VIDEODRIVER=dummy "$build/bench/lateral_bench" --benchmark_out="$out/results.json" \
  --benchmark_out_format=json >"$out/benchmarks.txt" 2>&1

# Start-up: from starting the process to its first frame on screen, both programs in one X
# server, taken in turns so that a busy moment of the machine falls on both alike.
echo "Measuring start-up ($runs runs each)..."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  build="$1" out="$2" runs="$3"
  first_frame() {  # prints the microseconds from now to the program saying "first frame drawn at T"
    local start line
    start=$(date +%s%6N)
    line=$("$@" | grep "first frame drawn at")
    echo $(( ${line##* } - start ))
  }
  game=() sdl=()
  for i in $(seq "$runs"); do
    game+=("$(first_frame "$build/src/lateral" --store "$out/startup.db" --fresh-store --exit-after-first-frame)")
    sdl+=("$(first_frame "$build/bench/lateral_minimal_window")")
  done
  ms() { local IFS=,; local list=(); for v in "$@"; do list+=("$(awk "BEGIN{printf \"%.2f\", $v/1000}")"); done; echo "${list[*]}"; }
  ms "${game[@]}" >"$out/startup_game.txt"
  ms "${sdl[@]}" >"$out/startup_sdl.txt"
' _ "$build" "$out" "$runs"

# The browser build's download sizes, when the web toolchain is here (scripts/web.sh setup).
web_sizes=()
if command -v emcc >/dev/null 2>&1; then
  echo "Building the browser site for its sizes (details in $out/web-build.txt)..."
  scripts/web.sh build >"$out/web-build.txt" 2>&1
  web_sizes=(--web-sizes build/web/sizes.txt)
fi

echo
"$build/bench/lateral_bench_report" "$out/results.json" \
  --startup "$(cat "$out/startup_game.txt")" "$(cat "$out/startup_sdl.txt")" "${web_sizes[@]}" | tee "$out/table.md"
