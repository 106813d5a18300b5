/*
 * Checks the counters, end panel, quit box and settings panel by putting single views on a stage
 * that was never started. A test makes a Driver, lets bareStage() copy the stage size into the
 * scene, adds a view, and stores it in the scene field that both the services and the Driver's
 * dotted paths look up. It then calls the service or clicks a button, moves the clock by hand and
 * reads texts, colours, outlines or pixels back. The field has to be set before the service is
 * called or a path is looked up. Timed tests rely on one schedule: the count-up lasts 300 ms per
 * star earned, and star k starts at k times 300 ms.
 */
#include "platform/Shape.h"
#include "support/Driver.h"

#include "shell/CounterServices.h"
#include "shell/SettingsPanel.h"
#include "views/Kit.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <memory>

// The counters of the info bar, the end panel's score and stars, and the quit confirmation.
class TestServices : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. One named like another with `_data` added is not
    // run by itself: it supplies the rows, and the test body runs once per row.
    void scoreAndStars_data();
    void scoreAndStars();
    void countUpIsWrittenEveryFrame();
    void fifthStarTiming();
    void removingThePanelStopsTheCountUp();
    void counterPie_data();
    void counterPie();
    void successCounterAfterEachAnswer();
    void chooseColor_data();
    void chooseColor();
    void countersToDefault_data();
    void countersToDefault();
    void quitConfirmationContinue_data();
    void quitConfirmationContinue();
    void settingsPanelFoldsAndFills();
    void settingsPanelHoldsItsLines_data();
    void settingsPanelHoldsItsLines();
};

namespace {

// The scene's stage without the home screen: only what the services read.
void bareStage(Driver& d)
{
    // The sizes come from the stage the Driver built, so a test that needs another shape passes it
    // in Driver::Options and then calls this. screenClass() writes its answer into the last two
    // arguments, so both sizes have to be set first.
    ScenePrincipale& s = d.scene;
    s.largeurScene = s.stage.size().width();
    s.hauteurScene = s.stage.size().height();
    ScenePrincipale::screenClass(s.largeurScene, s.hauteurScene, s.ecranLarge, s.ecranXLarge);
}

// An end panel on a bare stage, its percentage, stars and count-up started for the run's score.
void endOfRun(Driver& d, double score, double questions)
{
    // The sizes come first because the panel's height and position are computed from them. The
    // score goes in as points and is replaced by a percentage: 7 points of 10 leave 70 in
    // scene.score.
    bareStage(d);
    View* f = makeView(QStringLiteral("FinExo"));
    f->fitHeight(0.6 * d.scene.hauteurScene);
    f->setPos(d.scene.largeurScene / 2, d.scene.hauteurScene / 2);
    d.scene.stage.add(f);
    d.scene.finExo = f;
    d.scene.score = score;
    d.scene.nbQuestions = questions;
    d.scene.compteurs->afficheEtoileEtScore();
}

// k runs from 1 to 5. A star that is not found gives null, and the callers use the result without
// a check.
View* star(Driver& d, int k) { return d.find(QStringLiteral("finExo.fiveStars.s%1").arg(k)); }

// A point at `degrees` clockwise from twelve o'clock, at radius r around the counter's centre.
QPointF clockPoint(double degrees, double r)
{
    // Stage y grows downwards, hence the minus on the cosine: 0 degrees gives (0, -r), the top,
    // and 90 degrees gives (r, 0), the right.
    const double a = degrees * M_PI / 180;
    return {r * std::sin(a), -r * std::cos(a)};
}

}  // namespace

void TestServices::scoreAndStars_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("questions");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stars");

    // The rows pin both sides of the star limits: 23 gives one star and 25 two, 70 three and 75
    // four, 98 still four and 100 five. Any score above zero earns a star, as 5 does.
    QTest::newRow("7/10") << 7.0 << 10.0 << 70 << 3;
    QTest::newRow("0/10") << 0.0 << 10.0 << 0 << 0;
    QTest::newRow("half points 2.5/5") << 2.5 << 5.0 << 50 << 3;
    QTest::newRow("19.5/20 rounds half up") << 19.5 << 20.0 << 98 << 4;
    QTest::newRow("1/20") << 1.0 << 20.0 << 5 << 1;
    QTest::newRow("10/10") << 10.0 << 10.0 << 100 << 5;
    QTest::newRow("5/20 is 25: two stars") << 5.0 << 20.0 << 25 << 2;
    // 22.5 is the telling half: rounding to the nearest even number would give 22 here, but would
    // still give 98 for the 97.5 of the 19.5/20 row.
    QTest::newRow("4.5/20 is 22.5 -> 23: one star") << 4.5 << 20.0 << 23 << 1;
    QTest::newRow("15/20 is 75: four stars") << 15.0 << 20.0 << 75 << 4;
    QTest::newRow("9.5/10 is 95") << 9.5 << 10.0 << 95 << 4;
    QTest::newRow("2/3 is 67") << 2.0 << 3.0 << 67 << 3;
}

