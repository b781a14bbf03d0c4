#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game in a window.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/tools/setup-packages.sh"
cd "$here"
cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec ./build/release/eightdoors "$@"
