#!/usr/bin/env bash
# tools/check-game-includes on a small game/ with one include of each kind it must refuse: each
# is reported with its file, line and reason, what a layer may include is not, and the check fails.
set -euo pipefail
source "$(dirname "$0")/expect-reports.sh"
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/game/{core,services,content,rooms,menus,puzzles,newthing} "$tree"/engine/core
touch "$tree/engine/core/Node.h" "$tree/game/services/PanelManager.h" "$tree/game/content/TextTable.h"
printf '#include "engine/core/Node.h"\n#include "game/services/PanelManager.h"\n' > "$tree/game/core/Up.cpp"
printf '#include "game/core/Loop.h"\n' > "$tree/game/core/Back.h"
printf '#include "game/core/Back.h"\n' > "$tree/game/core/Loop.h"
printf '#include "game/content/TextTable.h"\n#include "game/core/Back.h"\n' > "$tree/game/rooms/Fine.cpp"
printf '#include "game/puzzles/Side.h"\n' > "$tree/game/menus/Side.cpp"
printf '\n' > "$tree/game/puzzles/Side.h"
printf '\n' > "$tree/game/newthing/Stray.cpp"
if out="$("$check" "$tree" 2>&1)"; then
  echo "check-game-includes passed a game/ that includes upwards"; exit 1
fi
expect_reports \
  "game/core/Up.cpp:2: includes game/services/PanelManager.h, above game/core/ (game/core/ may include engine/, itself and nothing else of game/)" \
  "game/menus/Side.cpp:1: includes game/puzzles/Side.h, above game/menus/" \
  "include cycle through game/core: game/core/Back ↔ game/core/Loop" \
  "game/newthing/Stray.cpp: game/newthing/ is in no layer" \
  -- "Up.cpp:1:" "Fine.cpp"
