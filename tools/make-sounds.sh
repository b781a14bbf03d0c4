#!/bin/sh
# Makes the game's small sound clips under assets/music/ with sox: synthesised tones, mono,
# 22.05 kHz, Ogg Vorbis at a low quality, so each file stays a few kilobytes.
# Run from anywhere: tools/make-sounds.sh
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/assets/music"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# NAME then the sox synth arguments and effects of one clip.
clip() {
  name="$1"
  shift
  sox -q -n -r 22050 -c 1 "$tmp/$name.wav" "$@"
  sox -q "$tmp/$name.wav" -C 0 "$out/$name.ogg"
}

# A button tap: a short bright click.
clip btnCommon synth 0.08 sine 1200 fade q 0.005 0.08 0.06 gain -6
# A cabinet or drawer opening: a low wooden knock and a rising creak.
clip guizi synth 0.35 square 110 synth 0.35 sine amod 7 gain -8 fade q 0.01 0.35 0.2 lowpass 900
# A door opening: a slow falling sweep.
clip openDoor synth 0.9 sawtooth 220-90 gain -10 fade q 0.02 0.9 0.5 lowpass 1200
# An item taken into the bag: two rising notes.
clip getItem synth 0.12 sine 880 : synth 0.18 sine 1320 fade q 0.005 0.18 0.1 gain -6
# An item used: two falling notes.
clip useItem synth 0.12 sine 990 : synth 0.18 sine 660 fade q 0.005 0.18 0.1 gain -6
# A close look at an item: a soft shimmer.
clip lookItem synth 0.3 sine 1760 sine 2217 fade q 0.01 0.3 0.2 gain -12

# The background music: a calm four-bar phrase, looped by the game.
sox -q -n -r 22050 -c 1 "$tmp/a.wav" synth 0.5 pluck C4 fade q 0.01 0.5 0.3
sox -q -n -r 22050 -c 1 "$tmp/b.wav" synth 0.5 pluck E4 fade q 0.01 0.5 0.3
sox -q -n -r 22050 -c 1 "$tmp/c.wav" synth 0.5 pluck G4 fade q 0.01 0.5 0.3
sox -q -n -r 22050 -c 1 "$tmp/d.wav" synth 0.5 pluck A3 fade q 0.01 0.5 0.3
sox -q "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$tmp/b.wav" "$tmp/d.wav" "$tmp/c.wav" "$tmp/b.wav" "$tmp/a.wav" \
  "$tmp/phrase.wav" gain -10
sox -q "$tmp/phrase.wav" -C 0 "$out/mainMusic.ogg"

ls -l "$out"
