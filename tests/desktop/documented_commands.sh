#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# documented_commands.sh BUILD SOURCE: runs every command that the help file, the man pages and the
# programs' --help texts show, as a user would type it into a terminal, in a home folder of its own.
# A command given in its general form (MODULE, FILE, INPUT, OUTPUT) runs with real values in their
# place. Each must succeed; the program itself must start and stay up.
set -uo pipefail
build=$1 source=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The commands of each document, a line each, in the order they stand: <pre> blocks and inline
# <code> of the help file, the SYNOPSIS and EXAMPLES of the man pages, the lines of a --help text.
documents() {
    echo "=help"; cat "$source/help/quillora.hlp"
    for page in quillora quillora-import; do
        echo "=man"; LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$build/packaging/$page.1" 2>/dev/null
    done
    for program in quillora quillora-import; do echo "=text"; "$build/$program" --help; done
}
commands=()
while IFS= read -r line; do commands+=("$line"); done < <(documents | python3 -c '
import html, re, sys
parts = re.split(r"^=(help|man|text)\n", sys.stdin.read(), flags=re.M)[1:]
lines = []
for kind, text in zip(parts[0::2], parts[1::2]):
    if kind == "help":
        for block in re.findall(r"<pre>(.*?)</pre>", text, re.S):
            lines += block.splitlines()
        lines += [c for c in re.findall(r"<code>(.*?)</code>", text, re.S) if " " in c.strip()]
        lines = [html.unescape(re.sub(r"<[^>]+>", "", l)) for l in lines]
    elif kind == "man":
        section = ""
        for l in text.splitlines():
            if re.match(r"[A-Z]", l):
                section = l.strip()
            elif section in ("SYNOPSIS", "EXAMPLES"):
                lines.append(l)
    else:
        lines += [re.sub(r"^usage:", "", l) for l in text.splitlines()]
for line in lines:
    line = line.strip()
    if not re.match(r"(mkdir|quillora|quillora-import)( |$)", line) or line.endswith(":"):
        continue
    # "quillora [--help | --version]" and "quillora --help | --version" stand for each form.
    optional = re.fullmatch(r"(.*?) \[(.*)\]", line)
    if optional:
        head, choices = optional.group(1), optional.group(2).split(" | ")
        print(head)
    else:
        first, *others = line.split(" | ")
        head, _, choice = first.rpartition(" ")
        choices = [choice] + others
    for choice in choices:
        print(f"{head} {choice}".strip())
')
[ ${#commands[@]} -ge 5 ] || fail "found only ${#commands[@]} commands in the documents"

printf '1\t1\t1\tIn the beginning God created the heaven and the earth.\n' >"$home/verses.tsv"
outputs=0
# The translation a command reads (FILE.MDB, FROM.MDB), with a note; one it writes into (TO.MDB)
# is a fresh copy of it each time.
"$build/quillora-import" tsv "$home/verses.tsv" "$home/translation.MDB" >/dev/null ||
    fail "could not make the translation the notes commands read"
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("UPDATE tblMain SET note = ?", ("a note",)); c.commit()' \
    "$home/translation.MDB"
copies=0
# Sets typed: the command with real values for its general words, each output a new file.
with_real_values() {
    typed=$1
    typed=${typed//FILE.MDB/\~/translation.MDB}
    typed=${typed//FROM.MDB/\~/translation.MDB}
    while [[ $typed == *TO.MDB* ]]; do
        copies=$((copies + 1))
        cp "$home/translation.MDB" "$home/into-$copies.MDB"
        typed=${typed/TO.MDB/\~/into-$copies.MDB}
    done
    typed=${typed//MODULE/engKJV2006eb}
    typed=${typed//INPUT/\~/verses.tsv}
    while [[ $typed =~ (FILE|OUTPUT) ]]; do
        outputs=$((outputs + 1))
        typed=${typed/${BASH_REMATCH[1]}/\~/made-$outputs.MDB}
    done
}

declare -A ran
for command in "${commands[@]}"; do
    [ -n "${ran[$command]:-}" ] && continue
    ran[$command]=1
    with_real_values "$command"
    if [ "$typed" = quillora ]; then
        # The program itself: it must find the translation made above and stay up.
        (cd "$home" && HOME="$home" PATH="$build:$PATH" QT_QPA_PLATFORM=offscreen \
            env -u XDG_DATA_HOME -u XDG_CONFIG_HOME timeout 5 bash -c "$typed" >"$home/out" 2>&1)
        status=$?
        [ $status -eq 124 ] || fail "'$command' ended with $status: $(head -c 400 "$home/out")"
        continue
    fi
    (cd "$home" && HOME="$home" PATH="$build:$PATH" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY \
        bash -c "$typed" >"$home/out" 2>&1)
    status=$?
    [ $status -eq 0 ] || fail "'$command' ($typed) ended with $status: $(head -c 400 "$home/out")"
done

[ "$failures" -eq 0 ] && echo "ran ${#ran[@]} documented commands"
exit "$failures"
