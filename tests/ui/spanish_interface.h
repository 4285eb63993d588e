// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Spanish interface for a test: the translation the build made and Qt's own, installed while
// the object lives, as the program installs them at start.
#include <QString>
#include <QTranslator>

namespace quillora::test {

class SpanishInterface {
public:
    SpanishInterface();
    ~SpanishInterface();
    SpanishInterface(const SpanishInterface&) = delete;
    SpanishInterface& operator=(const SpanishInterface&) = delete;

    // What kept the program's translation from loading, or nothing.
    const QString& problem() const { return problem_; }

private:
    QTranslator ours_;
    QTranslator qts_;
    QString problem_;
};

}  // namespace quillora::test
