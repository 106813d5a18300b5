/*
 * Builds the settings panels and work views of exercises 31 and 33, on placing points and on
 * ordering numbers, and registers them with the small number box that exercise 33 uses. Both
 * panels come from levelPanel. The work views nest states: the view or row picks the kind of
 * question, while a child named `correc` moves on its own from checking (1) to right (2) or wrong
 * (3). Small helpers add a child to a parent for given states and place it by its top left corner.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

// Menu 4's number-line and ordering exercises: their panels, work views and boxes. Work views
// have their origin at their centre.

namespace {

// A panel with the question box above the level box and the level's description beside it.
View* levelPanel(const QString& description)
{
    // Filled in by configPanel below, so the panel must exist before anything is measured against
    // it.
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 680), description, &content);
    View* questions = v->add(Kit::questionBox());
    View* levels = v->add(Kit::levelBox());
    // The two boxes are centred vertically as one block, gap included. Boxes 200 and 100 high
    // around a centre at 400 make 350 in all, so the top is 225.
    const double gap = 50, top = content.center().y() - (questions->height() + gap + levels->height()) / 2;
    // These boxes are placed by their centres, hence the half sizes. In the same example the
    // question box goes to 225 + 100 = 325 and the level box to 225 + 200 + 50 + 50 = 525.
    questions->setPos(content.left() + questions->width() / 2 + 40, top + questions->height() / 2);
    levels->setPos(questions->x(), top + questions->height() + gap + levels->height() / 2);
    const double infoX = questions->x() + questions->width() / 2 + 50;
    // The description takes the width left between the question box and the right edge of the
    // content, so a wider question box narrows it. It is placed by its top left corner, unlike the
    // two boxes.
    const QSizeF infoBox(content.right() - infoX, content.height() * 0.9);
    v->add(Kit::levelInfo(infoBox, QString()))->setPos(infoX, content.center().y() - infoBox.height() / 2);
    return v;
}

// The box gives both the size of the paragraph and its position in the parent's coordinates. The
// field is returned for callers that want to adjust it.
TextField* text(View* parent, const QString& name, const QString& s, double px, const QColor& c, const QRectF& box,
                std::initializer_list<int> states = {}, Qt::Alignment align = Qt::AlignCenter)
{
    auto* t = Kit::paragraph(name, s, px, c, box.size(), align);
    parent->addChildView(t, states);
    t->setPos(box.topLeft());
    return t;
}

// The background must be added before the texts of the same states so that it lies behind them.
Shape* panelCard(View* parent, const QRectF& r, std::initializer_list<int> states)
{
    auto* s = Kit::card(QStringLiteral("fond"), r.size(), Palette::light, 32);
    parent->addChildView(s, states);
    s->setPos(r.topLeft());
    return s;
}

// The cover `cache` over a button while the answer is incomplete: it takes the presses.
void cover(View* parent, const QRectF& r, std::initializer_list<int> states = {})
{
    auto* cache = Kit::card(QStringLiteral("cache"), r.size(), Palette::grey, r.height() / 2);
    cache->setAlpha(0.85);
    cache->setCatchesMouse(true);
    parent->addChildView(cache, states);
    cache->setPos(r.topLeft());
}

// Takes the bottom 50 of the panel, 40 for the text and 10 of margin, so other content should stop
// above that.
void continueLine(View* parent, const QRectF& panel, std::initializer_list<int> states)
{
    text(parent, QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
         QRectF(panel.left(), panel.bottom() - 50, panel.width(), 40), states);
}

// --------------------------------------------------------------------------------- exercise 31

View* menu31()
{
    return levelPanel(QStringLiteral("Place des points sur une droite graduée et lis leurs abscisses."));
}

View* exo31()
{
    auto* v = new View;
    // State 1 is placing a point, state 2 reading one. Each has its own child named `correc` with
    // three states of its own, so a lookup by that name has to allow for the state of the view.
    v->setStateCount(2);
    const QSizeF size(1200, 700);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(-size.width() / 2, -size.height() / 2);

    // State 1, placing: the fraction to place above the line, the check under it.
    text(v, QStringLiteral("consigne"), QStringLiteral("Place le point P d'abscisse"), 40, Palette::band,
         QRectF(-560, -320, 700, 100), {1}, Qt::AlignRight | Qt::AlignVCenter);
    View* frac = Kit::fraction(QStringLiteral("frac"), 52, QColor(0x7A, 0x5D, 0xAB));
    v->addChildView(frac, {1});
    frac->setPos(170, -266);
    auto* correc1 = new View(QStringLiteral("correc"));
    v->addChildView(correc1, {1});
    const QRectF low(-550, 70, 1100, 260);
    // Only states 2 and 3 have the panel: in state 1 the check button stands alone in the same
    // area, and answering replaces it with the result.
    panelCard(correc1, low, {2, 3});
    View* verifier = correc1->add(Kit::pillButton(QStringLiteral("btVerifier"), QStringLiteral("Vérifier"),
                                                  QSizeF(300, 96), Palette::green), {1});
    verifier->setPos(-150, low.center().y() - 48);
    text(correc1, QStringLiteral("bravo"), QStringLiteral("Bravo ! Le point P est bien placé."), 44, Palette::green,
         QRectF(low.left() + 30, low.top() + 40, low.width() - 60, 110), {2});
    text(correc1, QStringLiteral("erreur"),
         QStringLiteral("Non ! Le point rouge montre ta réponse, le point bleu la bonne réponse."), 36, Palette::red,
         QRectF(low.left() + 30, low.top() + 30, low.width() - 60, 140), {3});
    continueLine(correc1, low, {2, 3});
    correc1->setStateCount(3);

    // State 2, reading: the answer fraction and its keypad under the line.
    text(v, QStringLiteral("consigne2"), QStringLiteral("Écris l'abscisse du point P :"), 36, Palette::band,
         QRectF(-560, -90, 620, 60), {2}, Qt::AlignLeft | Qt::AlignVCenter);
    const QSizeF field(170, 100);
    // The numerator field covers -10 to 90 and the denominator field 130 to 230, with the fraction
    // bar between them at 112 to 120. The hit margin of 10 makes them easier to touch and still
    // keeps them apart, at 100 and 120.
    for (auto [name, y] : {std::pair{QStringLiteral("num01"), -10.0}, std::pair{QStringLiteral("deno01"), 130.0}}) {
        auto* back = Kit::card(QStringLiteral("fond_") + name, field, Palette::light, 22);
        v->addChildView(back, {2});
        back->setPos(-520, y);
        auto* t = Kit::label(name, QStringLiteral("..."), 60, Palette::band, field);
        v->addChildView(t, {2});
        t->setPos(-520, y);
        t->setHitMargin(10);
    }
    auto* bar = new Shape(QStringLiteral("barre01"));
    // The bar is 210 wide against 170 for the fields and overhangs them by 20 on each side.
    bar->addRoundedRect(QRectF(-540, 112, 210, 8), 4, Palette::band);
    v->addChildView(bar, {2});

    View* keypad = Kit::keypad(QStringLiteral("clavier"), false);
    v->addChildView(keypad, {2});
    // Fitted to its height first, because the lines below use the resulting width, both to align
    // the right edge at 560 and to size the result panel.
    keypad->fitHeight(400);
    keypad->setPos(560 - keypad->width() / 2, 130);

    // The answer area runs from -300 to 40 short of the keypad. For a keypad 300 wide, its left
    // edge is at 260 and the area is 560 - 300 - 40 + 300 = 520 wide, ending at 220.
    const QRectF mid(-300, -20, 560 - keypad->width() - 40 + 300, 350);
    View* valider = Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("Valider"), QSizeF(240, 90), Palette::green);
    v->addChildView(valider, {2});
    valider->setPos(mid.center().x() - 120, 80);
    // Added right after the button and with exactly its rectangle, so it lies over it in the
    // reading state.
    cover(v, QRectF(valider->pos(), QSizeF(240, 90)), {2});

    // Added after the button and its cover so that the result panel hides both. Nothing is given
    // to state 1 here, which leaves the button visible until the answer is checked.
    auto* correc2 = new View(QStringLiteral("correc"));
    v->addChildView(correc2, {2});
    panelCard(correc2, mid, {2, 3});
    text(correc2, QStringLiteral("bravo"), QStringLiteral("Bravo !"), 60, Palette::green,
         QRectF(mid.left() + 20, mid.top() + 60, mid.width() - 40, 120), {2});
    text(correc2, QStringLiteral("erreur"), QStringLiteral("Non ! L'abscisse de P est :"), 32, Palette::red,
         QRectF(mid.left() + 20, mid.top() + 20, mid.width() - 40, 80), {3});
    View* solution = Kit::fraction(QStringLiteral("solution"), 52, Palette::band);
    correc2->addChildView(solution, {3});
    solution->setPos(mid.center().x(), mid.top() + 190);
    continueLine(correc2, mid, {2, 3});
    correc2->setStateCount(3);
    return v;
}

// --------------------------------------------------------------------------------- exercise 33

constexpr double boxW = 135, boxH = 150;
// A slot is slightly larger than a box: a box centred in it leaves 7.5 at the sides and 8 above
// and below.
constexpr double slotW = 150, slotH = 166, signW = 60;
const QColor boxColour{0x7A, 0x5D, 0xAB};

// State 1 a fraction (`frac`: num, barre, deno), state 2 a number (`num`).
View* boite33()
{
    // The origin is the centre, so a box can be placed on the middle of a slot without knowing its
    // size. The background is common to both states; only the content changes.
    auto* b = new View;
    b->setStateCount(2);
    b->add(Kit::card(QStringLiteral("fond"), QSizeF(boxW, boxH), boxColour, 24))->setPos(-boxW / 2, -boxH / 2);
    View* frac = Kit::fraction(QStringLiteral("frac"), 46, Palette::white);
    b->addChildView(frac, {1});
    auto* num = Kit::label(QStringLiteral("num"), QString(), 46, Palette::white, QSizeF(boxW - 10, 70));
    b->addChildView(num, {2});
    num->setPos(-(boxW - 10) / 2, -35);
    return b;
}

// The slots b1..b4 and the signs s1..s3 between them, centred on the origin: three slots in
// state 1, four in state 2. With `boxes`, each slot is a box to fill (the solution).
View* slotRow(bool boxes)
{
    auto* row = new View(QStringLiteral("boites"));
    row->setStateCount(2);
    // Both rows are built at once and the state picks one: 3 slots give state 1, 4 give state 2.
    // The names b1, b2 and so on therefore occur once in each state.
    for (int n : {3, 4}) {
        const int state = n - 2;
        // Total width with a sign between neighbours: for three slots 3 * 150 + 2 * 60 = 570, so
        // the left edges fall at -285, -75 and 135. Four slots give 780, starting at -390.
        const double L = slotW * n + signW * (n - 1);
        for (int i = 0; i < n; ++i) {
            const double left = -L / 2 + i * (slotW + signW);
            View* slot = nullptr;
            if (boxes) {
                slot = boite33();
                slot->setObjectName(QStringLiteral("b%1").arg(i + 1));
                row->addChildView(slot, {state});
                // A box has its origin at its centre and needs half a slot added, whereas the
                // plain shape below is drawn from its left edge.
                slot->setPos(left + slotW / 2, 0);
            } else {
                auto* s = new Shape(QStringLiteral("b%1").arg(i + 1));
                s->addRoundedRect(QRectF(0, -slotH / 2, slotW, slotH), 26, Palette::light, Palette::grey, 4);
                row->addChildView(s, {state});
                s->setPos(left, 0);
            }
            // No sign follows the last slot. The others fill exactly the 60 left between two
            // slots.
            if (i + 1 < n) {
                auto* sign = Kit::label(QStringLiteral("s%1").arg(i + 1), QStringLiteral("<"), 56, Palette::band,
                                        QSizeF(signW, 80));
                row->addChildView(sign, {state});
                sign->setPos(left + slotW, -40);
            }
        }
    }
    return row;
}

View* menu33()
{
    return levelPanel(QStringLiteral("Range des nombres dans l'ordre demandé en déplaçant leurs étiquettes."));
}

View* exo33()
{
    auto* v = new View;
    const QSizeF size(1000, 600);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(-size.width() / 2, -size.height() / 2);
    text(v, QStringLiteral("consigne"), QStringLiteral("Fais glisser les nombres dans les cases."), 34, Palette::band,
         QRectF(-460, -290, 920, 60));
    // The row stays outside `correc`, so the pupil's own order remains visible above the
    // correction.
    View* row = v->add(slotRow(false));
    row->setPos(0, -145);

    auto* correc = v->add(new View(QStringLiteral("correc")));
    correc->setStateCount(3);
    // Part of state 1 only, so leaving that state removes the button without any extra step.
    View* verifier = correc->add(Kit::pillButton(QStringLiteral("btVerifier"), QStringLiteral("Vérifier"),
                                                 QSizeF(280, 90), Palette::green), {1});
    verifier->setPos(-140, 170);
    panelCard(correc, QRectF(-460, 150, 920, 140), {2});
    text(correc, QStringLiteral("bravo"), QStringLiteral("Bravo ! Les nombres sont bien rangés."), 44, Palette::green,
         QRectF(-440, 165, 880, 80), {2});
    continueLine(correc, QRectF(-460, 150, 920, 140), {2});
    // The wrong-answer panel is taller than the right-answer one: it starts at -40, just under the
    // slots, which end at -145 + 83 = -62, and makes room for the solution.
    const QRectF wide(-480, -40, 960, 330);
    panelCard(correc, wide, {3});
    text(correc, QStringLiteral("retour"), QString(), 30, Palette::red, QRectF(-460, -30, 920, 70), {3});
    // This row has its own state, which must be set to the same number of slots as the row above.
    // At 0.8 the four-slot row shrinks from 780 to 624 and fits the 960-wide panel.
    View* solution = slotRow(true);
    correc->addChildView(solution, {3});
    solution->setScaleXY(0.8);
    solution->setPos(0, 130);
    continueLine(correc, wide, {3});

    // The cover is a child of the view, not of `correc`, and is added last. Changing the state of
    // `correc` does not remove it, so it has to be hidden separately once the slots are filled, or
    // it would also lie over the results.
    cover(v, QRectF(-140, 170, 280, 90));
    return v;
}

}  // namespace

// `Boite33` is registered too, so single boxes can be created by name as well as inside the
// solution row.
void registerMenu4LineViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu31"), menu31);
    f.add(QStringLiteral("Exo31"), exo31);
    f.add(QStringLiteral("Menu33"), menu33);
    f.add(QStringLiteral("Exo33"), exo33);
    f.add(QStringLiteral("Boite33"), boite33);
}
