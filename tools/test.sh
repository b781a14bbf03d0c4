#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test configuration and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup-packages.sh"
cd "$here"
tools/check-layers  # before the build: an include across the layers fails at once, with its line
cmake --preset test -DED_WERROR="${ED_WERROR:-OFF}"
cmake --build --preset test -j"$(nproc)"
./build/test/eightdoors lint
ctest --preset test -j"$(nproc)"
