// SPDX-License-Identifier: GPL-2.0-or-later
#include "drawn_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

namespace quillora {

namespace {

// Draws the command-bar pictures and the splitter grip as shapes and hands them out as icons. The
// icon's engine holds just the enum value: a pixmap request tries QPixmapCache and on a miss
// paints a transparent pixmap, while a direct paint skips the cache. Both end in paintDrawnIcon,
// which gets its colours from inksFor and, except for the grip, maps a 32-unit grid onto the
// target square before calling one draw function. Pen and brush carry over from shape to shape, so
// the helpers set what they need and later shapes cover earlier ones.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

// The colours of one picture. Outlines and sheets come from the palette, so they turn over with
// a dark desktop; the accents are mid-tones that stand out on either.
struct Inks {
    QColor ink;     // outlines and marks
    QColor paper;   // sheets of paper, lenses
    QColor body;    // printer, gear
    QColor ground;  // the button face behind the picture, for halos
    QColor blue, darkBlue, green, red, amber;
    QColor white;
    bool small = false;  // 16 to 20 pixels: fewer, bolder details
};

// The order counts: ink is faded against ground, and body is mixed from both. For a disabled
// picture the fades add up: ink keeps 45% of its contrast, body takes 30% of that and is then
// halved, ending about 7% of the way from the button face to full ink.
Inks inksFor(QIcon::Mode mode, const QPalette& palette) {
    const bool off = mode == QIcon::Disabled;
    // Normal, Active and Selected share one colour group, so those three modes look the same.
    const QPalette::ColorGroup group = off ? QPalette::Disabled : QPalette::Active;
    Inks inks;
    inks.ground = palette.color(group, QPalette::Button);
    // The palette's disabled text is too faint for thin outlines; fade the normal ink instead.
    inks.ink = off ? mix(palette.color(QPalette::Active, QPalette::ButtonText), inks.ground, 0.55)
                   : palette.color(group, QPalette::ButtonText);
    inks.paper = palette.color(group, QPalette::Base);
    inks.body = mix(inks.ground, inks.ink, 0.3);
    inks.blue = QColor(0x35, 0x84, 0xe4);
    inks.darkBlue = QColor(0x1a, 0x5f, 0xb4);
    inks.green = QColor(0x2e, 0xa0, 0x4a);
    inks.red = QColor(0xe0, 0x1b, 0x24);
    inks.amber = QColor(0xf0, 0xb4, 0x2a);
    inks.white = QColor(0xff, 0xff, 0xff);
    if (off) {
        // A disabled picture keeps its shapes but loses its colour and half its contrast.
        for (QColor* accent : {&inks.blue, &inks.darkBlue, &inks.green, &inks.red, &inks.amber, &inks.white}) {
            // qGray weighs the channels by brightness: the red (224, 27, 36) gives 96, which over
            // a ground of 240 becomes 96 + 144 * 0.45, about 161.
            const int grey = qGray(accent->rgb());
            *accent = mix(QColor(grey, grey, grey), inks.ground, 0.45);
        }
        inks.paper = mix(inks.paper, inks.ground, 0.5);
        inks.body = mix(inks.body, inks.ground, 0.5);
    }
    return inks;
}

// Every picture is drawn on a 32 x 32 grid with strokes two units wide on odd coordinates, so
// that outlines fall on whole pixels at 16 and 32.
QPen stroke(const QColor& color, double width = 2.0) {
    // The stroke is centred on its path, so a two-unit line at x = 3 covers 2 to 4: pixels 2 and 3
    // at size 32, pixel 1 at size 16. Round caps reach half the width past each end.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double width = 2.0) {
    p.setPen(stroke(line, width));
    p.setBrush(fill);
    p.drawPath(path);
}

// Takes the four edges, not a width and height; the outline's stroke then reaches half its width
// outside them.
QPainterPath rectPath(double left, double top, double right, double bottom, double radius = 0) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    else
        path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

void textLines(QPainter& p, const Inks& k, double left, double right, std::initializer_list<double> ys) {
    QColor faint = k.ink;
    faint.setAlphaF(0.55f);
    p.setPen(stroke(faint, 1.8));
    for (double y : ys) p.drawLine(QPointF(left, y), QPointF(right, y));
}

// A lens with its handle towards the lower right.
void magnifier(QPainter& p, const Inks& k, QPointF centre, double radius, double handle, double handleWidth) {
    // The point of the rim at 45 degrees lies radius / sqrt(2) along each axis: 6.36 for a radius
    // of 9.
    const double reach = radius / std::sqrt(2.0);
    const QPointF from = centre + QPointF(reach, reach);
    p.setPen(stroke(k.ink, handleWidth));
    // The handle goes first, so that the lens drawn over it hides its rounded inner end.
    p.drawLine(from, from + QPointF(handle, handle));
    QColor glass = mix(k.paper, k.blue, 0.25);
    p.setPen(stroke(k.ink, 2.0));
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
    // A glint makes the circle read as glass rather than as a ring.
    QColor glint = k.paper;
    glint.setAlphaF(0.9f);
    p.setPen(stroke(glint, 1.5));
    p.setBrush(Qt::NoBrush);
    const double r = radius * 0.55;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // runs from 100 to 170 degrees, at the upper left.
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 100 * 16, 70 * 16);
}

QPainterPath funnel(double left, double top, double right, double neckTop, double stemBottom) {
    const double middle = (left + right) / 2;
    // Half the stem's width, as a share of the mouth: for edges 3 and 29 it is 3.38, so the stem
    // runs from 12.62 to 19.38.
    const double stem = (right - left) * 0.13;
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right, top);
    path.lineTo(middle + stem, neckTop);
    path.lineTo(middle + stem, stemBottom - 2.5);
    path.lineTo(middle - stem, stemBottom);
    path.lineTo(middle - stem, neckTop);
    path.closeSubpath();
    return path;
}

