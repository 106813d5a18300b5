/*
 * Builds work views: a white card with the statement on the left and, in a column on the right, a
 * keypad and a hidden correction. workView lays out that frame and returns its free areas as
 * rectangles, which decompositionWork then fills through the smaller helpers. The helpers that
 * take a state list hand it on to each child they add. Texts that depend on the question are
 * created empty under a name, to be written later.
 */
#include "views/WorkKit.h"

#include <algorithm>

namespace Kit {

namespace {
const QColor frameColour(0xDA, 0xD8, 0xE3);
}

Work workView(const QSizeF& size, const QString& instruction, const QString& keypadName, bool withComma)
{
    Work w;
    w.v = new View;
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    w.v->add(card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    const double pad = 40;
    const QSizeF side(460, size.height() - 2 * pad);
    const double sideX = size.width() / 2 - pad - side.width();
    // For a size of 1320 x 660 the side column starts at x 160 and the statement runs from x -620
    // to 120, one pad short of it.
    w.statement = QRectF(tl.x() + pad, tl.y() + pad, sideX - tl.x() - 2 * pad, size.height() - 2 * pad);

    if (!instruction.isEmpty())
        w.v->add(paragraph(QStringLiteral("msg"), instruction, 34, Palette::band,
                                QSizeF(w.statement.width(), 100)))
            ->setPos(w.statement.topLeft());

    View* keys = w.v->add(keypad(keypadName, true, withComma));
    keys->fitHeight(side.height());
    keys->setPos(sideX + side.width() / 2, 0);

    // Takes the same column as the keypad. Its origin is the column's top left corner, not a
    // centre as for the card, so its children and `details` are measured from there.
    auto* c = w.v->add(new View(QStringLiteral("correction")));
    c->add(card(QStringLiteral("fond"), side, Palette::light, 32), {1, 2});
    c->add(label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 72, Palette::green, QSizeF(side.width(), 140)),
           {1})
        ->setPos(0, side.height() / 2 - 150);
    c->add(label(QStringLiteral("juste"), QStringLiteral("Ta r\u00E9ponse est juste."), 32, Palette::band,
                      QSizeF(side.width() - 40, 60)),
           {1})
        ->setPos(20, side.height() / 2);
    auto* msg = c->add(label(QStringLiteral("msg"), QString(), 28, Palette::red, QSizeF(side.width() - 40, 96)),
                       {2});
    msg->setWordWrap(true);
    msg->setPos(20, 20);
    c->add(label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
                      QSizeF(side.width() - 40, 44)),
           {1, 2})
        ->setPos(20, side.height() - 64);
    c->setStateCount(2);
    c->setPos(sideX, -side.height() / 2);
    c->setVisible(false);
    w.correction = c;
    // Starts below `msg`, which ends at y 116, and stops above `suite`, which begins 64 from the
    // bottom. A column 580 high leaves 376.
    w.details = QRectF(20, 128, side.width() - 40, side.height() - 128 - 76);
    return w;
}

TextField* textAt(View* parent, const QString& name, const QString& text, const QPointF& centre, const QSizeF& box,
                  double px, std::initializer_list<int> states, const QColor& colour)
{
    auto* t = label(name, text, px, colour, box);
    parent->addChildView(t, states);
    t->setPos(centre - QPointF(box.width() / 2, box.height() / 2));
    return t;
}

// `num` and `deno` are the names of the two texts, not their contents. At px 28 the bar is 3 thick
// and each box ends 3 from the centre, which leaves 1.5 clear on either side of the bar. The bar's
// name derives from `num`, so fractions with different numerators get different bar names.
void fractionAt(View* parent, const QString& num, const QString& deno, const QPointF& centre, double width, double px,
                std::initializer_list<int> states)
{
    const QSizeF box(width, px * 1.3);
    const double thick = std::max(3.0, px * 0.08);
    textAt(parent, num, QString(), centre - QPointF(0, box.height() / 2 + thick), box, px, states);
    auto* bar = card(num + QStringLiteral("Barre"), QSizeF(width, thick), Palette::band, thick / 2);
    parent->addChildView(bar, states);
    bar->setPos(centre - QPointF(width / 2, thick / 2));
    textAt(parent, deno, QString(), centre + QPointF(0, box.height() / 2 + thick), box, px, states);
}

// The order of adding matters: frame, then box, then text, each drawn over the one before. The
// frame is 8 larger than the box and shifted by 4, so it shows as an even border.
void fieldAt(View* parent, int n, const QRectF& r, double px, std::initializer_list<int> states)
{
    auto* frame = card(QStringLiteral("cadre%1").arg(n), r.size() + QSizeF(8, 8), frameColour, r.height() * 0.24);
    parent->addChildView(frame, states);
    frame->setPos(r.topLeft() - QPointF(4, 4));
    auto* box = card(QStringLiteral("b%1").arg(n), r.size(), Palette::white, r.height() * 0.22);
    parent->addChildView(box, states);
    box->setPos(r.topLeft());
    auto* t = label(QStringLiteral("t%1").arg(n), QStringLiteral("..."), px, Palette::white, r.size());
    parent->addChildView(t, states);
    t->setPos(r.topLeft());
    t->setHitMargin(8);
}

