#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the game's and the tools' sources, using the
# build's compile commands. Too slow for every `make test`; run it before closing an issue.
set -euo pipefail
build_dir=${1:-build}
cd "$(dirname "$0")/.."
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" "$(pwd)/(src|tools)/.*\.cpp$"
