#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run after every other test: fails loudly when a test has changed the machine's device files, as a
# slip in the code that replaces files could if a test ever aimed it at one.
status=0
for device in /dev/null /dev/zero /dev/full /dev/random /dev/urandom; do
    if [ ! -c "$device" ] || [ -L "$device" ]; then
        echo "*** THE MACHINE WAS CHANGED: $device is no longer a character device ***" >&2
        ls -l "$device" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the device files are all still character devices"
exit "$status"
