#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given seconds, one after the other (see
# run-target.sh); the last line counts the targets that found something.
# Usage: fuzz/run.sh [seconds each, default 60] [targets, default all]
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_lines fuzz_settings fuzz_list fuzz_picture)

fuzz/build.sh
found=0
for target in "${targets[@]}"; do
  echo "fuzz: $target for $seconds seconds"
  fuzz/run-target.sh "build-fuzz/fuzz/$target" "$seconds" || found=$((found + 1))
done
echo "fuzz: ${#targets[@]} targets, $found found something"
((found == 0))
