#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ with clang, libFuzzer and the sanitizers (scripts/setup
# installs clang). Arguments go to cmake, e.g. -DKOLIBRA_WERROR=ON; the build tree keeps them.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

command -v clang++ >/dev/null || {
  echo "fuzz: clang++ is missing; scripts/setup installs it" >&2
  exit 1
}
options=("$@")
[[ -f build-fuzz/CMakeCache.txt ]] ||
  options+=(-G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLIBRA_FUZZ=ON
    -DKOLIBRA_SANITIZE=ON)
cmake -S . -B build-fuzz "${options[@]}"
cmake --build build-fuzz
