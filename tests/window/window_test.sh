#!/usr/bin/env bash
# usage: window_test.sh PROGRAM   (under xvfb-run)
# Opens the control gallery in a real window with each renderer: both must draw the same picture, and a real click
# must flip a switch. Without a display it must say so.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work

switch_area=90x50+216+384
# Above the row with the particles and the spinner, which never stand still.
still_area=540x600+0+0

shoot() { import -window "$window" -crop "$2" +repage "$work/$1.png"; }
# How many pixels differ by more than a renderer's own rounding.
difference() { compare -metric AE -fuzz 25% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
eventually() {
    for _ in $(seq 100); do "$@" && return; sleep 0.2; done
    echo "Never happened: $*" >&2
    return 1
}
is_drawn() { shoot "$1" "$still_area" && [ "$(identify -format %k "$work/$1.png")" -gt 1000 ]; }
has_flipped() { shoot after "$switch_area" && [ "$(difference before after)" -gt 500 ]; }

# Without a display, or with one that cannot be reached, the game says so in one line.
for display in "env -u DISPLAY -u WAYLAND_DISPLAY" "env DISPLAY=:999"; do
    said=$($display "$program" 2>&1) && { echo "It ran with $display"; exit 1; }
    if [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != Orvale* ]]; then echo "With $display it said: $said"; exit 1; fi
done

for renderer in QT_QUICK_BACKEND=software QSG_RHI_BACKEND=opengl; do
    env "$renderer" "$program" --scene Gallery 2>"$work/log" &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvale$')
    eventually is_drawn "${renderer#*=}"
    shoot before "$switch_area"
    xdotool mousemove --window "$window" 260 408 click 1
    eventually has_flipped
    # Again, now that the window has surely drawn all of itself.
    shoot "${renderer#*=}" "$still_area"
    kill %%
    wait %% || true
    # With no sound device and the game's own folders, a plain start has nothing to warn of.
    if grep -E '^(error|warning)' "$work/log"; then exit 1; fi
done

differing=$(difference software opengl)
echo "The renderers differ in $differing of 324000 pixels"
[ "$differing" -lt 5000 ]
