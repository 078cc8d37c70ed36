# Sourced first by every script of the project: stop at the first command
# that fails, and say which one and where, so that no script ever ends
# without a word.
set -Eeuo pipefail
report_failure() {
  echo "FAILED: $(basename "${BASH_SOURCE[1]:-$0}") line $2: $3 (status $1)" >&2
}
trap 'report_failure $? $LINENO "$BASH_COMMAND"' ERR
