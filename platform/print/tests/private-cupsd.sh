#!/usr/bin/env bash
# private-cupsd.sh start <dir> [owner pid] | stop <dir>: a CUPS scheduler of its own for the
# printing tests.
#
# start: writes a configuration below <dir> (server root, spool, logs, a domain socket at
# <dir>/cups.sock), starts cupsd in the foreground as a background process, waits until it
# answers and adds two queues, "other" and "test" (the default), whose devices are the files
# <dir>/out/<queue>.out. Their driver (<dir>/pdf-file.ppd, for queues a test adds) passes a PDF
# through unchanged and knows the media A4, A5, Letter and 4x6 in (w288h432), A4 by default, and
# two-sided printing. Nothing outside <dir> is read or changed; the system's scheduler and
# printers stay untouched.
# Exits non-zero with the reason on stderr when the scheduler cannot be started. With an owner
# pid, the scheduler is also ended once that process is gone, so a crashed test leaves none
# behind.
# stop: ends the scheduler started by start (its process id is in <dir>/cupsd.pid).
set -euo pipefail

usage="usage: private-cupsd.sh start <dir> [owner pid] | stop <dir>"
action=${1:?$usage}
dir=${2:?$usage}
owner=${3:-}
socket="$dir/cups.sock"

start() {
    local cupsd lpadmin
    cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
    lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
    if [ ! -x "$cupsd" ] || [ ! -x "$lpadmin" ]; then
        echo "cupsd or lpadmin is not installed (Debian: cups-daemon, cups-client)" >&2
        return 1
    fi
    if [ "$(id -u)" != 0 ]; then
        echo "cupsd needs root to run" >&2
        return 1
    fi
    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state/certs,log,out}
    chmod 0755 "$dir" "$dir/etc" "$dir/out"
    install_programs || return 1
    chmod 0710 "$dir/spool"
    chmod 1770 "$dir/spool/tmp"

    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
ServerBin $dir/bin
Printcap $dir/state/printcap
SystemGroup root
CONF
    cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel info
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
    "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    export CUPS_SERVER="$socket" CUPS_SERVERROOT="$dir/etc"
    local tries=0
    until lpstat -r 2>/dev/null | grep -qx "scheduler is running"; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            echo "cupsd did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)" >&2
            stop
            return 1
        fi
        sleep 0.1
    done
    write_ppd >"$dir/pdf-file.ppd"
    local queue
    for queue in other test; do
        "$lpadmin" -p "$queue" -E -v "file://$dir/out/$queue.out" -P "$dir/pdf-file.ppd" \
            >>"$dir/log/lpadmin.out" 2>&1 || {
            echo "lpadmin could not add the queue $queue: $(cat "$dir/log/lpadmin.out")" >&2
            stop
            return 1
        }
    done
    "$lpadmin" -d test >>"$dir/log/lpadmin.out" 2>&1
    [ -z "$owner" ] || watch_owner "$(cat "$dir/cupsd.pid")"
}

# The scheduler's programs, copied from the system's (a scheduler runs only programs owned by
# root in folders of its own): the helper that starts filters, the one filter the driver uses,
# the network backends (ipp, and socket for a raw network printer), and the test device
# (test-device.sh). Each is named with the Debian package that brings it.
install_programs() {
    local system=/usr/lib/cups entry program
    mkdir -p "$dir"/bin/{daemon,filter,backend}
    chmod 0755 "$dir/bin" "$dir"/bin/*
    for entry in daemon/cups-exec:cups-daemon filter/gziptoany:cups-core-drivers \
        backend/ipp:cups-daemon backend/socket:cups; do
        program=${entry%%:*}
        if [ ! -x "$system/$program" ]; then
            echo "$system/$program is not installed (Debian: ${entry#*:})" >&2
            return 1
        fi
        install -m 0755 "$system/$program" "$dir/bin/$program"
    done
    install -m 0755 "$(dirname "$0")/test-device.sh" "$dir/bin/backend/testdevice"
}

watch_owner() {
    local pid=$1
    (
        while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do
            sleep 1
        done
        kill "$pid" 2>/dev/null || true
    ) </dev/null >/dev/null 2>&1 &
}

# A driver whose only filter, gziptoany, copies an uncompressed PDF unchanged. A queue
# without any filter would finish its jobs without writing the file device at all.
write_ppd() {
    cat <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDFFILE.PPD"
*Manufacturer: "Test"
*Product: "(PDF file)"
*ModelName: "PDF file"
*ShortNickName: "PDF file"
*NickName: "PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize A5/A5: ""
*PageSize Letter/US Letter: ""
*PageSize w288h432/4 x 6 in: ""
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: ""
*PageRegion A5/A5: ""
*PageRegion Letter/US Letter: ""
*PageRegion w288h432/4 x 6 in: ""
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea A5/A5: "0 0 420 595"
*ImageableArea Letter/US Letter: "0 0 612 792"
*ImageableArea w288h432/4 x 6 in: "0 0 288 432"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension w288h432/4 x 6 in: "288 432"
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: ""
*Duplex DuplexNoTumble/Long Edge: ""
*Duplex DuplexTumble/Short Edge: ""
*CloseUI: *Duplex
PPD
}

stop() {
    [ -f "$dir/cupsd.pid" ] || return 0
    local pid
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
}

case "$action" in
start) start ;;
stop) stop ;;
*) echo "$usage" >&2; exit 2 ;;
esac
