#!/bin/sh
# The device of the printing tests' failing queues, a backend of the private scheduler.
# Its address says when and how it fails: testdevice:/<seconds>/<status> takes the job, answers
# for <seconds>, then reports "Device not answering" and ends with the backend status <status>
# (1 failed, 6 retry later; 0 prints the job, writing nothing).
if [ $# -eq 0 ]; then
    echo 'direct testdevice "Unknown" "Failing test device"'
    exit 0
fi
rest=${DEVICE_URI#testdevice:/}
seconds=${rest%%/*}
status=${rest#*/}
sleep "$seconds"
[ "$status" = 0 ] && exit 0
echo "ERROR: Device not answering" >&2
exit "$status"
