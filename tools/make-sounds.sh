#!/bin/sh
# Makes the game's sounds under assets/music/ (Ogg Vorbis, 44.1 kHz) from Debian's tools:
# - the two music loops and the chimes are written as MIDI by tools/music/compose.py and played
#   with FluidSynth on the FluidR3 General MIDI soundfont (fluid-soundfont-gm, MIT licence; see
#   assets/music/LICENCES.md);
# - the knocks, creaks, clicks and buzzes are synthesised with sox.
# The output is committed; run this again after changing it: tools/make-sounds.sh
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/music"
font=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=44100
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# NAME PEAK_DB: a mono effect clip from $tmp/NAME.wav, its level set by its peak.
encode() {
  sox -q "$tmp/$1.wav" -r $rate -c 1 "$tmp/$1.norm.wav" gain -n "$2"
  sox -q "$tmp/$1.norm.wav" -C 4 "$out/$1.ogg"
}

# NAME then the sox synth arguments and effects of one effect.
synth() {
  name="$1"
  shift
  sox -q -n -r $rate -c 1 "$tmp/$name.wav" "$@"
}

# NAME: a chime rendered from compose.py's MIDI, cut where its ring has died away.
chime() {
  fluidsynth -ni -q -F "$tmp/$1.raw.wav" -r $rate -g 0.8 -R 1 -C 0 "$font" "$tmp/$1.mid" >/dev/null
  sox -q "$tmp/$1.raw.wav" -c 1 "$tmp/$1.cut.wav" reverse silence 1 0.01 -60d reverse
  sox -q "$tmp/$1.cut.wav" "$tmp/$1.wav" fade q 0 -0 0.05
}

python3 "$here/tools/music/compose.py" "$tmp" 3 >"$tmp/lengths"

# A button tap: a soft wooden tick.
synth tap_a synth 0.05 pinknoise gain -9 highpass 400 lowpass 3000 fade q 0.001 0.05 0.045
synth tap_b synth 0.05 sine 1100-600 fade q 0.001 0.05 0.045
sox -q -m "$tmp/tap_a.wav" "$tmp/tap_b.wav" "$tmp/btnCommon.wav"
encode btnCommon -12

# An item set in its place: a soft low thunk.
synth use_a synth 0.28 sine 170-80 fade q 0.002 0.28 0.25
synth use_b synth 0.06 brownnoise lowpass 900 fade q 0.001 0.06 0.05
sox -q -m "$tmp/use_a.wav" "$tmp/use_b.wav" "$tmp/useItem.wav"
encode useItem -6

# A cabinet or drawer opening: a short wooden creak, then a knock as it stops.
synth guizi_a synth 0.45 sawtooth 150-200 tremolo 30 90 bandpass 900 500 fade q 0.04 0.45 0.15
synth guizi_b synth 0.12 sine 220-110 fade q 0.002 0.12 0.1
sox -q "$tmp/guizi_a.wav" "$tmp/guizi_b.wav" "$tmp/guizi.wav"
encode guizi -5

# A door opening: a long falling creak and the thud of the door against the wall.
synth door_a synth 1.1 sawtooth 210-120 tremolo 22 90 bandpass 700 400 fade q 0.08 1.1 0.3
synth door_b synth 0.35 sine 70-40 fade q 0.002 0.35 0.3
synth door_c synth 0.08 brownnoise lowpass 500 fade q 0.001 0.08 0.07
sox -q -m "$tmp/door_b.wav" "$tmp/door_c.wav" "$tmp/door_bc.wav"
sox -q "$tmp/door_a.wav" "$tmp/door_bc.wav" "$tmp/openDoor.wav"
encode openDoor -4

# A switch: the click-clack of a lever.
synth sw_a synth 0.018 whitenoise highpass 1800 bandpass 3000 1500 fade q 0.001 0.018 0.015
synth sw_gap synth 0.06 sine 0 vol 0
synth sw_b synth 0.025 whitenoise highpass 1200 bandpass 2200 1200 fade q 0.001 0.025 0.02
sox -q "$tmp/sw_a.wav" "$tmp/sw_gap.wav" "$tmp/sw_b.wav" "$tmp/switch.wav"
encode switch -5

# Wrong: two low, soft notes falling, so it reads as "no" without scolding.
synth wrong_a synth 0.11 triangle 196 lowpass 1400 fade q 0.005 0.11 0.04
synth wrong_gap synth 0.04 sine 0 vol 0
synth wrong_b synth 0.2 triangle 156 lowpass 1400 fade q 0.005 0.2 0.12
sox -q "$tmp/wrong_a.wav" "$tmp/wrong_gap.wav" "$tmp/wrong_b.wav" "$tmp/wrong.wav"
encode wrong -9

# Coins: the two-note ding of a coin landing.
synth coin_a synth 0.07 sine 1319 sine 2638 fade q 0.002 0.07 0.01
synth coin_b synth 0.45 sine 1976 fade p 0.002 0.45 0.42
sox -q "$tmp/coin_a.wav" "$tmp/coin_b.wav" "$tmp/coin.wav"
encode coin -10

for name in getItem solved lookItem; do chime "$name"; done
encode getItem -4
encode solved -3
encode lookItem -9

# The music: the middle of three passes, so the loop's start carries the reverb tail of its
# own end (see compose.py); stereo, its level set by its loudness.
while read -r piece seconds; do
  # Peaks that give both loops about the same loudness (-22 dB RMS).
  case "$piece" in home) name=mainMusic peak=-4 ;; level) name=levelMusic peak=-6.5 ;; esac
  samples=$((seconds * rate))
  fluidsynth -ni -q -F "$tmp/$piece.wav" -r $rate -g 0.5 -R 1 -C 0 "$font" "$tmp/$piece.mid" >/dev/null
  # The player places notes to the millisecond, so two passes differ by a few samples: the last
  # 50 ms of the loop fade into what came just before its start, and the seam cannot click.
  x=$((rate / 20))
  sox -q "$tmp/$piece.wav" "$tmp/$name.body.wav" trim "${samples}s" "$((samples - x))s"
  sox -q "$tmp/$piece.wav" "$tmp/$name.end.wav" trim "$((2 * samples - x))s" "${x}s" fade t 0 -0 "${x}s"
  sox -q "$tmp/$piece.wav" "$tmp/$name.pre.wav" trim "$((samples - x))s" "${x}s" fade t "${x}s"
  sox -q -m "$tmp/$name.end.wav" "$tmp/$name.pre.wav" "$tmp/$name.seam.wav"
  sox -q "$tmp/$name.body.wav" "$tmp/$name.seam.wav" "$tmp/$name.loop.wav" gain -n "$peak"
  sox -q "$tmp/$name.loop.wav" -C 3 "$out/$name.ogg"
done <"$tmp/lengths"

ls -l "$out"
