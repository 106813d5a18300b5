/*
 * Checks the scene itself, apart from the exercises: how it sorts stage shapes, who gets an exit
 * button, how sounds start, how time is written and counted, and how a fraction is laid out. Most
 * tests build their own driver with a stage, a seed and a system name, start it and read the
 * scene's public fields. Time is simulated, so the chronometer's minutes pass at once and land on
 * exact values. The fraction test needs no driver, since it works on a view that is not on a
 * stage.
 */
#include "support/Driver.h"
#include "views/Kit.h"

#include <QTest>

// Start-up, the exit button, the chronometer, sounds and the drawing helpers of the scene.
class TestScene : public QObject {
    Q_OBJECT

private slots:
    void screenClass_data();
    void screenClass();
    void exitButtonOnlyOnWindows_data();
    void exitButtonOnlyOnWindows();
    void stoppingSilentChannelsIsHarmless();
    void musicReplacesMusicAndEffectsOverlap();
    void formatTime_data();
    void formatTime();
    void chronometerOverSimulatedTime();
    void writeFractionSimpleCentresTerms_data();
    void writeFractionSimpleCentresTerms();
};

// The two limits differ at the edge: a ratio of exactly 1.5 is already large, while exactly 1.8 is
// not yet extra large. The rows at 1.499 and 1.801 hold the other side of each limit, and an extra
// large stage is large too.
void TestScene::screenClass_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("xlarge");
    QTest::newRow("4:3") << QSize(1024, 768) << false << false;
    QTest::newRow("just below 1.5") << QSize(1499, 1000) << false << false;
    QTest::newRow("exactly 1.5") << QSize(1200, 800) << true << false;
    QTest::newRow("16:10") << QSize(1280, 800) << true << false;
    QTest::newRow("exactly 1.8") << QSize(1800, 1000) << true << false;
    QTest::newRow("above 1.8") << QSize(1801, 1000) << true << true;
    QTest::newRow("21:9") << QSize(2560, 1080) << true << true;
}

void TestScene::screenClass()
{
    QFETCH(QSize, stage);
    QFETCH(bool, large);
    QFETCH(bool, xlarge);
    Driver d({stage, 1, QStringLiteral("Linux")});
    d.start();
    QCOMPARE(d.scene.largeurScene, double(stage.width()));
    QCOMPARE(d.scene.hauteurScene, double(stage.height()));
    QCOMPARE(d.scene.ecranLarge, large);
    QCOMPARE(d.scene.ecranXLarge, xlarge);
    // Start-up ends on screen 2, the home screen, whatever the shape.
    QCOMPARE(d.scene.screen(), 2);
}

// The name is the system's full description with its version, so the choice cannot rest on
// equality with "Windows".
void TestScene::exitButtonOnlyOnWindows_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Windows") << "Windows 10" << true;
    QTest::newRow("Linux") << "Debian GNU/Linux 12" << false;
    QTest::newRow("macOS") << "macOS 14.1" << false;
}

void TestScene::exitButtonOnlyOnWindows()
{
    QFETCH(QString, os);
    QFETCH(bool, shown);
    Driver d({{1280, 800}, 1, os});
    d.start();
    QCOMPARE(d.visible(QStringLiteral("btExit")), shown);
    if (!shown)
        return;
    const QRectF b = d.bounds(QStringLiteral("btExit"));
    // 8 % of the stage's height, here 64, give or take one.
    QVERIFY(std::abs(b.height() - 0.08 * 800) < 1);
    QVERIFY(b.right() <= 1280 && b.top() >= 0);
    QVERIFY(d.click(QStringLiteral("btExit")));
    // The driver's device counts the request instead of ending the program, so the test can go on.
    QCOMPARE(d.device.quits, 1);
}

// No sound has been played yet, so both channels are empty when they are stopped and when a volume
// is set.
void TestScene::stoppingSilentChannelsIsHarmless()
{
    Driver d;
    d.start();
    d.scene.channel.stop();
    d.scene.channel2.stop();
    d.scene.channel2.setVolume(0.5);
    QVERIFY(!d.scene.channel.isPlaying());
}

void TestScene::musicReplacesMusicAndEffectsOverlap()
{
    Driver d;
    d.start();
    d.scene.playSound(QStringLiteral("Music03"));
    d.scene.playSound(QStringLiteral("Win01"));
    d.scene.playSound(QStringLiteral("Boum"));
    // The history lists sounds in the order they were asked for, the music included.
    QCOMPARE(d.platform->sounds.history(), (QStringList{"Music03", "Win01", "Boum"}));
}