// Checks the two calculations on their own first, then the same numbers through the panel, so that
// a failure shows whether the arithmetic or the display is at fault.
void TestServices::scoreAndStars()
{
    QFETCH(double, score);
    QFETCH(double, questions);
    QFETCH(int, percent);
    QFETCH(int, stars);

    QCOMPARE(CounterServices::percentage(score, questions), percent);
    QCOMPARE(CounterServices::starCount(percent), stars);

    Driver d;
    endOfRun(d, score, questions);
    // The service has written the percentage over the points, so calling it a second time would
    // start from the wrong number.
    QCOMPARE(d.scene.score, double(percent));
    const QString final = QString::number(percent) + QStringLiteral(" %");
    if (stars == 0) {
        // Nothing to count: the text at once, and nothing runs.
        QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), final);
        QCOMPARE(d.tweensRunning(), 0);
        QCOMPARE(d.frameCallbacks(), 0);
    } else {
        // Brackets the end of the count by 50 ms on each side. For 7/10, three stars make 900 ms:
        // at 850 the final text must not be there yet, at 950 it must be.
        d.advance(300 * stars - 50);
        QVERIFY(d.text(QStringLiteral("finExo.scoreT")) != final);
        d.advance(100);
        QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), final);
        QCOMPARE(d.frameCallbacks(), 0);
    }
    // The last star ends 300 ms after the count, at 300 * (stars + 1). The clock now goes to 600 *
    // stars + 450, past that for any number of stars; with none it simply moves 400 ms.
    d.advance(300 * stars + 400);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(star(d, k)->alpha(), k <= stars ? 1.0 : 0.0);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), final);
    // Tweens, frame callbacks and delayed calls are counted separately, so all three must be zero
    // before the panel can be said to have finished.
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
    QCOMPARE(d.callsPending(), 0);
}

// Steps one frame at a time through a count to 70 that lasts 900 ms, to see each text on the way
// and not just the last.
void TestServices::countUpIsWrittenEveryFrame()
{
    Driver d;
    endOfRun(d, 7, 10);
    const QRegularExpression form(QStringLiteral("^(\\d+) %$"));
    // Starts below zero so that a first text of "0 %" counts as a new number too.
    int last = -1;
    QStringList seen;
    // Stops at the first frame at or after 880 ms. The checks after the loop need that frame to
    // fall before 900, which a frame shorter than 20 ms ensures.
    while (d.platform->clock.now() < 880) {
        d.advance(Clock::frameMs);
        const QString text = d.text(QStringLiteral("finExo.scoreT"));
        const auto m = form.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int n = m.captured(1).toInt();
        // The number may stay the same from one frame to the next but must never go back.
        QVERIFY(n >= last);
        if (n != last)
            seen << text;
        last = n;
        // Linear over 0.9 s: 35 halfway.
        if (std::abs(d.platform->clock.now() - 450) < Clock::frameMs / 2)
            QVERIFY2(std::abs(n - 35) <= 1, qPrintable(text));
    }
    QVERIFY(last < 70);
    QVERIFY2(seen.size() > 40, qPrintable(seen.join(QStringLiteral(", "))));  // a new number nearly every frame
    // Star 3 starts at 0.9 s, with the end of the count, and is whole 0.3 s later.
    QCOMPARE(star(d, 3)->alpha(), 0.0);
    // Star 2 started at 600 ms and has had at least 280 of its 300 ms.
    QVERIFY(star(d, 2)->alpha() > 0.8);
    // From 880 or later, 40 ms leads past the count's end at 900, and the next 300 ms past the
    // third star's end at 1200.
    d.advance(40);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("70 %"));
    QCOMPARE(d.frameCallbacks(), 0);
    d.advance(300);
    QCOMPARE(star(d, 3)->alpha(), 1.0);
    QCOMPARE(star(d, 3)->width(), 47.0);
    QCOMPARE(star(d, 3)->height(), 47.0);
}

