// The space-shuttle game: its level panel, the ship, the dashboard, three shuttle designs with
// their cut figures, and the end panel.
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

#include <cmath>

namespace {

// These colours are shared across the views below: hull also colours the dashboard's small titles,
// and glow serves the ships' lights as well as the target fraction, so a change here shows in
// several places.
const QColor hull{0xE4, 0xE6, 0xF0};
const QColor hullDark{0x8E, 0x8B, 0xA8};
const QColor deck{0x2E, 0x27, 0x52};
const QColor deckLight{0x46, 0x3D, 0x78};
const QColor glow{0x7F, 0xE3, 0xFF};

View* menu13()
{
    // configPanel fills this with the free band of the panel, and both children are placed from
    // it, so a change of panel size or description moves them along.
    QRectF content;
    View* v = Kit::configPanel(QSizeF(1000, 640),
                               QStringLiteral("Clique sur la navette qui porte la fraction affichée sur le tableau "
                                              "de bord. Trois erreurs et tout explose !"),
                               &content);
    View* box = v->add(Kit::levelBox());
    box->setScaleXY(1.2);
    box->setPos(content.left() + box->width() / 2 + 30, content.center().y());
    // The text takes what the box leaves: it starts 90 past the box's width and is 110 narrower
    // than the rest of the band, which keeps 20 units free at the right end.
    TextField* info = v->add(Kit::levelInfo(QSizeF(content.width() - box->width() - 110, content.height()), QString()));
    info->setFontSize(34);
    info->setPos(content.left() + box->width() + 90, content.top());
    return v;
}

// The mother ship: its top edge at y 0, hanging down from there.
View* ship1()
{
    auto* s = new Shape;
    QPainterPath belly;
    belly.moveTo(-500, 0);
    belly.lineTo(500, 0);
    belly.cubicTo(430, 120, 240, 190, 0, 200);
    belly.cubicTo(-240, 190, -430, 120, -500, 0);
    s->addPath(belly, hullDark);
    // Drawn after the belly and inset from it, so that the darker belly remains visible as a rim
    // around the plate.
    QPainterPath plate;
    plate.moveTo(-380, 0);
    plate.lineTo(380, 0);
    plate.cubicTo(320, 90, 180, 140, 0, 146);
    plate.cubicTo(-180, 140, -320, 90, -380, 0);
    s->addPath(plate, hull);
    // Nine lights 70 apart follow the curve of the plate: the middle one has its top at y 60, and
    // each step outwards raises it by 6, up to 36 at both ends.
    for (int i = -4; i <= 4; ++i)
        s->addEllipse(QRectF(i * 70 - 11, 60 - std::abs(i) * 6, 22, 22), glow);
    s->addRoundedRect(QRectF(-120, 150, 240, 26), 13, deckLight);
    return s;
}

// A gauge: a dark track and its bar `jauge`, drawn from its left end at full width.
View* gauge(const QString& name, double width, double height, const QColor& colour)
{
    // The origin is the middle of the gauge. The track is 12 larger than the bar both ways, which
    // leaves a margin of 6 all round, and radii of half the height give both of them round ends.
    auto* v = new View(name);
    v->add(Kit::card(QStringLiteral("fond"), QSizeF(width + 12, height + 12), deck, (height + 12) / 2))
        ->setPos(-width / 2 - 6, -height / 2 - 6);
    auto* bar = v->add(Kit::card(QStringLiteral("jauge"), QSizeF(width, height), colour, height / 2));
    bar->setPos(-width / 2, -height / 2);
    return v;
}

// The dashboard: the target in the middle, errors on the right, progress on the left and
// the level-3 countdown under the target. Everything it shows lies in its top three quarters,
// which stay on the stage on wide screens.
View* ship2()
{
    auto* v = new View;
    auto* body = v->add(new Shape(QStringLiteral("fond")));
    QPainterPath console;
    console.moveTo(-600, 100);
    console.lineTo(-565, -50);
    console.cubicTo(-545, -85, -505, -95, -465, -95);
    console.lineTo(465, -95);
    console.cubicTo(505, -95, 545, -85, 565, -50);
    console.lineTo(600, 100);
    console.closeSubpath();
    body->addPath(console, deck, deckLight, 6);
    // The frame of the target screen ends at y 46, the lowest point of what the dashboard
    // displays. The timer's track, centred at 18 and 26 high, ends at 31, and both side panels end
    // higher still.
    body->addRoundedRect(QRectF(-160, -114, 320, 160), 28, deckLight);
    body->addRoundedRect(QRectF(-148, -102, 296, 136), 22, QColor(0x15, 0x10, 0x2E));

    // Numerator, bar and denominator are stacked in y without overlap: -104 to -56, -55 to -49 and
    // -48 to 0. Both labels start empty, so the bar stands alone until they are given a text.
    auto* num = v->add(Kit::label(QStringLiteral("num01"), QString(), 44, glow, QSizeF(200, 48)));
    num->setPos(-100, -104);
    v->add(Kit::card(QStringLiteral("trait"), QSizeF(90, 6), glow, 3))->setPos(-45, -55);
    auto* deno = v->add(Kit::label(QStringLiteral("deno01"), QString(), 44, glow, QSizeF(200, 48)));
    deno->setPos(-100, -48);

    auto* erreurs = v->add(new View(QStringLiteral("erreurs")));
    erreurs->add(Kit::card(QStringLiteral("fond"), QSizeF(200, 74), QColor(0x15, 0x10, 0x2E), 20))->setPos(-100, -37);
    erreurs->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Erreurs"), 20, hull, QSizeF(200, 24)))->setPos(-100, -35);
    for (int k = 1; k <= 3; ++k) {
        // Three lamps 52 wide with gaps of 10 run from -88 to 88, centred in the panel. The lit
        // lamp uses the same rectangle as the unlit one and is added after it, so it covers it.
        const QRectF r(-88 + (k - 1) * 62, -8, 52, 36);
        erreurs->add(Kit::card(QStringLiteral("off%1").arg(k), r.size(), deckLight, 12))->setPos(r.topLeft());
        // Error k shows from state k + 1 on.
        Shape* on = Kit::card(QStringLiteral("on%1").arg(k), r.size(), QColor(0xFF, 0x5A, 0x4A), 12);
        // The state is the number of errors plus one. With two errors the panel is in state 3:
        // lamps 1 and 2 are lit, while lamp 3 still has only its unlit card.
        if (k == 1)
            erreurs->add(on, {2, 3, 4});
        else if (k == 2)
            erreurs->add(on, {3, 4});
        else
            erreurs->add(on, {4});
        on->setPos(r.topLeft());
    }
    erreurs->setStateCount(4);
    erreurs->setPos(411, -18);

    auto* progression = v->add(new View(QStringLiteral("progression")));
    progression->add(Kit::card(QStringLiteral("fond"), QSizeF(260, 64), QColor(0x15, 0x10, 0x2E), 20))->setPos(-130, -32);
    progression->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Navettes"), 20, hull, QSizeF(260, 24)))
        ->setPos(-130, -30);
    View* track = progression->add(gauge(QStringLiteral("piste"), 238, 16, QColor(0x9A, 0xD8, 0x5C)));
    track->setY(12);
    // The bar is reached as progression.jauge.
    View* bar = track->child(u"jauge");
    // Changing the parent keeps the bar's own coordinates, which were relative to the track, so
    // the position must be set again. The bar was at (-119, -8) in a track placed at (0, 12),
    // hence (-119, 4) here. Without that it would sit 12 too high. A change to the track's size or
    // place must be carried over to these numbers.
    bar->setParentItem(progression);
    bar->setPos(-119, 4);
    progression->setPos(-411, -18);

    View* timer = v->add(gauge(QStringLiteral("timer"), 288.4, 14, QColor(0xFE, 0x90, 0x65)));
    timer->setPos(0, 18);
    return v;
}

// A disc cut into d equal parts b1 ... bd, d = state + 1; the parts are redrawn at each state.
View* figure()
{
    // Each state change deletes the parts and builds new white ones. Pointers to b1, b2 and so on,
    // and tints given to them, do not outlive it: look the parts up and colour them again
    // afterwards.
    auto* f = new View(QStringLiteral("figure"));
    auto draw = [](View& v, int state) {
        for (View* c : v.childViews())
            delete c;
        // State 1 gives halves and state 9 gives tenths. The clamp keeps at least two parts and at
        // most ten for a state outside that range.
        const int d = std::clamp(state + 1, 2, 10);
        const double r = 60;
        for (int k = 1; k <= d; ++k) {
            QPainterPath p(QPointF(0, 0));
            // Angles run clockwise from twelve o'clock, with y pointing down. Qt's arcs count
            // anticlockwise, hence the minus signs below. With d = 4, part 2 starts at 0 degrees
            // and runs from three o'clock to six o'clock.
            const double a0 = -90 + (k - 1) * 360.0 / d;
            p.arcTo(QRectF(-r, -r, 2 * r, 2 * r), -a0, -360.0 / d);
            p.closeSubpath();
            v.add(new Shape(QStringLiteral("b%1").arg(k)))->addPath(p, Palette::white);
        }
        // The cuts stay dark over the parts' tints, so that the parts can be counted.
        auto* cuts = v.add(new Shape(QStringLiteral("traits")));
        QPainterPath lines;
        for (int k = 0; k < d; ++k) {
            // Plain cosine and sine need no change of sign here, as y already points down. For d =
            // 4 and k = 1 the cut ends at (60, 0), exactly where b2 starts.
            const double a = (-90 + k * 360.0 / d) * M_PI / 180;
            lines.moveTo(0, 0);
            lines.lineTo(r * std::cos(a), r * std::sin(a));
        }
        lines.addEllipse(QPointF(0, 0), r, r);
        cuts->addPath(lines, {}, QColor(0x1B, 0x14, 0x3A), 3.5);
    };
    f->onState = draw;
    f->setStateCount(9);
    // Draws the halves at once, so that the figure has its parts before any state is chosen.
    draw(*f, 1);
    return f;
}

// Three shuttles, centred on their origin, each with the figure in its window.
View* navette(int design)
{
    auto* v = new View;
    auto* body = v->add(new Shape(QStringLiteral("corps")));
    // Any design other than 1 and 2 takes the third colour, and the third body in the branches
    // below.
    const QColor accent = design == 1 ? QColor(0xFE, 0x90, 0x65) : design == 2 ? QColor(0x2B, 0xBF, 0xFF)
                                                                               : QColor(0xA5, 0x7E, 0xE8);
    if (design == 1) {
        QPainterPath wings;
        wings.moveTo(-150, 40);
        wings.lineTo(-60, -20);
        wings.lineTo(60, -20);
        wings.lineTo(150, 40);
        wings.lineTo(110, 70);
        wings.lineTo(-110, 70);
        wings.closeSubpath();
        body->addPath(wings, accent);
        body->addRoundedRect(QRectF(-90, -90, 180, 180), 80, hull, hullDark, 5);
        body->addRoundedRect(QRectF(-40, 84, 80, 26), 10, hullDark);
    } else if (design == 2) {
        body->addEllipse(QRectF(-160, -10, 320, 90), accent, hullDark, 5);
        body->addEllipse(QRectF(-85, -95, 170, 170), hull, hullDark, 5);
        for (int i = -2; i <= 2; ++i)
            body->addEllipse(QRectF(i * 55 - 9, 52, 18, 18), glow);
    } else {
        QPainterPath fins;
        fins.moveTo(-70, 20);
        fins.lineTo(-130, 110);
        fins.lineTo(130, 110);
        fins.lineTo(70, 20);
        fins.closeSubpath();
        body->addPath(fins, accent);
        QPainterPath hullPath;
        hullPath.moveTo(0, -140);
        hullPath.cubicTo(80, -110, 95, -20, 80, 100);
        hullPath.lineTo(-80, 100);
        hullPath.cubicTo(-95, -20, -80, -110, 0, -140);
        body->addPath(hullPath, hull, hullDark, 5);
        body->addEllipse(QRectF(-30, 98, 60, 30), QColor(0xFF, 0xC8, 0x57));
    }
    // Added after the body so that it lies over the hull. Its radius of 60 becomes 72 on the first
    // two designs and 63 on the third, whose hull is narrower.
    View* f = v->add(figure());
    f->setScaleXY(design == 3 ? 1.05 : 1.2);
    return v;
}

View* fin13()
{
    auto* v = new View;
    const QSizeF size(760, 500);
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 44));
    // Builds the title for a single state. Both titles share the name `titre`, as both texts share
    // `texte`, so a name alone does not tell the lost version from the won one.
    auto title = [&](const QString& text, const QColor& c, int state) {
        v->add(Kit::label(QStringLiteral("titre"), text, 70, c, QSizeF(size.width() - 80, 110)), {state})->setPos(40, 50);
    };
    auto line = [&](const QString& text, int state) {
        auto* t = v->add(Kit::label(QStringLiteral("texte"), text, 34, Palette::band, QSizeF(size.width() - 100, 120)), {state});
        t->setWordWrap(true);
        t->setPos(50, 170);
    };
    // State 1 is the lost game and state 2 the won one; the card and the buttons are added without
    // a state list and serve both.
    title(QStringLiteral("Mission ratée !"), Palette::red, 1);
    line(QStringLiteral("Les navettes ont explosé. Observe bien les fractions et retente ta chance."), 1);
    title(QStringLiteral("Mission réussie !"), Palette::green, 2);
    line(QStringLiteral("Toutes les navettes sont rentrées au vaisseau. Bravo, commandant !"), 2);
    v->setStateCount(2);
    // The buttons lie 20 either side of the card's middle: with a width of 760 they start at 100
    // and 400, leaving equal margins of 100.
    const QSizeF bt(260, 90);
    v->add(Kit::pillButton(QStringLiteral("btRefaire"), QStringLiteral("Rejouer"), bt, Palette::green))
        ->setPos(size.width() / 2 - bt.width() - 20, size.height() - bt.height() - 50);
    v->add(Kit::pillButton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), bt, Palette::red))
        ->setPos(size.width() / 2 + 20, size.height() - bt.height() - 50);
    // Everything above is placed from the card's top left corner, so the centring comes last, once
    // all the children are in.
    return Kit::centred(v);
}

}  // namespace

void registerShuttleViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu13"), menu13);
    f.add(QStringLiteral("Ship1"), ship1);
    f.add(QStringLiteral("Ship2"), ship2);
    // The number is captured by value because the loop variable is gone by the time a view is
    // built.
    for (int d = 1; d <= 3; ++d)
        f.add(QStringLiteral("Navette%1").arg(d), [d] { return navette(d); });
    f.add(QStringLiteral("Fin13"), fin13);
}
