#!/bin/sh
# Runs the benchmarks: the viewer's on folders made by make-folders.sh (made first when missing), and
# loading a list of 100,000 entries.
# Usage: bench/run.sh <build folder> [folders, default /tmp/kolibra-bench]
set -e
build=${1:?build folder}
target=${2:-/tmp/kolibra-bench}
here=$(dirname "$0")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$here/make-folders.sh" "$build" "$target"
"$build/bench/bench_viewer" scan "$target/scan" 9
"$build/bench/bench_viewer" load "$target/photos" 5
echo "step, 24 megapixels:"
"$build/bench/bench_viewer" step "$target/photos" 20
echo "step, 2 megapixels:"
"$build/bench/bench_viewer" step "$target/photos-2mp" 40
echo "zoom and scroll, 24 megapixels:"
"$build/bench/bench_viewer" zoom "$target/photos" 20
echo "cold and read-ahead steps, 24 megapixels:"
"$build/bench/bench_viewer" cold "$target/photos" 10
echo "cold and read-ahead steps, 2 megapixels:"
"$build/bench/bench_viewer" cold "$target/photos-2mp" 20
echo "the arrow key held through forty 24-megapixel photos:"
"$build/bench/bench_viewer" hold "$target/photos40"
echo "a 100-megapixel photo opened:"
"$build/bench/bench_viewer" big "$target/big/foto1.jpg"
echo "a list of 100,000 entries:"
"$build/bench/bench_viewer" list 100000 5
echo "save after a quarter turn, 24 megapixels:"
"$build/bench/bench_viewer" save "$target/photos" 5
