/*
 * Builds the two-state window in which a pupil types two names, then sees them beside the place
 * kept for a code, and registers its builder as "CodeQR". The name fields and the alert line are
 * shared by both states: the window's onState handler moves, recolours and refits them, while the
 * other items belong to one state. The names' type size is worked out by fitName, on a change of
 * state as well as during typing. The handler must be set before the first gotoState, since
 * nothing else positions those three shared items.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <QFontMetricsF>

#include <cmath>
#include <utility>

namespace {

constexpr QSizeF windowSize{1024, 391};

// Where a name field sits in each state: editable on a white card in state 1, a read-only
// line on the band in state 2.
struct NamePlace {
    QPointF pos;
    QSizeF box;
    double px;
    QColor color;
};
constexpr double inputPx = 30, displayPx = 32;
const NamePlace nomPlaces[2] = {{{199, 149}, {292, 58}, inputPx, Palette::band},
                                {{199, 88.25}, {381, 52}, displayPx, Palette::white}};
// In state 1 the fields stand side by side, at x 199 to 491 and 533 to 825. In state 2 they are
// stacked, at y 88.25 to 140.25 and 149 to 201.
const NamePlace prenomPlaces[2] = {{{533, 149}, {292, 58}, inputPx, Palette::band},
                                   {{199, 149}, {381, 52}, displayPx, Palette::white}};

// A long name shrinks its type rather than wrap or run out of its box.
void fitName(TextField* field, double px)
{
    // The text is measured at the full size px, on a copy of the font, so a name that gets shorter
    // grows back. A 292-wide box has room 284: a text 355 wide at size 30 gets floor(30 * 284 /
    // 355) = 24.
    QFont f = field->font();
    f.setPixelSize(int(px));
    const double room = field->box().width() - 8;  // the editor's margins and the caret
    const double w = QFontMetricsF(f).horizontalAdvance(field->text());
    const double fitted = w > room ? std::floor(px * room / w) : px;
    if (fitted != field->fontSize())
        field->setFontSize(fitted);
}

void placeName(TextField* field, const NamePlace& place)
{
    // The box has to change before fitName runs, because the fit is computed from the box's width.
    field->setPos(place.pos);
    field->setBox(place.box);
    field->setColor(place.color);
    fitName(field, place.px);
}

TextField* nameField(const QString& name)
{
    auto* t = Kit::label(name, QString(), inputPx, Palette::band, nomPlaces[0].box, Qt::AlignLeft | Qt::AlignVCenter);
    // Typing (state 1 only) refits the name to its box.
    QObject::connect(t, &TextField::textEdited, t, [t] { fitName(t, inputPx); });
    return t;
}

TextField* line(const QString& name, const QString& text, double px, const QColor& color, const QRectF& r,
                Qt::Alignment align = Qt::AlignCenter)
{
    auto* t = Kit::label(name, text, px, color, r.size(), align);
    t->setPos(r.topLeft());
    return t;
}

View* button(const QString& name, const QString& text, const QColor& color, const QRectF& r)
{
    View* b = Kit::pillButton(name, text, r.size(), color);
    b->setPos(r.topLeft());
    return b;
}

// The result-code window, origin top-left. State 1: the pupil types both names. State 2: the
// names read-only beside the code, which the window draws over `cibleQR`.
View* codeQR()
{
    auto* v = new Shape;
    v->addRect(QRectF(QPointF(0, 0), windowSize), Palette::band, 0);  // the window's extent

    // State 1, input.
    v->add(line(QStringLiteral("titre"), QStringLiteral("Écris ton nom et ton prénom"), 36, Palette::white,
                QRectF(40, 28, 944, 52)),
           {1});
    v->add(line(QStringLiteral("tNom"), QStringLiteral("Nom"), 24, Palette::light, QRectF(nomPlaces[0].pos.x(), 104, 292, 36),
                Qt::AlignLeft | Qt::AlignVCenter),
           {1});
    v->add(line(QStringLiteral("tPrenom"), QStringLiteral("Prénom"), 24, Palette::light, QRectF(prenomPlaces[0].pos.x(), 104, 292, 36),
                Qt::AlignLeft | Qt::AlignVCenter),
           {1});
    for (auto [name, place] : {std::pair{u"fondNom", &nomPlaces[0]}, std::pair{u"fondPrenom", &prenomPlaces[0]}}) {
        // The card is 20 wider than its field and starts 10 to its left, which leaves white on
        // both sides of the text: 189 to 501 for the first field.
        Shape* fond = Kit::card(QString::fromUtf16(name), place->box + QSizeF(20, 0), Palette::white, 14);
        fond->setPos(place->pos - QPointF(10, 0));
        v->add(fond, {1});
    }
    // The two buttons span 272 to 502 and 522 to 752, a pair centred on 512, the middle of the
    // window.
    v->add(button(QStringLiteral("btValider"), QStringLiteral("Valider"), Palette::green, QRectF(272, 278, 230, 72)),
           {1});
    v->add(button(QStringLiteral("btFermer"), QStringLiteral("Fermer"), Palette::red, QRectF(522, 278, 230, 72)),
           {1});

    // State 2, display.
    v->add(line(QStringLiteral("consigne"), QStringLiteral("Montre ce code à ton professeur."), 28, Palette::white,
                QRectF(40, 22, 560, 48)),
           {2});
    v->add(line(QStringLiteral("tNom"), QStringLiteral("Nom"), 24, Palette::light,
                QRectF(40, nomPlaces[1].pos.y(), 145, nomPlaces[1].box.height()), Qt::AlignRight | Qt::AlignVCenter),
           {2});
    v->add(line(QStringLiteral("tPrenom"), QStringLiteral("Prénom"), 24, Palette::light,
                QRectF(40, prenomPlaces[1].pos.y(), 145, prenomPlaces[1].box.height()),
                Qt::AlignRight | Qt::AlignVCenter),
           {2});
    v->add(button(QStringLiteral("btModifier"), QStringLiteral("Modifier"), Palette::orange, QRectF(60, 264, 250, 72)),
           {2});
    v->add(button(QStringLiteral("btQuitter"), QStringLiteral("Fermer"), Palette::red, QRectF(330, 264, 250, 72)),
           {2});
    // Centred in the window's height: (391 - 330) / 2 = 30.5. `cibleQR`, 300 wide, then sits 15
    // inside it on each side, so these two positions have to move together.
    v->add(Kit::card(QStringLiteral("cadreQR"), {330, 330}, Palette::white, 24), {2})->setPos(644, 30.5);
    // White like its frame, so that no seam shows around the code drawn over it.
    auto* cible = v->add(new Shape(QStringLiteral("cibleQR")), {2});
    cible->addRect(QRectF(0, 0, 300, 300), Palette::white);
    cible->setPos(659, 45.5);

    // Both states.
    auto* nom = v->add(nameField(QStringLiteral("ch_Nom")));
    auto* prenom = v->add(nameField(QStringLiteral("ch_Prenom")));
    auto* alerte = v->add(Kit::label(QStringLiteral("alerte"), QString(), 24, Palette::orange, {944, 40}));

    v->onState = [nom, prenom, alerte](View&, int state) {
        const int i = state == 2 ? 1 : 0;
        for (TextField* f : {nom, prenom})
            f->setInput(i == 0);
        placeName(nom, nomPlaces[i]);
        placeName(prenom, prenomPlaces[i]);
        // Going back to state 1 clears the alert, while entering state 2 keeps its text. There the
        // line is cut to 560, ending at x 600, short of the code's frame at 644.
        if (i == 0) {
            alerte->setText(QString());
            alerte->setBox({944, 40});
            alerte->setPos(40, 222);
        } else {
            alerte->setBox({560, 40});
            alerte->setPos(40, 212);
        }
    };
    v->gotoState(1);
    return v;
}

}  // namespace

void registerResultCodeViews(ViewFactory& f)
{
    f.add(QStringLiteral("CodeQR"), codeQR);
}
