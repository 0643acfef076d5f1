#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UBSan) in
# build-fuzz and runs each over its seed corpus: fuzz/corpus/<target>/ plus, for the
# packet and settings readers, the files of the sample delivery.
#   scripts/fuzz.sh                  5,000 runs per target (500 of the slow product_record),
#                                    as test.sh does
#   scripts/fuzz.sh --runs N         N runs per target
#   scripts/fuzz.sh --time SECONDS   run each target that long (on demand, e.g. overnight)
#   scripts/fuzz.sh --long           10 minutes per target, two at a time: run it before you
#                                    stop when you changed a reader of outside data
#   scripts/fuzz.sh --jobs N         run N targets at a time
#   scripts/fuzz.sh ... TARGET...    only these targets (binary_packet, xml_packet, ...)
# New inputs go to build-fuzz/corpus/<target>/, crashes and hangs to build-fuzz/findings/;
# the script fails when a target finds one. Without clang it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

limit=()
jobs=1
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) limit=(-runs="$2"); shift 2 ;;
        --time) limit=(-max_total_time="$2" -runs=-1); shift 2 ;;
        --long) limit=(-max_total_time=600 -runs=-1); jobs=2; shift ;;
        --jobs) jobs="$2"; shift 2 ;;
        -*) echo "usage: scripts/fuzz.sh [--runs N | --time SECONDS | --long] [--jobs N] [TARGET...]" >&2
            exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    targets=(binary_packet xml_packet settings_file xml_table base64_picture converter emf_player
             product_record online_answers)
fi

# The bounded run's inputs per target: a product record reads five tables per input.
bounded_runs() {
    case "$1" in
        product_record) echo 500 ;;
        *) echo 5000 ;;
    esac
}

# The largest input per target. Answers of the online services nest, and a fault of deep
# nesting needs long inputs: an ERP answer 70,000 levels deep is 140 KB.
max_length() {
    case "$1" in
        online_answers) echo 262144 ;;
        *) echo 16384 ;;
    esac
}

if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed; the fuzz targets are skipped"
    exit 0
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables are all a finding's stack trace needs, and build much faster than full
# debug information.
optimize="-O2 -gline-tables-only -DNDEBUG"
CC=clang CXX=clang++ ./scripts/configure.sh build-fuzz RelWithDebInfo -DTAVIRO_FUZZ=ON \
    -DTAVIRO_TESTS=OFF -DTAVIRO_BENCH=OFF -DTAVIRO_DESKTOP=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$optimize" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=$optimize" \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitizers" \
    "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link $sanitizers" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

# Seeds from the sample delivery, small enough to mutate quickly.
sample_seeds() {
    case "$1" in
        xml_packet) find resources/sample-data -name '*.xml' -size -16k ;;
        binary_packet) [ -d build/sample-data ] && find build/sample-data -name '*.cds' -size -16k ;;
        settings_file) find resources -name 'Taviro.ini' ;;
    esac
    return 0
}

# Runs one target; prints its line and fails when it found something.
run_target() {
    local target=$1
    local work=build-fuzz/corpus/$target
    local findings=build-fuzz/findings/$target
    local seeds=build-fuzz/seeds/$target
    rm -rf "$seeds"
    mkdir -p "$work" "$findings" "$seeds"
    cp fuzz/corpus/"$target"/* "$seeds"/
    sample_seeds "$target" | while read -r file; do
        cp "$file" "$seeds/sample-$(echo "$file" | tr '/ ' '__')"
    done
    local log=build-fuzz/$target.log
    local bound=("${limit[@]}")
    [ ${#bound[@]} -eq 0 ] && bound=(-runs="$(bounded_runs "$target")")
    local result status=0
    # A run that takes more than 10 s counts as a hang; 2 GB of memory as a blow-up.
    if ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
        ./build-fuzz/fuzz/fuzz_"$target" "${bound[@]}" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(max_length "$target")" \
        -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
        result="nothing found"
    else
        result="FOUND a fault, see $log and $findings/"
        status=1
    fi
    local runs seconds
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    echo "fuzz_$target: ${runs:-?} runs in ${seconds:-?} s, $result"
    return "$status"
}

failed=0
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
