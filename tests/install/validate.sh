#!/usr/bin/env bash
# Installs the build into a temporary prefix as cmake --install does and checks what lands there:
# the program, the Program folder with the sample list naming where its pictures went, the desktop
# entry (desktop-file-validate), the AppStream metainfo (appstreamcli validate), the icons; and the
# installed program's --help and --version without any display. 77 when a tool is missing.
# Usage: validate.sh <cmake> <build folder> <app id>
set -euo pipefail

cmake="${1:?usage: validate.sh <cmake> <build folder> <app id>}"
build="${2:?}"
id="${3:?}"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "validate: $tool is missing (scripts/setup installs it); skipped"
    exit 77
  fi
done

prefix="$(mktemp -d "${TMPDIR:-/tmp}/kolibra-install.XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
failed=0
fail() {
  echo "validate: FAILED: $*" >&2
  failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" || {
  cat "$prefix/install.log" >&2
  echo "validate: FAILED: cmake --install" >&2
  exit 1
}

[[ -x $prefix/bin/kolibra ]] || fail "no bin/kolibra"

# The desktop entry and the metainfo, as a distribution checks them.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
if [[ -f $desktop ]]; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
  [[ -z $out ]] || fail "desktop-file-validate has remarks: $out"
  grep -qx 'Exec=kolibra %f' "$desktop" || fail "the desktop entry's Exec is not 'kolibra %f'"
  grep -qx 'Categories=Graphics;Viewer;2DGraphics;' "$desktop" || fail "the desktop entry's categories"
  for type in image/bmp image/jpeg image/gif image/png image/tiff image/vnd.microsoft.icon; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not offer $type"
  done
  grep -q '^Name\[da\]=\|^Comment\[da\]=' "$desktop" || fail "the desktop entry has no Danish text"
else
  fail "no $desktop"
fi
if [[ -f $metainfo ]]; then
  appstreamcli validate --no-net "$metainfo" >"$prefix/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$prefix/appstream.log")"
else
  fail "no $metainfo"
fi

# The icon: scalable, and the usual sizes when rsvg-convert drew them.
icons="$prefix/share/icons/hicolor"
[[ -f $icons/scalable/apps/$id.svg ]] || fail "no scalable icon"
if command -v rsvg-convert >/dev/null; then
  for size in 16 22 24 32 48 64 128 256 512; do
    png="$icons/${size}x${size}/apps/$id.png"
    [[ "$(file -b "$png" 2>/dev/null)" == "PNG image data, $size x $size,"* ]] || fail "no $size x $size icon"
  done
fi

# The Program folder, and the sample list naming the installed pictures, one value a line, CR LF.
program="$prefix/share/kolibra/Program"
[[ -f $program/Information/Velkommen.html && -d $program/Dinoer ]] || fail "the Program folder is not whole"
sample="$program/Eksempel.txt"
if [[ -f $sample ]]; then
  shipped="$(dirname "${BASH_SOURCE[0]}")/../../assets/Program/Eksempel.txt"
  expected="$(PROGRAM_DIR="$program" perl -pe 's/\r?\n?\z/\r\n/; s/\@PROGRAM\@/$ENV{PROGRAM_DIR}/g' "$shipped" | od -c)"
  [[ "$(od -c "$sample")" == "$expected" ]] || fail "the sample list: $(od -c "$sample" | head -5)"
  grep -q "^$program/Dinoer"$'\r'"\$" "$sample" || fail "the sample list does not name $program/Dinoer"
else
  fail "no $sample"
fi

# Help and version are printed without a window system.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/kolibra" --help)" || fail "kolibra --help failed"
[[ $help == "Brug: kolibra [BILLEDE | MAPPE]"* ]] || fail "kolibra --help printed: $help"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/kolibra" --version)" || fail "kolibra --version failed"
[[ $version == "kolibra "[0-9]* ]] || fail "kolibra --version printed: $version"

((failed == 0)) && echo "validate: the install into a temporary prefix is whole and valid"
exit "$failed"
