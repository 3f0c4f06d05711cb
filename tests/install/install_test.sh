#!/usr/bin/env bash
# usage: install_test.sh BUILD_FOLDER
# Installs the game and starts it from its desktop entry: from another folder, with nothing of the checkout in use
# and nothing of the installation writable. Then treats it as a desktop would, with a second launch and a logout.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix="$work/my games"
save=$work/home/.local/share/orvale/player/.data_cache.bin

fail() { cat "$work/log"; echo "$1"; exit 1; }
eventually() {
    for _ in $(seq 600); do "$@" && return; sleep 0.2; done
    fail "Never happened: $*"
}
field() { sed -n "s/^$1=//p" "$prefix/share/applications/org.orvale.game.desktop" | tr -d '"'; }
# Root may write anywhere, so the game is run as nobody.
[ "$(id -u)" != 0 ] || as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
launch() {
    cd /
    exec "${as_player[@]}" env -i HOME="$work/home" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$(field Exec)"
}
has_saved() { [ "$(stat -c %s "$save" 2>/dev/null || echo 0)" -gt 5000 ]; }

cmake --install "$1" --prefix "$prefix" >"$work/log"
mkdir -m 777 "$work/home"
chmod a+rx "$work"
chmod -R a-w "$prefix"
[ -s "$prefix/share/icons/hicolor/512x512/apps/$(field Icon).png" ] || fail "The entry's icon is missing"

launch 2>"$work/log" &
game=$!
eventually has_saved
if grep -F "$checkout" "/proc/$game/maps"; then fail "The installed game uses the checkout"; fi

# The second copy says so on its standard error and in a window, which waits for the player's OK: nobody is here
# to press it, so it is closed once it has spoken.
launch >"$work/second" 2>&1 &
second=$!
said_so() { grep -q "already running" "$work/second" || ! kill -0 $second 2>/dev/null; }
eventually said_so
kill -KILL $second 2>/dev/null || true
wait $second 2>/dev/null && fail "A second copy ran on the same save"
grep -q "already running" "$work/second" || fail "The second copy said: $(cat "$work/second")"
kill -0 $game || fail "A second copy ended the first"

before=$(cksum <"$save")
kill -TERM $game
wait $game || fail "A logout did not end the game in good order"
[ "$(cksum <"$save")" != "$before" ] || fail "A logout did not save"
if grep -q '^error' "$work/log"; then fail "Errors were logged"; fi
