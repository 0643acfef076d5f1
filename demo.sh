#!/usr/bin/env bash
# Installs what is missing, builds, and writes the sample delivery's documents to out/.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
./scripts/configure.sh build RelWithDebInfo -DTAVIRO_TESTS=OFF
cmake --build build -j "$(nproc)"

mkdir -p out
./build/apps/taviro-print/taviro-print --data-root build/sample-data --out out --list "$@"
echo "documents written to $(pwd)/out"
