#!/usr/bin/env bash
# The builds CI makes beside the test build: the release build with its benchmarks, and the fuzz
# build (clang, every library instrumented) with each target run for a few seconds on its seeds.
# Warnings are errors in both. Run after tools/test.sh (which installs the packages).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
cmake --preset release -DED_WERROR=ON >/dev/null
cmake --build --preset release -j"$(nproc)"
cmake --preset fuzz -DED_WERROR=ON >/dev/null
tools/fuzz.sh "${ED_CI_FUZZ_SECONDS:-5}"
