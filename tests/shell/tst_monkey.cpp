#include "support/Driver.h"

#include <QTest>

#include <random>

// A restless pupil: presses whatever answers, anywhere, at any moment, for a long while. The
// application must never crash (the suite also runs under the sanitizers), and after every way
// home nothing of an exercise may stay behind.
class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void restlessPupil_data();
    void restlessPupil();
};

void TestMonkey::restlessPupil_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("screen");  // a screen to go back to from home, or 0 to roam
    QTest::newRow("roaming, 4:3") << QSize(1024, 768) << quint32(1) << 0;
    QTest::newRow("roaming, 16:10") << QSize(1280, 800) << quint32(2) << 0;
    QTest::newRow("roaming, 21:9") << QSize(2560, 1080) << quint32(3) << 0;
    QTest::newRow("exercise 21, 4:3") << QSize(1024, 768) << quint32(4) << 10;
    QTest::newRow("exercise 21, 21:9") << QSize(2560, 1080) << quint32(5) << 10;
    QTest::newRow("exercise 51, 4:3") << QSize(1024, 768) << quint32(6) << 25;
    QTest::newRow("exercise 51, 21:9") << QSize(2560, 1080) << quint32(7) << 25;
    QTest::newRow("exercise 31, 16:10") << QSize(1280, 800) << quint32(31) << 15;
    QTest::newRow("exercise 33, 4:3") << QSize(1024, 768) << quint32(33) << 17;
    QTest::newRow("pizza duel, 16:10") << QSize(1280, 800) << quint32(8) << 6;
    QTest::newRow("pizza duel, 21:9") << QSize(2560, 1080) << quint32(9) << 6;
    QTest::newRow("shuttles, 4:3") << QSize(1024, 768) << quint32(6) << 7;
    QTest::newRow("shuttles, 21:9") << QSize(2560, 1080) << quint32(7) << 7;
    QTest::newRow("exercise 22, 4:3") << QSize(1024, 768) << quint32(22) << 11;
    QTest::newRow("exercise 52, 16:10") << QSize(1280, 800) << quint32(52) << 26;
    QTest::newRow("exercise 53, 4:3") << QSize(1024, 768) << quint32(53) << 27;
    QTest::newRow("exercise 54, 21:9") << QSize(2560, 1080) << quint32(54) << 28;
    QTest::newRow("exercise 63, 4:3") << QSize(1024, 768) << quint32(63) << 42;
    QTest::newRow("exercise 72, 16:10") << QSize(1280, 800) << quint32(72) << 32;
}

void TestMonkey::restlessPupil()
{
    QFETCH(QSize, stage);
    QFETCH(quint32, seed);
    QFETCH(int, screen);
    Driver d({stage, seed, QStringLiteral("Linux")});
    d.start();
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    int homeVisits = 0;
    if (screen)
        d.showScreen(screen);
    for (int step = 0; step < 2500; ++step) {
        // Most presses go to something that answers; some land anywhere.
        QList<View*> live;
        for (QGraphicsItem* item : d.scene.stage.items())
            if (auto* v = qobject_cast<View*>(item->toGraphicsObject()); v && v->takesPresses() && v->isVisible())
                // Kept to one exercise, the pupil mostly stays in it, to reach its end.
                if (!screen || v != d.scene.btQuit || pick(8) == 0)
                    live.append(v);
        QPointF at(pick(stage.width()), pick(stage.height()));
        if (!live.isEmpty() && pick(4) != 0) {
            View* v = live[pick(int(live.size()))];
            at = v->mapToScene(v->shape().boundingRect().center());
        }
        d.clickAt(at);
        d.advance(pick(3) == 0 ? pick(1200) : pick(120));
        if (d.scene.screen() == 2 && !d.scene.exercice() && (screen || pick(10) == 0)) {
            // Settled at home: only the home screen is on the stage.
            d.advance(1500);
            if (d.scene.screen() == 2 && !d.scene.exercice()) {
                ++homeVisits;
                QVERIFY(!d.scene.menu && !d.scene.infos && !d.scene.activite && !d.scene.finExo);
                QVERIFY(!d.scene.btQuit && !d.scene.titreExo && !d.scene.shapeMenu);
                QCOMPARE(d.scene.stage.armedStageClicks(), 0);
                if (screen)
                    d.showScreen(screen);
            }
        }
    }
    QVERIFY(homeVisits > 0);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
