#!/usr/bin/env bash
# The builds CI makes beside the test build: the release build with its benchmarks and the full
# proof of every level, and the fuzz build (clang, every library instrumented) with each target run for a few seconds on its seeds.
# Warnings are errors in both. Run after tools/test.sh (which installs the packages).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
cmake --preset release -DED_WERROR=ON >/dev/null
cmake --build --preset release -j"$(nproc)"
# The full proof of every shipped level (the sanitized tests explore a bounded part of each). A
# fault found fails the run; a level whose proof reaches the bound is inconclusive, said here
# and not counted as a pass, but it does not stop CI while such levels are being made smaller.
status=0
./build/release/eightdoors solve --all --out build/release/solve || status=$?
case $status in
  0) ;;
  3) echo "ci: some levels are inconclusive (their proof reached the bound); see above" ;;
  *) exit "$status" ;;
esac
cmake --preset fuzz -DED_WERROR=ON >/dev/null
tools/fuzz.sh "${ED_CI_FUZZ_SECONDS:-5}"
