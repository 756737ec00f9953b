#!/usr/bin/env bash
# The unreached-functions check on tiny trees of C++ snippets. Needs no build.
set -euo pipefail
exec python3 "$(dirname "$0")/unreached_test.py"
