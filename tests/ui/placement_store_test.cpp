// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's placement as the settings keep it for the next run: a placement fitted to
// this screen at the start, and the window tiled by the compare window at the end.
#include <QAction>
#include <array>
#include <functional>

#include "frm_compare.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

std::array<QString, 4> storedPlacement(const TestProgram& t) {
    std::array<QString, 4> stored;
    const char* names[] = {"WindowLeft", "WindowTop", "WindowWidth", "WindowHeight"};
    for (size_t i = 0; i < stored.size(); ++i) stored[i] = t.settings->read(names[i]).value_or("(none)");
    return stored;
}

void store(TestProgram& t, const QString& left, const QString& top, const QString& width, const QString& height) {
    t.settings->write("WindowLeft", left);
    t.settings->write("WindowTop", top);
    t.settings->write("WindowWidth", width);
    t.settings->write("WindowHeight", height);
}

// Stored at another scale, the placement is larger than this screen: the window opens fitted,
// and the next run, back at that scale, opens where it was, unless the user moved or sized it.
TEST(PlacementStore, APlacementFittedAtTheStartIsKeptUnlessTheUserMovesOrSizesTheWindow) {
    struct Case {
        const char* what;
        std::function<void(frmMain&)> user;  // as the window manager moves or sizes the window
        std::array<QString, 4> expected;     // left, top, width, height as stored at the end
    };
    const Case cases[] = {
        {"left alone", [](frmMain&) {}, {"3000", "1500", "30000", "24000"}},
        {"moved", [](frmMain& w) { w.move(w.x() + 10, w.y() + 20); }, {"150", "300", "19200", "15360"}},
        {"sized", [](frmMain& w) { w.resize(700, 500); }, {"0", "0", "10500", "7500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram t;
        t.addTranslation(t.userFolder, "KJV.MDB");
        store(t, "3000", "1500", "30000", "24000");
        StartProgram(*t.program);
        frmMain window(*t.program);
        ASSERT_TRUE(window.load());
        ASSERT_EQ((std::array{window.x(), window.y(), window.width(), window.height()}),
                  (std::array{0, 0, 1280, 1024}));
        c.user(window);
        window.close();
        EXPECT_EQ(storedPlacement(t), c.expected);
    }
}

class PlacementStoreTest : public ReadingWindowTest {};

// Closed with the compare window open, the reading window stands tiled in the upper half of the
// screen; the next run opens it where it stood before the tiling, as the compare window would
// have put it back.
TEST_F(PlacementStoreTest, EndingWithTheCompareWindowOpenStoresThePlacementBeforeTheTiling) {
    store(t, "1500", "750", "12000", "9000");
    open();
    window->resize(900, 650);  // the user sizes it
    ui().mnuTool[1]->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui().compareForm && ui().compareForm->isVisible());
    ASSERT_NE(window->size(), QSize(900, 650));  // tiled
    window->close();
    EXPECT_EQ(storedPlacement(t), (std::array<QString, 4>{"1500", "750", "13500", "9750"}));
}

}  // namespace
}  // namespace quillora::test
