#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The translation check catches each fault, on scratch .ts files standing for the committed ones
and for what lupdate finds in the source."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_translations  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def ts(language, *messages, context="quillora::frmMain"):
    body = "".join(messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="en">\n'
            f"<context>\n    <name>{context}</name>\n{body}</context>\n</TS>\n")


def message(source, translation=None, unfinished=False, forms=None):
    kind = ' type="unfinished"' if unfinished else ""
    if forms is not None:
        inner = "".join(f"<numerusform>{escape(form)}</numerusform>" for form in forms)
        return (f'<message numerus="yes"><source>{escape(source)}</source>'
                f"<translation{kind}>{inner}</translation></message>\n")
    return (f"<message><source>{escape(source)}</source>"
            f"<translation{kind}>{escape(translation or '')}</translation></message>\n")


BYTE_LED = ('<message><source><byte value="xd"/>%s</source>'
            '<translation><byte value="xd"/>%s</translation></message>\n')


def source_only(source, numerus=False):
    if numerus:
        return message(source, unfinished=True, forms=["", ""])
    return message(source, unfinished=True)


class TranslationFaults(unittest.TestCase):
    def faults_of(self, committed, current, language="es"):
        with tempfile.TemporaryDirectory() as scratch:
            folders = []
            for name, text in (("committed", committed), ("current", current)):
                folder = os.path.join(scratch, name)
                os.makedirs(folder)
                with open(os.path.join(folder, "main.ts"), "w", encoding="utf-8") as file:
                    file.write(text)
                folders.append(folder)
            return check_translations.language_faults(language, *folders)

    def test_each_fault_is_named_with_its_message_and_a_sound_translation_passes(self):
        cases = [
            # (committed message, the source's message, what the fault says; None: no fault)
            (message("&File", "&Archivo"), source_only("&File"), None),
            (message("Go &To...", "&Ir a..."), source_only("Go &To..."), None),
            (message("Verse %1 of %2", "Versículo %1 de %2"), source_only("Verse %1 of %2"), None),
            (message("Notes && bookmarks", "Notas && marcadores"),
             source_only("Notes && bookmarks"), None),
            (message("%n verse(s)", forms=["%n versículo", "%n versículos"]),
             source_only("%n verse(s)", numerus=True), None),
            # A text of the source the committed file has not: stale.
            (message("&Edit", "&Editar"), source_only("&File"), "'&File': not in the committed translation"),
            (message("&Edit", "&Editar"), source_only("&File"), "'&Edit': no longer in the source"),
            (message("&File", ""), source_only("&File"), "'&File': empty translation"),
            (message("&File", "&Archivo", unfinished=True), source_only("&File"), "'&File': unfinished"),
            (message("Verse %1 of %2", "Versículo %1"), source_only("Verse %1 of %2"),
             "placeholders ['%1'] in 'Versículo %1', the English has ['%1', '%2']"),
            (message("Verse %1", "Versículo %2"), source_only("Verse %1"), "placeholders ['%2']"),
            (message("%n verse(s)", forms=["un versículo", "%n versículos"]),
             source_only("%n verse(s)", numerus=True), "placeholders [] in 'un versículo'"),
            (message("&File", "Archivo"), source_only("&File"), "0 mnemonics in 'Archivo', the English has one"),
            (message("&File", "&Arc&hivo"), source_only("&File"), "2 mnemonics in '&Arc&hivo'"),
            (message("File", "&Archivo"), source_only("File"), "a mnemonic in '&Archivo', the English has none"),
            (message("Notes && bookmarks", "Notas y marcadores"), source_only("Notes && bookmarks"),
             "0 '&&' in 'Notas y marcadores', the English has 1"),
            # "&&" is no mnemonic: a translation keeping it needs none.
            (message("Notes && &bookmarks", "Notas && marcadores"),
             source_only("Notes && &bookmarks"), "0 mnemonics in 'Notas && marcadores'"),
            (message("%n verse(s)", forms=["%n versículo", ""]), source_only("%n verse(s)", numerus=True),
             "lacks a plural form (1 of 2 given)"),
            (message("%n verse(s)", forms=["%n versículo"]), source_only("%n verse(s)", numerus=True),
             "lacks a plural form (1 of 2 given)"),
            # lupdate writes a carriage return as an element: the text goes on after it.
            (BYTE_LED % ("Contact %1.", "Escriba a %1."), BYTE_LED % ("Contact %1.", ""), None),
            (BYTE_LED % ("Contact %1.", "Escriba."), BYTE_LED % ("Contact %1.", ""),
             "placeholders [] in '\\rEscriba.'"),
        ]
        for committed, current, expected in cases:
            with self.subTest(committed=committed, expected=expected):
                faults = self.faults_of(ts("es", committed), ts("es", current))
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in fault for fault in faults), faults)
                    self.assertTrue(all(fault.startswith("es/main.ts: quillora::frmMain '") for fault in faults), faults)

    def test_a_message_counts_as_the_same_only_in_its_context_and_with_its_comment(self):
        faults = self.faults_of(ts("es", message("Close", "Cerrar")),
                                ts("es", source_only("Close"), context="quillora::frmAbout"))
        self.assertTrue(any("quillora::frmAbout 'Close': not in the committed" in fault for fault in faults), faults)


def executable(path, text):
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class WholeCheck(unittest.TestCase):
    """The check on a small tree of its own: the source's texts are what lupdate finds there now."""

    def test_a_text_added_to_the_source_fails_the_check_until_it_is_translated(self):
        with tempfile.TemporaryDirectory() as tree:
            os.makedirs(os.path.join(tree, "scripts"))
            shutil.copy(os.path.join(ROOT, "scripts", "update-translations"), os.path.join(tree, "scripts"))
            for folder in ("data", "app", "ui/common", "ui/output", "ui/search", "ui/dialogs", "ui/main"):
                os.makedirs(os.path.join(tree, "src", folder))
            source = os.path.join(tree, "src", "main.cpp")
            with open(source, "w", encoding="utf-8") as file:
                file.write('#include <QCoreApplication>\n'
                           'QString a() { return QCoreApplication::translate("quillora::Start", "&Open %1"); }\n')
            os.makedirs(os.path.join(tree, "translations", "es"))
            environment = dict(os.environ, LANGUAGES="es")
            subprocess.run([os.path.join(tree, "scripts", "update-translations")], env=environment, check=True)

            # Freshly written: the text is there, unfinished.
            languages, faults = check_translations.check(tree)
            self.assertEqual(languages, ["es"])
            self.assertEqual(faults, ["es/main.ts: quillora::Start '&Open %1': unfinished"])

            main_ts = os.path.join(tree, "translations", "es", "main.ts")
            with open(main_ts, encoding="utf-8") as file:
                text = file.read()
            with open(main_ts, "w", encoding="utf-8") as file:
                file.write(text.replace('<translation type="unfinished"></translation>',
                                        "<translation>&amp;Abrir %1</translation>"))
            self.assertEqual(check_translations.check(tree)[1], [])

            # A text added to the source since: named, and the committed file is left as it was.
            with open(source, "a", encoding="utf-8") as file:
                file.write('QString b() { return QCoreApplication::translate("quillora::Start", "Close"); }\n')
            with open(main_ts, encoding="utf-8") as file:
                before = file.read()
            self.assertEqual(check_translations.check(tree)[1],
                             ["es/main.ts: quillora::Start 'Close': not in the committed translation"])
            with open(main_ts, encoding="utf-8") as file:
                self.assertEqual(file.read(), before)


if __name__ == "__main__":
    unittest.main()
