/*
 * Builds the view trees of two exercises and hands their builders to the factory. A builder
 * allocates a root, adds named children at fixed coordinates and returns the root to its caller.
 * The state list given with a child names the states in which it shows, and a root with several
 * states gets their number from setStateCount at the end. Many texts start empty or as
 * placeholders and are reached by name, so the names matter as much as the positions. Backgrounds
 * are added first, so that what follows lies over them.
 */
#include <algorithm>

#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

// The views of exercises 11 and 14: their panels, the instruction views of each question and
// the correction of a reading answer. Instruction views are 1500 units wide, centred on their
// origin: the unit on the left, the question in the middle, the keypad or the messages on
// the right (from x 310).

namespace {

// Centred on the origin, this size runs from x -750 to 750 and from y -220 to 220. The builders'
// `top` is therefore -220, and offsets added to it count down from the upper edge.
const QSizeF consigneSize(1500, 440);
const QColor fieldBox{0xDA, 0xD8, 0xE3};
// The right column covers x 310 to 720, which leaves 30 units before the card's edge at 750. Its
// middle, rightX + rightW / 2, is 515.
constexpr double rightX = 310;
constexpr double rightW = 410;

View* menu11()
{
    // configPanel writes the free area of the panel into `content`, so the placements below have
    // to come after that call.
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 660),
                               QStringLiteral("Découpe des figures en parts égales : lis la fraction "
                                              "coloriée ou colorie la fraction demandée."),
                               &content);
    View* questions = v->add(Kit::questionBox());
    // The question box is placed by its centre: adding half its height brings its upper edge to
    // the top of the content.
    questions->setPos(content.center().x(), content.top() + questions->height() / 2);
    View* levels = v->add(Kit::levelBox());
    // Half the height plus 20 keeps the level box 20 units above the content's bottom edge.
    const double rowY = content.bottom() - levels->height() / 2 - 20;
    levels->setPos(content.left() + 60 + levels->width() / 2, rowY);
    // Level 1's description, until the pupil picks a level.
    const double infoX = levels->x() + levels->width() / 2 + 50;
    // The text gets whatever width is left between infoX and the content's right edge, so a wider
    // level box leaves less room for it.
    TextField* info = v->add(Kit::levelInfo(QSizeF(content.right() - infoX, 100),
                                            QStringLiteral("Fractions inférieures ou égales à 1\nFractions non simplifiées")));
    info->setTint(Palette::green);
    info->setPos(infoX, rowY - 30);
    return v;
}

View* menu14()
{
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 620),
                               QStringLiteral("Colorie des fractions plus grandes que l'unité, puis écris chacune "
                                              "comme un nombre entier plus une fraction."),
                               &content);
    View* box = v->add(Kit::questionBox());
    // The box is placed by its centre, so enlarging it around its origin keeps it in the middle of
    // the content.
    box->setScaleXY(1.25);
    box->setPos(content.center());
    return v;
}

// --------------------------------------------------------------------------- shared pieces

// The white card under an instruction view, centred on its origin; `extraBottom` lengthens it
// downwards.
View* card(const QSizeF& size, double extraBottom = 0)
{
    auto* fond = Kit::card(QStringLiteral("fond"), size + QSizeF(0, extraBottom), Palette::white, 40);
    // The position uses `size` without extraBottom, so the added length goes entirely below. With
    // a height of 440 and an extraBottom of 68, the card is 508 high and runs from y -220 to 288.
    fond->setPos(-size.width() / 2, -size.height() / 2);
    return fond;
}

