#!/usr/bin/env bash
# The game in a browser, in one command, on Debian 12:
#   tools/web.sh [serve] [--host ADDR] [--port N]   build, then serve on 127.0.0.1:8080
#   tools/web.sh build                              build only (build/web)
#   tools/web.sh test                               build, then the unit tests in node and the
#                                                   walkthrough in headless Chromium with touch
# Installs what is missing (apt, as root or through sudo; puppeteer-core from npm for the test),
# builds the libraries from Debian's source packages into a cache that later runs reuse
# (tools/web-deps.sh), then builds the web preset. The page needs only a static server that
# sends .wasm as application/wasm; tools/web-serve.py is one.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
mode=serve
serve_args=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    serve|build|test) mode="$1" ;;
    --host|--port) serve_args+=("$1" "$2"); shift ;;
    *) echo "usage: tools/web.sh [serve|build|test] [--host ADDR] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
jobs="${ED_JOBS:-$(nproc)}"
say() { echo "web: $*" >&2; }

# The desktop build's packages (the pictures are rendered on the host), then the browser's:
# a command that is there already is not installed again.
bash tools/setup-packages.sh
missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need emcc emscripten
need chromium chromium
need npm npm
need dpkg-source dpkg-dev
need tclsh tcl
need pyftsubset fonttools
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=""
  [[ "$(id -u)" -ne 0 ]] && sudo="sudo"
  say "installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emcc runs on node and needs Debian's node modules (acorn) even when another node is first.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

started=$SECONDS
deps="$(ED_JOBS="$jobs" bash tools/web-deps.sh | tail -1)"
say "libraries ready in $((SECONDS - started)) s: $deps"
export ED_WEB_DEPS="$deps"

started=$SECONDS
cmake --preset web ${ED_WERROR:+-DED_WERROR=$ED_WERROR} >/dev/null
if [[ "$mode" == test ]]; then
  cmake --build --preset web -j "$jobs"
else
  cmake --build --preset web -j "$jobs" --target eightdoors
fi
say "game built in $((SECONDS - started)) s: build/web"

case "$mode" in
  build) ;;
  serve)
    exec python3 tools/web-serve.py build/web "${serve_args[@]}" ;;
  test)
    started=$SECONDS
    ctest --test-dir build/web --output-on-failure
    say "unit tests in node: $((SECONDS - started)) s"
    (cd tests/web && npm ci --no-audit --no-fund --silent)
    started=$SECONDS
    # Level 4 types its cellar code on the phone's keyboard.
    node tests/web/smoke.mjs build/web tests/scenarios/level1.script tests/scenarios/level4.script build/web/smoke
    say "browser test: $((SECONDS - started)) s" ;;
esac
