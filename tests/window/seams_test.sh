#!/usr/bin/env bash
# usage: seams_test.sh DRIVE
# The dimmed town behind a popup shows no line between the ground's tiles in a real window, where the screen keeps
# what was drawn before and only what changed is drawn again: a pixel of the ground left out under the shade took it
# once more in every frame of the town's loops, a dark line along a tile's edge. The window is as large as a maximised
# one on a wide screen, with the canvas drawn at a fractional scale between bars; the town is zoomed out and back in,
# then the settings and the language open over it.
set -euo pipefail
drive=$1
for tool in xvfb-run openbox wmctrl xdotool import /usr/bin/python3; do
    command -v $tool >/dev/null || { echo "No $tool here: the shade's seams are not checked"; exit 77; }
done
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "No PIL here: the shade's seams are not checked"; exit 77; }
if [ -z "${SEAMS_DISPLAY:-}" ]; then
    # From a number of its own: the restart kills search from 550, and two searches from one number at once may both
    # take it, leaving one of them without a display of its own.
    SEAMS_DISPLAY=1 exec xvfb-run -a -n 600 -s "-screen 0 2560x1080x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
fail() { echo "$*" >&2; exit 1; }
eventually() {
    for _ in $(seq 100); do "$@" && return; sleep 0.2; done
    return 1
}

# Under a window manager, whose title bar leaves the window 1061 pixels of the screen's 1080.
openbox >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# The script's end is held open while the window is looked at, so that the game stays as it drew itself.
mkfifo "$work/script"
"$drive" --window --data "$work/orvale" --size 2560x1061 <"$work/script" >"$work/drive.log" 2>&1 &
game=$!
exec 3>"$work/script"
cat >&3 <<'SCRIPT'
skip 3
wait 2
zoom -30
wait 0.3
show Settings
wait 0.5
back
wait 0.5
zoom 3
wait 0.2
show Language
wait 4
SCRIPT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Orvale$' | head -1)
# Long past the script's last wait, which the game's clock runs through faster than a real one.
sleep 15
kill -0 $game 2>/dev/null || fail "the game stopped: $(tail -3 "$work/drive.log")"
import -window "$window" "$work/shown.png"
exec 3>&-

# A line is 30 pixels or more in a row, each as dark as the shade laid at least once more over its two neighbours,
# which match each other: what a tile's edge left out under it looks like, and no drawing of the town or a popup.
/usr/bin/python3 - "$work/shown.png" <<'CHECK' || { cp "$work/shown.png" /tmp/seams_test_shown.png; fail "seams under the shade (the window is in /tmp/seams_test_shown.png)"; }
import sys
from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()
SHADE, ALPHA = (0x23, 0x1A, 0x2B), 0xA6 / 255
LONGEST = 30


def shaded_again(one, at, other):
    one, at, other = pixels[one], pixels[at], pixels[other]
    if any(abs(a - b) > 6 for a, b in zip(one, other)):
        return False
    again = [(a + b) / 2 * (1 - ALPHA) + s * ALPHA for a, b, s in zip(one, other, SHADE)]
    return sum(one) - sum(at) >= 24 and all(s - 8 <= v <= e + 8 for v, e, s in zip(at, again, SHADE))


lines = []
for x in range(1, width - 1):
    run = 0
    for y in range(height):
        run = run + 1 if shaded_again((x - 1, y), (x, y), (x + 1, y)) else 0
        if run == LONGEST:
            lines.append(f"column {x} above {y}")
for y in range(1, height - 1):
    run = 0
    for x in range(width):
        run = run + 1 if shaded_again((x, y - 1), (x, y), (x, y + 1)) else 0
        if run == LONGEST:
            lines.append(f"row {y} left of {x}")
print("Lines under the shade:", ", ".join(lines) or "none")
sys.exit(1 if lines else 0)
CHECK
