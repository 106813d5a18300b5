#include "views/BoxKit.h"

namespace BoxKit {

namespace {
const QColor fieldFrame{0xDA, 0xD8, 0xE3};

void roundPicto(Shape& s, double d, bool plus)
{
    QPainterPath p;
    p.moveTo(d * 0.28, d / 2);
    p.lineTo(d * 0.72, d / 2);
    if (plus) {
        p.moveTo(d / 2, d * 0.28);
        p.lineTo(d / 2, d * 0.72);
    }
    s.addPath(Kit::stroked(p, d * 0.12), Palette::white);
}
}  // namespace

TextField* sign(View* v, const QString& name, const QString& text, double x, double y, double w, double px)
{
    auto* t = v->add(Kit::label(name, text, px, Palette::band, QSizeF(w, fieldSize.height())));
    t->setPos(x, y);
    return t;
}

void bar(View* v, const QString& name, double x, double w)
{
    v->add(new Shape(name))->addRoundedRect(QRectF(x, midY - 3, w, 6), 3, Palette::band);
}

void boxField(View* v, const QString& name, const QPointF& at, const QSizeF& size)
{
    // A frame that no tint reaches, so that the target's white background still shows its edge.
    v->add(new Shape(QStringLiteral("cadre_") + name))
        ->addRoundedRect(QRectF(at - QPointF(2, 2), size + QSizeF(4, 4)), 18, {}, fieldFrame, 2);
    auto* fond = v->add(Kit::card(QStringLiteral("fond_") + name, size, Palette::white, 16));
    fond->setAlpha(0.4);
    fond->setTint(Palette::grey);
    fond->setPos(at);
    auto* t = v->add(Kit::label(name, QStringLiteral("..."), 40, Palette::band, size));
    t->setPos(at);
    t->setHitMargin(6);
}

View* boxBase(double cardRight, double buttonX, bool withMinus)
{
    auto* v = new View;
    const double d = 52;
    v->add(Kit::roundButton(QStringLiteral("btPlus"), d, Palette::green,
                            [](Shape& s, double dd) { roundPicto(s, dd, true); }))
        ->setPos(buttonX, midY - d - 6);
    if (withMinus)
        v->add(Kit::roundButton(QStringLiteral("btMoins"), d, Palette::red,
                                [](Shape& s, double dd) { roundPicto(s, dd, false); }))
            ->setPos(buttonX, midY + 6);
    auto* card = v->add(Kit::card(QStringLiteral("fond"), QSizeF(cardRight - 4, boxH - 16), Palette::white, 22));
    card->setPos(4, 8);
    return v;
}

View* oneFractionBox(double fieldW, double buttonX)
{
    View* v = boxBase(buttonX - 6, buttonX);
    sign(v, QStringLiteral("egal"), QStringLiteral("="), 10, midY - fieldSize.height() / 2);
    const QSizeF size(fieldW, fieldSize.height());
    boxField(v, QStringLiteral("num"), {66, topY}, size);
    bar(v, QStringLiteral("barre"), 64, fieldW + 4);
    boxField(v, QStringLiteral("deno"), {66, lowY}, size);
    return v;
}

View* solutionFraction(const QString& name)
{
    auto* f = new View(name);
    f->add(Kit::label(QStringLiteral("num"), QString(), 44, Palette::band))->setPos(0, -60);
    f->add(new Shape(QStringLiteral("barre")))->addRoundedRect(QRectF(0, -2.5, 80, 5), 2.5, Palette::band);
    f->add(Kit::label(QStringLiteral("deno"), QString(), 44, Palette::band))->setPos(0, 6);
    return f;
}

}  // namespace BoxKit
