#!/bin/sh
# Drives the real program in a virtual screen, as a new user on an empty home folder would: draws a room, sets a door
# in it, saves, starts the program again, loads the drawing and checks what the screen shows.
# Usage: first-plan.sh path/to/velbrim
set -eu

program=$(realpath "$1")
work=$(mktemp -d)
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

velbrim=
screen=
finish() {
    [ -z "$velbrim" ] || kill "$velbrim" 2>/dev/null || true
    [ -z "$screen" ] || kill "$screen" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "first plan: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" "${TMPDIR:-/tmp}/first-plan-failure.png"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
screen=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual screen did not start"
export DISPLAY=":$(cat "$work/display")"

start() {
    "$program" >"$work/log" 2>&1 &
    velbrim=$!
    xdotool search --sync --onlyvisible --name '^Velbrim$' >/dev/null
    sleep 1
}

stop() {
    kill "$velbrim"
    wait "$velbrim" 2>/dev/null || true
    velbrim=
}

tap() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.4
}

drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 10)) $(($2 + ($4 - $2) * step / 10))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.4
}

# The colour of one screen pixel as rrggbb.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f
}

expect_pixel() {
    found=$(pixel "$1" "$2")
    [ "$found" = "$3" ] || fail "$4: $found at ($1, $2), not $3"
}

# The toolbar of a 1024 x 768 window, and the buttons of the preferences screen.
square_tool="336 29"
door_tool="480 29"
preferences="830 29"
save="511 412"
load="648 412"
done_button="882 485"

wall=666699
page=333388

start
tap $square_tool
drag 300 200 700 550
tap $door_tool
tap 500 200
expect_pixel 400 200 $wall "the room has no top wall"
expect_pixel 530 200 $page "the door leaves no gap in its wall"

tap $preferences
tap $save
tap 511 172
xdotool type --delay 40 "first flat"
tap 395 237
saved="$HOME/Documents/Velbrim/first flat.velbrim"
[ -f "$saved" ] || fail "SAVE wrote no file"
grep -q '"type":8[,}]' "$saved" && grep -q '"type":16[,}]' "$saved" || fail "the file lacks the walls or the door"
tap 511 424
tap $done_button
stop

start
expect_pixel 400 200 $page "a new run does not start empty"
tap $preferences
tap $load
tap 300 40
tap 899 519
expect_pixel 400 200 $wall "the loaded drawing has no top wall"
expect_pixel 530 200 $page "the loaded door leaves no gap"
expect_pixel 299 370 $wall "the loaded drawing has no left wall"

echo "first plan: drawn, saved, loaded"
