/*
 * Builds the settings panels and work views of five fraction exercises and registers one builder
 * for each under a string key. Four panels are rows of denominator toggles; the fifth holds an
 * enlarged question box. Exercises 22 and 32 come whole from shared helpers, exercise 23 fills in
 * a ready-made work view, and 34 and 35 share signWork, which lays out everything but the
 * wrong-answer pages and calls back for those. The code here only sets out children: what is shown
 * later depends on their object names and on the state numbers they are added with, so both must
 * stay in step with whatever drives the views.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"
#include "views/WorkKit.h"

#include <functional>

// Menu 4's exercises on value toggles: decomposition, decimal writing, bracketing and the
// comparisons answered by a sign.

namespace {

using namespace Kit;

// Shared by the four toggle panels; menu34 passes its own, slightly lower size.
const QSizeF panelSize(1000, 700);

// The captions keep the order of the list, so {2, 3, 10} gives "2", "3", "10" from left to right;
// nothing is sorted and duplicates would stay.
QStringList labelsOf(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

// --------------------------------------------------------------------------------- exo 22

View* menu22()
{
    return togglePanel(panelSize,
                       QStringLiteral("D\u00E9compose une fraction sup\u00E9rieure \u00E0 1 en un entier et une "
                                      "fraction inf\u00E9rieure \u00E0 1. Choisis les d\u00E9nominateurs."),
                       labelsOf({2, 3, 4, 5, 6, 8, 10}), QStringLiteral("validation22"));
}

View* exo22()
{
    return decompositionWork(QStringLiteral("D\u00E9compose la fraction : un entier plus une fraction inf\u00E9rieure "
                                            "\u00E0 1. Touche une case pour la remplir."),
                             {2});
}

// --------------------------------------------------------------------------------- exo 23

View* menu23()
{
    // Every denominator offered has only 2 and 5 as prime factors, so the decimal writing always
    // ends: 1/8 is 0,125. Adding 3 or 6 would bring in fractions such as 1/3 that cannot be typed
    // exactly.
    return togglePanel(panelSize,
                       QStringLiteral("\u00C9cris une fraction sous la forme d'un nombre d\u00E9cimal. Choisis les "
                                      "d\u00E9nominateurs."),
                       labelsOf({2, 4, 5, 8, 10}), QStringLiteral("validation"));
}

// n/d = t1, typed with the comma; the correction gives n/d's decimal writing.
View* exo23()
{
    // The returned Work carries the view, its correction and the two free areas. `statement` is
    // used in the coordinates of the view and `details` in those of the correction, so the
    // rectangles must not be swapped.
    Work w = workView(QSizeF(1320, 660), QString(), QStringLiteral("clavier23"), true);
    View* v = w.v;
    v->add(paragraph(QStringLiteral("consigne"), QStringLiteral("\u00C9cris la fraction sous la forme d'un nombre "
                                                                "d\u00E9cimal."),
                     34, Palette::band, QSizeF(w.statement.width(), 100)))
        ->setPos(w.statement.topLeft());
    // The 100-high instruction band takes the top of the area, so the equation sits 40 below the
    // true centre to look balanced in what is left.
    const double midY = w.statement.center().y() + 40;
    // x runs along the line from left to right: the fraction at 130 from the edge, the equals sign
    // 120 further on, then the field 50 after that. Moving one item means checking the steps that
    // follow it.
    double x = w.statement.left() + 130;
    v->add(shownFraction(58))->setPos(x, midY);
    x += 120;
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 50;
    const QSizeF box(200, 92);
    // Here x is the left edge of the field, while midY is its middle, hence the half height taken
    // off: a 92-high box starts 46 above the line.
    fieldAt(v, 1, QRectF(QPointF(x, midY - box.height() / 2), box), 54);

    View* c = w.correction;
    const QRectF& a = w.details;
    textAt(c, QStringLiteral("titre"), QStringLiteral("La bonne r\u00E9ponse :"), QPointF(a.center().x(), a.top() + 30),
           QSizeF(a.width(), 50), 30, {2});
    // c1 and c2 are the numerator and denominator, c3 the decimal value: for 3/4 the line reads
    // 3/4 = 0,75.
    correctionLine(c, a.center().x(), a.center().y(), {"c1/c2", "=", "c3"}, 36, 130, 50);
    return v;
}

// --------------------------------------------------------------------------------- exo 32

View* menu32()
{
    return togglePanel(panelSize,
                       QStringLiteral("Encadre une fraction entre deux entiers cons\u00E9cutifs. Choisis les "
                                      "d\u00E9nominateurs."),
                       labelsOf({2, 3, 4, 5, 10}), QStringLiteral("validation32"));
}

// t1 < n/d < t2; the correction works q < n/d < q + 1 out with q and q + 1 over d.
View* exo32() { return bracketingWork(QSizeF(104, 92), 110, 58, 104); }

// ------------------------------------------------------------------------- exos 34 and 35

View* menu34()
{
    // configPanel writes the free area into `content`, so the panel has to be built before the box
    // can be placed.
    QRectF content;
    View* v = configPanel(QSizeF(1000, 680),
                          QStringLiteral("Compare deux fractions en les comparant chacune \u00E0 1."), &content);
    View* box = v->add(questionBox());
    box->setScaleXY(1.25);
    box->setPos(content.center());
    return v;
}

View* menu35()
{
    return togglePanel(panelSize,
                       QStringLiteral("Compare deux fractions dont un d\u00E9nominateur est un multiple de l'autre. "
                                      "Choisis les petits d\u00E9nominateurs."),
                       labelsOf({2, 3, 4, 5, 10}), QStringLiteral("validation"));
}

// The two fractions with the sign between them, the three sign buttons of `selecteur`, the
// validate button under its cover `cache`, and on the right the correction: state 1 right,
// the wrong states filled by `wrong` inside the area it is given, under `msg`.
View* signWork(int wrongStates, const std::function<void(View& correction, const QRectF& area)>& wrong)
{
    // The view's origin is its centre, so the card runs from -660 to 660 and from -330 to 330.
    // With 40 of padding, the statement area is 1320 - 500 - 3 * 40 = 700 wide and the correction
    // takes the 500 on the right; the third padding is the gap between them.
    const QSizeF size(1320, 660);
    auto* v = new View;
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);
    const double pad = 40, sideW = 500;
    const QRectF statement(tl.x() + pad, tl.y() + pad, size.width() - sideW - 3 * pad, size.height() - 2 * pad);
    v->add(paragraph(QStringLiteral("consigne"), QStringLiteral("Choisis le signe qui convient : <, = ou >."), 34,
                     Palette::band, QSizeF(statement.width(), 70)))
        ->setPos(statement.topLeft());

    const double cx = statement.center().x(), fy = statement.top() + 220;
    // Each fraction is centred 190 from the middle, which leaves room for the 120-wide sign frame
    // reaching 60 to either side.
    v->add(shownFraction(64, QStringLiteral("frac1")))->setPos(cx - 190, fy);
    v->add(shownFraction(64, QStringLiteral("frac2")))->setPos(cx + 190, fy);
    auto* frame = v->add(card(QStringLiteral("cadreSigne"), QSizeF(120, 120), Palette::light, 24));
    frame->setPos(cx - 60, fy - 60);
    auto* comparaison = v->add(new View(QStringLiteral("comparaison")));
    // State 1 is the question mark, then 2, 3 and 4 are "<", "=" and ">": state 3 takes mid(1, 1),
    // which is "=". The order of the characters must match the numbering of the buttons below.
    for (int state = 1; state <= 4; ++state)
        textAt(comparaison, QStringLiteral("signe"), state == 1 ? QStringLiteral("?") : QString("<=>").mid(state - 2, 1),
               QPointF(0, 0), QSizeF(110, 110), 84, {state});
    comparaison->setStateCount(4);
    comparaison->setPos(cx, fy);

    auto* selecteur = v->add(new View(QStringLiteral("selecteur")));
    const double d = 104, gap = 46;
    // Button k goes with state k + 1, the same number as its sign in `comparaison`, and state 1
    // has no halo, meaning nothing is chosen yet. The factor k - 2 centres the row: with a step of
    // 104 + 46 = 150 the buttons sit at -150, 0 and 150.
    for (int k = 1; k <= 3; ++k) {
        const double x = (k - 2) * (d + gap);
        auto* halo = new Shape(QStringLiteral("choix%1").arg(k));
        // The halo is 9 wider than the disc on every side and is added before the button, so only
        // an orange ring shows around the chosen sign. Neighbouring halos stay 46 - 18 = 28 apart.
        halo->addEllipse(QRectF(x - d / 2 - 9, -d / 2 - 9, d + 18, d + 18), Palette::orange);
        selecteur->addChildView(halo, {k + 1});
        auto* bt = new View(QStringLiteral("bt0%1").arg(k));
        auto* disc = bt->add(new Shape(QStringLiteral("fond")));
        disc->addEllipse(QRectF(-d / 2, -d / 2, d, d), Palette::blue);
        bt->add(label(QStringLiteral("val"), QString("<=>").mid(k - 1, 1), 64, Palette::white, QSizeF(d, d)))
            ->setPos(-d / 2, -d / 2);
        // The disc and the text are kept out of mouse handling so that a press counts for the
        // button as a whole, whichever part is under the pointer.
        bt->setMouseChildren(false);
        bt->setHandCursor(true);
        selecteur->addChildView(bt);
        bt->setPos(x, 0);
    }
    selecteur->setStateCount(4);
    selecteur->setPos(cx, statement.top() + 420);

    const QSizeF ok(260, 80);
    auto* valider = v->add(pillButton(QStringLiteral("btValider"), QStringLiteral("Valider"), ok, Palette::green));
    valider->setPos(cx - ok.width() / 2, statement.bottom() - ok.height());
    // The cover is 12 larger than the button and shifted by 6, so it overlaps each edge and leaves
    // no strip of the button free to press. It catches the mouse itself; being partly transparent,
    // it lets the button show through as dimmed.
    auto* cache = v->add(card(QStringLiteral("cache"), ok + QSizeF(12, 12), Palette::white, ok.height() / 2));
    cache->setAlpha(0.75);
    cache->setCatchesMouse(true);
    cache->setPos(valider->pos() - QPointF(6, 6));

    const QSizeF side(sideW, size.height() - 2 * pad);
    // Unlike the work view, the correction has its origin at its top left corner, so everything
    // inside it is placed from (0, 0) to (500, 580).
    auto* c = v->add(new View(QStringLiteral("correction")));
    auto* back = card(QStringLiteral("fond"), side, Palette::light, 32);
    c->addChildView(back);
    c->add(label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 72, Palette::green, QSizeF(side.width(), 140)), {1})
        ->setPos(0, side.height() / 2 - 150);
    c->add(label(QStringLiteral("juste"), QStringLiteral("Ta r\u00E9ponse est juste."), 32, Palette::band,
                 QSizeF(side.width() - 40, 60)),
           {1})
        ->setPos(20, side.height() / 2);
    auto* msg = label(QStringLiteral("msg"), QString(), 28, Palette::red, QSizeF(side.width() - 40, 60));
    // The message belongs to every wrong state. Only 1 or 2 wrong states are catered for: a third
    // would need state 4 added to this list, or its page would come up without a message.
    if (wrongStates == 1)
        c->addChildView(msg, {2});
    else
        c->addChildView(msg, {2, 3});
    msg->setPos(20, 20);
    c->add(label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
                 QSizeF(side.width() - 40, 44)))
        ->setPos(20, side.height() - 64);
    // One state for the right answer plus the wrong ones: signWork(1, ...) gives states 1 and 2,
    // signWork(2, ...) states 1 to 3.
    c->setStateCount(wrongStates + 1);
    // The area handed over starts under the message and stops above the closing line: top 90,
    // height 580 - 90 - 76 = 414, so bottom 504, while the closing line starts at 516. The
    // callback runs at once, during construction, and has to add its children with state numbers
    // from 2 up.
    wrong(*c, QRectF(20, 90, side.width() - 40, side.height() - 90 - 76));
    c->setPos(size.width() / 2 - pad - side.width(), -side.height() / 2);
    // Built hidden, so the keyless right side stays empty while the pupil chooses; a state has to
    // be picked before it is shown.
    c->setVisible(false);
    return v;
}

// a/b c3 c/d, then each fraction's line against 1.
View* exo34()
{
    return signWork(1, [](View& c, const QRectF& a) {
        correctionLine(&c, a.center().x(), a.top() + 50, {"c1/c2", "c3", "c4/c5"}, 34, 110, 50);
        // t1 and t2 start empty and are 100 high at a step of 110, the first 150 below the top of
        // the area, which clears the comparison line centred at 50.
        for (int i = 1; i <= 2; ++i) {
            auto* t = paragraph(QStringLiteral("t%1").arg(i), QString(), 28, Palette::band,
                                QSizeF(a.width(), 100), Qt::AlignCenter, 16);
            c.addChildView(t, {2});
            t->setPos(a.left(), a.top() + 40 + 110 * i);
        }
    });
}

// State 2: a/b c3 c/d; s/t × k/k = (s·k)/(t·k); the comparison over the common denominator.
// State 3: a/b = c/d; s/t × k/k = u/v.
View* exo35()
{
    return signWork(2, [](View& c, const QRectF& a) {
        // Three rows of equal height, each line centred in its row: with a 414-high area the step
        // is 138 and the centres fall at 69, 207 and 345 from its top.
        const double x = a.center().x(), step = a.height() / 3;
        correctionLine(&c, x, a.top() + step * 0.5, {"c1/c2", "c3", "c4/c5"}, 30, 100, 44);
        correctionLine(&c, x, a.top() + step * 1.5, {"c6/c7", "\u00D7", "m0/m1", "=", "c8/c9"}, 30, 100, 44);
        correctionLine(&c, x, a.top() + step * 2.5, {"c10/c11", "c12", "c13/c14"}, 30, 100, 44);
        // State 3 reuses the same rows and some of the same names with other meanings: c12 is the
        // sign between two fractions in state 2 but a numerator here, and c8/c9 turns from the
        // result of the multiplication into one of its factors. Code that fills the cells must go
        // by state as well as by name.
        correctionLine(&c, x, a.top() + step * 0.5, {"c1/c2", "=", "c4/c5"}, 30, 100, 44, {3});
        correctionLine(&c, x, a.top() + step * 1.5, {"c6/c7", "=", "c8/c9", "\u00D7", "c10/c11"}, 30, 100, 44, {3});
        correctionLine(&c, x, a.top() + step * 2.5, {"=", "c12/c13"}, 30, 100, 44, {3});
    });
}

}  // namespace

// The builders are passed as functions, not called, so no view is created here. The keys must
// match the names used when a view is asked for.
void registerMenu4FrameViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu22"), menu22);
    f.add(QStringLiteral("Exo22"), exo22);
    f.add(QStringLiteral("Menu23"), menu23);
    f.add(QStringLiteral("Exo23"), exo23);
    f.add(QStringLiteral("Menu32"), menu32);
    f.add(QStringLiteral("Exo32"), exo32);
    f.add(QStringLiteral("Menu34"), menu34);
    f.add(QStringLiteral("Exo34"), exo34);
    f.add(QStringLiteral("Menu35"), menu35);
    f.add(QStringLiteral("Exo35"), exo35);
}
