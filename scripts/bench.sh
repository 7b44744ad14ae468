#!/usr/bin/env bash
# Sets up, builds the release preset and measures the game: every benchmark of bench/ (per-level
# simulation, loading and drawing on a whole-game playthrough, memory), the window build's
# start-up to its first frame against a minimal SDL program, and the CPU of a window left alone,
# under Xvfb, and, where the web toolchain is installed, the browser build's download sizes.
# Prints one table with each figure, its budget and OK or MISS (docs/PERFORMANCE.md explains them); exits 1 when a
# budget is missed.
#
#   scripts/bench.sh                      everything (a few minutes)
#   LATERAL_BENCH_BUILD_DIR=build/x ...   build somewhere else than build/release
#   LATERAL_BENCH_STARTUP_RUNS=9 ...      start-up runs of each program (default 7; the median counts)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The start-up and window figures need a real X server; Xvfb serves it without a screen. strace
# counts the fsyncs of the start-up.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v strace >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: xvfb strace"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth strace
  else
    echo "The window benchmarks need Xvfb and strace: sudo apt-get install -y xvfb xauth strace" >&2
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

# A window left alone, drawn in software (the renderer a phone-less machine has): level 1, whose
# balance swings all the time, and level 4, where nothing moves but the hint button's pulse now
# and then. The game prints what it did after its first second (lateral --run-for).
echo "Measuring a window left alone (2 x ${window_seconds:=10} s)..."
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  build="$1" out="$2" seconds="$3"
  for level in 1 4; do
    SDL_RENDER_DRIVER=software "$build/src/lateral" --store "$out/window.db" --fresh-store --level "$level" \
      --run-for $((seconds + 1)) | grep "window run:" >"$out/window_level$level.txt"
  done
  # fsyncs from the start to the first frame, on a fresh save: the trace up to the line that says so.
  rm -f "$out/startup.db"*
  strace -f -qq -e trace=fsync,fdatasync,write -e signal=none -o "$out/startup_trace.txt" \
    "$build/src/lateral" --store "$out/startup.db" --fresh-store --exit-after-first-frame >/dev/null
  awk "/first frame drawn/ {exit} /fsync|fdatasync/ {n++} END {print n+0}" "$out/startup_trace.txt" >"$out/fsyncs.txt"
' _ "$build" "$out" "$window_seconds"
# "window run: 10.00 s after the first second: ... 0 pictures and labels rasterised, 59 prepared ahead, 1.2 s CPU (12.0% of a core)"
# (the rasterisations a second are what frames had to make; preparing ahead is counted apart)
cpu_pct() { sed -E 's/.*\(([0-9.]+)% of a core\).*/\1/' "$1"; }
per_second() {
  awk '{for (i = 1; i <= NF; i++) if ($i == "pictures") r = $(i - 1); print r / $3}' "$1"
}

# The browser build's download sizes, when the web toolchain is here (scripts/web.sh setup).
web_sizes=()
if command -v emcc >/dev/null 2>&1; then
  echo "Building the browser site for its sizes (details in $out/web-build.txt)..."
  scripts/web.sh build >"$out/web-build.txt" 2>&1
  web_sizes=(--web-sizes build/web/sizes.txt)
fi

echo
"$build/bench/lateral_bench_report" "$out/results.json" \
  --startup "$(cat "$out/startup_game.txt")" "$(cat "$out/startup_sdl.txt")" "${web_sizes[@]}" \
  --window-swinging "$(cpu_pct "$out/window_level1.txt")" "$(per_second "$out/window_level1.txt")" \
  --window-still "$(cpu_pct "$out/window_level4.txt")" --fsyncs "$(cat "$out/fsyncs.txt")" | tee "$out/table.md"
