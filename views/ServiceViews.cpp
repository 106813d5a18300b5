#include <algorithm>

#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

// The views of the shared exercise services: info bars, end panel, quit button and box, keypads.
// All have their origin at their centre.

namespace {

// --------------------------------------------------------------------------------- info bars

constexpr double barHeight = 145;
constexpr double barPad = 28;

// The bar's card goes under everything; it is drawn once the bar's width is known.
Shape* barCard(View* bar)
{
    return bar->add(new Shape(QStringLiteral("fond")));
}

// A counter and its caption, laid from x; returns where the next piece may start.
double addCounter(View* bar, const QString& name, const QString& caption, double x)
{
    const double d = barHeight * 0.76;
    View* c = bar->add(Kit::counter(name));
    c->fitHeight(d);
    c->setPos(x + d / 2, barHeight / 2);
    auto* t = bar->add(Kit::label(name + QStringLiteral("Titre"), caption, 32, Palette::band));
    t->setPos(x + d + 16, barHeight / 2 - t->height() / 2);
    return t->x() + t->width();
}

void addSeparator(View* bar, double x)
{
    bar->add(new Shape(QStringLiteral("separateur")))
        ->addRoundedRect(QRectF(x - 1.5, barHeight * 0.22, 3, barHeight * 0.56), 1.5, Palette::light);
}

// The two counters every info bar starts with; returns the end of the second one.
double addCounters(View* bar)
{
    double x = addCounter(bar, QStringLiteral("compteur1"), QStringLiteral("Question"), barPad);
    addSeparator(bar, x + 36);
    return addCounter(bar, QStringLiteral("compteur2"), QStringLiteral("R\u00E9ussite"), x + 72);
}

View* finishBar(View* bar, Shape* card, double width)
{
    card->addRoundedRect(QRectF(0, 0, width, barHeight), barHeight / 2, Palette::white);
    return Kit::centred(bar);
}

View* infos52()
{
    auto* bar = new View;
    Shape* card = barCard(bar);
    return finishBar(bar, card, addCounters(bar) + barPad + 16);
}

// The level display: a caption and the level's number on a badge tinted in its colour.
View* infos11()
{
    auto* bar = new View;
    Shape* card = barCard(bar);
    double x = addCounters(bar) + 36;
    addSeparator(bar, x);
    auto* caption = bar->add(Kit::label(QStringLiteral("nivTitre"), QStringLiteral("Niveau"), 32, Palette::band));
    caption->setPos(x + 36, barHeight / 2 - caption->height() / 2);
    const double side = barHeight * 0.62;
    const QPointF at(caption->x() + caption->width() + 16, (barHeight - side) / 2);
    bar->add(Kit::card(QStringLiteral("boxNiveau"), QSizeF(side, side), Palette::grey, side * 0.28))->setPos(at);
    bar->add(Kit::label(QStringLiteral("niv"), QStringLiteral("1"), side * 0.6, Palette::white, QSizeF(side, side)))
        ->setPos(at);
    return finishBar(bar, card, at.x() + side + barPad);
}

// The folding settings panel: its button in both states, the list of settings in state 2,
// hanging under the bar from its right end.
View* infos22()
{
    return Kit::settingsInfoBar(QSizeF(420, 150), [](View& param, const QRectF& free) {
        auto* val = param.add(Kit::label(QStringLiteral("val"), QString(), 30, Palette::band,
                                         QSizeF(free.width(), 80), Qt::AlignLeft | Qt::AlignVCenter),
                              {2});
        val->setWordWrap(true);
        val->setPos(free.topLeft());
    });
}

// A mark of the settings panel: a tick on green when chosen (state 1), a cross on grey when
// not (state 2), before its caption.
View* settingMark(const QString& name, const QString& caption, double side)
{
    auto* m = new View(name);
    m->setStateCount(2);
    m->add(Kit::roundButton(QStringLiteral("oui"), side, Palette::green,
                            [](Shape& s, double d) { Kit::iconCheck(s, d, Palette::white); }),
           {1});
    m->add(Kit::roundButton(QStringLiteral("non"), side, Palette::grey,
                            [](Shape& s, double d) { Kit::iconCross(s, d, Palette::white); }),
           {2});
    m->add(Kit::label(QStringLiteral("val"), caption, side * 0.62, Palette::band))->setPos(side + 14, side * 0.1);
    return m;
}

// The settings shown by the marks b1 (time questions) and b2 (number questions).
// An info bar whose settings panel shows two marks, `b1` and `b2`.
View* marksInfoBar(const QString& first, const QString& second)
{
    return Kit::settingsInfoBar(QSizeF(460, 190), [first, second](View& param, const QRectF& inside) {
        const double side = 46;
        param.add(settingMark(QStringLiteral("b1"), first, side), {2})->setPos(inside.topLeft() + QPointF(0, 6));
        param.add(settingMark(QStringLiteral("b2"), second, side), {2})
            ->setPos(inside.topLeft() + QPointF(0, 6 + side + 16));
    });
}

View* infos61() { return marksInfoBar(QStringLiteral("Questions de temps"), QStringLiteral("Questions de nombres")); }

View* infos75()
{
    return marksInfoBar(QStringLiteral("Fraction \u2192 \u00E9criture d\u00E9cimale"),
                        QStringLiteral("\u00C9criture d\u00E9cimale \u2192 fraction"));
}

}  // namespace

