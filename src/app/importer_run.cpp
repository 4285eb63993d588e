// SPDX-License-Identifier: GPL-2.0-or-later
#include "importer_run.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace quillora {

// Finds the import program and runs it as a child process, turning its output into signals.
// start() launches it, readProgress() cuts standard output into lines as it arrives, and either
// ended() or failedToStart() closes the run with finished. done_ lets only the first of these
// speak, and stopped_ makes a run that was asked to stop count as unsuccessful whatever its exit
// code.
std::optional<QString> importerProgram(const Places& places) {
    const QString name = QStringLiteral("quillora-import");
    if (!places.programFolder.empty()) {
        const QFileInfo beside(QString::fromStdString(joinPath(places.programFolder, name.toStdString())));
        if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    }
    const QString onPath = QStandardPaths::findExecutable(name);
    if (onPath.isEmpty()) return std::nullopt;
    return onPath;
}

ImporterRun::ImporterRun(QObject* parent) : QObject(parent) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &ImporterRun::readProgress);
    connect(&process_, &QProcess::finished, this, &ImporterRun::ended);
    // QProcess sends no finished signal for a program that did not start, so this error has to end
    // the run itself; a crash raises errorOccurred too but reaches ended().
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) failedToStart();
    });
}

ImporterRun::~ImporterRun() {
    if (!running()) return;
    // Set before the waits below, during which QProcess can still call ended(): it then returns at
    // once and emits nothing from an object being destroyed.
    done_ = true;
    // The importer removes its half file when asked to stop; killed, it could not.
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(1000);
}

void ImporterRun::start(const QString& program, const QStringList& arguments) {
    program_ = program;
    partLine_.clear();
    stopped_ = false;
    done_ = false;
    process_.start(program, arguments, QIODevice::ReadOnly);
}

void ImporterRun::stop() {
    if (!running()) return;
    stopped_ = true;
    process_.terminate();
}

void ImporterRun::readProgress() {
    partLine_ += process_.readAllStandardOutput();
    qsizetype end = 0;
    // Output comes in arbitrary pieces: "progress 4" waits in partLine_ until "2" and the line
    // break arrive, and then 42 is emitted once.
    while ((end = partLine_.indexOf('\n')) >= 0) {
        const QByteArray line = partLine_.left(end).trimmed();
        partLine_.remove(0, end + 1);
        if (!line.startsWith("progress ")) continue;
        bool number = false;
        const int percent = line.mid(9).toInt(&number);
        if (number && percent >= 0 && percent <= 100) emit progressed(percent);
    }
}

void ImporterRun::ended(int exitCode, QProcess::ExitStatus status) {
    if (done_) return;
    done_ = true;
    // Takes the output still unread, so that the last progress comes before finished.
    readProgress();
    if (status == QProcess::NormalExit && exitCode == 0 && !stopped_) {
        emit finished(true, QString());
        return;
    }
    QString message = QString::fromUtf8(process_.readAllStandardError()).trimmed();
    if (stopped_) message.clear();
    else if (message.isEmpty())
        message = status == QProcess::CrashExit
                      ? tr("%1 stopped unexpectedly.").arg(program_)
                      : tr("%1 ended with status %2.").arg(program_, QString::number(exitCode));
    emit finished(false, message);
}

void ImporterRun::failedToStart() {
    if (done_) return;
    done_ = true;
    emit finished(false, tr("%1 could not be started: %2").arg(program_, process_.errorString()));
}

}  // namespace quillora
