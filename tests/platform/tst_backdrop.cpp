#include "support/Driver.h"
#include "platform/Backdrop.h"

#include <QPainterPath>
#include <QTest>

#include <functional>

// A backdrop keeps its own picture of a whole screen, drawn in bands of rows on several threads:
// what shows must be, to the last bit, what the same drawing shows when it draws itself.
class TestBackdrop : public QObject {
    Q_OBJECT

private slots:
    void showsWhatItsDrawingShows_data();
    void showsWhatItsDrawingShows();
};

namespace {

// Checks at partial alpha over an opaque ground, and discs: edges across every band.
void cloth(Shape& s, const QSizeF& size)
{
    s.addRect(QRectF(QPointF(0, 0), size), QColor(0xFB, 0xF1, 0xE4));
    QPainterPath checks;
    for (double x = 0; x < size.width(); x += 70)
        for (double y = 0; y < size.height(); y += 70)
            if (int(x / 70 + y / 70) % 2 == 0)
                checks.addRect(QRectF(x, y, 70, 70));
    s.addPath(checks, QColor(0xE8, 0x8A, 0x6F), {}, 0, 0.35);
    for (int i = 0; i < 40; ++i)
        s.addEllipse(QRectF(37.3 * i, 23.1 * i, 31.7, 31.7), QColor(30, 40, 200, 180));
}

QImage shown(bool backdrop, const QSizeF& size, const QPointF& at, double scale)
{
    Driver d({QSize(1920, 1080), 1, QStringLiteral("Linux")});
    auto* under = d.scene.stage.add(new Shape(QStringLiteral("under")));
    under->addRect(QRectF(0, 0, 1920, 1080), QColor(20, 120, 60));
    Shape* s = backdrop ? new Backdrop(QStringLiteral("back")) : new Shape(QStringLiteral("back"));
    cloth(*s, size);
    s->setPos(at);
    s->setScaleXY(scale);
    d.scene.stage.add(s);
    d.view.viewport()->repaint();
    return d.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void TestBackdrop::showsWhatItsDrawingShows_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("scale");
    // Beyond the stage all round: kept without alpha. Within it: kept with alpha, the stage's
    // ground showing at its edges.
    QTest::newRow("covering the stage") << QSizeF(1600, 1000) << QPointF(-31.3, -17.6) << 1.27;
    QTest::newRow("within the stage") << QSizeF(1200, 700) << QPointF(100.4, 50.7) << 1.13;
}

void TestBackdrop::showsWhatItsDrawingShows()
{
    QFETCH(QSizeF, size);
    QFETCH(QPointF, at);
    QFETCH(double, scale);
    const QImage kept = shown(true, size, at, scale), drawn = shown(false, size, at, scale);
    QCOMPARE(kept.size(), drawn.size());
    for (int y = 0; y < kept.height(); ++y)
        if (std::memcmp(kept.constScanLine(y), drawn.constScanLine(y), size_t(kept.bytesPerLine())) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

QTEST_MAIN(TestBackdrop)
#include "tst_backdrop.moc"
