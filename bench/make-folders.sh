#!/bin/sh
# Makes the benchmark folders: 20,000 mixed entries, five 24-megapixel JPEGs and twenty 2-megapixel
# JPEGs, drawn with Qt.
# Usage: bench/make-folders.sh <build folder> <target folder>
set -e
build=${1:?build folder}
target=${2:?target folder}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
[ -d "$target/scan" ] || "$build/bench/bench_viewer" make-scan "$target/scan" 20000
[ -d "$target/photos" ] || "$build/bench/bench_viewer" make-photos "$target/photos" 5
[ -d "$target/photos-2mp" ] || "$build/bench/bench_viewer" make-photos "$target/photos-2mp" 20 2
