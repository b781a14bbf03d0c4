#!/bin/sh
# Plays the game in a real window (under Xvfb) with SDL's disk audio driver, so what the mixer
# sends to the sound card lands in a file, taps through it as a player would (xdotool): coins
# bought at home, the start of level 1, level 2's door. Then tells which of the game's sounds can
# be found in what was played (tools/listen.py) and when.
#   tools/hear-window.sh [OUT_DIR]        (build/test first)
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$(mktemp -d)}"
mkdir -p "$out"
display=:87
Xvfb $display -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=disk
game="$here/build/test/eightdoors"
# X Y SECONDS: a tap at window pixel X, Y (the canvas fills the 1280x720 window), then a wait.
tap() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }
# SESSION: the game in the window on the data folder $out/SESSION, its mixer output in
# $out/SESSION.raw; the taps follow.
open_game() {
  SDL_DISKAUDIOFILE="$out/$1.raw" "$game" --ad-fill 0 --data-dir "$out/$1" >"$out/$1.log" 2>&1 &
  pid=$!
  sleep 4  # the home screen and its music
}
close_game() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# A new player: coins bought in the shop, then the start of level 1.
rm -rf "$out/first"
open_game first
tap 990 52 1.5     # the coin shop
tap 960 485 1.5    # its store
tap 1015 498 1.5   # twelve coins
tap 770 475 3      # the test store's "buy": the coins come in
tap 1130 80 1.5    # close the store and the shop
tap 640 350 3      # start: level 1 opens with its conversation
tap 1180 60 1.5    # skip the conversation
tap 515 420 1      # the box close-up
tap 600 290 1      # the taped box with nothing selected: only a look
tap 770 590 2      # take the cutter; it flies to the bag
tap 100 660 1      # back to the room
tap 762 520 1.5    # the trunk close-up
tap 1164 125 1     # select the cutter
tap 200 250 1.5    # the nail does not take it: a shake and "wrong"
tap 1164 125 1     # tap the cutter again: put back
tap 1164 125 1     # and select it again
tap 1122 682 1.5   # the magnifier: the close look
tap 640 360 1      # put the close look away
tap 100 660 1      # back to the room
tap 515 420 1      # the box again
tap 600 290 2      # cut the tape: the box opens
tap 660 270 2      # take the torch
tap 100 660 1      # back to the room
tap 762 520 1.5    # the trunk
tap 1164 125 1     # select the torch
tap 200 250 2      # hang it on the nail
tap 430 510 0.4    # the lock's wheels, as level 1's walkthrough turns them
tap 430 510 0.4
tap 710 510 0.4
tap 850 510 2
tap 640 350 2      # take the key
tap 100 660 4      # back to the room, and the room's music
close_game

# Level 2 at its door: the lock's wheels set to the year on the plaque, 1846, open it.
rm -rf "$out/door"
"$game" --headless --fresh-data --data-dir "$out/door" --script - >/dev/null 2>&1 <<'SCRIPT'
set-pref curLevel 2
set-pref levelUnlock2 1
set-pref EVALUATE_open_time 3
SCRIPT
open_game door
tap 640 350 3      # start: level 2 opens with its conversation
tap 1180 60 1.5    # skip it
tap 900 306 1.5    # the door close-up
tap 610 425 1.5    # the lock: its wheels
wheel() { n=$2; while [ "$n" -gt 0 ]; do tap "$1" 375 0.3; n=$((n - 1)); done; }
wheel 475 1
wheel 585 8
wheel 695 4
wheel 805 6
sleep 3
close_game

cat "$out/first.raw" "$out/door.raw" >"$out/mixer.raw"
sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/mixer.raw" "$out/mixer.wav"
sox "$out/mixer.wav" -n stat 2>&1 | grep -E 'Length|RMS +amp'
for clip in "$here"/assets/music/*.ogg; do sox "$clip" -r 44100 -c 2 "$out/$(basename "$clip" .ogg).wav"; done
/usr/bin/python3 "$here/tools/listen.py" "$out/mixer.wav" "$out"/[!m]*.wav "$out/mainMusic.wav"
echo "recording: $out/mixer.wav"
