#!/usr/bin/env bash
# Start-up of the real program on a virtual display with a window manager, timed from the X server's
# side by startwatch (no hook in the program):
#   floor     exec to the main window's first paint, settings without a slideshow
#   picture   exec to the viewer showing picture 0, settings that resume a slideshow (timerOn) on a
#             folder of one 2-megapixel JPEG
#   feh       exec to feh showing the same file, the small C viewer measured against
# Runs them in turn, after one round that is not counted, and prints medians, 90th percentiles and
# the machine's load. Given several programs (an older build beside this one), each round runs each
# of them, so that they meet the same load.
# Usage: bench/start.sh <build folder> [runs, default 15] [programs, default <build folder>/kolibra]
set -euo pipefail

build="$(realpath "${1:?usage: start.sh <build folder> [runs] [programs]}")"
runs=${2:-15}
programs=()
for program in "${@:3}"; do
  programs+=("$(realpath "$program")")
done
((${#programs[@]})) || programs=("$build/kolibra")
watch="$build/bench/startwatch"
for tool in Xvfb openbox wmctrl convert feh "$watch" "${programs[@]}"; do
  command -v "$tool" >/dev/null || { echo "start.sh: $tool is missing (scripts/setup)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kolibra-start.XXXXXX")"
xvfb_pid=""
wm_pid=""
# shellcheck disable=SC2317  # run from the EXIT trap
cleanup() {
  for pid in "$wm_pid" "$xvfb_pid"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 200; i++)); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for ((i = 0; i < 200; i++)); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done

# Photo-like, with a magenta square in its middle that startwatch looks for.
pictures="$work/pictures"
mkdir -p "$pictures"
convert -seed 7 -size 1732x1155 plasma:fractal -blur 0x1 -fill '#ff00ff' -draw 'rectangle 577,385 1155,770' \
  -quality 90 "$pictures/foto.jpg"

export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
user="$(id -un)"
# A root of a user who has started the program before: a list showing the folder, and the settings
# file with timerOn as given. Lines end in CR LF, as the program writes them.
makeRoot() {
  local root="$work/$1/Kolibra" timerOn=$2
  mkdir -p "$root/$user/Dirmappe" "$root/$user/Opmappe"
  printf '%s\r\n' Fotos "$pictures" 0 >"$root/$user/Dirmappe/Fotos.txt"
  printf '%s\r\n' "$pictures" "$root/$user/Dirmappe/Fotos.txt" 1 10000 "$timerOn" 20 1 12 1 60 12 632 652 1 1 960 520 \
    >"$root/$user/Opmappe/Egenskaber.txt"
}
makeRoot floor 0
makeRoot picture 1

# Runs startwatch; a run that showed nothing in time is told and left out of the figures.
watchOnce() {
  "$watch" "$@" >"$work/out" || echo "start.sh: nothing showed in time: $*" >&2
}

# One run of each; appends the times to their files, numbered by program.
round() {
  local n
  for n in "${!programs[@]}"; do
    XDG_DATA_HOME="$work/floor" watchOnce --title Kolibra "${programs[n]}"
    awk '/^title/ && $2 >= 0 { print $2 }' "$work/out" >>"$work/floor$n.times"
    sleep 0.3
    XDG_DATA_HOME="$work/picture" watchOnce --title Kolibra --colour ff00ff "${programs[n]}"
    awk '/^title/ && $2 >= 0 { print $2 }' "$work/out" >>"$work/picture-main$n.times"
    awk '/^colour/ && $2 >= 0 { print $2 }' "$work/out" >>"$work/picture$n.times"
    sleep 0.3
  done
  watchOnce --colour ff00ff feh "$pictures/foto.jpg"
  awk '/^colour/ && $2 >= 0 { print $2 }' "$work/out" >>"$work/feh.times"
  sleep 0.3
}

# Median and 90th percentile (nearest rank) of a file of numbers.
spread() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    r = int(0.9 * NR); if (r < 0.9 * NR) r++
    printf "median %6.1f ms, p90 %6.1f ms (n=%d)", m, v[r], NR }'
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cat /proc/loadavg)"
round
rm -f "$work"/*.times
for ((run = 0; run < runs; run++)); do
  round
done
echo "load after:  $(cat /proc/loadavg)"
for n in "${!programs[@]}"; do
  echo "${programs[n]}:"
  echo "  floor, exec to the main window painted:       $(spread "$work/floor$n.times")"
  echo "  slideshow start, exec to the main window:     $(spread "$work/picture-main$n.times")"
  echo "  slideshow start, exec to the picture painted: $(spread "$work/picture$n.times")"
  awk -v k="$(median "$work/picture$n.times")" -v f="$(median "$work/feh.times")" \
    'BEGIN { printf "  picture / feh (medians): %.2f\n", k / f }'
done
echo "feh, exec to the same picture painted:          $(spread "$work/feh.times")"
