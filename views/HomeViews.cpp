// The home screen: the app menu, the menu titles, the right-hand panels and the more-apps
// panel. All are drawn from their top-left corner.
#include "platform/Shape.h"
#include "shell/HomeScreen.h"
#include "shell/ScreenTable.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <tuple>
#include <variant>

namespace {

// ------------------------------------------------------------------------------- pictograms

enum class Icon {
    // drawIcon has a case for each of these values and no default, so a value added here without
    // its case there would draw nothing.
    Home, Pie, Tenths, NumberLine, Equal, Die, Bulb, Mail, Bubble, People, Apps, Clock, Coins, Ruler,
    Shapes, Blocks, Magnifier, Pencil, Book, Angle, Mirror, Calendar, Hourglass, Notebook, Cube, Grid,
    Crossword, Lightning,
};

// A text as a path in the embedded font, 100 units high, its baseline at y 0.
QPainterPath signPath(const QString& text)
{
    // The size is in pixels and fixed, as callers scale the resulting outline themselves: drawIcon
    // by the wanted size over 100, drawSign by the outline's own bounds.
    QFont f(Fonts::mulish());
    f.setPixelSize(100);
    QPainterPath p;
    p.addText(0, 0, f, text);
    return p;
}

// Draws a pictogram in `ink` inside the square r; `back` is the colour it stands on, for the
// cuts (a door, the pips of a die).
void drawIcon(Shape& s, Icon icon, const QRectF& r, const QColor& ink, const QColor& back)
{
    // The width serves as the unit on both axes, so r has to be square. Coordinates below run from
    // 0 to 1 from its top-left corner, y downwards: in a square of side 84 at x 14, P(0.5, y) lies
    // at x 14 + 42 = 56.
    const double d = r.width();
    QTransform turn;  // applied to every part: a pictogram may be drawn upright, then turned
    auto P = [&](double x, double y) { return QPointF(r.x() + x * d, r.y() + y * d); };
    auto R = [&](double x1, double y1, double x2, double y2) { return QRectF(P(x1, y1), P(x2, y2)); };
    // The one place where `turn` is applied and the shape is drawn on. A part sent to s by another
    // way would stay upright in a turned pictogram.
    auto fill = [&](const QPainterPath& p, const QColor& c, double alpha = 1) {
        s.addPath(turn.map(p), c, {}, 0, alpha);
    };
    // The points make an open path, which is widened into an outline and then filled, so lines
    // take the same turn and opacity as solid parts. The width w is a share of the side: 0.09 in a
    // square of 100 gives 9.
    auto line = [&](std::initializer_list<QPointF> pts, double w, const QColor& c, double alpha = 1) {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(pts)));
        fill(Kit::stroked(p, w * d), c, alpha);
    };
    auto poly = [&](std::initializer_list<QPointF> pts, const QColor& c, double alpha = 1) {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(pts)));
        p.closeSubpath();
        fill(p, c, alpha);
    };
    auto disc = [&](double x, double y, double rad, const QColor& c, double alpha = 1) {
        QPainterPath p;
        p.addEllipse(P(x, y), rad * d, rad * d);
        fill(p, c, alpha);
    };
    auto ring = [&](double x, double y, double rad, double w, const QColor& c) {
        QPainterPath p;
        p.addEllipse(P(x, y), rad * d, rad * d);
        fill(Kit::stroked(p, w * d), c);
    };
    auto box = [&](double x1, double y1, double x2, double y2, double radius, const QColor& c, double alpha = 1) {
        QPainterPath p;
        p.addRoundedRect(R(x1, y1, x2, y2), radius * d, radius * d);
        fill(p, c, alpha);
    };
    // A text drawn as a path, centred on cx, its baseline at y, its letters `size` high.
    auto sign = [&](const QString& text, double cx, double y, double size) {
        const QPainterPath p = signPath(text);
        // Scales the 100-pixel type to `size` times the side: 0.4 in a square of 100 gives a
        // factor of 0.4, hence type of 40 pixels.
        const double k = size * d / 100;
        // The path is scaled first, then moved. Subtracting its scaled centre puts the middle of
        // the ink on cx, whatever blank the font leaves beside the glyphs; y needs no correction,
        // since the path's baseline is at 0.
        fill(QTransform().translate(P(cx, y).x() - p.boundingRect().center().x() * k, P(cx, y).y()).scale(k, k).map(p),
             ink);
    };
    // Rotates about the middle of the square: the centre is brought to the origin, turned, then
    // put back. It affects only parts drawn afterwards, so a case calls it before its first part.
    // Negative angles turn anticlockwise on screen.
    auto turned = [&](double degrees) {
        const QPointF c = P(0.5, 0.5);
        turn = QTransform().translate(c.x(), c.y()).rotate(degrees).translate(-c.x(), -c.y());
    };

    // Later parts cover earlier ones, so cuts in `back` have to follow the ink they cut into. They
    // are painted, not holes, and blend in only if `back` matches what lies under the pictogram.
    switch (icon) {
    case Icon::Home:
        line({P(0.14, 0.5), P(0.5, 0.17), P(0.86, 0.5)}, 0.09, ink);
        box(0.26, 0.46, 0.74, 0.84, 0.05, ink);
        box(0.43, 0.6, 0.57, 0.84, 0.03, back);
        return;
    case Icon::Pie: {
        disc(0.5, 0.5, 0.36, ink, 0.35);
        QPainterPath pie;
        pie.moveTo(P(0.5, 0.5));
        // Starts at twelve o'clock and sweeps 270 degrees clockwise to nine o'clock. Three
        // quarters are in full ink, and the top-left one shows only the faded disc beneath.
        pie.arcTo(R(0.14, 0.14, 0.86, 0.86), 90, -270);
        pie.closeSubpath();
        fill(pie, ink);
        line({P(0.5, 0.13), P(0.5, 0.87)}, 0.04, back);
        line({P(0.13, 0.5), P(0.87, 0.5)}, 0.04, back);
        return;
    }
    case Icon::Tenths:
        // One tenth, written.
        sign(QStringLiteral("1"), 0.5, 0.43, 0.4);
        line({P(0.22, 0.54), P(0.78, 0.54)}, 0.075, ink);
        sign(QStringLiteral("10"), 0.5, 0.93, 0.4);
        return;
    case Icon::NumberLine:
        line({P(0.08, 0.68), P(0.92, 0.68)}, 0.09, ink);
        for (double x : {0.16, 0.5, 0.84})
            line({P(x, 0.56), P(x, 0.8)}, 0.07, ink);
        for (double x : {0.33, 0.67})
            line({P(x, 0.61), P(x, 0.75)}, 0.05, ink);
        // The marker's tip is at x 0.67, above the second short tick.
        poly({P(0.5, 0.16), P(0.84, 0.16), P(0.67, 0.44)}, ink);
        return;
    case Icon::Equal:
        // 2/4 = 1/2, written.
        for (auto [cx, num, den] : {std::tuple{0.16, "2", "4"}, std::tuple{0.84, "1", "2"}}) {
            sign(QString::fromLatin1(num), cx, 0.43, 0.36);
            line({P(cx - 0.13, 0.54), P(cx + 0.13, 0.54)}, 0.065, ink);
            sign(QString::fromLatin1(den), cx, 0.92, 0.36);
        }
        line({P(0.42, 0.47), P(0.58, 0.47)}, 0.06, ink);
        line({P(0.42, 0.61), P(0.58, 0.61)}, 0.06, ink);
        return;
    case Icon::Die:
        box(0.16, 0.16, 0.84, 0.84, 0.14, ink);
        // Five pips: the four corners and the centre.
        for (auto [x, y] : {std::pair{0.33, 0.33}, {0.67, 0.33}, {0.5, 0.5}, {0.33, 0.67}, {0.67, 0.67}})
            disc(x, y, 0.065, back);
        return;
    case Icon::Bulb:
        disc(0.5, 0.42, 0.25, ink);
        box(0.39, 0.58, 0.61, 0.74, 0.03, ink);
        line({P(0.42, 0.82), P(0.58, 0.82)}, 0.06, ink);
        line({P(0.5, 0.04), P(0.5, 0.09)}, 0.05, ink);
        line({P(0.14, 0.2), P(0.19, 0.24)}, 0.05, ink);
        line({P(0.86, 0.2), P(0.81, 0.24)}, 0.05, ink);
        line({P(0.4, 0.4), P(0.44, 0.32), P(0.52, 0.3)}, 0.04, back);
        return;
    case Icon::Mail:
        box(0.14, 0.26, 0.86, 0.74, 0.07, ink);
        line({P(0.19, 0.33), P(0.5, 0.55), P(0.81, 0.33)}, 0.05, back);
        return;
    case Icon::Bubble:
        box(0.12, 0.18, 0.88, 0.66, 0.14, ink);
        poly({P(0.28, 0.6), P(0.24, 0.84), P(0.48, 0.64)}, ink);
        for (double x : {0.33, 0.5, 0.67})
            disc(x, 0.42, 0.055, back);
        return;
    case Icon::People: {
        // The person behind is drawn first and paler, so that the one in front overlaps it.
        disc(0.65, 0.36, 0.11, ink, 0.7);
        QPainterPath b2;
        b2.moveTo(P(0.46, 0.76));
        // The upper half of an ellipse centred at y 0.76. The path already stands at the arc's
        // starting point, on the left, so no stray line joins them, and closing it gives the
        // shoulders a flat base.
        b2.arcTo(R(0.46, 0.5, 0.84, 1.02), 180, -180);
        b2.closeSubpath();
        fill(b2, ink, 0.7);
        disc(0.38, 0.34, 0.13, ink);
        QPainterPath b1;
        b1.moveTo(P(0.14, 0.84));
        b1.arcTo(R(0.14, 0.52, 0.62, 1.16), 180, -180);
        b1.closeSubpath();
        fill(b1, ink);
        return;
    }
    case Icon::Apps:
        box(0.14, 0.14, 0.44, 0.44, 0.08, ink);
        box(0.56, 0.14, 0.86, 0.44, 0.08, ink);
        box(0.14, 0.56, 0.44, 0.86, 0.08, ink);
        // The plus takes the place of the fourth square: it is centred on (0.71, 0.71), the middle
        // of the cell from 0.56 to 0.86.
        line({P(0.71, 0.58), P(0.71, 0.84)}, 0.08, ink);
        line({P(0.58, 0.71), P(0.84, 0.71)}, 0.08, ink);
        return;
    case Icon::Clock:
        ring(0.5, 0.5, 0.34, 0.07, ink);
        line({P(0.5, 0.5), P(0.5, 0.29)}, 0.07, ink);
        line({P(0.5, 0.5), P(0.65, 0.59)}, 0.07, ink);
        return;
    case Icon::Coins:
        disc(0.36, 0.38, 0.22, ink, 0.55);
        disc(0.56, 0.58, 0.27, ink);
        ring(0.56, 0.58, 0.17, 0.04, back);
        return;
    case Icon::Ruler:
        // Turned before anything is drawn, so the body and its graduations, laid out horizontally
        // below, tilt together.
        turned(-35);
        box(0.1, 0.38, 0.9, 0.62, 0.03, ink);
        for (int k = 0; k < 8; ++k) {
            const double x = 0.18 + 0.09 * k;
            // Even graduations reach down to 0.5 and odd ones to 0.46, giving long and short marks
            // in turn.
            line({P(x, 0.38), P(x, k % 2 ? 0.46 : 0.5)}, 0.03, back);
        }
        return;
    case Icon::Shapes:
        poly({P(0.12, 0.48), P(0.32, 0.14), P(0.52, 0.48)}, ink);
        disc(0.7, 0.31, 0.17, ink, 0.75);
        box(0.32, 0.56, 0.68, 0.88, 0.04, ink);
        return;
    case Icon::Blocks:
        // A square cut three by three, a column of three and a single cell. Cells are about 0.4 /
        // 3 = 0.13 wide throughout, and the three pieces share a base at y 0.7.
        box(0.1, 0.3, 0.5, 0.7, 0.02, ink);
        for (double k : {1.0, 2.0}) {
            line({P(0.1 + 0.4 * k / 3, 0.3), P(0.1 + 0.4 * k / 3, 0.7)}, 0.025, back);
            line({P(0.1, 0.3 + 0.4 * k / 3), P(0.5, 0.3 + 0.4 * k / 3)}, 0.025, back);
        }
        box(0.57, 0.3, 0.7, 0.7, 0.02, ink);
        for (double k : {1.0, 2.0})
            line({P(0.57, 0.3 + 0.4 * k / 3), P(0.7, 0.3 + 0.4 * k / 3)}, 0.025, back);
        box(0.77, 0.57, 0.9, 0.7, 0.02, ink);
        return;
    case Icon::Magnifier:
        ring(0.42, 0.42, 0.22, 0.08, ink);
        line({P(0.59, 0.59), P(0.82, 0.82)}, 0.12, ink);
        return;
    case Icon::Pencil:
        // The pencil is laid out pointing right; this turn makes it point to the upper right.
        turned(-45);
        box(0.14, 0.41, 0.68, 0.59, 0.02, ink);
        poly({P(0.68, 0.41), P(0.88, 0.5), P(0.68, 0.59)}, ink, 0.7);
        line({P(0.25, 0.42), P(0.25, 0.58)}, 0.03, back);
        return;
    case Icon::Book:
        poly({P(0.1, 0.24), P(0.47, 0.3), P(0.47, 0.8), P(0.1, 0.74)}, ink);
        poly({P(0.53, 0.3), P(0.9, 0.24), P(0.9, 0.74), P(0.53, 0.8)}, ink);
        for (double y : {0.42, 0.54}) {
            line({P(0.18, y - 0.03), P(0.39, y)}, 0.03, back);
            line({P(0.61, y), P(0.82, y - 0.03)}, 0.03, back);
        }
        return;
    case Icon::Angle: {
        line({P(0.86, 0.78), P(0.18, 0.78), P(0.58, 0.2)}, 0.08, ink);
        QPainterPath arc;
        // The arc's box is centred on the angle's vertex (0.18, 0.78) with radius 0.3. It opens 55
        // degrees from the horizontal arm, close to the slope of the other arm, so moving an arm
        // means changing the arc as well.
        arc.arcMoveTo(R(-0.12, 0.48, 0.48, 1.08), 0);
        arc.arcTo(R(-0.12, 0.48, 0.48, 1.08), 0, 55);
        fill(Kit::stroked(arc, 0.06 * d), ink);
        return;
    }
    case Icon::Mirror:
        for (double y = 0.1; y < 0.9; y += 0.16)
            line({P(0.5, y), P(0.5, y + 0.07)}, 0.05, ink);
        poly({P(0.42, 0.3), P(0.42, 0.74), P(0.12, 0.74)}, ink);
        poly({P(0.58, 0.3), P(0.58, 0.74), P(0.88, 0.74)}, ink, 0.6);
        return;
    case Icon::Calendar:
        box(0.14, 0.2, 0.86, 0.84, 0.08, ink);
        line({P(0.16, 0.38), P(0.84, 0.38)}, 0.03, back);
        for (double x : {0.34, 0.66})
            line({P(x, 0.12), P(x, 0.27)}, 0.07, ink);
        for (double y : {0.54, 0.7})
            for (double x : {0.32, 0.5, 0.68})
                disc(x, y, 0.045, back);
        return;
    case Icon::Hourglass:
        line({P(0.22, 0.14), P(0.78, 0.14)}, 0.07, ink);
        line({P(0.22, 0.86), P(0.78, 0.86)}, 0.07, ink);
        line({P(0.3, 0.16), P(0.5, 0.5), P(0.3, 0.84)}, 0.05, ink);
        line({P(0.7, 0.16), P(0.5, 0.5), P(0.7, 0.84)}, 0.05, ink);
        poly({P(0.36, 0.82), P(0.5, 0.62), P(0.64, 0.82)}, ink);
        poly({P(0.38, 0.24), P(0.62, 0.24), P(0.5, 0.42)}, ink, 0.6);
        return;
    case Icon::Notebook:
        box(0.22, 0.12, 0.82, 0.88, 0.06, ink);
        for (double y : {0.26, 0.42, 0.58, 0.74})
            disc(0.3, y, 0.035, back);
        for (double y : {0.34, 0.5, 0.66})
            line({P(0.42, y), P(0.72, y)}, 0.04, back);
        return;
    case Icon::Cube:
        poly({P(0.5, 0.12), P(0.86, 0.31), P(0.5, 0.5), P(0.14, 0.31)}, ink);
        poly({P(0.14, 0.34), P(0.48, 0.53), P(0.48, 0.9), P(0.14, 0.71)}, ink, 0.75);
        poly({P(0.52, 0.53), P(0.86, 0.34), P(0.86, 0.71), P(0.52, 0.9)}, ink, 0.5);
        return;
    case Icon::Grid:
        // One k serves a vertical and a horizontal line. For 0.58 the horizontal is at 0.82 - 0.44
        // = 0.38, so the disc drawn last, at (0.58, 0.38), sits on a crossing.
        for (double k : {0.36, 0.58, 0.8}) {
            line({P(k, 0.14), P(k, 0.82)}, 0.03, ink, 0.6);
            line({P(0.18, 0.82 - (k - 0.14)), P(0.86, 0.82 - (k - 0.14))}, 0.03, ink, 0.6);
        }
        line({P(0.14, 0.1), P(0.14, 0.86), P(0.9, 0.86)}, 0.06, ink);
        disc(0.58, 0.38, 0.09, ink);
        return;
    case Icon::Crossword:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Cells are 0.22 wide at a step of 0.25, leaving gaps of 0.03; the third ends at
                // 0.14 + 0.5 + 0.22 = 0.86. The top-right and bottom-left cells are the faded
                // ones.
                const double x = 0.14 + 0.25 * i, y = 0.14 + 0.25 * j;
                const bool dark = (i == 2 && j == 0) || (i == 0 && j == 2);
                box(x, y, x + 0.22, y + 0.22, 0.04, ink, dark ? 0.35 : 1);
            }
        return;
    case Icon::Lightning:
        poly({P(0.6, 0.08), P(0.24, 0.56), P(0.47, 0.56), P(0.38, 0.92), P(0.76, 0.42), P(0.53, 0.42), P(0.62, 0.08)},
             ink);
        return;
    }
}

