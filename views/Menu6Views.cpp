/*
 * Builds the menu, exercise and information screens of exercises 61 to 64 as trees of named views,
 * and hands their builder functions to a ViewFactory. The builders settle layout, states and
 * starting texts; a child is found again by its name, such as `t1` or `btValider`, so a name must
 * not change on one side alone. The menus start from Kit::configPanel, place their parts inside
 * the content rectangle it gives back, and three of them end with validationGroup, which needs the
 * button configPanel made. The exercise screens measure from their centre and build worked
 * solutions from rows of Piece.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

#include <QFontMetricsF>

namespace {

// The fill of the answer fields and of the steppers' value boxes: a white field would not show on
// the white cards that carry them.
const QColor fieldBox{0xEC, 0xEB, 0xF1};

// ------------------------------------------------------------------ worked computations

// One piece of a worked line: a number shown in a named field, a fixed sign, or a fraction
// whose terms are such pieces.
struct Piece {
    // The kind decides which members count: `text` for Field and Sign, `boxFactor` for Field,
    // `num` and `den` for Frac.
    enum Kind { Field, Sign, Frac } kind = Sign;
    QString text;  // the field's name or the sign
    double boxFactor = 1.9;  // a field's width, in type sizes: three digits
    // Piece is still an incomplete type here; std::vector accepts that since C++17, which lets a
    // fraction hold its terms by value.
    std::vector<Piece> num, den;
};

// The braces fill the members in the order they are declared, so a change of order in Piece must
// be repeated here and in the two helpers below.
Piece fieldPiece(const QString& name, double boxFactor = 1.9) { return {Piece::Field, name, boxFactor, {}, {}}; }
Piece sign(const QString& s) { return {Piece::Sign, s, 0, {}, {}}; }
Piece frac(std::vector<Piece> num, std::vector<Piece> den) { return {Piece::Frac, {}, 0, std::move(num), std::move(den)}; }

double signWidth(const QString& s, double px)
{
    QFont f(Fonts::mulish());
    // QFont takes whole pixels, so a size of 41.8 is measured at 41. The width of a sign is
    // therefore not exactly in proportion to px, while the air of 0.3 px added below is.
    f.setPixelSize(int(px));
    f.setBold(true);
    return QFontMetricsF(f).horizontalAdvance(s) + px * 0.3;
}

// Declared ahead because the two functions call each other: a row is the sum of its pieces and a
// fraction is as wide as its wider row. The recursion ends at fields and signs.
double pieceWidth(const Piece& p, double px);
double rowWidth(const std::vector<Piece>& row, double px)
{
    double w = 0;
    for (const Piece& p : row)
        w += pieceWidth(p, px);
    return w;
}

double pieceWidth(const Piece& p, double px)
{
    switch (p.kind) {
    case Piece::Field:
        return px * p.boxFactor;
    case Piece::Sign:
        return signWidth(p.text, px);
    case Piece::Frac:
        // At size 44, one plain field over another is 83.6 + 13.2 = 96.8 wide. layRow draws the
        // bar 88 wide inside that, 4.4 in from each end, so the bars of neighbouring fractions
        // don't touch.
        return std::max(rowWidth(p.num, px), rowWidth(p.den, px)) + px * 0.3;
    }
    return 0;
}

// Lays the row from x on the middle line y; returns the end.
double layRow(View* v, const std::vector<Piece>& row, double x, double y, double px, std::initializer_list<int> states)
{
    // The terms of a fraction become children of v too, not of the fraction, so field names must
    // differ within one line. The states are passed down unchanged, which makes the whole line
    // appear and vanish together.
    for (const Piece& p : row) {
        const double w = pieceWidth(p, px);
        if (p.kind == Piece::Frac) {
            auto* bar = new Shape(QStringLiteral("barre"));
            const double thick = std::max(2.0, px * 0.08);
            // Drawn around its own y = 0, so that setPos(.., y) puts the middle of the bar on the
            // line whatever its thickness. Small type still gets a bar 2 thick.
            bar->addRoundedRect(QRectF(0, -thick / 2, w - px * 0.2, thick), thick / 2, Palette::band);
            v->addChildView(bar, states);
            bar->setPos(x + px * 0.1, y);
            // The narrower row is centred over the wider one. Labels are 1.4 px high, so with
            // their middle 0.75 px from the line they stop 0.05 px short of it: 2.2 at size 44.
            // Changing one of these factors means changing the other.
            layRow(v, p.num, x + (w - rowWidth(p.num, px)) / 2, y - px * 0.75, px, states);
            layRow(v, p.den, x + (w - rowWidth(p.den, px)) / 2, y + px * 0.75, px, states);
        } else {
            // A field starts empty under its own name, to be filled later. A sign keeps its text
            // for good, and all signs share the name `signe`.
            const QString name = p.kind == Piece::Field ? p.text : QStringLiteral("signe");
            const QString text = p.kind == Piece::Field ? QString() : p.text;
            auto* t = Kit::label(name, text, px, Palette::band, QSizeF(w, px * 1.4));
            v->addChildView(t, states);
            t->setPos(x, y - px * 0.7);
        }
        x += w;
    }
    return x;
}

// The line centred in a box of that width, its type made smaller until it fits.
void workedLine(View* v, const std::vector<Piece>& row, double centreX, double y, double maxWidth, double px,
                std::initializer_list<int> states)
{
    // Only ever shrinks: a row 1000 wide at size 44 with 800 of room gets 44 × 800 / 1000 = 35.2,
    // while a row that already fits keeps px.
    const double fitted = std::min(px, px * maxWidth / rowWidth(row, px));
    // The row is measured again at the fitted size, since rounding the sign type down makes it a
    // little narrower than plain scaling says; using the scaled width would put the line off
    // centre.
    layRow(v, row, centreX - rowWidth(row, fitted) / 2, y, fitted, states);
}

TextField* textIn(View* v, const QString& name, const QString& text, double px, const QColor& c, const QRectF& r,
                  std::initializer_list<int> states = {})
{
    // The size of r becomes the label's box and its corner the label's position, so r is in the
    // coordinates of v.
    auto* t = Kit::label(name, text, px, c, r.size());
    t->setWordWrap(true);
    v->addChildView(t, states);
    t->setPos(r.topLeft());
    return t;
}

// A correction panel: a light card, "Bravo !" in state 1 and the heading of a correction in
// the others; the pupil is told how to move on in every state.
View* correctionPanel(const QSizeF& size, int states)
{
    auto* c = new View(QStringLiteral("correction"));
    c->setStateCount(states);
    c->add(Kit::card(QStringLiteral("fond"), size, Palette::light, 32));
    // The height sets the place of the praise: in a panel 350 high it starts at 42 and the line
    // below it at 152. Both belong to state 1, so they may use the space the worked lines take in
    // the other states.
    textIn(c, QStringLiteral("bravo"), QStringLiteral("Bravo !"), 72, Palette::green,
           QRectF(0, size.height() * 0.12, size.width(), 100), {1});
    textIn(c, QStringLiteral("juste"), QStringLiteral("C'est la bonne réponse."), 34, Palette::band,
           QRectF(20, size.height() * 0.12 + 110, size.width() - 40, 60), {1});
    auto* titre = textIn(c, QStringLiteral("titre"), QStringLiteral("Correction :"), 32, Palette::band,
                         QRectF(20, 16, 300, 50));
    titre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The heading is wanted in every state but the first, however many there are, so a handler
    // hides it instead of a list of states. It keeps a plain pointer to `titre`, which must stay
    // in the panel as long as the panel changes state.
    c->onState = [titre](View&, int state) { titre->setVisible(state != 1); };
    textIn(c, QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
           QRectF(20, size.height() - 56, size.width() - 40, 44));
    // Hidden from the start: choosing a state is not enough, the panel must also be made visible.
    c->setVisible(false);
    return c;
}

// ----------------------------------------------------------------------------- exercise 62

View* menu62()
{
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 720),
                               QStringLiteral("Calcule la fraction d'un nombre : le produit d'une fraction par un "
                                              "nombre entier."),
                               &content);
    View* questions = v->add(Kit::questionBox());
    // The two boxes stand at the middle of the left and right halves. Here the content runs from
    // -452 to 452, which gives x = -226 and x = 226.
    questions->setPos(content.left() + content.width() / 4, content.top() + 90);
    View* levels = v->add(Kit::levelBox());
    levels->setPos(content.right() - content.width() / 4, content.top() + 90);
    TextField* info = v->add(Kit::levelInfo(QSizeF(content.width() / 2 - 20, 120),
                                            QStringLiteral("Cycle 3\nFractions de numérateur 1")));
    info->setAlignment(Qt::AlignCenter);
    // The info is 904 / 2 - 20 = 432 wide from x = 10, so its middle is at 226, right under the
    // level box.
    info->setPos(content.center().x() + 10, content.top() + 190);
    return v;
}

// The answer: one field (state 1) or a fraction of two fields (state 2), and the button that
// flips between the two forms.
View* answer62()
{
    const QSizeF field(150, 100);
    const double px = 60, gap = 14;
    auto* r = new View(QStringLiteral("rep"));
    r->setStateCount(2);
    // The equals sign leads the answer, so the row reads a/b × N = answer in both forms.
    const double inset = 64;
    r->add(Kit::label(QStringLiteral("egal"), QStringLiteral("="), px, Palette::band, QSizeF(inset, field.height())))
        ->setPos(0, -field.height() / 2);
    auto* b1 = r->add(Kit::card(QStringLiteral("b1"), field, fieldBox, field.height() * 0.22));
    auto* t1 = r->add(Kit::label(QStringLiteral("t1"), QStringLiteral("..."), px, Palette::white, field));
    t1->setHitMargin(8);
    // Only x is set here; the y of `b1` and `t1` depends on the state and comes from the handler
    // below.
    b1->setX(inset + 6);
    t1->setX(inset + 6);
    auto* bar = r->add(new Shape(QStringLiteral("barre")), {2});
    // The bar reaches 6 beyond the fields on both sides: it runs from 64 to 226 and the fields
    // from 70 to 220.
    bar->addRoundedRect(QRectF(inset, -4, field.width() + 12, 8), 4, Palette::band);
    r->add(Kit::card(QStringLiteral("b2"), field, fieldBox, field.height() * 0.22), {2})->setPos(inset + 6, gap);
    auto* t2 = r->add(Kit::label(QStringLiteral("t2"), QStringLiteral("..."), px, Palette::white, field), {2});
    t2->setPos(inset + 6, gap);
    t2->setHitMargin(8);
    const double d = 86;
    auto* sw = r->add(Kit::roundButton(QStringLiteral("switch1"), d, Palette::violet, [](Shape& s, double dd) {
        // Two arrows one over the other: the form turns over.
        QPainterPath p;
        p.moveTo(dd * 0.25, dd * 0.38);
        p.lineTo(dd * 0.75, dd * 0.38);
        p.lineTo(dd * 0.64, dd * 0.27);
        p.moveTo(dd * 0.75, dd * 0.62);
        p.lineTo(dd * 0.25, dd * 0.62);
        p.lineTo(dd * 0.36, dd * 0.73);
        s.addPath(Kit::stroked(p, dd * 0.08), Palette::white);
    }));
    sw->setPos(inset + field.width() + 36, -d / 2);
    // The first field serves both forms. In state 2 it moves up to y = -114 and ends 14 above the
    // middle line, as `b2` starts 14 below it; in state 1 it is centred on the line at y = -50.
    r->onState = [b1, t1, field, gap](View&, int state) {
        const double y = state == 2 ? -gap - field.height() : -field.height() / 2;
        b1->setY(y);
        t1->setY(y);
    };
    // Must come after the handler is set, since the handler gives the first field its height. The
    // answer opens as a fraction.
    r->gotoState(2);
    return r;
}

View* exo62()
{
    auto* v = new View;
    const QSizeF size(1500, 820);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    textIn(v, QStringLiteral("consigne"), QStringLiteral("Calcule :"), 40, Palette::band,
           QRectF(tl + QPointF(40, 24), QSizeF(size.width() - 80, 110)));

    // The left area holds the row, its hint and the correction; the keypad stands on the right.
    View* kp = v->add(Kit::keypad(QStringLiteral("clavier"), true));
    // Fitted before anything reads its size: the position, the width left for the row and its
    // centre all follow from the keypad's final width.
    kp->fitHeight(size.height() - 200);
    kp->setPos(size.width() / 2 - 40 - kp->width() / 2, tl.y() + 150 + kp->height() / 2);
    // The 120 are three margins of 40: left of the area, between it and the keypad, and right of
    // the keypad.
    const double leftW = size.width() - kp->width() - 120;
    const double centreX = tl.x() + 40 + leftW / 2;
    const double rowY = tl.y() + 300;

    auto* ligne = v->add(new View(QStringLiteral("ligne")));
    ligne->setPos(centreX, rowY);
    v->add(Kit::fraction(QStringLiteral("frac"), 64, Palette::band))->setPos(centreX - 200, rowY);
    auto* val = v->add(Kit::label(QStringLiteral("val"), QStringLiteral(" × 20"), 64, Palette::band));
    // A label is placed by its top-left corner and the fraction by its middle line, so half the
    // label's own height is taken off to bring both to rowY.
    val->setPos(centreX - 100, rowY - val->height() / 2);
    v->add(answer62())->setPos(centreX + 60, rowY);

    textIn(v, QStringLiteral("msg"), QString(), 30, Palette::grey,
           QRectF(centreX - leftW / 2, rowY + 150, leftW, 50));

    // The panel starts at y = 30, ten above `msg`, and so takes the hint's place while it is
    // shown. It ends at 380, 30 above the bottom of the card.
    const double panelTop = rowY + 140;
    const QSizeF panel(leftW, size.height() / 2 - 30 - panelTop);
    View* correction = v->add(correctionPanel(panel, 3));
    const double lineY = 135, lineW = panel.width() - 60, px = 44;
    auto f = [](const QString& n) { return fieldPiece(n); };
    // The solution that splits the whole number. With 3/4 × 20 the fields read 3/4 × 20 = 3/4 × (4
    // × 5) = 3 × 5 = 15, from `t1` to `t10`.
    workedLine(correction,
               {frac({f("t1")}, {f("t2")}), sign("×"), f("t3"), sign("="), frac({f("t4")}, {f("t5")}), sign("×"),
                sign("("), f("t6"), sign("×"), f("t7"), sign(")"), sign("="), f("t8"), sign("×"), f("t9"),
                sign("="), f("t10")},
               panel.width() / 2, lineY, lineW, px, {2});
    // The solution that multiplies first: 3/4 × 20 = (3 × 20)/4 = 60/4 fills `t1` to `t8`. No sign
    // is laid before `t9`, so its text must bring its own; it is 3.2 type sizes wide to have room
    // for that. These field names also occur in the line above, and only the state tells the two
    // sets apart.
    workedLine(correction,
               {frac({f("t1")}, {f("t2")}), sign("×"), f("t3"), sign("="),
                frac({f("t4"), sign("×"), f("t5")}, {f("t6")}), sign("="), frac({f("t7")}, {f("t8")}),
                fieldPiece(QStringLiteral("t9"), 3.2)},
               panel.width() / 2, lineY, lineW, px, {3});
    textIn(correction, QStringLiteral("msg"), QString(), 32, Palette::red,
           QRectF(20, lineY + 78, panel.width() - 40, 60), {3});
    correction->setPos(centreX - panel.width() / 2, panelTop);
    return v;
}


// ----------------------------------------------------------------------------- exercise 61

// A choice that is on (state 1, green with a tick) or off (state 2, grey with a cross).
View* kindToggle(const QString& name, const QString& caption)
{
    const QSizeF size(420, 92);
    auto* t = new View(name);
    t->setStateCount(2);
    // The two cards are separate children, so one state shows one of them; the caption below is
    // given no state and serves both.
    t->add(Kit::card(QStringLiteral("fond"), size, Palette::green, size.height() / 2), {1});
    t->add(Kit::card(QStringLiteral("fondOff"), size, Palette::grey, size.height() / 2), {2});
    // An icon of 92 - 24 = 68 leaves 12 above and below, which is the y given to both icons.
    const double d = size.height() - 24;
    auto* on = t->add(new Shape(QStringLiteral("oui")), {1});
    Kit::iconCheck(*on, d, Palette::white);
    auto* off = t->add(new Shape(QStringLiteral("non")), {2});
    Kit::iconCross(*off, d, Palette::white);
    for (Shape* s : {on, off})
        s->setPos(16, 12);
    t->add(Kit::label(QStringLiteral("val"), caption, 32, Palette::white, QSizeF(size.width() - d - 40, size.height())))
        ->setX(d + 28);
    return t;
}

// The validate button in its group `validation`, under the cover `noValide` that stands over
// it, saying why, while nothing can start.
void validationGroup(View* v, const QString& why)
{
    View* valider = v->child(u"btValider");
    auto* validation = v->add(new View(QStringLiteral("validation")));
    // The position is read before the button changes parent. The group stays at the origin of v,
    // so the same numbers keep the button where it was.
    const QPointF at = valider->pos();
    validation->add(valider)->setPos(at);
    const QRectF button = valider->mapRectToParent(valider->localBounds());
    // Wider than the button, to hold the reason, but of the same height and centred on it. The
    // cover is visible as built, so it has to be hidden once a start is allowed.
    const QSizeF cover(560, button.height());
    // Drawn by itself, so that a press on it stops there.
    auto* noValide = validation->add(Kit::card(QStringLiteral("noValide"), cover, Palette::grey, cover.height() / 2));
    noValide->add(Kit::label(QStringLiteral("val"), why, 28, Palette::white, cover));
    noValide->setPos(button.center().x() - cover.width() / 2, button.top());
}

View* menu61()
{
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 720),
                               QStringLiteral("Calcule la fraction d'une quantité : des minutes, des heures, des mois "
                                              "ou des nombres."),
                               &content);
    View* questions = v->add(Kit::questionBox());
    questions->setPos(content.left() + content.width() / 4 - 10, content.center().y());
    const double x = content.center().x() + 20;
    // The two toggles stand 14 above and 14 below the middle of the content: the first starts at
    // -106 and is 92 high, so it ends at -14.
    v->add(kindToggle(QStringLiteral("bt01"), QStringLiteral("Questions de temps")))
        ->setPos(x, content.center().y() - 106);
    v->add(kindToggle(QStringLiteral("bt02"), QStringLiteral("Questions de nombres")))
        ->setPos(x, content.center().y() + 14);

    validationGroup(v, QStringLiteral("Choisis au moins une sorte de questions"));
    return v;
}

// A stepper: its caption, the value `val` between btMoins and btPlus, centred on its origin.
View* stepper(const QString& name, const QString& caption)
{
    auto* s = new View(name);
    const double d = 72;
    const QSizeF box(104, 72);
    s->add(Kit::label(QStringLiteral("titre"), caption, 28, Palette::band, QSizeF(300, 40)))->setPos(-150, -d / 2 - 48);
    // Inside this function the name hides the sign() that makes a Piece. `plus` is captured by
    // value, so the drawing code does not depend on this call's variables.
    auto sign = [d](const QString& n, bool plus) {
        return Kit::roundButton(n, d, plus ? Palette::blue : Palette::violet, [plus](Shape& sh, double dd) {
            QPainterPath p;
            p.moveTo(dd * 0.3, dd / 2);
            p.lineTo(dd * 0.7, dd / 2);
            if (plus) {
                p.moveTo(dd / 2, dd * 0.3);
                p.lineTo(dd / 2, dd * 0.7);
            }
            sh.addPath(Kit::stroked(p, dd * 0.1), Palette::white);
        });
    };
    // From the origin outwards: half the box (52), a gap of 12, then the button of 72. The buttons
    // thus span -136 to -64 and 64 to 136.
    s->add(sign(QStringLiteral("btMoins"), false))->setPos(-box.width() / 2 - 12 - d, -d / 2);
    s->add(Kit::card(QStringLiteral("fond"), box, fieldBox, 18))->setPos(-box.width() / 2, -box.height() / 2);
    s->add(Kit::label(QStringLiteral("val"), QStringLiteral("4"), 44, Palette::band, box))
        ->setPos(-box.width() / 2, -box.height() / 2);
    s->add(sign(QStringLiteral("btPlus"), true))->setPos(box.width() / 2 + 12, -d / 2);
    return s;
}

View* exo61()
{
    auto* v = new View;
    const QSizeF size(1500, 900);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    // The instruction: consigne1, the fraction, consigne2 on one line, centred when asked.
    const double lineY = tl.y() + 90, px = 40;
    for (auto name : {QStringLiteral("consigne1"), QStringLiteral("consigne2")}) {
        auto* t = v->add(Kit::label(name, QStringLiteral("Combien font les "), px, Palette::band));
        // Only the height is settled here. Where the three parts start along the line depends on
        // the width of their texts, which are still placeholders.
        t->setY(lineY - t->height() / 2);
    }
    v->add(Kit::fraction(QStringLiteral("frac"), px, Palette::band))->setY(lineY);

    // The drawing area: its card stays, the aids are drawn over it from its centre.
    auto* cible = v->add(new View(QStringLiteral("cible")));
    const QSizeF area(640, 440);
    cible->add(Kit::card(QStringLiteral("fond"), area, Palette::light, 24))
        ->setPos(-area.width() / 2, -area.height() / 2);
    cible->setPos(tl.x() + 60 + area.width() / 2, -30);

    auto* config = v->add(new View(QStringLiteral("config")));
    config->setStateCount(2);
    // Both states have a child named `ns1`: alone in the middle in state 1, to the left of `ns2`
    // in state 2. Code that looks it up by name has to mind which state it wants.
    config->add(stepper(QStringLiteral("ns1"), QStringLiteral("Parts")), {1});
    // The captions are 300 wide, so steppers 350 apart leave 50 between them.
    config->add(stepper(QStringLiteral("ns1"), QStringLiteral("Lignes")), {2})->setX(-175);
    config->add(stepper(QStringLiteral("ns2"), QStringLiteral("Colonnes")), {2})->setX(175);
    config->setPos(cible->x(), 325);

    View* kp = v->add(Kit::keypad(QStringLiteral("clavier"), true));
    kp->fitHeight(560);
    const double right = size.width() / 2 - 40;
    kp->setPos(right - kp->width() / 2, 130);

    // The answer and its unit between the area and the keypad.
    const double mid = (cible->x() + area.width() / 2 + right - kp->width()) / 2;
    const QSizeF field(180, 110);
    Kit::answerField(v, 1, QPointF(mid - field.width() / 2, -90), field, 64);
    v->child(u"b1")->setTint(fieldBox);
    v->add(Kit::label(QStringLiteral("unite"), QStringLiteral("minutes"), 40, Palette::band, QSizeF(300, 60)))
        ->setPos(mid - 150, 36);

    // As wide and as high as the keypad was fitted to, and placed below on the same spot, so that
    // the correction takes the keypad's place. A change of the keypad's height or position must be
    // made here too.
    const QSizeF panel(kp->width(), 560);
    View* correction = v->add(correctionPanel(panel, 2));
    textIn(correction, QStringLiteral("c0"), QString(), 30, Palette::band, QRectF(20, 80, panel.width() - 40, 100),
           {2});
    auto f = [](const QString& n) { return fieldPiece(n); };
    // One line is enough: with 3/4 × 60 = 45, `c1` to `c4` are 3, 4, 60 and 45. It lies at the
    // middle of the 560 high panel.
    workedLine(correction, {frac({f("c1")}, {f("c2")}), sign("×"), f("c3"), sign("="), f("c4")}, panel.width() / 2,
               280, panel.width() - 40, 44, {2});
    correction->setPos(right - panel.width(), 130 - panel.height() / 2);
    return v;
}


// ----------------------------------------------------------------------------- exercise 63

// The kinds of denominators, one row each: its button `bt<k>`, its label `l<k>` and its mark
// `f<k>`; the cursor `bt` stands on the chosen kind's mark (kind 1 as drawn).
View* optionDeno(double width)
{
    auto* o = new View(QStringLiteral("optionDeno"));
    o->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Dénominateurs"), 28, Palette::band, QSizeF(width, 40),
                      Qt::AlignLeft | Qt::AlignVCenter));
    const QStringList texts = {QStringLiteral("10, 100, 1 000 (identiques)"), QStringLiteral("10, 100, 1 000 (au hasard)"),
                               QStringLiteral("Identiques"), QStringLiteral("Multiples"), QStringLiteral("Quelconques")};
    const double rowH = 58, gap = 8, mark = 18;
    for (int k = 1; k <= 5; ++k) {
        // Rows follow each other every 66: the first starts at 48, under the heading, and the
        // fifth at 312, ending at 370.
        const double y = 48 + (k - 1) * (rowH + gap);
        o->add(Kit::card(QStringLiteral("bt%1").arg(k), QSizeF(width, rowH), Palette::light, rowH / 2))->setPos(0, y);
        auto* f = o->add(new Shape(QStringLiteral("f%1").arg(k)));
        f->addEllipse(QRectF(-mark / 2, -mark / 2, mark, mark), {}, Palette::grey, 3);
        f->setPos(rowH / 2, y + rowH / 2);
        auto* l = o->add(Kit::label(QStringLiteral("l%1").arg(k), texts[k - 1], 28, Palette::white,
                                    QSizeF(width - rowH - 12, rowH), Qt::AlignLeft | Qt::AlignVCenter));
        l->setPos(rowH, y);
        // The text is drawn in white and coloured by its tint, so a change of choice needs only a
        // new tint.
        l->setTint(k == 1 ? Palette::fieldRight : Palette::band);
        // The label lies over the button of its row; without this it could catch the press meant
        // for `bt<k>`. The cursor is switched off for the same reason.
        l->setMouseEnabled(false);
    }
    auto* cursor = o->add(new Shape(QStringLiteral("bt")));
    // With a radius of 13 it hides the ring under it, whose radius is 9. It is added last, to
    // stand over the rows.
    cursor->addEllipse(QRectF(-13, -13, 26, 26), Palette::fieldRight);
    cursor->setPos(o->child(u"f1")->pos());
    cursor->setMouseEnabled(false);
    return o;
}

View* menu63()
{
    QRectF c;
    View* v = Kit::configPanel(QSizeF(1200, 860),
                               QStringLiteral("Additionne et soustrais des fractions, au besoin en les réduisant au même "
                                              "dénominateur."),
                               &c);
    const double left = c.left() + 250;
    View* questions = v->add(Kit::questionBox());
    questions->setPos(left, c.top() + 70);
    const double toggleK = 0.9;
    for (int i = 0; i < 2; ++i) {
        View* t = v->add(kindToggle(QStringLiteral("bt0%1").arg(i + 1),
                                    i == 0 ? QStringLiteral("Additions") : QStringLiteral("Soustractions")));
        t->setScaleXY(toggleK);
        // A step of 104 leaves about 21 between the toggles, which are 92 × 0.9 = 82.8 high.
        t->setPos(left - t->width() / 2, c.top() + 170 + i * 104);
    }
    const double rightX = c.center().x() + 30;
    v->add(optionDeno(c.right() - rightX))->setPos(rightX, c.top());

    const QStringList texts = {QStringLiteral("Fraction irréductible"), QStringLiteral("Nombres relatifs"),
                               QStringLiteral("Détail des étapes")};
    // Each switch and its caption take their own width; the room left over spaces the three pairs
    // evenly, so a long caption never runs into the next switch.
    const double sliderY = c.top() + 470, captionGap = 12;
    View* sliders[3];
    TextField* captions[3];
    double used = 0;
    for (int i = 0; i < 3; ++i) {
        sliders[i] = v->add(Kit::slider(QStringLiteral("btradio0%1").arg(i + 1)));
        captions[i] = v->add(Kit::label(QStringLiteral("legende%1").arg(i + 1), texts[i], 25, Palette::band));
        used += sliders[i]->width() + captionGap + captions[i]->width();
    }
    // Three pairs leave four spaces: one at each end and two between. With 1104 of width and 904
    // used, each is 50. When the pairs need more than the width, the space is 0 and the row starts
    // at the left edge.
    const double space = std::max(0.0, (c.width() - used) / 4);
    double x = c.left() + space;
    for (int i = 0; i < 3; ++i) {
        // A slider is placed by its centre and a caption by its top-left corner, hence the half
        // width here and the half height below.
        sliders[i]->setPos(x + sliders[i]->width() / 2, sliderY);
        x += sliders[i]->width() + captionGap;
        captions[i]->setPos(x, sliderY - captions[i]->height() / 2);
        x += captions[i]->width() + space;
    }
    validationGroup(v, QStringLiteral("Choisis au moins une opération"));
    return v;
}

// ----------------------------------------------------------------------------- exercise 64

// The four levels, one row each: its button `bt<k>`, its box `c<k>` and its label `l<k>`;
// level 1 drawn chosen.
View* levelGroup64(double width)
{
    // Has the same name as the group of exercise 63, and the same `bt<k>` and `l<k>` inside.
    auto* o = new View(QStringLiteral("optionDeno"));
    o->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Niveau"), 28, Palette::band, QSizeF(width, 40),
                      Qt::AlignLeft | Qt::AlignVCenter));
    const QStringList texts = {QStringLiteral("1 : Calculs simples"), QStringLiteral("2 : Calculer puis simplifier"),
                               QStringLiteral("3 : Facteurs premiers"), QStringLiteral("4 : Calcul au brouillon")};
    const double rowH = 70, gap = 12, mark = 34;
    for (int k = 1; k <= 4; ++k) {
        const double y = 52 + (k - 1) * (rowH + gap);
        o->add(Kit::card(QStringLiteral("bt%1").arg(k), QSizeF(width, rowH), Palette::light, rowH / 2))->setPos(0, y);
        auto* c = o->add(Kit::card(QStringLiteral("c%1").arg(k), QSizeF(mark, mark), Palette::white, 10));
        // The box is centred on a point 35 in from the left, so it spans 18 to 52 and stays clear
        // of the label, which starts at 70.
        c->setPos(rowH / 2 - mark / 2, y + rowH / 2 - mark / 2);
        c->setTint(k == 1 ? Palette::fieldRight : Palette::choiceOff);
        c->setMouseEnabled(false);
        auto* l = o->add(Kit::label(QStringLiteral("l%1").arg(k), QStringLiteral("Niveau ") + texts[k - 1], 28,
                                    Palette::white, QSizeF(width - rowH - 12, rowH), Qt::AlignLeft | Qt::AlignVCenter));
        l->setPos(rowH, y);
        l->setTint(k == 1 ? Palette::fieldRight : Palette::band);
        l->setMouseEnabled(false);
    }
    return o;
}

View* menu64()
{
    QRectF c;
    View* v = Kit::configPanel(QSizeF(1200, 760),
                               QStringLiteral("Multiplie et divise des fractions, puis simplifie le résultat."), &c);
    const double left = c.left() + 250;
    v->add(Kit::questionBox())->setPos(left, c.top() + 70);
    for (int i = 0; i < 2; ++i) {
        View* t = v->add(kindToggle(QStringLiteral("bt0%1").arg(i + 1),
                                    i == 0 ? QStringLiteral("Multiplications") : QStringLiteral("Divisions")));
        t->setScaleXY(0.9);
        t->setPos(left - t->width() / 2, c.top() + 170 + i * 104);
    }
    const double rightX = c.center().x() - 10;
    v->add(levelGroup64(c.right() - rightX))->setPos(rightX, c.top());
    validationGroup(v, QStringLiteral("Choisis au moins une opération"));
    return v;
}

View* infos63()
{
    // The bar calls back with its `param` view and the rectangle left free in it. The rows are
    // added for state 2 alone, so they are absent from the other state.
    return Kit::settingsInfoBar(QSizeF(700, 300), [](View& param, const QRectF& free) {
        const QStringList captions = {QStringLiteral("Opérations :"), QStringLiteral("Dénominateurs :"),
                                      QStringLiteral("Fraction irréductible :"), QStringLiteral("Nombres relatifs :")};
        const double line = 54, capW = 290;
        for (int i = 0; i < 4; ++i) {
            const double y = free.top() + i * line;
            param.add(Kit::label(QStringLiteral("lib%1").arg(i + 1), captions[i], 24, Palette::grey, QSizeF(capW, line),
                                 Qt::AlignLeft | Qt::AlignVCenter),
                      {2})
                ->setPos(free.left(), y);
            // Starts empty, to be filled with the setting whose caption has the same number; it
            // takes the width the caption leaves.
            param.add(Kit::label(QStringLiteral("str%1").arg(i + 1), QString(), 28, Palette::band,
                                 QSizeF(free.width() - capW, line), Qt::AlignLeft | Qt::AlignVCenter),
                      {2})
                ->setPos(free.left() + capW, y);
        }
    });
}

}  // namespace

void registerMenu6Views(ViewFactory& f)
{
    // The builders are local to this file and reached through these names alone, so a name here
    // must match the one a screen is asked for by.
    f.add(QStringLiteral("Menu61"), menu61);
    f.add(QStringLiteral("Exo61"), exo61);
    f.add(QStringLiteral("Menu62"), menu62);
    f.add(QStringLiteral("Exo62"), exo62);
    f.add(QStringLiteral("Menu63"), menu63);
    f.add(QStringLiteral("Infos63"), infos63);
    f.add(QStringLiteral("Menu64"), menu64);
}
