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

# The demo keeps its settings in out/config, so the user's own settings stay untouched. Each
# product's label names the package it is printed for, as the label options keep it: the size
# sets the label's least text height, and a label for the general public (the isopropanol) must
# name its nominal quantity.
mkdir -p out/config/Taviro
cat >out/config/Taviro/Taviro.ini <<'SIZES'
[Taviro Label Package Size]
NC-1001=2,5 l
NC-1001-K=25 l
NC-1002=1 l
NC-1003=1 l
NC-1004=1 l
NC-1005=11 kg
NC-1006=1 l
NC-2001=10 l
NC-3001=1 l
NC-3002=1 l
NC-4001=1 l
SIZES
print=(./build/apps/taviro-print/taviro-print --config-home out/config)
"${print[@]}" --data-root build/sample-data --out out --list "$@" | tee out/deliveries.txt
for format in pdf png; do
    "${print[@]}" --data-root build/sample-data --out out --document layouttest --format "$format"
done
# The safety data sheet of every product in every language the delivery holds it in, each in
# the national format its record names. A sheet the delivery withholds for a market (hydrogen
# peroxide in en-US) is named with the reason and not written; any other failure ends the demo.
awk -F'\t' '$1 != "" { delivery = $2 } $1 == "" && delivery == "Nordhalde 2026-11" { print $2 "\t" $3 }' \
    out/deliveries.txt >out/sheets.txt
while IFS=$'\t' read -r product locale; do
    status=0
    "${print[@]}" --data-root build/sample-data --out out --document sdb \
        --delivery "Nordhalde 2026-11" --product "$product" --locale "$locale" --format pdf \
        2>out/sheet.log || status=$?
    cat out/sheet.log >&2
    if [ "$status" -ne 0 ] && ! grep -q " may not be made: " out/sheet.log; then
        exit "$status"
    fi
done <out/sheets.txt
rm -f out/sheet.log
# each_product DOCUMENT LOCALE OPTIONS...: the document of every product the delivery holds in
# that language (the products of the national formats are held in their own languages only).
each_product() {
    local document=$1 locale=$2
    shift 2
    awk -F'\t' -v locale="$locale" '$2 == locale { print $1 }' out/sheets.txt |
        while read -r product; do
            "${print[@]}" --data-root build/sample-data --out out --document "$document" \
                --delivery "Nordhalde 2026-11" --product "$product" --locale "$locale" "$@"
        done
}
# The labels: every product's EU label, GHS labels of products sold to the USA, and the shoulder
# label of the propane cylinder. A US label carries every precautionary statement its hazard
# classes are assigned, which at the text height of its package needs the whole A4 sheet.
each_product ET de-DE --format pdf
for product in NC-1001 NC-1005 NC-3001; do
    "${print[@]}" --data-root build/sample-data --out out --document ET --delivery "Nordhalde 2026-11" \
        --product "$product" --locale en-US --format pdf --sheet-format 0
done
"${print[@]}" --data-root build/sample-data --out out --document SE --delivery "Nordhalde 2026-11" \
    --product NC-1005 --locale de-DE --format pdf
# The "1000 points" calculation of a load of four sample products (litres or kilograms each).
printf 'NC-1001\t120\nNC-1004\t60\nNC-1005\t33\nNC-3001\t200\n' >out/points-load.txt
"${print[@]}" --data-root build/sample-data --out out --document points \
    --delivery "Nordhalde 2026-11" --points out/points-load.txt --locale en-GB --format pdf
# The table documents of the alkaline cleaner, the sample product under the detergents
# regulation: worker protection category, regulatory status and the three detergent sheets.
for document in GU regulatory labelling MD ingredients; do
    "${print[@]}" --data-root build/sample-data --out out/tables --document "$document" \
        --delivery "Nordhalde 2026-11" --product NC-2001 --locale en-GB --format pdf
done
# Operating instructions and the safety information sheet of every product, and the operating
# instructions for the two places of the sample warehouse that have an instruction of their own.
for document in BA SI; do
    for locale in en-GB de-DE; do
        each_product "$document" "$locale" --format pdf
    done
done
for scope in "NC-1001:Labor 2.14" "NC-1002:Säureschrank"; do
    "${print[@]}" --data-root build/sample-data --out "out/scope ${scope#*:}" --document BA \
        --delivery "Nordhalde 2026-11" --product "${scope%%:*}" --scope "${scope#*:}" \
        --locale de-DE --format pdf
done
# The product lists of the newer sample delivery, each with its tab-separated export.
for list in EL TL LL customs PL FL; do
    for format in pdf tsv; do
        "${print[@]}" --data-root build/sample-data --out out/lists --document "$list" \
            --delivery "Nordhalde 2026-11" --locale en-GB --format "$format"
    done
done
echo "documents written to $(pwd)/out"