void TestServices::fifthStarTiming()
{
    Driver d;
    endOfRun(d, 10, 10);
    // Ten milliseconds before the fifth star's start at 1500, while the fourth, started at 1200,
    // is 290 ms into its 300.
    d.advance(1490);
    QCOMPARE(star(d, 5)->alpha(), 0.0);
    QVERIFY(star(d, 4)->alpha() > 0.9);
    d.advance(160);  // 1.65 s: halfway in
    QVERIFY(star(d, 5)->alpha() > 0.2 && star(d, 5)->alpha() < 0.8);
    QVERIFY(star(d, 5)->width() > 20 && star(d, 5)->width() < 47);
    // The count ended at 1.5 s, so the text is already final while the last star is still growing.
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("100 %"));
    d.advance(150);  // 1.8 s
    QCOMPARE(star(d, 5)->alpha(), 1.0);
    QCOMPARE(star(d, 5)->width(), 47.0);
    QCOMPARE(star(d, 5)->height(), 47.0);
    QCOMPARE(d.tweensRunning(), 0);
}

// Takes the panel away in the middle of its animation: nothing that was driving it may go on
// afterwards.
void TestServices::removingThePanelStopsTheCountUp()
{
    Driver d;
    endOfRun(d, 10, 10);
    d.advance(400);
    // Proves that the count really is running at 400 of its 1500 ms. Without this, the zeros below
    // could come from a count that never began.
    QVERIFY(d.frameCallbacks() > 0);
    d.scene.removeField(d.scene.finExo);
    // Goes far beyond the 1.8 s of the whole sequence, so anything still aimed at the removed
    // panel would get its turn here.
    d.advance(3000);
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
    QCOMPARE(d.callsPending(), 0);
    // The panel was the only view on the stage, so no leftover may remain in its place.
    QVERIFY(d.topViewNames().isEmpty());
}

void TestServices::counterPie_data()
{
    // numQuestion matters only in the rows shown as a count, where the text is numQuestion over
    // the 10 questions set in the test. The percentage rows leave it at 0.
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("asPercent");
    QTest::addColumn<int>("numQuestion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("endDegrees");  // the pie covers 0 to this
    // 0.7 x 360 is 251.99999999999997 in floating point: the last degree must not be lost.
    QTest::newRow("7 of 10 as a count") << 0.7 << false << 7 << QStringLiteral("7/10") << 252.0;

    // The angle is the rate times 360, clockwise from the top: a third gives 120 degrees and the
    // text 33%, two thirds give 240 and the text 67%.
    QTest::newRow("a third, twelve to four o'clock") << 1.0 / 3 << true << 0 << QStringLiteral("33%") << 120.0;
    QTest::newRow("3 of 10 as a count") << 0.3 << false << 3 << QStringLiteral("3/10") << 108.0;
    QTest::newRow("two thirds") << 2.0 / 3 << true << 0 << QStringLiteral("67%") << 240.0;
    QTest::newRow("empty") << 0.0 << true << 0 << QStringLiteral("0%") << 0.0;
    QTest::newRow("empty count") << 0.0 << false << 0 << QStringLiteral("0/10") << 0.0;
    QTest::newRow("full") << 1.0 << true << 0 << QStringLiteral("100%") << 360.0;
}

// Looks at a counter in three ways: its text and tint, the outline of its mask, and the pixels
// that end up on the stage. The outline can be right while the drawing is not, so neither check
// replaces the other.
void TestServices::counterPie()
{
    QFETCH(double, rate);
    QFETCH(bool, asPercent);
    QFETCH(int, numQuestion);
    QFETCH(QString, text);
    QFETCH(double, endDegrees);

    Driver d;
    bareStage(d);
    View* bar = makeView(QStringLiteral("Infos52"));
    bar->setPos(512, 200);
    d.scene.stage.add(bar);
    d.scene.infos = bar;
    d.scene.numQuestion = numQuestion;
    d.scene.nbQuestions = 10;
    View* c = d.find(QStringLiteral("infos.compteur1"));
    d.scene.compteurs->setIndexCompteur(c, rate, Palette::blue, asPercent);
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), text);
    QCOMPARE(c->child(u"roue")->tintColor(), Palette::blue);

    const QPainterPath pie = c->childAs<Shape>(u"masque")->outline();
    // Half degrees keep the samples off the whole degrees where the pie may begin or end.
    for (double deg = 0.5; deg < 360; deg += 1) {
        const bool inside = deg < endDegrees;
        // remainder() brings the difference into -180 to 180, so the edge is also recognised
        // across twelve o'clock: with a full pie, 0.5 and 360 are half a degree apart, not 359.5.
        const double fromEdge = std::abs(std::remainder(deg - endDegrees, 360.0));
        if (fromEdge < 1.5)
            continue;  // the one-degree edge
        // One radius lies well inside and one further out, so a pie cut short on either side
        // fails.
        for (double r : {30.0, 85.0})
            QVERIFY2(pie.contains(clockPoint(deg, r)) == inside, qPrintable(QStringLiteral("%1 deg").arg(deg)));
    }

    // The pie ends on its last whole degree.
    if (endDegrees > 0 && endDegrees < 360) {
        // Looks inside the zone the loop skipped. For 0.7 the end is 252, so 251.5 must be covered
        // and 252.5 must not; an angle truncated to 251 would fail the first.
        QVERIFY(pie.contains(clockPoint(endDegrees - 0.5, 80)));
        QVERIFY(!pie.contains(clockPoint(endDegrees + 0.5, 80)));
    }

    // What shows: the wheel's colour under the pie only, the track elsewhere.
    const QImage img = d.render();
    // The image has one pixel per stage unit, so a point mapped to the scene is used directly as a
    // pixel position. The 0.87 picks a spot near the rim of the counter.
    auto pixelAt = [&](double deg) {
        const QPoint p = c->mapToScene(clockPoint(deg, Kit::counterRadius * 0.87)).toPoint();
        return QColor(img.pixel(p));
    };
    // Adds up the differences of the three channels and allows a total under 30, so slight
    // blending in the drawing does not count as another colour.
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    // Angles within 5 degrees of the pie's end are skipped, since a pixel there may mix both
    // colours.
    for (double deg : {10.0, 60.0, 100.0, 170.0, 230.0, 300.0, 350.0}) {
        if (std::abs(deg - endDegrees) < 5)
            continue;
        QVERIFY2(near(pixelAt(deg), Palette::blue) == (deg < endDegrees), qPrintable(QStringLiteral("%1 deg").arg(deg)));
    }
}

