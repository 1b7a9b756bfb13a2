#!/usr/bin/env bash
# Drives the main window on a real X server as a person would: Xvfb with the
# openbox window manager, keys sent with xdotool. Controls are reached with
# Tab, Shift+Tab, the arrow keys and mnemonics, never by a pixel position;
# the one mouse click (on the "NGS Blue Book File" row) is placed from a
# screenshot, by the highlighted current row. Windows are awaited by title
# with short time-outs, so a failing step fails in seconds. Three scenarios
# that once lost or hid data; after each one the files are checked.
#
#   1. A cancelled file dialog: the source format stays unchosen, and Enter
#      or Convert then runs no job that empties an existing file.
#   2. Jobs that convert no point (Done before the first typed point, an
#      empty source file) leave the existing target and report files alone.
#   3. A job from an empty file shows no point of the job before.
#   4. Esc closes an open drop-down list, the help window and nothing else:
#      the program keeps running, in the main window too.
#   5. Enter in a filter box chooses the first system it shows and converts
#      nothing; a chosen system the filter hides is chosen no more, so
#      Convert cannot convert into it; Enter in an open drop-down only
#      chooses the item.
#   6. Five starts and five keyboard jobs leave the main window and the
#      keyboard window where they were, to the pixel.
#
# Usage: scripts/window_scenarios.sh [folder with ostrel and VlDatum.dat] [display number]
# Needs Xvfb, openbox, xdotool, ImageMagick's import and python3-tk (for
# the clipboard). Screenshots of each step are left in the work folder when a
# check fails.
set -uo pipefail

build=$(cd "${1:-build}" && pwd)
display=":${2:-13}"
work=$(mktemp -d /tmp/ostrel-scenarios-XXXXXX)
failures=0
started=$(date +%s)

