#!/usr/bin/env bash
# Sets everything up, builds, and runs every test:
#   1. unit and headless screen tests, and the end-to-end scenarios in a real X server;
#   2. the unit and screen tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. each fuzz target for a bounded time (FUZZ_SECONDS, default 60);
#   4. the releases: built, unpacked and checked as a player would run them, the Debian package
#      installed in a clean Debian system (scripts/release.sh).
# PULPSLING_QUICK_TESTS=1 runs the first step without the end-to-end scenarios, and stops there.
# --e2e-under-load N runs only the end-to-end scenarios, N times in a row, while two busy
# processes keep both cores loaded: they must hold on a machine that is busy with other work.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--e2e-under-load" ]; then
  runs="${2:?--e2e-under-load takes a number of runs}"
  bash scripts/setup-deps.sh --with-test-tools >/dev/null
  bash scripts/build.sh
  busy=()
  for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
  done
  trap 'kill "${busy[@]}" 2>/dev/null' EXIT
  for run in $(seq "$runs"); do
    echo "== end-to-end scenarios under load, run $run of $runs"
    ctest --test-dir build --output-on-failure -L e2e
  done
  exit 0
fi
quick="${PULPSLING_QUICK_TESTS:-}"
started=$SECONDS
# Each suite's heading says when it starts, in minutes and seconds of the run: where time goes.
suite() { printf '== %s (at %d:%02d)\n' "$1" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }
if [ -z "$quick" ]; then
  bash scripts/setup-deps.sh --with-test-tools >/dev/null
fi

suite "tests"
bash scripts/build.sh
mkdir -p build/test-screens
export PULPSLING_TEST_PNG_DIR="$(pwd)/build/test-screens"
if [ -n "$quick" ]; then
  ctest --test-dir build --output-on-failure -j2 -LE e2e
  exit 0
fi
ctest --test-dir build --output-on-failure -j2

suite "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
BUILD_DIR=build-sanitize CC=clang CXX=clang++ \
  PULPSLING_CMAKE_ARGS="-DPULPSLING_SANITIZE=ON -DPULPSLING_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug" \
  bash scripts/build.sh
ctest --test-dir build-sanitize --output-on-failure -j2 -LE e2e

suite "fuzzing"
bash scripts/fuzz.sh build-sanitize "${FUZZ_SECONDS:-60}"

suite "release"
bash scripts/release.sh --compare-with build/pulpsling
echo "all test suites passed"
suite "done"