namespace Kit {

View* settingsInfoBar(const QSizeF& drop, const std::function<void(View& param, const QRectF& free)>& fill)
{
    auto* bar = new View;
    Shape* card = barCard(bar);
    const double x = addCounters(bar) + 36;
    addSeparator(bar, x);
    const double d = barHeight * 0.62;
    auto* param = bar->add(new View(QStringLiteral("param")));
    param->setStateCount(2);
    View* bt = param->add(Kit::roundButton(QStringLiteral("bt"), d, Palette::grey,
                                           [](Shape& s, double dd) { Kit::iconSettings(s, dd, Palette::white); }));
    // In the button's units: the list hangs under the bar, its right edge under the button's.
    const QPointF at(d - drop.width(), (barHeight + d) / 2 + 16);
    const double pad = 24, radius = 28;
    Shape* panneau = param->add(Kit::card(QStringLiteral("panneau"), drop, Palette::white, radius), {2});
    panneau->setPos(at);
    param->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Tes r\u00E9glages"), 26, Palette::grey,
                          QSizeF(drop.width() - 2 * pad, 40), Qt::AlignLeft | Qt::AlignVCenter),
               {2})
        ->setPos(at + QPointF(pad, 14));
    fill(*param, QRectF(at + QPointF(pad, 56), QSizeF(drop.width() - 2 * pad, drop.height() - 70)));
    // A line longer than the card widens it leftwards, its right edge still under the button.
    double right = at.x() + drop.width() - pad;
    for (View* c : param->childViews())
        if (c != bt && c != panneau)
            right = std::max(right, c->mapRectToParent(c->localBounds()).right());
    if (const double grow = right - (at.x() + drop.width() - pad); grow > 0) {
        Kit::reshapeCard(*panneau, QSizeF(drop.width() + grow, drop.height()), Palette::white, radius);
        for (View* c : param->childViews())
            if (c != bt)
                c->setX(c->x() - grow);
    }
    param->setPos(x + 36, (barHeight - d) / 2);
    return finishBar(bar, card, x + 36 + d + barPad);
}

void endButtons(View* panel, double width, double y, const QString& redo)
{
    const double h = 58, gap = 16;
    const double wRefaire = 150, wQuitter = 150, wCode = 240;
    double x = (width - wRefaire - wQuitter - wCode - 2 * gap) / 2;
    panel->add(pillButton(QStringLiteral("btRefaire"), redo, QSizeF(wRefaire, h), Palette::green))
        ->setPos(x, y);
    x += wRefaire + gap;
    panel->add(pillButton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), QSizeF(wQuitter, h), Palette::red))
        ->setPos(x, y);
    x += wQuitter + gap;
    panel->add(iconButton(QStringLiteral("btqrcode"), QStringLiteral("Code r\u00E9sultat"), QSizeF(wCode, h),
                           Palette::blue, [](Shape& s, double d) { iconQr(s, d, Palette::white); }))
        ->setPos(x, y);
}

}  // namespace Kit

