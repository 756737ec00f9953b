#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the game's and the tools' sources. The build's own
# compile commands use a GCC precompiled header that clang cannot read, so a configure-only folder
# without precompiled headers supplies them. Too slow for every `make test`; run it before closing an issue.
set -euo pipefail
build_dir=${1:-build}
cd "$(dirname "$0")/.."
tidy_dir="$build_dir-tidy"
cmake -S . -B "$tidy_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DKESTRAVA_GCC_HEAP=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
run-clang-tidy -quiet -p "$tidy_dir" -j "$(nproc)" "$(pwd)/(src|tools)/.*\.cpp$"
