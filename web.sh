#!/usr/bin/env bash
# Builds the browser release into build/web/ (everything a static host needs) and
# serves it on 127.0.0.1.
#   ./web.sh [--port N] [--build-only]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PORT=8080
SERVE=1
while (($#)); do
  case "$1" in
    --port) PORT="${2:?--port takes a number}"; shift 2 ;;
    --build-only) SERVE=0; shift ;;
    *) echo "web.sh: unknown argument $1 (takes --port N and --build-only)" >&2; exit 2 ;;
  esac
done

# The desktop packages (and with them emscripten and the icon tool), and the desktop
# authoring tool, which makes the shipped chapter files.
export TAVRIN_EXTRA_PACKAGES="$ROOT/scripts/debian-packages-web.txt"
source "$ROOT/scripts/setup.sh"
setup_build "$ROOT/build/release" Release tavrin-author >&2
# The libraries, built with emscripten from Debian's sources (a second run reuses them).
bash "$ROOT/scripts/web-deps.sh" >&2
source "$ROOT/scripts/web-deps.sh"
web_env

BUILD="$ROOT/build/web-release"
RELEASE="$ROOT/build/web"
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  # MinSizeRel: the download is smaller, and Debian's clang 14 crashes splitting some of
  # our coroutines at -O2 and -O3 for WebAssembly (-Os and -O1 are fine).
  emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=MinSizeRel -DTAVRIN_TESTS=OFF -DTAVRIN_BENCH=OFF \
    -DTAVRIN_HOST_AUTHOR="$ROOT/build/release/tools/authoring/tavrin-author" -DTAVRIN_WEB_PREFIX="$TAVRIN_WEB_PREFIX" \
    -DCMAKE_C_FLAGS="$TAVRIN_WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$TAVRIN_WEB_CXXFLAGS" -DTAVRIN_WEB_LDFLAGS="$TAVRIN_WEB_LDFLAGS" >&2
fi
cmake --build "$BUILD" -j "$TAVRIN_WEB_JOBS" --target tavrin >&2
mkdir -p "$RELEASE"
for file in tavrin.js tavrin.wasm tavrin.data; do
  cmp -s "$BUILD/$file" "$RELEASE/$file" || cp "$BUILD/$file" "$RELEASE/$file"
done
cmake -DRELEASE_DIR="$RELEASE" -P "$ROOT/engine/platform/web/page/release.cmake" >&2

if ((SERVE)); then
  echo "Open http://127.0.0.1:$PORT/ (on a phone: see \"Play in a browser\" in the README)"
  exec python3 "$ROOT/scripts/web-serve.py" --root "$RELEASE" --port "$PORT"
fi