// The unit's text and picture at the left of an instruction view.
void addUnit(View* v, double top)
{
    // The text is left empty here. Its box covers x -720 to -280, so its middle is -500, the x
    // given to the picture below.
    v->add(Kit::label(QStringLiteral("consigneT"), QString(), 34, Palette::band, QSizeF(440, 60),
                      Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(-720, top + 20);
    // The picture comes from the factory by name, so "Unite" has to be registered before an
    // instruction view is built; this file's registration doesn't add it.
    View* u = v->add(makeView(QStringLiteral("Unite")));
    u->setObjectName(QStringLiteral("unite"));
    u->fitHeight(200);
    u->setPos(-500, top + 210);
}

// A fraction in plain text: `num` over a bar over `deno`, centred on `centre`.
void fractionText(View* v, const QString& num, const QString& deno, const QPointF& centre, double px,
                  const QColor& colour, std::initializer_list<int> states = {})
{
    // All measures follow from the text size: px 60 gives a box of 132 by 78 for each number. The
    // numerator's box ends 4 units above the centre and the denominator's starts 4 units below it.
    const QSizeF box(px * 2.2, px * 1.3);
    v->add(Kit::label(num, QString(), px, colour, box), states)->setPos(centre - QPointF(box.width() / 2, box.height() + 4));
    // The bar's thickness is 8% of px but at least 3, a floor that applies below px 37.5. At px 60
    // it is 4.8 thick, 2.4 on each side of the centre, which fits in the gap of 4 left by the
    // numbers.
    const double w = px * 1.6, thick = std::max(3.0, px * 0.08);
    // The bar's name includes the numerator's, so fractions with different numerators in the same
    // view have distinct bars.
    v->add(new Shape(QStringLiteral("barre_") + num), states)
        ->addRoundedRect(QRectF(centre.x() - w / 2, centre.y() - thick / 2, w, thick), thick / 2, colour);
    v->add(Kit::label(deno, QString(), px, colour, box), states)->setPos(centre - QPointF(box.width() / 2, -4));
}

// An answer field: a box under its text, which the keypad fills.
void answerField(View* v, const QString& name, const QRectF& r, double px)
{
    // The frame goes in before the text so that it lies under it. Both take their size and top
    // left from `r`, and the frame's name is the field's with "cadre_" in front.
    v->add(Kit::card(QStringLiteral("cadre_") + name, r.size(), fieldBox, r.height() * 0.22))->setPos(r.topLeft());
    auto* t = v->add(Kit::label(name, QStringLiteral("..."), px, Palette::band, r.size()));
    t->setPos(r.topLeft());
    t->setHitMargin(8);
}

// The validate button and the cover that takes its presses while the answer is incomplete.
void addValidate(View* v, const QPointF& centre)
{
    const QSizeF size(240, 90);
    const QPointF at = centre - QPointF(size.width() / 2, size.height() / 2);
    v->add(Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("Valider"), size, Palette::green))->setPos(at);
    // The cover has the button's size and position and is added after it, so it takes the mouse
    // first. The button can be pressed only once the cover is out of the way. Its alpha of 0.85
    // lets the button show through faintly.
    auto* cache = v->add(Kit::card(QStringLiteral("cache"), size, Palette::grey, size.height() / 2));
    cache->setAlpha(0.85);
    cache->setPos(at);
    cache->setCatchesMouse(true);
}

// `r` gives both the paragraph's size and its top left corner. The state list has no default, so a
// caller with no state to name passes {}, as the question in consigne11_1 does.
TextField* message(View* v, const QString& name, const QString& text, const QRectF& r, double px, const QColor& colour,
                   std::initializer_list<int> states)
{
    auto* t = v->add(Kit::paragraph(name, text, px, colour, r.size()), states);
    t->setPos(r.topLeft());
    return t;
}

// ------------------------------------------------------------------------------ exercise 11

View* consigne11_1()
{
    auto* v = new View;
    const double top = -consigneSize.height() / 2;
    v->add(card(consigneSize));
    addUnit(v, top);
    message(v, QStringLiteral("question"), QStringLiteral("Quelle fraction de l'unité est coloriée ?"),
            QRectF(-230, top + 20, 520, 60), 30, Palette::band, {});
    // The fraction is symmetrical around y 6: the numerator's field ends at -10, the bar covers 2
    // to 10 and the denominator's field starts at 22, which leaves 12 units on either side of the
    // bar. The validate button is centred on the same y.
    answerField(v, QStringLiteral("num01"), QRectF(-150, -110, 140, 100), 60);
    v->add(new Shape(QStringLiteral("barre")))->addRoundedRect(QRectF(-170, 2, 180, 8), 4, Palette::band);
    answerField(v, QStringLiteral("deno01"), QRectF(-150, 22, 140, 100), 60);
    addValidate(v, QPointF(150, 6));
    View* keypad = v->add(Kit::keypad(QStringLiteral("clavier"), false));
    // A height of 400 leaves 20 units above and below the keypad when it is centred on the card.
    keypad->fitHeight(consigneSize.height() - 40);
    keypad->setPos(rightX + rightW / 2, 0);
    return v;
}

// In the keypad's place once a reading answer is checked: 1 right, 2 wrong with the answer.
View* correction11()
{
    auto* v = new View;
    const QSizeF size(rightW, 400);
    auto* fond = v->add(Kit::card(QStringLiteral("fond"), size, Palette::light, 32));
    // The origin is the middle of the left edge, not the centre. Placed at (rightX, 0) in an
    // instruction view, this card would cover x 310 to 720 and y -200 to 200, the keypad's column.
    fond->setPos(0, -size.height() / 2);
    const double top = -size.height() / 2;
    message(v, QStringLiteral("bravo"), QStringLiteral("Bravo !"), QRectF(20, top + 60, size.width() - 40, 100), 64,
            Palette::green, {1});
    message(v, QStringLiteral("juste"), QStringLiteral("C'est la bonne fraction."), QRectF(20, top + 180, size.width() - 40, 70),
            30, Palette::band, {1});
    message(v, QStringLiteral("titre"), QStringLiteral("La fraction coloriée est :"), QRectF(20, top + 30, size.width() - 40, 60), 30,
            Palette::band, {2});
    fractionText(v, QStringLiteral("num01"), QStringLiteral("deno01"), QPointF(size.width() / 2, 0), 56, Palette::green, {2});
    // Since top is -200, -top - 70 is 130: the line covers y 130 to 180 and ends 20 units above
    // the lower edge. It is the one text shared by both states.
    message(v, QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), QRectF(20, -top - 70, size.width() - 40, 50), 26,
            Palette::grey, {1, 2});
    v->setStateCount(2);
    return v;
}

