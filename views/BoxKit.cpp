/*
 * Builds the pieces of the fraction boxes, with their cards, fields, signs and round buttons, and
 * those of the written solutions and correction panels. The box functions stack up: boxBase or
 * resultBox lays the card, oneFraction puts the equals sign and two fields on it, and boxField
 * makes each field. They all measure from the same midY, topY and lowY, so the parts line up. The
 * solution pieces use y 0 as the line of the fraction bar instead.
 */
#include "views/BoxKit.h"

#include "platform/Shape.h"

namespace BoxKit {

namespace {
const QColor fieldFrame{0xDA, 0xD8, 0xE3};

// The strokes run from 28 % to 72 % of the diameter, so the sign keeps its proportions at any
// size: for d = 52, from about 14.6 to 37.4.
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

// The card starts at x 4, and taking 4 off the width makes its right edge fall exactly on
// cardRight. The height leaves 8 free above and below.
void boxCard(View* v, double cardRight)
{
    auto* card = v->add(Kit::card(QStringLiteral("fond"), QSizeF(cardRight - 4, boxH - 16), Palette::white, 22));
    card->setPos(4, 8);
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
    // The transparency and the tint go on this background alone, under a separate label, so the
    // text keeps its full strength.
    auto* fond = v->add(Kit::card(QStringLiteral("fond_") + name, size, Palette::white, 16));
    fond->setAlpha(0.4);
    fond->setTint(Palette::grey);
    fond->setPos(at);
    auto* t = v->add(Kit::label(name, QStringLiteral("..."), 40, Palette::band, size));
    t->setPos(at);
    t->setHitMargin(6);
}

// The plus button ends 6 above midY and the minus button starts 6 below it. Without the minus, the
// plus stays in its upper place.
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
    boxCard(v, cardRight);
    return v;
}

namespace {
// "=", then the fields from x 66.
void oneFraction(View* v, double fieldW)
{
    sign(v, QStringLiteral("egal"), QStringLiteral("="), 10, midY - fieldSize.height() / 2);
    const QSizeF size(fieldW, fieldSize.height());
    boxField(v, QStringLiteral("num"), {66, topY}, size);
    // Sticks out 2 past the fields on each side, as far as their frames do.
    bar(v, QStringLiteral("barre"), 64, fieldW + 4);
    boxField(v, QStringLiteral("deno"), {66, lowY}, size);
}
}  // namespace

View* oneFractionBox(double fieldW, double buttonX)
{
    View* v = boxBase(buttonX - 6, buttonX);
    oneFraction(v, fieldW);
    return v;
}

View* resultBox(double fieldW)
{
    auto* v = new View;
    // The fields start at x 66, so the card ends 10 past them: at 176 for a field 100 wide.
    boxCard(v, 66 + fieldW + 10);
    oneFraction(v, fieldW);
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

TextField* term(View* v, const QString& name, double y)
{
    auto* t = v->add(Kit::label(name, QString(), termPx, Palette::band));
    t->setY(y);
    return t;
}

void termBar(View* v, const QString& name)
{
    v->add(new Shape(name))->addRoundedRect(QRectF(0, -2.5, 80, 5), 2.5, Palette::band);
}

// Only the heights are set: both fractions and the sign start at x 0, one over the other, and the
// texts are empty. They have to be spread out and the bars fitted once the texts are known.
View* twoFractions(const QString& name)
{
    auto* v = new View(name);
    for (int k = 1; k <= 2; ++k) {
        term(v, QStringLiteral("num%1").arg(k), -60);
        termBar(v, QStringLiteral("barre%1").arg(k));
        term(v, QStringLiteral("deno%1").arg(k), 6);
    }
    auto* s = v->add(Kit::label(QStringLiteral("signe"), QStringLiteral("+"), termPx, Palette::band));
    s->setY(-s->height() / 2);
    return v;
}

// State 1 is the right answer; messageStates lists the states that show `msg`, whose text is left
// empty. The closing line has no list and shows in them all.
View* correctionPanel(const QSizeF& size, int states, std::initializer_list<int> messageStates)
{
    auto* v = new View;
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->setStateCount(states);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 36))->setPos(tl);
    // The two lines of a right answer, a little above the middle.
    const double top = (size.height() - 260) / 2;
    v->add(Kit::label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 90, Palette::green, QSizeF(size.width(), 130)),
           {1})
        ->setPos(tl + QPointF(0, top));
    v->add(Kit::label(QStringLiteral("juste"), QStringLiteral("C'est la bonne réponse."), 40, Palette::band,
                      QSizeF(size.width() - 80, 64)),
           {1})
        ->setPos(tl + QPointF(40, top + 140));
    auto* msg =
        v->add(Kit::label(QStringLiteral("msg"), QString(), 36, Palette::red, QSizeF(size.width() - 80, 110)), messageStates);
    msg->setWordWrap(true);
    msg->setPos(tl + QPointF(40, 12));
    v->add(Kit::label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
                      QSizeF(size.width() - 80, 44)))
        ->setPos(tl + QPointF(40, size.height() - 56));
    return v;
}

// Centres the sign on rowY and leaves x to the caller: its box is 70 high, so it starts 35 above.
TextField* rowSign(View* v, const QString& name, const QString& text, double rowY, std::initializer_list<int> states)
{
    auto* t = v->add(Kit::label(name, text, 50, Palette::band, QSizeF(64, 70)), states);
    t->setY(rowY - t->height() / 2);
    return t;
}

}  // namespace BoxKit
