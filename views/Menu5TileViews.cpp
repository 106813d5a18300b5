/*
 * Builds the view trees of three exercises and hands the builder functions to a ViewFactory under
 * string keys. A call to a builder allocates a new tree and returns its root without a parent, so
 * two calls share nothing. Children carry an object name and, where needed, the states they belong
 * to; an exercise reaches them by name and switches states to go from answering to the correction.
 * Fields that depend on the question start empty, and several tiles and boxes get no position
 * here. Names and state numbers are therefore a contract with the exercise code, and changing one
 * means changing both sides.
 */
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

// Menu 5's number-tile exercises (52, 53, 54): their panels, work views and tiles. Work views
// have their origin at their centre, but for the tiles' own coordinates where they are given.

namespace {

// `box` is in the parent's coordinates: its size goes to the paragraph and its corner becomes the
// position. An empty `states` ties the field to no state, which is how `msg` in exo53 shows in
// both of them.
TextField* text(View* parent, const QString& name, const QString& s, double px, const QColor& c, const QRectF& box,
                std::initializer_list<int> states = {})
{
    TextField* t = parent->add(Kit::paragraph(name, s, px, c, box.size()), states);
    t->setPos(box.topLeft());
    return t;
}

void continueLine(View* parent, const QRectF& panel, std::initializer_list<int> states)
{
    // Measured from the panel's bottom so that it follows the panel's height: 38 high with 8 left
    // below. For exo54's panel, which ends at y 216, the line runs from 170 to 208.
    text(parent, QStringLiteral("suite"), QStringLiteral("Clique pour continuer."), 26, Palette::grey,
         QRectF(panel.left(), panel.bottom() - 46, panel.width(), 38), states);
}

// A drop zone centred on its origin.
Shape* zone(const QString& name, const QSizeF& size)
{
    auto* z = new Shape(name);
    // Drawn from minus half the size, so that setPos() gives the centre. A 124 by 90 zone covers
    // (-62, -45) to (62, 45), and a tile centred on its own origin fits it by taking the same
    // position.
    z->addRoundedRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), 18, Palette::light,
                      Palette::grey, 4);
    return z;
}

// A number tile centred on its origin: its background `fond`, drawn white for the exercise to
// tint, and its number `val`.
View* numberTile(const QString& name, const QSizeF& size, double px)
{
    auto* t = new View(name);
    // Until `fond` is tinted, the white number cannot be seen on it. The label is inset by 4 on
    // each side: for a 106 by 74 tile the card starts at (-53, -37) and the 98 by 66 label at
    // (-49, -33).
    t->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 18))->setPos(-size.width() / 2, -size.height() / 2);
    t->add(Kit::label(QStringLiteral("val"), QString(), px, Palette::white, size - QSizeF(8, 8)))
        ->setPos(-size.width() / 2 + 4, -size.height() / 2 + 4);
    return t;
}

View* questionsPanel(const QString& description)
{
    QRectF content;
    // configPanel reports the area left for settings through `content`, so it has to run before
    // content.center() is read below.
    View* v = Kit::configPanel(QSizeF(1000, 600), description, &content);
    View* box = v->add(Kit::questionBox());
    box->setScaleXY(1.25);
    box->setPos(content.center());
    return v;
}

// --------------------------------------------------------------------------------- exercise 54

constexpr QSizeF tile54(106, 74), zone54(124, 90);

View* menu54()
{
    return questionsPanel(QStringLiteral("Calcule une quatrième proportionnelle en plaçant les nombres du tableau "
                                         "dans le calcul."));
}