// A sign (a letter, an operator) drawn as a path, its ink fitted and centred in r.
void drawSign(Shape& s, const QString& text, const QRectF& r, const QColor& ink)
{
    // Unlike the pictograms' `sign`, this centres the ink in height too, not the baseline. The
    // text has to leave some ink, as its bounds are divisors. Ink 50 by 70 in a 56 by 56 rectangle
    // gives min(1.12, 0.8) = 0.8, so the tighter side decides.
    const QPainterPath p = signPath(text);
    const QRectF b = p.boundingRect();
    const double k = std::min(r.width() / b.width(), r.height() / b.height());
    s.addPath(QTransform()
                  .translate(r.center().x(), r.center().y())
                  .scale(k, k)
                  .translate(-b.center().x(), -b.center().y())
                  .map(p),
              ink);
}

Shape* pictogram(const QString& name, Icon icon, const QRectF& r, const QColor& ink, const QColor& back)
{
    auto* s = new Shape(name);
    drawIcon(*s, icon, r, ink, back);
    return s;
}

// A path with only its right-hand corners rounded.
QPainterPath rightRounded(const QRectF& r, double radius)
{
    // Each rounded corner is a curve whose control point is the square corner. The radius must not
    // exceed half the height, or the straight right-hand side would run backwards.
    QPainterPath p;
    p.moveTo(r.topLeft());
    p.lineTo(r.right() - radius, r.top());
    p.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    p.lineTo(r.right(), r.bottom() - radius);
    p.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    p.lineTo(r.bottomLeft());
    p.closeSubpath();
    return p;
}

