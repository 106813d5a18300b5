#include "shell/ScreenTable.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <random>

// A restless pupil: presses whatever answers, anywhere, at any moment, for a long while, on
// every screen at two aspect ratios and roaming from home. The application must never crash
// (the suite also runs under the sanitizers), no painter may complain, and after every way home
// nothing of an exercise may stay behind.
//
// VELMIRA_MONKEY_SHARD=K/N keeps every Nth row from the Kth (from 1), so that CTest can play
// the rows in several processes at once.
class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void restlessPupil_data();
    void restlessPupil();
};

namespace {

constexpr int pressesPerRow = 500;
constexpr int leaveWithin = 2000;  // presses at most to find the way home at the end

// Which rows of the table this process plays.
struct Shard {
    int index = 0, count = 1;
    Shard()
    {
        const QStringList kn = qEnvironmentVariable("VELMIRA_MONKEY_SHARD").split(u'/');
        if (kn.size() == 2 && kn[0].toInt() >= 1 && kn[0].toInt() <= kn[1].toInt()) {
            index = kn[0].toInt() - 1;
            count = kn[1].toInt();
        }
    }
};

// Settled at home: only the home screen is on the stage.
void verifyOnlyHome(const ScenePrincipale& s)
{
    QVERIFY(!s.menu && !s.infos && !s.activite && !s.finExo);
    QVERIFY(!s.btQuit && !s.titreExo && !s.shapeMenu);
    QCOMPARE(s.stage.armedStageClicks(), 0);
}

}  // namespace

void TestMonkey::restlessPupil_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("screen");  // a screen to go back to from home, or 0 to roam
    struct Row {
        QString name;
        QSize stage;
        quint32 seed;
        int screen;
    };
    std::vector<Row> rows = {
        {QStringLiteral("roaming, 4:3"), {1024, 768}, 1, 0},
        {QStringLiteral("roaming, 16:10"), {1280, 800}, 2, 0},
        {QStringLiteral("roaming, 21:9"), {2560, 1080}, 3, 0},
        // Between the two ratios of the rows below.
        {QStringLiteral("exercise 31, 16:10"), {1280, 800}, 31, 15},
        {QStringLiteral("pizza duel, 16:10"), {1280, 800}, 8, 6},
        {QStringLiteral("exercise 52, 16:10"), {1280, 800}, 52, 26},
        {QStringLiteral("exercise 72, 16:10"), {1280, 800}, 72, 32},
    };
    // The narrowest and the widest of the shared stages.
    for (const ScreenTable::Row& r : ScreenTable::rows())
        for (const auto& [ratio, stage] : {scenario::stages().first(), scenario::stages().last()})
            rows.push_back({QStringLiteral("%1, %2").arg(r.idExo, ratio), stage,
                            quint32(r.screen * 10 + stage.width() / 1000), r.screen});
    // Shards pick every Nth row: an odd N mixes the two ratios in each.
    const Shard shard;
    for (size_t i = size_t(shard.index); i < rows.size(); i += size_t(shard.count))
        QTest::newRow(qPrintable(rows[i].name)) << rows[i].stage << rows[i].seed << rows[i].screen;
}

void TestMonkey::restlessPupil()
{
    QFETCH(QSize, stage);
    QFETCH(quint32, seed);
    QFETCH(int, screen);
    // A painter that complains drew into nothing, or half of what it meant to.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QPaint")));
    Driver d({stage, seed, QStringLiteral("Linux")});
    d.start();
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    auto atHome = [&] { return d.scene.screen() == 2 && !d.scene.exercice(); };
    if (screen)
        d.showScreen(screen);
    // After its presses the pupil wants to leave: the quit button is then pressed as often as
    // anything else, until home.
    for (int step = 0; step < pressesPerRow + leaveWithin; ++step) {
        const bool leaving = step >= pressesPerRow;
        // Most presses go to something that answers; some land anywhere.
        std::vector<QPointF> live;
        for (QGraphicsItem* item : d.scene.stage.items())
            if (auto* v = qobject_cast<View*>(item->toGraphicsObject()); v && v->takesPresses() && v->isVisible())
                // Kept to one exercise, the pupil mostly stays in it, to reach its end.
                if (!screen || leaving || v != d.scene.btQuit || pick(8) == 0)
                    live.push_back(v->mapToScene(v->shape().boundingRect().center()));
        // The stage lists its items in the order of their addresses, which differ from run to run:
        // sorted, a row presses the same places at every run.
        std::sort(live.begin(), live.end(),
                  [](QPointF a, QPointF b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
        QPointF at(pick(stage.width()), pick(stage.height()));
        if (!live.empty() && pick(4) != 0)
            at = live[size_t(pick(int(live.size())))];
        d.clickAt(at);
        d.advance(pick(3) == 0 ? pick(1200) : pick(120));
        if (atHome() && (screen || leaving || pick(10) == 0)) {
            d.advance(1500);
            if (atHome()) {
                verifyOnlyHome(d.scene);
                if (leaving || QTest::currentTestFailed())
                    return;
                if (screen)
                    d.showScreen(screen);
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no way home found from screen %1: %2")
                         .arg(d.scene.screen())
                         .arg(d.topViewNames().join(QStringLiteral(", ")))));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
