#include "platform/Picture.h"
#include "platform/Shape.h"
#include "support/Driver.h"
#include "views/ViewFactory.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

// A turned view draws itself and its descendants from one picture: what shows must follow every
// change of the descendants, and each of them must show once, where presses find it.
class TestTurnedView : public QObject {
    Q_OBJECT

private slots:
    void descendantsShowOnceAndFollowChanges_data();
    void descendantsShowOnceAndFollowChanges();
    // Under a scaled quarter turn each child draws from its own upright picture.
    void quarterTurnedChildrenFollowChanges_data();
    void quarterTurnedChildrenFollowChanges();
    // A child of a quarter turn whose drawing changes while it is shrunk to nothing (a card dealt
    // before it grows) keeps the bounds of its drawing once grown, not bounds of a pixel at no
    // scale: its upright picture is then its drawing's size.
    void childGrownFromNothingKeepsItsBounds();
    // Views of one picture each that move together have their device pictures made before the
    // frame, side by side: each frame must show every one where it is now, as it is now.
    void movingLonePicturesShowAsTheyAreNow_data();
    void movingLonePicturesShowAsTheyAreNow();
    // A view that draws its children in its own drawing (a sliding game's token) is drawn once
    // by a turned ancestor's picture.
    void flattenedTokenDrawsOnceWhenTurned();
    // A plain opaque rectangle is filled at each frame instead of blitted from a device picture.
    void plainRectangleIsFilledAsBefore();
    // A view of one picture squeezed to no width on the device (a card half-way through its
    // turn, a domino shrunk away) draws nothing, frame after frame, and asks for no picture of no
    // pixels, on the frame's thread or a helper's.
    void squeezedLonePictureDrawsNothing_data();
    void squeezedLonePictureDrawsNothing();
};

namespace {

const QColor red(200, 40, 40), green(40, 160, 40), blue(40, 40, 200);

QColor shown(Driver& d, View* v, QPointF local)
{
    const QPoint at = d.view.mapFromScene(v->mapToScene(local));
    d.view.viewport()->repaint();
    return d.view.viewport()->grab().toImage().pixelColor(at);
}

bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor mix(QColor over, QColor under, double a)
{
    return QColor::fromRgbF(float(over.redF() * a + under.redF() * (1 - a)),
                            float(over.greenF() * a + under.greenF() * (1 - a)),
                            float(over.blueF() * a + under.blueF() * (1 - a)));
}

}  // namespace

void TestTurnedView::descendantsShowOnceAndFollowChanges_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("rotationY");
    QTest::newRow("flat") << 0.0 << 0.0;
    QTest::newRow("turned 30") << 30.0 << 0.0;
    QTest::newRow("turned 90") << 90.0 << 0.0;
    QTest::newRow("half flipped about the vertical") << 0.0 << 50.0;
    QTest::newRow("turned and flipped") << 200.0 << 30.0;
}

