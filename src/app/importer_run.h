// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// quillora-import run as a child process, so that the windows stay responsive while it makes a
// file: its "progress N" lines as they come, and its own message when it fails.
#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

#include "files.h"

namespace quillora {

// The importer of this install: the one in the program's own folder (a build tree keeps it
// beside quillora), else the first on the PATH; nothing when neither exists.
std::optional<QString> importerProgram(const Places& places);

class ImporterRun : public QObject {
    Q_OBJECT
public:
    explicit ImporterRun(QObject* parent = nullptr);
    // A run still going is stopped: the importer removes what it made so far on the way out.
    ~ImporterRun() override;

    // Starts the importer; finished follows in any case, a program that does not start included.
    void start(const QString& program, const QStringList& arguments);
    // Asks a run to stop; finished follows, unsuccessful.
    void stop();
    bool running() const { return process_.state() != QProcess::NotRunning; }

signals:
    void progressed(int percent);
    // message: the importer's own words when it failed, else nothing.
    void finished(bool succeeded, const QString& message);

private:
    void readProgress();
    void ended(int exitCode, QProcess::ExitStatus status);
    void failedToStart();

    QProcess process_;
    QString program_;
    QByteArray partLine_;
    bool stopped_ = false;
    bool done_ = false;
};

}  // namespace quillora
