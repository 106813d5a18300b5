#include "views/Level3Views64.h"

#include "platform/Shape.h"
#include "views/BoxKit.h"
#include "views/Builders.h"
#include "views/ViewFactory.h"

#include <QPainterPathStroker>

#include <algorithm>

// The views of exercise 64's third level: the product box and its factor tiles, the labels
// that are dragged into it, the continue button, the result box and the correction.
namespace {

using namespace BoxKit;

const QSizeF tileSize(54, 60);
constexpr double tileGap = 6;
constexpr double slotPad = 6;
constexpr double slotH = tileSize.height() + 2 * slotPad;
constexpr double emptySlotW = 96;
// The rows' centres, above and under the bar.
constexpr double numRowY = midY - 8 - slotH / 2;
constexpr double denoRowY = midY + 8 + slotH / 2;
constexpr double signW = 40;
constexpr double barLeft = 57;
constexpr double rowLeft = 61;
const QColor filledSlot{0xE8, 0xE7, 0xEE};

// A dashed outline of a rounded rectangle, as a fillable path: a place waiting for something.
QPainterPath dashedFrame(const QRectF& r, double radius, double width)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setDashPattern({2.5, 2});
    return stroker.createStroke(p);
}

// A prime factor tile centred on its origin: `facteur` on a white card, struck in state 2.
View* factorTile(int k)
{
    auto* t = new View(QStringLiteral("f%1").arg(k));
    t->setStateCount(2);
    const QRectF r(-tileSize.width() / 2, -tileSize.height() / 2, tileSize.width(), tileSize.height());
    t->add(new Shape(QStringLiteral("fond")))->addRoundedRect(r, 14, Palette::white, Palette::grey, 3);
    t->add(Kit::label(QStringLiteral("facteur"), QString(), 34, Palette::band, tileSize))->setPos(r.topLeft());
    t->add(Kit::strike(QStringLiteral("barre"), r), {2});
    t->setMouseChildren(false);
    return t;
}

// A slot of the product box, centred on its origin: empty in state 1, showing n tiles in
// state n + 1, its card as wide as its tiles.
View* slot(int k)
{
    auto* s = new View(QStringLiteral("b%1").arg(k));
    s->setStateCount(ProductBox64::maxFactors + 1);
    auto* fond = s->add(new Shape(QStringLiteral("fond")));
    // Tile f shows from the state that holds f tiles on.
    const std::initializer_list<int> shownIn[ProductBox64::maxFactors] = {{2, 3, 4, 5, 6}, {3, 4, 5, 6}, {4, 5, 6}, {5, 6}, {6}};
    QList<View*> tiles;
    for (int f = 1; f <= ProductBox64::maxFactors; ++f)
        tiles << s->add(factorTile(f), shownIn[f - 1]);
    s->onState = [fond, tiles](View&, int state) {
        const int n = state - 1;
        fond->clear();
        if (n == 0) {
            const QRectF r(-emptySlotW / 2, -slotH / 2, emptySlotW, slotH);
            fond->addRoundedRect(r, 18, Palette::light);
            fond->addPath(dashedFrame(r.adjusted(1.5, 1.5, -1.5, -1.5), 17, 3), Palette::grey);
        } else {
            const double w = n * tileSize.width() + (n - 1) * tileGap + 2 * slotPad;
            fond->addRoundedRect(QRectF(-w / 2, -slotH / 2, w, slotH), 18, filledSlot);
        }
        const double row = n * tileSize.width() + (n - 1) * tileGap;
        for (int f = 0; f < tiles.size(); ++f) {
            View* tile = tiles[f];
            // An emptied slot's tiles come back plain.
            if (n == 0)
                tile->gotoState(1);
            tile->setX(-row / 2 + tileSize.width() / 2 + f * (tileSize.width() + tileGap));
        }
    };
    s->gotoState(1);
    return s;
}

View* boiteProduit()
{
    auto* v = new View;
    // The card is drawn by the layout, as wide as the rows.
    v->add(new Shape(QStringLiteral("fond")));
    sign(v, QStringLiteral("egal"), QStringLiteral("="), 10, midY - fieldSize.height() / 2);
    v->add(new Shape(QStringLiteral("barreF")));
    for (int k = 1; k <= 4; ++k)
        v->add(slot(k))->setY(k % 2 ? numRowY : denoRowY);
    for (int k = 1; k <= 2; ++k)
        sign(v, QStringLiteral("s%1").arg(k), QStringLiteral("×"), 0, (k == 1 ? numRowY : denoRowY) - fieldSize.height() / 2,
             signW);
    ProductBox64::layout(v);
    return v;
}

