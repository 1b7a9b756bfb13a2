#!/usr/bin/env bash
# Drives the main window on a real X server as a person would: Xvfb with the
# openbox window manager, mouse clicks and keys sent with xdotool. Three
# scenarios that once lost or hid data; after each one the files are checked.
#
#   1. A cancelled file dialog: the source format stays unchosen, and Enter
#      or Convert then runs no job that empties an existing file.
#   2. Jobs that convert no point (Done before the first typed point, an
#      empty source file) leave the existing target and report files alone.
#   3. A job from an empty file shows no point of the job before.
#
# Usage: scripts/window_scenarios.sh [build folder] [display number]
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
cp "$build/ostrel" "$build/VlDatum.dat" "$work/prog/"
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

# Waits until a window whose title matches is shown; prints its id.
window() {
  local found
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [[ -n "$found" ]] && { echo "$found"; return 0; }
    sleep 0.1
  done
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

start() {  # start ARGUMENTS...: the main window, moved to the top left corner
  "$work/prog/ostrel" "$@" >/dev/null 2>&1 &
  program=$!
  main=$(window '^Ostrel Program')
  xdotool windowmove --sync "$main" 0 0
  xdotool windowactivate --sync "$main"
  sleep 0.3
}

stop() {
  xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+x
  for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  kill "$program" 2>/dev/null || true
  program=
}

# A point of the main window's client area, from the control's place at
# scale 1 (found with `xdotool getmouselocation` on a screenshot); the list
# rows are one row height apart.
click_at() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
}

clipboard() {
  python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())'
}

# Places in the main window at scale 1 (from a screenshot of it): the rows
# of the two format lists, one row height apart, and the buttons.
SOURCE_ROW_X=90 TARGET_ROW_X=480 FIRST_ROW_Y=64 ROW_HEIGHT=14
CONVERT_X=640 CONVERT_Y=748 SOURCE_BROWSE_X=343 SOURCE_BROWSE_Y=265

source_row() { click_at "$SOURCE_ROW_X" "$((FIRST_ROW_Y + $1 * ROW_HEIGHT))"; }
target_row() { click_at "$TARGET_ROW_X" "$((FIRST_ROW_Y + $1 * ROW_HEIGHT))"; }
convert() { click_at "$CONVERT_X" "$CONVERT_Y"; }

# Types a name into the file dialog that is open, as a person would.
pick() {  # pick TITLE PATH
  local dialog
  dialog=$(window "^$1")
  [[ -n "$dialog" ]] || return 1
  xdotool windowactivate --sync "$dialog"
  xdotool type --delay 5 "$2"
  xdotool key --clearmodifiers Return
  sleep 0.5
}

# Answers "Yes" to the question of the file dialog before replacing a file.
confirm_replace() {
  xdotool key --clearmodifiers alt+y
  sleep 0.3
}

escape_dialog() {  # escape_dialog TITLE: true when the dialog opened and Esc closed it
  local dialog
  dialog=$(window "^$1")
  [[ -n "$dialog" ]] || return 1
  xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
  gone "^$1"
}

accept_layout() {  # the delimited layout dialog: "Accept and Continue", its last button
  local utility WIDTH HEIGHT
  utility=$(window '^User-Defined Delimited Format')
  [[ -n "$utility" ]] || return 1
  xdotool windowactivate --sync "$utility"
  eval "$(xdotool getwindowgeometry --shell "$utility" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$utility" $((WIDTH - 55)) $((HEIGHT - 12)) click 1
  gone '^User-Defined Delimited Format'
}

answer_finished() {  # the one message at the end of a job without points
  local message
  message=$(window '^Finished')
  [[ -n "$message" ]] || return 1
  xdotool windowactivate --sync "$message" key --clearmodifiers Return
  gone '^Finished'
}

