#!/bin/sh
# The real KORVALE.exe under Wine, used from outside as a user would: its
# window opens at its place and size, a press of the first sign button
# writes the sign in red into the result label, "CHIUDI" ends the program
# with exit status 0, and so does Alt+F4 in a second run. Saves a
# screenshot of the window after the press.
#
# Needs DISPLAY and WINEPREFIX (scripts/with-display sets both), xdotool
# and ImageMagick. Usage: korvale_end_to_end.sh KORVALE.exe OUTPUT_DIR
set -u

exe=$1
out=$2
pid=""

# Client-area pixels of the controls: their stored twips divided by 15.
COMMAND1_CENTRE="48 64"
COMMAND13_CENTRE="224 264"
LABEL3_AREA="169x33+8+248"

fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] ||
    fail "DISPLAY and WINEPREFIX must be set: run under scripts/with-display"
mkdir -p "$out"

# Every wait is bounded: tenths of a second.
retry() {
    tries=$1
    shift
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

# Wine's output goes to files: a helper process would hold a pipe open.
start() {
    wine "$exe" >"$out/$1.out" 2>"$out/$1.err" </dev/null &
    pid=$!
    retry 300 find_window || fail "$1: no window titled SEGNI ZODIACALI"
}

find_window() {
    kill -0 "$pid" 2>/dev/null || fail "KORVALE.exe ended before its window showed"
    window=$(timeout 5 xdotool search --onlyvisible --name '^SEGNI ZODIACALI$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# With no window manager the X window is the client area alone.
capture() {
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}

label3_red_pixels() {
    convert "$1" -crop "$LABEL3_AREA" +repage txt:- | grep -ci '#FF0000'
}

label3_shows_red() {
    capture "$out/after_press.png" && [ "$(label3_red_pixels "$out/after_press.png")" -gt 0 ]
}

exited() { ! kill -0 "$pid" 2>/dev/null; }

ends_with_status_0() {
    retry 150 exited || fail "$1: KORVALE.exe is still running"
    wait "$pid"
    status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "$1: KORVALE.exe ended with status $status"
}

# Run 1: a sign, then "CHIUDI".
start chiudi
eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y ${WIDTH}x$HEIGHT" = "345,255 274x290" ] ||
    fail "the client area is at $X,$Y ${WIDTH}x$HEIGHT, not at 345,255 274x290"
capture "$out/before_press.png"
[ "$(label3_red_pixels "$out/before_press.png")" -eq 0 ] || fail "Label3 shows red before any press"

timeout 5 xdotool mousemove --window "$window" $COMMAND1_CENTRE click 1
retry 50 label3_shows_red || fail "Label3 shows no red after Command1 was pressed"
cp "$out/after_press.png" "$out/screenshot.png"

timeout 5 xdotool mousemove --window "$window" $COMMAND13_CENTRE click 1
ends_with_status_0 "CHIUDI"

# Run 2: Alt+F4. Keys go where the X focus is; with no window manager the
# focus follows the pointer, so it is put over the window first.
start alt_f4
timeout 5 xdotool mousemove --window "$window" 137 4 windowfocus "$window" key alt+F4
ends_with_status_0 "Alt+F4"

echo "KORVALE.exe: window, press, CHIUDI and Alt+F4 as expected; screenshot in $out/screenshot.png"