// Plays right, wrong, right and updates the counter after each: 1/1 is 100%, 1/2 is 50% and 2/3 is
// 67%, which fall in the green, violet and blue bands.
void TestServices::successCounterAfterEachAnswer()
{
    Driver d;
    bareStage(d);
    View* bar = d.scene.stage.add(makeView(QStringLiteral("Infos52")));
    d.scene.infos = bar;
    d.scene.compteurs->resetCompteurs(bar);
    View* c2 = d.find(QStringLiteral("infos.compteur2"));
    const QList<bool> answers{true, false, true};
    const QStringList texts{"100%", "50%", "67%"};
    const QList<QColor> colours{Palette::green, Palette::violet, Palette::blue};
    for (int i = 0; i < answers.size(); ++i) {
        d.scene.numQuestion = i + 1;
        if (answers[i])
            d.scene.score += 1;
        // The score is a double, so this division keeps its fraction: the second answer gives 0.5,
        // not 0.
        const double rate = d.scene.score / d.scene.numQuestion;
        d.scene.compteurs->setIndexCompteur(c2, rate, CounterServices::chooseColor(rate), true);
        QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), texts[i]);
        QCOMPARE(c2->child(u"roue")->tintColor(), colours[i]);
    }
}

void TestServices::chooseColor_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QColor>("colour");
    // Each band includes its lower limit: 0.8 is already green, 0.6 blue and 0.4 violet. The rows
    // at 0.7999, 0.5999 and 0.3999 fail if a comparison becomes strict or a limit moves down.
    QTest::newRow("1") << 1.0 << Palette::green;
    QTest::newRow("0.8") << 0.8 << Palette::green;
    QTest::newRow("just under 0.8") << 0.7999 << Palette::blue;
    QTest::newRow("0.6") << 0.6 << Palette::blue;
    QTest::newRow("just under 0.6") << 0.5999 << Palette::violet;
    QTest::newRow("0.4") << 0.4 << Palette::violet;
    QTest::newRow("just under 0.4") << 0.3999 << Palette::red;
    QTest::newRow("0") << 0.0 << Palette::red;
}

void TestServices::chooseColor()
{
    QFETCH(double, rate);
    QFETCH(QColor, colour);
    QCOMPARE(CounterServices::chooseColor(rate), colour);
}

void TestServices::countersToDefault_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QColor>("box");  // invalid: the box keeps the view's colour
    QTest::newRow("level 1") << 1 << Palette::green;
    QTest::newRow("level 2") << 2 << Palette::orange;
    QTest::newRow("level 3") << 3 << Palette::red;
    QTest::newRow("no level") << 0 << QColor();
}

