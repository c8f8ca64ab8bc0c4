#!/usr/bin/env bash
# Builds the engine's and the data layer's tests for the browser's wasm32 (32-bit
# size_t and pointers) into build/web-tests and runs every test under node, so a
# width or alignment fault fails a test. tests/Web.cmake says which tests and why.
#   scripts/web-unit-tests.sh [ctest arguments, for example -R Pool]
# TAVRIN_HOST_AUTHOR names a desktop tavrin-author to use (the build wants one for
# the shipped chapter files); without it build/release makes one, as web.sh does.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -z "${TAVRIN_HOST_AUTHOR:-}" ]]; then
  export TAVRIN_EXTRA_PACKAGES="$ROOT/scripts/debian-packages-web.txt"
  source "$ROOT/scripts/setup.sh"
  setup_build "$ROOT/build/release" Release tavrin-author >&2
  TAVRIN_HOST_AUTHOR="$ROOT/build/release/tools/authoring/tavrin-author"
fi
bash "$ROOT/scripts/web-deps.sh" >&2  # does nothing once the libraries are there
source "$ROOT/scripts/web-deps.sh"
web_env

BUILD="$ROOT/build/web-tests"
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  # Debug at -O0: asserts on, and the quickest to compile (Debian's clang 14 also
  # crashes on some of our coroutines at -O2 and -O3 for WebAssembly); without -g, which
  # makes every program several times larger and slower to link and load.
  # TAVRIN_SANITIZE: UndefinedBehaviorSanitizer, which turns a shift by 32 of a 32-bit
  # size_t, an overflow of a 32-bit long or a misaligned read into a failed test.
  emcmake cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" \
    -DCMAKE_C_FLAGS_DEBUG="-O0" -DTAVRIN_TESTS=ON -DTAVRIN_BENCH=OFF -DTAVRIN_SANITIZE=ON \
    -DTAVRIN_HOST_AUTHOR="$TAVRIN_HOST_AUTHOR" -DTAVRIN_WEB_PREFIX="$TAVRIN_WEB_PREFIX" \
    -DCMAKE_C_FLAGS="$TAVRIN_WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$TAVRIN_WEB_CXXFLAGS" -DTAVRIN_WEB_LDFLAGS="$TAVRIN_WEB_LDFLAGS" >&2
fi
cmake --build "$BUILD" -j "$TAVRIN_WEB_JOBS" --target tavrin_tests >&2

# Each test runs in a node of its own, as on the desktop; a failing one is named
# after its program (test_engine_core.Suite.Test).
if ! ctest --test-dir "$BUILD" --output-on-failure -j "$TAVRIN_WEB_JOBS" "$@"; then
  echo "web-unit-tests: failed on wasm32 (see above)" >&2
  exit 1
fi
