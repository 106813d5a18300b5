#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

namespace {

// The exit button of the home screen (Windows only): a round red button with a power sign.
View* btExit()
{
    auto* v = Kit::roundButton(QStringLiteral("bt"), 100, Palette::red,
                               [](Shape& s, double d) { Kit::iconPower(s, d, Palette::white); });
    return v;
}

// The panel of an exercise still to come: says so and leads back home.
View* menuBientot()
{
    auto* v = new View;
    const QSizeF size(720, 480);
    auto* card = v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 36));
    card->setPos(-size.width() / 2, -size.height() / 2);
    card->setShadow(Shadow{Palette::shadowGrey, 1, 6, 45, 4});
    auto* titre = v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Bientôt disponible"), 54, Palette::band,
                                    QSizeF(size.width() - 80, 80)));
    titre->setPos(-size.width() / 2 + 40, -150);
    auto* texte = v->add(Kit::label(QStringLiteral("texte"),
                                    QStringLiteral("Cet exercice arrive dans une prochaine version.\nChoisis-en un autre en attendant !"),
                                    30, Palette::grey, QSizeF(size.width() - 80, 120)));
    texte->setPos(-size.width() / 2 + 40, -40);
    auto* close = v->add(Kit::pillButton(QStringLiteral("btClose"), QStringLiteral("Retour"), QSizeF(260, 84), Palette::green));
    close->setPos(-130, 120);
    return v;
}

}  // namespace

void registerShellViews(ViewFactory& f)
{
    f.add(QStringLiteral("BtExit"), btExit);
    f.add(QStringLiteral("MenuBientot"), menuBientot);
}
