# The verdicts of a check script, sourced by it: each check passes or fails
# on its own line, and the script ends with the count of failures.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() {
  echo "ok: $*"
}
# Ends the script: status 1 with the count when any check failed, else the
# given closing line.
finish() {
  local what=$1 closing=$2
  if [ "$failures" -ne 0 ]; then
    echo "$failures $what check(s) failed"
    exit 1
  fi
  echo "$closing"
}
