#!/bin/bash
# Plays the whole game in one program run on one data directory: every level's walkthrough in
# order, then the ending. Usage: play.sh EIGHTDOORS WALKTHROUGH... THE_END
#
# A walkthrough that the one before it leaves in a different state than its own start expects is
# preceded by before_<walkthrough> from this folder, which says why.
set -u
game=$1
shift
script=$(mktemp "${TMPDIR:-/tmp}/whole_game.XXXXXX")
starts=""
for file in "$@"; do
  name=${file##*/}
  bridge="$(dirname "$0")/before_$name"
  if [ -f "$bridge" ]; then
    starts+="  line $(($(grep -c '' "$script") + 1)): ${bridge##*/}"$'\n'
    cat "$bridge" >> "$script"
  fi
  starts+="  line $(($(grep -c '' "$script") + 1)): $name"$'\n'
  cat "$file" >> "$script"
done
"$game" --platform null --fresh-data --ad-fill 0 --script "$script"
status=$?
if [ $status -ne 0 ]; then
  # The driver names a line of the joined script; this says which walkthrough it lies in.
  printf 'joined script %s; its parts start at\n%s' "$script" "$starts" >&2
else
  rm -f "$script"
fi
exit $status
