#!/usr/bin/env bash
# The real program, as a person starts it: desktop_test.sh PROGRAM
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# The display libraries keep memory until the process ends. The game's own leaks are caught by the other tests.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 "$work/log" >&2 || true
    exit 1
}

# eventually WHAT COMMAND…: repeats the command until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.2
    done
}

# refused TEXT OPTION…: the game must fail with one line that holds the text.
refused() {
    local text=$1 said
    shift
    if said=$(timeout 60 "$game" "$@" 2>&1); then fail "started with $*"; fi
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

logged() { grep -q "$1" "$work/log"; }
click_until_logged() { xdotool mousemove --window "$window" "$1" "$2" click 1 && sleep 0.2 && logged "$3"; }

start() {
    : >"$work/log"
    (cd / && exec "$game" --profile "$work/profile" --size 320x568 --verbose) 2>>"$work/log" &
    pid=$!
    eventually "loading never finished" logged "loading step 101"
    window=$(xdotool search --name '^Morrowkeep$')
}

stop() {
    kill "-$1" "$pid"
    wait "$pid" || fail "exit code $? after SIG$1"
    if logged "Assert failed\|Cannot \|No sprite frame"; then fail "the log has errors"; fi
}

"$game" --help | grep -q -- --profile || fail "no help"
refused "--size" --size huge
refused "--colour" --colour
refused "no data package" --data "$work/nothing" --profile "$work/profile"
refused "Cannot write to the profile" --profile /proc/morrowkeep
mkdir -p "$work/unreadable/user-data.dat"
refused "Cannot read the save file $work/unreadable/user-data.dat: Is a directory" --profile "$work/unreadable"
[[ -d $work/unreadable/user-data.dat && ! -e $work/unreadable/user-data.dat.damaged ]] || fail "the unreadable save moved"

Xvfb -displayfd 3 -screen 0 800x800x24 -noreset 3>"$work/display" 2>/dev/null &
eventually "Xvfb did not start" test -s "$work/display"
export DISPLAY=":$(<"$work/display")"

# The opening story takes half a minute of real time, so this player has seen it.
mkdir -p "$work/profile"
echo '<plist><dict><key>Morrowkeep_StoryFlag</key><integer>1</integer></dict></plist>' >"$work/profile/settings.plist"
start
refused "Another Morrowkeep" --profile "$work/profile"
eventually "a kingdom takes no click" click_until_logged 66 190 "world 8 selected"
eventually "the question takes no click" click_until_logged 112 396 "onSceneEnter(0)"
rm "$work/profile/user-data.dat"
stop TERM
[[ -s $work/profile/user-data.dat ]] || fail "SIGTERM did not save"

start
eventually "the game did not resume in its world" logged "onSceneEnter(0)"
stop INT