// A label carrying a term, centred on its origin: a tag with its text `val`; in state 2, once
// used, only its dashed outline and a pale text stay.
View* n64()
{
    auto* v = new View;
    v->setStateCount(2);
    const QRectF r(-90, -50, 180, 100);
    auto* fond = v->add(new Shape(QStringLiteral("fond")), {1});
    fond->addRoundedRect(r, 26, Palette::orange);
    // The tag's eyelet.
    fond->addEllipse(QRectF(r.left() + 14, -9, 18, 18), Palette::white);
    auto* vide = v->add(new Shape(QStringLiteral("vide")), {2});
    vide->addRoundedRect(r, 26, Palette::light);
    vide->addPath(dashedFrame(r.adjusted(2, 2, -2, -2), 24, 4), Palette::grey);
    auto* val = v->add(Kit::label(QStringLiteral("val"), QString(), 56, Palette::white, QSizeF(r.width() - 56, r.height())));
    val->setPos(r.left() + 40, r.top());
    v->onState = [val](View&, int state) { val->setColor(state == 1 ? Palette::white : Palette::grey); };
    v->setMouseChildren(false);
    return v;
}

View* btContinuer()
{
    View* b = Kit::iconButton(QString(), QStringLiteral("Continuer"), QSizeF(330, 90), Palette::green,
                              [](Shape& s, double d) { Kit::iconArrow(s, d, Palette::white); });
    return Kit::centred(b);
}

View* bf64() { return resultBox(108); }

// State 1: a right answer. State 2: the message, then the question `b1`, the product of the
// terms' prime factors `b2` (as wide as its longer line) and the result `b3`, between the
// signs t1 and t2; the caller lays the row out. Its proportions are 369 by 138.
View* correc64niv3()
{
    View* v = correctionPanel(QSizeF(1291.5, 483), 2, {2});
    const double rowY = 40;
    v->add(twoFractions(QStringLiteral("b1")), {2})->setY(rowY);
    v->add(solutionFraction(QStringLiteral("b2")), {2})->setY(rowY);
    v->add(solutionFraction(QStringLiteral("b3")), {2})->setY(rowY);
    for (int k = 1; k <= 2; ++k)
        rowSign(v, QStringLiteral("t%1").arg(k), QStringLiteral("="), rowY, {2});
    return v;
}

}  // namespace

namespace ProductBox64 {

void layout(View* box)
{
    if (!box)
        return;
    auto width = [box](const QString& name) {
        View* c = box->child(name);
        return c ? c->width() : 0.0;
    };
    const double L = std::max(width(QStringLiteral("b1")) + width(QStringLiteral("b3")),
                              width(QStringLiteral("b2")) + width(QStringLiteral("b4"))) +
                     50;
    auto* barre = box->childAs<Shape>(u"barreF");
    if (!barre)
        barre = box->add(new Shape(QStringLiteral("barreF")));
    barre->clear();
    barre->addRect(QRectF(barLeft, midY - 2, L, 4), Palette::band);
    auto row = [&](const QString& first, const QString& sign, const QString& second) {
        View* a = box->child(first);
        View* s = box->child(sign);
        View* b = box->child(second);
        if (!a || !s || !b)
            return;
        const double T = a->width() + s->width() + b->width();
        a->setX(rowLeft + (L - T) / 2 + a->width() / 2);
        s->setX(a->x() + a->width() / 2);
        b->setX(s->x() + s->width() + b->width() / 2);
    };
    row(QStringLiteral("b1"), QStringLiteral("s1"), QStringLiteral("b3"));
    row(QStringLiteral("b2"), QStringLiteral("s2"), QStringLiteral("b4"));
    if (auto* fond = box->childAs<Shape>(u"fond")) {
        fond->clear();
        fond->addRoundedRect(QRectF(4, 8, barLeft + L + 10 - 4, boxH - 16), 22, Palette::white);
    }
}

}  // namespace ProductBox64

void registerLevel3Views64(ViewFactory& f)
{
    f.add(QStringLiteral("BoiteProduit"), boiteProduit);
    f.add(QStringLiteral("N64"), n64);
    f.add(QStringLiteral("BtContinuer"), btContinuer);
    f.add(QStringLiteral("BF64"), bf64);
    f.add(QStringLiteral("Correc64niv3"), correc64niv3);
}
