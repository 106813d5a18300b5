#include "views/PanelKit.h"

namespace Kit {

View* configPanel(const QSizeF& size, const QString& description, QRectF* content)
{
    auto* v = new View;
    const QPointF topLeft(-size.width() / 2, -size.height() / 2);
    auto* fond = v->add(card(QStringLiteral("fond"), size, Palette::white, 40));
    fond->setPos(topLeft);
    fond->setShadow(Shadow{Palette::shadowGrey, 1, 8, 45, 4});

    const double pad = 48;
    auto* line = v->add(label(QStringLiteral("description"), description, 30, Palette::band,
                              QSizeF(size.width() - 2 * pad - 120, 110)));
    line->setWordWrap(true);
    line->setPos(topLeft + QPointF(pad + 60, pad - 10));  // centred, clear of the close button

    const double d = 84;
    auto* close = v->add(roundButton(QStringLiteral("btClose"), d, Palette::red,
                                     [](Shape& s, double dd) { iconCross(s, dd, Palette::white); }));
    close->setPos(size.width() / 2 - pad / 2 - d, -size.height() / 2 + pad / 2);

    const QSizeF bt(300, 96);
    auto* valider = v->add(pillButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), bt, Palette::green));
    valider->setPos(-bt.width() / 2, size.height() / 2 - pad - bt.height());

    if (content)
        *content = QRectF(topLeft.x() + pad, topLeft.y() + pad + 110, size.width() - 2 * pad,
                          size.height() - 2 * pad - 110 - bt.height() - 20);
    return v;
}

void answerField(View* parent, int n, const QPointF& at, const QSizeF& size, double px)
{
    auto* b = parent->add(card(QStringLiteral("b%1").arg(n), size, Palette::white, size.height() * 0.22));
    b->setPos(at);
    auto* t = parent->add(label(QStringLiteral("t%1").arg(n), QStringLiteral("..."), px, Palette::white, size));
    t->setPos(at);
    t->setHitMargin(8);
}

}  // namespace Kit
