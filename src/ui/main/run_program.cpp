// SPDX-License-Identifier: GPL-2.0-or-later
#include "run_program.h"

#include <QApplication>
#include <QFont>

#include "first_translation.h"
#include "frm_main.h"
#include "interface_language.h"
#include "program.h"
#include "program_icon.h"
#include "qt_seams.h"
#include "startup.h"
#include "termination_signals.h"

namespace quillora {

int runProgram(QApplication& app, const std::function<void(frmMain&)>& afterShow) {
    const ProgramIconAhead iconAhead;
    // The stored styles name the classic desktop font; let it stand for this desktop's own.
    QFont::insertSubstitution("MS Sans Serif", QApplication::font().family());
    // The desktop entry that started the program.
    QGuiApplication::setDesktopFileName("io.github.quillora.Quillora");

    // Before any window or message: every text is made in the user's language.
    const Places places = Places::fromEnvironment();
    const LoadedLanguage language = loadInterfaceLanguage(app, places);

    QtMessages messages;
    QtScreen screen;
    QtHelpViewer help;
    QtCommonDialog dialogs;
    SettingsStore settings(SettingsStore::defaultFile());
    Program program(Seams{messages, screen, help, settings, dialogs, places});
    program.interfaceLanguage = language.language;

    StartProgram(program);
    frmMain window(program);
    // Every window, the help viewer's too, and the messages of the load; the pictures were read
    // while the window was made.
    QApplication::setWindowIcon(programIcon());
    window.makeFirstTranslation = [&program] { return offerFirstTranslation(program); };
    if (!window.load()) return 1;
    // The first find would read the whole text; it is read while the user looks at the page.
    window.showForReading([&program] { ReadVerseTextAhead(program); });
    if (afterShow) afterShow(window);
    // Ended by the session or a kill: close as the user would, so that nothing typed is lost.
    TerminationSignals endRequests;
    QObject::connect(&endRequests, &TerminationSignals::received, &window, &QWidget::close);
    return app.exec();
}

}  // namespace quillora
