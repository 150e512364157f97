#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG sizes of the icon from lexomir.svg (needs rsvg-convert, Debian's librsvg2-bin).
# Run it after changing the SVG and commit the PNGs beside it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$here/lexomir.svg" -o "$here/lexomir-$size.png"
done