printf 'KEEP %s\r\n' "thirty megabytes of earlier work" >keep_target.txt
printf 'OLD REPORT\r\n' >prog/Ostrel.rpt
cp keep_target.txt keep_target.orig
cp prog/Ostrel.rpt report.orig
printf '472530.12345,-932215.54321,Lake Point,101,300.5,,,\r\n' >survey_nad83.csv
printf '463017.5,-950007.25,Bridge,102,1000,,,\r\n' >one_point.csv
: >empty.csv

echo "1. A cancelled file dialog"
start
source_row 1
check "source: Comma Delimited File, its file chosen" pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
target_row 1
check "target: Comma Delimited File, keep_target.txt" pick 'Converted Coordinate Output file' "$work/keep_target.txt"
confirm_replace
source_row 3
check "a click on NGS Blue Book File opens its dialog, Esc closes it" \
  escape_dialog 'Source Coordinate Input file'
xdotool windowactivate --sync "$main" key --clearmodifiers Return
convert
check "Enter and Convert then open no layout dialog" none_shown '^User-Defined Delimited Format'
check "... and no keyboard window" none_shown '^Ostrel Keyboard Coordinate Entry'
source_row 1
pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
xdotool windowactivate --sync "$main" key --clearmodifiers Down Down
check "arrow keys open no dialog" none_shown '^Source Coordinate Input file'
xdotool key --clearmodifiers space
check "Space opens the dialog, Esc closes it" escape_dialog 'Source Coordinate Input file'
xdotool windowactivate --sync "$main" key --clearmodifiers Return
convert
check "Enter and Convert then run no job" none_shown '^User-Defined Delimited Format'
stop
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig

echo "2. Jobs that convert no point"
start
target_row 1
pick 'Converted Coordinate Output file' "$work/keep_target.txt"
confirm_replace
convert
check "the target layout dialog" accept_layout
entry=$(window '^Ostrel Keyboard Coordinate Entry')
check "the keyboard window opens" test -n "$entry"
xdotool windowactivate --sync "$entry" key --clearmodifiers alt+d
check "Done before any point: one message" answer_finished
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig
source_row 1
pick 'Source Coordinate Input file' "$work/empty.csv"
convert
accept_layout
accept_layout
check "an empty source: one message" answer_finished
check "keep_target.txt keeps every byte" same keep_target.txt keep_target.orig
check "Ostrel.rpt keeps every byte" same prog/Ostrel.rpt report.orig
stop

echo "3. No stale rows"
start
source_row 1
pick 'Source Coordinate Input file' "$work/survey_nad83.csv"
convert
accept_layout
output=$(window '^Ostrel Coordinate Conversion Output')
check "the first job shows its point" test -n "$output"
xdotool windowactivate --sync "$output" key --clearmodifiers ctrl+a ctrl+c
check "... Lake Point" grep -q 'Lake Point' <(clipboard)
xdotool key --clearmodifiers alt+r
gone '^Ostrel Coordinate Conversion Output' || true
click_at "$SOURCE_BROWSE_X" "$SOURCE_BROWSE_Y"
pick 'Source Coordinate Input file' "$work/empty.csv"
convert
accept_layout
check "an empty source says no point was converted" answer_finished
check "... and shows no grid of the job before" none_shown '^Ostrel Coordinate Conversion Output'
click_at "$SOURCE_BROWSE_X" "$SOURCE_BROWSE_Y"
pick 'Source Coordinate Input file' "$work/one_point.csv"
convert
accept_layout
output=$(window '^Ostrel Coordinate Conversion Output')
xdotool windowactivate --sync "$output" key --clearmodifiers ctrl+a ctrl+c
check "the next job shows its own point" grep -q 'Bridge' <(clipboard)
check "... and none of the first job" bash -c "! grep -q 'Lake Point' <(python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())')"
xdotool key --clearmodifiers alt+r
stop

echo "$failures failed; $(($(date +%s) - started)) s"
exit $((failures > 0))
