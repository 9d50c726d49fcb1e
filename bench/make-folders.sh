#!/bin/sh
# Makes the benchmark folders: 20,000 mixed entries, five and forty 24-megapixel JPEGs, twenty 2-megapixel
# JPEGs and one of 100 megapixels, drawn with Qt.
# Usage: bench/make-folders.sh <build folder> <target folder>
set -e
build=${1:?build folder}
target=${2:?target folder}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
[ -d "$target/scan" ] || "$build/bench/bench_viewer" make-scan "$target/scan" 20000
[ -d "$target/photos" ] || "$build/bench/bench_viewer" make-photos "$target/photos" 5
[ -d "$target/photos-2mp" ] || "$build/bench/bench_viewer" make-photos "$target/photos-2mp" 20 2
# Forty 24-megapixel JPEGs for holding the arrow key: eight drawn, the rest copies under other names.
if [ ! -d "$target/photos40" ]; then
  "$build/bench/bench_viewer" make-photos "$target/photos40" 8
  i=9
  while [ $i -le 40 ]; do
    cp "$target/photos40/foto$(( (i - 1) % 8 + 1 )).jpg" "$target/photos40/foto$i.jpg"
    i=$((i + 1))
  done
fi
[ -d "$target/big" ] || "$build/bench/bench_viewer" make-photos "$target/big" 1 100
