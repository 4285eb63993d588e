// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Mnemonics that two texts of one window or one menu share, so that the key reaches only one.
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace quillora::test {

// Each mnemonic that more than one text carries, as "where: Alt+X: &Xa, &Xb": among the
// window's buttons, check and radio boxes, labels with a buddy, group boxes and tab texts (each
// page of a tab widget with the rest of the window), among the titles of each menu bar of the
// window, and among the entries of each of their menus and submenus and of each pop-up menu of the
// window. Hidden controls and entries
// are left out: their keys reach nothing.
QStringList mnemonicClashes(QWidget& window);
// The same among the entries of a menu and of its submenus.
QStringList mnemonicClashes(const QMenu& menu, const QString& where);
// The same among the titles of a menu bar and in each of its menus.
QStringList mnemonicClashes(const QMenuBar& bar, const QString& where);

}  // namespace quillora::test
