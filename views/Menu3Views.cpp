#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

#include <algorithm>

// The decimal-fraction exercises: panels of power-of-ten toggles and work views with a keypad
// whose place the correction takes once an answer is checked.

namespace {

const QStringList powersOfTen{QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1 000"),
                              QStringLiteral("10 000")};
const QSizeF panelSize(1000, 700);
const QColor frameColour(0xDA, 0xD8, 0xE3);

// ------------------------------------------------------------------------------ work views

// The parts every work view shares; `statement` is the free area left of the keypad and
// `details` the area of the correction's own texts (state 2), in the correction's units.
struct Work {
    View* v = nullptr;
    View* correction = nullptr;
    QRectF statement;
    QRectF details;
};

Work workView(const QSizeF& size, const QString& instruction, std::initializer_list<int> wrongStates = {2})
{
    Work w;
    w.v = new View;
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    w.v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    const double pad = 40;
    const QSizeF side(460, size.height() - 2 * pad);
    const double sideX = size.width() / 2 - pad - side.width();
    w.statement = QRectF(tl.x() + pad, tl.y() + pad, sideX - tl.x() - 2 * pad, size.height() - 2 * pad);

    w.v->add(Kit::paragraph(QStringLiteral("msg"), instruction, 34, Palette::band,
                            QSizeF(w.statement.width(), 100)))
        ->setPos(w.statement.topLeft());

    View* keypad = w.v->add(Kit::keypad(QStringLiteral("clavier"), true));
    keypad->fitHeight(side.height());
    keypad->setPos(sideX + side.width() / 2, 0);

    auto* c = w.v->add(new View(QStringLiteral("correction")));
    c->add(Kit::card(QStringLiteral("fond"), side, Palette::light, 32));
    c->add(Kit::label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 72, Palette::green, QSizeF(side.width(), 140)),
           {1})
        ->setPos(0, side.height() / 2 - 150);
    c->add(Kit::label(QStringLiteral("juste"), QStringLiteral("Ta r\u00E9ponse est juste."), 32, Palette::band,
                      QSizeF(side.width() - 40, 60)),
           {1})
        ->setPos(20, side.height() / 2);
    auto* msg = Kit::label(QStringLiteral("msg"), QString(), 28, Palette::red, QSizeF(side.width() - 40, 96));
    c->addChildView(msg, wrongStates);
    msg->setWordWrap(true);
    msg->setPos(20, 20);
    c->add(Kit::label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
                      QSizeF(side.width() - 40, 44)))
        ->setPos(20, side.height() - 64);
    c->setStateCount(std::max(2, *std::max_element(wrongStates.begin(), wrongStates.end())));
    c->setPos(sideX, -side.height() / 2);
    c->setVisible(false);
    w.correction = c;
    w.details = QRectF(20, 128, side.width() - 40, side.height() - 128 - 76);
    return w;
}

// A text of the view in the given states, its box's centre at `centre`.
TextField* textAt(View* parent, const QString& name, const QString& text, const QPointF& centre, const QSizeF& box,
                  double px, std::initializer_list<int> states = {}, const QColor& colour = Palette::band)
{
    auto* t = Kit::label(name, text, px, colour, box);
    parent->addChildView(t, states);
    t->setPos(centre - QPointF(box.width() / 2, box.height() / 2));
    return t;
}

// Two texts over and under a bar centred at `centre`, `width` wide.
void fractionAt(View* parent, const QString& num, const QString& deno, const QPointF& centre, double width, double px,
                std::initializer_list<int> states = {})
{
    const QSizeF box(width, px * 1.3);
    const double thick = std::max(3.0, px * 0.08);
    textAt(parent, num, QString(), centre - QPointF(0, box.height() / 2 + thick), box, px, states);
    auto* bar = Kit::card(num + QStringLiteral("Barre"), QSizeF(width, thick), Palette::band, thick / 2);
    parent->addChildView(bar, states);
    bar->setPos(centre - QPointF(width / 2, thick / 2));
    textAt(parent, deno, QString(), centre + QPointF(0, box.height() / 2 + thick), box, px, states);
}