View* exo54()
{
    auto* v = new View;
    // Symmetric about the origin, which keeps the work view's centre at (0, 0). The card goes in
    // first and the rest is drawn over it.
    const QRectF card(-560, -255, 1120, 510);
    v->add(Kit::card(QStringLiteral("fond"), card.size(), Palette::white, 40))->setPos(card.topLeft());
    text(v, QStringLiteral("consigne"),
         QStringLiteral("Fais glisser les nombres dans le calcul de la valeur manquante."), 32, Palette::band,
         QRectF(-540, -245, 1080, 54));

    // The table: a label column and two value columns, val1 val3 over val2 val4.
    const double left = -540, labelW = 270, cellW = 115, rowH = 100, top = -170;
    auto* grid = v->add(new Shape(QStringLiteral("tableau")));
    for (int r = 0; r < 2; ++r) {
        // One shape carries all the cells, and the texts are separate children added later, so
        // that they lie over it. The value columns start at x -270 and -155, and the rows at y
        // -170 and -70, with the table ending at y 30.
        grid->addRect(QRectF(left, top + r * rowH, labelW, rowH), r == 0 ? Palette::violet : Palette::orange);
        for (int c = 0; c < 2; ++c)
            grid->addRoundedRect(QRectF(left + labelW + c * cellW, top + r * rowH, cellW, rowH), 0, Palette::light,
                                 Palette::grey, 3);
    }
    for (int r = 0; r < 2; ++r) {
        text(v, QStringLiteral("label%1").arg(r + 1), QString(), 30, Palette::white,
             QRectF(left + 10, top + r * rowH + 6, labelW - 20, rowH - 12));
        // Numbered down the columns, not along the rows: c 1, r 0 gives 2 * 1 + 0 + 1 = 3, so
        // `val3` is at the top right and `val2` at the bottom left.
        for (int c = 0; c < 2; ++c)
            text(v, QStringLiteral("val%1").arg(2 * c + r + 1), QString(), 42, Palette::band,
                 QRectF(left + labelW + c * cellW + 5, top + r * rowH + 15, cellW - 10, rowH - 30));
    }

    // The computation: two factors over a divisor.
    text(v, QStringLiteral("egal"), QStringLiteral("? ="), 46, Palette::band, QRectF(-10, 12, 100, 70));
    auto* bar = v->add(new Shape(QStringLiteral("trait")));
    // Spans x 95 to 417, so its middle is x 256. The `fois` sign, the divisor's zone and the
    // midpoint of the two upper zones share that x; move them together.
    bar->addRoundedRect(QRectF(95, 44, 322, 8), 4, Palette::band);
    text(v, QStringLiteral("fois"), QStringLiteral("×"), 50, Palette::band, QRectF(226, -50, 60, 70));
    // Centres of the zones, in the order z1, z2, z3. With zones 90 high, the upper pair ends at y
    // 30 and the divisor starts at 63, on either side of the bar at 44 to 52.
    const std::array<QPointF, 3> zones{QPointF(165, -15), QPointF(347, -15), QPointF(256, 108)};
    for (int z = 0; z < 3; ++z)
        v->add(zone(QStringLiteral("z%1").arg(z + 1), zone54))->setPos(zones[size_t(z)]);
    // Added after the zones so that a dropped tile lies over its zone, with a margin of 9 at the
    // sides and 8 above and below. No position is set, so all three start at the view's origin.
    for (int b = 1; b <= 3; ++b)
        v->add(numberTile(QStringLiteral("b%1").arg(b), tile54, 40));

    auto* correc = v->add(new View(QStringLiteral("correc")));
    // State 1 holds only the validate button, 2 the praise and 3 the error with the right answer.
    // The backing card and the continue line serve 2 and 3, so the button and the verdict can take
    // the same place.
    correc->setStateCount(3);
    const QRectF panel(-550, 40, 520, 176);
    correc->add(Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("Valider"), QSizeF(260, 84), Palette::green),
                {1})
        ->setPos(panel.center().x() - 130, panel.center().y() - 42);
    correc->add(Kit::card(QStringLiteral("panneau"), panel.size(), Palette::light, 30), {2, 3})->setPos(panel.topLeft());
    text(correc, QStringLiteral("bravo"), QStringLiteral("Bravo !"), 56, Palette::green,
         QRectF(panel.left() + 20, panel.top() + 20, panel.width() - 40, 80), {2});
    text(correc, QStringLiteral("erreur"), QStringLiteral("Non ! La valeur manquante est :"), 28, Palette::red,
         QRectF(panel.left() + 10, panel.top() + 4, panel.width() - 20, 40), {3});
    // Moves the fraction 40 right of the panel's centre to leave room for the sign before it. With
    // the centre at -290, cx is -250: the sign starts at -450 and the fraction runs from -350 to
    // -150.
    const double cx = panel.center().x() + 40;
    // `egal`, `val1` and `val2` are also names of the work view's own children. These belong to
    // `correc`, so look them up from there.
    text(correc, QStringLiteral("egal"), QStringLiteral("? ="), 34, Palette::band, QRectF(cx - 200, panel.top() + 58, 100, 50),
         {3});
    text(correc, QStringLiteral("val1"), QString(), 32, Palette::band, QRectF(cx - 100, panel.top() + 42, 200, 40), {3});
    correc->add(Kit::card(QStringLiteral("barre"), QSizeF(200, 5), Palette::band, 2), {3})
        ->setPos(cx - 100, panel.top() + 82);
    // Ends at y 166, just above the continue line, which starts at 170. A larger text or a lower
    // fraction would run into it.
    text(correc, QStringLiteral("val2"), QString(), 32, Palette::band, QRectF(cx - 100, panel.top() + 86, 200, 40), {3});
    continueLine(correc, panel, {2, 3});
    return v;
}

