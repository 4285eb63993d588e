// SPDX-License-Identifier: GPL-2.0-or-later
// Stored window placements fitted to the screen's available area.
#include <gtest/gtest.h>

#include <vector>

#include "window_placement.h"

using namespace quillora;

namespace {

// A 1280 x 1024 pixel screen at 15 twips a pixel, and the same with a 27-pixel panel at the top
// and a second screen's worth of desktop to its left.
constexpr ScreenArea Whole{0, 0, 19200, 15360};
constexpr ScreenArea BelowPanel{-19200, 405, 19200, 14955};

struct Case {
    const char* label;
    ScreenArea available;
    WindowPlacement stored;  // top, left, width, height
    WindowPlacement fitted;
};

TEST(FitOnScreen, KeepsTheWindowWithinTheAvailableArea) {
    const std::vector<Case> cases{
        {"fits already", Whole, {150, 300, 9000, 6000}, {150, 300, 9000, 6000}},
        {"fills the screen exactly", Whole, {0, 0, 19200, 15360}, {0, 0, 19200, 15360}},
        {"top far below", Whole, {99999999, 300, 9000, 6000}, {9360, 300, 9000, 6000}},
        {"left far to the right", Whole, {150, 99999999, 9000, 6000}, {150, 10200, 9000, 6000}},
        {"top above the screen", Whole, {-99999, 300, 9000, 6000}, {0, 300, 9000, 6000}},
        {"left of the screen", Whole, {150, -99999, 9000, 6000}, {150, 0, 9000, 6000}},
        {"larger than the screen", Whole, {0, 0, 99999999, 99999999}, {0, 0, 19200, 15360}},
        {"everything out of range", Whole, {99999999, -99999, 99999999, 99999999}, {0, 0, 19200, 15360}},
        {"partly off the right edge", Whole, {150, 15000, 9000, 6000}, {150, 10200, 9000, 6000}},
        {"no size", Whole, {150, 300, 0, 0}, {150, 300, 0, 0}},
        {"negative size", Whole, {150, 300, -500, -20}, {150, 300, 0, 0}},
        {"under the panel", BelowPanel, {0, -19200, 9000, 6000}, {405, -19200, 9000, 6000}},
        {"on the screen to the left", BelowPanel, {1000, -15000, 9000, 6000}, {1000, -15000, 9000, 6000}},
        {"taller than the space below the panel", BelowPanel, {0, -19200, 9000, 15360}, {405, -19200, 9000, 14955}},
        {"right of the area", BelowPanel, {1000, 500, 9000, 6000}, {1000, -9000, 9000, 6000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const WindowPlacement fitted = fitOnScreen(c.stored, c.available);
        EXPECT_EQ(fitted.top, c.fitted.top);
        EXPECT_EQ(fitted.left, c.fitted.left);
        EXPECT_EQ(fitted.width, c.fitted.width);
        EXPECT_EQ(fitted.height, c.fitted.height);
    }
}

}  // namespace
