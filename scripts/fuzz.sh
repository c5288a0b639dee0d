#!/usr/bin/env bash
# Runs the fuzz targets side by side for a bounded time (default 60 s) on copies of the seed
# corpora. Side by side, on two cores, three targets each get about as much of the processor
# in 1.5 times their time as they would get one after another in all of it: the default run
# gives each 90 s of the clock, about 60 s of a core.
#   scripts/fuzz.sh BUILD_DIR [SECONDS]
# Fails on any crash, hang, sanitizer report or broken invariant.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?build folder with PULPSLING_FUZZ=ON}"
seconds="${2:-60}"
clock=$((seconds * 3 / 2))
targets=(fuzz_save_loader fuzz_asset_lookup fuzz_settings fuzz_record)
declare -A work log pid
for target in "${targets[@]}"; do
  case "$target" in
    fuzz_save_loader) seeds=tests/fuzz/corpus/save ;;
    fuzz_asset_lookup) seeds=tests/fuzz/corpus/names ;;
    fuzz_settings) seeds=tests/fuzz/corpus/settings ;;
    fuzz_record) seeds=tests/fuzz/corpus/record ;;
  esac
  work[$target]=$(mktemp -d)
  cp "$seeds"/* "${work[$target]}"/
  log[$target]="${work[$target]}.log"
  echo "fuzzing $target for $clock s beside the others"
  # -close_fd_mask=1 keeps the loader's console lines out of the log; crashes still show.
  "$build/tests/$target" "${work[$target]}" -max_total_time="$clock" -timeout=10 -close_fd_mask=1 \
    -print_final_stats=1 >"${log[$target]}" 2>&1 &
  pid[$target]=$!
done
failed=""
for target in "${targets[@]}"; do
  status=0
  wait "${pid[$target]}" || status=$?
  echo "$target:"
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|DONE" "${log[$target]}" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "${log[$target]}"
    echo "$target failed with status $status"
    failed="$failed $target"
  fi
done
for target in "${targets[@]}"; do
  rm -rf "${work[$target]}" "${log[$target]}"
done
[ -z "$failed" ] || exit 1