// Starts from values a reset has to change, question 7 and two full green counters, so that a
// reset which does nothing cannot pass.
void TestServices::countersToDefault()
{
    QFETCH(int, niveau);
    QFETCH(QColor, box);

    Driver d;
    bareStage(d);
    View* bar = d.scene.stage.add(makeView(QStringLiteral("Infos11")));
    d.scene.infos = bar;
    d.scene.numQuestion = 7;
    d.scene.nbQuestions = 20;
    d.scene.niveau = niveau;
    // A run before left both counters full.
    for (const char* name : {"compteur1", "compteur2"})
        d.scene.compteurs->setIndexCompteur(bar->child(QString::fromLatin1(name)), 1, Palette::green, true);
    d.scene.compteurs->setCompteurToDefaut();
    d.advance(400);
    QCOMPARE(d.scene.numQuestion, 0);
    // The question count goes back to 0 but the total of 20 stays, so the first counter shows 0/20
    // while the second shows a rate.
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("0/20"));
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("0%"));
    for (const char* name : {"compteur1", "compteur2"}) {
        View* c = bar->child(QString::fromLatin1(name));
        // An empty pie has an outline of no width. The small tolerance absorbs floating-point
        // residue.
        QVERIFY(c->childAs<Shape>(u"masque")->outline().boundingRect().width() < 1e-6);
        QCOMPARE(c->child(u"roue")->tintColor(), Palette::counterEmpty);
    }
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QString::number(niveau));
    View* b = d.find(QStringLiteral("infos.boxNiveau"));
    if (box.isValid()) {
        QCOMPARE(b->tintColor(), box);
        // An amount of 1 means the tint fully applies; 0 leaves the box its own colour, which is
        // expected when there is no level. The level text still reads "0" in that case.
        QCOMPARE(b->tintAmount(), 1.0);
    } else {
        QCOMPARE(b->tintAmount(), 0.0);
    }
}

void TestServices::quitConfirmationContinue_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<double>("heightShare");
    QTest::newRow("4:3") << QSize(1024, 768) << 0.29;
    QTest::newRow("16:10") << QSize(1280, 800) << 0.29;
    QTest::newRow("21:9") << QSize(2560, 1080) << 0.45;
}

void TestServices::quitConfirmationContinue()
{
    QFETCH(QSize, stage);
    QFETCH(double, heightShare);

    Driver::Options o;
    // The stage size is fixed when the Driver is built, so it has to be in the options beforehand.
    o.stage = stage;
    Driver d(o);
    bareStage(d);
    ScenePrincipale& s = d.scene;
    // The run under the box: its quit button and a field typed so far.
    View* quit = s.stage.add(makeView(QStringLiteral("BtQuit")));
    quit->fitHeight(0.08 * s.hauteurScene);
    quit->setPos(s.largeurScene - quit->width(), 0.1 * s.hauteurScene);
    s.btQuit = quit;
    int opened = 0;
    QObject::connect(quit, &View::clicked, &s, [&] {
        ++opened;
        s.compteurs->openConfirmQuit();
    });
    auto* typed = s.stage.add(new TextField(QStringLiteral("t1")));
    typed->setText(QStringLiteral("12"));
    // The names are sorted because only the set of views has to be the same afterwards, not their
    // stacking order.
    QStringList before = d.topViewNames();
    before.sort();

    QVERIFY2(d.click(QStringLiteral("btQuit")), qPrintable(d.error()));
    QCOMPARE(opened, 1);
    // Kept apart from the scene's field, which is emptied when the box goes. This pointer may be
    // used only while s.confirmQuit is still set.
    View* box = s.confirmQuit;
    QVERIFY(box && s.fondTrans);
    QCOMPARE(box->height(), heightShare * s.hauteurScene);
    QCOMPARE(box->x(), s.largeurScene / 2);
    QCOMPARE(box->y(), 0.0);
    QCOMPARE(box->alpha(), 0.0);
    QVERIFY(box->hasShadow());
    // The box slides from the top edge to mid-height while it fades in: at 150 ms it is on its
    // way, at 350 ms it has arrived.
    d.advance(150);
    QVERIFY(box->y() > 0 && box->y() < s.hauteurScene / 2);
    d.advance(200);
    QCOMPARE(box->y(), s.hauteurScene / 2);
    QCOMPARE(box->alpha(), 1.0);
    QVERIFY(box->zValue() > s.fondTrans->zValue());  // over the veil
    // The veil covers the run: its quit button cannot be reached.
    QVERIFY(!d.click(QStringLiteral("btQuit")));
    QCOMPARE(opened, 1);

    // The box's own buttons fit inside it.
    for (const char* b : {"confirmQuit.btContinuer", "confirmQuit.btQuitter"})
        QVERIFY(d.bounds(QStringLiteral("confirmQuit")).contains(d.bounds(QString::fromLatin1(b))));

    QVERIFY2(d.click(QStringLiteral("confirmQuit.btContinuer")), qPrintable(d.error()));
    d.advance(250);
    QVERIFY(s.confirmQuit);  // still sliding away
    // 250 ms after the click the box is above the middle again, so it leaves by the way it came.
    // At 550 ms both the box and the veil are gone.
    QVERIFY(box->y() < s.hauteurScene / 2);
    d.advance(300);
    QVERIFY(!s.confirmQuit);
    QVERIFY(!s.fondTrans);
    QStringList after = d.topViewNames();
    after.sort();
    QCOMPARE(after, before);
    QCOMPARE(typed->text(), QStringLiteral("12"));
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
    // Play goes on: the quit button answers again.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    QCOMPARE(opened, 2);
}


