#!/usr/bin/env bash
# usage: typing_test.sh PROGRAM DRIVE
# A hint that types itself in finishes its sentence in a real window, under a real window manager, as it does offscreen:
# a player of level 3 with no name opens the settings, and a few seconds later the name bubble shows the whole of
# "Pick a name…" in Spanish, the longer of the two, pixel for pixel as the offscreen game draws it.
set -euo pipefail
program=$1 drive=$2
for tool in xvfb-run openbox wmctrl xdotool import compare; do
    command -v $tool >/dev/null || { echo "No $tool here: typing in a real window is not checked"; exit 77; }
done
if [ -z "${TYPING_DISPLAY:-}" ]; then
    TYPING_DISPLAY=1 exec xvfb-run -a -n 450 -s "-screen 0 1280x1200x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work LANG=es_MX.UTF-8
fail() { echo "$*" >&2; exit 1; }
eventually() {
    for _ in $(seq 100); do "$@" && return; sleep 0.2; done
    return 1
}

# The canvas's own size, so that a window pixel is a canvas unit; the bubble and the gear, as the offscreen game lays
# them out there.
size=540x960
bubble=249x47+169+441
# The same with room about it: the real window may lay the canvas out a few pixels off.
around=269x67+159+431
gear=30x30+494+23
"$drive" --data "$work/orvale" --size $size >"$work/drive.log" 2>&1 <<EOF || fail "the offscreen game failed: $(tail -3 "$work/drive.log")"
skip 3
settle
shot $work/town.png
tap settingsButton
wait 3
shot $work/settings.png
expect nameHint/hintText ¡Elige un nombre para que los vecinos te conozcan!
tree nameHint
EOF
# The picture to compare with holds the whole sentence, not one that stopped typing offscreen as well.
if grep -F "(typed" "$work/drive.log"; then fail "the hint never finished typing offscreen"; fi
echo "{\"windowSize\": {\"width\": ${size%x*}, \"height\": ${size#*x}, \"maximized\": false}}" >"$work/orvale/settings.json"

openbox >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"
"$program" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -1)

shoot() { import -window "$window" -crop "$2" +repage "$work/$1.png"; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$3.png"; }
# How many pixels differ by more than a renderer's own rounding.
difference() { compare -metric AE -fuzz 25% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
crop town "$gear" gear_offscreen
crop settings "$bubble" bubble_offscreen
[ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')" = $size ] ||
    fail "the window is $(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}'), not $size"

# The town, once whatever greets the start has been closed with the back key, as a player would.
in_town() {
    shoot gear "$gear"
    [ "$(difference gear gear_offscreen)" -lt 60 ] && return
    xdotool key --window "$window" Escape
    sleep 1
    return 1
}
# Then left alone long enough for the frames to slow to the pace of a screen at rest, with nothing opening meanwhile.
for tries in $(seq 6); do
    eventually in_town || fail "the town never showed its settings button"
    sleep 8
    in_town && break
    [ "$tries" -lt 6 ] || fail "the town never stayed quiet"
done
xdotool mousemove --window "$window" 509 38 click 1
sleep 4
shoot bubble "$around"
# The least difference over the offsets within that room.
differing=11703
for dy in $(seq 0 20); do
    for dx in $(seq 0 20); do
        convert "$work/bubble.png" -crop "${bubble%%+*}+$dx+$dy" +repage "$work/shifted.png"
        shifted=$(difference shifted bubble_offscreen)
        [ "$shifted" -ge "$differing" ] || differing=$shifted
    done
done
echo "The name bubble differs from the offscreen one in $differing of 11703 pixels"
[ "$differing" -lt 250 ] || { cp "$work/bubble.png" /tmp/typing_test_bubble.png; fail "the hint never finished typing"; }
