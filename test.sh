#!/usr/bin/env bash
# Sets up what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test; then runs the engine's and data layer's tests on 32-bit WebAssembly
# under node, builds the browser release and plays it in Chromium.
# Arguments go to ctest (for example -R Pool), and then only the desktop tests run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export TAVRIN_EXTRA_PACKAGES="$ROOT/scripts/debian-packages-web.txt"
source "$ROOT/scripts/setup.sh"
setup_build "$ROOT/build/sanitize" Debug all -DTAVRIN_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$ROOT/build/sanitize" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" "$@"
(($# == 0)) || exit 0

"$ROOT/web.sh" --build-only
"$ROOT/scripts/web-unit-tests.sh"
"$ROOT/scripts/web-test.sh" "$ROOT/build/web"
