/*
 * Builds the views of exercise 51: its settings panel, info bar, answer boxes, the fraction to
 * simplify and the correction. registerMenu5Views gives the builders to a ViewFactory, and a call
 * to one returns a new tree with no parent. Shared measures such as midY, topY and lowY come from
 * BoxKit, which keeps the boxes aligned with one another when they stand in a row. Names and state
 * numbers are how exercise code reaches and switches the parts, while texts and several horizontal
 * positions are left for it to fill in.
 */
#include "platform/Shape.h"
#include "views/BoxKit.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

namespace {

using namespace BoxKit;

// --------------------------------------------------------------------------- the panel

// A two-state chip: grey in state 1, coloured in state 2, its text `val` over both.
View* toggleChip(const QString& name, const QString& text, const QSizeF& size, const QColor& on, double px)
{
    auto* b = new View(name);
    b->add(Kit::card(QStringLiteral("off"), size, Palette::grey, 20), {1});
    b->add(Kit::card(QStringLiteral("on"), size, on, 20), {2});
    // Tied to no state and added after both cards, so it stays readable over either. `tAll` passes
    // an empty text here and adds one label per state instead.
    b->add(Kit::label(QStringLiteral("val"), text, px, Palette::white, size));
    b->setStateCount(2);
    return b;
}

TextField* caption(View* v, const QString& text, const QPointF& at, double width,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // All captions share the name `legende`, so they suit fixed text only; a text that has to
    // change needs a name of its own.
    auto* t = v->add(Kit::label(QStringLiteral("legende"), text, 28, Palette::band, QSizeF(width, 40), align));
    t->setPos(at);
    return t;
}

View* menu51()
{
    QRectF c;
    View* v = Kit::configPanel(QSizeF(1100, 860),
                               QStringLiteral("Simplifie des fractions étape par étape grâce aux tables de "
                                              "multiplication."),
                               &c);
    // Tables: eleven chips and the all-or-none toggle.
    caption(v, QStringLiteral("Tables de multiplication"), c.topLeft(), 600);
    const QSizeF chip(70, 70);
    const double gap = 10;
    // Names follow the table, not the position: t2 is first and t12 eleventh. At a step of 80, t12
    // starts 800 from the left and ends at 870. The chips stay grey, with an empty `val`, until
    // filled in.
    for (int t = 2; t <= 12; ++t) {
        auto* b = v->add(new View(QStringLiteral("t%1").arg(t)));
        b->add(Kit::card(QStringLiteral("fond"), chip, Palette::grey, 18));
        b->add(Kit::label(QStringLiteral("val"), QString(), 32, Palette::band, chip));
        b->setPos(c.left() + (t - 2) * (chip.width() + gap), c.top() + 48);
    }
    // Takes what the chips leave: it starts 886 from the left and its width is the content's less
    // 886, so it ends at the right edge. The content must be wider than that; more chips or a
    // larger gap shrink this one.
    View* all = v->add(toggleChip(QStringLiteral("tAll"), QString(), QSizeF(c.right() - c.left() - 11 * (chip.width() + gap) - 6, chip.height()),
                                  Palette::orange, 26));
    // The wording offers what a press would do: grey state 1 reads "Toutes" and orange state 2
    // "Aucune".
    all->add(Kit::label(QStringLiteral("tout"), QStringLiteral("Toutes"), 26, Palette::white, all->localBounds().size()), {1});
    all->add(Kit::label(QStringLiteral("rien"), QStringLiteral("Aucune"), 26, Palette::white, all->localBounds().size()), {2});
    all->setPos(c.left() + 11 * (chip.width() + gap) + 6, c.top() + 48);

    // Question count, size of the numbers, presentations, side by side.
    const double rowY = c.top() + 150;
    // The three groups below are centred on one sixth, one half and five sixths of the content's
    // width.
    const double third = c.width() / 3;
    View* questions = v->add(Kit::questionBox());
    questions->setScaleXY(0.88);
    questions->setPos(c.left() + third / 2, rowY + questions->height() / 2);

    auto* taille = v->add(new View(QStringLiteral("taille")));
    // The state number is the chosen size: state n shows `choix` n alone, so exactly one size is
    // marked at a time and no separate flag is needed.
    taille->setStateCount(3);
    const QSizeF sizeChip(94, 76);
    const QStringList sizes = {QStringLiteral("< 50"), QStringLiteral("< 100"), QStringLiteral("< 200")};
    // 3 * 94 + 2 * 14 = 310, the full width of a row of three chips. Both titles use it, so that
    // they span their chips.
    const double sizeW = 3 * sizeChip.width() + 2 * 14;
    taille->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Nombres"), 28, Palette::band, QSizeF(sizeW, 40)));
    for (int n = 1; n <= 3; ++n) {
        const QPointF at((n - 1) * (sizeChip.width() + 14), 52);
        taille->add(Kit::card(QStringLiteral("bt%1").arg(n), sizeChip, Palette::grey, 20))->setPos(at);
        // The chosen size shows over its button and lets the press through to it.
        taille->add(Kit::card(QStringLiteral("choix%1").arg(n), sizeChip, Palette::orange, 20), {n})->setPos(at);
        // Last of the three, so that the text lies over the grey card and the orange one alike.
        taille->add(Kit::label(QStringLiteral("v%1").arg(n), sizes[n - 1], 30, Palette::white, sizeChip))->setPos(at);
    }
    taille->setScaleXY(0.88);
    // Set once the group is filled and scaled, because width() depends on its content.
    taille->setPos(c.left() + 1.5 * third - taille->width() / 2, rowY);

    auto* pres = v->add(new View(QStringLiteral("presentations")));
    pres->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Présentations"), 28, Palette::band, QSizeF(sizeW, 40)));
    const QStringList kinds = {QStringLiteral("produits"), QStringLiteral("divisions"), QStringLiteral("directe")};
    for (int p = 1; p <= 3; ++p) {
        const QPointF at((p - 1) * (sizeChip.width() + 14), 52);
        pres->add(toggleChip(QStringLiteral("p0%1").arg(p), QString::number(p), sizeChip, Palette::green, 38))->setPos(at);
        // Made 12 wider than the chip and moved 6 left to stay centred under it. At 106 wide and a
        // step of 108, neighbouring names are 2 apart, so there is no room to widen them.
        pres->add(Kit::label(QStringLiteral("nom%1").arg(p), kinds[p - 1], 22, Palette::grey, QSizeF(sizeChip.width() + 12, 30)))
            ->setPos(at + QPointF(-6, sizeChip.height() + 6));
    }
    pres->setScaleXY(0.88);
    // Has to come before the toggles leave the group below, since its width is measured with them
    // inside.
    pres->setPos(c.left() + 2.5 * third - pres->width() / 2, rowY);
    // The toggles are the panel's own children, as the exercise looks for them.
    for (int p = 1; p <= 3; ++p) {
        View* b = pres->child(QStringLiteral("p0%1").arg(p));
        // Turns a position in the group into one in the panel, and must be read before the move.
        // `p02` at (108, 52) with scale 0.88 lands (95.04, 45.76) from the group's corner. The
        // scale is copied as well, because the group's no longer applies; the titles and names
        // stay behind in `presentations`.
        const QPointF scenePos = pres->pos() + b->pos() * pres->scaleX();
        v->add(b)->setPos(scenePos);
        b->setScaleXY(pres->scaleX());
    }

    // The two switches.
    const double sliderY = rowY + 240;
    const QStringList texts = {QStringLiteral("Simplifier au maximum"), QStringLiteral("Nombres relatifs")};
    for (int i = 0; i < 2; ++i) {
        // Each switch gets half the width. The slider and its caption share the middle line
        // sliderY + 26, and the caption's width, half less 190, ends it 10 before the half does.
        const double x0 = c.left() + i * c.width() / 2 + 40;
        View* s = v->add(Kit::slider(QStringLiteral("btradio0%1").arg(i + 1)));
        s->setPos(x0 + 62, sliderY + 26);
        caption(v, texts[i], QPointF(x0 + 140, sliderY + 6), c.width() / 2 - 190);
    }

    // The validate button inside its group, under the cover shown while nothing can start.
    View* group = v->add(new View(QStringLiteral("validation51")));
    // This button was made by configPanel, so the lookup depends on the name given there.
    View* valider = v->child(u"btValider");
    // The group stays at the panel's origin, so this position means the same inside it as outside.
    // The cover takes it along with the button's size to hide the button exactly.
    const QPointF at = valider->pos();
    group->add(valider);
    const QSizeF bt = valider->localBounds().size();
    auto* cover = group->add(Kit::pillButton(QStringLiteral("noValide"), QStringLiteral("C'est parti !"), bt, Palette::grey));
    cover->setPos(at);
    cover->setHandCursor(false);
    // Starts hidden; it has to be shown when the settings allow no start. It lies over the button
    // because it was added after it.
    cover->setVisible(false);
    return v;
}

// --------------------------------------------------------------------------- the info bar

View* infos51()
{
    return Kit::settingsInfoBar(QSizeF(710, 290), [](View& param, const QRectF& free) {
        const double line = 44;
        const double capW = 300;
        // Places a label in state 2 of the bar only. It holds `param` by reference, which is sound
        // because it is used only within this call.
        auto add = [&param](const QString& name, const QString& text, double px, const QColor& colour,
                            const QRectF& r) {
            param.add(Kit::label(name, text, px, colour, r.size(), Qt::AlignLeft | Qt::AlignVCenter), {2})
                ->setPos(r.topLeft());
        };
        add(QStringLiteral("lib1"), QStringLiteral("Tables :"), 24, Palette::grey,
            QRectF(free.left(), free.top(), free.width(), 34));
        // The tables get a line of their own over the full width, under their caption, whereas the
        // other settings share a line with theirs.
        add(QStringLiteral("str1"), QString(), 28, Palette::band, QRectF(free.left(), free.top() + 34, free.width(), line));
        const QStringList captions = {QStringLiteral("Taille :"), QStringLiteral("Simplifier au maximum :"),
                                      QStringLiteral("Nombres relatifs :")};
        for (int i = 0; i < 3; ++i) {
            const double y = free.top() + 34 + line + 8 + i * line;
            add(QStringLiteral("lib%1").arg(i + 2), captions[i], 24, Palette::grey, QRectF(free.left(), y, capW, line));
            add(QStringLiteral("str%1").arg(i + 2), QString(), 28, Palette::band,
                QRectF(free.left() + capW, y, free.width() - capW, line));
        }
    });
}

// ------------------------------------------------------------------------------ the boxes

View* bm1()
{
    View* v = boxBase(490, 498);
    // Placed half a field's height above midY, like `egal2`, to stand level with the fraction
    // bars, while the multiplication signs follow the rows at topY and lowY.
    sign(v, QStringLiteral("egal"), QStringLiteral("="), 8, midY - fieldSize.height() / 2);
    boxField(v, QStringLiteral("num"), {52, topY});
    sign(v, QStringLiteral("fois1"), QStringLiteral("×"), 152, topY, 36, 38);
    boxField(v, QStringLiteral("num1"), {188, topY});
    bar(v, QStringLiteral("barre"), 50, 240);
    boxField(v, QStringLiteral("deno"), {52, lowY});
    sign(v, QStringLiteral("fois2"), QStringLiteral("×"), 152, lowY, 36, 38);
    boxField(v, QStringLiteral("deno1"), {188, lowY});
    sign(v, QStringLiteral("egal2"), QStringLiteral("="), 296, midY - fieldSize.height() / 2);
    // The second fraction holds the result: its fields start 2 inside its bar, as those of the
    // first product do.
    boxField(v, QStringLiteral("num2"), {340, topY});
    bar(v, QStringLiteral("barre2"), 338, 104);
    boxField(v, QStringLiteral("deno2"), {340, lowY});
    return v;
}

// The arrow of a division step: two arrows, one for each term, each with its label.
View* passage()
{
    auto* p = new View(QStringLiteral("passage"));
    const QSizeF pill(62, 46);
    for (int i = 0; i < 2; ++i) {
        // The pills are mirrored about midY: the first covers midY - 60 to midY - 14, the second
        // midY + 14 to midY + 60.
        const double y = i == 0 ? midY - 8 - 52 : midY + 14;
        // The body ends at x 52 and the head starts at 48, so no seam shows. They stay two paths
        // because QPainterPath's default odd-even fill would leave the overlap empty if both were
        // in one.
        QPainterPath body, head;
        body.addRoundedRect(QRectF(0, y, pill.width() - 10, pill.height()), 14, 14);
        head.moveTo(pill.width() - 14, y + 6);
        head.lineTo(pill.width(), y + pill.height() / 2);
        head.lineTo(pill.width() - 14, y + pill.height() - 6);
        head.closeSubpath();
        p->add(new Shape(QStringLiteral("fleche%1").arg(i + 1)))
            ->addPath(body, Palette::blue)
            .addPath(head, Palette::blue);
        auto* l = p->add(Kit::label(QStringLiteral("val%1").arg(i + 1), QStringLiteral("..."), 26, Palette::white,
                                    QSizeF(pill.width() - 12, pill.height())));
        l->setPos(2, y);
        l->setHitMargin(6);
    }
    return p;
}

View* bm2()
{
    View* v = boxBase(184, 190);
    // The arrows are 62 wide, so they run from x 30 to 92 and the bar starts at 98. Narrower
    // fields than the usual size keep the box short.
    v->add(passage())->setX(30);
    const QSizeF narrow(78, 64);
    boxField(v, QStringLiteral("num"), {100, topY}, narrow);
    bar(v, QStringLiteral("barre"), 98, 82);
    boxField(v, QStringLiteral("deno"), {100, lowY}, narrow);
    return v;
}

View* bm3() { return oneFractionBox(108, 190); }

// The fraction to simplify: `num` over `barre` over `deno`, the bar's left end at x 0.
View* boite1()
{
    auto* v = new View;
    v->add(new Shape(QStringLiteral("cadre")))->addRect(QRectF(0, 0, 120, boxH), Palette::white, 0);
    v->add(Kit::label(QStringLiteral("num"), QString(), 50, Palette::band))->setPos(0, midY - 70);
    v->add(new Shape(QStringLiteral("barre")))->addRoundedRect(QRectF(0, -3, 100, 6), 3, Palette::band);
    // The bar is drawn around its own y 0 and then moved, so its position is its centre line.
    v->child(u"barre")->setY(midY);
    v->add(Kit::label(QStringLiteral("deno"), QString(), 50, Palette::band))->setPos(0, midY + 6);
    return v;
}

// ------------------------------------------------------------------------ the correction

View* product(const QString& name)
{
    auto* b = new View(name);
    // Only the heights are set: the upper texts at -72 and the lower ones at 6 leave the bar's
    // place around y 0. The horizontal places depend on the numbers, so they are set later.
    for (auto n : {"num1", "signe1", "num2"})
        b->add(Kit::label(QString::fromLatin1(n), QString(), 50, Palette::band))->setY(-72);
    b->add(new Shape(QStringLiteral("trait")));
    for (auto n : {"deno1", "signe2", "deno2"})
        b->add(Kit::label(QString::fromLatin1(n), QString(), 50, Palette::band))->setY(6);
    // Empty like `trait`, to be drawn once the numbers are known. Being last, it puts its strokes
    // over the digits.
    b->add(new Shape(QStringLiteral("barres")));
    return b;
}

View* correc51()
{
    auto* v = new View;
    const QSizeF size(1000, 360);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 36))->setPos(tl);
    // State 1 is the praise. States 2 and 4 show the row b1 = b2 = b3, and state 3 replaces its
    // right part by b4, with arrows between.
    v->setStateCount(4);
    v->add(Kit::label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 80, Palette::green, QSizeF(size.width(), 120)),
           {1})
        ->setPos(tl + QPointF(0, 70));
    v->add(Kit::label(QStringLiteral("juste"), QStringLiteral("Ta simplification est juste."), 36, Palette::band,
                      QSizeF(size.width() - 80, 60)),
           {1})
        ->setPos(tl + QPointF(40, 190));
    auto* msg = v->add(Kit::label(QStringLiteral("msg"), QString(), 32, Palette::red, QSizeF(size.width() - 80, 56)),
                       {2, 3, 4});
    msg->setPos(tl + QPointF(40, 20));
    const double rowY = 40;
    v->add(solutionFraction(QStringLiteral("b1")), {2, 3, 4})->setY(rowY);
    auto* s1 = v->add(Kit::label(QStringLiteral("s1"), QStringLiteral(" = "), 50, Palette::band), {2, 4});
    // A label is placed by its top, so half its height is taken off to centre the sign on the row;
    // the fractions take rowY directly.
    s1->setY(rowY - s1->height() / 2);
    v->add(product(QStringLiteral("b2")), {2, 4})->setY(rowY);
    auto* s2 = v->add(Kit::label(QStringLiteral("s2"), QStringLiteral(" = "), 50, Palette::band), {2, 4});
    s2->setY(rowY - s2->height() / 2);
    v->add(solutionFraction(QStringLiteral("b3")), {2, 4})->setY(rowY);
    v->add(solutionFraction(QStringLiteral("b4")), {3})->setY(rowY);
    // The two arrows between the fraction and its simplified form, each with its divisor.
    for (int i = 0; i < 2; ++i) {
        // With rowY 40, the arrows lie at y 0 and 70, one for each term. They are centred near x
        // 0, so the fractions on either side must leave that gap.
        const double y = rowY + (i == 0 ? -40 : 30);
        QPainterPath a;
        a.moveTo(-34, y);
        a.lineTo(30, y);
        a.moveTo(20, y - 9);
        a.lineTo(32, y);
        a.lineTo(20, y + 9);
        // A bare line has no area to fill, so stroked() first turns it into an outline 5 thick.
        v->add(new Shape(QStringLiteral("fleche%1").arg(i + 1)), {3})->addPath(Kit::stroked(a, 5), Palette::blue);
        auto* c = v->add(Kit::label(QStringLiteral("c%1").arg(i + 3), QString(), 28, Palette::blue, QSizeF(90, 36)), {3});
        // The names are `c3` and `c4`. The upper label ends 6 above its arrow and the lower one
        // starts 8 below, which keeps both clear of the shafts.
        c->setPos(-45, i == 0 ? y - 42 : y + 8);
    }
    v->add(Kit::label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
                      QSizeF(size.width() - 80, 44)))
        ->setPos(tl + QPointF(40, size.height() - 56));
    return v;
}

}  // namespace

// The keys do not always match the function names: `BM1` is built by bm1 and `Boite1` by boite1,
// so search for the key when tracing a caller.
void registerMenu5Views(ViewFactory& f)
{
    f.add(QStringLiteral("Menu51"), menu51);
    f.add(QStringLiteral("Infos51"), infos51);
    f.add(QStringLiteral("Boite1"), boite1);
    f.add(QStringLiteral("BM1"), bm1);
    f.add(QStringLiteral("BM2"), bm2);
    f.add(QStringLiteral("BM3"), bm3);
    f.add(QStringLiteral("Correc51"), correc51);
}
