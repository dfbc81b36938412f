#!/usr/bin/env bash
# Builds the game for web browsers into build-web/site (a folder any static server can serve
# with the two isolation headers); --serve [PORT] then serves it on 127.0.0.1; --test plays
# it in headless Chromium (tests/web/browser).
# The WebAssembly libraries are built once per machine from pinned Debian sources into
# $LD_WEB_CACHE (default ~/.cache/little-dishes-web) and reused after.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
SERVE=0
TEST=0
PORT=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) SERVE=1; if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then PORT="$2"; shift; fi ;;
    --test) TEST=1 ;;
    *) echo "usage: scripts/web.sh [--serve [PORT]] [--test]" >&2; exit 64 ;;
  esac
  shift
done

# The native tools (the sound synthesizer) need the desktop build's packages; the browser
# build needs Debian's emscripten and the tools to unpack source packages.
bash scripts/install-deps.sh
# Asked by command, not by package: a machine's Node may come from elsewhere than Debian.
missing=()
need() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need emcc emscripten
need dpkg-source dpkg-dev
need python3 python3
need node nodejs
if [ "$TEST" = 1 ]; then
  need chromium chromium
  need npm npm
fi
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# Debian's emcc runs under a Node that does not search Debian's module folder.
export NODE_PATH=/usr/share/nodejs

CACHE="${LD_WEB_CACHE:-$HOME/.cache/little-dishes-web}"
bash scripts/web/build-deps.sh "$CACHE/prefix"

# The synthesizer runs on this machine, never under emscripten.
cmake -S . -B build-web-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DLD_BUILD_TESTS=OFF -DLD_BUILD_BENCH=OFF >/dev/null
cmake --build build-web-host --target soundsynth

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DLD_WEB_PREFIX="$CACHE/prefix" \
  -DLD_HOST_SOUNDSYNTH="$ROOT/build-web-host/tools/soundsynth/soundsynth" >/dev/null
cmake --build build-web

SITE="$ROOT/build-web/site"
echo "web: site in $SITE"
ls -l "$SITE" | awk 'NR > 1 { printf "  %-20s %8.1f KiB\n", $9, $5 / 1024 }'
if [ "$TEST" = 1 ]; then
  # puppeteer-core drives Debian's chromium; it downloads no browser of its own.
  (cd tests/web/browser && npm ci --no-audit --no-fund --loglevel=error)
  node tests/web/browser/BrowserTest.mjs "$SITE" scripts/web/serve.py
fi
if [ "$SERVE" = 1 ]; then
  exec python3 scripts/web/serve.py "$SITE" "$PORT"
fi
