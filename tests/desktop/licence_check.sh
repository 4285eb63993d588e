#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# licence_check.sh SOURCE: the tree carries the licence's text, and every source file, CMake file and
# script of it names the licence on its first line (a script's after its #! line).
set -uo pipefail
source=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

grep -q "GNU GENERAL PUBLIC LICENSE" "$source/LICENSE" && grep -q "Version 2, June 1991" "$source/LICENSE" ||
  fail "LICENSE does not hold the GNU General Public License, version 2"

cpp="// SPDX-License-Identifier: GPL-2.0-or-later"
hash="# SPDX-License-Identifier: GPL-2.0-or-later"
checked=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  [ "$(head -n 1 "$file")" = "$cpp" ] || fail "${file#"$source"/} does not start with $cpp"
done < <(find "$source/src" "$source/tools" "$source/tests" "$source/bench" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  [ "$(head -n 1 "$file")" = "$hash" ] || fail "${file#"$source"/} does not start with $hash"
done < <(find "$source" -path "$source/build*" -prune -o -path "$source/.git" -prune -o -type f -name CMakeLists.txt -print0)
for file in "$source"/scripts/* "$source"/.ci/run "$source"/tests/desktop/*.sh; do
  checked=$((checked + 1))
  [ "$(sed -n 1p "$file")" = "#!/usr/bin/env bash" ] && [ "$(sed -n 2p "$file")" = "$hash" ] ||
    fail "${file#"$source"/} does not name the licence after its #! line"
done

[ "$failures" -eq 0 ] && echo "the licence is named in all $checked files"
exit "$failures"
