/*
 * Assembles the panels that screens share: a settings card with its close and start buttons, that
 * card with a row of toggles, a level screen for games, a band with a clock, and an answer field.
 * Panels have their origin at the centre, the band at the middle of its top edge. togglePanel
 * builds on configPanel, works inside the content rectangle it reports, and then moves the start
 * button into a group of its own.
 */
#include "views/PanelKit.h"

#include "platform/Shape.h"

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
                              QSizeF(size.width() - 2 * pad - 180, 110)));
    line->setWordWrap(true);
    // The same 138 is left free on both sides. In a panel 1000 wide the text ends at x = 362 and
    // the close button starts at 392.
    line->setPos(topLeft + QPointF(pad + 90, pad - 10));  // centred, clear of the close button

    const double d = 84;
    auto* close = v->add(roundButton(QStringLiteral("btClose"), d, Palette::red,
                                     [](Shape& s, double dd) { iconCross(s, dd, Palette::white); }));
    close->setPos(size.width() / 2 - pad / 2 - d, -size.height() / 2 + pad / 2);

    const QSizeF bt(300, 96);
    auto* valider = v->add(pillButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), bt, Palette::green));
    valider->setPos(-bt.width() / 2, size.height() / 2 - pad - bt.height());

    // The caller may pass null when it needs no layout area. For 1000 × 720 the content is 904 ×
    // 398 from (-452, -202); it ends at 196, 20 above the start button.
    if (content)
        *content = QRectF(topLeft.x() + pad, topLeft.y() + pad + 110, size.width() - 2 * pad,
                          size.height() - 2 * pad - 110 - bt.height() - 20);
    return v;
}

View* togglePanel(const QSizeF& size, const QString& description, const QStringList& labels, const QString& group)
{
    QRectF area;
    View* v = configPanel(size, description, &area);
    View* box = v->add(questionBox());
    box->setPos(area.center().x(), area.top() + box->height() / 2);

    const double gap = 18;
    // At least 1, so that an empty list does not divide by zero below; the loop then adds no chip.
    const double n = double(std::max<qsizetype>(1, labels.size()));
    // Numbers take a chip of one size; a longer label widens every chip of the row to its own.
    const double h = 84;
    double w = 170;
    for (const QString& label : labels)
        w = std::max(w, toggleWidthFor(label, h));
    // The room wins over the label: six chips in 904 get (904 - 5 × 18) / 6, about 135.7, even if
    // a text asks for 170 or more.
    const QSizeF chip(std::min(w, (area.width() - (n - 1) * gap) / n), h);
    const double rowY = box->y() + box->height() / 2 + 34;
    double x = area.center().x() - (n * chip.width() + (n - 1) * gap) / 2;
    for (qsizetype i = 0; i < labels.size(); ++i, x += chip.width() + gap)
        v->add(toggle(QStringLiteral("b%1").arg(i + 1), labels[i], chip))->setPos(x, rowY);

    const QSizeF allSize(300, 62);
    auto* all = v->add(new View(QStringLiteral("bAll")));
    all->add(card(QStringLiteral("fond"), allSize, Palette::band, allSize.height() / 2));
    // Both texts have the name `val`; the state decides which one shows.
    all->add(label(QStringLiteral("val"), QStringLiteral("Tout cocher"), 28, Palette::white, allSize), {1});
    all->add(label(QStringLiteral("val"), QStringLiteral("Tout d\u00E9cocher"), 28, Palette::white, allSize), {2});
    // The card and texts take no presses themselves, so the whole button answers as `bAll`.
    all->setMouseChildren(false);
    all->setHandCursor(true);
    all->setPos(area.center().x() - allSize.width() / 2, rowY + chip.height() + 22);

    auto* validation = v->add(new View(group));
    View* valider = v->child(u"btValider");
    // Moves the button out of v. The group stays at the origin of v, so the button's position
    // still holds and can be read afterwards.
    validation->addChildView(valider);
    const QRectF at(valider->pos(), QSizeF(valider->width(), valider->height()));
    auto* cover = validation->add(card(QStringLiteral("noValide"), at.size() + QSizeF(12, 12), Palette::white, at.height() / 2));
    cover->setAlpha(0.75);
    // The cover is 12 larger each way, so it reaches 6 beyond the button on every side. It starts
    // hidden, unlike a cover that bars the start from the outset.
    cover->setPos(at.topLeft() - QPointF(6, 6));
    cover->setVisible(false);
    return v;
}

void answerField(View* parent, int n, const QPointF& at, const QSizeF& size, double px)
{
    // The card goes in first, with the text over it in the same box. Since n makes both names, it
    // must differ between the fields of one parent.
    auto* b = parent->add(card(QStringLiteral("b%1").arg(n), size, Palette::white, size.height() * 0.22));
    b->setPos(at);
    auto* t = parent->add(label(QStringLiteral("t%1").arg(n), QStringLiteral("..."), px, Palette::white, size));
    t->setPos(at);
    t->setHitMargin(8);
}

View* gameLevelScreen(const QSizeF& size, double titleY, const QString& title, const QColor& titleColour,
                      const QString& description)
{
    auto* v = new View;
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    v->add(card(QStringLiteral("fond"), size, Palette::white, 40))->setPos(tl);

    auto* titre = v->add(new View(QStringLiteral("titre")));
    const QSizeF titleBox(size.width() - 240, 76);
    titre->add(label(QStringLiteral("val"), title, 58, titleColour, titleBox))
        ->setPos(-titleBox.width() / 2, -titleBox.height() / 2);
    titre->setY(titleY);

    v->add(paragraph(QStringLiteral("description"), description, 28, Palette::band, QSizeF(size.width() - 140, 84)))
        ->setPos(tl.x() + 70, titleY + 52);

    View* box = v->add(levelBox());
    box->setScaleXY(1.2);
    // The box is placed by its centre and the info by its top: 179 + 150 / 2 = 254, so both are
    // centred on one line. These parts move with titleY, while the buttons keep to the card's
    // edges, so a larger titleY brings the info nearer to the start button.
    box->setPos(-220, titleY + 254);
    v->add(levelInfo(QSizeF(420, 150), QString()))->setPos(20, titleY + 179);

    const double pad = 48, d = 84;
    v->add(roundButton(QStringLiteral("btClose"), d, Palette::red,
                       [](Shape& s, double dd) { iconCross(s, dd, Palette::white); }))
        ->setPos(size.width() / 2 - pad / 2 - d, tl.y() + pad / 2);
    const QSizeF bt(300, 96);
    v->add(pillButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), bt, Palette::green))
        ->setPos(-bt.width() / 2, size.height() / 2 - pad - bt.height());
    return v;
}

View* gameBand(double h, double chronoX)
{
    auto* v = new View;
    const double w = 2600;
    v->add(new Shape(QStringLiteral("fond")))->addRect(QRectF(-w / 2, 0, w, h), Palette::band);
    const QSizeF chrono(230, 68);
    // chronoX is the middle of the clock, not its left edge; a band 100 high puts the clock's top
    // at 16.
    const QPointF at(chronoX - chrono.width() / 2, (h - chrono.height()) / 2);
    v->add(card(QStringLiteral("cadre"), chrono, QColor(0x5C, 0x5A, 0x67), chrono.height() / 2))->setPos(at);
    v->add(label(QStringLiteral("duree"), QStringLiteral("00:00"), 44, Palette::white, chrono))->setPos(at);
    return v;
}

}  // namespace Kit
