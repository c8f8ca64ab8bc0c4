#!/usr/bin/env bash
# Measures the browser release in headless Chromium at phone size beside the desktop's bench_render
# (bench/web/web-bench.mjs): frames per second and the engine's ms per frame of the idle lobby, battle
# 1-1 in wave 2 and a 150-enemy battle, and the start to the first frame. Builds what is missing first
# (the desktop release's bench_render, the browser release with ./web.sh --build-only).
#   scripts/web-bench.sh          prints a table; build/web-bench/ gets web-bench.json and screenshots
# Settings: TAVRIN_JOBS (compilers at once, default 6), TAVRIN_WEB_BENCH_SECONDS (each scene's window,
# default 5), TAVRIN_CHROMIUM (default: chromium on PATH).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NODE_DIR="$ROOT/.deps/web/node"
export TAVRIN_JOBS="${TAVRIN_JOBS:-6}" TAVRIN_WEB_JOBS="${TAVRIN_WEB_JOBS:-${TAVRIN_JOBS:-6}}"

fail() {
  echo "web-bench: $*" >&2
  exit 1
}

# The desktop release tree with the render benchmark, then the browser release (which needs the
# release tree's authoring tool).
source "$ROOT/scripts/setup.sh"
setup_build "$ROOT/build/release" Release bench_render >&2
"$ROOT/web.sh" --build-only >&2

command -v node >/dev/null || fail "node is missing (Debian package nodejs)"
source "$ROOT/scripts/web-node.sh"
CHROMIUM="$(web_chromium)" || fail "no Chromium"
web_node_install "$NODE_DIR" || fail "no playwright-core"

export TAVRIN_RELEASE_DIR="$ROOT/build/web" TAVRIN_CHROMIUM="$CHROMIUM" TAVRIN_WEB_NODE="$NODE_DIR"
export TAVRIN_BENCH_RENDER="$ROOT/build/release/bench/bench_render" TAVRIN_WEB_BENCH_OUT="$ROOT/build/web-bench"
node "$ROOT/bench/web/web-bench.mjs"
