# Sourced by the include checks' tests: with the check's output in $out, every line of
# "$@" up to "--" must be reported, and none of the allowed ones after it. Prints the whole
# output when something is off, and returns 1 then.
expect_reports() {
  local status=0 expected allowed
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    expected="$1"; shift
    grep -qF "$expected" <<<"$out" || { echo "not reported: $expected"; status=1; }
  done
  [ $# -gt 0 ] && shift
  for allowed in "$@"; do
    if grep -qF "$allowed" <<<"$out"; then echo "reported an allowed include: $allowed"; status=1; fi
  done
  [ $status -eq 0 ] || echo "$out"
  return $status
}
