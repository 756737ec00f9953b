# The expectations of the tests of the support scripts (sourced by tests/scripts/*.sh): each failed expectation
# is told and counted in $failures, and the test ends with ((failures == 0)) || exit 1.
failures=0

# expect WHAT WANT GOT: counts a failure and says what differed.
expect() {
  [[ "$3" == "$2" ]] && return 0
  printf '%s: wanted [%s], got [%s]\n' "$1" "$2" "$3" >&2
  failures=$((failures + 1))
}
