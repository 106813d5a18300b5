/*
 * Builds the panels, bands, tracks and pieces as trees of named children, then registers the
 * builders with the factory under string names. A panel gets its origin at its centre in one of
 * two ways: its children are laid out from `tl`, minus half the size, or they are laid out from
 * zero and the finished tree goes through Kit::centred. In a view with a state count, a child
 * added with a list of states belongs to those states, and a child added without one serves them
 * all. The builders share no changing state, only colours and small helpers.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

// The views of the board games of menu 6: the reversi's level screen, band, turn indicator and
// end panel; the domino chain's panel, band, tracks, dominoes, check button and end panels.

namespace {

// Rim of player 1's blue token; player 2's red one takes Palette::darkRed instead.
const QColor ringBlue{0x22, 0x99, 0xCC};
const QColor rulesCard{0xF6, 0xF6, 0xF8};
const QColor bandCard{0x5C, 0x5A, 0x67};

// The circle is drawn around the shape's own origin, so setPos places its centre, whereas the
// cards and labels are placed by their top-left corner. The rim is 15 % of the radius: 9 wide for
// the turn indicator's radius of 60.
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
    // The 240 taken off the width keep the title clear of the close button: the box ends at x 380
    // and the button starts at 392.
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
    // Lower than the start button beside it, so half the difference in height, 8, is added to give
    // both the same middle line.
    const QSizeF rb(250, 80);
    v->add(Kit::pillButton(QStringLiteral("btRegle"), QStringLiteral("Les règles"), rb, Palette::blue))
        ->setPos(tl.x() + pad, size.height() / 2 - pad - bt.height() + (bt.height() - rb.height()) / 2);

    // The rules, over the whole panel while they are open.
    auto* regles = v->add(new View(QStringLiteral("regles")));
    // Added after everything else so that it lies on top. The card reaches 480 by 280 from the
    // centre, enough to hide the close button too, whose outer corner is at (476, -276).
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
    // Places one player's token and count. The last character of the name goes to the token,
    // `score2` giving `jeton2`, so the name has to end in the player's digit. With x 130 the token
    // is centred on 82 and the count's box runs from 110 to 174.
    auto count = [&](const QString& name, double x, const QColor& fill, const QColor& ring) {
        v->add(token(QStringLiteral("jeton") + name.back(), 15, fill, ring))->setPos(x - 48, sy);
        auto* t = v->add(Kit::label(name, QStringLiteral("00"), 36, Palette::white, QSizeF(64, 44)));
        t->setPos(x - 20, sy - 22);
    };
    count(QStringLiteral("score1"), 130, Palette::blue, ringBlue);
    count(QStringLiteral("score2"), 358, Palette::red, Palette::darkRed);
    // The bar's height is fixed in the drawing and it is centred on its own x 0, so passing it
    // from one player to the other takes only a change of x, between the 130 and 358 given to the
    // counts. It starts under player 1.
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
    // Each state has its own `jeton` and its own `joueur`, so each of these names stands for two
    // children, and a change made to one leaves the other as it was.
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


// ------------------------------------------------------------------------------ dominoes

// A slot of a track, in track units: a domino's footprint (200 × 100, or 100 × 200 when it
// lies across) and the rotation a domino takes on it.
struct Slot {
    QRectF rect;
    // In degrees, following the chain: 0 where it runs right, 90 down, 180 left, 270 up. Upright
    // footprints take 90 or 270, the others 0 or 180.
    int tourne;
};

// The closed rings. Along increasing slot numbers each domino's result half (its left half
// at rotation 0) meets the operation half of the domino on the slot before; the free middle
// of each ring holds the home places.
std::vector<Slot> trackSlots(int n)
{
    // Both helpers take the top-left corner of the footprint, so an entry below can be checked
    // against the one before it: the two must share an edge where their halves meet.
    auto h = [](double x, double y, int r) { return Slot{QRectF(x, y, 200, 100), r}; };
    auto v = [](double x, double y, int r) { return Slot{QRectF(x, y, 100, 200), r}; };
    switch (n) {
    // A ring of 800 × 400. The right half of slot 3 covers x 700 to 800, and slot 4 hangs under it
    // from (700, 100): rotation 90 carries its result half to the top, against that right half.
    // Slot 10 fills the top-left corner and its right end touches slot 1, which closes the ring.
    case 10:
        return {h(200, 0, 0),   h(400, 0, 0),   h(600, 0, 0),   v(700, 100, 90), h(600, 300, 180),
                h(400, 300, 180), h(200, 300, 180), h(0, 300, 180), v(0, 100, 270),  h(0, 0, 0)};
    case 14:
        return {h(0, 0, 0),       h(200, 0, 0),     h(400, 0, 0),     h(600, 0, 0),     h(800, 0, 0),
                v(900, 100, 90),  v(900, 300, 90),  h(800, 500, 180), h(600, 500, 180), h(400, 500, 180),
                h(200, 500, 180), h(0, 500, 180),   v(0, 300, 270),   v(0, 100, 270)};
    // Eighteen slots, returned for any number other than 10 and 14, so a new size needs its own
    // case. The ring is 1200 × 600 with a dip in its top side: slot 3 goes down at x 300, slots 4
    // and 5 run along y 200, and slot 6 climbs back at x 800 with rotation 270.
    default:
        return {h(0, 0, 0),        h(200, 0, 0),      v(300, 100, 90),   h(400, 200, 0),    h(600, 200, 0),
                v(800, 100, 270),  h(800, 0, 0),      h(1000, 0, 0),     v(1100, 100, 90),  v(1100, 300, 90),
                h(1000, 500, 180), h(800, 500, 180),  h(600, 500, 180),  h(400, 500, 180),  h(200, 500, 180),
                h(0, 500, 180),    v(0, 300, 270),    v(0, 100, 270)};
    }
}

const QColor trackColour{0x5C, 0x5A, 0x67};
const QColor slotColour{0x7E, 0x7C, 0x8A};
const QColor dominoEdge{0xD8, 0xD6, 0xE0};

// A track centred on its origin: a dark ring under its slots `domino1`..., each centred on
// its own origin and carrying its rotation in the property `tourne`.
View* piste(int n)
{
    auto* v = new View;
    // One shape collects the ring pieces of all the slots. It is added before the first slot, so a
    // piece drawn later in the loop still lies under the slots already placed.
    auto* ring = v->add(new Shape(QStringLiteral("fond")));
    int k = 0;
    for (const Slot& s : trackSlots(n)) {
        // Each piece spills 12 past its slot, so neighbouring pieces overlap by 24 and join into
        // one band.
        ring->addRoundedRect(s.rect.adjusted(-12, -12, 12, 12), 26, trackColour);
        auto* slot = v->add(new Shape(QStringLiteral("domino%1").arg(++k)));
        const QRectF local(-s.rect.width() / 2, -s.rect.height() / 2, s.rect.width(), s.rect.height());
        slot->addRoundedRect(local.adjusted(4, 4, -4, -4), 14, slotColour);
        slot->setPos(s.rect.center());
        // Recorded, not applied: an upright slot already has an upright rect, and turning it as
        // well would lay it across the ring and tilt its number. The angle is meant for the domino
        // that lands here.
        slot->setProperty("tourne", s.tourne);
        auto* num = slot->add(Kit::label(QStringLiteral("n"), QString::number(k), 30, trackColour, QSizeF(60, 40)));
        num->setPos(-30, -20);
    }
    return Kit::centred(v);
}

// A domino centred on its origin, 200 × 100: the result half on the left (`num3`, `barre`,
// `deno3`), the operation on the right (`num1`/`deno1` `operateur` `num2`/`deno2`), its
// number `id` and the target `cible` that touches the slots.
View* domino()
{
    auto* v = new View;
    v->add(new Shape(QStringLiteral("fond")))
        ->addRoundedRect(QRectF(-100, -50, 200, 100), 14, Palette::white, dominoEdge, 3);
    v->add(new Shape(QStringLiteral("milieu")))->addRect(QRectF(-1.5, -38, 3, 76), dominoEdge);
    // Centres an empty text box on (cx, cy). The box is 1.25 times the text size high, hence the
    // 0.625 for half of it. For `num3`, size 30 at y -20, it runs from y -38.75 to -1.25, just
    // above the bar around y 0.
    auto term = [&](const QString& name, double cx, double cy, double px, double w) {
        v->add(Kit::label(name, QString(), px, Palette::band, QSizeF(w, px * 1.25)))->setPos(cx - w / 2, cy - px * 0.625);
    };
    term(QStringLiteral("num3"), -50, -20, 30, 84);
    v->add(new Shape(QStringLiteral("barre")))->addRoundedRect(QRectF(-80, -1.5, 60, 3), 1.5, Palette::band);
    term(QStringLiteral("deno3"), -50, 20, 30, 84);
    // The operation has to fit in the right half: its fractions are centred on x 24 and 76 in
    // boxes 40 wide, which stay between 4 and 96, and the sign stands midway on x 50.
    term(QStringLiteral("num1"), 24, -17, 22, 40);
    term(QStringLiteral("deno1"), 24, 17, 22, 40);
    v->add(new Shape(QStringLiteral("barre1")))->addRoundedRect(QRectF(8, -1, 32, 2), 1, Palette::band);
    term(QStringLiteral("operateur"), 50, 0, 24, 22);
    term(QStringLiteral("num2"), 76, -17, 22, 40);
    term(QStringLiteral("deno2"), 76, 17, 22, 40);
    v->add(new Shape(QStringLiteral("barre2")))->addRoundedRect(QRectF(60, -1, 32, 2), 1, Palette::band);
    term(QStringLiteral("id"), 0, 38, 12, 40);
    // Narrower than a slot lying across: a domino let go straight over a corner slot touches
    // that slot only.
    v->add(new Shape(QStringLiteral("cible")))->addRect(QRectF(-40, -25, 80, 50), Palette::white, 0);
    return v;
}

// The band, its origin at its top middle, wide enough for the widest stage: the try number,
// the gauge, the chronometer and the button that sends the dominoes home.
View* bandeauExo67()
{
    auto* v = new View;
    const double h = 100, w = 2600;
    v->add(new Shape(QStringLiteral("fond")))->addRect(QRectF(-w / 2, 0, w, h), Palette::band);
    v->add(Kit::label(QStringLiteral("tEssai"), QStringLiteral("Essai"), 32, Palette::grey, QSizeF(100, 50)))
        ->setPos(-560, 25);
    const QSizeF pastille(60, 60);
    v->add(Kit::card(QStringLiteral("cadreEssai"), pastille, bandCard, 30))->setPos(-455, 20);
    v->add(Kit::label(QStringLiteral("essais"), QStringLiteral("1"), 38, Palette::white, pastille))->setPos(-455, 20);
    v->add(Kit::card(QStringLiteral("fondJauge"), QSizeF(210, 30), bandCard, 15))->setPos(-360, 35);
    // Drawn from its own x 0 rightwards, so a horizontal scale shortens it towards its left end.
    // At 190 × 16 in a groove of 210 × 30, it leaves 10 at each end and 7 above and below.
    auto* jauge = v->add(new Shape(QStringLiteral("jauge")));
    jauge->addRoundedRect(QRectF(0, 0, 190, 16), 8, Palette::green);
    jauge->setPos(-350, 42);
    const QSizeF pill(200, 64);
    v->add(Kit::card(QStringLiteral("cadre"), pill, bandCard, pill.height() / 2))->setPos(-pill.width() / 2, 18);
    v->add(Kit::label(QStringLiteral("duree"), QStringLiteral("00:00"), 42, Palette::white, pill))
        ->setPos(-pill.width() / 2, 18);
    v->add(Kit::pillButton(QStringLiteral("btReplace"), QStringLiteral("Tout replacer"), QSizeF(250, 64), Palette::blue))
        ->setPos(180, 18);
    return v;
}

// The check button, centred on its origin.
View* btValide()
{
    return Kit::centred(Kit::iconButton(QStringLiteral("btValide"), QStringLiteral("Vérifier"), QSizeF(520, 160),
                                        Palette::green, [](Shape& s, double d) { Kit::iconCheck(s, d, Palette::white); }));
}

// The end panels, centred on their origins.
View* clipGagne()
{
    auto* v = new View;
    const QSizeF size(600, 460);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Bravo !"), 60, Palette::green, QSizeF(size.width(), 80)))
        ->setY(24);
    v->add(Kit::label(QStringLiteral("duree"), QStringLiteral("00:00"), 34, Palette::grey, QSizeF(size.width(), 44)))
        ->setY(104);
    v->add(Kit::fiveStars())->setPos(size.width() / 2, 190);
    v->add(Kit::label(QStringLiteral("scoreT"), QStringLiteral("0 %"), 84, Palette::band, QSizeF(400, 100)))
        ->setPos(100, 226);
    const QSizeF bt(280, 70);
    v->add(Kit::iconButton(QStringLiteral("btqrcode"), QStringLiteral("Code résultat"), bt, Palette::blue,
                           [](Shape& s, double d) { Kit::iconQr(s, d, Palette::white); }))
        ->setPos((size.width() - bt.width()) / 2, size.height() - 40 - bt.height());
    return Kit::centred(v);
}

// State 1 is a lost try with others left, state 2 the last one; the state picks the sentence and
// the button, while the title and `msg` are common to both. In state 1 `nbEssais` has to be
// rewritten unless exactly three tries remain, as its text here is fixed.
View* clipPerdu()
{
    auto* v = new View;
    v->setStateCount(2);
    const QSizeF size(600, 460);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Perdu !"), 64, Palette::red, QSizeF(size.width(), 90)))
        ->setY(40);
    v->add(Kit::paragraph(QStringLiteral("msg"), QStringLiteral("La chaîne n'est pas juste."), 34, Palette::band,
                          QSizeF(size.width() - 80, 50)))
        ->setPos(40, 140);
    v->add(Kit::paragraph(QStringLiteral("nbEssais"), QStringLiteral("Il reste encore trois essais."), 32, Palette::band,
                          QSizeF(size.width() - 80, 90)),
           {1})
        ->setPos(40, 200);
    v->add(Kit::paragraph(QStringLiteral("fin"), QStringLiteral("Tu as utilisé tes quatre essais."), 32, Palette::band,
                          QSizeF(size.width() - 80, 90)),
           {2})
        ->setPos(40, 200);
    const QSizeF bt(320, 76);
    // One place serves both buttons, since they belong to different states; the two sentences
    // above share (40, 200) for the same reason.
    const QPointF at((size.width() - bt.width()) / 2, size.height() - 44 - bt.height());
    v->add(Kit::pillButton(QStringLiteral("btNouvelEssai"), QStringLiteral("Nouvel essai"), bt, Palette::green), {1})
        ->setPos(at);
    v->add(Kit::pillButton(QStringLiteral("btVoirSolution"), QStringLiteral("Voir la solution"), bt, Palette::blue), {2})
        ->setPos(at);
    return Kit::centred(v);
}

// The configuration panel, centred on its origin: the number of dominoes (t1-t3), the
// operations (o1-o4, each with its sign pictures `signe`: state 2k - 1 off, 2k on), relative
// numbers (btradio01) and the validate button under its cover `noValide`.
View* menu67()
{
    auto* v = new View;
    const QSizeF size(1000, 720);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);
    v->add(Kit::paragraph(QStringLiteral("description"),
                          QStringLiteral("Relie les dominos : chaque opération est suivie du domino qui porte son "
                                         "résultat, jusqu'à refermer la chaîne."),
                          28, Palette::band, QSizeF(size.width() - 280, 84)))
        ->setPos(tl.x() + 140, tl.y() + 40);  // clear of the close button

    v->add(Kit::label(QStringLiteral("tDominos"), QStringLiteral("Nombre de dominos"), 30, Palette::band,
                      QSizeF(400, 44)))
        ->setPos(-200, tl.y() + 140);
    const QSizeF nb(150, 76);
    // The captions come out as 10, 14 and 18, the sizes registered as tracks. Another size here
    // also needs a case in trackSlots and an entry in the registration loop.
    for (int k = 0; k < 3; ++k) {
        View* b = v->add(Kit::pillButton(QStringLiteral("t%1").arg(k + 1), QStringLiteral("%1").arg(10 + 4 * k), nb,
                                         Palette::grey, Palette::band));
        b->setPos(-nb.width() * 1.5 - 30 + k * (nb.width() + 30), tl.y() + 194);
    }

    v->add(Kit::label(QStringLiteral("tOperations"), QStringLiteral("Opérations"), 30, Palette::band, QSizeF(400, 44)))
        ->setPos(-200, tl.y() + 300);
    const QStringList noms{QStringLiteral("Additions"), QStringLiteral("Soustractions"),
                           QStringLiteral("Multiplications"), QStringLiteral("Divisions")};
    const QStringList signes{QStringLiteral("+"), QStringLiteral("−"), QStringLiteral("×"), QStringLiteral("÷")};
    const QSizeF op(420, 70);
    for (int k = 0; k < 4; ++k) {
        auto* o = v->add(new View(QStringLiteral("o%1").arg(k + 1)));
        o->add(Kit::card(QStringLiteral("fond"), op, Palette::grey, op.height() / 2));
        o->add(Kit::label(QStringLiteral("val"), noms[k], 28, Palette::band, QSizeF(op.width() - 90, op.height())))
            ->setX(80);
        auto* signe = o->add(new View(QStringLiteral("signe")));
        // Every row gets all four signs, each off and on, and the loop does not pick the row's
        // own: that is left to whoever sets the state. For `o3`, the multiplications, j = 2 gives
        // 2 × 2 + 1 + on, so state 5 is off and 6 on.
        signe->setStateCount(8);
        for (int j = 0; j < 4; ++j) {
            for (int on = 0; on < 2; ++on) {
                const QSizeF disc(54, 54);
                signe->add(Kit::card(QStringLiteral("disque"), disc, on ? Palette::white : Palette::band, 27),
                           {2 * j + 1 + on});
                signe->add(Kit::label(QStringLiteral("glyphe"), signes[j], 40, on ? Palette::band : Palette::grey, disc),
                           {2 * j + 1 + on});
            }
        }
        signe->setPos(10, 8);
        // A press is to land on the row itself rather than on its label or disc, so that the row's
        // name tells the operation.
        o->setMouseChildren(false);
        o->setHandCursor(true);
        // The remainder picks the column, x -440 or 20, and the integer division the row, 90
        // apart. For k = 2 that is the left column at y -6 + 90 = 84.
        o->setPos(k % 2 ? 20 : -op.width() - 20, tl.y() + 354 + (k / 2) * (op.height() + 20));
    }

    v->add(Kit::label(QStringLiteral("tRelatif"), QStringLiteral("Nombres relatifs"), 28, Palette::band,
                      QSizeF(260, 50), Qt::AlignRight | Qt::AlignVCenter))
        ->setPos(-260 - 40, tl.y() + 540);
    v->add(Kit::slider(QStringLiteral("btradio01")))->setPos(30, tl.y() + 565);

    const double pad = 48, d = 84;
    v->add(Kit::roundButton(QStringLiteral("btClose"), d, Palette::red,
                            [](Shape& s, double dd) { Kit::iconCross(s, dd, Palette::white); }))
        ->setPos(size.width() / 2 - pad / 2 - d, tl.y() + pad / 2);
    auto* validation = v->add(new View(QStringLiteral("validation")));
    const QSizeF bt(300, 90);
    validation->add(Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), bt, Palette::green));
    // Added after the button to lie over it, with the same size and rounding. At 0.85 it lets the
    // button show through faintly, and because it catches the mouse the button gets no press until
    // the cover is hidden. Nothing here hides it, so a new panel has its button locked.
    auto* cover = validation->add(Kit::card(QStringLiteral("noValide"), bt, Palette::light, bt.height() / 2));
    cover->setAlpha(0.85);
    cover->setCatchesMouse(true);
    validation->setPos(-bt.width() / 2, size.height() / 2 - 36 - bt.height());
    return v;
}

}  // namespace

// Hands over the functions themselves, not finished views, so nothing is built at registration.
// The strings are the keys of the views: renaming one here means renaming it wherever it is
// requested.
void registerBoardGameViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu66"), menu66);
    f.add(QStringLiteral("Bandeau66"), bandeau66);
    f.add(QStringLiteral("Tour66"), tour66);
    f.add(QStringLiteral("FinReversi"), finReversi);
    f.add(QStringLiteral("Menu67"), menu67);
    f.add(QStringLiteral("BandeauExo67"), bandeauExo67);
    // The tracks share one builder, so a lambda carries the number. It is captured by value
    // because the loop variable is gone once registration returns, and a reference to it would
    // dangle.
    for (int n : {10, 14, 18})
        f.add(QStringLiteral("piste_%1").arg(n), [n] { return piste(n); });
    f.add(QStringLiteral("Domino"), domino);
    f.add(QStringLiteral("btValide"), btValide);
    f.add(QStringLiteral("Clip_gagne"), clipGagne);
    f.add(QStringLiteral("Clip_perdu"), clipPerdu);
}