// A mark drawn over another shape gets a halo of the button face to keep them apart.
void haloLine(QPainter& p, const Inks& k, const QColor& color, QPointF a, QPointF b, double width) {
    // The extra 3 units leave 1.5 of halo on either side of the mark. The halo also cuts through
    // marks drawn earlier, which is why the crossed marks repeat their first line.
    p.setPen(stroke(k.ground, width + 3.0));
    p.drawLine(a, b);
    p.setPen(stroke(color, width));
    p.drawLine(a, b);
}

void drawPrint(QPainter& p, const Inks& k) {
    // Back to front: the feed sheet, the body over its lower edge, then the printed sheet over the
    // body.
    outlined(p, rectPath(9, 3, 23, 13), k.paper, k.ink);
    outlined(p, rectPath(3, 11, 29, 23, 2.5), k.body, k.ink);
    p.setPen(Qt::NoPen);
    p.setBrush(k.green);
    p.drawEllipse(QPointF(25, 15), 1.6, 1.6);
    outlined(p, rectPath(7, 17, 25, 29), k.paper, k.ink);
    textLines(p, k, 10, 22, {22, 25.5});
}

void drawSearchNotes(QPainter& p, const Inks& k) {
    QPainterPath page;
    page.moveTo(5, 3);
    page.lineTo(16, 3);
    page.lineTo(23, 10);
    page.lineTo(23, 29);
    page.lineTo(5, 29);
    page.closeSubpath();
    outlined(p, page, k.paper, k.ink);
    QPainterPath fold;
    fold.moveTo(16, 3);
    fold.lineTo(16, 10);
    fold.lineTo(23, 10);
    p.setPen(stroke(k.ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    textLines(p, k, 8.5, 13, {7.5});
    textLines(p, k, 8.5, 19.5, {13, 17.5, 22});
    magnifier(p, k, QPointF(20, 19.5), 6.5, 5.5, 4.0);
}

void drawAdvancedSearch(QPainter& p, const Inks& k) {
    magnifier(p, k, QPointF(13, 15), 9.0, 8.0, 4.5);
    p.setBrush(Qt::NoBrush);
    haloLine(p, k, k.green, QPointF(25.5, 2.5), QPointF(25.5, 12.5), 3.2);
    haloLine(p, k, k.green, QPointF(20.5, 7.5), QPointF(30.5, 7.5), 3.2);
    // The second bar's halo has cut the first bar at the crossing; drawing that bar again without
    // a halo closes the gap.
    p.setPen(stroke(k.green, 3.2));
    p.drawLine(QPointF(25.5, 2.5), QPointF(25.5, 12.5));
}

// The query funnel with the light rim across its mouth.
void rimmedFunnel(QPainter& p, const Inks& k, double left, double right, double neckTop, double stemBottom) {
    outlined(p, funnel(left, 5, right, neckTop, stemBottom), k.amber, k.ink);
    QColor rim = k.paper;
    rim.setAlphaF(0.7f);
    p.setPen(stroke(rim, 1.5));
    p.drawLine(QPointF(left + 3.5, 7.5), QPointF(right - 3.5, 7.5));
}

void drawQuery(QPainter& p, const Inks& k) { rimmedFunnel(p, k, 3, 29, 17, 29); }

void drawUnQuery(QPainter& p, const Inks& k) {
    rimmedFunnel(p, k, 1, 25, 16, 28);
    p.setBrush(Qt::NoBrush);
    haloLine(p, k, k.red, QPointF(20.5, 19.5), QPointF(29, 28), 3.4);
    haloLine(p, k, k.red, QPointF(29, 19.5), QPointF(20.5, 28), 3.4);
    // Mends the first stroke where the second one's halo crossed it.
    p.setPen(stroke(k.red, 3.4));
    p.drawLine(QPointF(20.5, 19.5), QPointF(29, 28));
}

void drawOptions(QPainter& p, const Inks& k) {
    const QPointF centre(16, 16);
    QPainterPath gear;
    gear.addEllipse(centre, 10.5, 10.5);
    // Eight teeth blur together below 20 pixels.
    const int teeth = k.small ? 6 : 8;
    const double toothWidth = k.small ? 8.0 : 6.6;
    for (int i = 0; i < teeth; ++i) {
        QPainterPath tooth;
        // Each tooth is made pointing up from the origin, from 7.5 to 14.5 units out, so it
        // overlaps the 10.5-unit disc and leaves no gap when joined.
        tooth.addRoundedRect(QRectF(-toothWidth / 2, -14.5, toothWidth, 7.0), 1.2, 1.2);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        // A rotation set after the translation acts on the points first, so the tooth turns about
        // the origin and then moves to the centre. Half a step is added: eight teeth stand at
        // 22.5, 67.5 and so on.
        turn.rotate(360.0 * i / teeth + 180.0 / teeth);
        // Joining the shapes into one path keeps outlines from being drawn where tooth and disc
        // overlap.
        gear = gear.united(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(centre, 4.5, 4.5);
    outlined(p, gear.subtracted(hole), k.body, k.ink);
}

// An arrow across the upper part and a small lens below it on the tail side.
void drawFind(QPainter& p, const Inks& k, bool forward) {
    QPainterPath arrow;
    arrow.moveTo(2, 9);
    arrow.lineTo(12, 1);
    arrow.lineTo(12, 5);
    arrow.lineTo(29, 5);
    arrow.lineTo(29, 13);
    arrow.lineTo(12, 13);
    arrow.lineTo(12, 17);
    arrow.closeSubpath();
    // Mirrors x to 32 - x, so the tip at 2 moves to 30; the lens below changes sides to stay under
    // the tail.
    if (forward) arrow = QTransform(-1, 0, 0, 1, 32, 0).map(arrow);
    outlined(p, arrow, k.blue, k.ink);
    magnifier(p, k, QPointF(forward ? 10.5 : 20.5, 22.5), 6.0, 4.0, 3.5);
}

void drawHelp(QPainter& p, const Inks& k) {
    p.setPen(stroke(k.darkBlue, 2.0));
    p.setBrush(k.blue);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    QPainterPath mark;
    // Without this move, arcTo would draw a line from the path's origin to the start of the arc.
    // The negative sweep runs clockwise over the top to the lower right.
    mark.arcMoveTo(QRectF(11, 7, 10, 10), 165);
    mark.arcTo(QRectF(11, 7, 10, 10), 165, -235);
    mark.lineTo(16, 19.5);
    p.setPen(stroke(k.white, 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(k.white);
    p.drawEllipse(QPointF(16, 24.5), 2.2, 2.2);
}

// A row of embossed dots across the middle of the splitter bar.
void drawGrip(QPainter& p, const QRectF& rect, const Inks& k) {
    const double dot = std::clamp(rect.height() / 3.0, 1.0, 2.0);
    const double gap = dot * 2.0;
    // Leaves at least one dot's width free when more than one dot fits: a bar 100 wide and 6 high
    // has dots of 2 and gaps of 4, so 102 / 6 gives 17 dots, 98 wide in all. A very narrow bar
    // still gets one dot.
    const int count = std::max(1, static_cast<int>((rect.width() + gap - dot) / (dot + gap)));
    const double run = count * dot + (count - 1) * gap;
    double x = rect.center().x() - run / 2;
    const double y = rect.center().y() - dot / 2;
    QColor shade = k.ink;
    shade.setAlphaF(0.5f);
    QColor light = k.paper;
    light.setAlphaF(0.8f);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i, x += dot + gap) {
        // The light square, half a dot lower and to the right, goes under the dark one, leaving a
        // lit edge.
        p.setBrush(light);
        p.drawRect(QRectF(x + dot / 2, y + dot / 2, dot, dot));
        p.setBrush(shade);
        p.drawRect(QRectF(x, y, dot, dot));
    }
}

// Keeps no colours or pixmaps of its own. The palette is read at each request, so a changed
// palette shows at the next paint without making new icons.
class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(DrawnIcon which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        paintDrawnIcon(*painter, rect, which_, mode, QGuiApplication::palette());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels; QIcon sets the pixel ratio on what comes back.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override {
        if (size.isEmpty()) return QPixmap();
        const QPalette palette = QGuiApplication::palette();
        // The key must name everything the picture depends on, or the cache returns a wrong one.
        // The on/off state is left out because it does not affect the drawing.
        const QString key = QStringLiteral("quillora-drawn-%1-%2x%3-%4-%5")
                                .arg(static_cast<int>(which_))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode))
                                .arg(palette.cacheKey());
        QPixmap picture;
        if (QPixmapCache::find(key, &picture)) return picture;
        picture = QPixmap(size);
        // A new pixmap's contents are undefined, and the shapes do not cover all of it.
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is cached and returned.
            QPainter painter(&picture);
            paintDrawnIcon(painter, QRectF(QPointF(0, 0), QSizeF(size)), which_, mode, palette);
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32)};
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(which_); }
    QString key() const override { return QStringLiteral("QuilloraDrawnIcon"); }
    bool isNull() override { return false; }

private:
    DrawnIcon which_;
};

}  // namespace

