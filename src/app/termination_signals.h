// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The signals by which a desktop session or a user ends a program (SIGTERM, SIGINT, SIGHUP),
// turned into a Qt signal on the UI thread, so that the main window closes as if the user had
// closed it: the pending note is stored, the settings are saved and the translation file is
// closed whole, not left with its log beside it.
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace quillora {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one object may exist at a time. The destructor puts the
    // default handling back.
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signalNumber);

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quillora
