#!/usr/bin/env bash
# Runs one built fuzz target for the given seconds on the seeds the build made (make-corpus.sh), the
# inputs kept in fuzz/corpus/<target>/ and what earlier runs found new. An input that makes a
# finding is kept in <build>/fuzz/findings/<target>/ and the run fails.
# Usage: fuzz/run-target.sh <target binary> <seconds> [more libFuzzer options]
set -euo pipefail

binary=${1:?target binary}
seconds=${2:?seconds}
shift 2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
name="$(basename "$binary")"
out="$(dirname "$binary")"

mkdir -p "$out/corpus/$name" "$out/findings/$name"
# New inputs go to the first folder; the seeds and the kept inputs are only read.
folders=("$out/corpus/$name" "$out/seeds/$name")
[[ ! -d $here/corpus/$name ]] || folders+=("$here/corpus/$name")

# Leaks of the libraries we cannot fix are suppressed, as in the tests.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
exec "$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$out/findings/$name/" "$@" "${folders[@]}"
