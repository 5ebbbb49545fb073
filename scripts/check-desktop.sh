#!/bin/sh
# Plays the first minutes of the game on a desktop with a window manager, as a new player
# would, and records what the windows do: where the splash lands, whether the overview window
# stays where it is while its caption follows the calendar, whether the main window comes back
# at its normal size after the overview's double clicks, how the save dialog reads under an
# English locale, whether it refuses a read-only save and takes another name after, and how the
# program ends when its main window is closed while the citizen types (three times, with the
# exit status of each). Not part of `make run`, `make test` or CI: run it by hand.
#
#   scripts/check-desktop.sh [output folder] [build folder]
#
# Runs on a virtual X display (Xvfb, :12 to :19, the first free one) with openbox, from a
# program folder of its own in /tmp. Writes report.txt and PNG screenshots to the output
# folder (default: /tmp/velbo-desktop-check).
set -eu

out=$(realpath -m "${1:-/tmp/velbo-desktop-check}")
build=$(realpath -m "${2:-build}")
here=$(dirname "$0")

# --- What the check needs --------------------------------------------------------------------
# openbox      a plain window manager, which places, decorates, maximizes and minimizes windows
# xdotool      finds the game's windows, types keys and clicks
# x11-utils    xev (the overview window's map and unmap events), xwininfo, xprop, xdpyinfo
# wmctrl       asks the window manager to maximize, as the player's maximize box does
# imagemagick  import: screenshots
# xvfb, xauth  the virtual display
"$here/install-deps.sh" openbox xdotool x11-utils wmctrl imagemagick xvfb xauth

[ -x "$build/velbo" ] || make -C "$here/.." game BUILD="$build" >/dev/null
mkdir -p "$out"
report="$out/report.txt"
: > "$report"
say() { echo "$*" | tee -a "$report"; }

# --- A program folder, a display, a window manager --------------------------------------------
prog=$(mktemp -d /tmp/velbo-desktop.XXXXXX)
cp "$build/velbo" "$build/VelboChr.dat" "$prog/"
# The splash is shown (DebugMode 0); the mayor keeps the game's own first name.
printf '[Setting]\r\nDebugMode=0\r\n' > "$prog/Velbo.ini"
mkdir "$prog/saves"

display=""
for n in 12 13 14 15 16 17 18 19; do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "No free display among :12 to :19." >&2; exit 1; }
export DISPLAY="$display"

pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    rm -rf "$prog"
}
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids="$! $pids"
i=0
until xdpyinfo >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || { echo "Xvfb did not start." >&2; exit 1; }
    sleep 0.1
done
openbox --sm-disable >"$out/openbox.log" 2>&1 &
pids="$! $pids"
sleep 1

# The window of ours whose title matches, shown: its id, or nothing.
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# "x,y wxh" of a window's client area on the screen.
place() { xdotool getwindowgeometry "$1" | awk '/Position/ {p=$2} /Geometry/ {g=$2} END {print p " " g}'; }
wait_for() {
    i=0
    while [ -z "$(window "$1")" ]; do
        i=$((i + 1)); [ $i -lt 100 ] || { echo "No window \"$1\" appeared." >&2; exit 1; }
        sleep 0.1
    done
    window "$1"
}
shot() { import -window root "$out/$1.png"; say "screenshot: $out/$1.png"; }

# --- The splash ---------------------------------------------------------------------------------
say "display $display, screen 1280x1024, LANG=C.UTF-8"
(cd "$prog" && exec env -u LC_ALL -u LC_MESSAGES -u LC_TIME -u LANGUAGE LANG=C.UTF-8 ./velbo >"$out/game.log" 2>&1) &
pids="$! $pids"
splash=""
i=0
while [ $i -lt 100 ] && [ -z "$(window "Velbo")" ]; do
    for w in $(xdotool search --onlyvisible --classname velbo 2>/dev/null); do
        p=$(place "$w")
        case "$p" in *" 260x133") splash="$p" ;; esac
    done
    i=$((i + 1))
    sleep 0.05
done
say "splash: ${splash:-not seen} (centred on 1280x1024: 510,445 260x133)"

# --- A new game and the overview window ---------------------------------------------------------
main=$(wait_for "Velbo")
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
sleep 0.5
xdotool key alt+f; sleep 0.4; xdotool key Return     # ｼｽﾃﾑ → フリーマップ開始
sleep 1; xdotool key Return                           # the mayor's name as it stands
sleep 1.5
xdotool key alt+f; sleep 0.4
for k in 1 2 3 4; do xdotool key Down; sleep 0.1; done
xdotool key Return                                    # ｼｽﾃﾑ → マップ表示
overview=$(wait_for "年目|マップ")
say "main window: $(place "$main")"

