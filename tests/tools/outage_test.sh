#!/usr/bin/env bash
# usage: outage_test.sh DRIVE SERVER
# The bot plays a shared game through its server's outages: the server is killed, started again on the same folder
# and port, and then stopped for a while, all under the bot, which plays on and finishes its quests, the guild and
# the bingo among them. Each outage is a warning in the game's log, never the end of the run.
set -euo pipefail
drive=$1
server=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -CONT "$pid" 2>/dev/null; [ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "${KEEP:-}" ] && cp "$work"/err "$work"/report "$KEEP"/; rm -rf "$work"' EXIT

fail() { echo "$1"; exit 1; }
# The server's clock runs from a Thursday, a week after the bot's own moment (the bot finishes that week's card), so
# that the guild's bingo, which rests on Sundays, is in play whatever day the test runs on; a restart goes on from
# where the clock had got to.
begun=$(date +%s)
serve() {
    local now
    now=$(date -u -d "@$(($(date -u -d 2028-10-12T08:00:00Z +%s) + $(date +%s) - begun))" +%Y-%m-%dT%H:%M:%S)
    "$server" --port "$1" --data "$work/server" --now "$now" >"$work/url" 2>>"$work/server.log" &
    pid=$!
    for _ in $(seq 100); do [ -s "$work/url" ] && break; sleep 0.1; done
    url=$(head -n 1 "$work/url")
}

serve 0
port=${url##*:}
printf 'start\nautoplay 20\n' | "$drive" --server "$url" --now 2028-10-05T08:00:00 --seed 31337 >"$work/report" 2>"$work/err" &
bot=$!

# The outage comes once the bot has joined a guild, whose chat it then has open.
members() {
    python3 - "$work/server/server/orvale.db" <<'PY' 2>/dev/null || echo 0
import sqlite3, sys
print(sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute("SELECT count(*) FROM group_users").fetchone()[0])
PY
}
joined=$(members)
for _ in $(seq 300); do [ "$(members)" != "$joined" ] && break; sleep 0.2; done
sleep 2
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
sleep 5
serve "$port"
sleep 3
kill -STOP "$pid"
sleep 4
kill -CONT "$pid"

wait "$bot" || fail "The bot stopped at an outage: $(tail -n 5 "$work/err")"
# Whichever of the game's calls met the outage first says so: a call of the game's or the guild's chat.
grep -qE "The game's server cannot be reached|ChatController (could not|: the server did not answer)" "$work/err" ||
    fail "The outage did not reach the game: $(cat "$work/err")"
grep -q "^finished Bingo" "$work/report" || fail "The bot did not finish the bingo: $(cat "$work/report")"
grep -qE "^(met|finished) +Guild" "$work/report" || fail "The bot did not meet the guild: $(cat "$work/report")"
! grep -q "^error" "$work/err" || fail "An outage was logged as an error: $(grep "^error" "$work/err" | head -n 3)"
echo "The bot played through the outages with $(grep -c "^warning" "$work/err") warnings"