// The settings button opens the panel over whatever came on stage after the bar, filled
// afresh at each opening, and closes it; once disarmed it no longer answers.
void TestServices::settingsPanelFoldsAndFills()
{
    Driver d;
    bareStage(d);
    View* bar = makeView(QStringLiteral("Infos22"));
    bar->setPos(d.scene.largeurScene / 2, 40);
    d.scene.stage.add(bar);
    d.scene.infos = bar;
    // Added after the bar, so it would normally be drawn above it. The opened panel has to raise
    // the bar past it.
    View* later = d.scene.stage.add(Kit::card(QStringLiteral("later"), QSizeF(50, 50), Palette::grey, 4));
    int fills = 0;
    SettingsPanel panel;
    QObject owner;
    // The callback receives the param view and fills its `val` field. The counter shows how often
    // it is asked to.
    panel.arm(d.scene.stage, bar, &owner, [&fills](View& param) {
        ++fills;
        qobject_cast<TextField*>(param.child(u"val"))->setText(QStringLiteral("10 ; 100"));
    });
    QVERIFY2(d.click(QStringLiteral("infos.param.bt")), qPrintable(d.error()));
    // State 2 is the open panel and state 1 the folded one.
    QCOMPARE(d.state(QStringLiteral("infos.param")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10 ; 100"));
    QVERIFY(bar->zValue() > later->zValue());
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 1);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    // Open, close, open gives two fills: closing must not call the callback.
    QCOMPARE(fills, 2);
    panel.disarm();
    // The result is ignored, since what counts is the state: the panel was open when disarmed and
    // must stay so.
    d.click(QStringLiteral("infos.param.bt"));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 2);
}

void TestServices::settingsPanelHoldsItsLines_data()
{
    QTest::addColumn<QString>("bar");
    for (const char* name : {"Infos22", "Infos51", "Infos61", "Infos63", "Infos75"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Opened, the panel's card holds every line it shows, its right edge under the button.
void TestServices::settingsPanelHoldsItsLines()
{
    QFETCH(QString, bar);
    Driver d;
    // This view is never put on a stage, so the test owns it and has to delete it.
    const std::unique_ptr<View> infos(makeView(bar));
    View* param = infos->child(u"param");
    QVERIFY(param);
    param->gotoState(2);
    View* card = param->child(u"panneau");
    View* bt = param->child(u"bt");
    QVERIFY(card && bt);
    // Card and lines are compared in the coordinates of their common parent; their local
    // rectangles each have their own origin.
    const QRectF inside = card->mapRectToParent(card->localBounds());
    QCOMPARE(inside.right(), bt->x() + bt->naturalWidth());
    int lines = 0;
    for (View* c : param->childViews()) {
        if (c == card || c == bt || !c->isVisibleTo(param))
            continue;
        const QRectF r = c->mapRectToParent(c->localBounds());
        QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("%1 reaches %2, the card %3")
                                                    .arg(c->name()).arg(r.right()).arg(inside.right())));
        ++lines;
    }
    // Without this a panel with no visible lines would pass, since the loop would have checked
    // nothing.
    QVERIFY(lines >= 2);
}

// The macro supplies main() and the application object. The .moc include that follows is needed
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
