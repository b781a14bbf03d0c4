#!/usr/bin/env bash
# A script's screenshot is a PNG on the headless platform; on the null platform the line fails
# and says why.  screenshots-need-drawing.sh EIGHTDOORS
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
printf 'wait 0.1\nscreenshot %s/home.png\n' "$dir" | "$game" --headless --fresh-data --ad-fill 0 --script -
python3 - "$dir/home.png" <<'PY' || { echo "no 1280×720 PNG screenshot from --headless"; exit 1; }
import struct, sys
head = open(sys.argv[1], 'rb').read(24)
sys.exit(0 if head[:8] == b'\x89PNG\r\n\x1a\n' and struct.unpack('>II', head[16:24]) == (1280, 720) else 1)
PY
if printf 'screenshot %s/null.png\n' "$dir" | "$game" --platform null --fresh-data --ad-fill 0 --script - 2>"$dir/log"; then
  echo "a screenshot on the null platform passed"; exit 1
fi
grep -q "the null platform draws nothing; run with --headless" "$dir/log" || { cat "$dir/log"; exit 1; }
test ! -e "$dir/null.png"