void TestTurnedView::descendantsShowOnceAndFollowChanges()
{
    QFETCH(double, rotation);
    QFETCH(double, rotationY);
    Driver d;
    auto* card = d.scene.stage.add(new Shape(QStringLiteral("card")));
    card->addRect(QRectF(-150, -80, 300, 160), red);
    card->setShadow(Shadow{});
    auto* inner = card->add(new View(QStringLiteral("inner")));
    auto* mark = inner->add(new Shape(QStringLiteral("mark")));
    mark->addRect(QRectF(-30, -30, 60, 60), blue);
    card->setPos(500, 380);
    card->setRotationDeg(rotation);
    card->setRotationY(rotationY);

    QVERIFY(near(shown(d, mark, {0, 0}), blue));
    QVERIFY(near(shown(d, card, {-110, 0}), red));
    mark->setTint(green);
    QVERIFY(near(shown(d, mark, {0, 0}), green));
    // Half faded: drawn once over the card, not twice.
    inner->setAlpha(0.5);
    QVERIFY(near(shown(d, mark, {0, 0}), mix(green, red, 0.5)));
    inner->setAlpha(1);
    inner->setPos(90, 0);
    QVERIFY(near(shown(d, card, {0, 0}), red));
    QVERIFY(near(shown(d, card, {90, 0}), green));
    mark->setVisible(false);
    QVERIFY(near(shown(d, card, {90, 0}), red));
    mark->setVisible(true);

    // A turned view fading: its shadow, then its picture, each at its opacity.
    if (rotation != 0 || rotationY != 0) {
        const QColor shadow = Shadow{}.color, backdrop = d.scene.stage.backgroundBrush().color();
        for (double a : {0.5, 0.8}) {
            card->setAlpha(a);
            QVERIFY(near(shown(d, card, {-110, 0}), mix(red, mix(shadow, backdrop, a), a)));
        }
        card->setAlpha(1);
    }

    // A press where the mark is drawn reaches it.
    int clicks = 0;
    QObject::connect(mark, &View::clicked, [&] { ++clicks; });
    d.clickAt(mark->mapToScene(QPointF(0, 0)));
    QCOMPARE(clicks, 1);

    // A view added to the turned view is drawn by it, once; taken out, it draws itself.
    auto* out = card->add(new Shape(QStringLiteral("out")));
    out->addRect(QRectF(-20, -20, 40, 40), blue);
    out->setPos(-100, 40);
    out->setAlpha(0.5);
    QVERIFY(near(shown(d, card, {-100, 40}), mix(blue, red, 0.5)));
    out->setAlpha(1);
    out->setParentItem(nullptr);
    d.scene.stage.add(out);
    out->setPos(900, 100);
    QVERIFY(near(shown(d, out, {0, 0}), blue));
    // And one made inside it is drawn by it, once.
    auto* made = new Shape(QStringLiteral("made"), card);
    made->addRect(QRectF(-110, -10, 20, 20), blue);
    made->setAlpha(0.5);
    QVERIFY(near(shown(d, card, {-100, 0}), mix(blue, red, 0.5)));

    // Back to flat, everything draws itself again.
    card->setRotationDeg(0);
    card->setRotationY(0);
    QVERIFY(near(shown(d, card, {90, 0}), green));
    QVERIFY(near(shown(d, card, {-100, 0}), mix(blue, red, 0.5)));
    QVERIFY(near(shown(d, card, {-130, 0}), red));
}

void TestTurnedView::quarterTurnedChildrenFollowChanges_data()
{
    QTest::addColumn<double>("rotation");
    QTest::newRow("90") << 90.0;
    QTest::newRow("-90") << -90.0;
    QTest::newRow("270") << 270.0;
}

void TestTurnedView::quarterTurnedChildrenFollowChanges()
{
    QFETCH(double, rotation);
    Driver d;
    auto* zone = d.scene.stage.add(new View(QStringLiteral("zone")));
    auto* card = zone->add(new Shape(QStringLiteral("card")));
    card->addRect(QRectF(-100, -60, 200, 120), red);
    auto* mark = card->add(new Shape(QStringLiteral("mark")));
    mark->addRect(QRectF(-20, -20, 40, 40), blue);
    zone->setPos(500, 380);
    zone->setScaleXY(0.9);
    zone->setRotationDeg(rotation);

    QVERIFY(near(shown(d, mark, {0, 0}), blue));
    QVERIFY(near(shown(d, card, {-80, 0}), red));
    // A tint of the turned view reaches its children's pictures.
    zone->setTint(green);
    QVERIFY(near(shown(d, mark, {0, 0}), green));
    QVERIFY(near(shown(d, card, {-80, 0}), green));
    zone->removeTint();
    QVERIFY(near(shown(d, mark, {0, 0}), blue));
    // A child that grows, moves or fades shows as it is now.
    card->setScaleXY(0.5);
    QVERIFY(near(shown(d, card, {-80, 0}), red));
    QVERIFY(near(shown(d, card, {0, 0}), blue));
    card->setX(150);
    QVERIFY(near(shown(d, card, {0, 0}), blue));
    mark->setAlpha(0.5);
    QVERIFY(near(shown(d, mark, {0, 0}), mix(blue, red, 0.5)));
    card->setAlpha(0.5);
    QVERIFY(near(shown(d, card, {-80, 0}), mix(red, d.scene.stage.backgroundBrush().color(), 0.5)));

    // Turned back upright, the children draw themselves again.
    zone->setRotationDeg(0);
    card->setAlpha(1);
    mark->setAlpha(1);
    QVERIFY(near(shown(d, mark, {0, 0}), blue));
    QVERIFY(near(shown(d, card, {-80, 0}), red));
}

