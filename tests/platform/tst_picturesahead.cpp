#include "support/Driver.h"
#include "support/PictureDifference.h"
#include "platform/Shape.h"

#include <QPainterPath>
#include <QTest>

#include <functional>

// Some pictures of a frame are made on the helper threads before the frame draws them, from a
// copy of the view's drawing: what shows must be what the view drawn in place shows.
class TestPicturesAhead : public QObject {
    Q_OBJECT

private slots:
    void shadowedCardsShowAsDrawnInPlace();
    void fadingLayerKeepsTheCoverageItWouldKeep();
};

namespace {

// A shape that offers no copy of its drawing: its pictures are made in place, when drawn.
class InPlace : public Shape {
public:
    using Shape::Shape;
    std::function<void(QPainter*)> detachedContent() const override { return {}; }
};

Shape* shape(bool ahead, const QString& name)
{
    return ahead ? new Shape(name) : new InPlace(name);
}

QImage shown(Driver& d)
{
    d.view.viewport()->repaint();
    return d.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void TestPicturesAhead::shadowedCardsShowAsDrawnInPlace()
{
    // Cards of every kind of part: a plain rectangle, rounded and stroked, at part alpha, tinted,
    // turned; with shadows, each drawn from its own picture.
    auto build = [](Driver& d, bool ahead) {
        for (int i = 0; i < 6; ++i) {
            Shape* card = shape(ahead, QStringLiteral("card%1").arg(i));
            if (i == 0) {
                card->addRect(QRectF(0, 0, 220, 140), QColor(250, 250, 245));
            } else {
                card->addRoundedRect(QRectF(0, 0, 220, 140), 18 + 4 * i, QColor(250, 250, 245), QColor(40, 90, 200), i);
                QPainterPath star;
                star.addEllipse(QRectF(30.3, 20.7, 60 + 7 * i, 50));
                card->addPath(star, QColor(200, 60, 60), {}, 0, 0.4 + 0.1 * i);
            }
            if (i == 3)
                card->setTint(QColor(30, 160, 90), 0.6);
            card->setShadow(Shadow{QColor(20, 20, 40), 0.5 + 0.08 * i, 4.0 + 3 * i, 45, 3.0 + i});
            card->setPos(60.3 + 300 * (i % 3), 80.6 + 280 * (i / 3));
            card->setScaleXY(1.21);
            if (i == 5)
                card->setRotationDeg(17);
            d.scene.stage.add(card);
        }
    };
    Driver ahead({QSize(1920, 1080), 1, QStringLiteral("Linux")}), inPlace({QSize(1920, 1080), 1, QStringLiteral("Linux")});
    build(ahead, true);
    build(inPlace, false);
    QCOMPARE(largestDifference(shown(ahead), shown(inPlace)), 0);
}

void TestPicturesAhead::fadingLayerKeepsTheCoverageItWouldKeep()
{
    // A still layer fading in: its views of one colour draw from their coverage, kept by the
    // helpers before its first frame, as they draw from the third frame on when kept in place.
    auto build = [](Driver& d, bool ahead) {
        auto* layer = d.scene.stage.add(new View(QStringLiteral("layer")));
        auto* ring = layer->add(shape(ahead, QStringLiteral("ring")));
        for (int i = 0; i < 8; ++i) {
            ring->addRoundedRect(QRectF(130 * i - 10, -10, 140, 120), 26, QColor(120, 70, 40));
            auto* cell = layer->add(shape(ahead, QStringLiteral("c%1").arg(i)));
            cell->addRoundedRect(QRectF(0, 0, 110, 90), 14, QColor(240, 225, 200));
            cell->setPos(130 * i + 4, 4);
        }
        layer->setPos(70.4, 200.7);
        layer->setScaleXY(1.53);
        layer->setStillLayer(true);
        layer->setAlpha(0);
        return layer;
    };
    Driver ahead({QSize(1920, 1080), 1, QStringLiteral("Linux")}), inPlace({QSize(1920, 1080), 1, QStringLiteral("Linux")});
    View* a = build(ahead, true);
    View* b = build(inPlace, false);
    for (double alpha : {0.02, 0.04, 0.3, 0.7}) {
        a->setAlpha(alpha);
        b->setAlpha(alpha);
        // In place, the first two frames draw the cells and keep their coverage.
        if (alpha == 0.02) {
            shown(inPlace);
            shown(inPlace);
        }
        const int most = largestDifference(shown(ahead), shown(inPlace));
        QVERIFY2(most == 0, qPrintable(QStringLiteral("alpha %1: %2").arg(alpha).arg(most)));
    }
}

QTEST_MAIN(TestPicturesAhead)
#include "tst_picturesahead.moc"
