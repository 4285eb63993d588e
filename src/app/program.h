// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Everything that lives for the whole run: the tables, the shared record set, the settings held
// in memory, the shared flags and the platform seams. Windows get a reference to it.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "canon.h"
#include "engine.h"
#include "files.h"
#include "interface_language.h"
#include "preferences.h"
#include "seams.h"
#include "settings_changes.h"
#include "settings_store.h"
#include "verse_text_cache.h"
#include "window_placement.h"

namespace quillora {

struct Bookmark {
    QString text;  // empty: the slot is free
    long long book = 0;
    long long chapter = 0;
    long long verse = 0;
};
constexpr int BookmarkSlots = 41;

struct Seams {
    Messages& messages;
    Screen& screen;
    HelpViewer& help;
    SettingsStore& settings;
    CommonDialog& dialogs;
    Places places;
};

class Program {
public:
    explicit Program(Seams seams)
        : messages(seams.messages), screen(seams.screen), help(seams.help), settings(seams.settings),
          cdlCommon(seams.dialogs), places(std::move(seams.places)) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Messages& messages;
    Screen& screen;
    HelpViewer& help;
    SettingsStore& settings;
    CommonDialog& cdlCommon;
    Places places;

    // Quoted by the messages about translations that are not installed. There is no support
    // address to give: the messages and the about box leave it out while it is empty.
    QString DownloadSiteAddress = "https://crosswire.org/sword/modules/";
    QString SupportMailAddress;

    TranslationTableType TranslationTable = initialTranslationTable();
    int CurrentTranslation = 0;
    // The name each entry's file stores for itself, when it stores a fit one; kept by
    // refreshTranslationNames (translation_names.h), which says what is shown.
    std::array<std::optional<QString>, TranslationEntries> storedNames{};

    // The verse texts of the files opened last: every mode switch reopens the file. Declared
    // before the databases, which may use it until they close.
    VerseTextCache verseTexts;
    Workspace MainWorkspace;
    Database MainDatabase;
    Recordset MainRecordset;

    std::string Path;
    long long VersesPerPage = 10;
    std::string TotalVerses = "31222";
    Preferences prefs;
    WindowPlacement window;  // as read from the settings
    std::array<Bookmark, BookmarkSlots> BookmarkTable{};
    QString AppHelpFile = "quillora.HLP";
    // The language the texts are shown in, as chosen at start: its help file is sought first.
    std::string interfaceLanguage = SourceLanguage;

    bool QueryActive = false;
    bool QueryLock = false;
    std::array<QString, 7> QueryTerms{};
    std::array<QString, 6> QueryConnectors{};
    std::array<QString, 7> HighlightTerms{};
    QString QuerySql;

    bool StartingUp = false;
    bool SuppressScrollChange = false;
    bool SuppressNavEvents = false;
    bool OptionsDialogOpen = false;
    // The page's, the note's and the query terms' text sizes for this run, in steps of a tenth
    // of the stored sizes; the stored styles stay as they are.
    int TextZoomSteps = 0;

    // Told by whoever assigns to prefs or BookmarkTable; the windows that show them follow.
    SettingsChanges changes;

    // The main window's present placement, for SaveSettings; until the window exists, the
    // placement read from the settings.
    std::function<WindowPlacement()> currentPlacement = [this] { return window; };

    // The name the open translation is shown under: its file's own, else the table's.
    QString displayName() const;
};

}  // namespace quillora
