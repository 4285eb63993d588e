#pragma once
// Stand-ins for the platform seams: they record what the program asked for and return at once.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "seams.h"

namespace quillora {

class FakeMessages : public Messages {
public:
    void show(const QString& text, MessageIcon icon = MessageIcon::None) override;
    std::vector<std::pair<QString, MessageIcon>> shown;
    // Runs while a message is shown, after it is recorded: a test looks at the window then, or
    // throws as a failing platform would.
    std::function<void(const QString& text)> whileShown;
};

// 15 twips per pixel and a 1280 x 1024 pixel screen, all of it available wherever one asks,
// unless a test sets other numbers.
class FakeScreen : public Screen {
public:
    double twipsPerPixelX() const override { return twipsPerPixel; }
    double twipsPerPixelY() const override { return twipsPerPixel; }
    double widthTwips() const override { return widthPixels * twipsPerPixel; }
    double heightTwips() const override { return heightPixels * twipsPerPixel; }
    ScreenArea availableAreaAt(double, double) const override {
        return {leftPixels * twipsPerPixel, topPixels * twipsPerPixel, widthTwips(), heightTwips()};
    }

    double twipsPerPixel = 15;
    double widthPixels = 1280;
    double heightPixels = 1024;
    double leftPixels = 0;
    double topPixels = 0;
};

class FakeHelpViewer : public HelpViewer {
public:
    struct Call {
        QString what;  // "showContents" or "quit"
        QString helpFile;
    };
    void showContents(const QString& helpFile) override;
    void quit(const QString& helpFile) override;
    std::vector<Call> calls;
};

}  // namespace quillora
