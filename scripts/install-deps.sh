#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Checks with dpkg first, so a machine that has everything is done in a second.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build ccache pkg-config git lld
    # scripts/check-widget-functions.py
    python3
    libgtest-dev libgmock-dev libbenchmark-dev
    # the fuzz targets of fuzz/: clang's libFuzzer and sanitizer run-times
    clang libclang-rt-14-dev
    # platform stand-ins
    libcairo2-dev libpango1.0-dev libharfbuzz-dev librsvg2-dev libgdk-pixbuf-2.0-dev
    libqpdf-dev libcups2-dev libcurl4-openssl-dev libssl-dev zlib1g-dev
    # the pictures' image data is checked whole: PNG through zlib, JPEG through libjpeg
    libjpeg-dev
    nlohmann-json3-dev libpugixml-dev libicu-dev
    # desktop
    qt6-base-dev qt6-svg-dev
    # Qt's own dialogs (file, print) in the screen language
    qt6-translations-l10n
    # tests read PDFs back
    libpoppler-cpp-dev poppler-utils
    # the HTTPS tests make a throwaway certificate authority
    openssl
    # fonts: metric-compatible with the faces documents name, and wide script coverage
    fonts-liberation2 fonts-noto-core fonts-noto-cjk fontconfig
    # sRGB profile for the PDF/A output intent
    icc-profiles-free
    # printing tests: a private scheduler whose pass-through filter writes jobs to files
    cups-daemon cups-client cups-core-drivers
    # the socket backend for the print tests' unanswered network printer
    cups
    # the desktop's smoke test runs it on a virtual X display
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
