#!/usr/bin/env bash
# Renders one SVG picture into the PNGs the game draws: OUT.png at the SVG's own size and
# OUT@2x.png at twice it. The build runs it for every SVG under assets/; the rendering test runs
# it again to check that the same SVG always gives the same bytes.
#   tools/render-picture.sh assets/ui/coin.svg build/test/pictures/ui/coin
set -euo pipefail
svg="$1"
out="$2"
# librsvg 2.54 silently draws nothing for an element filtered by feDropShadow: refuse it here,
# where the artist sees it, rather than ship a picture with a hole.
if grep -q 'feDropShadow' "$svg"; then
  echo "$svg: feDropShadow is not drawn by this renderer; build the shadow from feGaussianBlur, feOffset and feMerge" >&2
  exit 1
fi
mkdir -p "$(dirname "$out")"
# The language is fixed so the builder's locale cannot change what <switch systemLanguage> picks;
# each file is written beside its place and moved in, so an interrupted build leaves no half PNG.
for zoom in 1 2; do
  file="$out.png"
  [ "$zoom" = 2 ] && file="$out@2x.png"
  rsvg-convert --accept-language en --zoom "$zoom" --output "$file.part" "$svg"
  mv "$file.part" "$file"
done