// Hours appear from 3600 on: 3725 is 1 x 3600 + 2 x 60 + 5. The hour field grows past two digits
// instead of wrapping, and values that are no duration read as zero.
void TestScene::formatTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "00:00";
    QTest::newRow("13") << 13.0 << "00:13";
    QTest::newRow("59") << 59.0 << "00:59";
    QTest::newRow("60") << 60.0 << "01:00";
    QTest::newRow("3599") << 3599.0 << "59:59";
    QTest::newRow("3600") << 3600.0 << "01:00:00";
    QTest::newRow("3725") << 3725.0 << "01:02:05";
    QTest::newRow("100 hours") << 360000.0 << "100:00:00";
    QTest::newRow("negative") << -5.0 << "00:00";
    QTest::newRow("not a number") << std::nan("") << "00:00";
}

void TestScene::formatTime()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    Driver d;
    // Formatting also stores the number in duree, unchanged: -5 shows "00:00" but is kept as -5.
    QCOMPARE(d.scene.formatTime(seconds), text);
    if (!std::isnan(seconds))
        QCOMPARE(d.scene.duree, seconds);
}

// The steps add up: 999 ms is still 0 s, 1001 ms is 1 s, and 62001 ms is 62 s, shown as 01:02.
void TestScene::chronometerOverSimulatedTime()
{
    Driver d;
    d.start();
    auto* band = d.scene.stage.add(new View(QStringLiteral("bandeau")));
    // The chronometer writes into the band's child of this name.
    auto* duree = band->add(new TextField(QStringLiteral("duree")));
    d.scene.start_chrono(band);
    d.advance(999);
    QCOMPARE(duree->text(), QStringLiteral("00:00"));
    d.advance(2);
    QCOMPARE(duree->text(), QStringLiteral("00:01"));
    d.advance(61000);
    QCOMPARE(duree->text(), QStringLiteral("01:02"));
    d.scene.stop_chrono(band);
    // Whole seconds: the last millisecond is not kept.
    QCOMPARE(d.scene.duree, 62.0);
    QCOMPARE(d.frameCallbacks(), 0);
    // Another timer in the shared field later leaves the band's final time alone, and the
    // timer it replaces stays with its owner.
    QPointer<Timer> first = d.scene.myTimer;
    // Without a band there is no text to write, but the shared field gets a new timer. The
    // QPointer would turn null if the first one were deleted.
    d.scene.start_chrono(nullptr);
    d.advance(5000);
    QCOMPARE(duree->text(), QStringLiteral("01:02"));
    QVERIFY(first);
    QVERIFY(first != d.scene.myTimer);

    // Started twice on one band, the chronometer still stops with one call.
    d.scene.start_chrono(band);
    d.scene.start_chrono(band);
    // Counting starts again from zero at the second start, and one stop must leave no frame
    // callback from either.
    d.advance(3000);
    QCOMPARE(duree->text(), QStringLiteral("00:03"));
    d.scene.stop_chrono(band);
    QCOMPARE(d.frameCallbacks(), 0);
}

// The last column names the term with the wider text, which sets the bar's width. Terms may be
// numbers or ready-made texts such as "1 000".
void TestScene::writeFractionSimpleCentresTerms_data()
{
    QTest::addColumn<QVariant>("num");
    QTest::addColumn<QVariant>("den");
    QTest::addColumn<QString>("wider");
    QTest::newRow("125/7") << QVariant(125) << QVariant(7) << "num";
    QTest::newRow("3/100") << QVariant(3) << QVariant(100) << "deno";
    QTest::newRow("-4 over a text") << QVariant(-4) << QVariant(QStringLiteral("1 000")) << "deno";
}

void TestScene::writeFractionSimpleCentresTerms()
{
    QFETCH(QVariant, num);
    QFETCH(QVariant, den);
    QFETCH(QString, wider);
    // The fraction joins no stage, so the test owns it and frees it at the end.
    std::unique_ptr<View> f(Kit::fraction(QStringLiteral("f"), 40, Palette::band));
    auto* n = f->childAs<TextField>(u"num");
    View* b = f->child(u"barre");
    auto* dn = f->childAs<TextField>(u"deno");
    ScenePrincipale::writeFractionSimple(f.get(), num, den);
    const TextField* w = wider == QLatin1String("num") ? n : dn;
    QCOMPARE(b->width(), w->width());
    // A term's middle must fall on the bar's middle, so the narrower one is moved right by half of
    // the difference in width.
    QVERIFY(std::abs((n->x() + n->width() / 2) - b->width() / 2) < 1e-6);
    QVERIFY(std::abs((dn->x() + dn->width() / 2) - b->width() / 2) < 1e-6);
    QCOMPARE(n->text(), num.toString());
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
