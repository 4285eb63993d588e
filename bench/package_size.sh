#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# package_size.sh DEB: what the Debian package takes once installed, its Installed-Size field and
# the size of the files it unpacks, translation files of the Bible (*.MDB) left out; the goal is
# at most 10 MB. Exits 1 when the files take more.
set -euo pipefail
deb=$1
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
installed_kib=$(dpkg-deb -f "$deb" Installed-Size)
files_bytes=$(find "$unpacked" -type f ! -iname '*.mdb' -printf '%s\n' | awk '{ total += $1 } END { print total + 0 }')
goal_bytes=$((10 * 1000 * 1000))
echo "Installed-Size: $installed_kib KiB"
awk -v b="$files_bytes" -v g="$goal_bytes" 'BEGIN { printf "files without Bible translations: %d bytes (%.2f MB; goal <= %.0f MB)\n", b, b / 1e6, g / 1e6 }'
find "$unpacked" -type f ! -iname '*.mdb' -printf '%s %P\n' | sort -rn | head -5 | sed 's/^/  /'
[ "$files_bytes" -le "$goal_bytes" ]