// --------------------------------------------------------------------------------- exercise 52

View* menu52()
{
    // Asks for no content rectangle, as this panel adds no setting of its own to the standard
    // ones.
    return Kit::configPanel(QSizeF(1000, 520),
                            QStringLiteral("Simplifie des fractions en décomposant leurs termes en produits de "
                                           "nombres premiers, puis en barrant les facteurs communs."));
}

// A prime tile: its number `facteur` on an orange card, centred on its origin.
View* facteur()
{
    // The root has no name, since the same builder serves exo52, which names its copies, and the
    // factory key `Facteur`, which hands out single tiles.
    auto* t = new View;
    const QSizeF size(90, 70);
    t->add(Kit::card(QStringLiteral("fond"), size, Palette::orange, 18))->setPos(-size.width() / 2, -size.height() / 2);
    t->add(Kit::label(QStringLiteral("facteur"), QString(), 38, Palette::white, size))
        ->setPos(-size.width() / 2, -size.height() / 2);
    return t;
}

// A factor box: the sign `mult` before it, its square `zoneMatch` holding `val`; struck in state 2.
View* factorBox(const QString& name)
{
    auto* b = new View(name);
    // Switching to state 2 only adds the strike: the sign, the square and the number belong to no
    // state and stay in both.
    b->setStateCount(2);
    text(b, QStringLiteral("mult"), QStringLiteral("×"), 40, Palette::band, QRectF(3, 14, 46, 52));
    const QRectF square(44, 0, 87, 80);
    auto* zoneMatch = b->add(new Shape(QStringLiteral("zoneMatch")));
    // The square is drawn at x 44 inside a shape whose own position stays (0, 0), whereas `val` is
    // moved there by its position. Code that needs the square's place must allow for this offset.
    zoneMatch->addRoundedRect(square, 16, Palette::light, Palette::grey, 4);
    zoneMatch->setHandCursor(true);
    b->add(Kit::label(QStringLiteral("val"), QString(), 40, Palette::band, square.size()))->setPos(square.topLeft());
    // Added last so that the stroke crosses over the number.
    b->add(Kit::strike(QStringLiteral("barre"), square), {2});
    return b;
}

