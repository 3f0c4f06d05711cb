#!/usr/bin/env bash
# usage: drive_test.sh PROGRAM
# The driver as a developer meets it: a script that works leaves its pictures and save and ends well; a command that
# fails, or an error that the game logs, names the line and the reason and ends badly.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; exit 1; }
run() {
    local options=()
    [ "$1" = --now ] && options=("$1" "$2") && shift 2
    printf '%s\n' "$@" | "$program" --offline --size 768x1024 --data "$work/data" "${options[@]}" >"$work/out" 2>"$work/err"
}

run start 'wait 1' "shot $work/city.png" "save $work/save.json" tree || fail "A good script failed: $(cat "$work/err")"
[ "$(identify -format %wx%h "$work/city.png")" = 768x1024 ] || fail "The picture is not of the window's size"
python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$work/save.json" || fail "The save is not JSON"
grep -q '^GameScene @' "$work/out" || fail "The tree does not show the scene"
[ -d "$work/data/player" ] || fail "The game did not keep its files in --data"

# The clock keeps the local time of the zone that TZ names: a game that plays across the end of summer time in Chile
# stamps its saves first with the summer offset, then with the winter one, and never runs back. In UTC the offset is
# naught. Each names its zone, whatever the machine's is.
stamp() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["DateTimeSave"])' "$1"; }
TZ=America/Santiago run --now 2034-04-01T23:50:00 start "save $work/summer.json" 'wait 700' "save $work/winter.json" ||
    fail "A game in a time zone failed: $(cat "$work/err")"
[[ $(stamp "$work/summer.json") == 2034-04-01T23:5*-03:00 ]] || fail "Summer is stamped $(stamp "$work/summer.json")"
[[ $(stamp "$work/winter.json") == 2034-04-02T00:0*-04:00 ]] || fail "Winter is stamped $(stamp "$work/winter.json")"
rm -rf "$work/data"
TZ=UTC run --now 2034-04-01T23:50:00 start "save $work/utc.json" || fail "A game in UTC failed: $(cat "$work/err")"
[[ $(stamp "$work/utc.json") == 2034-04-01T23:5*+00:00 ]] || fail "UTC is stamped $(stamp "$work/utc.json")"
rm -rf "$work/data"

# The end of a script leaves the game as a player does, and what its last line changed is in the next game: here a
# letter taken, which nothing else writes to the disk at once.
run 'skip 80' settle 'tap mailBoxButton' 'wait 1' 'tap DetailedMailItemViewBox_0/open' 'wait 1' \
    'tap ViewDetailedMail/take' || fail "The letter could not be taken: $(cat "$work/err")"
run start "save $work/after.json" || fail "The game after the letter failed: $(cat "$work/err")"
python3 -c 'import json, sys; sys.exit(not json.load(open(sys.argv[1]))["MailDataLocal"]["FirstMail"])' \
    "$work/after.json" || fail "The letter taken on the script's last line was lost at its end"
rm -rf "$work/data"

# Offline, the failed requests that start-up logs are expected, and the bot and the monkey play on.
run start 'autoplay 2' 'monkey 50' || fail "The bot or the monkey stopped offline: $(cat "$work/err")"

# A game that ends while its templates are still being compiled in the background ends well. The list of what the
# town loaded on its way in last time names every template, so that the compiling outlasts the title.
export XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_CACHE_HOME/orvale/templates"
root=$(cd "$(dirname "$0")/../.." && pwd)
find "$root/content/templates" "$root/build/content/templates" -name '*.qml' -printf '%f\n' 2>/dev/null |
    sed 's/\.qml$//; s/[ -]//g' >"$XDG_CACHE_HOME/orvale/templates/GameScene.txt"
for script in 'wait 4' 'start;relaunch;wait 4'; do
    IFS=';' read -ra lines <<<"$script"
    run "${lines[@]}" || fail "'$script' ended badly while templates were compiling: $(tail -3 "$work/err")"
done

# Templates that a full disk compiled only in part are compiled again, once, instead of crashing every start.
find "$XDG_CACHE_HOME/orvale/qmlcache" -name '*.qmlc' -size +1k -exec truncate -s 1024 {} +
run start || fail "A start on templates compiled in part ended badly: $(tail -3 "$work/err")"
grep -q 'compiled templates were cut short' "$work/err" || fail "The start did not say so: $(cat "$work/err")"
run start || fail "The next start ended badly: $(tail -3 "$work/err")"
if grep -q 'cut short' "$work/err"; then fail "The next start found templates cut short again"; fi

# Each failing script, and what the driver must say of its last line.
while IFS='|' read -r script reason; do
    IFS=';' read -ra lines <<<"$script"
    if run "${lines[@]}"; then fail "'$script' did not fail"; fi
    grep -qF "line ${#lines[@]}: ${lines[-1]}: $reason" "$work/err" || fail "'$script' said: $(cat "$work/err")"
done <<'CASES'
show ViewExitGame|There is no game to show it in
start;tap nowhere|Nothing on screen is called nowhere
start;tree nowhere|Nothing on screen is called nowhere
start;until nowhere|Waited in vain for nowhere
start;show ViewNowhere|An error was logged
start;frobnicate|Unknown command
CASES

# A line that fails leaves what there is of the evidence, before a game has started too, and ends badly, not crashing.
for script in 'show ViewExitGame' 'start;tap nowhere'; do
    IFS=';' read -ra lines <<<"$script"
    rm -f "$work"/evidence.*
    status=0
    printf '%s\n' "${lines[@]}" | "$program" --offline --data "$work/data" --evidence "$work/evidence" \
        >/dev/null 2>"$work/err" || status=$?
    [ $status = 1 ] || fail "'$script' with --evidence ended with $status: $(tail -3 "$work/err")"
    [ -s "$work/evidence.png" ] && [ -s "$work/evidence.txt" ] || fail "'$script' left no screen: $(cat "$work/err")"
done
