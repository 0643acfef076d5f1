#!/usr/bin/env bash
# configure.sh <build dir> <build type> [cmake options...]: Ninja, with ccache when present.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1 type=$2
shift 2
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
