#!/usr/bin/env bash
# Installs what is missing, builds with ccache and runs every test: first the
# ordinary build, then the same suite under AddressSanitizer and UBSan, then each
# fuzz target of fuzz/ for a bounded number of runs (scripts/fuzz.sh runs them longer).
# Under the sanitizers the sweeps over the sample data take one case of each family
# (testsupport/SweepCases.h); the plain suite runs them whole.
# Options: --fast skips the sanitizer build and the fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
# ccache shares its cache between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

sanitize=1
for arg in "$@"; do
    case "$arg" in
        --fast) sanitize=0 ;;
        *) echo "usage: ./test.sh [--fast]" >&2; exit 2 ;;
    esac
done

./scripts/install-deps.sh
# Each run keeps its temporary files in a folder of its own, so that two runs on one machine
# never share a fixture's folder; a failed run leaves it for a look at what the tests wrote.
TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/taviro-test.XXXXXX")
export TMPDIR
trap 'status=$?; [ "$status" -eq 0 ] && rm -rf "$TMPDIR"; exit "$status"' EXIT
jobs=$(nproc)

run_suite() {
    local dir=$1 type=$2
    shift 2
    ./scripts/configure.sh "$dir" "$type" -DTAVIRO_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

if [ "$sanitize" = 0 ]; then
    run_suite build RelWithDebInfo -DTAVIRO_WHOLE_UNITS=ON
else
    # The whole-unit check (cmake/TaviroWholeUnits.cmake) without a compile of its own: the plain
    # tree compiles each target's sources as one batch in their order, the sanitizer tree the
    # same batches reversed, benchmarks included.
    unity=(-DTAVIRO_WHOLE_UNITS=OFF -DTAVIRO_UNITY=ON -DTAVIRO_UNITY_BATCH_SIZE=0)
    run_suite build RelWithDebInfo "${unity[@]}"
    ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        run_suite build-asan Asan "${unity[@]}" -DTAVIRO_UNITY_REVERSED=ON -DTAVIRO_BENCH=ON
    ./scripts/fuzz.sh --jobs "$jobs"
fi
