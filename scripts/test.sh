#!/usr/bin/env bash
# Sets up, builds the sanitizer build and runs every test headless (unit tests and scenarios).
# Where the web toolchain is present (emcc on PATH; scripts/web.sh setup installs it) and no
# arguments are given, the web tests run too: the browser tests in chromium and every scenario
# through the WebAssembly build on Node.js. Arguments go to the desktop ctest (e.g. -R pattern).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset debug
cmake --build --preset debug
if [ $# -gt 0 ] || ! command -v emcc >/dev/null 2>&1; then
  exec ctest --preset debug "$@"
fi

passed=0 failed=0
run_suite() {  # NAME COMMAND...: runs a suite and counts it
  local name=$1; shift
  echo "== $name"
  if "$@"; then passed=$((passed + 1)); results+=("$name: passed"); else failed=$((failed + 1)); results+=("$name: FAILED"); fi
}
results=()
run_suite "desktop (unit tests and scenarios)" ctest --preset debug
run_suite "web (browser tests, scenarios on Node.js)" scripts/web.sh test
echo
printf '%s\n' "${results[@]}"
echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
