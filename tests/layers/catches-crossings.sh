#!/usr/bin/env bash
# tools/check-layers on a small tree with one include of each kind it must refuse, and with the
# engine's real module lines: each is reported with its file, line and reason, and the check fails.
set -euo pipefail
source "$(dirname "$0")/expect-reports.sh"
check="$1" modules="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/engine/{core,ui,input,render} "$tree"/game/core "$tree"/app "$tree"/engine/unbuilt
cp "$modules" "$tree/engine/CMakeLists.txt"
printf '#include "engine/core/Node.h"\n#include "engine/render/Renderer.h"\n#include <SDL.h>\n' > "$tree/engine/ui/Up.cpp"
printf '#include "engine/ui/Button.h"\n' > "$tree/engine/input/Cycle.cpp"
printf '#include "game/core/GameManager.h"\n' > "$tree/engine/core/Game.cpp"
printf '#include "engine/ui/Text.h"\n#include <SDL_ttf.h>\n#include "app/Program.h"\n' > "$tree/game/core/Sdl.cpp"
printf '#include <SDL2/SDL.h>\n' > "$tree/app/Sdl.cpp"
printf '#pragma once\n#include <SDL.h>\n' > "$tree/engine/render/Draws.h"
printf '#pragma once\n#include "engine/render/Draws.h"\n' > "$tree/engine/render/Drawing.h"
printf '#include "engine/render/Drawing.h"\n' > "$tree/app/Through.cpp"
touch "$tree/engine/unbuilt/Stray.cpp"
if out="$("$check" "$tree" 2>&1)"; then
  echo "check-layers passed a tree that crosses the layers"; exit 1
fi
expect_reports \
  "engine/ui/Up.cpp:2: engine module ui may not include engine/render/Renderer.h: render is not below ui" \
  "engine/ui/Up.cpp:3: engine module ui may not include SDL.h: only the modules that link SDL may" \
  "engine/input/Cycle.cpp:1: engine module input may not include engine/ui/Button.h: ui is not below input" \
  "engine/core/Game.cpp:1: engine module core may not include game/core/GameManager.h" \
  "game/core/Sdl.cpp:2: game/ may not include SDL_ttf.h" \
  "game/core/Sdl.cpp:3: game/ may not include app/Program.h" \
  "app/Sdl.cpp:1: app/ may not include SDL2/SDL.h" \
  "app/Through.cpp:1: app/ may not include engine/render/Drawing.h: it brings SDL in (engine/render/Draws.h:2 includes SDL.h)" \
  "engine/unbuilt/Stray.cpp:1: no engine module builds this folder" \
  -- "Up.cpp:1:" "game/core/Sdl.cpp:1:"