# Every map and unmap the overview window's own window goes through, from here on.
xev -id "$overview" -event structure > "$out/overview-events.log" 2>&1 &
xevpid=$!
pids="$xevpid $pids"
sleep 0.5
say "overview position samples (one a second for 60 s: caption, client place):"
first=$(place "$overview")
moved=0
for s in $(seq 1 60); do
    now=$(place "$overview")
    [ "$now" = "$first" ] || moved=$((moved + 1))
    say "  $s s  $(xdotool getwindowname "$overview")  $now"
    sleep 1
done
unmaps=$(grep -c "^UnmapNotify" "$out/overview-events.log" || true)
maps=$(grep -c "^MapNotify" "$out/overview-events.log" || true)
say "overview: $moved of 60 samples away from $first; $unmaps unmaps, $maps maps"
shot overview

# --- Maximize, and the overview's double clicks -------------------------------------------------
normal=$(place "$main")
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
sleep 1
say "main maximized:      $(place "$main")"
xdotool mousemove --window "$overview" 120 120 click --repeat 2 --delay 120 1
sleep 1
say "after a double click: main $(xwininfo -id "$main" | awk '/Map State/ {print $3}'), state $(xprop -id "$main" _NET_WM_STATE | cut -d= -f2)"
xdotool mousemove --window "$overview" 120 120 click --repeat 2 --delay 120 1
sleep 1
restored=$(place "$main")
say "after another:        $restored, state $(xprop -id "$main" _NET_WM_STATE | cut -d= -f2)"
case "$restored" in *" ${normal#* }") say "main window back at its normal size (${normal#* })" ;;
*) say "main window NOT back at its normal size ${normal#* }" ;; esac
shot restored

# --- The save dialog under the English locale ----------------------------------------------------
save_dialog() {
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    sleep 0.3
    xdotool key alt+f; sleep 0.4
    for k in 1 2; do xdotool key Down; sleep 0.1; done
    xdotool key Return                                # ｼｽﾃﾑ → 名前をつけて保存
    wait_for "データ保存" >/dev/null
    sleep 1.5
}
save_dialog
xdotool type "town1.QfN"; xdotool key Return          # the first save
sleep 1
save_dialog
shot save-dialog
xdotool type "town1.QfN"; xdotool key Return          # the same name again: the replace question
sleep 1
shot replace-question
xdotool key Escape; sleep 0.5; xdotool key Escape      # no, and out of the dialog
sleep 0.5
say "saved: $(ls "$prog" | grep -c '\.QfN$') file(s)"

# --- A read-only save is refused by the save dialog, which stays open ---------------------------
cp "$prog/town1.QfN" "$prog/locked.QfN"
chmod a-w "$prog/locked.QfN"
save_dialog
xdotool type "locked.QfN"; xdotool key Return
sleep 1
shot read-only-refused
xdotool key Return; sleep 0.5                          # OK: back in the dialog
xdotool key ctrl+a; xdotool type "town2.QfN"; xdotool key Return
sleep 1
say "after the refusal and another name: $(ls "$prog" | grep '\.QfN$' | tr '\n' ' ')"

# --- The main window closed while the citizen types, three times --------------------------------
wmctrl -i -c "$main"
wait_gone() {
    i=0
    while kill -0 "$1" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 200 ] || { echo "still running"; return; }
        sleep 0.05
    done
}
sleep 1
for run in 1 2 3; do
    (cd "$prog" && exec env LANG=C.UTF-8 ./velbo >>"$out/game.log" 2>&1) &
    game=$!
    pids="$game $pids"
    sleep 0.5
    main=$(wait_for "Velbo")
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    sleep 0.5
    xdotool key alt+f; sleep 0.4; xdotool key Return   # フリーマップ開始
    sleep 1; xdotool key Return; sleep 1.5
    xdotool key alt+v; sleep 0.4; xdotool key Down; sleep 0.2; xdotool key Return   # 情報 → 街の声
    sleep 1
    [ "$run" -eq 1 ] && shot typing
    start=$(date +%s%N)
    wmctrl -i -c "$main"
    status=0
    wait "$game" || status=$?
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    say "close during the typing, run $run: exit status $status after $took ms"
done