// An answer field t<n> in its box b<n> and frame, in the given states.
void fieldAt(View* parent, int n, const QRectF& r, double px, std::initializer_list<int> states = {})
{
    auto* frame = Kit::card(QStringLiteral("cadre%1").arg(n), r.size() + QSizeF(8, 8), frameColour, r.height() * 0.24);
    parent->addChildView(frame, states);
    frame->setPos(r.topLeft() - QPointF(4, 4));
    auto* box = Kit::card(QStringLiteral("b%1").arg(n), r.size(), Palette::white, r.height() * 0.22);
    parent->addChildView(box, states);
    box->setPos(r.topLeft());
    auto* t = Kit::label(QStringLiteral("t%1").arg(n), QStringLiteral("..."), px, Palette::white, r.size());
    parent->addChildView(t, states);
    t->setPos(r.topLeft());
    t->setHitMargin(8);
}

// A fraction typed in two fields over and under a bar.
void fractionFieldsAt(View* parent, int num, int deno, const QRectF& top, double px,
                      std::initializer_list<int> states = {})
{
    const double gap = 14;
    fieldAt(parent, num, top, px, states);
    auto* bar = Kit::card(QStringLiteral("barreRep"), QSizeF(top.width() + 16, 7), Palette::band, 3.5);
    parent->addChildView(bar, states);
    bar->setPos(top.left() - 8, top.bottom() + gap - 3.5);
    fieldAt(parent, deno, top.translated(0, top.height() + 2 * gap), px, states);
}

// A line of a correction centred across `a`, its tokens side by side: "c1/c2" a fraction,
// "c3" a number, anything else a sign.
void correctionLine(View* c, const QRectF& a, double y, const QStringList& tokens, double fw,
                    std::initializer_list<int> states)
{
    const double cpx = 28, sign = 40;
    auto isSign = [](const QString& t) { return !t.startsWith(u'c'); };
    double width = 0;
    for (const QString& t : tokens)
        width += isSign(t) ? sign : fw;
    double at = a.center().x() - width / 2;
    for (const QString& t : tokens) {
        const double cx = at + (isSign(t) ? sign : fw) / 2;
        if (isSign(t))
            textAt(c, QStringLiteral("signe"), t, QPointF(cx, y), QSizeF(sign, cpx * 1.4), cpx, states);
        else if (t.contains(u'/'))
            fractionAt(c, t.section(u'/', 0, 0), t.section(u'/', 1, 1), QPointF(cx, y), fw - 8, cpx, states);
        else
            textAt(c, t, QString(), QPointF(cx, y), QSizeF(fw, cpx * 1.3), cpx, states);
        at += isSign(t) ? sign : fw;
    }
}

// The question's own fraction `frac`: `num` over the bar `trait` over `deno`, all centred on
// the origin by the exercise once it writes the terms.
View* shownFraction(double px)
{
    auto* f = new View(QStringLiteral("frac"));
    auto* num = f->add(Kit::label(QStringLiteral("num"), QString(), px, Palette::band));
    const double thick = std::max(3.0, px * 0.1);
    auto* bar = f->add(Kit::card(QStringLiteral("trait"), QSizeF(100, thick), Palette::band, thick / 2));
    bar->setY(-thick / 2);
    auto* deno = f->add(Kit::label(QStringLiteral("deno"), QString(), px, Palette::band));
    num->setY(-thick / 2 - px * 1.3);
    deno->setY(thick / 2 + px * 0.05);
    return f;
}

// ------------------------------------------------------------------------ base-ten pieces

// A box seen from the front, its top and right side receding by `depth`; the front is
// divided into `cols` by `rows` units and the top into `cols` by `deep` units.
void isoBox(Shape& s, const QRectF& front, double depth, const QColor& colour, int cols, int rows, int deep)
{
    const QPointF up(depth, -depth);
    const QColor line = colour.darker(150);
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + up);
    top.lineTo(front.topRight() + up);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + up);
    side.lineTo(front.bottomRight() + up);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    QPainterPath face;
    face.addRect(front);
    s.addPath(top, colour.lighter(125), line, 1.2);
    s.addPath(side, colour.darker(115), line, 1.2);
    s.addPath(face, colour, line, 1.2);
    QPainterPath grid;
    for (int i = 1; i < cols; ++i) {
        const double x = front.left() + front.width() * i / cols;
        grid.moveTo(x, front.top());
        grid.lineTo(x, front.bottom());
        grid.moveTo(x, front.top());
        grid.lineTo(QPointF(x, front.top()) + up);
    }
    for (int j = 1; j < rows; ++j) {
        const double y = front.top() + front.height() * j / rows;
        grid.moveTo(front.left(), y);
        grid.lineTo(front.right(), y);
        grid.moveTo(front.right(), y);
        grid.lineTo(QPointF(front.right(), y) + up);
    }
    for (int k = 1; k < deep; ++k) {
        const QPointF o = up * (double(k) / deep);
        grid.moveTo(front.topLeft() + o);
        grid.lineTo(front.topRight() + o);
        grid.moveTo(front.bottomRight() + o);
        grid.lineTo(front.topRight() + o);
    }
    s.addPath(Kit::stroked(grid, 1), line);
}

