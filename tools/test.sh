#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test configuration and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup-packages.sh"
cd "$here"
# Before the build: an include across the layers fails at once, with its line (the engine's
# modules, SDL and what game/ and app/ may reach; then the subsystems of game/).
tools/check-layers
tools/check-game-includes
cmake --preset test -DED_WERROR="${ED_WERROR:-OFF}"
cmake --build --preset test -j"$(nproc)"
./build/test/eightdoors lint
ctest --preset test -j"$(nproc)"
