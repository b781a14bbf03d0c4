#!/usr/bin/env bash
# The builds CI makes beside the test build: the release build with its benchmarks and the full
# proof of every level, and the fuzz build (clang, every library instrumented) with each target run for a few seconds on its seeds.
# Warnings are errors in both. Run after tools/test.sh (which installs the packages).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
cmake --preset release -DED_WERROR=ON >/dev/null
cmake --build --preset release -j"$(nproc)"
# The full proof of every shipped level (the sanitized tests explore a bounded part of each).
# Every level is proved within the bound, so a fault (exit 1) and a level whose proof reaches the
# bound (inconclusive, exit 3: it has grown past what the solver proves) both fail the run.
./build/release/eightdoors solve --all --out build/release/solve
cmake --preset fuzz -DED_WERROR=ON >/dev/null
tools/fuzz.sh "${ED_CI_FUZZ_SECONDS:-5}"
