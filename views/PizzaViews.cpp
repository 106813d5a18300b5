// The pizza duel: its rules panel, the dish and the pizzas, the players' zones and score
// panels, the countdown ring, the redo button and the two cups.
#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

#include <cmath>

namespace {

const QColor crust{0xE0, 0x9A, 0x4B};
const QColor cheese{0xFF, 0xD2, 0x6A};
const QColor tomato{0xD9, 0x4F, 0x38};
const QColor basil{0x5E, 0x9C, 0x4A};
const QColor gold{0xF2, 0xB7, 0x2E};
const QColor silver{0xB9, 0xBE, 0xC9};

QPainterPath sector(double r, double fromDeg, double spanDeg)
{
    QPainterPath p(QPointF(0, 0));
    p.arcTo(QRectF(-r, -r, 2 * r, 2 * r), -fromDeg, -spanDeg);
    p.closeSubpath();
    return p;
}

View* menu12()
{
    auto* v = Kit::configPanel(QSizeF(1000, 760), QStringLiteral("Le duel des pizzas : un jeu à deux, face à face."));
    const QString rules = QStringLiteral(
        "Chaque joueur se place à un bout de l'écran, devant ses cinq cartes.\n"
        "Des parts de la pizza ont disparu : touche vite la carte qui donne la fraction de pizza disparue.\n"
        "Bonne carte : un point.\nMauvaise carte : un point de moins.\n"
        "Le premier à 10 points gagne la coupe !");
    auto* t = v->add(Kit::paragraph(QStringLiteral("regles"), rules, 34, Palette::band, QSizeF(860, 400)));
    t->setPos(-430, -230);
    return v;
}

View* plat()
{
    auto* s = new Shape;
    s->addEllipse(QRectF(-300, -300, 600, 600), QColor(0xF4, 0xF1, 0xEA), QColor(0xC9, 0xC3, 0xB5), 8);
    s->addEllipse(QRectF(-262, -262, 524, 524), QColor(0xFB, 0xF9, 0xF4), QColor(0xE2, 0xDD, 0xD1), 4);
    return s;
}

// A pizza cut into n parts p1 ... pn, centred on its origin.
View* pizza(int n)
{
    auto* v = new View;
    const double r = 250;
    for (int k = 1; k <= n; ++k) {
        const double from = -90 + (k - 1) * 360.0 / n, span = 360.0 / n;
        auto* part = v->add(new Shape(QStringLiteral("p%1").arg(k)));
        part->addPath(sector(r, from, span), crust, QColor(0x9A, 0x5B, 0x25), 4);
        part->addPath(sector(r - 24, from, span), cheese);
        // Toppings in the middle of the part, the same on every part.
        const double mid = (from + span / 2) * M_PI / 180;
        for (double at : {0.42, 0.7}) {
            const QPointF c(std::cos(mid) * r * at, std::sin(mid) * r * at);
            const double rr = std::min(26.0, r * at * std::sin(M_PI / n) * 0.55);
            part->addEllipse(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), tomato);
        }
        const QPointF leaf(std::cos(mid + 0.12) * r * 0.56, std::sin(mid + 0.12) * r * 0.56);
        part->addEllipse(QRectF(leaf.x() - 8, leaf.y() - 5, 16, 10), basil);
    }
    return v;
}

// One card: the numerator `num`, the bar `trait` and the denominator `deno` around x 0.
View* carte(const QString& name)
{
    auto* c = new View(name);
    c->add(Kit::card(QStringLiteral("fond"), QSizeF(170, 200), Palette::white, 30))->setPos(-85, -100);
    auto* num = c->add(Kit::label(QStringLiteral("num"), QString(), 60, Palette::band));
    num->setPos(0, -63.5);
    auto* trait = c->add(Kit::card(QStringLiteral("trait"), QSizeF(80, 8), Palette::band, 4));
    trait->setPos(-40, 8);
    auto* deno = c->add(Kit::label(QStringLiteral("deno"), QString(), 60, Palette::band));
    deno->setPos(0, 16);
    c->setScaleXY(0);
    return c;
}

// A player's zone, read from its bottom edge: a free band on top that lies under the dish,
// the five cards f1 ... f5 along the bottom.
View* zoneJoueur()
{
    auto* v = new View;
    View* fond = v->add(Kit::card(QStringLiteral("fond"), QSizeF(1000, 270), QColor(0xFF, 0xFF, 0xFF, 90), 40));
    fond->setPos(-500, 60);
    // The band under the dish keeps the zone's size without drawing anything.
    View* marge = v->add(Kit::card(QStringLiteral("marge"), QSizeF(1000, 390), QColor(0, 0, 0, 0), 0));
    marge->setPos(-500, -330);
    marge->setFlag(QGraphicsItem::ItemHasNoContents);
    for (int k = 1; k <= 5; ++k)
        v->add(carte(QStringLiteral("f%1").arg(k)))->setPos(-400 + (k - 1) * 200, 192);
    return v;
}