void TestTurnedView::childGrownFromNothingKeepsItsBounds()
{
    Driver d;
    auto* zone = d.scene.stage.add(new View(QStringLiteral("zone")));
    zone->setPos(500, 380);
    zone->setScaleXY(0.9);
    zone->setRotationDeg(-90);
    auto* card = zone->add(new View(QStringLiteral("card")));
    auto* face = card->add(new Shape(QStringLiteral("face")));
    face->addRect(QRectF(-100, -60, 200, 120), red);
    card->setScaleXY(0);
    face->addRect(QRectF(-20, -20, 40, 40), blue);
    // Asked for while shrunk, as a hit test under the pointer asks.
    QVERIFY(card->boundingRect().isValid());
    card->setScaleXY(1);
    QVERIFY(near(shown(d, card, {0, 0}), blue));
    QVERIFY(near(shown(d, card, {-80, 0}), red));
    const QRectF grown = card->boundingRect();
    QVERIFY2(QRectF(-102, -62, 204, 124).contains(grown),
             qPrintable(QStringLiteral("%1 x %2").arg(grown.width()).arg(grown.height())));
}

namespace {

// The colour on the left half, white on the right: a picture drawn out of place shows.
QImage halves(QColor c)
{
    QImage img(120, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter(&img).fillRect(0, 0, 60, 60, c);
    return img;
}

}  // namespace

void TestTurnedView::movingLonePicturesShowAsTheyAreNow_data()
{
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("alpha");
    QTest::newRow("turned and grown") << 30.0 << 1.3 << 1.0;
    QTest::newRow("upright and shrunk") << 0.0 << 0.7 << 1.0;
    QTest::newRow("turned and faded") << 200.0 << 1.0 << 0.5;
}

void TestTurnedView::movingLonePicturesShowAsTheyAreNow()
{
    QFETCH(double, turn);
    QFETCH(double, scale);
    QFETCH(double, alpha);
    Driver d;
    const QColor backdrop = d.scene.stage.backgroundBrush().color();
    const QColor colours[] = {red, green, blue, red.darker(), green.darker(), blue.darker()};
    std::vector<View*> tiles;
    for (int i = 0; i < 6; ++i) {
        auto* tile = d.scene.stage.add(new View(QStringLiteral("tile%1").arg(i)));
        auto* pic = tile->add(new Picture(halves(colours[i]), QStringLiteral("rendu")));
        pic->setPos(-60, -30);
        tile->setPos(150 + 140 * i, 200);
        tile->setAlpha(alpha);
        tiles.push_back(tile);
    }
    for (int frame = 1; frame <= 4; ++frame) {
        for (int i = 0; i < 6; ++i) {
            View* tile = tiles[size_t(i)];
            tile->setPos(150 + 140 * i, 200 + 90 * frame);
            tile->setRotationDeg(turn * frame / 4);
            tile->setScaleXY(1 + (scale - 1) * frame / 4);
        }
        if (frame == 3)  // a picture drawn anew between two frames shows at once
            tiles[1]->childAs<Picture>(u"rendu")->setImage(halves(blue));
        for (int i = 0; i < 6; ++i) {
            const QColor want = frame >= 3 && i == 1 ? blue : colours[i];
            const QString where = QStringLiteral("tile %1, frame %2").arg(i).arg(frame);
            QVERIFY2(near(shown(d, tiles[size_t(i)], {-30, 0}), mix(want, backdrop, alpha)), qPrintable(where));
            QVERIFY2(near(shown(d, tiles[size_t(i)], {30, 0}), mix(Qt::white, backdrop, alpha)), qPrintable(where));
            // Nothing is left where it lay on the frame before.
            const QPointF before = d.view.mapFromScene(QPointF(150 + 140 * i, 200 + 90 * (frame - 1)));
            QVERIFY(near(d.view.viewport()->grab().toImage().pixelColor(before.toPoint()), backdrop));
        }
    }
    // Lying still: a picture drawn anew shows; a hidden one does not.
    tiles[0]->childAs<Picture>(u"rendu")->setImage(halves(green));
    QVERIFY(near(shown(d, tiles[0], {-30, 0}), mix(green, backdrop, alpha)));
    tiles[2]->setVisible(false);
    QVERIFY(near(shown(d, tiles[2], {-30, 0}), backdrop));
    tiles[2]->setVisible(true);
    QVERIFY(near(shown(d, tiles[2], {-30, 0}), mix(blue, backdrop, alpha)));
}

void TestTurnedView::flattenedTokenDrawsOnceWhenTurned()
{
    Driver d;
    auto* holder = d.scene.stage.add(new Shape(QStringLiteral("holder")));
    holder->addRect(QRectF(-150, -150, 300, 300), red);
    View* token = holder->add(makeView(QStringLiteral("NumberJ3")));
    holder->setPos(500, 380);
    const QColor opaque = shown(d, token, {-30, -20});
    token->setAlpha(0.5);
    holder->setRotationDeg(30);
    QVERIFY(near(shown(d, token, {-30, -20}), mix(opaque, red, 0.5)));
}

void TestTurnedView::plainRectangleIsFilledAsBefore()
{
    Driver d;
    auto* plain = d.scene.stage.add(new Shape(QStringLiteral("plain")));
    plain->addRect(QRectF(100.5, 100, 200, 100), red);
    QCOMPARE(plain->cacheMode(), QGraphicsItem::NoCache);
    const QColor backdrop = d.scene.stage.backgroundBrush().color();
    QVERIFY(near(shown(d, plain, {200, 150}), red));
    // Its edge across a pixel is half covered, as a drawn path's is.
    QVERIFY(near(shown(d, plain, {100, 150}), mix(red, backdrop, 0.5), 8));
    plain->setTint(green);
    QVERIFY(near(shown(d, plain, {200, 150}), green));
    plain->setAlpha(0.5);
    QVERIFY(near(shown(d, plain, {200, 150}), mix(green, backdrop, 0.5)));
    // A second part or a see-through paint: a device picture again.
    plain->addRect(QRectF(120, 120, 20, 20), blue);
    QCOMPARE(plain->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    auto* seeThrough = d.scene.stage.add(new Shape(QStringLiteral("seeThrough")));
    seeThrough->addRect(QRectF(600, 100, 100, 100), QColor(200, 40, 40, 128));
    QCOMPARE(seeThrough->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

void TestTurnedView::squeezedLonePictureDrawsNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("scaleY");
    QTest::newRow("one squeezed to no width") << 1 << 300.0 << 0.0 << 1.0;
    // Between two pixel rows, a point still spans one row on the device.
    QTest::newRow("one turned and shrunk to a point") << 1 << 300.4 << 30.0 << 0.0;
    QTest::newRow("several shrunk: made beforehand by the helpers") << 3 << 300.4 << 30.0 << 0.0;
}

void TestTurnedView::squeezedLonePictureDrawsNothing()
{
    QFETCH(int, count);
    QFETCH(double, y);
    QFETCH(double, turn);
    QFETCH(double, scaleY);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPaint")));
    Driver d;
    const QColor backdrop = d.scene.stage.backgroundBrush().color();
    std::vector<View*> tiles;
    for (int i = 0; i < count; ++i) {
        auto* tile = d.scene.stage.add(new View(QStringLiteral("tile%1").arg(i)));
        tile->add(new Picture(halves(red), QStringLiteral("rendu")))->setPos(-60, -30);
        tile->setPos(300 + 140 * i, y);
        tile->setRotationDeg(turn);
        tiles.push_back(tile);
    }
    for (View* tile : tiles)
        tile->setScaleXY(0, scaleY);
    for (int frame = 0; frame < 3; ++frame)
        for (View* tile : tiles)
            QVERIFY(near(shown(d, tile, {0, 0}), backdrop));
    for (View* tile : tiles) {
        tile->setScaleXY(1, 1);
        QVERIFY(near(shown(d, tile, {-30, 0}), red));
    }
}

QTEST_MAIN(TestTurnedView)
#include "tst_turnedview.moc"
