#!/usr/bin/env bash
# usage: load_test.sh LOAD_PROGRAM
# The load tool's checks can tell: a short run against a sound server reads back everything that it acknowledged,
# and the same run against a server that forgets some acknowledged lines at each start reports them lost and fails.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$1"
    cat "$work/out"
    exit 1
}
short=(--players 10 --seconds 30 --restarts 2)

"$program" "${short[@]}" >"$work/out" 2>"$work/err" || fail "A sound server failed the load run"
grep -q '^nothing lost' "$work/out" || fail "The sound run did not say that nothing was lost"
[ "$(grep -c '^read back' "$work/out")" = 3 ] || fail "Not every restart was followed by a check"
grep -Eq '^  chat lines +acknowledged +[1-9]' "$work/out" || fail "The run acknowledged no chat line"

if "$program" "${short[@]}" --fault lose-acknowledged >"$work/out" 2>"$work/err"; then
    fail "A server that loses acknowledged lines passed the load run"
fi
grep -q '^FAILED' "$work/out" || fail "The lossy run did not say that it failed"
grep -Eq '^  chat lines .* lost [1-9]' "$work/out" || fail "The lossy run counted no lost chat line"
grep -q '^  LOST: chat line .* is lost$' "$work/out" || fail "The lossy run did not name a lost line"
echo "load checks: a sound server passes, a lossy one fails"
