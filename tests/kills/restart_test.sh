#!/usr/bin/env bash
# usage: restart_test.sh PROGRAM   (under xvfb-run)
# A start right after a kill finds the folder's lock still held for a moment, while the system takes the killed copy
# down: it waits for it and plays. A start while the game really runs says so in a window of its own, and ends when
# the player closes it.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work
folder=$work/orvale
mkdir -p "$folder"

fail() { echo "$*" >&2; exit 1; }
window_of() { timeout 60 xdotool search --sync --onlyvisible --pid "$1" | head -1; }
# Still running after a few seconds: it did not give up on the folder.
plays() { sleep 3; kill -0 "$1" 2>/dev/null || fail "$2"; }

# A lock whose owner leaves 0.4 s after the start began, as a killed copy's does.
flock --exclusive "$folder" sleep 0.4 &
sleep 0.1
"$program" --scene Gallery 2>"$work/late.log" &
late=$!
plays $late "It gave up on a lock that was let go 0.3 s later: $(cat "$work/late.log")"
window_of $late >/dev/null

# A real kill, and a start at once.
for round in 1 2 3; do
    kill -9 $late
    "$program" --scene Gallery 2>"$work/again.log" &
    late=$!
    plays $late "Round $round: the start after a kill -9 gave up: $(cat "$work/again.log")"
    window_of $late >/dev/null
done

# A second copy while the first plays: a notice of its own, no game, and the first keeps playing.
"$program" --scene Gallery 2>"$work/second.log" &
second=$!
notice=$(window_of $second) || fail "The second copy showed no window: $(cat "$work/second.log")"
sleep 1
import -window "$notice" "$work/notice.png"
[ "$(identify -format %k "$work/notice.png")" -gt 20 ] || fail "The notice is blank"
[ -n "${NOTICE_PNG:-}" ] && cp "$work/notice.png" "$NOTICE_PNG"
grep -q "already running" "$work/second.log" || fail "The second copy said nothing on its standard error"
kill -0 $second 2>/dev/null || fail "The notice closed by itself"
# Its button, at the foot of the window.
read -r width height < <(xdotool getwindowgeometry --shell "$notice" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | xargs)
xdotool mousemove --window "$notice" $((width / 2)) $((height - 42)) click 1
for _ in $(seq 50); do kill -0 $second 2>/dev/null || break; sleep 0.2; done
kill -0 $second 2>/dev/null && fail "The notice did not close on its button"
status=0
wait $second || status=$?
[ $status = 1 ] || fail "The second copy ended with $status"
kill -0 $late 2>/dev/null || fail "The first copy ended"
echo "A start after a kill waits for the lock; a second copy says so in a window"
