#!/usr/bin/env bash
# Renders every shipped SVG again and compares the bytes with what the build rendered: a picture
# whose rendering changes from run to run could never be compared with a reference.
#   tests/pictures/renders-the-same.sh ASSETS_DIR RENDERED_DIR
set -euo pipefail
assets="$1"
rendered="$2"
here="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$assets"
find . -name '*.svg' -printf '%P\n' | sort >"$scratch/list"
count=$(wc -l <"$scratch/list")
[ "$count" -gt 0 ] || { echo "no SVG pictures under $assets"; exit 1; }
# shellcheck disable=SC2016
xargs -P 4 -I{} sh -c '"$1" "$2" "$3/${2%.svg}"' _ "$here/tools/render-picture.sh" {} "$scratch/out" <"$scratch/list"
differ=0
while read -r svg; do
  stem="${svg%.svg}"
  for suffix in .png @2x.png; do
    if ! cmp -s "$scratch/out/$stem$suffix" "$rendered/$stem$suffix"; then
      echo "rendered differently this time: $stem$suffix"
      differ=$((differ + 1))
    fi
  done
done <"$scratch/list"
echo "$count pictures rendered again, $differ renderings differ"
[ "$differ" -eq 0 ]
