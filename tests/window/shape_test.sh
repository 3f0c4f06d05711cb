#!/usr/bin/env bash
# usage: shape_test.sh PROGRAM
# The window in a real window manager, on screens of several sizes, each under its own X server: a window left
# maximised opens so and, restored, goes back to the size it was left at, frame and all on the screen; a player can
# make the window as small as the game's shortest canvas, and it opens at that size again; a window moved opens where it
# was left, and one left where no screen shows now opens on the screen.
set -euo pipefail
program=$1
for tool in xvfb-run openbox wmctrl xprop xwininfo xdotool; do
    command -v $tool >/dev/null || { echo "No $tool here: the window's shape is not checked"; exit 77; }
done

if [ -z "${SHAPE_CASE:-}" ]; then
    # A screen, the size the window was left at ("-" for a first start) and whether maximised, and what must hold.
    cases=(
        "1024x768 540x743 maximised restores-to-kept"
        "1024x768 540x960 maximised restores-to-room"
        "1366x768 700x740 maximised restores-to-kept"
        "1680x1050 840x1030 plain opens-cut-to-room"
        "1366x768 683x760 plain opens-cut-to-room"
        "1024x768 540x960 full-screen restores-to-room"
        "1440x900 - plain shrinks-to-smallest"
        "1920x1080 - plain shrinks-to-smallest"
        "1024x600 - plain smallest-is-the-room"
        "1920x1080 540x720 plain keeps-its-place"
        "1280x720 600x680@3000,40 plain off-screen-place-forgotten"
    )
    failed=0
    # Each case's display is looked for from a number of its own, away from the other tests' displays: two searches
    # from the same number at once may both take it, and the second case would then run on the first one's display.
    number=300
    for case in "${cases[@]}"; do
        read -r screen _ <<<"$case"
        number=$((number + 10))
        SHAPE_CASE=$case xvfb-run -a -n $number -s "-screen 0 ${screen}x24" "$0" "$program" || failed=$((failed + 1))
    done
    exit $((failed > 0))
fi

read -r screen kept state check <<<"$SHAPE_CASE"
screen_width=${screen%x*} screen_height=${screen#*x}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
mkdir -p "$work/orvale"
fail() { echo "On $screen, left $kept $state: $*" >&2; exit 1; }
eventually() {
    for _ in $(seq 100); do "$@" && return; sleep 0.2; done
    return 1
}

if [ "$kept" != - ]; then
    maximised=$([ "$state" = maximised ] && echo true || echo false)
    full=$([ "$state" = full-screen ] && echo true || echo false)
    place=
    if [[ $kept == *@* ]]; then
        corner=${kept#*@} kept=${kept%@*}
        place=", \"x\": ${corner%,*}, \"y\": ${corner#*,}"
    fi
    echo "{\"windowSize\": {\"width\": ${kept%x*}, \"height\": ${kept#*x}, \"maximized\": $maximised," \
        "\"fullScreen\": $full$place}}" >"$work/orvale/settings.json"
fi

openbox >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

start() {
    "$program" --scene Gallery 2>>"$work/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -1)
    # Framed, and settled at the size that the game gives it once it knows its frame.
    sleep 2.5
}
quit() {
    kill $game
    wait $game || true
}
size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# The frame's left, right, top and bottom, as the window manager tells them.
read_frame() {
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}
# The window and its frame lie on the screen.
on_screen() {
    read_frame
    local x y
    read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    local size
    size=$(size)
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + ${size%x*} + right)) -le "$screen_width" ] &&
        [ $((y + ${size#*x} + bottom)) -le "$screen_height" ]
}
# The frame's top-left corner on the screen.
corner() {
    read_frame
    xwininfo -id "$window" |
        awk -v l="$left" -v t="$top" '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x - l "," y - t}'
}
is_corner() { [ "$(corner)" = "$1" ]; }
minimum() { xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p'; }
is_size() { [ "$(size)" = "$1" ]; }

start
read_frame
room_height=$((screen_height - top - bottom))
case $check in
restores-to-kept | restores-to-room)
    if [ "$state" = full-screen ]; then
        xprop -id "$window" _NET_WM_STATE | grep -q FULLSCREEN || fail "it did not open full screen"
        wmctrl -i -r "$window" -b remove,fullscreen
    else
        xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_VERT || fail "it did not open maximised"
        wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    fi
    sleep 1.5
    # A plain window's frame, which a maximised one lacks.
    read_frame
    room_height=$((screen_height - top - bottom))
    wanted=$([ "$check" = restores-to-kept ] && echo "$kept" || echo "540x$room_height")
    eventually is_size "$wanted" || fail "restored at $(size), not $wanted"
    eventually on_screen || fail "restored at $(size), its frame past the screen's edge"
    ;;
shrinks-to-smallest)
    [ "$(minimum)" = 540x720 ] || fail "the least size is $(minimum), not 540x720"
    xdotool windowsize "$window" 540 720
    eventually is_size 540x720 || fail "shrunk to $(size), not 540x720"
    sleep 1
    quit
    start
    eventually is_size 540x720 || fail "left at 540x720, it opened at $(size)"
    ;;
opens-cut-to-room)
    # Left as tall as the screen, frame and all: it opens as wide, as tall as the room.
    wanted="${kept%x*}x$room_height"
    eventually is_size "$wanted" || fail "opened at $(size), not $wanted"
    eventually on_screen || fail "opened at $(size), its frame past the screen's edge"
    quit
    start
    eventually is_size "$wanted" || fail "the second start opened at $(size), not $wanted"
    ;;
keeps-its-place)
    before=$(corner)
    xdotool windowmove "$window" 237 41
    eventually eval '[ "$(corner)" != "$before" ]' || fail "moved, its frame stayed at $before"
    sleep 1
    moved=$(corner)
    quit
    start
    eventually is_corner "$moved" || fail "left at $moved, it opened at $(corner)"
    ;;
off-screen-place-forgotten)
    eventually on_screen || fail "left at 3000,40 past the screen, it opened at $(corner), past the screen's edge"
    ;;
smallest-is-the-room)
    [ "$(minimum)" = "540x$room_height" ] || fail "the least size is $(minimum), not 540x$room_height"
    eventually on_screen || fail "opened at $(size), its frame past the screen's edge"
    ;;
esac
held=$(size)
quit
if grep -E '^(error|warning)' "$work/log"; then exit 1; fi
echo "On $screen, left $kept $state: $check holds at $held"
