#!/usr/bin/env bash
# Sets up, builds the optimised game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lateral
exec build/release/src/lateral "$@"
