#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build/fuzz), makes their seed corpora
# from the shipped files, and runs each target in turn for SECONDS (default 300).
# A crash is kept as a file in build/fuzz/crashes/<target>/; what a target
# learnt stays in build/fuzz/corpus/<target>/ for the next run.
#   scripts/fuzz.sh [seconds] [target...]     (targets: fuzz/fuzz_*.cpp, default all)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-300}"
shift || true
BUILD="$ROOT/build/fuzz"

# clang and its libFuzzer runtime are needed for fuzzing only.
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends clang
fi

if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_FUZZ=ON \
    -DTAVRIN_TESTS=OFF -DTAVRIN_BENCH=OFF
fi
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for src in "$ROOT"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$BUILD" -j "${FUZZ_BUILD_JOBS:-8}" --target tavrin tavrin-author tavrin_content "${targets[@]}"

# --- Seed corpora from what the game ships --------------------------------
seeds_for() {
  local target="$1" dir="$BUILD/seeds/$1"
  [[ -d "$dir" ]] && return 0
  mkdir -p "$dir"
  case "$target" in
    fuzz_chapter)
      # The index, and each shipped level as a chapter of its own: small inputs fuzz faster.
      local author="$BUILD/tools/authoring/tavrin-author" f
      "$author" --quiet inspect "$BUILD/Resources/MapCache/world.json" > "$dir/world"
      for f in "$BUILD"/Resources/MapCache/[0-9]*.json; do
        "$author" --quiet inspect "$f" | jq -c '.levels[] as $level | {basic, levels: [$level]}' |
          split -l 1 - "$dir/chapter$(basename "$f" .json)-"
      done ;;
    fuzz_record)
      local save; save="$(mktemp -d)"
      # A new player's records, as the start-up makes them.
      (cd "$BUILD" && ./tavrin --headless --frames 300 --data-dir "$save" >/dev/null 2>&1) || true
      (cd "$BUILD" && ./tavrin --data-dir "$save" --dump-save) |
        jq -c '.store | to_entries[] | .value' | split -l 1 - "$dir/record-"
      rm -rf "$save" ;;
    fuzz_rich_text)
      jq -r '.. | strings' "$ROOT"/Resources/Localization/*.json | grep '<' | split -l 1 - "$dir/text-" ;;
    fuzz_input_script)
      printf '# a tap and a drag\n1 540 1500 press\n3 540 1500 release\n10 200 900 press\n12 400 800 move\n14 400 800 release\n' \
        > "$dir/taps" ;;
    fuzz_csv)
      for f in "$ROOT"/content/chapter01/*.csv; do cp "$f" "$dir/$(basename "$f")"; done ;;
    fuzz_xlsx)
      python3 "$ROOT/scripts/fuzz_xlsx_seeds.py" "$ROOT"/content/chapter01/0[1-3].csv "$dir" ;;
    fuzz_remote_config)
      printf '{"starter_gem":10,"starter_coin":100,"starter_exp":7,"starter_weapon_scroll":10,"starter_hero":1,'`
        `'"enemy_hp_multiple":1.0,"enemy_dmg_multiple":1.5,"world_data_version":"1.0|https://content.tavrin.invalid/world.json",'`
        `'"reward_ads_limit_per_day":25,"reward_ads_limit_per_minutes":2}' > "$dir/answer" ;;
    fuzz_http_response)
      local world="$BUILD/Resources/MapCache/world.json"
      { printf 'HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: %d\r\n\r\n' "$(stat -c %s "$world")"
        cat "$world"; } > "$dir/world"
      { printf 'HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n%x\r\n' "$(stat -c %s "$world")"
        cat "$world"; printf '\r\n0\r\n\r\n'; } > "$dir/chunked"
      printf 'HTTP/1.1 429 Too Many Requests\r\nRetry-After: 60\r\nContent-Length: 0\r\n\r\n' > "$dir/throttled"
      printf 'HTTP/1.1 302 Found\r\nLocation: /world.json\r\nContent-Length: 0\r\n\r\n' > "$dir/redirect" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  seeds_for "$target"
  mkdir -p "$BUILD/corpus/$target" "$BUILD/crashes/$target"
  echo "== $target: ${SECONDS_EACH}s"
  if ! (cd "$BUILD/crashes/$target" &&
        "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" -max_len=262144 -rss_limit_mb=2048 -timeout=20 \
          -print_final_stats=1 -artifact_prefix="$BUILD/crashes/$target/" \
          "$BUILD/corpus/$target" "$BUILD/seeds/$target" > "$BUILD/crashes/$target/last-run.log" 2>&1); then
    echo "   $target found a crash: see $BUILD/crashes/$target/ (log: last-run.log)"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$BUILD/crashes/$target/last-run.log" | sed 's/^/   /' || true
done
exit $status
