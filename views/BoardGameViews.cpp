#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

// The views of the board games of menu 6: the reversi's level screen, band, turn indicator and
// end panel.

namespace {

const QColor ringBlue{0x22, 0x99, 0xCC};
const QColor rulesCard{0xF6, 0xF6, 0xF8};
const QColor bandCard{0x5C, 0x5A, 0x67};

Shape* token(const QString& name, double radius, const QColor& fill, const QColor& ring)
{
    auto* s = new Shape(name);
    s->addEllipse(QRectF(-radius, -radius, 2 * radius, 2 * radius), fill, ring, radius * 0.15);
    return s;
}

// The level screen, centred on its origin; its title `titre` and its rules `regles` are
// centred on their own origins so that the one drops and the other grows into place.
View* menu66()
{
    auto* v = new View;
    const QSizeF size(1000, 600);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    auto* titre = v->add(new View(QStringLiteral("titre")));
    const QSizeF titleBox(size.width() - 240, 76);
    titre->add(Kit::label(QStringLiteral("val"), QStringLiteral("Le reversi des fractions"), 58, Palette::blue, titleBox))
        ->setPos(-titleBox.width() / 2, -titleBox.height() / 2);
    titre->setY(-210);

    v->add(Kit::paragraph(QStringLiteral("description"),
                          QStringLiteral("Un jeu à deux : pose tes jetons sur les cases qui montrent la fraction "
                                         "demandée et prends ceux de ton adversaire !"),
                          28, Palette::band, QSizeF(size.width() - 140, 84)))
        ->setPos(tl.x() + 70, -160);

    View* box = v->add(Kit::levelBox());
    box->setScaleXY(1.2);
    box->setPos(-220, 20);
    v->add(Kit::levelInfo(QSizeF(420, 150), QString()))->setPos(20, -55);

    const double pad = 48, d = 84;
    v->add(Kit::roundButton(QStringLiteral("btClose"), d, Palette::red,
                            [](Shape& s, double dd) { Kit::iconCross(s, dd, Palette::white); }))
        ->setPos(size.width() / 2 - pad / 2 - d, tl.y() + pad / 2);
    const QSizeF bt(300, 96);
    v->add(Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), bt, Palette::green))
        ->setPos(-bt.width() / 2, size.height() / 2 - pad - bt.height());
    const QSizeF rb(250, 80);
    v->add(Kit::pillButton(QStringLiteral("btRegle"), QStringLiteral("Les règles"), rb, Palette::blue))
        ->setPos(tl.x() + pad, size.height() / 2 - pad - bt.height() + (bt.height() - rb.height()) / 2);

    // The rules, over the whole panel while they are open.
    auto* regles = v->add(new View(QStringLiteral("regles")));
    const QSizeF rs(size.width() - 40, size.height() - 40);
    regles->add(Kit::card(QStringLiteral("fond"), rs, rulesCard, 34))->setPos(-rs.width() / 2, -rs.height() / 2);
    regles->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Les règles du jeu"), 50, Palette::blue,
                           QSizeF(rs.width() - 80, 70)))
        ->setPos(-rs.width() / 2 + 40, -rs.height() / 2 + 24);
    regles->add(Kit::paragraph(
                    QStringLiteral("texte"),
                    QStringLiteral("Deux joueurs jouent chacun leur tour sur le même écran.\n"
                                   "Le bandeau demande une fraction d'une quantité : clique sur une case libre "
                                   "qui montre ce résultat.\n"
                                   "Si c'est juste, tu y poses ton jeton, et les jetons de l'adversaire enfermés en "
                                   "ligne droite entre ce jeton et un des tiens prennent ta couleur.\n"
                                   "Juste ou faux, c'est ensuite à l'autre joueur.\n"
                                   "Quand le plateau est plein, celui qui a le plus de jetons gagne."),
                    30, Palette::band, QSizeF(rs.width() - 100, rs.height() - 170), Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(-rs.width() / 2 + 50, -rs.height() / 2 + 110);
    regles->add(Kit::label(QStringLiteral("aide"), QStringLiteral("Clique pour fermer"), 24, Palette::grey,
                           QSizeF(rs.width() - 80, 36)))
        ->setPos(-rs.width() / 2 + 40, rs.height() / 2 - 52);
    return v;
}

// The band, its origin at its top-left corner: the question centred on x 257 above the two
// token counts, the mark `coche` under the count of the player to move.
View* bandeau66()
{
    auto* v = new View;
    const QSizeF size(515, 140);
    v->add(Kit::card(QStringLiteral("fond"), size, bandCard, 26));
    const double qy = 44;
    auto* frac = v->add(Kit::fraction(QStringLiteral("frac"), 32, Palette::white));
    frac->setPos(220, qy);
    auto* val = v->add(Kit::label(QStringLiteral("val"), QStringLiteral(" de 0"), 34, Palette::white));
    val->setPos(260, qy - val->naturalHeight() / 2);

    const double sy = 106;
    auto count = [&](const QString& name, double x, const QColor& fill, const QColor& ring) {
        v->add(token(QStringLiteral("jeton") + name.back(), 15, fill, ring))->setPos(x - 48, sy);
        auto* t = v->add(Kit::label(name, QStringLiteral("00"), 36, Palette::white, QSizeF(64, 44)));
        t->setPos(x - 20, sy - 22);
    };
    count(QStringLiteral("score1"), 130, Palette::blue, ringBlue);
    count(QStringLiteral("score2"), 358, Palette::red, Palette::darkRed);
    auto* coche = v->add(new Shape(QStringLiteral("coche")));
    coche->addRoundedRect(QRectF(-40, 130, 80, 6), 3, Palette::orange);
    coche->setX(130);
    return v;
}

// The turn indicator, centred on its origin: state 1 player 1's turn, state 2 player 2's.
View* tour66()
{
    auto* v = new View;
    v->setStateCount(2);
    const QSizeF size(260, 300);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 30))->setPos(-size.width() / 2, -size.height() / 2);
    const QSizeF line(size.width() - 30, 50);
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("À toi,"), 38, Palette::band, line))
        ->setPos(-line.width() / 2, -size.height() / 2 + 18);
    for (int state : {1, 2}) {
        const bool one = state == 1;
        v->add(token(QStringLiteral("jeton"), 60, one ? Palette::blue : Palette::red, one ? ringBlue : Palette::darkRed),
               {state})
            ->setPos(0, 0);
        v->add(Kit::label(QStringLiteral("joueur"), one ? QStringLiteral("joueur 1") : QStringLiteral("joueur 2"), 40,
                          one ? Palette::blue : Palette::red, line),
               {state})
            ->setPos(-line.width() / 2, size.height() / 2 - 18 - line.height());
    }
    return v;
}

// The end panel, centred on its origin.
View* finReversi()
{
    auto* v = new View;
    const QSizeF size(700, 420);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Partie terminée"), 64, Palette::blue,
                      QSizeF(size.width() - 80, 90)))
        ->setPos(tl + QPointF(40, 40));
    v->add(Kit::label(QStringLiteral("textBilan"), QString(), 40, Palette::band, QSizeF(size.width() - 80, 90)))
        ->setPos(tl + QPointF(40, 150));
    const QSizeF bt(220, 80);
    const double gap = 30, y = size.height() / 2 - 44 - bt.height();
    v->add(Kit::pillButton(QStringLiteral("btRefaire"), QStringLiteral("Rejouer"), bt, Palette::green))
        ->setPos(-bt.width() - gap / 2, y);
    v->add(Kit::pillButton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), bt, Palette::red))->setPos(gap / 2, y);
    return v;
}

}  // namespace

void registerBoardGameViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu66"), menu66);
    f.add(QStringLiteral("Bandeau66"), bandeau66);
    f.add(QStringLiteral("Tour66"), tour66);
    f.add(QStringLiteral("FinReversi"), finReversi);
}