// 1 the question, 2 a right colouring, 3 a wrong one (num02/deno02: what was coloured).
View* consigne11_2()
{
    auto* v = new View;
    const double top = -consigneSize.height() / 2;
    v->add(card(consigneSize));
    addUnit(v, top);
    v->add(Kit::label(QStringLiteral("colorie"), QStringLiteral("Colorie"), 40, Palette::band, QSizeF(170, 80),
                      Qt::AlignRight | Qt::AlignVCenter))
        ->setPos(-250, -80);
    // The bar lies at y -40, the middle of the two labels beside it, whose boxes cover y -80 to 0,
    // so the sentence reads on one line through the fraction.
    fractionText(v, QStringLiteral("num01"), QStringLiteral("deno01"), QPointF(0, -40), 60, Palette::blue);
    v->add(Kit::label(QStringLiteral("unite2"), QStringLiteral("de l'unité."), 40, Palette::band, QSizeF(200, 80),
                      Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(80, -80);
    addValidate(v, QPointF(30, 140));
    // The help text fills this whole area, y -190 to 190. The messages of states 2 and 3 take just
    // its left edge and set their own heights.
    const QRectF right(rightX, top + 30, rightW, consigneSize.height() - 60);
    message(v, QStringLiteral("aide"),
            QStringLiteral("Clique sur les parts à colorier. Les boutons changent le nombre de parts ou d'unités."),
            right, 30, Palette::band, {1});
    message(v, QStringLiteral("bravo"), QStringLiteral("Bravo !"), QRectF(right.left(), top + 60, rightW, 100), 64,
            Palette::green, {2});
    message(v, QStringLiteral("juste"), QStringLiteral("Tu as colorié la bonne fraction."),
            QRectF(right.left(), top + 180, rightW, 90), 30, Palette::band, {2});
    message(v, QStringLiteral("faux"), QStringLiteral("Tu as colorié :"), QRectF(right.left(), top + 30, rightW, 60), 30,
            Palette::band, {3});
    fractionText(v, QStringLiteral("num02"), QStringLiteral("deno02"), QPointF(rightX + rightW / 2, -20), 52, Palette::red, {3});
    message(v, QStringLiteral("bleu"), QStringLiteral("La bonne fraction est coloriée en bleu."),
            QRectF(right.left(), 90, rightW, 90), 28, Palette::band, {3});
    v->setStateCount(3);
    return v;
}

// ------------------------------------------------------------------------------ exercise 14

// The one-digit keypad: t0 to t9 on two rows, its top edge at its origin.
View* clavier14()
{
    auto* kp = new View(QStringLiteral("clavier14"));
    const QSizeF key(74, 66);
    const double gap = 8, pad = 10;
    // Five keys, four gaps and the padding give a width of 370 + 32 + 20 = 422; two rows give a
    // height of 132 + 8 + 20 = 160.
    const double w = 5 * key.width() + 4 * gap + 2 * pad, h = 2 * key.height() + gap + 2 * pad;
    kp->add(Kit::card(QStringLiteral("plaque"), QSizeF(w, h), QColor(0xE9, 0xE8, 0xEF), 22))
        ->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
    kp->child(u"plaque")->setPos(-w / 2, 0);
    for (int d = 0; d <= 9; ++d) {
        // The digit 1 gives k 0 and 0 gives k 9, so 0 comes last. The remainder by 5 is the column
        // and the integer quotient the row: 7 gives k 6, column 1 of the second row, at x -119 and
        // y 84.
        const int k = (d + 9) % 10;  // 1 to 9, then 0
        const QPointF at(-w / 2 + pad + (k % 5) * (key.width() + gap), pad + (k / 5) * (key.height() + gap));
        kp->add(Kit::key(QStringLiteral("t%1").arg(d), QString(), key, Palette::band))->setPos(at);
    }
    return kp;
}

// 1 the question; 2 both right; 3 the mixed number right and the figure wrong (num03/deno03:
// what was coloured); 4 the figure right and the mixed number wrong, 5 both wrong (num03/deno03
// = nb01 + num04/deno04, the expected mixed number). The keypad shows at y 108, under the
// validate button; the card reaches below it.
View* consigne14()
{
    auto* v = new View;
    const double top = -consigneSize.height() / 2;
    const double keypadY = 108;
    // The keypad is made first because its height decides how far the card reaches, but it is
    // added to the view later, so that it lies over the card.
    View* keypad = clavier14();
    const double bottom = keypadY + keypad->naturalHeight() + 20;
    // With a natural height of 160 the bottom is 108 + 160 + 20 = 288, so the card grows by 288 -
    // 220 = 68. The max keeps a shorter keypad from shrinking the card below its normal size.
    v->add(card(consigneSize, std::max(0.0, bottom - consigneSize.height() / 2)));
    addUnit(v, top);
    // What to colour, then the fraction as a whole number plus a fraction below one.
    v->add(Kit::label(QStringLiteral("colorie"), QStringLiteral("Colorie"), 34, Palette::band, QSizeF(140, 70),
                      Qt::AlignRight | Qt::AlignVCenter))
        ->setPos(-270, -175);
    fractionText(v, QStringLiteral("num01"), QStringLiteral("deno01"), QPointF(-80, -140), 40, Palette::blue);
    v->add(Kit::label(QStringLiteral("unite2"), QStringLiteral("de l'unité, puis écris :"), 34, Palette::band,
                      QSizeF(330, 70), Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(-30, -175);
    // Everything in this equation is placed around y 70. The field r02 ends at 60, the bar covers
    // 66 to 74 and r03 starts at 80, so moving rowY moves the whole line together.
    const double rowY = 70;
    fractionText(v, QStringLiteral("num02"), QStringLiteral("deno02"), QPointF(-200, rowY), 48, Palette::blue);
    v->add(Kit::label(QStringLiteral("egal"), QStringLiteral("="), 48, Palette::band, QSizeF(60, 70)))
        ->setPos(-150, rowY - 35);
    answerField(v, QStringLiteral("r01"), QRectF(-80, rowY - 45, 90, 90), 54);
    v->add(Kit::label(QStringLiteral("plus"), QStringLiteral("+"), 48, Palette::band, QSizeF(60, 70)))
        ->setPos(20, rowY - 35);
    answerField(v, QStringLiteral("r02"), QRectF(105, rowY - 100, 90, 90), 54);
    v->add(new Shape(QStringLiteral("barre")))->addRoundedRect(QRectF(90, rowY - 4, 120, 8), 4, Palette::band);
    answerField(v, QStringLiteral("r03"), QRectF(105, rowY + 10, 90, 90), 54);

    const double cx = rightX + rightW / 2;
    message(v, QStringLiteral("aide"),
            QStringLiteral("Touche une case pour y écrire un chiffre. Clique sur les parts à colorier ; les boutons "
                           "changent le nombre de parts ou d'unités."),
            QRectF(rightX, top + 20, rightW, 150), 28, Palette::band, {1});
    addValidate(v, QPointF(cx, 30));
    v->add(keypad)->setPos(cx, keypadY);

    message(v, QStringLiteral("bravo"), QStringLiteral("Bravo !"), QRectF(rightX, top + 40, rightW, 100), 64,
            Palette::green, {2});
    message(v, QStringLiteral("juste"), QStringLiteral("Ton coloriage et ton écriture sont justes."),
            QRectF(rightX, top + 160, rightW, 100), 30, Palette::band, {2});
    // The texts faux3, faux4 and faux5 share one rectangle; each belongs to a single, different
    // state, so they don't overlap on screen.
    message(v, QStringLiteral("faux3"), QStringLiteral("Ton écriture est juste, mais tu as colorié :"),
            QRectF(rightX, top + 20, rightW, 90), 28, Palette::band, {3});
    fractionText(v, QStringLiteral("num03"), QStringLiteral("deno03"), QPointF(cx, -40), 44, Palette::red, {3});
    message(v, QStringLiteral("faux4"), QStringLiteral("Ton coloriage est juste, mais il fallait écrire :"),
            QRectF(rightX, top + 20, rightW, 90), 28, Palette::band, {4});
    message(v, QStringLiteral("faux5"), QStringLiteral("Ton coloriage et ton écriture sont faux. Il fallait écrire :"),
            QRectF(rightX, top + 20, rightW, 90), 28, Palette::band, {5});
    const double midY = -40;
    // The names num03 and deno03 are used a second time here. The state lists are disjoint, so one
    // pair shows at a time, but the name alone doesn't tell the two apart.
    fractionText(v, QStringLiteral("num03"), QStringLiteral("deno03"), QPointF(cx - 140, midY), 44, Palette::band, {4, 5});
    v->add(Kit::label(QStringLiteral("egal2"), QStringLiteral("="), 44, Palette::band, QSizeF(50, 60)), {4, 5})
        ->setPos(cx - 95, midY - 30);
    v->add(Kit::label(QStringLiteral("nb01"), QString(), 52, Palette::green, QSizeF(70, 70)), {4, 5})->setPos(cx - 35, midY - 35);
    v->add(Kit::label(QStringLiteral("plus2"), QStringLiteral("+"), 44, Palette::band, QSizeF(50, 60)), {4, 5})
        ->setPos(cx + 45, midY - 30);
    fractionText(v, QStringLiteral("num04"), QStringLiteral("deno04"), QPointF(cx + 140, midY), 44, Palette::green, {4, 5});
    // States 3 and 5 are the ones where the figure was coloured wrongly; in state 4 the colouring
    // is right, so the text about the blue fraction is left out.
    message(v, QStringLiteral("bleu"), QStringLiteral("La bonne fraction est coloriée en bleu."),
            QRectF(rightX, 50, rightW, 80), 26, Palette::band, {3, 5});
    v->setStateCount(5);
    return v;
}

}  // namespace

// The builders are local to this file, so other code gets them through the names given here.
// clavier14 isn't registered because consigne14 calls it directly.
void registerMenu2Views(ViewFactory& f)
{
    f.add(QStringLiteral("Menu11"), menu11);
    f.add(QStringLiteral("Consigne11_1"), consigne11_1);
    f.add(QStringLiteral("Consigne11_2"), consigne11_2);
    f.add(QStringLiteral("Correction11"), correction11);
    f.add(QStringLiteral("Menu14"), menu14);
    f.add(QStringLiteral("Consigne14"), consigne14);
}
