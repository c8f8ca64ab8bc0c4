#!/usr/bin/env bash
# Plays the browser release in headless Chromium at phone size (tests/web); screenshots go to build/web-test/.
#   scripts/web-test.sh [RELEASE_DIR]     (default build/web)
# Settings: TAVRIN_CHROMIUM (default: chromium on PATH), TAVRIN_AUTHOR (default: the release build's tavrin-author).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RELEASE="$(realpath -m "${1:-$ROOT/build/web}")"
NODE_DIR="$ROOT/.deps/web/node"

fail() {
  echo "web-test: $*" >&2
  exit 1
}

for file in tavrin.js tavrin.wasm tavrin.data release.json index.html sw.js; do
  [[ -f "$RELEASE/$file" ]] || fail "$RELEASE/$file is missing: build the browser release first"
done
command -v node >/dev/null || fail "node is missing (Debian package nodejs)"
command -v python3 >/dev/null || fail "python3 is missing (Debian package python3)"
source "$ROOT/scripts/web-node.sh"
CHROMIUM="$(web_chromium)" || fail "no Chromium"
web_node_install "$NODE_DIR" || fail "no playwright-core"

# The content release is made with the desktop authoring tool.
if [[ -z "${TAVRIN_AUTHOR:-}" ]]; then
  source "$ROOT/scripts/setup.sh"
  setup_build "$ROOT/build/release" Release tavrin-author >&2
  TAVRIN_AUTHOR="$ROOT/build/release/tools/authoring/tavrin-author"
fi
[[ -x "$TAVRIN_AUTHOR" ]] || fail "the authoring tool $TAVRIN_AUTHOR is missing"

export TAVRIN_RELEASE_DIR="$RELEASE" TAVRIN_CHROMIUM="$CHROMIUM" TAVRIN_AUTHOR TAVRIN_WEB_NODE="$NODE_DIR"
export TAVRIN_WEB_TEST_OUT="$ROOT/build/web-test"
node --test --test-reporter=spec "$ROOT/tests/web/first-play.test.mjs" ||
  fail "the browser test failed (screenshots so far in $TAVRIN_WEB_TEST_OUT)"
echo "web-test: passed; screenshots in $TAVRIN_WEB_TEST_OUT"