QColor faded(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// A rectangle that draws nothing and holds a view's bounds the same in every state.
Shape* frame(const QSizeF& size)
{
    auto* s = new Shape(QStringLiteral("cadre"));
    s->addRect(QRectF(QPointF(0, 0), size), Palette::white, 0);
    return s;
}

// The largest size, up to px, at which each of the texts fits the box (so that sister
// labels share one size).
double commonSize(const QStringList& texts, const QSizeF& box, double px, double minPx)
{
    // Each text is laid out in a throwaway paragraph, whose final size is read back; the probe
    // joins no view, so the unique_ptr deletes it. If three texts settle at 30, 26 and 30, the
    // answer is 26; an empty list gives px. Callers then pass the result as both the starting and
    // the smallest size, so that no label shrinks alone.
    double size = px;
    for (const QString& t : texts) {
        const std::unique_ptr<TextField> probe(Kit::paragraph({}, t, px, Palette::band, box, Qt::AlignLeft, minPx));
        size = std::min(size, probe->fontSize());
    }
    return size;
}

// ------------------------------------------------------------------------------------ menus

struct Theme {
    QString label;  // on the app menu's button
    QString title;  // above the open menu's panel
    QColor colour;
    Icon icon;
};

const Theme& theme(int menu)
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid and callers may hold it.
    static const Theme themes[] = {
        {QStringLiteral("Accueil"), QStringLiteral("Velmira"), Palette::blue, Icon::Home},
        {QStringLiteral("Partages"), QStringLiteral("Partages et fractions mixtes"), Palette::orange, Icon::Pie},
        {QStringLiteral("Fractions décimales"), QStringLiteral("Fractions décimales"), Palette::green, Icon::Tenths},
        {QStringLiteral("Quotients et comparaisons"), QStringLiteral("Quotients et comparaisons"), Palette::violet,
         Icon::NumberLine},
        {QStringLiteral("Simplifications"), QStringLiteral("Simplifications et fractions égales"), Palette::red,
         Icon::Equal},
        {QStringLiteral("Calculs et jeux"), QStringLiteral("Calculs et jeux"), Palette::titleGreen, Icon::Die},
    };
    // Menus count from 1. A number out of range is brought back to the nearest entry: 0 gives the
    // home theme and 9 the last one.
    return themes[std::clamp(menu, 1, 6) - 1];
}