void fractionFieldsAt(View* parent, int num, int deno, const QRectF& top, double px,
                      std::initializer_list<int> states)
{
    const double gap = 14;
    fieldAt(parent, num, top, px, states);
    auto* bar = card(QStringLiteral("barreRep"), QSizeF(top.width() + 16, 7), Palette::band, 3.5);
    parent->addChildView(bar, states);
    // The bar's middle lies `gap` below the upper field, and the lower field starts `gap` below
    // that, so both fields keep the same distance from it.
    bar->setPos(top.left() - 8, top.bottom() + gap - 3.5);
    fieldAt(parent, deno, top.translated(0, top.height() + 2 * gap), px, states);
}

View* shownFraction(double px, const QString& name)
{
    auto* f = new View(name);
    auto* num = f->add(label(QStringLiteral("num"), QString(), px, Palette::band));
    const double thick = std::max(3.0, px * 0.1);
    auto* bar = f->add(card(QStringLiteral("trait"), QSizeF(100, thick), Palette::band, thick / 2));
    // Only heights are set here, since the terms are still empty and their widths unknown. The bar
    // straddles y 0, with one term above it and the other below.
    bar->setY(-thick / 2);
    auto* deno = f->add(label(QStringLiteral("deno"), QString(), px, Palette::band));
    num->setY(-thick / 2 - px * 1.3);
    deno->setY(thick / 2 + px * 0.05);
    return f;
}

void correctionLine(View* c, double centreX, double y, const QStringList& tokens, double px, double fw, double sign,
                    int state)
{
    // A token must not be empty, because its first character is read.
    auto isSign = [](const QString& t) { return !t.front().isLetter(); };
    double width = 0;
    for (const QString& t : tokens)
        width += isSign(t) ? sign : fw;
    // The widths are summed first so that the line can be centred. With fw 104 and sign 40, three
    // numbers and two signs take 392; around x 230 the line starts at 34 and its first number is
    // centred at 86.
    double at = centreX - width / 2;
    for (const QString& t : tokens) {
        const double cx = at + (isSign(t) ? sign : fw) / 2;
        if (isSign(t))
            textAt(c, QStringLiteral("signe"), t, QPointF(cx, y), QSizeF(sign, px * 1.4), px, {state});
        else if (t.contains(u'/'))
            fractionAt(c, t.section(u'/', 0, 0), t.section(u'/', 1, 1), QPointF(cx, y), fw - 8, px, {state});
        else
            textAt(c, t, QString(), QPointF(cx, y), QSizeF(fw, px * 1.3), px, {state});
        at += isSign(t) ? sign : fw;
    }
}

View* decompositionWork(const QString& instruction, const std::vector<int>& fractionChars)
{
    const QSizeF size(1320, 660);
    Work w = workView(size, instruction);
    View* v = w.v;
    const double px = 54, midY = w.statement.center().y() + 40;
    // `x` moves from left to right with each piece. At this size `frac` is placed at -490, the
    // whole part's field runs from -314 to -210 and the fraction part starts at -142.
    double x = w.statement.left() + 10;

    View* frac = v->add(shownFraction(58));
    frac->setPos(x + 120, midY);
    x += 262;
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 34;
    const QSizeF whole(104, 92);
    fieldAt(v, 1, QRectF(QPointF(x, midY - whole.height() / 2), whole), px);
    x += whole.width() + 34;
    textAt(v, QStringLiteral("plus"), QStringLiteral("+"), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 34;
    for (size_t i = 0; i < fractionChars.size(); ++i) {
        const QSizeF part(28 + fractionChars[i] * 31, 84);
        // States count from 1. Each state has its own fields under the same numbers 2 and 3,
        // differing only in width: 2 characters give 28 + 62 = 90.
        const int state = int(i) + 1;
        fractionFieldsAt(v, 2, 3, QRectF(QPointF(x, midY - part.height() - 14), part), px, {state});
    }
    v->setStateCount(int(fractionChars.size()));

    // n/d = q + r/d, since n/d = q·d/d + r/d and q·d/d = q.
    View* c = w.correction;
    const QRectF& a = w.details;
    // Three rows of equal height, each line centred in its own.
    const double step = a.height() / 3;
    // For 7/3 the rows read 7/3 = 2 + 1/3, then 7/3 = 6/3 + 1/3, then 6/3 = 2.
    correctionLine(c, a.center().x(), a.top() + step * 0.5, {"c1/c2", "=", "c3", "+", "c4/c5"});
    correctionLine(c, a.center().x(), a.top() + step * 1.5, {"c6/c7", "=", "c8/c9", "+", "c10/c11"});
    correctionLine(c, a.center().x(), a.top() + step * 2.5, {"c12/c13", "=", "c14"});
    return v;
}

}  // namespace Kit