// A picture of up to `count` pieces whose state k shows the first k; its origin is at the
// bottom left of what it draws.
View* pieces(const QString& name, int count, const std::function<QPointF(int)>& at,
             const std::function<void(Shape&)>& draw)
{
    auto* v = new View(name);
    for (int i = 1; i <= count; ++i) {
        auto* p = v->add(new Shape(QStringLiteral("p%1").arg(i)));
        draw(*p);
        p->setPos(at(i - 1));
    }
    v->setStateCount(count);
    v->onState = [](View& self, int n) {
        for (View* p : self.childViews())
            p->setVisible(p->name().mid(1).toInt() <= n);
    };
    v->gotoState(1);
    return v;
}

constexpr double unit = 7.5;  // the edge of a small cube
constexpr double depthRatio = 0.45;

View* bigCubes()
{
    const double e = 10 * unit, dp = e * depthRatio;
    return pieces(QStringLiteral("c1"), 3, [=](int i) { return QPointF(i * (e + dp + 8), 0); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -e, e, e), dp, Palette::orange, 10, 10, 5); });
}

View* plates()
{
    const double e = 10 * unit, dp = e * depthRatio;
    return pieces(QStringLiteral("c10"), 5, [=](int i) { return QPointF(0, -i * (unit + 5)); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -unit, e, unit), dp, Palette::blue, 10, 1, 5); });
}

View* bars()
{
    const double e = 10 * unit, dp = unit * depthRatio * 1.6;
    return pieces(QStringLiteral("c100"), 8, [=](int i) { return QPointF(i * (unit + dp + 5), 0); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -e, unit, e), dp, Palette::green, 1, 10, 1); });
}

View* smallCubes()
{
    const double dp = unit * depthRatio * 1.6, step = unit + dp + 5;
    return pieces(QStringLiteral("c1000"), 9, [=](int i) { return QPointF((i % 3) * step, -(i / 3) * (unit + dp + 5)); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -unit, unit, unit), dp, Palette::violet, 1, 1, 1); });
}

// ----------------------------------------------------------------------------------- panels

View* menu71()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("\u00C9cris sous la forme d'une fraction d\u00E9cimale la quantit\u00E9 "
                                           "form\u00E9e de cubes, de plaques, de barres et de petits cubes. Choisis "
                                           "les fractions."),
                            powersOfTen.mid(0, 3), QStringLiteral("validation"));
}

View* menu72()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("D\u00E9compose une fraction d\u00E9cimale en un entier et une fraction "
                                           "d\u00E9cimale inf\u00E9rieure \u00E0 1. Choisis les d\u00E9nominateurs."),
                            powersOfTen, QStringLiteral("validation72"));
}

View* menu73()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("\u00C9cris un nombre donn\u00E9 par ses chiffres sous la forme d'une "
                                           "fraction d\u00E9cimale. Choisis les rangs apr\u00E8s la virgule."),
                            powersOfTen, QStringLiteral("validation"));
}

// The place-value table of a correction: the five digits t1 to t5 under their places, a
// comma after the units, then "=" and the fraction t6 over t7.
void placeTable(View* c, const QRectF& a)
{
    static const QStringList places{QStringLiteral("unit\u00E9s"), QStringLiteral("dixi\u00E8mes"),
                                    QStringLiteral("centi\u00E8mes"), QStringLiteral("milli\u00E8mes"),
                                    QStringLiteral("dix-\nmilli\u00E8mes")};
    const double col = a.width() / 5, top = a.top() + 10;
    for (int i = 0; i < 5; ++i) {
        const double cx = a.left() + col * (i + 0.5);
        auto* head = Kit::paragraph(QStringLiteral("rang%1").arg(i + 1), places[i], 15, Palette::grey,
                                    QSizeF(col - 2, 54), Qt::AlignCenter, 15);
        c->addChildView(head, {2});
        head->setPos(cx - (col - 2) / 2, top);
        auto* cell = Kit::card(QStringLiteral("case%1").arg(i + 1), QSizeF(col - 10, 64), Palette::white, 14);
        c->addChildView(cell, {2});
        cell->setPos(cx - (col - 10) / 2, top + 60);
        textAt(c, QStringLiteral("t%1").arg(i + 1), QString(), QPointF(cx, top + 92), QSizeF(col - 10, 56), 40, {2});
    }
    textAt(c, QStringLiteral("virgule"), QStringLiteral(","), QPointF(a.left() + col, top + 100), QSizeF(20, 56), 40, {2});
    const double y = top + 230;
    textAt(c, QStringLiteral("egal"), QStringLiteral("="), QPointF(a.center().x() - 90, y), QSizeF(50, 60), 40, {2});
    fractionAt(c, QStringLiteral("t6"), QStringLiteral("t7"), QPointF(a.center().x() + 30, y), 170, 36, {2});
}

