#!/usr/bin/env bash
# Draws every shipped room and pop-up again in zh, ja and en and writes the reference image of
# each one that changed or has none yet (tests/reference/images/<template>_<lang>.png, 640×360;
# a level's opening conversation over its first room: <template>_opening_<lang>.png), then drops
# the images of views no longer shipped. Look at the new images before committing.
# --all: also rewrite the images whose change stays within the test's tolerance (a short word on a
# small button), so that none keeps showing what the game no longer draws.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="${JOBS:-$(nproc)}"  # JOBS=4 on a machine shared with other builds
cmake --preset test >/dev/null
cmake --build --preset test -j"$jobs" --target pictures reference_tests
update=1
[ "${1:-}" = "--all" ] && update=all
ED_UPDATE_REFERENCES="$update" ctest --preset test -R '^reference\.' -j"$jobs"
find tests/reference/images -name '*.png' | while read -r image; do
  view="${image#tests/reference/images/}"
  view="${view%_*.png}"
  view="${view%_opening}"
  if [ ! -f "assets/$view.json" ]; then
    echo "no longer shipped: $view"
    rm "$image"
  fi
done
git status --short tests/reference/images
