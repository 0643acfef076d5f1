#!/usr/bin/env bash
# preview-smoke.sh <taviro> <data root> <work dir> [ribbon]: starts the desktop on a virtual X
# display with a data area and a product's safety data sheet on its command line, and checks that
# the preview window appears; with "ribbon" the ribbon desktop starts and must show its commands.
# The settings live in <work dir>, so nothing of the machine's or the user's settings is read or
# changed. Exits 77 (skipped) when xvfb-run is not installed.
set -euo pipefail

usage="usage: preview-smoke.sh <taviro> <data root> <work dir> [ribbon]"
taviro=${1:?$usage}
root=${2:?$usage}
work=${3:?$usage}
ribbon=${4:-}
desktop8=0
if [ "$ribbon" = ribbon ]; then
    desktop8=1
fi

if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is not installed (Debian: xvfb, xauth); skipped"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/config/Taviro"
printf '[Taviro System]\nHomeDir=%s/\n[Taviro Options]\nStartWindow=0\nDesktop8=%s\n' "$root" \
    "$desktop8" >"$work/config/Taviro/Taviro.ini"
export XDG_CONFIG_HOME="$work/config" HOME="$work" TAVIRO_DEBUG_OUTPUT=1
unset QT_QPA_PLATFORM

# The desktop runs until it is ended; its process id goes to a file so that exactly it can be
# ended once the preview is seen, and xvfb-run then takes its display down.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
    'echo $$ >"$0/taviro.pid"; exec "$1" "set:Prod§Nordhalde 2026-11" "show:SD§NC-1001§de-DE"' \
    "$work" "$taviro" >"$work/taviro.log" 2>&1 &
runner=$!

seen=no
for _ in $(seq 300); do
    if grep -q '^preview: ' "$work/taviro.log"; then
        seen=yes
        break
    fi
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.1
done

if [ -f "$work/taviro.pid" ]; then
    kill "$(cat "$work/taviro.pid")" 2>/dev/null || true
fi
wait "$runner" 2>/dev/null || true

# The ribbon writes each command's label to the debug output as it creates the command.
if [ "$seen" = yes ] && [ "$desktop8" = 1 ] && ! grep -qx '!Sicherheitsdatenblatt' "$work/taviro.log"; then
    echo "the ribbon desktop did not create its commands; the desktop wrote:" >&2
    cat "$work/taviro.log" >&2
    exit 1
fi
if [ "$seen" = yes ]; then
    grep '^preview: ' "$work/taviro.log"
    exit 0
fi
echo "the preview window did not appear within 30 s; the desktop wrote:" >&2
cat "$work/taviro.log" >&2
exit 1