View* exo73()
{
    const QSizeF size(1320, 660);
    Work w = workView(size, QStringLiteral("\u00C9cris ce nombre sous la forme d'une fraction d\u00E9cimale."));
    View* v = w.v;
    const QRectF& s = w.statement;
    const double midY = s.center().y() + 40;
    auto* card = v->add(Kit::card(QStringLiteral("cadrePhrase"), QSizeF(430, 300), Palette::light, 28));
    card->setPos(s.left(), midY - 150);
    auto* phrase = v->add(Kit::label(QStringLiteral("phrase"), QString(), 44, Palette::band, QSizeF(390, 280)));
    phrase->setWordWrap(true);
    phrase->setPos(s.left() + 20, midY - 140);
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(s.left() + 480, midY), QSizeF(50, 80), 60);
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(s.left() + 530, midY - 98), QSizeF(190, 84)), 54);
    placeTable(w.correction, w.details);
    return v;
}

View* menu76()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("\u00C9cris une somme d'un entier et de fractions d\u00E9cimales sous la "
                                           "forme d'une seule fraction d\u00E9cimale. Choisis les d\u00E9nominateurs."),
                            powersOfTen, QStringLiteral("validation"));
}

// The sum and its answer box are made with each question, centred together on `zone`.
View* exo76()
{
    const QSizeF size(1320, 660);
    Work w = workView(size, QStringLiteral("\u00C9cris cette somme sous la forme d'une seule fraction d\u00E9cimale."));
    w.v->add(new View(QStringLiteral("zone")))->setPos(w.statement.center().x(), 0);
    placeTable(w.correction, w.details);
    return w.v;
}

// The answer box after the sum: "=" and the fraction typed in t1 over t2.
View* rep76()
{
    auto* v = new View;
    v->add(Kit::card(QStringLiteral("fond"), QSizeF(284, 212), Palette::light, 28));
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(42, 106), QSizeF(50, 80), 60);
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(78, 106 - 98), QSizeF(190, 84)), 54);
    return Kit::centred(v);
}

// --------------------------------------------------------------------------------- exo 72

// Four states, one per size of denominator: the fraction part's fields widen with it.
View* exo72()
{
    const QSizeF size(1320, 660);
    Work w = workView(size, QStringLiteral("D\u00E9compose la fraction : un entier plus une fraction inf\u00E9rieure "
                                           "\u00E0 1. Touche une case pour la remplir."));
    View* v = w.v;
    const double px = 54, midY = w.statement.center().y() + 40;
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
    for (int state = 1; state <= 4; ++state) {
        const double chars = state == 1 ? 2 : state == 2 ? 3 : state == 3 ? 5 : 6;
        const QSizeF part(28 + chars * 31, 84);
        fractionFieldsAt(v, 2, 3, QRectF(QPointF(x, midY - part.height() - 14), part), px, {state});
    }
    v->setStateCount(4);

    // n/d = q + r/d, since n/d = q·d/d + r/d and q·d/d = q.
    View* c = w.correction;
    const QRectF& a = w.details;
    const double step = a.height() / 3;
    correctionLine(c, a, a.top() + step * 0.5, {"c1/c2", "=", "c3", "+", "c4/c5"}, 104, {2});
    correctionLine(c, a, a.top() + step * 1.5, {"c6/c7", "=", "c8/c9", "+", "c10/c11"}, 104, {2});
    correctionLine(c, a, a.top() + step * 2.5, {"c12/c13", "=", "c14"}, 104, {2});
    return v;
}

// --------------------------------------------------------------------------------- exo 74

