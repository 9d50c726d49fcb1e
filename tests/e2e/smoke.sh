#!/usr/bin/env bash
# End to end, as a person uses it: the real program on a virtual display with a window manager,
# driven by keys and clicks. Makes a list, adds a folder holding one magenta picture, shows it in
# the viewer, closes the program, and compares the settings file and the list file byte for byte.
# Usage: smoke.sh <path to the kolibra program>
set -euo pipefail

exe="$(realpath "${1:?usage: smoke.sh <kolibra program>}")"
step="check the tools"
fail() {
  echo "smoke: FAILED at step '$step': $*" >&2
  exit 1
}

for tool in Xvfb openbox xdotool wmctrl xwininfo xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "smoke: $tool is missing (scripts/setup installs it); skipped"
    exit 77
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kolibra-smoke.XXXXXX")"
xvfb_pid=""
wm_pid=""
app_pid=""
# shellcheck disable=SC2317  # run from the EXIT trap
cleanup() {
  local status=$?
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  if ((status == 0)); then
    rm -rf "$work"
  else
    echo "smoke: screenshots and logs kept in $work" >&2
  fi
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Polls a command until it succeeds; a bare sleep would be too short on a busy machine.
waitFor() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# --- A display of our own ---------------------------------------------------------------------
step="start the virtual display"
# Xvfb picks a free display number itself and writes it to fd 3, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
waitFor 20 test -s "$work/display" || fail "Xvfb wrote no display number (see $work/xvfb.log)"
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
waitFor 20 wmctrl -m >/dev/null 2>&1 || fail "openbox did not come up"

# --- Start on a fresh root --------------------------------------------------------------------
step="start the program"
export XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
# No Kolibra installed on the machine lends its Program folder (and sample list) to this root.
export XDG_DATA_DIRS="$work/no-system-data"
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pictures="$work/pictures"
mkdir -p "$pictures"
convert -size 200x150 xc:'#ff00ff' "$pictures/a.png"

# The program names the user folder after the log-on name, as getpwuid gives it.
user="$(id -un)"
root="$XDG_DATA_HOME/Kolibra"
listFile="$root/$user/Dirmappe/Ferie.txt"
settingsFile="$root/$user/Opmappe/Egenskaber.txt"

"$exe" >"$work/kolibra.log" 2>&1 &
app_pid=$!
main="$(timeout 20 xdotool search --sync --onlyvisible --name "^Kolibra: $user\$" | head -n 1)" ||
  fail "no main window titled 'Kolibra: $user'"
timeout 10 xdotool windowactivate --sync "$main" || fail "the main window does not take the focus"

# Stretches where a column (x) or a row (y) of a window is white for at least 10 pixels: the
# text fields and lists. Prints "first last" for each.
whiteRuns() {
  local window=$1 axis=$2 at=$3 crop field
  if [[ $axis == x ]]; then crop="1x100000+$at+0" field=2; else crop="100000x1+0+$at" field=1; fi
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop "$crop" txt:- |
    awk -F'[,: ]+' -v f="$field" '
      BEGIN { start = -1 }
      NR == 1 { next }
      { white = $0 ~ /#FFFFFF/ }
      white && start < 0 { start = $f }
      !white && start >= 0 { if ($f - start >= 10) print start, $f - 1; start = -1 }'
}

# --- A new list -------------------------------------------------------------------------------
step="make a list"
xdotool key ctrl+l
xdotool type --delay 20 "Ferie"
# The first Enter on a new list commits the name, a later one saves; press until the file is there.
for ((i = 0; i < 5; i++)); do
  xdotool key Return
  waitFor 1 test -f "$listFile" && break
done
[[ -f $listFile ]] || fail "no list file $listFile"
[[ ! -s $listFile ]] || fail "the new list is not empty: $(od -c "$listFile")"

# --- A folder in the list ---------------------------------------------------------------------
step="add a folder"
xdotool key ctrl+m
# The "Indfør mapper" page, in the 300-pixel left panel, holds three fields under each other:
# the list's name, the folder's path and the folder's name.
fields=()
panelHasFields() {
  mapfile -t fields < <(whiteRuns "$main" x 270)
  ((${#fields[@]} >= 3))
}
waitFor 10 panelHasFields || fail "the 'Indfør mapper' page with its fields did not come up"
clickRow() {
  local from to
  read -r from to <<<"$2"
  xdotool mousemove --window "$main" "$1" $(((from + to) / 2)) click 1
}
clickRow 270 "${fields[1]}"
xdotool type --delay 10 "$pictures"
clickRow 270 "${fields[2]}"
xdotool type --delay 20 "Sommer"
# From the name field the action "Indfør mappen i listen" is three stops on, past the two icon
# buttons; it saves the list. The action turns on when the program is next idle after the typing,
# and a disabled button is no stop for Tab.
sleep 0.5
xdotool key Tab Tab Tab space
printf '%s\r\n' "Sommer" "$pictures" "20" >"$work/expected-list"
listHoldsFolder() { cmp -s "$work/expected-list" "$listFile"; }
waitFor 10 listHoldsFolder || fail "the list file does not hold the folder: $(od -c "$listFile")"

# --- The viewer -------------------------------------------------------------------------------
step="show the folder in the viewer"
# The folder list is the longest white stretch down the right-hand page (its entries may cut it),
# so its bottom is where that stretch ends. Its left edge is in a row just above the bottom, and
# its top shows down its left margin, where entries draw nothing.
mapfile -t runs < <(whiteRuns "$main" x 450)
top=-1 bottom=-1
for run in "${runs[@]}"; do
  read -r from to <<<"$run"
  if ((to - from > bottom - top)); then top=$from bottom=$to; fi
done
((bottom >= 0)) || fail "no folder list in the main window"
left=-1
while read -r from to; do
  if ((from <= 450 && 450 <= to)); then left=$from; fi
done < <(whiteRuns "$main" y $((bottom - 5)))
((left >= 0)) || fail "no left edge of the folder list"
top=-1
while read -r from to; do
  if ((to == bottom)); then top=$from; fi
done < <(whiteRuns "$main" x $((left + 2)))
((top >= 0)) || fail "no top edge of the folder list"
# The first entry's icon.
xdotool mousemove --window "$main" $((left + 20)) $((top + 20)) click 1
# Ctrl+V acts once the selection has turned the action on, at the next idle moment; try again
# until the viewer is there.
viewer=""
viewerShown() {
  xdotool key ctrl+v
  viewer="$(timeout 2 xdotool search --sync --onlyvisible --name '^Billedfremviser$' | head -n 1)"
}
waitFor 20 viewerShown || fail "no viewer window titled 'Billedfremviser'"

step="see the picture in the viewer"
# The picture is 200 x 150 and fitted to the window, so at least that many magenta pixels.
magenta=0
pictureDrawn() {
  import -window "$viewer" "$work/viewer.png"
  magenta="$(convert "$work/viewer.png" -format %c histogram:info:- |
    awk '/#FF00FF/ { n += $1 } END { print n + 0 }')"
  ((magenta >= 30000))
}
waitFor 10 pictureDrawn || fail "the viewer shows $magenta magenta pixels, wanted at least 30000"

# --- Close, and the files it leaves -----------------------------------------------------------
# A window's outer frame as the window manager made it: left top width height.
outerFrame() {
  local x y w h l r t b
  x="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $NF }')"
  y="$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $NF }')"
  w="$(xwininfo -id "$1" | awk '/Width:/ { print $NF }')"
  h="$(xwininfo -id "$1" | awk '/Height:/ { print $NF }')"
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
step="close the program"
read -r mainLeft mainTop mainWidth mainHeight < <(outerFrame "$main")
read -r _ _ viewerWidth viewerHeight < <(outerFrame "$viewer")
wmctrl -i -c "$main"
# Ended: gone, or a zombie waiting for us.
appEnded() {
  local stat
  stat="$(cat "/proc/$app_pid/stat" 2>/dev/null)" || return 0
  [[ $stat == *") Z "* ]]
}
waitFor 20 appEnded || fail "the program did not end"
status=0
wait "$app_pid" || status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status (see $work/kolibra.log)"

step="check the files"
cmp -s "$work/expected-list" "$listFile" || fail "the list file changed at the close: $(od -c "$listFile")"
# A fresh root gets the built-in settings, but without a Program folder there is no sample list to
# copy (line 3 stays 0) and the built-in list is missing, which empties the folder (line 1). Lines
# 10 to 13 and 16 to 17 are the outer frames of the main window and the viewer as the window
# manager made them; under openbox that is the built-in place and sizes.
printf '%s\r\n' "" "$listFile" 0 10000 0 20 1 12 1 \
  "$mainLeft" "$mainTop" "$mainWidth" "$mainHeight" 1 1 "$viewerWidth" "$viewerHeight" >"$work/expected-settings"
if ! cmp -s "$work/expected-settings" "$settingsFile"; then
  diff <(cat -A "$work/expected-settings") <(cat -A "$settingsFile") >&2 || true
  fail "the settings file differs from the expected (left) content"
fi

echo "smoke: passed (list, folder, viewer with ${magenta} picture pixels, settings and list file)"
