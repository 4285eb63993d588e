// SPDX-License-Identifier: GPL-2.0-or-later
// The options preview keeps its size whatever the styles: a large index font in the General
// tab's example once squeezed it to two thirds of its width.
#include <QGroupBox>
#include <QTabWidget>
#include <QTextEdit>

#include "frm_options.h"
#include "reading_window.h"

namespace quillora::test {
namespace {

class OptionsPreviewSizeTest : public ReadingWindowTest {
protected:
    void SetUp() override { open(); }

    QSize previewSize(double indexPoints, double mainPoints) {
        t.program->prefs.IndexStyle.fontSize = indexPoints;
        t.program->prefs.MainStyle.fontSize = mainPoints;
        window->showOptions(3);
        QCoreApplication::processEvents();
        frmOptions* dialog = ui().optionsForm.data();
        EXPECT_TRUE(dialog);
        if (!dialog) return {};
        const QSize size = dialog->fraPreview->size();
        dialog->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return size;
    }
};

TEST_F(OptionsPreviewSizeTest, LargeFontsLeaveThePreviewItsSize) {
    const QSize usual = previewSize(12, 12);
    ASSERT_GT(usual.width(), 150);
    for (const auto& [index, main] : {std::pair{48.0, 12.0}, std::pair{72.0, 12.0}, std::pair{12.0, 48.0}}) {
        SCOPED_TRACE(std::to_string(index) + " / " + std::to_string(main));
        EXPECT_EQ(previewSize(index, main), usual);
    }
}

}  // namespace
}  // namespace quillora::test
