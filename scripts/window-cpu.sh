#!/usr/bin/env bash
# The processor time the real window takes, in cores, on a virtual X display.
#   scripts/window-cpu.sh SAVE_DIR lobby|battle [runs] [seconds]
# SAVE_DIR holds a save.db past the tutorial (it is copied for every run, never changed). Each run opens the
# 540 x 960 window, goes to the lobby's home tab (lobby) or into level 1-1 (battle), waits for it to settle, and reads
# the process's processor time (every thread) over `seconds`. Prints each run, then the median.
# Needs release build/release/tavrin (./play.sh builds it) and Xvfb (scripts/debian-packages.txt).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SAVE="${1:?the folder of a save past the tutorial}"
SCENE="${2:?lobby or battle}"
RUNS="${3:-3}"
SECONDS_MEASURED="${4:-20}"
GAME="$ROOT/build/release/tavrin"
[[ -x "$GAME" ]] || { echo "No $GAME: run ./play.sh --help once to build it" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

WORK="$(mktemp -d)"
DISPLAY_NUMBER=$((90 + RANDOM % 400))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 1

# Frames at the window's 120 a second: the splash's button, then for the battle a swipe up the level list and 1-1.
case "$SCENE" in
  lobby) printf '900 tap FullScreenButton\n' > "$WORK/input.txt"; SETTLE=15 ;;
  battle) printf '%s\n' '900 tap FullScreenButton' '1700 540 1500 press' '1710 540 1400 move' '1720 540 1300 move' \
    '1730 540 1200 move' '1740 540 1200 release' '1900 tap Level1/Retry' > "$WORK/input.txt"; SETTLE=30 ;;
  *) echo "The scene is lobby or battle, not $SCENE" >&2; exit 2 ;;
esac

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
results=()
for ((run = 1; run <= RUNS; run++)); do
  rm -rf "$WORK/save" && cp -r "$SAVE" "$WORK/save"
  (cd "$ROOT" && DISPLAY=":$DISPLAY_NUMBER" SDL_AUDIODRIVER=dummy exec "$GAME" --data-dir "$WORK/save" \
    --input "$WORK/input.txt" >"$WORK/log.txt" 2>&1) &
  GAME_PID=$!
  sleep "$SETTLE"
  before=$(ticks "$GAME_PID")
  sleep "$SECONDS_MEASURED"
  [[ -d "/proc/$GAME_PID" ]] || { echo "The game stopped early:" >&2; cat "$WORK/log.txt" >&2; exit 1; }
  after=$(ticks "$GAME_PID")
  kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
  cores=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" 'BEGIN {printf "%.3f", t / hz / s}')
  echo "run $run: $cores cores"
  results+=("$cores")
done
printf '%s\n' "${results[@]}" | sort -n | awk '{v[NR] = $1} END {printf "median of %d: %s cores\n", NR, v[int((NR + 1) / 2)]}'