namespace {

// ---------------------------------------------------------------------------------- end panel

View* finExo()
{
    const QSizeF size(600, 420);
    auto* v = new View;
    // A still card: its shadow is blurred once.
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Exercice termin\u00E9 !"), 36, Palette::green,
                      QSizeF(size.width(), 50)))
        ->setY(26);

    v->add(Kit::fiveStars())->setPos(size.width() / 2, 124);

    v->add(Kit::label(QStringLiteral("scoreT"), QStringLiteral("0 %"), 84, Palette::band, QSizeF(400, 100)))
        ->setPos(100, 156);
    v->add(Kit::label(QStringLiteral("legende"), QStringLiteral("de bonnes r\u00E9ponses"), 26, Palette::grey,
                      QSizeF(size.width(), 36)))
        ->setY(254);

    Kit::endButtons(v, size.width(), 324, QStringLiteral("Refaire"));
    return Kit::centred(v);
}

// ------------------------------------------------------------------------- quitting a run

// State 2, over a backdrop of its own red: a white ring round the disc.
View* btQuit()
{
    const double d = 100, ring = 6;
    View* b = Kit::roundButton(QStringLiteral("BtQuit"), d, Palette::red,
                               [](Shape& s, double dd) { Kit::iconCross(s, dd, Palette::white); });
    b->add(new Shape(QStringLiteral("anneau")), {2})
        ->addEllipse(QRectF(ring / 2, ring / 2, d - ring, d - ring), QColor(), Palette::white, ring);
    return Kit::centred(b);
}

View* confirmQuit()
{
    const QSizeF size(620, 300);
    auto* v = new View;
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    auto* msg = v->add(Kit::label(QStringLiteral("msg"), QStringLiteral("Veux-tu vraiment quitter l'exercice ?"), 42,
                                  Palette::band, QSizeF(size.width() - 80, 140)));
    msg->setWordWrap(true);
    msg->setPos(40, 30);
    const QSizeF button(240, 74);
    const double y = size.height() - button.height() - 34;
    v->add(Kit::pillButton(QStringLiteral("btContinuer"), QStringLiteral("Continuer"), button, Palette::green))
        ->setPos(size.width() / 2 - button.width() - 16, y);
    v->add(Kit::pillButton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), button, Palette::red))
        ->setPos(size.width() / 2 + 16, y);
    return Kit::centred(v);
}

}  // namespace

void registerServiceViews(ViewFactory& f)
{
    f.add(QStringLiteral("Infos52"), infos52);
    f.add(QStringLiteral("Infos11"), infos11);
    f.add(QStringLiteral("Infos22"), infos22);
    f.add(QStringLiteral("Infos61"), infos61);
    f.add(QStringLiteral("Infos75"), infos75);
    f.add(QStringLiteral("Infos73"), infos22);
    f.add(QStringLiteral("Infos32"), infos22);
    f.add(QStringLiteral("FinExo"), finExo);
    f.add(QStringLiteral("BtQuit"), btQuit);
    f.add(QStringLiteral("ConfirmQuit"), confirmQuit);
    f.add(QStringLiteral("ClavierNum"), [] { return Kit::keypad(QStringLiteral("ClavierNum"), false); });
    f.add(QStringLiteral("Clavier3"), [] { return Kit::keypad(QStringLiteral("Clavier3"), true); });
    f.add(QStringLiteral("ClavierVirgule"), [] { return Kit::keypad(QStringLiteral("ClavierVirgule"), true, true); });
    f.add(QStringLiteral("ClavierMoins"), [] { return Kit::wideSignedKeypad(QStringLiteral("ClavierMoins")); });
}
