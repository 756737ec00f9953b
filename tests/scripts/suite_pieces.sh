#!/usr/bin/env bash
# The registration of GoogleTest suites with ctest (cmake/SuiteTests.cmake), read by ctest itself from a stand-in
# test program that only lists its tests: a suite without a cost runs whole; a costed suite starts first, and one
# that runs longer than a piece's share is split into pieces that each name every nth of its tests (no test twice,
# none left out, disabled ones never) and each run on a display of their own. Needs no build.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Suites of the stand-in: Long (five tests and a disabled one, 130 s: three pieces), Pair (two tests, 500 s: no
# more pieces than tests), Short (costed 20 s: whole, on a display of its own), Plain (no cost: whole),
# Values/Param (parameterised) and DISABLED_Off (never registered).
cat >"$work/program" <<'EOF'
#!/usr/bin/env bash
cat <<'LIST'
Long.
  One
  Two
  DISABLED_Off
  Three
  Four
  Five
Pair.
  First
  Second
Short.
  Only
Plain.
  Alone
Values/Param.
  Case/0  # GetParam() = 1
  Case/1  # GetParam() = 2
DISABLED_Off.
  Never
LIST
EOF
chmod +x "$work/program"
cat >"$work/CTestTestfile.cmake" <<EOF
set(program "$work/program")
set(prefix "")
set(label "stand_in")
set(suite_costs "Long;130;Pair;500;Short;20;Values/Param;300")
set(display_wrapper "/wrapper.sh")
set(workdir "$work")
include("$root/cmake/SuiteTests.cmake")
EOF
(cd "$work" && ctest --show-only=json-v1) >"$work/tests.json"

python3 - "$work/tests.json" "$work/program" <<'PY'
import json, sys

tests = {t["name"]: t for t in json.load(open(sys.argv[1]))["tests"]}
program = sys.argv[2]
failures = []

def check(ok, message):
    if not ok:
        failures.append(message)

def properties(name):
    return {p["name"]: p["value"] for p in tests[name].get("properties", [])}

# name: (command after any wrapper, wrapped, cost or None)
expected = {
    "Long/1of3": ("Long.One:Long.Four", True, 43),
    "Long/2of3": ("Long.Two:Long.Five", True, 43),
    "Long/3of3": ("Long.Three", True, 43),
    "Pair/1of2": ("Pair.First", True, 250),
    "Pair/2of2": ("Pair.Second", True, 250),
    "Short": ("Short.*", True, 20),
    "Plain": ("Plain.*", False, None),
    "Values/Param/1of2": ("Values/Param.Case/0", True, 150),
    "Values/Param/2of2": ("Values/Param.Case/1", True, 150),
}
check(sorted(tests) == sorted(expected), "registered %s, not %s" % (sorted(tests), sorted(expected)))
for name, (filter_, wrapped, cost) in expected.items():
    if name not in tests:
        continue
    command = tests[name]["command"]
    # ctest gives the wrapper's shell by its full path, wherever it lies.
    runner = [c.rsplit("/", 1)[-1] if i == 0 else c for i, c in enumerate(command[:-2])]
    check(runner == (["bash", "/wrapper.sh"] if wrapped else []), "%s runs as %s" % (name, command))
    check(command[-2:] == [program, "--gtest_filter=" + filter_], "%s runs %s" % (name, command[-2:]))
    props = properties(name)
    check(props.get("SKIP_RETURN_CODE") == 77, "%s does not read 77 as skipped" % name)
    check(props.get("LABELS") == ["stand_in"], "%s is labelled %s" % (name, props.get("LABELS")))
    check(props.get("COST") == (None if cost is None else float(cost)), "%s costs %s" % (name, props.get("COST")))

for failure in failures:
    print("failed:", failure)
sys.exit(1 if failures else 0)
PY
echo "suites, costs and pieces registered as listed"