View* exo52()
{
    auto* v = new View;
    const QRectF card(-560, -265, 1120, 530);
    v->add(Kit::card(QStringLiteral("fond"), card.size(), Palette::white, 40))->setPos(card.topLeft());
    text(v, QStringLiteral("consigne"), QStringLiteral("Décompose le numérateur et le dénominateur, puis simplifie."), 32,
         Palette::band, QRectF(-540, -235, 1080, 50));
    text(v, QStringLiteral("num"), QString(), 46, Palette::violet, QRectF(-540, -80, 120, 70));
    // The bar runs from y 4 to 10, between the numerator ending at -10 and the denominator
    // starting at 20.
    v->add(Kit::card(QStringLiteral("barreFraction"), QSizeF(120, 6), Palette::violet, 3))->setPos(-540, 4);
    text(v, QStringLiteral("deno"), QString(), 46, Palette::violet, QRectF(-540, 20, 120, 70));
    text(v, QStringLiteral("egal"), QStringLiteral("="), 46, Palette::band, QRectF(-412, -25, 50, 60));
    // Makes num_1 to num_5, then deno_1 to deno_5. Five is the most factors a term can show. The
    // boxes get no position here, so the exercise has to lay out those it uses.
    for (auto row : {QStringLiteral("num_%1"), QStringLiteral("deno_%1")})
        for (int k = 1; k <= 5; ++k)
            v->add(factorBox(row.arg(k)));
    auto* trait = v->add(new Shape(QStringLiteral("trait")));
    // Starts at the shape's own x 0, so setting its x places the left end. Its height, 4 to 10,
    // matches `barreFraction`, which keeps both bars on one line.
    trait->addRoundedRect(QRectF(0, 4, 570, 6), 3, Palette::band);
    View* simplification = v->add(Kit::fraction(QStringLiteral("simplification"), 44, Palette::green, 90));
    simplification->setPos(240, 7);

    text(v, QStringLiteral("facteursTxt"), QStringLiteral("Fais glisser les nombres premiers dans les cases :"), 30,
         Palette::grey, QRectF(-540, 132, 1080, 44));
    for (int k = 1; k <= 8; ++k) {
        View* f = v->add(facteur());
        f->setObjectName(QStringLiteral("f_%1").arg(k));
        // Eight tiles 90 wide at a step of 110 leave gaps of 20: f_1 is centred on x -385 and f_8
        // on 385, so the row is centred on the card. A ninth tile would need a new start and step.
        f->setPos(-385 + 110 * (k - 1), 215);
    }
    v->add(Kit::pillButton(QStringLiteral("btVerifDecomp"), QStringLiteral("Vérifier"), QSizeF(210, 80), Palette::green))
        ->setPos(330, 0);

    auto* cache = v->add(new View(QStringLiteral("cache")));
    // The children's coordinates count from here: the card at local y -35 to 75 covers 105 to 215
    // in the work view, over the line that asks to drag the primes. Its `consigne` is distinct
    // from the work view's field of that name.
    cache->setY(140);
    cache->add(Kit::card(QStringLiteral("fond"), QSizeF(900, 110), Palette::light, 30))->setPos(-450, -35);
    text(cache, QStringLiteral("consigne"),
         QStringLiteral("Barre les facteurs communs au numérateur et au dénominateur, puis vérifie."), 28, Palette::band,
         QRectF(-430, -25, 590, 90));
    cache->add(Kit::pillButton(QStringLiteral("btVerifier"), QStringLiteral("Vérifier"), QSizeF(220, 76), Palette::green))
        ->setPos(190, -18);

    // The message draws its own card, so that a press anywhere on it is its own.
    auto* message = v->add(new Shape(QStringLiteral("verifEtape")));
    message->setY(125);
    // States 1 to 4 report an incomplete or wrong decomposition, 5 a right one, 6 a wrong
    // simplification and 7 the finished fraction. Added after everything else, the message lies
    // over `cache` and the tiles.
    message->setStateCount(7);
    message->addRoundedRect(QRectF(-450, -22, 900, 160), 30, Palette::light, Palette::violet, 5);
    const QString close = QStringLiteral("\nClique ici pour fermer ce message.");
    const QStringList texts{
        QStringLiteral("Remplis toutes les cases avant de vérifier !") + close,
        QStringLiteral("La décomposition du numérateur est juste, mais pas celle du dénominateur.") + close,
        QStringLiteral("La décomposition du dénominateur est juste, mais pas celle du numérateur.") + close,
        QStringLiteral("Les deux décompositions sont fausses.") + close,
        QStringLiteral("Bravo, les deux décompositions sont justes !\nClique ici pour simplifier la fraction."),
        QStringLiteral("Ce n'est pas la bonne simplification.\nClique ici et essaie encore."),
        QStringLiteral("Bravo, la fraction est simplifiée !"),
    };
    // Adds seven fields, all named `texte`, each tied to one state. State st reads texts[st - 1],
    // so the list's order is the state order. Only 5 and 7 are green. State 7 gets a field 56 high
    // instead of 130, ending at y 46, because the button below starts at 56.
    for (int st = 1; st <= 7; ++st)
        text(message, QStringLiteral("texte"), texts[st - 1], 30, st >= 5 && st != 6 ? Palette::green : Palette::red,
             st == 7 ? QRectF(-390, -10, 780, 56) : QRectF(-390, -5, 780, 130), {st});
    message->add(Kit::pillButton(QStringLiteral("btNewEx"), QStringLiteral("Fraction suivante"), QSizeF(320, 64),
                                 Palette::green),
                 {7})
        ->setPos(-160, 56);
    message->setCatchesMouse(true);
    return v;
}

// --------------------------------------------------------------------------------- exercise 53

View* menu53()
{
    return questionsPanel(QStringLiteral("Reconnais des fractions égales grâce aux produits en croix."));
}

