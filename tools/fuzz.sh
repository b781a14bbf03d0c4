#!/usr/bin/env bash
# Builds the fuzz preset (clang, every library instrumented) and runs each libFuzzer target on its
# seed corpus, one after another:
#   tools/fuzz.sh [SECONDS_EACH]     (default 60; 0 only builds)
# New inputs found go to a scratch copy of the corpus, so the committed seeds stay small; a crash
# leaves its input in build/fuzz/findings/<target>/ and makes the script fail.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
cd "$here"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
[ "$seconds" = 0 ] && exit 0
status=0
for target in build/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="fuzz/corpus/${name#fuzz_}"
  work="build/fuzz/corpus/${name#fuzz_}"
  findings="build/fuzz/findings/${name#fuzz_}"
  mkdir -p "$work" "$findings"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$work"/ 2>/dev/null || true
  echo "== $name ($seconds s)"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" "$work" 2>&1 |
       grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY)"; then
    :
  fi
  if compgen -G "$findings/*" >/dev/null; then
    echo "$name: findings in $findings" >&2
    status=1
  fi
done
exit $status
