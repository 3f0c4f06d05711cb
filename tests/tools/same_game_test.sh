#!/usr/bin/env bash
# usage: same_game_test.sh PROGRAM
# The same script, date and seed play the same game whatever the environment: under environments and working folders
# of different sizes, the bot plays into the guild and its bingo card, and from a made-up save to the friends that the
# server suggests, and the saves and the bot's reports agree.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; exit 1; }
padding() { head -c "$1" /dev/zero | tr '\0' a; }

# The device's own id is drawn anew on every install, and so are the ids that the server gives.
masked() { sed -E 's/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}/ID/g' "$1/save.json" >"$1/masked.json"; }

sizes=(1 10 100)
while IFS='|' read -r name script met; do
    for size in "${sizes[@]}"; do
        folder=$work/$name/$(padding "$size")
        mkdir -p "$folder"
        (cd "$folder" && printf "$script\nsave save.json\n" |
            env PADDING="$(padding "$size")" XDG_CACHE_HOME="$folder/cache" "$program" --now 2028-10-05T08:00:00 --seed 31337 >report 2>err) &
    done
    for _ in "${sizes[@]}"; do wait -n || fail "A run of '$script' failed: $(cat "$work/$name"/*/err)"; done

    first=$work/$name/$(padding 1)
    masked "$first"
    grep -q "$met" "$first/report" || fail "'$script' did not meet $met: $(cat "$first/report")"
    for size in "${sizes[@]:1}"; do
        other=$work/$name/$(padding "$size")
        masked "$other"
        cmp -s "$first/report" "$other/report" ||
            fail "'$script' reports otherwise with $size letters: $(diff "$first/report" "$other/report")"
        cmp -s "$first/masked.json" "$other/masked.json" ||
            fail "'$script' saves otherwise with $size letters: $(diff "$first/masked.json" "$other/masked.json" | head)"
    done
done <<'SCRIPTS'
guild|autoplay 14|Bingo
friends|skip 12\nautoplay 3|finished Friends
SCRIPTS