// A selectable fraction: `num` over `deno` on their backgrounds, drawn white for the exercise
// to tint; a press anywhere on it is a press of the fraction.
View* selectFraction(const QString& name)
{
    auto* f = new View(name);
    const QSizeF box(130, 90);
    // The part's name also names its background, giving `fond_num` and `fond_deno`. The y values
    // put the cards at -100 to -10 and 10 to 100, so the fraction's origin is the middle of its
    // bar.
    for (auto [part, y] : {std::pair{QStringLiteral("num"), -100.0}, std::pair{QStringLiteral("deno"), 10.0}}) {
        f->add(Kit::card(QStringLiteral("fond_") + part, box, Palette::white, 20))->setPos(-box.width() / 2, y);
        f->add(Kit::label(part, QString(), 48, Palette::white, box))->setPos(-box.width() / 2, y);
    }
    f->add(Kit::card(QStringLiteral("barre"), QSizeF(box.width(), 6), Palette::band, 3))->setPos(-box.width() / 2, -3);
    f->setMouseChildren(false);
    f->setHandCursor(true);
    return f;
}

// "a × b = product" with two zones: the pair of zones and the product's text.
void productRow(View* v, int first, double y, const QString& valName, const QSizeF& zoneSize)
{
    // `first` numbers the zones and also the signs, so rows must step by two: 1 gives z1, z2,
    // fois1 and egal1, and 3 gives z3, z4, fois3 and egal3. `y` is the centre line of the row.
    v->add(zone(QStringLiteral("z%1").arg(first), zoneSize), {2})->setPos(-130, y);
    v->add(zone(QStringLiteral("z%1").arg(first + 1), zoneSize), {2})->setPos(-10, y);
    text(v, QStringLiteral("fois%1").arg(first), QStringLiteral("×"), 44, Palette::band, QRectF(-95, y - 30, 50, 60), {2});
    text(v, QStringLiteral("egal%1").arg(first), QStringLiteral("="), 44, Palette::band, QRectF(40, y - 30, 40, 60), {2});
    // Left-aligned so that the product stays next to the equals sign whatever its length; the dots
    // stand until a value is set.
    TextField* t = v->add(Kit::label(valName, QStringLiteral("..."), 40, Palette::violet, QSizeF(170, 60), Qt::AlignLeft | Qt::AlignVCenter),
                          {2});
    t->setPos(85, y - 30);
}

// "c1 × c2 = c3" in one row of texts, centred on x 0.
void correctionProduct(View* correc, int first, double y)
{
    // Texts 130 wide at a step of 180 leave gaps of exactly 50, which the two signs fill: x -120
    // to -70 and 60 to 110. Each row uses three `c` numbers, so `first` steps by three.
    const double w = 130;
    for (int i = 0; i < 3; ++i)
        text(correc, QStringLiteral("c%1").arg(first + i), QString(), 34, Palette::band,
             QRectF(-250 + i * 180, y, w, 44), {4});
    text(correc, QStringLiteral("x%1").arg(first), QStringLiteral("×"), 34, Palette::band, QRectF(-120, y, 50, 44), {4});
    text(correc, QStringLiteral("e%1").arg(first), QStringLiteral("="), 34, Palette::band, QRectF(60, y, 50, 44), {4});
}

