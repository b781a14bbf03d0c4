#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test configuration and runs every test, then
# proves every shipped level on the release build.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup-packages.sh"
cd "$here"
cmake --preset test -DED_WERROR="${ED_WERROR:-OFF}"
cmake --build --preset test -j"$(nproc)"
./build/test/eightdoors lint
ctest --preset test -j"$(nproc)"
# The full proof of every shipped level, on the release build (the sanitized tests above explore
# a bounded part of each).
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target eightdoors
./build/release/eightdoors solve --all --out build/release/solve
