#!/usr/bin/env bash
# Sourced by the browser scripts: Chromium and playwright-core for tests/web and bench/web.
#   web_chromium            prints Chromium's path (TAVRIN_CHROMIUM, or chromium on PATH) or fails
#   web_node_install DIR    installs playwright-core into DIR exactly as tests/web locks it

web_chromium() {
  local chromium="${TAVRIN_CHROMIUM:-$(command -v chromium || true)}"
  if [[ ! -x "$chromium" ]]; then
    echo "Chromium is missing: install the Debian package chromium or set TAVRIN_CHROMIUM" >&2
    return 1
  fi
  echo "$chromium"
}

web_node_install() {
  local dir="$1" tests
  tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/web" && pwd)"
  # Outside the source tree, and again only when the lock changes.
  if ! cmp -s "$tests/package-lock.json" "$dir/package-lock.json" ||
    [[ ! -f "$dir/node_modules/playwright-core/package.json" ]]; then
    echo "Installing playwright-core into $dir"
    mkdir -p "$dir"
    cp "$tests/package.json" "$tests/package-lock.json" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund --silent) || {
      echo "npm could not install playwright-core" >&2
      return 1
    }
  fi
}
