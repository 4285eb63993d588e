#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks that the translations in the tree translate every text the source has now.

scripts/update-translations is run on a copy of translations/, so the copy holds what lupdate finds
in the source today; each of its messages must be in the committed files, translated: not empty,
not unfinished, every plural form given, the same %1..%9 and %n as the English, one mnemonic where
the English has one and none where it has none, and every "&&" kept. Each fault is named on a line
of its own; the exit status is 1 when there is any.

    tests/i18n/check_translations.py [--root ROOT]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# How many plural forms a language has; a language not named here takes as many as lupdate gave.
PLURAL_FORMS = {"en": 2, "es": 2}

PLACEHOLDER = re.compile(r"%L?(?:[1-9]|n)")


class Message:
    def __init__(self, context, source, comment, numerus, unfinished, forms):
        self.context = context
        self.source = source
        self.comment = comment
        self.numerus = numerus
        self.unfinished = unfinished
        self.forms = forms  # the translation, or its plural forms

    def key(self):
        return (self.context, self.source, self.comment)

    def name(self):
        comment = f" ({self.comment})" if self.comment else ""
        return f"{self.context} {self.source!r}{comment}"


def text_of(element):
    """An element's whole text: lupdate writes a control character as <byte value="xd"/> inside it."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def read_messages(ts_file):
    messages = []
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            numerus = message.get("numerus") == "yes"
            if translation is None:
                forms = []
            elif numerus:
                forms = [text_of(form) for form in translation.iter("numerusform")]
            else:
                forms = [text_of(translation)]
            messages.append(Message(context_name, text_of(message.find("source")), message.findtext("comment", ""),
                                    numerus, kind in ("unfinished", "obsolete", "vanished"), forms))
    return messages


class Unreadable(Exception):
    pass


def read_folder(folder):
    """The messages of every .ts file in the folder, by their key, with the file each is in."""
    messages = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ts"):
            try:
                file_messages = read_messages(os.path.join(folder, name))
            except ElementTree.ParseError as error:
                raise Unreadable(f"{os.path.join(folder, name)}: not well-formed: {error}") from error
            for message in file_messages:
                messages[message.key()] = (name, message)
    return messages


def mnemonics(text):
    """The mnemonics of a text ("&x", not "&&" nor "& ") and its literal ampersands ("&&")."""
    marks = literal = 0
    i = 0
    while i < len(text):
        if text[i] == "&" and i + 1 < len(text):
            if text[i + 1] == "&":
                literal += 1
                i += 2
                continue
            if not text[i + 1].isspace():
                marks += 1
        i += 1
    return marks, literal


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def translation_faults(message, plural_forms):
    """What is wrong with one committed translation of the message."""
    if message.unfinished:
        return ["unfinished"]
    faults = []
    if message.numerus and (len(message.forms) < plural_forms or any(not form for form in message.forms)):
        faults.append(f"lacks a plural form ({sum(1 for f in message.forms if f)} of {plural_forms} given)")
    if not message.numerus and not message.forms[0]:
        return faults + ["empty translation"]
    source_marks, source_literal = mnemonics(message.source)
    for form in message.forms:
        if not form:
            continue
        if placeholders(form) != placeholders(message.source):
            faults.append(f"placeholders {placeholders(form)} in {form!r}, the English has {placeholders(message.source)}")
        marks, literal = mnemonics(form)
        if source_marks and marks != 1:
            faults.append(f"{marks} mnemonics in {form!r}, the English has one")
        if not source_marks and marks:
            faults.append(f"a mnemonic in {form!r}, the English has none")
        if literal != source_literal:
            faults.append(f"{literal} '&&' in {form!r}, the English has {source_literal}")
    return faults


def language_faults(language, committed_folder, current_folder):
    """Every fault of the committed files of one language against the messages of the source."""
    committed = read_folder(committed_folder) if os.path.isdir(committed_folder) else {}
    current = read_folder(current_folder)
    faults = []
    for key, (file_name, message) in current.items():
        where = f"{language}/{file_name}"
        if key not in committed:
            faults.append(f"{where}: {message.name()}: not in the committed translation")
            continue
        plural_forms = PLURAL_FORMS.get(language, len(message.forms))
        for fault in translation_faults(committed[key][1], plural_forms):
            faults.append(f"{where}: {message.name()}: {fault}")
    for key, (file_name, message) in committed.items():
        if key not in current:
            faults.append(f"{language}/{file_name}: {message.name()}: no longer in the source "
                          "(scripts/update-translations drops it)")
    return faults


def check(root):
    committed_root = os.path.join(root, "translations")
    languages = sorted(name for name in os.listdir(committed_root) if os.path.isdir(os.path.join(committed_root, name)))
    with tempfile.TemporaryDirectory() as scratch:
        current_root = os.path.join(scratch, "translations")
        shutil.copytree(committed_root, current_root, ignore=shutil.ignore_patterns("CMakeLists.txt"))
        environment = dict(os.environ, TRANSLATIONS_DIR=current_root, LANGUAGES=" ".join(languages))
        subprocess.run([os.path.join(root, "scripts", "update-translations")], env=environment, check=True)
        faults = []
        for language in languages:
            faults += language_faults(language, os.path.join(committed_root, language),
                                      os.path.join(current_root, language))
    return languages, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    arguments = parser.parse_args()
    try:
        languages, faults = check(os.path.abspath(arguments.root))
    except Unreadable as error:
        print(error)
        return 1
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults in the translations ({', '.join(languages)})")
        return 1
    print(f"every text of the source is translated in {', '.join(languages)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