View* menu74()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("Encadre une fraction d\u00E9cimale entre deux entiers "
                                           "cons\u00E9cutifs. Choisis les d\u00E9nominateurs."),
                            powersOfTen, QStringLiteral("validation"));
}

// t1 < n/d < t2; a wrong answer's correction (states 2 to 4, one per size of denominator)
// reads q < n/d < q + 1, then q and q + 1 as fractions over d.
View* exo74()
{
    const QSizeF size(1320, 660);
    Work w = workView(size,
                      QStringLiteral("Encadre la fraction entre deux entiers cons\u00E9cutifs. Touche une case "
                                     "pour la remplir."),
                      {2, 3, 4});
    View* v = w.v;
    const double px = 54, midY = w.statement.center().y() + 40;
    const QSizeF field(150, 92);
    double x = w.statement.left() + 10;
    fieldAt(v, 1, QRectF(QPointF(x, midY - field.height() / 2), field), px);
    x += field.width() + 40;
    textAt(v, QStringLiteral("inf1"), QStringLiteral("<"), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 40 + 110;
    v->add(shownFraction(54))->setPos(x, midY);
    x += 110 + 40;
    textAt(v, QStringLiteral("inf2"), QStringLiteral("<"), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 40;
    fieldAt(v, 2, QRectF(QPointF(x, midY - field.height() / 2), field), px);

    View* c = w.correction;
    const QRectF& a = w.details;
    const double step = a.height() / 3;
    correctionLine(c, a, a.top() + step * 0.5, {"c1", "<", "c2/c3", "<", "c4"}, 120, {2, 3, 4});
    correctionLine(c, a, a.top() + step * 1.5, {"c5", "=", "c6/c7"}, 120, {2, 3, 4});
    correctionLine(c, a, a.top() + step * 2.5, {"c8", "=", "c9/c10"}, 120, {2, 3, 4});
    return v;
}

// --------------------------------------------------------------------------------- exo 75

// Two toggles of two states, one per kind of question, and no all-button.
View* menu75()
{
    View* v = Kit::togglePanel(panelSize,
                               QStringLiteral("Passe d'une fraction d\u00E9cimale \u00E0 son \u00E9criture "
                                              "d\u00E9cimale, et inversement. Choisis les questions."),
                               {QString(), QString()}, QStringLiteral("validation"));
    for (int k = 1; k <= 2; ++k) {
        View* b = v->child(QStringLiteral("b%1").arg(k));
        b->setObjectName(QStringLiteral("bt0%1").arg(k));
        b->setStateCount(2);
    }
    delete v->child(u"bAll");
    return v;
}

// State 1: n/d = t1 on a keypad with a comma; state 2: the decimal writing = t1/t2 on a keypad
// without. The correction: 1 right, 2 and 3 wrong for kinds 1 and 2, reading c1/c2 = c3.
View* exo75()
{
    const QSizeF size(1320, 660);
    Work w = workView(size, QStringLiteral("\u00C9cris ce nombre sous la forme d'une fraction d\u00E9cimale. "
                                           "Touche une case pour la remplir."),
                      {3});
    View* v = w.v;
    v->setStateCount(2);
    v->addChildView(v->child(u"msg"), {2});
    v->add(Kit::paragraph(QStringLiteral("consigne1"),
                          QStringLiteral("\u00C9cris cette fraction avec une virgule."), 34, Palette::band,
                          QSizeF(w.statement.width(), 100)),
           {1})
        ->setPos(w.statement.topLeft());
    View* old = v->child(u"clavier");
    const QPointF at = old->pos();
    const double h = old->height();
    delete old;
    View* kp1 = v->add(Kit::keypad(QStringLiteral("clavier75"), true, true), {1});
    kp1->fitHeight(h);
    kp1->setPos(at);
    View* kp2 = v->add(Kit::keypad(QStringLiteral("clavier75_2"), true), {2});
    kp2->fitHeight(h);
    kp2->setPos(at);

    const double px = 54, midY = w.statement.center().y() + 40;
    const double x0 = w.statement.left() + 10;
    v->add(shownFraction(58), {1})->setPos(x0 + 130, midY);
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x0 + 290, midY), QSizeF(50, 80), 60, {1});
    fieldAt(v, 1, QRectF(QPointF(x0 + 340, midY - 46), QSizeF(210, 92)), px, {1});

    textAt(v, QStringLiteral("nombre"), QString(), QPointF(x0 + 130, midY), QSizeF(250, 90), 64, {2});
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x0 + 290, midY), QSizeF(50, 80), 60, {2});
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(x0 + 350, midY - 84 - 14), QSizeF(170, 84)), px, {2});

    View* c = w.correction;
    c->setStateCount(3);
    const QRectF& a = w.details;
    textAt(c, QStringLiteral("rappel"), QStringLiteral("La bonne r\u00E9ponse :"), QPointF(a.center().x(), a.top() + 30),
           QSizeF(a.width(), 40), 26, {2});
    correctionLine(c, a, a.center().y(), {"c1/c2", "=", "c3"}, 130, {2, 3});
    return v;
}

