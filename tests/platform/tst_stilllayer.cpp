/*
 * Builds the same grid twice, once as a still layer and once plain, takes both through one chain
 * of changes and compares their pictures after each. The changes pile up, so a step starts from
 * what the earlier ones left, and their order matters. At the end the still grid alone is pressed,
 * to show that its cells can still be hit.
 */
#include "support/Driver.h"
#include "support/PictureDifference.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <QTest>

// A still layer draws a grid of cells from one picture and draws again only the cells that
// change: what shows must be what the cells show when each draws itself, after every change.
class TestStillLayer : public QObject {
    Q_OBJECT

private slots:
    void showsWhatTheCellsShow();
};

namespace {

const QColor card(240, 240, 250), ink(90, 90, 110), green(60, 170, 90), blue(40, 90, 200);

struct Grid {
    explicit Grid(bool still) : d({QSize(900, 600), 1, QStringLiteral("Linux")})
    {
        grid = d.scene.stage.add(new View(QStringLiteral("grid")));
        for (int i = 0; i < 12; ++i) {
            auto* cell = grid->add(new View(QStringLiteral("c%1").arg(i)));
            cell->add(new Shape(QStringLiteral("fond")))->addRoundedRect(QRectF(0, 0, 110, 90), 16, card);
            auto* label = cell->add(new TextField(QStringLiteral("label")));
            label->setAutoSize(true);
            label->setFontSize(34);
            label->setColor(ink);
            label->setText(QString::number(10 * i + 7));
            label->setPos(30, 20);
            // Four cells to a row: cell 6 falls in column 2, row 1, at (240, 100).
            cell->setPos((i % 4) * 120, (i / 4) * 100);
            // A press on the card or the label then counts as one on the cell itself, which the
            // hit check at the end expects.
            cell->setMouseChildren(false);
        }
        // The fractional place and scale put cell edges between pixels: cell 1 starts at 60.4 +
        // 120 * 1.37 = 224.8.
        grid->setPos(60.4, 50.7);
        grid->setScaleXY(1.37);
        grid->setStillLayer(still);
    }
    View* cell(int i) const { return grid->child(QStringLiteral("c%1").arg(i)); }
    QImage shown()
    {
        d.view.viewport()->repaint();
        return d.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    Driver d;
    View* grid;
};

}  // namespace

void TestStillLayer::showsWhatTheCellsShow()
{
    Grid still(true), plain(false);
    // The first step changes nothing, so the initial pictures are compared too. Removing the tint
    // from cell 5 relies on the earlier step that set it.
    const std::vector<std::pair<QString, std::function<void(Grid&)>>> steps{
        {"first drawing", [](Grid&) {}},
        {"a card tinted", [](Grid& g) { g.cell(5)->child(u"fond")->setTint(green); }},
        {"two more, one half", [](Grid& g) {
             g.cell(0)->child(u"fond")->setTint(blue, 0.5);
             g.cell(11)->child(u"label")->setTint(Qt::white);
         }},
        {"a label's own colour", [](Grid& g) { g.cell(6)->childAs<TextField>(u"label")->setColor(blue); }},
        {"a cell half faded", [](Grid& g) { g.cell(7)->setAlpha(0.5); }},
        {"a tint taken off", [](Grid& g) { g.cell(5)->child(u"fond")->removeTint(); }},
        {"a label rewritten", [](Grid& g) { g.cell(2)->childAs<TextField>(u"label")->setText(QStringLiteral("1/2")); }},
        {"a cell hidden", [](Grid& g) { g.cell(9)->setVisible(false); }},
        {"the grid moved by whole pixels", [](Grid& g) { g.grid->setPos(g.grid->x() + 13, g.grid->y() - 2); }},
        {"the grid fading", [](Grid& g) { g.grid->setAlpha(0.6); }},
        {"the grid back", [](Grid& g) { g.grid->setAlpha(1); }},
    };
    for (const auto& [what, change] : steps) {
        change(still);
        change(plain);
        // A difference of up to 3 is let through; a larger one ends the test there, naming the
        // step.
        QVERIFY2(largestDifference(still.shown(), plain.shown()) <= 3, qPrintable(what));
    }

    // Presses still find the cells.
    int clicks = 0;
    QObject::connect(still.cell(10), &View::clicked, [&] { ++clicks; });
    // The middle of a 110 by 90 card. With the grid now at (73.4, 48.7), it lies at (477.55,
    // 384.35) on the stage, so the press must follow the grid's move.
    const QPointF centre = still.cell(10)->mapToScene(QPointF(55, 45));
    QCOMPARE(still.d.hitAt(centre), still.cell(10));
    still.d.clickAt(centre);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestStillLayer)
#include "tst_stilllayer.moc"