cleanup() {
  [[ -n "${program:-}" ]] && kill "$program" 2>/dev/null || true
  [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  if ((failures == 0)); then rm -rf "$work"; else echo "screenshots kept in $work"; fi
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

# The program in a folder of its own, so that its Ostrel.cdf and Ostrel.rpt
# are the scenario's; remembered settings go to the work folder too.
mkdir -p "$work/prog" "$work/config"
cp "$build/ostrel" "$build/ostrel-main" "$build/VlDatum.dat" "$work/prog/"
export XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=1
unset QT_QPA_PLATFORM
cd "$work"

check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "  ok    $what"
  else
    echo "  FAIL  $what"
    failures=$((failures + 1))
    import -window root "$work/failure-$failures.png" 2>/dev/null || true
  fi
}

same() { cmp -s "$1" "$2"; }

# Waits at most five seconds for a window whose title matches; prints its id.
# The search starts again when a window closes under it (an X error).
window() {
  local until=$((SECONDS + 5)) found
  while ((SECONDS < until)); do
    found=$(timeout $((until - SECONDS)) xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

gone() {  # gone TITLE: no such window within two seconds
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

none_shown() {  # none_shown TITLE: no such window appears within a second
  sleep 1
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Brings a window to the front, giving up after three seconds.
activate() { [[ -n "$1" ]] && timeout 3 xdotool windowactivate --sync "$1"; }

# Types into the window that has the focus.
keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
tabs() { for _ in $(seq "$1"); do keys Tab; done; }
backtabs() { for _ in $(seq "$1"); do keys shift+Tab; done; }

# Tab stops from the source format list down to the target one: the file box,
# "Browse…" (enabled once a file format is chosen), the filter box, the list
# of systems, the units and the adjustment (a group of radio buttons is one
# stop) and the lat-long notation.
# A program with another layout sets them in the environment.
: "${TO_TARGET:=7}" "${TO_TARGET_WITH_FILE:=8}"

start() {  # start: the main window, its source format list has the focus
  start_in_place
  xdotool windowmove --sync "$main" 0 0
  activate "$main"
}

start_in_place() {  # start_in_place: the main window where the last run left it
  "$work/prog/ostrel" >/dev/null 2>&1 &
  program=$!
  main=$(window '^Ostrel Program')
  [[ -n "$main" ]] || { echo "the main window did not open"; exit 1; }
  activate "$main"
}

running() { kill -0 "$program" 2>/dev/null && xdotool search --onlyvisible --name '^Ostrel Program' >/dev/null; }

# The number of the program's windows on the screen (an open list is one).
shown_windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }

# "X,Y WIDTHxHEIGHT" of a window, as the X server has it.
place_of() { xdotool getwindowgeometry "$1" | awk '/Position/ {p = $2} /Geometry/ {g = $2} END {print p, g}'; }

# Activates the main window again; the control that had the focus keeps it.
back() { activate "$main"; }

stop() {
  back
  keys ctrl+x
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill "$program" 2>/dev/null || true
  program=
}

clipboard() {
  python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())'
}

# Clicks ROWS rows below the current row of the source format list, which
# has the focus: the topmost, leftmost row in the highlight colour (blue), a
# band taller than the focus frame; its height is the row height.
click_below_current() {  # click_below_current ROWS
  local place
  place=$(import -window "$main" -depth 8 ppm:- | python3 -c '
import sys
_, width, height, _, pixels = sys.stdin.buffer.read().split(maxsplit=4)
width, height = int(width), int(height)
def blue(x, y):
    r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
    return b > r + 80 and b > g + 30
runs, top = [], None
for y in range(height + 1):
    on = y < height and sum(blue(x, y) for x in range(0, width, 4)) > 25
    if on and top is None: top = y
    if not on and top is not None: runs.append((y - top, top)); top = None
size, top = min((top, size) for size, top in runs if size > 6)[::-1]
edge = top + 1  # above the white text
left = next(x for x in range(width) if blue(x, edge))
right = next(x for x in range(left, width + 1) if x == width or not blue(x, edge))
print((left + right) // 2, top + size // 2 + int(sys.argv[1]) * size)
' "$1")
  [[ -n "$place" ]] || return 1
  xdotool mousemove --window "$main" $place click 1
}

# Types a name into the file dialog, as a person would; with "replace" also
# answers "Yes" to the question before replacing the file.
pick() {  # pick TITLE PATH [replace]
  local dialog
  dialog=$(window "^$1")
  [[ -n "$dialog" ]] || return 1
  activate "$dialog"
  xdotool type --delay 5 "$2"
  keys Return
  if [[ "${3:-}" == replace ]]; then
    for _ in $(seq 20); do [[ $(xdotool getactivewindow) != "$dialog" ]] && break; sleep 0.1; done
    keys alt+y
  fi
  gone "^$1"
}

escape_dialog() {  # escape_dialog TITLE: true when the dialog opened and Esc closed it
  local dialog
  dialog=$(window "^$1")
  [[ -n "$dialog" ]] || return 1
  activate "$dialog"
  keys Escape
  gone "^$1"
}

accept_layout() {  # the delimited layout dialog: "&Accept and Continue"
  local utility
  utility=$(window '^User-Defined Delimited Format')
  [[ -n "$utility" ]] || return 1
  activate "$utility"
  keys alt+a
  gone '^User-Defined Delimited Format'
}

answer_finished() {  # the one message at the end of a job without points
  local message
  message=$(window '^Finished')
  [[ -n "$message" ]] || return 1
  activate "$message"
  keys Return
  gone '^Finished'
}

printf 'KEEP %s\r\n' "thirty megabytes of earlier work" >keep_target.txt
printf 'OLD REPORT\r\n' >prog/Ostrel.rpt
cp keep_target.txt keep_target.orig
cp prog/Ostrel.rpt report.orig
printf '472530.12345,-932215.54321,Lake Point,101,300.5,,,\r\n' >survey_nad83.csv
printf '463017.5,-950007.25,Bridge,102,1000,,,\r\n' >one_point.csv
: >empty.csv

# The format rows: Keyboard, Comma Delimited File, Tolvar 80 Column File,
# NGS Blue Book File, ...; Screen only, Comma Delimited File, ... on the target.

echo "1. A cancelled file dialog"
start
keys Down Return
check "source: Comma Delimited File, its file chosen" pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
back
tabs $TO_TARGET_WITH_FILE
keys Down Return
check "target: Comma Delimited File, keep_target.txt" \
  pick 'Converted Coordinate Output file' "$work/keep_target.txt" replace
back
backtabs $TO_TARGET_WITH_FILE
check "a click on NGS Blue Book File, two rows below, opens its dialog" click_below_current 2
check "... and Esc closes it" escape_dialog 'Source Coordinate Input file'
back
keys Return alt+c
check "Enter and Convert then open no layout dialog" none_shown '^User-Defined Delimited Format'
check "... and no keyboard window" none_shown '^Ostrel Keyboard Coordinate Entry'
back
keys Home Down Return
pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
back
keys Down Down
check "arrow keys open no dialog" none_shown '^Source Coordinate Input file'
keys space
check "Space opens the dialog, Esc closes it" escape_dialog 'Source Coordinate Input file'
back
keys Return alt+c
check "Enter and Convert then run no job" none_shown '^User-Defined Delimited Format'
stop
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig

echo "2. Jobs that convert no point"
start
tabs $TO_TARGET
keys Down Return
pick 'Converted Coordinate Output file' "$work/keep_target.txt" replace
back
keys alt+c
check "the target layout dialog" accept_layout
entry=$(window '^Ostrel Keyboard Coordinate Entry')
check "the keyboard window opens" test -n "$entry"
activate "$entry"
keys alt+d
check "Done before any point: one message" answer_finished
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig
back
backtabs $TO_TARGET  # Alt+C leaves the focus on the target format list
keys Down Return
pick 'Source Coordinate Input file' "$work/empty.csv"
back
keys alt+c
accept_layout
accept_layout
check "an empty source: one message" answer_finished
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig
stop

echo "3. No stale rows"
start
keys Down Return
pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
back
keys alt+c
accept_layout
output=$(window '^Ostrel Coordinate Conversion Output')
check "the first job shows its point" test -n "$output"
activate "$output"
keys ctrl+a ctrl+c
check "... Lake Point" grep -q 'Lake Point' <(clipboard)
keys alt+r
gone '^Ostrel Coordinate Conversion Output' || true
back
tabs 2  # from the source format list past its file box to "Browse…"
keys space
pick 'Source Coordinate Input file' "$work/empty.csv"
back
keys alt+c
accept_layout
check "an empty source says no point was converted" answer_finished
check "... and shows no grid of the job before" none_shown '^Ostrel Coordinate Conversion Output'
back
keys space  # "Browse…" keeps the focus
pick 'Source Coordinate Input file' "$work/one_point.csv"
back
keys alt+c
accept_layout
output=$(window '^Ostrel Coordinate Conversion Output')
activate "$output"
keys ctrl+a ctrl+c
shown=$(clipboard)
check "the next job shows its own point" grep -q 'Bridge' <<<"$shown"
check "... and none of the first job" bash -c '! grep -q "Lake Point" <<<"$1"' _ "$shown"
keys alt+r
stop

echo "4. Esc never ends the program"
start
tabs $((TO_TARGET - 1))  # the lat-long notation list
base=$(shown_windows)
keys alt+Down
check "Alt+Down opens the notation list" test "$(shown_windows)" -gt "$base"
keys Escape
sleep 0.3
check "... Esc closes it" test "$(shown_windows)" -eq "$base"
check "... and the program runs on" running
tabs 7  # the accuracy list: past the target's formats, file, filter, list, units, adjustment
keys alt+Down
check "Alt+Down opens the accuracy list" test "$(shown_windows)" -gt "$base"
keys Escape Escape
sleep 0.3
check "... Esc closes it, a second Esc does nothing" running
keys F1
help=$(window '^Ostrel Help')
check "F1 opens the help" test -n "$help"
activate "$help"
keys Escape
check "... Esc closes it" gone '^Ostrel Help'
back
keys Escape
sleep 0.5
check "... and Esc in the main window ends nothing" running
stop

echo "5. Enter in a filter box converts nothing"
start
tabs $((TO_TARGET + 2))  # the target's filter box
xdotool type --delay 20 harlow
keys Return
check "Enter chooses Harlow County and converts nothing" none_shown '^Ostrel Keyboard Coordinate Entry'
keys ctrl+a
xdotool type --delay 20 bell
keys alt+c
check "Harlow County hidden by the filter: Convert does nothing" \
  none_shown '^Ostrel Keyboard Coordinate Entry'
keys ctrl+a
xdotool type --delay 20 bell
keys Return
check "Enter chooses the first Bellweather row, no job" none_shown '^Ostrel Keyboard Coordinate Entry'
tabs 4  # the accuracy list: past the list of systems, the units and the adjustment
keys alt+Down Down Return
check "Enter in the open accuracy list only chooses" none_shown '^Ostrel Keyboard Coordinate Entry'
keys alt+c
entry=$(window '^Ostrel Keyboard Coordinate Entry')
check "Alt+C then converts into the system shown" test -n "$entry"
activate "$entry"
keys alt+d
answer_finished
stop

echo "6. Windows stay where they were put"
start_in_place
xdotool windowmove --sync "$main" 213 157
sleep 0.3
first=$(place_of "$main")
stop
for n in 1 2 3 4 5; do
  start_in_place
  sleep 0.3
  check "start $n: the main window at $first" test "$(place_of "$main")" == "$first"
  stop
done
start_in_place
keys alt+c
entry=$(window '^Ostrel Keyboard Coordinate Entry')
xdotool windowmove --sync "$entry" 401 233
sleep 0.3
entry_place=$(place_of "$entry")
activate "$entry"
keys alt+d
answer_finished
for n in 1 2 3 4 5; do
  back
  keys alt+c
  entry=$(window '^Ostrel Keyboard Coordinate Entry')
  sleep 0.3
  check "job $n: the keyboard window at $entry_place" test "$(place_of "$entry")" == "$entry_place"
  activate "$entry"
  keys alt+d
  answer_finished
done
check "... and the main window still at $first" test "$(place_of "$main")" == "$first"
stop

echo "$failures failed; $(($(date +%s) - started)) s"
exit $((failures > 0))
