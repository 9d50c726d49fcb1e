#!/usr/bin/env bash
# Makes the seed inputs of the fuzz targets, one folder each: text files as the program writes and
# meets them, and small pictures of every kind the viewer shows, drawn with ImageMagick, some cut
# short or turned by their EXIF orientation.
# Usage: fuzz/make-corpus.sh <folder>
set -euo pipefail

out=${1:?folder}
mkdir -p "$out"/{fuzz_lines,fuzz_settings,fuzz_list,fuzz_picture}

# The text seeds: name and bytes (printf format).
settings='/home/ulv/Billeder\r\n/home/ulv/.local/share/Kolibra/ulv/Dirmappe/Ferie.txt\r\n1\r\n10000\r\n0\r\n20\r\n1\r\n12\r\n1\r\n60\r\n12\r\n632\r\n652\r\n1\r\n1\r\n960\r\n520\r\n'
list='Julen 2022\r\n/home/ulv/Billeder/Jul2022\r\n3\r\nSommerferien på Ærø\r\n/home/ulv/Billeder/Sommer 2021\r\n20\r\n'
text() { printf "$2" >"$out/$1"; }
text fuzz_settings/built-in "$settings"
text fuzz_settings/lf "$(printf "$settings" | tr -d '\r')\n"
text fuzz_settings/sixteen-lines "${settings%520\\r\\n}"
text fuzz_settings/word-on-line-4 "${settings/10000/abc}"
text fuzz_settings/interval-minus-1 "${settings/10000/-1}"
text fuzz_list/two-entries "$list"
text fuzz_list/four-lines 'Jul\r\n/fotos/jul\r\n3\r\nSol\r\n'
text fuzz_list/icon-a-word 'Jul\n/fotos/jul\ntre\n'
text fuzz_list/empty ''
text fuzz_lines/cr 'a\rb\r\rc'
text fuzz_lines/mixed 'a\r\r\nb\n\r\nc'
text fuzz_lines/utf8-mark '\xef\xbb\xbfSk\xc3\xb8n\r\n'
text fuzz_lines/windows-1252 'Sk\xf8n \x80\r\n'
text fuzz_lines/utf16-le '\xff\xfeS\0\xf8\0\r\0\n\0'
text fuzz_lines/utf16-be '\xfe\xff\0S\0\xf8\0\r\0\n'
cp "$out"/fuzz_settings/built-in "$out"/fuzz_list/two-entries "$out"/fuzz_lines/

# The picture seeds: small, so the fuzzer mutates what matters.
pictures="$out/fuzz_picture"
draw=(-size 12x8 gradient:red-blue -fill yellow -draw 'rectangle 2,2 5,5')
convert "${draw[@]}" "$pictures/a.png"
convert "${draw[@]}" -quality 80 "$pictures/a.jpg"
convert "${draw[@]}" -interlace Plane "$pictures/progressive.jpg"
convert "${draw[@]}" "$pictures/a.gif"
convert -delay 10 "${draw[@]}" \( -size 12x8 xc:green \) "$pictures/animated.gif"
convert "${draw[@]}" "$pictures/a.bmp"
convert "${draw[@]}" -colors 16 -compress RLE "BMP3:$pictures/rle.bmp"
convert "${draw[@]}" "$pictures/a.ico"
convert "${draw[@]}" -compress LZW "$pictures/a.tiff"
convert "${draw[@]}" -alpha on -channel A -evaluate set 50% "$pictures/alpha.png"
# EXIF orientation 6 (turn right) in an APP1 segment just after the JPEG's start.
{
  head -c 2 "$pictures/a.jpg"
  printf '\xff\xe1\x00\x22Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0'
  tail -c +3 "$pictures/a.jpg"
} >"$pictures/orientation-6.jpg"
for kind in jpg bmp gif png; do
  size=$(stat -c %s "$pictures/a.$kind")
  head -c $((size * 2 / 3)) "$pictures/a.$kind" >"$pictures/cut-short.$kind"
done
