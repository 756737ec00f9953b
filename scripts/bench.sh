#!/usr/bin/env bash
# Runs every benchmark of a built tree from the run folder and prints their tables.
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
cd "$build_dir/run"
for bench in "$build_dir"/bench/bench_*; do
  [[ -x "$bench" ]] || continue
  echo "== $(basename "$bench")"
  "$bench" --benchmark_min_time=0.2
done
