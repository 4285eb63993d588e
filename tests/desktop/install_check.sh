#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# install_check.sh CMAKE BUILD DATADIR BINDIR MANDIR: installs the build into a temporary prefix,
# checks what landed there and that the program started from there finds its files there, then
# uninstalls it again.
set -uo pipefail
cmake=$1 build=$2 datadir=$3 bindir=$4 mandir=$5
prefix=$(mktemp -d)
home=$(mktemp -d)
# The manifest of an install the developer made stays as it was.
manifest="$build/install_manifest.txt"
saved=""
if [ -e "$manifest" ]; then saved=$(mktemp) && cp "$manifest" "$saved"; fi
restore() {
  rm -rf "$prefix" "$home"
  if [ -n "$saved" ]; then mv "$saved" "$manifest"; else rm -f "$manifest"; fi
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

id=io.github.quillora.Quillora
expected=(
  "$bindir/quillora" "$bindir/quillora-import"
  "$datadir/quillora/quillora.hlp"
  "$datadir/applications/$id.desktop"
  "$datadir/metainfo/$id.metainfo.xml"
  "$datadir/icons/hicolor/scalable/apps/$id.svg"
  "$mandir/man1/quillora.1" "$mandir/man1/quillora-import.1"
)
for size in 16 32 48 64 128 256; do expected+=("$datadir/icons/hicolor/${size}x${size}/apps/$id.png"); done
# A translation for each language folder of the tree, and the help file of each language that has one.
source_root=$(cd "$(dirname "$0")/../.." && pwd)
for folder in "$source_root"/translations/*/; do
  expected+=("$datadir/quillora/translations/quillora_$(basename "$folder").qm")
done
for help in "$source_root"/help/*/quillora.hlp; do
  [ -e "$help" ] && expected+=("$datadir/quillora/$(basename "$(dirname "$help")")/quillora.hlp")
done
for file in "${expected[@]}"; do [ -s "$prefix/$file" ] || fail "missing $file"; done
for program in quillora quillora-import; do [ -x "$prefix/$bindir/$program" ] || fail "$program is not executable"; done

# The desktop entry starts the program and names the icon that was installed.
entry="$prefix/$datadir/applications/$id.desktop"
grep -qx "Exec=quillora" "$entry" || fail "the desktop entry does not start quillora"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# Down to its pedantic remarks, the metainfo draws none but the capitals its id shares with the
# desktop entry's name.
metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $validation"
remarks=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -v ': cid-contains-uppercase-letter ')
[ -z "$remarks" ] || fail "appstreamcli validate --pedantic: $remarks"
# What the validator lets pass: the licence is named, and no address is a made-up one.
grep -q "<project_license>GPL-2.0-or-later</project_license>" "$metainfo" || fail "the metainfo names no GPL-2.0-or-later"
! grep -Eq '[a-z0-9-]+\.(example|invalid|test)\b|example\.(com|org|net)' "$metainfo" || fail "the metainfo names a placeholder address"
# The release the metainfo names is the version the program says it is.
program_version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bindir/quillora" --version)
grep -Eq "<release version=\"${program_version#quillora }\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$metainfo" ||
  fail "the metainfo's release is not $program_version with a date"

# The man pages format without a complaint.
for page in quillora quillora-import; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/$mandir/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# Started from the prefix, in a folder and home of its own, the program names the prefix's
# share/quillora as the system's folder and opens the help file installed there.
answer=$(cd "$home" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$home" \
  "$prefix/$bindir/quillora" --help)
grep -qF "and in $prefix/$datadir/quillora/." <<<"$answer" || fail "quillora --help does not name $prefix/$datadir/quillora/: $answer"
grep -qF "opens the help file, $prefix/$datadir/quillora/quillora.hlp." <<<"$answer" ||
  fail "quillora started from $prefix does not find its help file there: $answer"

# The uninstall target removes every file the install wrote.
mapfile -t installed <"$manifest"
for file in "${expected[@]}"; do grep -qxF "$prefix/$file" "$manifest" || fail "install_manifest.txt does not list $file"; done
"$cmake" --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
for file in "${installed[@]}"; do [ ! -e "$file" ] && [ ! -L "$file" ] || fail "uninstall left $file"; done
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "files left after uninstall: $left"

[ "$failures" -eq 0 ] && echo "installed, valid and uninstalled: ${#expected[@]} files"
exit "$failures"
