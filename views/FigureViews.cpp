#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <cmath>

// The unit figures of menu 2: a rectangle, a disc or a polygon cut into equal parts, the
// colouring views that hold one to three copies with their buttons, and the unit picture.
// Every figure is centred on its origin.

namespace {

constexpr double radius = 150;         // disc and polygons
const QSizeF rectSize(360, 240);
constexpr double outlineWidth = 4;
constexpr int maxParts = 10;

// A part: its fill `fond` under the figure's outline, hit on its own path only (a slice's
// bounding box overlaps its neighbours').
View* figurePart(const QString& name, const QPainterPath& path)
{
    auto* part = new View(name);
    part->add(new Shape(QStringLiteral("fond")))->addPath(path, Palette::white);
    part->setMouseChildren(false);
    part->setHitPath(path);
    return part;
}

QPointF onCircle(double r, double degreesFromTop)
{
    const double a = (degreesFromTop - 90) * M_PI / 180;
    return {r * std::cos(a), r * std::sin(a)};
}

QPainterPath polygonPath(const QList<QPointF>& pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(pts));
    p.closeSubpath();
    return p;
}

// The polygon named for d parts: a square for 2 and 4, else the regular polygon with d sides.
QList<QPointF> polygonCorners(int d)
{
    const int sides = d == 2 ? 4 : d;
    const double start = sides == 4 ? 45 : 0;  // the square stands on a side
    QList<QPointF> pts;
    for (int i = 0; i < sides; ++i)
        pts << onCircle(radius, start + 360.0 * i / sides);
    return pts;
}

// The parts of a figure of the kind cut into n, clockwise or left to right.
QList<QPainterPath> partPaths(const QString& kind, int n)
{
    QList<QPainterPath> parts;
    if (kind == QLatin1String("Rec")) {
        const double w = rectSize.width() / n;
        for (int i = 0; i < n; ++i) {
            QPainterPath p;
            p.addRect(QRectF(-rectSize.width() / 2 + i * w, -rectSize.height() / 2, w, rectSize.height()));
            parts << p;
        }
    } else if (kind == QLatin1String("Disque")) {
        const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
        for (int i = 0; i < n; ++i) {
            QPainterPath p;
            p.moveTo(0, 0);
            p.arcTo(box, 90 - 360.0 * i / n, -360.0 / n);
            p.closeSubpath();
            parts << p;
        }
    } else if (n == 2) {
        const QList<QPointF> c = polygonCorners(2);  // top right, bottom right, bottom left, top left
        parts << polygonPath({c[3], QPointF(0, c[3].y()), QPointF(0, c[2].y()), c[2]})
              << polygonPath({QPointF(0, c[0].y()), c[0], c[1], QPointF(0, c[1].y())});
    } else {
        const QList<QPointF> c = polygonCorners(n);
        for (int i = 0; i < n; ++i)
            parts << polygonPath({QPointF(0, 0), c[i], c[(i + 1) % n]});
    }
    return parts;
}

// A single figure: in state s, parts b1 ... b(s+1) and the outline over them.
View* singleFigure(const QString& kind)
{
    auto* v = new View;
    for (int s = 1; s < maxParts; ++s) {
        const QList<QPainterPath> parts = partPaths(kind, s + 1);
        auto* contour = new Shape(QStringLiteral("contour"));
        for (int i = 0; i < parts.size(); ++i) {
            v->add(figurePart(QStringLiteral("b%1").arg(i + 1), parts[i]), {s});
            contour->addPath(parts[i], QColor(), Palette::band, outlineWidth);
        }
        v->add(contour, {s});
    }
    v->setStateCount(maxParts - 1);
    return v;
}

void iconPlus(Shape& s, double d, const QColor& c, bool vertical)
{
    QPainterPath p;
    p.moveTo(d * 0.3, d * 0.5);
    p.lineTo(d * 0.7, d * 0.5);
    if (vertical) {
        p.moveTo(d * 0.5, d * 0.3);
        p.lineTo(d * 0.5, d * 0.7);
    }
    s.addPath(Kit::stroked(p, d * 0.1), c);
}

