#!/usr/bin/env bash
# Installs what is missing (Debian packages, the picture set from npm), then
# configures and builds one build tree. Sourced by play.sh and test.sh.
#   setup_build <build-dir> <cmake-build-type> <target|all> [extra cmake args...]
# TAVRIN_EXTRA_PACKAGES names one more package list to install (the browser build's); TAVRIN_JOBS, how many
# compilers run at once (default: one a core).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing_packages() {
  local pkg
  cat "$ROOT/scripts/debian-packages.txt" ${TAVRIN_EXTRA_PACKAGES:+"$TAVRIN_EXTRA_PACKAGES"} | while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || echo "$pkg"
  done
  # npm may come with a Node.js from elsewhere (NodeSource ships it inside nodejs).
  command -v npm >/dev/null 2>&1 || echo "nodejs npm"
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [[ -z "$missing" ]] && return 0
  echo "Installing Debian packages:" $missing
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $missing
}

install_art() {
  # The cartoon pictures come from the Twemoji SVG set; installed, never committed.
  local dir="$ROOT/.deps"
  if [[ ! -f "$dir/node_modules/@twemoji/svg/package.json" ]]; then
    echo "Installing the picture set (@twemoji/svg) from npm"
    mkdir -p "$dir"
    (cd "$dir" && [[ -f package.json ]] || echo '{"name":"tavrin-deps","private":true}' > package.json)
    (cd "$dir" && npm install --no-audit --no-fund --silent @twemoji/svg@15.0.0)
  fi
}

setup_build() {
  local build_dir="$1" build_type="$2" target="$3"
  shift 3
  install_packages
  install_art
  local jobs  # TAVRIN_JOBS caps the compilers on a shared machine
  jobs=${TAVRIN_JOBS:-$(nproc 2>/dev/null || echo 2)}
  if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" "$@"
  fi
  cmake --build "$build_dir" -j "$jobs" --target "$target"
}
