/*
 * Builds the settings panel and work view of exercise 21, on writing a division as a fraction, and
 * registers both. The equality is drawn by quotientStatement, used twice: large, with fields to
 * type in, on the work view, and small, with plain labels, in the correction. The correction is
 * built hidden over the keypad's place, with state 1 for a right answer and state 2 for a wrong
 * one.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

namespace {

View* menu21()
{
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 680),
                               QStringLiteral("Une fraction est aussi un quotient : complète les égalités "
                                              "entre une division et une fraction."),
                               &content);
    View* box = v->add(Kit::questionBox());
    box->setScaleXY(1.25);
    box->setPos(content.center());
    return v;
}

// The statement "t1 ÷ t2 = t4 / t3" laid out from its left end on its middle line: answer fields
// for the prefix "t", plain texts otherwise (the correction's "c"), shown in `states`.
constexpr double statementGap = 0.28;  // of a field's width

// Two fields and a bar of 1.2 field widths make 3.2, and there is a gap on each side of both
// signs, so four gaps. In all that is 4.32 field widths: 302.4 for a field of 70. It must be
// changed together with the steps in quotientStatement.
double statementWidth(double fieldWidth) { return fieldWidth * (3.2 + 4 * statementGap); }

void quotientStatement(View* v, const QString& prefix, const QPointF& origin, const QSizeF& fieldSize, double px,
                       std::initializer_list<int> states = {})
{
    const double gap = fieldSize.width() * statementGap;
    auto place = [&](View* child, const QPointF& at) {
        v->addChildView(child, states);
        child->setPos(at);
    };
    auto fieldAt = [&](int n, const QPointF& at) {
        // The frame is 8 larger than the field and shifted by 4, giving an even border, and is
        // added first to stay behind it. answerField receives no states, so `states` reaches the
        // frames and signs but not the fields; the call with prefix "t" leaves it empty.
        if (prefix == QLatin1String("t")) {
            place(Kit::card(QStringLiteral("cadre%1").arg(n), fieldSize + QSizeF(8, 8), QColor(0xDA, 0xD8, 0xE3),
                            fieldSize.height() * 0.24),
                  at - QPointF(4, 4));
            Kit::answerField(v, n, at, fieldSize, px);
        } else {
            place(Kit::label(QStringLiteral("%1%2").arg(prefix).arg(n), QString(), px, Palette::band, fieldSize), at);
        }
    };
    auto signAt = [&](const QString& name, const QString& text, double x) {
        // The box grows with the text size and is centred on x and on the middle line, so signs
        // stay aligned at both scales.
        const QSizeF box(px * 1.2, px * 1.4);
        place(Kit::label(prefix + name, text, px, Palette::band, box), QPointF(x - box.width() / 2, origin.y() - box.height() / 2));
    };
    const double midY = origin.y();
    // x advances by a field and a gap to the middle of a sign, then by another gap to the next
    // item. With fields of 130 the gap is 36.4.
    double x = origin.x();
    fieldAt(1, QPointF(x, midY - fieldSize.height() / 2));
    x += fieldSize.width() + gap;
    signAt(QStringLiteral("Div"), QStringLiteral("÷"), x);
    x += gap;
    fieldAt(2, QPointF(x, midY - fieldSize.height() / 2));
    x += fieldSize.width() + gap;
    signAt(QStringLiteral("Egal"), QStringLiteral("="), x);
    x += gap;
    const double barW = fieldSize.width() * 1.2;
    auto* bar = new Shape(prefix + QStringLiteral("Barre"));
    bar->addRoundedRect(QRectF(0, -4, barW, 8), 4, Palette::band);
    place(bar, QPointF(x, midY));
    // Centres the fields on the wider bar, which overhangs them by a tenth of a field on each
    // side: 13 for a width of 130.
    const double fx = x + (barW - fieldSize.width()) / 2;
    // Field 4 is the numerator and field 3 the denominator, so the numbers do not run from top to
    // bottom. Both keep 14 from the middle line, which leaves 10 clear of the 8-thick bar.
    fieldAt(4, QPointF(fx, midY - 14 - fieldSize.height()));
    fieldAt(3, QPointF(fx, midY + 14));
}

View* exo21()
{
    auto* v = new View;
    const QSizeF size(1160, 640);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    auto* fond = v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    fond->setPos(tl);

    auto* msg = v->add(Kit::label(QStringLiteral("msg"), QStringLiteral("Complète l'égalité avec le clavier."), 34,
                                  Palette::band, QSizeF(660, 60)));
    msg->setPos(tl + QPointF(40, 40));

    quotientStatement(v, QStringLiteral("t"), QPointF(tl.x() + 50, 30), QSizeF(130, 110), 64);

    View* keypad = v->add(Kit::keypad(QStringLiteral("clavier10"), true));
    // Fit the height before placing: the position depends on the width, to keep the right edge 40
    // inside the card.
    keypad->fitHeight(size.height() - 80);
    keypad->setPos(size.width() / 2 - 40 - keypad->width() / 2, 0);

    // The correction takes the keypad's place once the answer is checked.
    auto* correction = v->add(new View(QStringLiteral("correction")));
    const QSizeF panel(400, size.height() - 80);
    correction->add(Kit::card(QStringLiteral("fond"), panel, Palette::light, 32), {1, 2});
    auto* bravo = correction->add(Kit::label(QStringLiteral("bravo"), QStringLiteral("Bravo !"), 72, Palette::green,
                                             QSizeF(panel.width(), 140)), {1});
    bravo->setPos(0, 120);
    auto* juste = correction->add(Kit::label(QStringLiteral("juste"), QStringLiteral("Ton égalité est juste."), 30,
                                             Palette::band, QSizeF(panel.width() - 40, 60)), {1});
    juste->setPos(20, 270);
    auto* titre = correction->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Une bonne réponse :"), 32,
                                             Palette::band, QSizeF(panel.width() - 40, 60)), {2});
    titre->setPos(20, 50);
    const QSizeF small(70, 60);
    // Centres the small statement in the 400-wide panel: (400 - 302.4) / 2 = 48.8 from the left
    // edge.
    quotientStatement(correction, QStringLiteral("c"), QPointF(panel.width() / 2 - statementWidth(small.width()) / 2, 290),
                      small, 44, {2});
    auto* suite = correction->add(Kit::label(QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26,
                                             Palette::grey, QSizeF(panel.width() - 40, 50)), {1, 2});
    suite->setPos(20, panel.height() - 90);
    correction->setStateCount(2);
    // Same height and same right edge as the keypad, so the panel comes up in its place; being
    // added later, it lies above.
    correction->setPos(size.width() / 2 - 40 - panel.width(), -panel.height() / 2);
    correction->setVisible(false);
    return v;
}

}  // namespace

void registerMenu4Views(ViewFactory& f)
{
    f.add(QStringLiteral("Menu21"), menu21);
    f.add(QStringLiteral("Exo21"), exo21);
}
