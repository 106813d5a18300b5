#include "exercises/shared/DragTiles.h"
#include "platform/Shape.h"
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
    void aGameOwnRules();
    void oneTileAZone();
    void pressStopsASlide();
    void copiesFromASource();
    void aSourceThatRefusesAndAZoneThatTakesAtOnce();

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

// Centred on the pointer, kept in bounds taken when it is picked up, and let go where the game
// says; locked, then armed again.
void TestDragTiles::aGameOwnRules()
{
    Board b;
    QList<int> picked, dropped;
    b.tiles->centred = true;
    b.tiles->boundsOf = [](int) { return QRectF(-300, -250, 600, 500); };
    QObject::connect(b.tiles.get(), &DragTiles::picked, [&](int id) { picked << id; });
    b.tiles->dropped = [&](int id) { dropped << id; };
    const QPointF start = b.area->mapToScene(b.tiles->tile(0)->pos() + QPointF(30, 30));
    b.d.pointerPress(start);
    QCOMPARE(b.tiles->tile(0)->pos(), b.area->mapFromScene(start));  // the centre jumps onto the pointer
    b.d.pointerMove(b.inArea(-140, -200));
    QCOMPARE(b.tiles->tile(0)->pos(), QPointF(-140, -200));
    b.d.pointerMove(QPointF(2, 2));  // far outside: held at the bounds' corner
    QCOMPARE(b.tiles->tile(0)->pos(), QPointF(-300, -250));
    b.d.pointerRelease(QPointF(2, 2));
    b.d.advance(400);
    QCOMPARE(picked, QList<int>{0});
    QCOMPARE(dropped, QList<int>{0});
    QCOMPARE(b.tiles->zoneOf(0), 0);
    QCOMPARE(b.tiles->tile(0)->pos(), QPointF(-300, -250));  // no zone rule, no way home
    b.tiles->lock();
    b.d.drag(QStringLiteral("area.t1"), b.inArea(0, 0));
    QCOMPARE(picked.size(), 1);
    b.tiles->unlock();
    b.d.drag(QStringLiteral("area.t1"), b.inArea(0, 0));
    QCOMPARE(picked, (QList<int>{0, 1}));
    QCOMPARE(b.tiles->tile(1)->pos(), QPointF(0, 0));
}

void TestDragTiles::oneTileAZone()
{
    Board b;
    b.tiles->pushOut = [&](int tile, int zone) { return b.tiles->tenants(zone, tile); };
    QList<QList<int>> hits;
    b.tiles->chooseZone = [&](int, const QList<int>& h) {
        hits << h;
        return h.isEmpty() ? 0 : h.first();
    };
    int settled = 0;
    QObject::connect(b.tiles.get(), &DragTiles::settled, [&] { ++settled; });
    // Across both zones: both hits go to the rule, and only the first zone holds the tile.
    QVERIFY(b.d.drag(QStringLiteral("area.t0"), b.inArea(-40, -200)));
    b.d.advance(400);
    QCOMPARE(hits.last(), (QList<int>{1, 2}));
    QCOMPARE(b.tiles->tileIn(1), 0);
    QCOMPARE(b.tiles->tileIn(2), -1);
    QVERIFY(!b.tiles->allZonesHeld());
    QCOMPARE(settled, 1);
    // Between the zones, no hit: home.
    QVERIFY(b.d.drag(QStringLiteral("area.t1"), b.inArea(-30, 0)));
    b.d.advance(400);
    QCOMPARE(hits.last(), QList<int>{});
    QCOMPARE(b.tiles->tile(1)->pos(), b.tiles->home(1));
    // On the held zone: it takes the zone, the tenant goes home.
    QVERIFY(b.d.drag(QStringLiteral("area.t1"), b.inArea(-140, -200)));
    b.d.advance(700);
    QCOMPARE(b.tiles->tileIn(1), 1);
    QCOMPARE(b.tiles->zoneOf(0), 0);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->home(0));
    QVERIFY(b.d.drag(QStringLiteral("area.t0"), b.inArea(60, -200)));
    b.d.advance(400);
    QVERIFY(b.tiles->allZonesHeld());
    // A tile picked up leaves its zone.
    b.d.grab(QStringLiteral("area.t0"));
    QCOMPARE(b.tiles->tileIn(2), -1);
    // Released off the tile, far past the bounds, or by a lost grab: the drop runs all the same.
    b.d.pointerMove(QPointF(999, 699));
    b.d.pointerRelease(QPointF(999, 699));
    b.d.advance(400);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->home(0));
    b.d.grab(QStringLiteral("area.t0"));
    b.d.pointerMove(b.inArea(60, -200));
    b.d.loseGrab();
    b.d.advance(400);
    QCOMPARE(b.tiles->tileIn(2), 0);
}

void TestDragTiles::pressStopsASlide()
{
    Board b;
    QVERIFY(b.d.drag(QStringLiteral("area.t0"), b.inArea(300, 0)));
    b.d.advance(150);
    const QPointF caught = b.tiles->tile(0)->pos();
    QVERIFY(caught != b.tiles->home(0));
    b.d.grab(QStringLiteral("area.t0"));
    b.d.advance(400);
    QCOMPARE(b.tiles->tile(0)->pos(), caught);
    b.d.pointerRelease(b.tiles->tile(0)->mapToScene(QPointF()));
    b.d.advance(400);
    QCOMPARE(b.tiles->tile(0)->pos(), b.tiles->home(0));
}