// --------------------------------------------------------------------------------- exo 71

View* exo71()
{
    const QSizeF size(1320, 660);
    Work w = workView(size, QStringLiteral("Le grand cube vaut 1. \u00C9cris la quantit\u00E9 sous la forme "
                                           "d'une fraction d\u00E9cimale."));
    View* v = w.v;
    const QRectF& s = w.statement;
    const double baseline = s.top() + 330;
    for (View* pic : {bigCubes(), plates(), bars(), smallCubes()}) {
        v->add(pic);
        pic->setPos(s.left() + 10, baseline);
    }
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(s.center().x() - 110, s.top() + 470), QSizeF(50, 80),
           60);
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(s.center().x() - 60, s.top() + 372), QSizeF(160, 84)), 54);

    // What each kind of piece is worth, and the quantity as one fraction.
    View* c = w.correction;
    const QRectF& a = w.details;
    const double px = 24, rowH = a.height() / 5.2, textW = 200;
    auto row = [&](View* parent, int i, const QString& nb, const QString& value, const QString& power) {
        const double y = a.top() + rowH * (i + 0.5);
        textAt(parent, nb, QString(), QPointF(a.left() + textW / 2, y), QSizeF(textW, px * 1.4), px, {});
        textAt(parent, QStringLiteral("signe"), QStringLiteral("="), QPointF(a.left() + textW + 24, y), QSizeF(40, px * 1.4),
               px);
        const QPointF at(a.left() + textW + 48 + 60, y);
        if (power.isEmpty()) {
            textAt(parent, value, QString(), at, QSizeF(120, px * 1.4), px);
            return;
        }
        fractionAt(parent, value, QStringLiteral("p") + value, at, 110, px);
        parent->childAs<TextField>(QStringLiteral("p") + value)->setText(power);
    };
    auto* cubes = new View(QStringLiteral("unites"));
    c->addChildView(cubes, {2});
    row(cubes, 0, QStringLiteral("nb"), QStringLiteral("nbCube"), {});
    // The cubes' texts belong to the correction itself.
    for (auto n : {u"nb", u"nbCube"})
        c->addChildView(cubes->child(n), {2});
    const std::array<std::pair<const char*, const char*>, 3> groups{{{"d", "10"}, {"c", "100"}, {"m", "1 000"}}};
    for (int i = 0; i < 3; ++i) {
        auto* g = new View(QString::fromLatin1(groups[size_t(i)].first));
        c->addChildView(g, {2});
        row(g, i + 1, QStringLiteral("nb"), QStringLiteral("num"), QString::fromLatin1(groups[size_t(i)].second));
    }
    const double y = a.top() + rowH * 4.6;
    textAt(c, QStringLiteral("total"), QStringLiteral("En tout :"), QPointF(a.left() + textW / 2, y), QSizeF(textW, 40),
           28, {2});
    fractionAt(c, QStringLiteral("num"), QStringLiteral("deno"), QPointF(a.left() + textW + 108, y), 130, 28, {2});
    return v;
}

}  // namespace

void registerMenu3Views(ViewFactory& f)
{
    f.add(QStringLiteral("Menu71"), menu71);
    f.add(QStringLiteral("Exo71"), exo71);
    f.add(QStringLiteral("Menu72"), menu72);
    f.add(QStringLiteral("Menu73"), menu73);
    f.add(QStringLiteral("Exo73"), exo73);
    f.add(QStringLiteral("Menu76"), menu76);
    f.add(QStringLiteral("Exo76"), exo76);
    f.add(QStringLiteral("Rep76"), rep76);
    f.add(QStringLiteral("Exo72"), exo72);
    f.add(QStringLiteral("Menu74"), menu74);
    f.add(QStringLiteral("Exo74"), exo74);
    f.add(QStringLiteral("Menu75"), menu75);
    f.add(QStringLiteral("Exo75"), exo75);
}
