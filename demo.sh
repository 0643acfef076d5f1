#!/usr/bin/env bash
# Installs what is missing, builds, and writes the sample delivery's documents to out/.
# Shares its build folder and options with test.sh, so running both builds once.
set -euo pipefail
cd "$(dirname "$0")"
# ccache shares its cache between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

./scripts/install-deps.sh
./scripts/configure.sh build RelWithDebInfo -DTAVIRO_WERROR=ON
cmake --build build -j "$(nproc)" --target taviro-print sample_data

mkdir -p out
print=./build/apps/taviro-print/taviro-print
"$print" --data-root build/sample-data --out out --list "$@" | tee out/deliveries.txt
for format in pdf png; do
    "$print" --data-root build/sample-data --out out --document layouttest --format "$format"
done
# The safety data sheet of every product of the newer sample delivery, each in its own format.
for locale in en-GB de-DE; do
    "$print" --data-root build/sample-data --out out --document sdb \
        --delivery "Nordhalde 2026-11" --locale "$locale" --format pdf
done
echo "documents written to $(pwd)/out"
