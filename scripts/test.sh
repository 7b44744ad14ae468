#!/usr/bin/env bash
# Sets up, builds the sanitizer build and runs every test headless (unit tests and scenarios).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset debug
cmake --build --preset debug
ctest --preset debug "$@"