void TestDragTiles::copiesFromASource()
{
    Board b;
    b.tiles->clear();
    auto* source = b.area->add(new Shape(QStringLiteral("src")));
    source->addRect(QRectF(-30, -30, 60, 60), Qt::red);
    source->setPos(0, 200);
    QList<std::tuple<int, int, View*>> landed;
    b.tiles->chooseZone = [](int, const QList<int>& h) { return h.isEmpty() ? 0 : h.last(); };
    b.tiles->addSource(source, [](int) {
        auto* c = new Shape(QStringLiteral("copie"));
        c->addRect(QRectF(-30, -30, 60, 60), Qt::darkRed);
        return c;
    });
    QObject::connect(b.tiles.get(), &DragTiles::copyLanded,
                     [&](int s, int z, View* c) { landed << std::tuple{s, z, c}; });
    // Pressed off its centre, the copy comes centred on the pointer; the source stays.
    b.d.pointerPress(b.inArea(20, 215));
    b.d.pointerMove(b.inArea(-60, -150));
    View* copy = b.area->child(u"copie");
    QVERIFY(copy);
    QCOMPARE(copy->pos(), QPointF(-60, -150));
    QCOMPARE(source->pos(), QPointF(0, 200));
    b.d.pointerRelease(b.inArea(-60, -150));
    QVERIFY(b.tiles->isDrop());
    b.d.advance(500);
    QCOMPARE(landed.size(), 1);
    QCOMPARE(std::get<0>(landed[0]), 0);
    QCOMPARE(std::get<1>(landed[0]), 1);
    QCOMPARE(copy->pos(), QPointF(-140, -200));
    delete copy;
    // Nowhere: back over its source.
    QVERIFY(b.d.drag(QStringLiteral("area.src"), b.inArea(300, 100)));
    b.d.advance(500);
    QCOMPARE(std::get<1>(landed[1]), 0);
    QCOMPARE(std::get<2>(landed[1])->pos(), source->pos());
    QVERIFY(!b.tiles->isDrop());
    delete std::get<2>(landed[1]);
    // Locked while a copy is held: the copy goes; re-armed, the source gives copies again.
    b.d.grab(QStringLiteral("area.src"));
    b.d.pointerMove(b.inArea(100, 0));
    QVERIFY(b.area->child(u"copie"));
    b.tiles->lock();
    QVERIFY(!b.area->child(u"copie"));
    b.d.pointerRelease(b.inArea(100, 0));
    b.d.drag(QStringLiteral("area.src"), b.inArea(100, 0));
    b.d.advance(500);
    QVERIFY(!b.area->child(u"copie"));
    QCOMPARE(landed.size(), 2);
    b.tiles->reset(0);
    QVERIFY(b.d.drag(QStringLiteral("area.src"), b.inArea(-140, -200)));
    b.d.advance(500);
    QCOMPARE(landed.size(), 3);
    QCOMPARE(std::get<1>(landed[2]), 1);
}

void TestDragTiles::aSourceThatRefusesAndAZoneThatTakesAtOnce()
{
    Board b;
    b.tiles->clear();
    auto* source = b.area->add(new Shape(QStringLiteral("src")));
    source->addRect(QRectF(-30, -30, 60, 60), Qt::red);
    source->setPos(0, 200);
    bool ready = false;
    int made = 0;
    QList<std::pair<int, View*>> landed;
    b.tiles->sourceReady = [&](int) { return ready; };
    b.tiles->copyTakenAtOnce = true;
    b.tiles->addSource(source, [&](int) {
        ++made;
        auto* c = new Shape(QStringLiteral("copie"));
        c->addRect(QRectF(-30, -30, 60, 60), Qt::darkRed);
        return c;
    });
    QObject::connect(b.tiles.get(), &DragTiles::copyLanded, [&](int, int z, View* c) { landed << std::pair{z, c}; });
    // Not ready: a press makes nothing.
    QVERIFY(b.d.drag(QStringLiteral("area.src"), b.inArea(-140, -200)));
    QCOMPARE(made, 0);
    // Ready: a zone takes the copy at the release itself; a miss still slides home.
    ready = true;
    QVERIFY(b.d.drag(QStringLiteral("area.src"), b.inArea(-140, -200)));
    QCOMPARE(landed.size(), 1);
    QCOMPARE(landed[0].first, 1);
    QVERIFY(!b.tiles->isDrop());
    delete landed[0].second;
    QVERIFY(b.d.drag(QStringLiteral("area.src"), b.inArea(300, 100)));
    QCOMPARE(landed.size(), 1);
    QVERIFY(b.tiles->isDrop());
    b.d.advance(450);
    QCOMPARE(landed.size(), 2);
    QCOMPARE(landed[1].first, 0);
    QCOMPARE(made, 2);
}

QTEST_MAIN(TestDragTiles)
#include "tst_dragtiles.moc"
