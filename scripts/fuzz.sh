#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes each for SECONDS (default 30): first every
# input that ever crashed (tests/fuzz/regressions/<target>/), then new inputs from a seed corpus
# made of our own files. A crash leaves its input in tests/fuzz/regressions/<target>/ to be kept.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_template fuzz_scenario

work=build/fuzz/corpus
mkdir -p "$work/template" "$work/scenario"
cp -n assets/MainScene.json assets/MainScene/*.json assets/Levels/*.json tests/fixtures/templates/*.json \
  "$work/template/" 2>/dev/null || true
# Each scenario input is also played on a fresh game, so the seeds are a sample of the grammar
# (every folder but one level in ten) and the seed pass fits in the time given.
find tests/scenarios -name '*.scenario' ! -path '*/levels/*' -exec cp -n {} "$work/scenario/" \; 2>/dev/null || true
find tests/scenarios/levels -name 'Level?0.scenario' -exec cp -n {} "$work/scenario/" \; 2>/dev/null || true

status=0
for target in template scenario; do
  regressions="tests/fuzz/regressions/$target"
  mkdir -p "$regressions"
  exe="build/fuzz/tests/fuzz/fuzz_$target"
  kept=$(find "$regressions" -type f ! -name README.md)
  if [ -n "$kept" ]; then
    echo "== fuzz_$target: replaying kept crash inputs"
    # shellcheck disable=SC2086
    "$exe" $kept || status=1
  fi
  echo "== fuzz_$target: fuzzing for ${seconds}s"
  "$exe" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$regressions/" "$work/$target" || status=1
done
exit $status
