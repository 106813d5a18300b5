#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

// The views of the fraction maze: its level screen, its band, its cells, entry and exit
// markers, and its end panel.

namespace {

const QColor titleRose{0xD9, 0x5F, 0xA0};
const QColor cellWhite{0xFF, 0xFF, 0xFF};
const QSizeF cellSize(130, 110);

View* menu55()
{
    return Kit::gameLevelScreen(QSizeF(1000, 640), -224, QStringLiteral("Le labyrinthe des fractions"), titleRose,
                                QStringLiteral("Trouve le chemin des fractions égales, de l'entrée jusqu'à la sortie : "
                                               "tu peux aller en haut, en bas ou à droite."));
}

// The band with the chronometer in the middle.
View* bandeau55() { return Kit::gameBand(100, 0); }

// A cell, its origin at its top-left corner: a card `fond` and a fraction `frac` that the game
// writes and centres.
View* caseMaze()
{
    auto* v = new View;
    const double m = 5;
    v->add(Kit::card(QStringLiteral("fond"), cellSize - QSizeF(2 * m, 2 * m), cellWhite, 18))->setPos(m, m);
    v->add(Kit::fraction(QStringLiteral("frac"), 34, Palette::band))->setY(cellSize.height() / 2 + 1);
    return v;
}

// A marker the size of a cell: a pale card with a pictogram.
View* marker(const QColor& card, const std::function<void(Shape&, double)>& icon)
{
    auto* v = new View;
    const double m = 5;
    v->add(Kit::card(QStringLiteral("fond"), cellSize - QSizeF(2 * m, 2 * m), card, 18))->setPos(m, m);
    const double d = cellSize.height() * 0.8;
    auto* pict = v->add(new Shape(QStringLiteral("icone")));
    icon(*pict, d);
    pict->setPos((cellSize.width() - d) / 2, (cellSize.height() - d) / 2);
    return v;
}

// The exit: a door with an arrow into it.
void iconDoor(Shape& s, double d, const QColor& c)
{
    QPainterPath door;
    door.moveTo(d * 0.5, d * 0.18);
    door.lineTo(d * 0.82, d * 0.18);
    door.lineTo(d * 0.82, d * 0.82);
    door.lineTo(d * 0.5, d * 0.82);
    QPainterPath arrow;
    arrow.moveTo(d * 0.14, d * 0.5);
    arrow.lineTo(d * 0.62, d * 0.5);
    arrow.moveTo(d * 0.46, d * 0.34);
    arrow.lineTo(d * 0.63, d * 0.5);
    arrow.lineTo(d * 0.46, d * 0.66);
    s.addPath(Kit::stroked(door, d * 0.09), c);
    s.addPath(Kit::stroked(arrow, d * 0.1), c);
}

View* caseEntree() { return marker(Palette::light, [](Shape& s, double d) { Kit::iconArrow(s, d, Palette::blue); }); }

View* caseSortie() { return marker(Palette::green, [](Shape& s, double d) { iconDoor(s, d, Palette::white); }); }

// The end panel, centred on its origin: state 1 lost (quit, redo, solution), state 2 won.
View* finExoMaze()
{
    auto* v = new View;
    v->setStateCount(2);
    const QSizeF size(640, 440);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    Shape* card = v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    card->setPos(tl);
    card->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});  // a still card: blurred once
    auto heading = [&](const QString& text, const QColor& colour, const QString& line, int state) {
        v->add(Kit::label(QStringLiteral("titre"), text, 72, colour, QSizeF(size.width() - 80, 100)), {state})
            ->setPos(tl + QPointF(40, 40));
        v->add(Kit::paragraph(QStringLiteral("msg"), line, 32, Palette::band, QSizeF(size.width() - 100, 110)), {state})
            ->setPos(tl + QPointF(50, 150));
    };
    heading(QStringLiteral("Perdu !"), Palette::red,
            QStringLiteral("Une fraction de ton chemin n'est pas égale aux autres."), 1);
    heading(QStringLiteral("Bravo !"), Palette::green, QStringLiteral("Tu as trouvé le chemin des fractions égales !"),
            2);

    const double h = 74, gap = 18, y = size.height() / 2 - 44 - h;
    auto row = [&](const std::vector<std::pair<QString, QString>>& buttons, const std::vector<QColor>& colours,
                   int state) {
        const double w = 180;
        double x = -(double(buttons.size()) * w + double(buttons.size() - 1) * gap) / 2;
        for (size_t i = 0; i < buttons.size(); ++i) {
            v->add(Kit::pillButton(buttons[i].first, buttons[i].second, QSizeF(w, h), colours[i]), {state})->setPos(x, y);
            x += w + gap;
        }
    };
    row({{QStringLiteral("btRefaire"), QStringLiteral("Refaire")},
         {QStringLiteral("btQuitter"), QStringLiteral("Quitter")},
         {QStringLiteral("btSolution"), QStringLiteral("Solution")}},
        {Palette::green, Palette::red, Palette::blue}, 1);
    row({{QStringLiteral("btRefaire"), QStringLiteral("Refaire")},
         {QStringLiteral("btQuitter"), QStringLiteral("Quitter")}},
        {Palette::green, Palette::red}, 2);
    return v;
}

}  // namespace

void registerMazeViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu55"), menu55);
    f.add(QStringLiteral("Bandeau55"), bandeau55);
    f.add(QStringLiteral("CaseMaze"), caseMaze);
    f.add(QStringLiteral("CaseEntree"), caseEntree);
    f.add(QStringLiteral("CaseSortie"), caseSortie);
    f.add(QStringLiteral("FinExoMaze"), finExoMaze);
}