// A score panel, half of it on the stage: ten marks p1 ... p10 on their empty places, and
// the instruction `consigne`, all in its top half.
View* scorePanel()
{
    auto* v = new View;
    View* fond = v->add(Kit::card(QStringLiteral("fond"), QSizeF(1000, 240), QColor(0x6E, 0x8C, 0x45), 50));
    fond->setPos(-500, -120);
    auto* consigne = v->add(Kit::label(QStringLiteral("consigne"), QStringLiteral("Touche la fraction de pizza qui a disparu !"),
                                       28, Palette::white, QSizeF(900, 40)));
    consigne->setPos(-450, -118);
    // The marks sit below the instruction, clear of its letters.
    for (int k = 1; k <= 10; ++k) {
        const QPointF c(-405 + (k - 1) * 90, -40);
        auto* place = v->add(new Shape(QStringLiteral("case%1").arg(k)));
        place->addEllipse(QRectF(c.x() - 32, c.y() - 32, 64, 64), QColor(0x58, 0x72, 0x36));
        auto* mark = v->add(new Shape(QStringLiteral("p%1").arg(k)));
        mark->addPath(sector(30, -90, 300).translated(c), crust);
        mark->addPath(sector(24, -90, 300).translated(c), cheese);
        mark->addEllipse(QRectF(c.x() - 7 + 10, c.y() - 7 - 8, 14, 14), tomato);
        mark->setAlpha(0);
    }
    return v;
}

// The countdown: a ring of eighteen segments c1 ... c18 from twelve o'clock, clockwise.
View* wait()
{
    auto* v = new View;
    v->add(new Shape(QStringLiteral("fond")))->addEllipse(QRectF(-150, -150, 300, 300), QColor(0xFF, 0xFF, 0xFF, 200));
    for (int k = 1; k <= 18; ++k) {
        QPainterPath ring;
        const double from = -90 + (k - 1) * 20 + 2, span = 16;
        ring.arcMoveTo(QRectF(-140, -140, 280, 280), -from);
        ring.arcTo(QRectF(-140, -140, 280, 280), -from, -span);
        ring.arcTo(QRectF(-95, -95, 190, 190), -(from + span), span);
        ring.closeSubpath();
        v->add(new Shape(QStringLiteral("c%1").arg(k)))->addPath(ring, QColor(0xDA, 0xD8, 0xE3));
    }
    return v;
}

void iconRedo(Shape& s, double d, const QColor& c)
{
    QPainterPath arc;
    const QRectF r(d * 0.28, d * 0.28, d * 0.44, d * 0.44);
    arc.arcMoveTo(r, 60);
    arc.arcTo(r, 60, 280);
    s.addPath(Kit::stroked(arc, d * 0.08), c);
    QPainterPath head;
    const QPointF tip(d * 0.61, d * 0.31);
    head.moveTo(tip + QPointF(d * 0.1, -d * 0.08));
    head.lineTo(tip + QPointF(-d * 0.02, d * 0.1));
    head.lineTo(tip + QPointF(-d * 0.12, -d * 0.06));
    head.closeSubpath();
    s.addPath(head, c);
}

View* btRefaire()
{
    return Kit::centred(Kit::roundButton(QStringLiteral("BtRefaire"), 100, Palette::orange,
                                         [](Shape& s, double d) { iconRedo(s, d, Palette::white); }));
}

// A cup centred on its origin, drawn 440.6 x 354.4 (the second) or taller (the winner's).
View* coupe(bool winner)
{
    auto* s = new Shape;
    const QColor metal = winner ? gold : silver;
    const QColor dark = metal.darker(130);
    const double w = 440.6, h = winner ? 500 : 354.4;
    const double top = -h / 2, bowlH = h * 0.55;
    QPainterPath bowl;
    bowl.moveTo(-w * 0.32, top);
    bowl.lineTo(w * 0.32, top);
    bowl.cubicTo(w * 0.32, top + bowlH * 0.8, w * 0.12, top + bowlH, 0, top + bowlH);
    bowl.cubicTo(-w * 0.12, top + bowlH, -w * 0.32, top + bowlH * 0.8, -w * 0.32, top);
    for (int side : {-1, 1}) {
        QPainterPath handle;
        handle.addEllipse(QRectF(side > 0 ? w * 0.22 : -w * 0.5, top + bowlH * 0.12, w * 0.28, bowlH * 0.5));
        s->addPath(Kit::stroked(handle, 16), dark);
    }
    s->addPath(bowl, metal, dark, 5);
    s->addRect(QRectF(-w * 0.05, top + bowlH, w * 0.1, h * 0.2), dark);
    s->addRoundedRect(QRectF(-w * 0.25, top + bowlH + h * 0.2, w * 0.5, h * 0.25), 12, metal, dark, 5);
    auto* v = new View;
    v->add(s);
    auto* label = v->add(Kit::label(QStringLiteral("rang"), winner ? QStringLiteral("1") : QStringLiteral("2"), h * 0.2,
                                    Palette::white, QSizeF(w * 0.4, h * 0.28)));
    label->setPos(-w * 0.2, top + bowlH * 0.15);
    return v;
}

}  // namespace

void registerPizzaViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu12"), menu12);
    f.add(QStringLiteral("Plat"), plat);
    for (int n : {2, 3, 4, 5, 6, 7, 8, 10})
        f.add(QStringLiteral("Pizza%1").arg(n), [n] { return pizza(n); });
    f.add(QStringLiteral("ZoneJoueur"), zoneJoueur);
    f.add(QStringLiteral("Score"), scorePanel);
    f.add(QStringLiteral("Wait"), wait);
    f.add(QStringLiteral("BtRefaire"), btRefaire);
    f.add(QStringLiteral("Coupe1"), [] { return coupe(true); });
    f.add(QStringLiteral("Coupe2"), [] { return coupe(false); });
}