void paintDrawnIcon(QPainter& painter, const QRectF& rect, DrawnIcon which, QIcon::Mode mode,
                    const QPalette& palette) {
    Inks inks = inksFor(mode, palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The grip fills the whole bar in the painter's own units, so it leaves before the square grid
    // is set up; this exit needs its own restore.
    if (which == DrawnIcon::SplitterGrip) {
        drawGrip(painter, rect, inks);
        painter.restore();
        return;
    }
    const double side = std::min(rect.width(), rect.height());
    inks.small = side < 20;
    // Moves to the corner of the centred square, then scales: a 40 x 24 rect at the origin gives a
    // side of 24, a shift of (8, 0) and a scale of 0.75.
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 32.0, side / 32.0);
    switch (which) {
        case DrawnIcon::Print: drawPrint(painter, inks); break;
        case DrawnIcon::SearchNotes: drawSearchNotes(painter, inks); break;
        case DrawnIcon::AdvancedSearch: drawAdvancedSearch(painter, inks); break;
        case DrawnIcon::Query: drawQuery(painter, inks); break;
        case DrawnIcon::UnQuery: drawUnQuery(painter, inks); break;
        case DrawnIcon::Options: drawOptions(painter, inks); break;
        case DrawnIcon::FindPrevious: drawFind(painter, inks, false); break;
        case DrawnIcon::FindNext: drawFind(painter, inks, true); break;
        case DrawnIcon::Help: drawHelp(painter, inks); break;
        case DrawnIcon::SplitterGrip: break;
    }
    painter.restore();
}

// QIcon takes ownership of the engine.
QIcon drawnIcon(DrawnIcon which) { return QIcon(new DrawnIconEngine(which)); }

}  // namespace quillora
