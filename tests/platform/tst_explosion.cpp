#include "platform/Explosion.h"
#include "support/Driver.h"

#include <QTest>

// The particle burst on its own: children of its host, stepped by the clock, drawn from the
// one Random, and stopped once only its burn mark is left or its host has faded.
class TestExplosion : public QObject {
    Q_OBJECT

private slots:
    void burnsOutLeavingItsMark();
    void sameSeedSameBurst();
    void stopsWithAFadedHost();

private:
    static QList<QPointF> positions(View* host);
};

QList<QPointF> TestExplosion::positions(View* host)
{
    QList<QPointF> out;
    for (View* c : host->childViews())
        out << c->pos();
    return out;
}

void TestExplosion::burnsOutLeavingItsMark()
{
    Driver d;
    auto* host = d.scene.stage.add(new View(QStringLiteral("hote")));
    host->setPos(300, 300);
    Explosion* e = Explosion::start(host, QPointF(10, 20), 200, d.platform->clock, d.platform->random);
    QVERIFY(e->running());
    const int first = e->particleCount();
    QVERIFY(first > 3);
    QCOMPARE(host->childViews().size(), first);  // every particle is a child of the host
    QCOMPARE(d.frameCallbacks(), 1);
    d.advance(300);
    QVERIFY(e->particleCount() < first);  // the flash is gone
    d.advance(3000);
    QVERIFY(!e->running());
    QCOMPARE(e->particleCount(), 1);
    QCOMPARE(host->childViews().size(), 1);
    // The burn mark stays where the burst began.
    const QRectF mark = host->childViews().first()->mapRectToParent(host->childViews().first()->localBounds());
    QCOMPARE(mark.center(), QPointF(10, 20));
    QCOMPARE(d.frameCallbacks(), 0);
}

void TestExplosion::sameSeedSameBurst()
{
    QList<QPointF> runs[2];
    for (auto& run : runs) {
        Driver d;
        auto* host = d.scene.stage.add(new View);
        Explosion::start(host, QPointF(0, 0), 200, d.platform->clock, d.platform->random);
        d.advance(200);
        run = positions(host);
    }
    QCOMPARE(runs[0], runs[1]);
}

void TestExplosion::stopsWithAFadedHost()
{
    Driver d;
    auto* host = d.scene.stage.add(new View);
    Explosion* e = Explosion::start(host, QPointF(0, 0), 200, d.platform->clock, d.platform->random);
    d.advance(50);
    host->setAlpha(0);
    d.advance(Clock::frameMs);
    QVERIFY(!e->running());
    QCOMPARE(d.frameCallbacks(), 0);
    // Gone with its host.
    QPointer<Explosion> alive(e);
    d.scene.remove(host);
    d.advance(Clock::frameMs);
    QVERIFY(!alive);
}

QTEST_MAIN(TestExplosion)
#include "tst_explosion.moc"
