#include "exercises/shared/DragTiles.h"
#include "support/Driver.h"

#include <QTest>

// The drag-to-zone tiles on their own: zones tried in order, the way home, the push-out rule
// its exercises give it, and the lock.
class TestDragTiles : public QObject {
    Q_OBJECT
private slots:
    void zonesTakeTilesInOrder();
    void pushOutRuleIsTheExercises();
    void lockedTilesStay();

private:
    struct Board {
        Driver d{Driver::Options{QSize(1000, 700), 1, QStringLiteral("Linux")}};
        View* area = nullptr;
        std::unique_ptr<DragTiles> tiles;
        QList<std::pair<int, int>> assigned;
        Board()
        {
            area = d.scene.stage.add(new View(QStringLiteral("area")));
            area->setPos(500, 350);
            area->setScaleXY(0.8);
            QList<View*> zones;
            for (int z = 0; z < 2; ++z) {
                auto* s = area->add(new Shape(QStringLiteral("z%1").arg(z + 1)));
                s->addRect(QRectF(0, -60, 120, 120), Qt::lightGray);
                s->setPos(-200 + 200 * z, -200);
                zones << s;
            }
            tiles = std::make_unique<DragTiles>(d.scene.tweens(), area, QRectF(-400, -300, 800, 600));
            tiles->setZones(zones);
            for (int t = 0; t < 2; ++t) {
                auto* tile = area->add(new Shape(QStringLiteral("t%1").arg(t)));
                tile->addRect(QRectF(-50, -50, 100, 100), Qt::blue);
                tile->setPos(-100 + 200 * t, 150);
                tiles->addTile(tile);
            }
            QObject::connect(tiles.get(), &DragTiles::assigned, [this](int t, int z) { assigned << std::pair{t, z}; });
            d.scene.registerViewField(QStringLiteral("area"), [this] { return area; });
        }
        QPointF inArea(double x, double y) const { return area->mapToScene(QPointF(x, y)); }
    };
};

void TestDragTiles::zonesTakeTilesInOrder()
{
    Board b;
    // Across both zones: the first takes it, and it slides to that zone's centre.
    QVERIFY(b.d.drag(QStringLiteral("area.t0"), b.inArea(-40, -200)));
    QVERIFY(b.tiles->isDrop());
    QCOMPARE(b.assigned, (QList<std::pair<int, int>>{{0, 1}}));
    b.d.advance(400);
    QVERIFY(!b.tiles->isDrop());
    QCOMPARE(b.tiles->tile(0)->pos(), QPointF(-140, -200));
    QCOMPARE(b.tiles->zoneOf(0), 1);
    // Outside every zone: home, and nothing assigned.
    QVERIFY(b.d.drag(QStringLiteral("area.t1"), b.inArea(300, 0)));
    b.d.advance(400);
    QCOMPARE(b.tiles->tile(1)->pos(), b.tiles->home(1));
    QCOMPARE(b.assigned.size(), 1);
    // Held past its bounds, it stops at them.
    b.d.grab(QStringLiteral("area.t1"));
    b.d.pointerMove(QPointF(990, 690));
    QCOMPARE(b.tiles->tile(1)->pos(), QPointF(400, 300));
    b.d.pointerRelease(QPointF(990, 690));
    QVERIFY(b.tiles->isDrop());
    b.d.advance(400);
    QVERIFY(!b.tiles->isDrop());
    // The default rule: a tile dropped on a taken zone sends its tenant home.
    QVERIFY(b.d.drag(QStringLiteral("area.t1"), b.inArea(-140, -200)));
    b.d.advance(700);
    QCOMPARE(b.tiles->zoneOf(1), 1);
    QCOMPARE(b.tiles->zoneOf(0), 0);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->home(0));
}

void TestDragTiles::pushOutRuleIsTheExercises()
{
    Board b;
    QList<std::pair<int, int>> asked;
    b.tiles->pushOut = [&](int tile, int zone) {
        asked << std::pair{tile, zone};
        return QList<int>{};  // both may share a zone
    };
    QVERIFY(b.d.drag(QStringLiteral("area.t0"), b.inArea(60, -200)));
    b.d.advance(400);
    QVERIFY(b.d.drag(QStringLiteral("area.t1"), b.inArea(60, -200)));
    b.d.advance(700);
    QCOMPARE(asked, (QList<std::pair<int, int>>{{0, 2}, {1, 2}}));
    QCOMPARE(b.tiles->zoneOf(0), 2);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->tile(1)->pos());
}

void TestDragTiles::lockedTilesStay()
{
    Board b;
    b.tiles->lock();
    b.d.drag(QStringLiteral("area.t0"), b.inArea(-140, -200));
    b.d.advance(400);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->home(0));
    QVERIFY(!b.tiles->isDrop());
    b.tiles->clear();
    QCOMPARE(b.tiles->count(), 0);
    QVERIFY(!b.area->child(u"t0"));
    QCOMPARE(b.d.tweensRunning(), 0);
}

QTEST_MAIN(TestDragTiles)
#include "tst_dragtiles.moc"