// A round button and its caption beside it, the pair centred on the origin.
View* figureButton(const QString& name, bool plus, const QColor& colour, const QString& caption)
{
    auto* b = new View(name);
    constexpr double d = 96;
    b->add(Kit::roundButton(QStringLiteral("fond"), d, colour,
                            [plus](Shape& s, double dd) { iconPlus(s, dd, Palette::white, plus); }));
    auto* t = b->add(Kit::paragraph(QStringLiteral("val"), caption, 28, Palette::band, QSizeF(150, d),
                                    Qt::AlignLeft | Qt::AlignVCenter));
    t->setPos(d + 14, 0);
    b->setMouseChildren(false);
    b->setHandCursor(true);
    b->setHitMargin(6);
    return Kit::centred(b);
}

// Rec3, Disque3, Poly3: one to three copies in a row, the cut buttons on the left and the
// copy buttons on the right, laid out again for each state.
View* colouringFigure(const QString& kind)
{
    auto* v = new View;
    const QStringList names{QStringLiteral("figure1"), QStringLiteral("figure2"), QStringLiteral("figure3")};
    QList<View*> copies;
    copies << v->add(singleFigure(kind)) << v->add(singleFigure(kind), {2, 3}) << v->add(singleFigure(kind), {3});
    for (int i = 0; i < 3; ++i)
        copies[i]->setObjectName(names[i]);
    View* plus = v->add(figureButton(QStringLiteral("btPlus"), true, Palette::blue, QStringLiteral("plus de parts")));
    View* moins = v->add(figureButton(QStringLiteral("btMoins"), false, Palette::blue, QStringLiteral("moins de parts")));
    View* addB = v->add(figureButton(QStringLiteral("btAdd"), true, Palette::green, QStringLiteral("une unité de plus")), {1, 2});
    View* removeB = v->add(figureButton(QStringLiteral("btRemove"), false, Palette::orange, QStringLiteral("une unité de moins")), {2, 3});
    const double figH = kind == QLatin1String("Rec") ? rectSize.height() : 2 * radius;
    // Laid out by the first copy's width, which a polygon's number of sides changes.
    auto layout = [=](int n) {
        const double slot = copies[0]->naturalWidth();
        const double span = slot * (1 + 1.25 * (n - 1));
        for (int i = 0; i < n; ++i)
            copies[i]->setPos(-span / 2 + slot / 2 + 1.25 * slot * i, 0);
        const double gap = 40, bw = plus->naturalWidth();
        const double dy = std::max(figH / 4, 70.0);
        plus->setPos(-span / 2 - gap - bw / 2, -dy);
        moins->setPos(-span / 2 - gap - bw / 2, dy);
        addB->setPos(span / 2 + gap + bw / 2, n == 1 ? 0 : -dy);
        removeB->setPos(span / 2 + gap + bw / 2, n == 3 ? 0 : dy);
    };
    v->onState = [layout](View&, int n) { layout(n); };
    copies[0]->onState = [layout, v](View&, int) { layout(v->state()); };
    v->setStateCount(3);
    v->gotoState(1);
    return v;
}

// The unit picture: a disc (1), a rectangle (2) or, in state 3, the polygon `polygone`
// whose state d - 1 shows the polygon named for d.
View* unite()
{
    auto* v = new View;
    const QColor fill{0xEA, 0xED, 0xF2};
    v->add(new Shape(QStringLiteral("disque")), {1})
        ->addEllipse(QRectF(-radius, -radius, 2 * radius, 2 * radius), fill, Palette::band, outlineWidth);
    v->add(new Shape(QStringLiteral("rectangle")), {2})
        ->addPath([] { QPainterPath p; p.addRect(QRectF(QPointF(-rectSize.width() / 2, -rectSize.height() / 2), rectSize)); return p; }(),
                  fill, Palette::band, outlineWidth);
    auto* poly = v->add(new View(QStringLiteral("polygone")), {3});
    for (int s = 1; s < maxParts; ++s)
        poly->add(new Shape(QStringLiteral("forme")), {s})->addPath(polygonPath(polygonCorners(s + 1)), fill, Palette::band, outlineWidth);
    poly->setStateCount(maxParts - 1);
    v->setStateCount(3);
    return v;
}

}  // namespace

void registerFigureViews(ViewFactory& f)
{
    for (const QString& kind : {QStringLiteral("Rec"), QStringLiteral("Disque"), QStringLiteral("Poly")}) {
        f.add(kind, [kind] { return singleFigure(kind); });
        f.add(kind + QLatin1Char('3'), [kind] { return colouringFigure(kind); });
    }
    f.add(QStringLiteral("Unite"), unite);
}
