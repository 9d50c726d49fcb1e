#!/usr/bin/env bash
# Draws the sample pictures in Program/Dinoer (and Dinoer/Flere) with ImageMagick.
# Run it again after changing a drawing; the output is reproducible (no time stamps).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/Program/Dinoer"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
command -v convert >/dev/null || { echo "make-dinoer: ImageMagick (convert) is missing" >&2; exit 1; }
[[ -f $font ]] || { echo "make-dinoer: $font is missing (fonts-dejavu-core)" >&2; exit 1; }
mkdir -p "$out/Flere"

# Sky, sun and two rolling hills on a 400x300 canvas; $1 sky, $2 far hill, $3 near hill.
scene() {
  printf '%s\n' -size 400x300 "xc:$1" \
    -stroke none -fill '#ffe27a' -draw 'circle 350,50 350,75' \
    -fill "$2" -draw "path 'M 0,235 Q 100,215 200,232 T 400,228 L 400,300 L 0,300 Z'" \
    -fill "$3" -draw "path 'M 0,265 Q 120,250 260,262 T 400,258 L 400,300 L 0,300 Z'"
}

# The name in the top left corner.
title() {
  printf '%s\n' -stroke none -font "$font" -pointsize 26 -fill '#1d3557' -annotate +14+36 "$1"
}

# Cartoon outline for the animal itself.
pen() {
  printf '%s\n' -stroke '#2d3a1f' -strokewidth 3 -fill "$1"
}

eye() {
  printf '%s\n' -stroke none -fill '#222222' -draw "circle $1,$2 $1,$(($2 + 4))"
}

tyrannosaurus() {
  scene '#aee0fb' '#8fbf5a' '#5e8f3a'
  pen '#6f9e3f'
  printf '%s\n' \
    -draw "path 'M 150,135 Q 90,150 20,200 Q 100,185 165,175 Z'" \
    -draw "path 'M 190,175 L 175,225 L 165,245 L 200,245 L 195,232 L 215,180 Z'" \
    -draw 'ellipse 195,150 60,38 0,360' \
    -draw "path 'M 225,175 L 230,225 L 220,248 L 258,248 L 250,232 L 255,170 Z'" \
    -draw "path 'M 240,120 Q 262,95 268,70 L 300,80 Q 290,110 255,160 Z'" \
    -draw "path 'M 262,60 Q 300,45 345,60 L 348,88 L 300,92 L 298,102 L 336,104 L 332,114 L 285,116 L 265,100 Z'" \
    -draw "path 'M 255,140 L 272,150 L 268,158 M 258,148 L 270,166'" \
    -fill white -strokewidth 1 -draw 'polygon 300,92 305,98 310,92' -draw 'polygon 315,92 320,98 325,92'
  eye 300 68
  title Tyrannosaurus
}

stegosaurus() {
  scene '#c9ecff' '#a7c96b' '#7aa548'
  # Plates and spikes first, so the body covers their roots.
  pen '#d9713c'
  local x
  for x in 130 165 200 235 270; do
    printf '%s\n' -draw "polygon $((x - 18)),150 $x,$((x == 200 ? 85 : (x == 165 || x == 235 ? 95 : 110))) $((x + 18)),150"
  done
  printf '%s\n' -draw 'polygon 40,170 22,145 50,166' -draw 'polygon 55,168 45,140 66,164'
  pen '#8aa86a'
  printf '%s\n' \
    -draw "path 'M 120,170 Q 70,170 25,180 Q 80,195 130,195 Z'" \
    -draw 'ellipse 200,170 88,45 0,360' \
    -draw 'rectangle 135,195 160,245' -draw 'rectangle 170,200 192,245' \
    -draw 'rectangle 215,200 237,245' -draw 'rectangle 250,195 275,245' \
    -draw "path 'M 280,170 Q 310,165 330,185 Q 345,195 350,205 L 325,212 Q 305,200 280,195 Z'"
  eye 333 193
  title Stegosaurus
}

triceratops() {
  scene '#b5e3f7' '#9cc45f' '#6b9a3f'
  pen '#b7a27a'
  printf '%s\n' \
    -draw "path 'M 110,175 Q 60,180 30,200 Q 70,205 115,200 Z'" \
    -draw 'ellipse 185,175 85,50 0,360' \
    -draw 'rectangle 120,205 148,250' -draw 'rectangle 160,210 186,250' \
    -draw 'rectangle 205,210 231,250' -draw 'rectangle 240,205 268,250'
  pen '#c98f5a'
  printf '%s\n' -draw 'ellipse 262,140 42,62 0,360'
  pen '#b7a27a'
  printf '%s\n' -draw "path 'M 255,150 Q 290,120 330,150 L 360,185 Q 345,205 320,200 Q 285,200 262,185 Z'"
  pen '#f4ecd6'
  printf '%s\n' \
    -draw 'polygon 285,140 335,95 297,148' -draw 'polygon 305,145 360,108 315,155' \
    -draw 'polygon 340,168 360,145 352,176'
  eye 308 160
  title Triceratops
}