const QColor menuBack = Palette::band;
const QColor ink = Palette::band;       // texts on white
const QColor softInk = Palette::grey;   // secondary texts
const QColor tileBack = Palette::light;

// The app menu's buttons: 800 units high in all, six of them under a top margin.
constexpr double menuHeight = 800, menuPad = 12, menuTop = 20, menuGap = 8;
// Two margins of 20 and five gaps of 8 leave 720 of the 800 units, so a button is 120 high. Its
// width is 176 in the narrow column and 306 in the wide one.
QSizeF menuButtonSize(double width) { return {width - 2 * menuPad, (menuHeight - 2 * menuTop - 5 * menuGap) / 6}; }
double menuWidth(bool wide) { return wide ? 330 : 200; }

// Wide buttons put their pictogram beside the label, narrow ones above it.
QRectF menuIconRect(const QSizeF& size, bool wide)
{
    // On a 306 by 120 button the pictogram is 68 wide at (20, 26); on a 176 by 120 one it is 62
    // wide at (57, 8).
    const double d = wide ? 68 : 62;
    return wide ? QRectF(20, (size.height() - d) / 2, d, d) : QRectF((size.width() - d) / 2, 8, d, d);
}

QRectF menuTextRect(const QSizeF& size, bool wide)
{
    // Derived from the pictogram's place so that the two cannot overlap. Wide: the text starts at
    // 88 + 16 = 104 and is 306 - 88 - 30 = 188 across. Narrow: it starts at y 72 and has 120 - 70
    // - 8 = 42 in height.
    const QRectF icon = menuIconRect(size, wide);
    return wide ? QRectF(icon.right() + 16, 10, size.width() - icon.right() - 30, size.height() - 20)
                : QRectF(6, icon.bottom() + 2, size.width() - 12, size.height() - icon.bottom() - 8);
}

// One size for the six labels.
double labelSize(bool wide)
{
    // Measures with the same button and text rectangles that menuButton uses; a different box here
    // would give a size that need not fit there.
    const QSizeF box = menuTextRect(menuButtonSize(menuWidth(wide)), wide).size();
    QStringList labels;
    for (int menu = 1; menu <= 6; ++menu)
        labels << theme(menu).label;
    return commonSize(labels, box, wide ? 26 : 18, 12);
}

