#!/usr/bin/env bash
# Sets up what is missing, builds, and plays. Arguments go to the game.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/setup.sh"
setup_build "$ROOT/build/release" Release tavrin >&2
exec "$ROOT/build/release/tavrin" "$@"