brachiosaurus() {
  scene '#9fd8f5' '#9cc45f' '#6b9a3f'
  pen '#8fa3b8'
  printf '%s\n' \
    -draw "path 'M 120,190 Q 60,200 25,235 Q 80,225 130,215 Z'" \
    -draw 'rectangle 140,200 165,255' -draw 'rectangle 175,205 198,255' \
    -draw 'rectangle 215,205 238,255' -draw 'rectangle 250,195 276,255' \
    -draw 'ellipse 200,185 85,42 0,360' \
    -draw "path 'M 245,165 Q 270,110 280,50 L 305,55 Q 300,120 280,185 Z'" \
    -draw 'ellipse 300,48 28,16 0,360'
  eye 308 42
  title Brachiosaurus
}

velociraptor() {
  scene '#ffd9a8' '#d8b26a' '#b08a48'
  pen '#9c6b3f'
  printf '%s\n' \
    -draw "path 'M 150,150 Q 80,140 20,120 Q 80,160 160,172 Z'" \
    -draw "path 'M 185,170 L 180,215 L 160,245 L 195,245 L 192,235 L 205,175 Z'" \
    -draw "path 'M 215,170 L 225,215 L 210,248 L 245,248 L 238,236 L 235,165 Z'" \
    -draw 'ellipse 200,155 52,26 0,360' \
    -draw "path 'M 235,140 Q 255,120 262,95 L 282,100 Q 275,130 248,165 Z'" \
    -draw "path 'M 258,90 Q 290,78 330,92 L 328,104 L 270,110 Z'" \
    -draw "path 'M 245,160 L 268,170 L 262,180'" \
    -stroke '#5a3b20' -strokewidth 2 -fill none \
    -draw "path 'M 165,140 L 170,150 M 185,132 L 190,144 M 205,130 L 208,142'"
  eye 285 92
  title Velociraptor
}

ankylosaurus() {
  scene '#d6eefc' '#b6cf80' '#86a95a'
  pen '#7d6b55'
  printf '%s\n' \
    -draw "path 'M 110,190 Q 70,195 45,198 L 45,185 Q 80,178 115,176 Z'" \
    -draw 'ellipse 36,192 18,13 0,360' \
    -draw 'rectangle 125,200 150,245' -draw 'rectangle 160,205 182,245' \
    -draw 'rectangle 215,205 237,245' -draw 'rectangle 250,200 275,245' \
    -draw "path 'M 105,212 Q 105,150 200,148 Q 295,150 295,212 Z'" \
    -draw "path 'M 290,180 L 335,178 L 350,195 L 340,215 L 295,212 Z'"
  pen '#a8957a'
  local x
  for x in 130 160 190 220 250; do
    printf '%s\n' -draw "circle $x,$((x == 130 || x == 250 ? 180 : 170)) $x,$((x == 130 || x == 250 ? 188 : 178))"
  done
  printf '%s\n' -draw 'polygon 150,160 160,135 170,158' -draw 'polygon 192,151 200,126 208,151' \
    -draw 'polygon 230,158 240,135 250,160'
  eye 330 192
  title Ankylosaurus
}

parasaurolophus() {
  scene '#bde6fa' '#8fbf5a' '#5e8f3a'
  pen '#4f8f8a'
  printf '%s\n' \
    -draw "path 'M 140,150 Q 80,160 25,200 Q 100,190 150,180 Z'" \
    -draw "path 'M 180,175 L 172,225 L 160,248 L 195,248 L 190,235 L 205,178 Z'" \
    -draw 'ellipse 195,160 65,38 0,360' \
    -draw "path 'M 225,185 L 228,228 L 218,248 L 252,248 L 246,232 L 248,178 Z'" \
    -draw "path 'M 240,130 Q 262,100 270,75 L 296,82 Q 288,112 258,165 Z'" \
    -draw "path 'M 265,70 Q 300,58 332,75 L 345,92 L 300,98 L 272,96 Z'" \
    -draw "path 'M 270,72 Q 240,40 200,38 L 205,50 Q 240,54 262,82 Z'" \
    -draw "path 'M 242,165 L 262,175 L 258,186'"
  eye 300 76
  title Parasaurolophus
}

spinosaurus() {
  scene '#aee0fb' '#c8b06c' '#a58a4a'
  pen '#c0553a'
  printf '%s\n' -draw "path 'M 130,150 Q 150,60 200,55 Q 250,60 265,150 Z'" \
    -stroke '#7a2f1e' -strokewidth 2 -fill none \
    -draw "path 'M 165,140 L 172,80 M 200,140 L 200,60 M 235,140 L 230,80'"
  pen '#7d8f5a'
  printf '%s\n' \
    -draw "path 'M 140,160 Q 80,170 25,205 Q 100,195 150,185 Z'" \
    -draw "path 'M 185,180 L 178,225 L 166,248 L 200,248 L 195,235 L 208,182 Z'" \
    -draw 'ellipse 200,165 68,36 0,360' \
    -draw "path 'M 228,185 L 232,228 L 222,248 L 256,248 L 250,232 L 252,178 Z'" \
    -draw "path 'M 250,140 Q 270,120 285,105 L 300,118 Q 285,140 262,175 Z'" \
    -draw "path 'M 280,100 Q 320,92 375,112 L 372,122 L 290,128 Z'"
  eye 300 106
  title Spinosaurus
}

