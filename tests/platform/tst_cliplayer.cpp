/*
 * Renders a stage holding one clip layer into an image and then asks the same stage which items
 * lie at two points, so painting and hit testing are checked against one rectangle. The child is
 * 200 wide and the clip 100, so x = 50 lies in both while x = 150 lies in the child alone.
 */
#include "platform/ClipLayer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include <QPainter>
#include <QTest>

// The clipping layer: its children show and take presses only inside its rectangle.
class TestClipLayer : public QObject {
    Q_OBJECT

private slots:
    void clipsChildren();
};

void TestClipLayer::clipsChildren()
{
    Clock clock;
    Tweens tweens(clock);
    Stage stage(clock, tweens, QSizeF(300, 100));
    auto* layer = new ClipLayer(QStringLiteral("layer"));
    layer->setClipRect(QRectF(0, 0, 100, 100));
    stage.add(layer);
    auto* child = new Shape(QStringLiteral("child"));
    child->addRect(QRectF(0, 0, 200, 100), Qt::red);
    layer->add(child);
    connect(child, &View::pressed, this, [] {});

    QImage img(300, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        stage.render(&p, QRectF(0, 0, 300, 100), QRectF(0, 0, 300, 100));
    }
    QCOMPARE(img.pixelColor(50, 50), QColor(Qt::red));
    // The expected colour is the stage's own background, not the white the image was filled with,
    // because rendering paints that background first.
    QCOMPARE(img.pixelColor(150, 50), stage.backgroundBrush().color());
    QVERIFY(stage.items(QPointF(50, 50)).contains(child));
    QVERIFY(!stage.items(QPointF(150, 50)).contains(child));
}

QTEST_MAIN(TestClipLayer)
#include "tst_cliplayer.moc"