// A button of the app menu, in two states: 1 at rest, 2 for the menu that is open.
View* menuButton(int menu, const QSizeF& size, bool wide, double px)
{
    const Theme& t = theme(menu);
    // menuApp finds its buttons again by this name when the open menu changes, so both have to get
    // it from HomeScreen::buttonName.
    auto* b = new View(HomeScreen::buttonName(menu));
    b->setStateCount(2);
    b->add(Kit::card(QStringLiteral("fond"), size, faded(Palette::white, 0.08), 22), {1});
    b->add(Kit::card(QStringLiteral("fondActif"), size, t.colour, 22), {2});
    const QRectF iconRect = menuIconRect(size, wide);
    // The colours swap between the states: the theme's colour on the dark column at rest, white on
    // the theme's colour when open. The cuts follow the background, hence two drawings of one
    // pictogram.
    b->add(pictogram(QStringLiteral("icone"), t.icon, iconRect, t.colour, menuBack), {1});
    b->add(pictogram(QStringLiteral("iconeActif"), t.icon, iconRect, Palette::white, t.colour), {2});
    const QRectF textRect = menuTextRect(size, wide);
    for (int state : {1, 2}) {
        // px was found for the six labels together, and giving it as the smallest size as well
        // keeps this one from shrinking on its own.
        auto* l = b->add(Kit::paragraph(state == 1 ? QStringLiteral("val") : QStringLiteral("valActif"), t.label, px,
                                        state == 1 ? Palette::light : Palette::white, textRect.size(),
                                        wide ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, px),
                         {state});
        l->setPos(textRect.topLeft());
    }
    // The card, pictogram and label take no mouse input themselves, so the button answers as a
    // whole, under its own name.
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

// The column of six menu buttons; its state is the open menu, whose button lights up and
// gets a notch towards the panel.
View* menuApp(bool wide)
{
    auto* v = new View;
    const double width = menuWidth(wide);
    const QSizeF button = menuButtonSize(width);
    v->add(new Shape(QStringLiteral("fond")))->addPath(rightRounded(QRectF(0, 0, width, menuHeight), 30), menuBack);
    // Left empty here: the handler below draws the notch for the open menu. Being added before the
    // buttons, it lies under them.
    auto* notch = v->add(new Shape(QStringLiteral("repere")));
    const double px = labelSize(wide);
    // Buttons follow at a step of 128 from y 20; the sixth covers 660 to 780, leaving the same
    // margin of 20 at the bottom.
    for (int k = 1; k <= 6; ++k)
        v->add(menuButton(k, button, wide, px))->setPos(menuPad, menuTop + (k - 1) * (button.height() + menuGap));
    v->setStateCount(6);
    // Runs with the number of the open menu. The buttons are put into state 2 or 1 from that
    // number alone, so the previously open one needs no remembering.
    v->onState = [notch, button, width](View& self, int n) {
        for (int k = 1; k <= 6; ++k)
            self.child(HomeScreen::buttonName(k))->gotoState(k == n ? 2 : 1);
        // The middle of the n-th button: for n = 2, 20 + 128 + 60 = 208. The formula repeats the
        // placing loop above and has to change with it.
        const double cy = menuTop + (n - 1) * (button.height() + menuGap) + button.height() / 2;
        // Without this, the notches of menus opened earlier would stay drawn.
        notch->clear();
        QPainterPath tri;
        tri.moveTo(width, cy - 16);
        tri.lineTo(width - 14, cy);
        tri.lineTo(width, cy + 16);
        tri.closeSubpath();
        notch->addPath(tri, Palette::light);
    };
    // Comes after the handler is set, so that the first menu's button and the notch are shown from
    // the start.
    v->gotoState(1);
    return v;
}

// The title above the panel: the application's name on the home menu, the menu's theme on
// the others.
View* titre()
{
    const QSizeF size(720, 180);
    auto* v = new View;
    // The titles differ in width, so this fixed extent keeps whoever places the view from seeing
    // its bounds change with the menu.
    v->add(frame(size));
    v->setStateCount(6);

    // Home: a pie as the emblem, the name and its motto.
    auto* name = Kit::label(QStringLiteral("nom"), QStringLiteral("Velmira"), 86, ink);
    auto* motto = Kit::label(QStringLiteral("devise"), QStringLiteral("Les fractions, pas à pas"), 26, softInk);
    const double emblem = 112, gapX = 26;
    // The emblem and the texts are centred as one group, whose width comes from the wider of the
    // two labels; a new name or motto stays centred without other changes.
    const double group = emblem + gapX + std::max(name->width(), motto->width());
    const double x0 = (size.width() - group) / 2;
    auto* disc = v->add(new Shape(QStringLiteral("embleme")), {1});
    disc->addEllipse(QRectF(x0, (size.height() - emblem) / 2, emblem, emblem), Palette::blue);
    drawIcon(*disc, Icon::Pie, QRectF(x0 + 14, (size.height() - emblem) / 2 + 14, emblem - 28, emblem - 28),
             Palette::white, Palette::blue);
    v->add(name, {1})->setPos(x0 + emblem + gapX, 22);
    v->add(motto, {1})->setPos(x0 + emblem + gapX + 4, 118);

    // Menus 2 to 6: the menu's pictogram in a disc of its colour, then its theme.
    for (int menu = 2; menu <= 6; ++menu) {
        const Theme& t = theme(menu);
        const double d = 96;
        // Here, unlike on the menu buttons, a title may shrink by itself, since only one is seen
        // at a time. Its box is 720 - 96 - 60 = 564 wide.
        auto* text = Kit::paragraph(QStringLiteral("texte"), t.title, 54, ink, QSizeF(size.width() - d - 60, 90),
                                    Qt::AlignLeft | Qt::AlignVCenter);
        // A short title leaves part of its box blank, and centring the whole box would push the
        // group off to the left. The width really used is therefore taken, limited to the box in
        // case the text measures wider.
        const double used = std::min(text->box().width(), text->textWidth());
        text->setBox(QSizeF(used, text->box().height()));  // the title's bounds stay those of its frame
        // The disc, a space of 30 and the text are centred together. With 400 used, left is (720 -
        // 96 - 30 - 400) / 2 = 97, and the text ends at 97 + 126 + 400 = 623, also 97 from the
        // right edge.
        const double left = (size.width() - d - 30 - used) / 2;
        auto* icon = v->add(new Shape(QStringLiteral("icone")), {menu});
        icon->addEllipse(QRectF(left, (size.height() - d) / 2, d, d), t.colour);
        drawIcon(*icon, t.icon, QRectF(left + 16, (size.height() - d) / 2 + 16, d - 32, d - 32), Palette::white,
                 t.colour);
        v->add(text, {menu})->setPos(left + d + 30, (size.height() - 90) / 2 - 6);
        auto* under = v->add(new Shape(QStringLiteral("trait")), {menu});
        under->addRoundedRect(QRectF(left + d + 32, (size.height() + 90) / 2 + 2, 70, 8), 4, t.colour);
    }
    v->gotoState(1);
    return v;
}

// ------------------------------------------------------------------------------- the panels

// What a game's button says where the screen table gives no title.
struct Game {
    const char* idExo;
    const char* name;
};
// Being listed here is what makes an exercise a game, with a die for a badge and no rank. A null
// name only means that the screen table's title is good enough.
constexpr Game games[] = {
    {"Ex.12", "Duel de pizzas"},
    {"Ex.13", nullptr},
    {"Ex.24", "Fractions glissantes : encadrer"},
    {"Ex.55", "Labyrinthe des fractions égales"},
    {"Ex.56", "Fractions glissantes : fractions égales"},
    {"Ex.66", "Reversi des fractions"},
    {"Ex.67", nullptr},
    {"Ex.77", "Jeu de paires : fractions décimales"},
    {"Ex.78", "Jeu de paires : écritures décimales"},
};

const Game* gameOf(const QString& idExo)
{
    for (const Game& g : games)
        if (idExo == QLatin1String(g.idExo))
            return &g;
    // Null means an ordinary exercise. Callers must test the entry itself, not its name, which may
    // be null for a game too.
    return nullptr;
}

// An exercise button: a badge in the menu's colour (the exercise's rank, or a die for a game)
// and the exercise's name.
QRectF badgeRect(const QSizeF& tile)
{
    // The badge leaves at least 14 above and below: a tile 100 high gets 72. From a height of 124
    // on it stays at 96.
    const double d = std::min(tile.height() - 28, 96.0);
    return {16, (tile.height() - d) / 2, d, d};
}

QRectF tileTextRect(const QSizeF& tile)
{
    // The text starts 20 after the badge and stops 16 before the tile's edge. With a badge of 96,
    // ending at 112, it runs from 132 to the tile's width less 16.
    const QRectF badge = badgeRect(tile);
    return {badge.right() + 20, 8, tile.width() - badge.right() - 36, tile.height() - 16};
}

void drawBadge(Shape& s, const QRectF& r, const QColor& colour, bool game)
{
    s.addRoundedRect(r, r.width() * 0.26, colour);
    if (game)
        drawIcon(s, Icon::Die, r.adjusted(r.width() * 0.12, r.width() * 0.12, -r.width() * 0.12, -r.width() * 0.12),
                 Palette::white, colour);
}

// A rank of 0 marks a game and gives the die; a positive rank is written in the badge. The size px
// must already fit tileTextRect for this tile, as it is also given as the smallest size and so
// cannot shrink.
View* exerciseTile(const QString& name, const QString& label, double px, int rank, const QSizeF& size,
                   const QColor& colour)
{
    auto* b = new View(name);
    b->add(Kit::card(QStringLiteral("fond"), size, tileBack, 24));
    const QRectF br = badgeRect(size);
    drawBadge(*b->add(new Shape(QStringLiteral("badge"))), br, colour, rank == 0);
    if (rank > 0)
        b->add(Kit::label(QStringLiteral("rang"), QString::number(rank), br.height() * 0.5, Palette::white, br.size()))
            ->setPos(br.topLeft());
    const QRectF textRect = tileTextRect(size);
    b->add(Kit::paragraph(QStringLiteral("val"), label, px, ink, textRect.size(), Qt::AlignLeft | Qt::AlignVCenter, px))
        ->setPos(textRect.topLeft());
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

// A menu's exercise buttons, in reading order under a line that says what to do and what the
// die stands for.
void addExerciseButtons(View& panel, int menu, const QSizeF& size)
{
    const QColor colour = theme(menu).colour;
    const double pad = 44, gap = 20, head = 96;
    panel.add(Kit::label(QStringLiteral("consigne"), QStringLiteral("Choisis un exercice ou un jeu."), 30, softInk,
                         QSizeF(size.width() / 2, 50), Qt::AlignLeft | Qt::AlignVCenter),
              {menu})
        ->setPos(pad, 30);
    auto* legend = panel.add(new View(QStringLiteral("legende")), {menu});
    drawBadge(*legend->add(new Shape(QStringLiteral("badge"))), QRectF(0, 0, 46, 46), colour, true);
    auto* meaning = legend->add(Kit::label(QStringLiteral("val"), QStringLiteral("= un jeu"), 28, softInk));
    meaning->setPos(58, 4);
    // Placed from the right: the text's offset and width are taken off, so its end lies 52 from
    // the panel's edge whatever the wording. The text must have its own position before this.
    legend->setPos(size.width() - pad - meaning->x() - meaning->width() - 8, 32);

    // These three lists grow together, so index i stands for the same button in each of them.
    std::vector<HomeScreen::ExerciseButton> buttons;
    QStringList labels;
    std::vector<bool> isGame;
    for (const HomeScreen::ExerciseButton& b : HomeScreen::exerciseButtons()) {
        if (b.menu != menu)
            continue;
        // The row is read straight away, so a screen listed among the exercise buttons needs its
        // entry in the screen table.
        const ScreenTable::Row* row = ScreenTable::row(b.screen);
        const Game* game = gameOf(row->idExo);
        buttons.push_back(b);
        // A game's own name wins when it has one; otherwise the table's title is used, without the
        // blanks around it.
        labels << (game && game->name ? QString::fromUtf8(game->name) : row->title.trimmed());
        isGame.push_back(game != nullptr);
    }
    const int n = int(buttons.size());
    // Three columns need both the wide panel and more than six buttons. Seven buttons make 3
    // columns and 3 rows at a width of 1440, but 2 columns and 4 rows at 1040; the division below
    // rounds up so that a part-filled row counts.
    const int cols = size.width() > 1200 && n > 6 ? 3 : 2;
    const int rows = (n + cols - 1) / cols;
    // At 1040 wide with two columns a tile is (1040 - 88 - 20) / 2 = 466 across. Four rows share
    // 660 - 60 units, 150 each; two rows could have 320, and the limit of 220 keeps them from
    // looking stretched.
    const QSizeF tile((size.width() - 2 * pad - (cols - 1) * gap) / cols,
                      std::min(220.0, (size.height() - head - pad - (rows - 1) * gap) / rows));
    // When the limit applies, the space left over is split above and below: two rows of 220 leave
    // 200, so the first starts at 96 + 100 = 196. Otherwise the rows fill the height and start at
    // 96.
    const double top = head + (size.height() - head - pad - rows * tile.height() - (rows - 1) * gap) / 2;
    const double px = commonSize(labels, tileTextRect(tile).size(), 30, 16);
    // Counts ordinary exercises only, as it goes up just when the tile is not a game: an exercise,
    // a game and an exercise are marked 1, die, 2.
    int rank = 0;
    for (int i = 0; i < n; ++i) {
        // The name comes from the button's number in HomeScreen, not from its place in this grid,
        // so the layout can change without changing what a tile stands for.
        View* t = exerciseTile(HomeScreen::buttonName(buttons[size_t(i)].button), labels[i], px,
                               isGame[size_t(i)] ? 0 : ++rank, tile, colour);
        panel.add(t, {menu});
        // Fills row by row: with two columns, i = 3 goes to the second column of the second row.
        t->setPos(pad + (i % cols) * (tile.width() + gap), top + (i / cols) * (tile.height() + gap));
    }
}

// The home panel's tips, one state each.
const QString tipTexts[] = {
    QStringLiteral("Le dénominateur (en bas) dit en combien de parts égales on partage l'unité ; "
                   "le numérateur (en haut) dit combien de parts on prend."),
    QStringLiteral("Quand le numérateur est plus grand que le dénominateur, la fraction est plus grande que 1 : "
                   "7/4, c'est 1 et 3/4."),
    QStringLiteral("Quand le numérateur et le dénominateur sont égaux, la fraction vaut 1 : 5/5 = 1."),
    QStringLiteral("Pour simplifier une fraction, divise le numérateur et le dénominateur par un même nombre : "
                   "6/8 = 3/4."),
    QStringLiteral("Multiplier le numérateur et le dénominateur par un même nombre ne change pas la valeur "
                   "de la fraction : 1/2 = 2/4 = 3/6."),
    QStringLiteral("Une fraction décimale a pour dénominateur 10, 100 ou 1 000… : 7/10 s'écrit aussi 0,7."),
    QStringLiteral("Une fraction, c'est aussi une division : 3/4, c'est 3 divisé par 4, soit 0,75."),
    QStringLiteral("Deux fractions ont le même dénominateur ? La plus grande est celle qui a le plus grand "
                   "numérateur."),
    QStringLiteral("Pour additionner deux fractions, mets-les d'abord au même dénominateur, puis ajoute les "
                   "numérateurs."),
    QStringLiteral("Pour prendre les 3/4 de 20, divise 20 par 4, puis multiplie par 3 : tu trouves 15."),
    QStringLiteral("Une erreur n'est pas grave : lis bien la correction, elle t'aide à progresser !"),
};

// The tip card: a light bulb, then the tip under its heading, the two centred together.
View* tips(const QSizeF& size)
{
    auto* v = new View(QStringLiteral("tips"));
    v->add(Kit::card(QStringLiteral("fond"), size, faded(Palette::blue, 0.1), 30));
    // Kept 30 from the top and bottom on a low card; at the height of 300 used by the home panel
    // it is the full 118.
    const double d = std::min(118.0, size.height() - 60);
    auto* bulb = v->add(new Shape(QStringLiteral("icone")));
    bulb->addEllipse(QRectF(34, (size.height() - d) / 2, d, d), Palette::blue);
    drawIcon(*bulb, Icon::Bulb, QRectF(34 + d * 0.18, (size.height() - d) / 2 + d * 0.16, d * 0.64, d * 0.64),
             Palette::white, Palette::blue);
    const double left = 34 + d + 34, headH = 44, gap = 10;
    // What remains for the tip once the bulb, the margins of 26, the heading and the gap are taken
    // off: on a card 944 by 300, 944 - 186 - 40 = 718 by 300 - 52 - 44 - 10 = 194.
    const QSizeF body(size.width() - left - 40, size.height() - 2 * 26 - headH - gap);
    // The longest tip sets the size for the whole set, so the type does not jump from one state to
    // the next.
    const double px = commonSize(QStringList(std::begin(tipTexts), std::end(tipTexts)), body, 34, 18);
    int k = 0;
    for (const QString& text : tipTexts) {
        // The k-th text is shown in state k, so adding a text to the array adds a state with no
        // other change here.
        ++k;
        auto* tip = Kit::paragraph(QStringLiteral("val"), text, px, ink, body, Qt::AlignLeft | Qt::AlignTop, px);
        // The heading and the tip are centred as one block from the text's real height: a tip 100
        // high puts the heading at 73 and the text at 127. As this varies, the heading is made
        // again for each state.
        const double top = (size.height() - headH - gap - tip->textHeight()) / 2;
        v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Le conseil du jour"), 30, Palette::blue,
                          QSizeF(body.width(), headH), Qt::AlignLeft | Qt::AlignVCenter),
               {k})
            ->setPos(left, top);
        v->add(tip, {k})->setPos(left, top + headH + gap);
    }
    v->gotoState(1);
    return v;
}