pteranodon() {
  scene '#ffe0c2' '#c8b06c' '#a58a4a'
  pen '#9a7b9e'
  printf '%s\n' \
    -draw "path 'M 200,140 Q 140,80 40,95 Q 110,120 150,165 Z'" \
    -draw "path 'M 210,140 Q 270,80 365,95 Q 300,120 260,165 Z'" \
    -draw 'ellipse 205,150 28,20 0,360' \
    -draw "path 'M 222,138 Q 245,120 270,125 L 320,140 L 268,142 Q 248,145 230,155 Z'" \
    -draw 'polygon 240,128 205,105 248,122'
  eye 255 130
  title Pteranodon
}

diplodocus() {
  scene '#a9dcf5' '#9cc45f' '#6b9a3f'
  pen '#9a8fb8'
  printf '%s\n' \
    -draw "path 'M 140,175 Q 60,170 5,150 Q 60,190 140,205 Z'" \
    -draw 'rectangle 150,200 172,250' -draw 'rectangle 180,205 200,250' \
    -draw 'rectangle 225,205 245,250' -draw 'rectangle 255,200 277,250' \
    -draw 'ellipse 210,180 75,38 0,360' \
    -draw "path 'M 260,160 Q 300,120 330,100 L 345,115 Q 310,140 280,195 Z'" \
    -draw 'ellipse 350,102 24,12 0,360'
  eye 357 98
  title Diplodocus
}

iguanodon() {
  scene '#c4ebff' '#8fbf5a' '#5e8f3a'
  pen '#6b8f5e'
  printf '%s\n' \
    -draw "path 'M 150,150 Q 90,170 30,215 Q 110,200 165,185 Z'" \
    -draw "path 'M 185,180 L 178,225 L 166,248 L 200,248 L 195,235 L 208,182 Z'" \
    -draw 'ellipse 200,162 55,40 0,360' \
    -draw "path 'M 228,185 L 232,228 L 222,248 L 256,248 L 250,232 L 252,178 Z'" \
    -draw "path 'M 235,135 Q 255,110 262,85 L 288,92 Q 280,120 250,168 Z'" \
    -draw "path 'M 258,80 Q 295,70 330,90 L 318,106 L 270,104 Z'" \
    -draw "path 'M 245,165 L 265,178 L 260,190'" -fill '#e8e0c0' -draw 'polygon 262,178 270,168 268,180'
  eye 292 86
  title Iguanodon
}

# draw <species> <output> [options]: draws at 400x300, applies the options and writes <output>
# (a file name, with a format prefix such as PNG8: where the extension alone is not enough).
draw() {
  local species="$1" output="$2"
  shift 2
  local -a args
  mapfile -t args < <("$species")
  # No dithering: flat cartoon colours stay flat and the files stay small.
  convert "${args[@]}" -strip +dither "$@" "$output"
}

if [[ ${1:-} == --preview ]]; then
  # One sheet of every drawing, for looking at them side by side.
  for s in tyrannosaurus stegosaurus triceratops brachiosaurus velociraptor ankylosaurus \
    parasaurolophus spinosaurus pteranodon diplodocus iguanodon; do
    draw "$s" "${TMPDIR:-/tmp}/dino-$s.png"
  done
  exit 0
fi

# One file per extension the viewer reads, kept small: few colours, a smaller size where the
# format compresses badly (bmp), a square picture for the icon.
draw tyrannosaurus   PNG8:"$out/Tyrannosaurus.png"    -colors 32
draw stegosaurus     "$out/Stegosaurus.jpg"           -quality 80
draw triceratops     "$out/Triceratops.gif"           -colors 32
draw brachiosaurus   BMP3:"$out/Brachiosaurus.bmp"    -resize 240x180 -colors 16 -type palette
draw velociraptor    "$out/Velociraptor.tif"          -resize 320x240 -colors 32 -compress lzw
draw ankylosaurus    "$out/Ankylosaurus.tiff"         -resize 320x240 -depth 8 -colors 32 -compress zip
draw parasaurolophus "$out/Parasaurolophus.jpeg"      -quality 80
draw spinosaurus     "$out/Spinosaurus.ico"           -background '#aee0fb' -gravity south \
  -extent 400x400 -resize 256x256 -depth 8 -colors 64
draw pteranodon      PNG8:"$out/Flere/Pteranodon.png" -colors 32
draw diplodocus      "$out/Flere/Diplodocus.jpg"      -quality 80
draw iguanodon       "$out/Flere/Iguanodon.gif"       -colors 32
