#!/usr/bin/env bash
# Formats every C++ source of the project with the house .clang-format, or with --check only reports
# the files that are not formatted and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard 'src/*' 'tests/*' 'bench/*' 'tools/*' | grep -E '\.(h|cpp)$' |
    while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
if [[ "${1:-}" == "--check" ]]; then
    # One clang-format per core, a share of the files each: a single one over every file took most of a
    # minute of a two-core run.
    if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run -Werror; then
        echo "Some sources are not formatted: run 'make format'." >&2
        exit 1
    fi
    echo "Format check: ${#files[@]} sources formatted."
    exit 0
fi
clang-format -i "${files[@]}"
