#!/usr/bin/env bash
# Runs each fuzz target for a bounded time (default 60 s) on a copy of the seed corpus.
#   scripts/fuzz.sh BUILD_DIR [SECONDS]
# Fails on any crash, hang, sanitizer report or broken invariant.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?build folder with PULPSLING_FUZZ=ON}"
seconds="${2:-60}"
for target in fuzz_save_loader fuzz_asset_lookup fuzz_settings; do
  case "$target" in
    fuzz_save_loader) seeds=tests/fuzz/corpus/save ;;
    fuzz_asset_lookup) seeds=tests/fuzz/corpus/names ;;
    fuzz_settings) seeds=tests/fuzz/corpus/settings ;;
  esac
  work=$(mktemp -d)
  cp "$seeds"/* "$work"/
  echo "fuzzing $target for $seconds s"
  log="$work.log"
  status=0
  # -close_fd_mask=1 keeps the loader's console lines out of the log; crashes still show.
  "$build/tests/$target" "$work" -max_total_time="$seconds" -timeout=10 -close_fd_mask=1 \
    -print_final_stats=1 >"$log" 2>&1 || status=$?
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|DONE" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$target failed with status $status"
    exit 1
  fi
  rm -rf "$work" "$log"
done