View* exo53()
{
    auto* v = new View;
    v->setStateCount(2);
    const QRectF card(-560, -290, 1120, 580);
    v->add(Kit::card(QStringLiteral("fond"), card.size(), Palette::white, 40))->setPos(card.topLeft());

    // State 1: the equality and four fractions to select.
    v->add(Kit::label(QStringLiteral("cons1"), QStringLiteral("Deux de ces fractions sont égales d'après l'égalité"), 32,
                      Palette::band),
           {1})
        ->setPos(-500, -250);
    // Holds the equality itself and continues the line of `cons1`, at the same height; a longer
    // sentence there would need this x moved too.
    v->add(Kit::label(QStringLiteral("cons2"), QString(), 32, Palette::violet), {1})->setPos(100, -250);
    // Centres at -330, -110, 110 and 330, symmetric about 0. At 130 wide, the fractions are 90
    // apart.
    for (int k = 1; k <= 4; ++k)
        v->add(selectFraction(QStringLiteral("frac%1").arg(k)), {1})->setPos(-330 + 220 * (k - 1), -30);

    // State 2: A and B, the tiles, the two cross products and the slider.
    for (int i = 1; i <= 2; ++i) {
        const double y = i == 1 ? -110 : 30;
        text(v, QStringLiteral("nom%1").arg(i), i == 1 ? QStringLiteral("A =") : QStringLiteral("B ="), 44, Palette::band,
             QRectF(-540, y - 5, 100, 60), {2});
        View* f = v->add(Kit::fraction(QStringLiteral("f%1").arg(i), 44, Palette::band, 90), {2});
        // The name's field is 60 high from y - 5, so its middle is y + 25, the height given to the
        // fraction: -85 for A and 55 for B.
        f->setPos(-420, y + 25);
    }
    const QSizeF zoneSize(90, 70);
    productRow(v, 1, -130, QStringLiteral("val1"), zoneSize);
    productRow(v, 3, 70, QStringLiteral("val2"), zoneSize);
    for (int b = 1; b <= 4; ++b)
        v->add(numberTile(QStringLiteral("b%1").arg(b), QSizeF(80, 60), 32), {2});
    text(v, QStringLiteral("question2"), QStringLiteral("A et B sont-elles égales ?"), 32, Palette::band,
         QRectF(270, -160, 270, 100), {2});
    View* slider = v->add(Kit::slider(QStringLiteral("btradio01")), {2});
    slider->setScaleXY(1.4);
    // 405 is the middle between the end of `non` at 340 and the start of `oui` at 470, and -10 is
    // the middle height of both words.
    slider->setPos(405, -10);
    text(v, QStringLiteral("non"), QStringLiteral("non"), 30, Palette::band, QRectF(270, -32, 70, 44), {2});
    text(v, QStringLiteral("oui"), QStringLiteral("oui"), 30, Palette::band, QRectF(470, -32, 70, 44), {2});

    // Both: the hint while the answer is incomplete, and the check.
    text(v, QStringLiteral("msg"), QString(), 30, Palette::grey, QRectF(-520, 150, 1040, 50));
    auto* correc = v->add(new View(QStringLiteral("correc")));
    // State 1 offers the button, 2 praises, 3 shows the two equal fractions and 4 the two cross
    // products. These states are separate from the work view's own two, so one `correc` serves
    // both steps.
    correc->setStateCount(4);
    const QRectF panel(-520, 112, 1040, 175);
    correc->add(Kit::pillButton(QStringLiteral("btValider"), QStringLiteral("Valider"), QSizeF(260, 84), Palette::green),
                {1})
        ->setPos(-130, 150);
    correc->add(Kit::card(QStringLiteral("panneau"), panel.size(), Palette::light, 30), {2, 3, 4})->setPos(panel.topLeft());
    text(correc, QStringLiteral("bravo"), QStringLiteral("Bravo !"), 56, Palette::green,
         QRectF(panel.left() + 20, panel.top() + 25, panel.width() - 40, 80), {2});
    text(correc, QStringLiteral("erreur"), QStringLiteral("Non ! Les deux fractions égales sont :"), 30, Palette::red,
         QRectF(panel.left() + 20, panel.top() + 8, panel.width() - 40, 44), {3});
    for (int i = 0; i < 2; ++i) {
        const double x = -150 + 220 * i;
        // i 0 gives c1 over c2 and i 1 gives c3 over c4. correctionProduct adds fields of the same
        // names for state 4, so `correc` holds two of each, told apart by their state.
        text(correc, QStringLiteral("c%1").arg(2 * i + 1), QString(), 34, Palette::band, QRectF(x, panel.top() + 50, 80, 40), {3});
        correc->add(Kit::card(QStringLiteral("barre%1").arg(i + 1), QSizeF(80, 4), Palette::band, 2), {3})
            ->setPos(x, panel.top() + 92);
        text(correc, QStringLiteral("c%1").arg(2 * i + 2), QString(), 34, Palette::band, QRectF(x, panel.top() + 96, 80, 40), {3});
    }
    text(correc, QStringLiteral("egal"), QStringLiteral("="), 40, Palette::band, QRectF(-40, panel.top() + 66, 80, 50), {3});
    text(correc, QStringLiteral("conclusion"), QString(), 28, Palette::red,
         QRectF(panel.left() + 20, panel.top() + 6, panel.width() - 40, 42), {4});
    // Starting at 1 and 4 gives c1 to c3 and c4 to c6 without overlap inside state 4.
    correctionProduct(correc, 1, panel.top() + 48);
    correctionProduct(correc, 4, panel.top() + 90);
    continueLine(correc, panel, {2, 3, 4});
    return v;
}

}  // namespace

// Stores functions, not views: a tree is built when its builder is called. The keys are what
// callers ask for, so they must stay as spelled.
void registerMenu5TileViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu52"), menu52);
    f.add(QStringLiteral("Exo52"), exo52);
    f.add(QStringLiteral("Facteur"), facteur);
    f.add(QStringLiteral("Menu53"), menu53);
    f.add(QStringLiteral("Exo53"), exo53);
    f.add(QStringLiteral("Menu54"), menu54);
    f.add(QStringLiteral("Exo54"), exo54);
}
