#!/usr/bin/env bash
# usage: same_game_test.sh PROGRAM
# The same script, date and seed play the same game whatever the environment: the bot plays into the guild and its
# bingo card under environments and working folders of different sizes, and the saves and the bot's reports agree.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; exit 1; }

padding() { head -c "$1" /dev/zero | tr '\0' a; }
sizes=(1 10 100)
for size in "${sizes[@]}"; do
    folder=$work/$(padding "$size")
    mkdir -p "$folder"
    (cd "$folder" && printf 'autoplay 14\nsave save.json\n' |
        env PADDING="$(padding "$size")" "$program" --now 2028-10-05T08:00:00 --seed 31337 >report 2>err) &
done
for _ in "${sizes[@]}"; do wait -n || fail "A run failed: $(cat "$work"/*/err)"; done

# The device's own id is drawn anew on every install, and so are the ids that the server gives.
same() {
    sed -E 's/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}/ID/g' "$1/save.json" >"$1/same.json"
}
first=$work/$(padding 1)
same "$first"
grep -q '"Quest"' "$first/same.json" || fail "The save has no quests"
grep -q 'Bingo' "$first/report" || fail "The bot did not reach the guild's bingo: $(cat "$first/report")"
for size in "${sizes[@]:1}"; do
    other=$work/$(padding "$size")
    same "$other"
    cmp -s "$first/report" "$other/report" ||
        fail "The bot's report differs with $size letters: $(diff "$first/report" "$other/report")"
    cmp -s "$first/same.json" "$other/same.json" ||
        fail "The save differs with $size letters: $(diff "$first/same.json" "$other/same.json" | head -20)"
done