// A link of the home panel: a round pictogram over its caption.
QRectF linkDiscRect(const QSizeF& size)
{
    // The narrowest limit wins. On a button 215 by 260 that is the width, 0.45 * 215 = 96.75; on
    // one 315 by 260 the disc reaches its full 120.
    const double d = std::min({120.0, size.height() * 0.5, size.width() * 0.45});
    return {(size.width() - d) / 2, 20, d, d};
}

QSizeF linkCaptionBox(const QSizeF& size)
{
    // linkButton sets the caption 10 under the disc, so taking off 22 leaves 12 at the bottom. The
    // 24 taken off the width are likewise its two side margins.
    return {size.width() - 24, size.height() - linkDiscRect(size).bottom() - 22};
}

View* linkButton(const QString& name, Icon icon, const QString& caption, double px, const QSizeF& size,
                 const QColor& colour)
{
    auto* b = new View(name);
    b->add(Kit::card(QStringLiteral("fond"), size, tileBack, 26));
    auto* disc = b->add(new Shape(QStringLiteral("icone")));
    const QRectF r = linkDiscRect(size);
    const double d = r.width();
    disc->addEllipse(r, colour);
    drawIcon(*disc, icon, r.adjusted(d * 0.2, d * 0.2, -d * 0.2, -d * 0.2), Palette::white, colour);
    // The caption size is shared by the row of links and already fits this box, hence px as the
    // smallest size too.
    b->add(Kit::paragraph(QStringLiteral("val"), caption, px, ink, linkCaptionBox(size), Qt::AlignCenter, px))
        ->setPos(12, r.bottom() + 10);
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

void addHomePanel(View& panel, const QSizeF& size)
{
    // The items are stacked by fixed heights: welcome from 34 to 100, instruction to 140, tips
    // from 168 to 468, links from 500. Making one taller means moving those under it.
    const double pad = 48;
    panel.add(Kit::label(QStringLiteral("bienvenue"), QStringLiteral("Bienvenue !"), 52, ink,
                         QSizeF(size.width() - 2 * pad, 66), Qt::AlignLeft | Qt::AlignVCenter),
              {1})
        ->setPos(pad, 34);
    panel.add(Kit::paragraph(QStringLiteral("consigne"),
                             QStringLiteral("Choisis un thème dans le menu pour t'entraîner sur les fractions."), 27,
                             softInk, QSizeF(size.width() - 2 * pad, 40), Qt::AlignLeft | Qt::AlignVCenter),
              {1})
        ->setPos(pad, 100);
    panel.add(tips(QSizeF(size.width() - 2 * pad, 300)), {1})->setPos(pad, 168);

    struct Link {
        // Becomes the name of the button's view, by which other code can find it; the caption may
        // be reworded freely, the name not.
        const char* name;
        Icon icon;
        QString caption;
        QColor colour;
    };
    const Link links[] = {
        {"btMail", Icon::Mail, QStringLiteral("Écrire à l'auteur"), Palette::orange},
        {"btX", Icon::Bubble, QStringLiteral("Suivre les nouvelles"), Palette::blue},
        {"btM", Icon::People, QStringLiteral("Rejoindre la communauté"), Palette::violet},
        {"btPlus", Icon::Apps, QStringLiteral("D'autres applications"), Palette::green},
    };
    const double gap = 28, top = 500;
    // Four buttons with three gaps between the margins: (1040 - 96 - 84) / 4 = 215 across on the
    // narrow panel, 315 on the wide one, and 260 high on both.
    const QSizeF button((size.width() - 2 * pad - 3 * gap) / 4, size.height() - top - 40);
    QStringList captions;
    for (const Link& l : links)
        captions << l.caption;
    const double px = commonSize(captions, linkCaptionBox(button), 28, 14);
    int i = 0;
    for (const Link& l : links) {
        View* b = linkButton(QString::fromLatin1(l.name), l.icon, l.caption, px, button, l.colour);
        panel.add(b, {1});
        // i advances here, once per link, and so gives the column of the next button.
        b->setPos(pad + i++ * (button.width() + gap), top);
    }
}

// The right-hand panel: a white card whose state is the open menu.
View* menuDroite(double width)
{
    const QSizeF size(width, 800);
    auto* v = new View;
    // Added first and without a list of states, so it lies under the contents of whichever menu is
    // open.
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    addHomePanel(*v, size);
    // The contents of the six menus are built at once, and opening one only changes the state. The
    // numbers have to match those of the app menu and of the titles.
    for (int menu = 2; menu <= 6; ++menu)
        addExerciseButtons(*v, menu, size);
    v->setStateCount(6);
    v->gotoState(1);
    return v;
}

// ------------------------------------------------------------------------ the maker's apps

struct App {
    QString name;
    std::variant<Icon, QString> mark;  // a pictogram, or a sign written in its place
};

const App apps[] = {
    {QStringLiteral("Tables de multiplication"), QStringLiteral("×")},
    {QStringLiteral("Calcul mental"), Icon::Lightning},
    {QStringLiteral("Lire l'heure"), Icon::Clock},
    {QStringLiteral("La monnaie"), Icon::Coins},
    {QStringLiteral("Les mesures"), Icon::Ruler},
    {QStringLiteral("Géométrie"), Icon::Shapes},
    {QStringLiteral("Nombres décimaux"), QStringLiteral("3,5")},
    {QStringLiteral("Grands nombres"), Icon::Blocks},
    {QStringLiteral("Problèmes"), Icon::Magnifier},
    {QStringLiteral("Conjugaison"), Icon::Pencil},
    {QStringLiteral("Orthographe"), QStringLiteral("Aa")},
    {QStringLiteral("Lecture"), Icon::Book},
    {QStringLiteral("Les angles"), Icon::Angle},
    {QStringLiteral("Symétrie"), Icon::Mirror},
    {QStringLiteral("Divisions"), QStringLiteral("÷")},
    {QStringLiteral("Additions"), QStringLiteral("+")},
    // One app with two parts: both cards open its page.
    {QStringLiteral("Le temps : les dates"), Icon::Calendar},
    {QStringLiteral("Le temps : les durées"), Icon::Hourglass},
    {QStringLiteral("Carnet de calcul"), Icon::Notebook},
    {QStringLiteral("Les solides"), Icon::Cube},
    {QStringLiteral("Repérage"), Icon::Grid},
    {QStringLiteral("Pourcentages"), QStringLiteral("%")},
    {QStringLiteral("Mots croisés"), Icon::Crossword},
    {QStringLiteral("Velmira"), Icon::Pie},
};

QRectF appMarkRect(const QSizeF& card)
{
    // On the 6-column panel, cards are about 168 by 158 and the height decides: 0.44 * 158.5 =
    // 69.7. On the 8-column one they are 171 by 217 and the width decides: 85.6.
    const double d = std::min(card.width() * 0.5, card.height() * 0.44);
    return {(card.width() - d) / 2, 14, d, d};
}

// The name is placed 8 under the mark and 8 from the left, so the 16 taken off each dimension
// leaves 8 at the bottom and on the right.
QSizeF appNameBox(const QSizeF& card) { return {card.width() - 16, card.height() - appMarkRect(card).bottom() - 16}; }

// n counts from 1 and must not pass the number of entries in `apps`, which is indexed without a
// check.
View* appCard(int n, const QSizeF& size, double px)
{
    static const QColor colours[] = {Palette::blue, Palette::orange, Palette::green, Palette::violet, Palette::red,
                                     Palette::titleGreen};
    const App& app = apps[n - 1];
    // Colours come round every six cards: the seventh is blue again. In six columns this gives
    // each column its own colour, while in eight the colours shift from row to row.
    const QColor colour = colours[(n - 1) % 6];
    // The number is the app's place in `apps`, so reordering that array changes which app a given
    // card name stands for.
    auto* c = new View(QStringLiteral("card%1").arg(n));
    c->add(Kit::card(QStringLiteral("fond"), size, tileBack, 22));
    const QRectF r = appMarkRect(size);
    const double d = r.width();
    auto* pict = c->add(new Shape(QStringLiteral("icone")));
    pict->addRoundedRect(r, d * 0.26, colour);
    // The mark holds one of two types, so when it is not an icon the read of a QString below
    // cannot fail. A written sign gets a wider margin than a pictogram, 0.22 of the side against
    // 0.16.
    if (const Icon* icon = std::get_if<Icon>(&app.mark))
        drawIcon(*pict, *icon, r.adjusted(d * 0.16, d * 0.16, -d * 0.16, -d * 0.16), Palette::white, colour);
    else
        drawSign(*pict, std::get<QString>(app.mark), r.adjusted(d * 0.22, d * 0.22, -d * 0.22, -d * 0.22),
                 Palette::white);
    c->add(Kit::paragraph(QStringLiteral("val"), app.name, px, ink, appNameBox(size), Qt::AlignCenter, px))
        ->setPos(8, r.bottom() + 8);
    c->setMouseChildren(false);
    c->setHandCursor(true);
    return c;
}

// The panel of the maker's apps: a grid of 24 cards under a heading, and a close button.
View* allApps(double width, int cols)
{
    const QSizeF size(width, 900);
    auto* v = new View;
    auto* back = v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    back->setShadow(Shadow{Palette::shadowGrey, 1, 8, 45, 4});
    const double pad = 52, closeSize = 86;
    // Stops the heading 20 before the column kept for the close button: 1200 - 104 - 86 - 20 =
    // 990.
    const QSizeF heading(size.width() - 2 * pad - closeSize - 20, 60);
    v->add(Kit::paragraph(QStringLiteral("titre"), QStringLiteral("D'autres applications pour apprendre"), 46, ink,
                          heading, Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(pad, 36);
    v->add(Kit::paragraph(QStringLiteral("consigne"), QStringLiteral("Touche une carte pour découvrir l'application."),
                          25, softInk, QSizeF(heading.width(), 36), Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(pad, 98);
    // Pushed 12 beyond the right margin: on the 1200 panel it covers 1074 to 1160.
    v->add(Kit::roundButton(QStringLiteral("btClose"), closeSize, Palette::red,
                            [](Shape& s, double d) { Kit::iconCross(s, d, Palette::white); }))
        ->setPos(size.width() - pad - closeSize + 12, 30);
    // The 24 here and in the loop below is the number of entries in `apps`, and the three have to
    // change together. Six columns give 4 rows and eight give 3.
    const int rows = (24 + cols - 1) / cols;
    const double top = 160, gap = 18;
    // The cards fill the area under the heading exactly. For 6 columns at 1200: (1200 - 104 - 90)
    // / 6 = 167.7 across and (900 - 160 - 52 - 54) / 4 = 158.5 high.
    const QSizeF card((size.width() - 2 * pad - (cols - 1) * gap) / cols,
                      (size.height() - top - pad - (rows - 1) * gap) / rows);
    QStringList names;
    for (const App& app : apps)
        names << app.name;
    // Goes over the whole array with the same card size as the loop below, so the longest name
    // sets the type of the grid.
    const double px = commonSize(names, appNameBox(card), 22, 12);
    for (int n = 1; n <= 24; ++n)
        v->add(appCard(n, card, px))
            ->setPos(pad + ((n - 1) % cols) * (card.width() + gap), top + ((n - 1) / cols) * (card.height() + gap));
    return v;
}

}  // namespace

// Registers builders, with nothing built at this point. Names ending in X are wider layouts of the
// same views: a menu column of 330 instead of 200, a panel of 1440 instead of 1040, and an app
// grid of 8 columns on 1600 instead of 6 on 1200. Both layouts use the same child names and state
// numbers, so code that drives one can drive the other.
void registerHomeViews(ViewFactory& f)
{
    f.add(QStringLiteral("MenuApp"), [] { return menuApp(false); });
    f.add(QStringLiteral("MenuAppX"), [] { return menuApp(true); });
    f.add(QStringLiteral("Titre"), titre);
    f.add(QStringLiteral("MenuDroite"), [] { return menuDroite(1040); });
    f.add(QStringLiteral("MenuDroiteX"), [] { return menuDroite(1440); });
    f.add(QStringLiteral("AllApps"), [] { return allApps(1200, 6); });
    f.add(QStringLiteral("AllAppsX"), [] { return allApps(1600, 8); });
}
