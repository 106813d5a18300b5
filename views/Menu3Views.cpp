/*
 * Builds the views of the decimal-fraction exercises from shared kit pieces and registers them by
 * name. The panels differ mainly in their text and toggles. Several work views start from
 * workView, which returns the view, the area for the statement, the correction and the area for
 * its details; the builder then places the question in the first and the expected answer in the
 * second. The base-ten pictures are drawn here with isoBox and use their state as a number of
 * pieces. Field names such as t1 recur in the work view and in its correction, so a lookup has to
 * start from the right parent.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"
#include "views/WorkKit.h"

// The decimal-fraction exercises: panels of power-of-ten toggles and work views with a keypad
// whose place the correction takes once an answer is checked.

namespace {

using namespace Kit;

// The order matters: menu71 takes the first three labels by position.
const QStringList powersOfTen{QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1 000"),
                              QStringLiteral("10 000")};
const QSizeF panelSize(1000, 700);

// ------------------------------------------------------------------------ base-ten pieces

// A box seen from the front, its top and right side receding by `depth`; the front is
// divided into `cols` by `rows` units and the top into `cols` by `deep` units.
void isoBox(Shape& s, const QRectF& front, double depth, const QColor& colour, int cols, int rows, int deep)
{
    // y grows downwards, so (depth, -depth) goes up and to the right at 45 degrees. Adding it to a
    // front corner gives the matching back corner.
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
    // The three faces are filled first and the grid is added last, since a face added later would
    // hide its lines. The lighter top and darker side give the relief.
    s.addPath(top, colour.lighter(125), line, 1.2);
    s.addPath(side, colour.darker(115), line, 1.2);
    s.addPath(face, colour, line, 1.2);
    QPainterPath grid;
    // Starting at 1 skips the outer edges, which the faces already have: 10 columns give 9 lines,
    // and a count of 1 gives none. Each line climbs the front and then continues across the top.
    for (int i = 1; i < cols; ++i) {
        const double x = front.left() + front.width() * i / cols;
        grid.moveTo(x, front.top());
        grid.lineTo(x, front.bottom());
        grid.moveTo(x, front.top());
        grid.lineTo(QPointF(x, front.top()) + up);
    }
    // Row lines cross the front and then recede over the right side, as the column lines do over
    // the top.
    for (int j = 1; j < rows; ++j) {
        const double y = front.top() + front.height() * j / rows;
        grid.moveTo(front.left(), y);
        grid.lineTo(front.right(), y);
        grid.moveTo(front.right(), y);
        grid.lineTo(QPointF(front.right(), y) + up);
    }
    for (int k = 1; k < deep; ++k) {
        // The cast keeps the division from being an integer one, which would give 0 for every k
        // below deep. With 5 divisions the lines lie at 1/5 to 4/5 of the depth, and the top's and
        // the side's meet on their common edge.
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
    // `draw` works in a piece's own coordinates and `at` receives an index from 0, while the names
    // count from 1: p1 is placed at at(0).
    auto* v = new View(name);
    for (int i = 1; i <= count; ++i) {
        auto* p = v->add(new Shape(QStringLiteral("p%1").arg(i)));
        draw(*p);
        p->setPos(at(i - 1));
    }
    v->setStateCount(count);
    // The number is read back from the name: p7 gives 7, which shows from state 7 on. Renaming a
    // piece breaks this, because a text that isn't a number gives 0 and the piece would then show
    // in every state. The handler captures nothing and works on the view it is given.
    v->onState = [](View& self, int n) {
        for (View* p : self.childViews())
            p->setVisible(p->name().mid(1).toInt() <= n);
    };
    // The handler is installed before this call, so that entering state 1 can leave p1 alone
    // visible.
    v->gotoState(1);
    return v;
}

// A large cube, ten units wide, has an edge of 75.
constexpr double unit = 7.5;  // the edge of a small cube
constexpr double depthRatio = 0.45;

View* bigCubes()
{
    // With an edge of 75 and a depth of 33.75, the cubes are 116.75 apart: the depth is part of
    // the step, so that a cube's receding side ends 8 units before the next front.
    const double e = 10 * unit, dp = e * depthRatio;
    return pieces(QStringLiteral("c1"), 3, [=](int i) { return QPointF(i * (e + dp + 8), 0); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -e, e, e), dp, Palette::orange, 10, 10, 5); });
}

View* plates()
{
    // The plates are stacked upwards, 12.5 apart, less than their depth of 33.75. Each one
    // therefore hides part of the top of the one under it, which relies on adding them from the
    // bottom up.
    const double e = 10 * unit, dp = e * depthRatio;
    return pieces(QStringLiteral("c10"), 5, [=](int i) { return QPointF(0, -i * (unit + 5)); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -unit, e, unit), dp, Palette::blue, 10, 1, 5); });
}

View* bars()
{
    // The factor 1.6 deepens these thin pieces: the depth is 5.4 instead of 3.375. A bar then
    // takes 7.5 + 5.4 + 5 = 17.9 in width, and the eighth starts at x 125.3.
    const double e = 10 * unit, dp = unit * depthRatio * 1.6;
    return pieces(QStringLiteral("c100"), 8, [=](int i) { return QPointF(i * (unit + dp + 5), 0); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -e, unit, e), dp, Palette::green, 1, 10, 1); });
}

View* smallCubes()
{
    // Rows of three are filled from the bottom left, the integer division giving the row: the
    // fifth cube, i 4, is at x 17.9 and y -17.9. A 1 by 1 by 1 box has no grid lines.
    const double dp = unit * depthRatio * 1.6, step = unit + dp + 5;
    return pieces(QStringLiteral("c1000"), 9, [=](int i) { return QPointF((i % 3) * step, -(i / 3) * (unit + dp + 5)); },
                  [=](Shape& s) { isoBox(s, QRectF(0, -unit, unit, unit), dp, Palette::violet, 1, 1, 1); });
}

// ----------------------------------------------------------------------------------- panels

View* menu71()
{
    // The toggles stop at 1 000 because a small cube is a thousandth of the large one, and exo71
    // has no smaller piece.
    return Kit::togglePanel(panelSize,
                            QStringLiteral("\u00C9cris sous la forme d'une fraction d\u00E9cimale la quantit\u00E9 "
                                           "form\u00E9e de cubes, de plaques, de barres et de petits cubes. Choisis "
                                           "les fractions."),
                            powersOfTen.mid(0, 3), QStringLiteral("validation"));
}

View* menu72()
{
    // The last argument is validation72 here, where the other toggle panels of this file pass
    // validation.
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
    // The loop below reads one name for each of the five columns. The last name is split over two
    // lines, which the 54-unit height of the headings allows for.
    static const QStringList places{QStringLiteral("unit\u00E9s"), QStringLiteral("dixi\u00E8mes"),
                                    QStringLiteral("centi\u00E8mes"), QStringLiteral("milli\u00E8mes"),
                                    QStringLiteral("dix-\nmilli\u00E8mes")};
    const double col = a.width() / 5, top = a.top() + 10;
    for (int i = 0; i < 5; ++i) {
        // The half step gives the middle of a column; the heading, the cell and the digit are all
        // centred on it. The cell covers top + 60 to top + 124, so its middle, top + 92, is the
        // digit's y.
        const double cx = a.left() + col * (i + 0.5);
        auto* head = Kit::paragraph(QStringLiteral("rang%1").arg(i + 1), places[i], 15, Palette::grey,
                                    QSizeF(col - 2, 54), Qt::AlignCenter, 15);
        // The whole table belongs to state 2 of the correction, so a right answer, state 1,
        // doesn't show it.
        c->addChildView(head, {2});
        head->setPos(cx - (col - 2) / 2, top);
        auto* cell = Kit::card(QStringLiteral("case%1").arg(i + 1), QSizeF(col - 10, 64), Palette::white, 14);
        c->addChildView(cell, {2});
        cell->setPos(cx - (col - 10) / 2, top + 60);
        textAt(c, QStringLiteral("t%1").arg(i + 1), QString(), QPointF(cx, top + 92), QSizeF(col - 10, 56), 40, {2});
    }
    // The comma lies on the border between the first and second columns, where the cells, 10 units
    // narrower than their columns, leave a gap. It is 8 units lower than the digits' centre.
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
    // The card and the text are both centred on midY: the text is 40 narrower and 20 lower in
    // height, hence its insets of 20 and 10.
    auto* card = v->add(Kit::card(QStringLiteral("cadrePhrase"), QSizeF(430, 300), Palette::light, 28));
    card->setPos(s.left(), midY - 150);
    auto* phrase = v->add(Kit::label(QStringLiteral("phrase"), QString(), 44, Palette::band, QSizeF(390, 280)));
    phrase->setWordWrap(true);
    phrase->setPos(s.left() + 20, midY - 140);
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(s.left() + 480, midY), QSizeF(50, 80), 60);
    // The rectangle is 84 high and starts 98 above midY, so it ends 14 units above the line on
    // which the equals sign is centred. The same offset of 98 serves in rep76 and exo71.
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
    // The marker is an empty view. It carries the statement's middle in x, while its y is left at
    // 0.
    w.v->add(new View(QStringLiteral("zone")))->setPos(w.statement.center().x(), 0);
    placeTable(w.correction, w.details);
    return w.v;
}

// The answer box after the sum: "=" and the fraction typed in t1 over t2.
View* rep76()
{
    auto* v = new View;
    // The box is laid out from its top left corner, with 106 as the middle of its height of 212.
    // Kit::centred comes last, once the contents are in place, and its result is what callers
    // receive.
    v->add(Kit::card(QStringLiteral("fond"), QSizeF(284, 212), Palette::light, 28));
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(42, 106), QSizeF(50, 80), 60);
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(78, 106 - 98), QSizeF(190, 84)), 54);
    return Kit::centred(v);
}

// --------------------------------------------------------------------------------- exo 72

// Four states, one per size of denominator: the fraction part's fields widen with it.
View* exo72()
{
    // The numbers match the lengths of the labels in powersOfTen, space included: "10" has 2
    // characters, "100" 3, "1 000" 5 and "10 000" 6.
    return decompositionWork(QStringLiteral("D\u00E9compose la fraction : un entier plus une fraction inf\u00E9rieure "
                                            "\u00E0 1. Touche une case pour la remplir."),
                             {2, 3, 5, 6});
}

// --------------------------------------------------------------------------------- exo 74

View* menu74()
{
    return Kit::togglePanel(panelSize,
                            QStringLiteral("Encadre une fraction d\u00E9cimale entre deux entiers "
                                           "cons\u00E9cutifs. Choisis les d\u00E9nominateurs."),
                            powersOfTen, QStringLiteral("validation"));
}

// A wrong answer's correction takes states 2 to 4, one per size of denominator; the bounds'
// boxes hold five digits and the fraction up to "98 999 / 10 000".
View* exo74() { return bracketingWork(QSizeF(150, 92), 150, 54, 120, {2, 3, 4}); }

// --------------------------------------------------------------------------------- exo 75

// Two toggles of two states, one per kind of question, and no all-button.
View* menu75()
{
    View* v = Kit::togglePanel(panelSize,
                               QStringLiteral("Passe d'une fraction d\u00E9cimale \u00E0 son \u00E9criture "
                                              "d\u00E9cimale, et inversement. Choisis les questions."),
                               {QStringLiteral("Fraction \u2192 nombre"), QStringLiteral("Nombre \u2192 fraction")},
                               QStringLiteral("validation"));
    // The toggles are found by the names b1 and b2 that togglePanel gave them, then become bt01
    // and bt02, so later lookups have to use the new names.
    for (int k = 1; k <= 2; ++k) {
        View* b = v->child(QStringLiteral("b%1").arg(k));
        b->setObjectName(QStringLiteral("bt0%1").arg(k));
        b->setStateCount(2);
    }
    // The button is deleted, not just hidden, so code shared with the other panels can't count on
    // finding bAll in this one.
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
                      QStringLiteral("clavier75"), true, {3});
    View* v = w.v;
    v->setStateCount(2);
    // The instruction from workView is already a child of the view; adding it again with a list
    // ties it to state 2, and consigne1 takes its place in state 1.
    v->addChildView(v->child(u"msg"), {2});
    v->add(Kit::paragraph(QStringLiteral("consigne1"),
                          QStringLiteral("\u00C9cris cette fraction avec une virgule."), 34, Palette::band,
                          QSizeF(w.statement.width(), 100)),
           {1})
        ->setPos(w.statement.topLeft());
    // The second keypad copies the first one's height and position, so changing state swaps the
    // keys without moving the keypad. It has to be done after workView has placed the first.
    View* kp1 = v->child(u"clavier75");
    v->addChildView(kp1, {1});
    View* kp2 = v->add(Kit::keypad(QStringLiteral("clavier75_2"), true), {2});
    kp2->fitHeight(kp1->height());
    kp2->setPos(kp1->pos());

    const double px = 54, midY = w.statement.center().y() + 40;
    const double x0 = w.statement.left() + 10;
    v->add(shownFraction(58), {1})->setPos(x0 + 130, midY);
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x0 + 290, midY), QSizeF(50, 80), 60, {1});
    fieldAt(v, 1, QRectF(QPointF(x0 + 340, midY - 46), QSizeF(210, 92)), px, {1});

    // State 2 uses the same x positions as state 1 for the given number and the equals sign. The
    // names egal and t1 occur once in each state, so one of each shows at a time.
    textAt(v, QStringLiteral("nombre"), QString(), QPointF(x0 + 130, midY), QSizeF(250, 90), 64, {2});
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x0 + 290, midY), QSizeF(50, 80), 60, {2});
    fractionFieldsAt(v, 1, 2, QRectF(QPointF(x0 + 350, midY - 84 - 14), QSizeF(170, 84)), px, {2});

    View* c = w.correction;
    const QRectF& a = w.details;
    textAt(c, QStringLiteral("rappel"), QStringLiteral("La bonne r\u00E9ponse :"), QPointF(a.center().x(), a.top() + 30),
           QSizeF(a.width(), 40), 26, {2});
    correctionLine(c, a.center().x(), a.center().y(), {"c1/c2", "=", "c3"}, 28, 130, 40, {2, 3});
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
    // The four pictures start at the same point. Their origins are at their bottom left, so
    // changing just their x afterwards keeps them standing on one baseline.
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
    // Dividing by 5.2 makes room for four rows and a total. With a height of 520, a row is 100:
    // the rows are centred at 50, 150, 250 and 350 and the total, at 4.6 rows, at 460.
    const double px = 24, rowH = a.height() / 5.2, textW = 200;
    // The coordinates are those of the correction's details, so `parent` has to share the
    // correction's origin; the group views are left unmoved for that reason.
    auto row = [&](View* parent, int i, const QString& nb, const QString& value, const QString& power) {
        const double y = a.top() + rowH * (i + 0.5);
        textAt(parent, nb, QString(), QPointF(a.left() + textW / 2, y), QSizeF(textW, px * 1.4), px, {});
        textAt(parent, QStringLiteral("signe"), QStringLiteral("="), QPointF(a.left() + textW + 24, y), QSizeF(40, px * 1.4),
               px);
        const QPointF at(a.left() + textW + 48 + 60, y);
        // Without a power the value is a plain number, as for the whole cubes, and the row ends
        // here.
        if (power.isEmpty()) {
            textAt(parent, value, QString(), at, QSizeF(120, px * 1.4), px);
            return;
        }
        // The denominator's name is the value's with "p" in front: num gives pnum. It has to exist
        // before the next line can look it up and write the power in it.
        fractionAt(parent, value, QStringLiteral("p") + value, at, 110, px);
        parent->childAs<TextField>(QStringLiteral("p") + value)->setText(power);
    };
    auto* cubes = new View(QStringLiteral("unites"));
    c->addChildView(cubes, {2});
    // The empty last argument selects the plain-number form. Once nb and nbCube are moved out,
    // unites keeps just the equals sign.
    row(cubes, 0, QStringLiteral("nb"), QStringLiteral("nbCube"), {});
    // The cubes' texts belong to the correction itself.
    for (auto n : {u"nb", u"nbCube"})
        c->addChildView(cubes->child(n), {2});
    const std::array<std::pair<const char*, const char*>, 3> groups{{{"d", "10"}, {"c", "100"}, {"m", "1 000"}}};
    for (int i = 0; i < 3; ++i) {
        // Each group has its own nb, num and pnum under its own view, so the names can repeat. Row
        // i + 1 is used because row 0 holds the cubes.
        auto* g = new View(QString::fromLatin1(groups[size_t(i)].first));
        c->addChildView(g, {2});
        row(g, i + 1, QStringLiteral("nb"), QStringLiteral("num"), QString::fromLatin1(groups[size_t(i)].second));
    }
    const double y = a.top() + rowH * 4.6;
    textAt(c, QStringLiteral("total"), QStringLiteral("En tout :"), QPointF(a.left() + textW / 2, y), QSizeF(textW, 40),
           28, {2});
    // The offset of 108 equals the 48 + 60 used in the rows, which lines the total up under the
    // other values. This num is a direct child of the correction, unlike those of the groups.
    fractionAt(c, QStringLiteral("num"), QStringLiteral("deno"), QPointF(a.left() + textW + 108, y), 130, 28, {2});
    return v;
}

}  // namespace

// Rep76 has its own entry, apart from Exo76, because a box is made with each question instead of
// once with the work view.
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
