/*
 * Tests the exercise on fractions and a number line, where questions alternate between placing
 * point P and reading the fraction under it. Tables call the ex31 functions for the pools, the
 * text conversion and the judging of answers; the scenarios then drag P, type on the keypad and
 * leave at awkward moments through a Driver. Both kinds of question meet in
 * ex31::convertToNumber(), which turns a text into the number that the checks compare. Each
 * scenario begins with enter(), which walks from the home screen to the first question and returns
 * the exercise so that its line and row can be inspected.
 */
#include "exercises/menu4/Exercise31.h"
#include "shell/HomeScreen.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <cmath>

// Exercise 31: its pools and checks as tables, then placing and reading played by a pupil.
class TestExercise31 : public QObject {
    Q_OBJECT
private slots:
    void poolSizes_data();
    void poolSizes();
    void everyRowOnItsLine();
    void convertToNumber_data();
    void convertToNumber();
    void placing_data();
    void placing();
    void reading_data();
    void reading();
    void playedFromHomeToEnd();
    void leaving_data();
    void leaving();
    void correctionTextsClear_data();
    void correctionTextsClear();

private:
    static Exercise31* enter(Driver& d, int questions, int level);
    static QPointF onLine(Exercise31* ex, double x);
    static QPointF pointCentre(Exercise31* ex);
    static void place(Driver& d, Exercise31* ex, double x);
    static void typeAnswer(Driver& d, const QString& num, const QString& deno);
};

// The sizes are for levels 1, 2 and 3 in that order. They don't grow in proportion to the question
// count: level 2 has 20 rows for all three counts.
void TestExercise31::poolSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("5 questions") << 5 << QList<int>{10, 20, 40};
    QTest::newRow("10 questions") << 10 << QList<int>{15, 20, 40};
    QTest::newRow("20 questions") << 20 << QList<int>{20, 20, 60};
}

void TestExercise31::poolSizes()
{
    QFETCH(int, count);
    QFETCH(QList<int>, sizes);
    Random r(3);
    const auto pools = ex31::createQuestions(r, count);
    for (int l = 0; l < 3; ++l)
        QCOMPARE(int(pools[size_t(l)].size()), sizes[l]);
}

void TestExercise31::everyRowOnItsLine()
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        const auto pools = ex31::createQuestions(r, 20);
        for (int level = 1; level <= 3; ++level) {
            for (const ex31::Row& row : pools[size_t(level - 1)]) {
                // Graduations are numbered from zero, not from the left end of the line: a first
                // index of 7 with 15 intervals of 0.1 runs from 0.7 to 2.2.
                const double last = (row.firstIndex + row.intervals) * row.step;
                const double e = ex31::expected(level, row);
                const QString where = QStringLiteral("level %1, %2 on %3 from %4").arg(level).arg(e).arg(row.step).arg(row.firstIndex);
                // The small margin absorbs the rounding of products such as 3 * 0.1, so that a
                // value on the very end of the line still passes.
                QVERIFY2(e > row.firstIndex * row.step - 1e-9 && e < last + 1e-9, qPrintable(where));
                QVERIFY2(row.start >= row.firstIndex && row.start <= row.firstIndex + row.intervals, qPrintable(where));
                // On a graduation, or (level 3) on a midpoint.
                const double halves = 2 * (e / row.step - row.firstIndex);
                QVERIFY2(std::abs(halves - std::round(halves)) < 1e-6, qPrintable(where));
                // A midpoint can be the answer at level 3 only, so the lower levels must come out
                // even.
                if (level < 3)
                    QVERIFY2(std::lround(halves) % 2 == 0, qPrintable(where));
            }
        }
        // The thousandths of row 16 take 20 steps, on their line.
        QCOMPARE(pools[0][16].target, 20);
    }
}

// Fractions, decimal commas and decimal points all go through the same conversion. The result is
// rounded to 8 decimals, which is why 1/3 gives 0.33333333; a zero denominator or a text that is
// no number gives NaN.
void TestExercise31::convertToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("a fraction") << "9/6" << 1.5;
    QTest::newRow("a comma") << "0,7" << 0.7;
    QTest::newRow("float noise") << "0.7000000000000001" << 0.7;
    QTest::newRow("8 decimals") << "1/3" << 0.33333333;
    QTest::newRow("zero denominator") << "3/0" << qQNaN();
    QTest::newRow("not a number") << "P" << qQNaN();
}

void TestExercise31::convertToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double got = ex31::convertToNumber(text);
    // NaN is tested for what it is, as it can't be matched with ==.
    if (std::isnan(value))
        QVERIFY(std::isnan(got));
    else
        QCOMPARE(got, value);
}

namespace {
// Level 1 and 2 rows carry their answer as a target index: 7 steps of 0.1 make 0.7, and 3 steps of
// 0.2 make 0.6. Level 3 rows carry it as a fraction text and leave the index at 0, so 1/8 can lie
// between two graduations.
ex31::Row tenths{11, 0, 0.1, 7, {}, 1};
ex31::Row fifths{21, 0, 0.2, 3, {}, 19};
ex31::Row eighthQuarters{18, 0, 0.25, 0, QStringLiteral("1/8"), 1};
ex31::Row sameStart{15, 7, 0.1, 19, {}, 19};
ex31::Row thirteenQuarters{27, 0, 0.125, 0, QStringLiteral("13/4"), 26};
}  // namespace

// The red text names where the pupil put P, the blue one the expected place. At level 1 both are
// in tenths, even on a line of fifths: 3 * 0.2 is shown as 6/10.
void TestExercise31::placing_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<ex31::Row>("row");
    QTest::addColumn<QString>("valeur");  // where P last snapped
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("blue");
    QTest::newRow("7 tenths dropped on 6") << 1 << tenths << axe::valueText(0.1 * 6) << false << "6/10" << "7/10";
    QTest::newRow("7 tenths") << 1 << tenths << axe::valueText(0.1 * 7) << true << "" << "7/10";
    // 0.65 is no whole number of tenths, so the red text takes the graduation on its left, 6/10.
    QTest::newRow("on a midpoint, marked left of it") << 1 << tenths << axe::valueText((0.1 * 6 + 0.1 * 7) / 2) << false
                                                      << "6/10" << "7/10";
    QTest::newRow("3 fifths shown as tenths") << 1 << fifths << axe::valueText(0.2 * 3) << true << "" << "6/10";
    // Half way between 0.4 and 0.6 is 0.5, itself a whole number of tenths, so here the text needs
    // no shift and reads 5/10.
    QTest::newRow("fifths, a midpoint stays where it is") << 1 << fifths << axe::valueText(0.5) << false << "5/10"
                                                          << "6/10";
    QTest::newRow("1/8 on its midpoint") << 3 << eighthQuarters << axe::valueText(0.125) << true << "" << "1/8";
    QTest::newRow("1/8 dropped on graduation 1") << 3 << eighthQuarters << axe::valueText(0.25) << false << "1/4"
                                                 << "1/8";
    // P may start on its target, and leaving it there is then a right answer.
    QTest::newRow("start equal to its target") << 1 << sameStart << ex31::startText(sameStart) << true << "" << "19/10";
    // Start index 26 on steps of 0.125 is 3.25, which is 13/4.
    QTest::newRow("13/4 unmoved") << 3 << thirteenQuarters << ex31::startText(thirteenQuarters) << true << "" << "13/4";
}

void TestExercise31::placing()
{
    QFETCH(int, level);
    QFETCH(ex31::Row, row);
    QFETCH(QString, valeur);
    QFETCH(bool, right);
    QFETCH(QString, red);
    QFETCH(QString, blue);
    const double a = ex31::convertToNumber(valeur);
    QCOMPARE(ex31::placedRight(a, ex31::expected(level, row)), right);
    // Rows with a right answer leave the red column empty, so the red text is compared for wrong
    // ones only.
    if (!right)
        QCOMPARE(ex31::redText(level, row, a), red);
    QCOMPARE(ex31::blueText(level, row), blue);
}

// Any fraction of equal value is accepted, simplified or not: 14/20 for 7/10, 3/5 for 6/10, or 2/1
// for 8 quarters. A zero denominator is wrong whatever the numerator, 0/0 included.
void TestExercise31::reading_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<ex31::Row>("row");
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("deno");
    QTest::addColumn<bool>("right");
    const ex31::Row eightQuarters{13, 0, 0.25, 8, {}, 1};
    QTest::newRow("7/10") << 1 << tenths << "7" << "10" << true;
    QTest::newRow("14/20 for 7/10") << 1 << tenths << "14" << "20" << true;
    QTest::newRow("3/5 on tenths of fifths") << 1 << fifths << "3" << "5" << true;
    QTest::newRow("6/10 on tenths of fifths") << 1 << fifths << "6" << "10" << true;
    QTest::newRow("8 quarters read 2/1") << 2 << eightQuarters << "2" << "1" << true;
    QTest::newRow("a zero denominator") << 1 << tenths << "7" << "0" << false;
    QTest::newRow("0/0") << 1 << tenths << "0" << "0" << false;
    QTest::newRow("wrong") << 1 << tenths << "6" << "10" << false;
    QTest::newRow("level 3, 9/6 read 3/2") << 3 << ex31::Row{19, 0, 1.0 / 6, 0, QStringLiteral("9/6"), 19} << "3"
                                         << "2" << true;
}

void TestExercise31::reading()
{
    QFETCH(int, level);
    QFETCH(ex31::Row, row);
    QFETCH(QString, num);
    QFETCH(QString, deno);
    QFETCH(bool, right);
    // The expected value is taken from the text shown for the point, so this also checks that the
    // text converts back to the value asked for.
    const double e = ex31::convertToNumber(ex31::pointText(level, row));
    QCOMPARE(ex31::readRight(e, num, deno), right);
}

// ---------------------------------------------------------------------------------- scenarios

Exercise31* TestExercise31::enter(Driver& d, int questions, int level)
{
    d.start();
    // The checks sit in a lambda because QVERIFY and QCOMPARE contain a plain return, which would
    // not compile in a function that returns a pointer. A failed check leaves the lambda only; the
    // cast below still runs.
    [&] {
        QVERIFY2(d.click(QStringLiteral("menuApp.bt04")), qPrintable(d.error()));
        d.advance(1000);
        QVERIFY2(d.click(QStringLiteral("md.bt04")), qPrintable(d.error()));
        d.advance(500);
        QCOMPARE(d.scene.screen(), 15);
        QCOMPARE(d.scene.idExo, QStringLiteral("Ex.31"));
        // The defaults: level 1 and 10 questions in the last two places. Choosing 5 questions at
        // level 1 turns them into 0, 1, 5.
        QCOMPARE(d.scene.options, (QVariantList{0, 1, 10}));
        // Padded to two digits, so 5 questions gives q05.
        QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
        QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level)));
        QCOMPARE(d.text(QStringLiteral("menu.txt_infoNiveau")),
                 QStringList({"Fractions décimales", "Fractions usuelles", "Fractions quelconques"})[level - 1]);
        QVERIFY(d.click(QStringLiteral("menu.btValider")));
        d.advance(1200);
    }();
    // The cast is not checked at run time; the comparison of idExo above is what shows that the
    // exercise is the expected one.
    return static_cast<Exercise31*>(d.scene.exercice());
}

QPointF TestExercise31::onLine(Exercise31* ex, double x) { return ex->monAxe()->mapToScene(QPointF(x, ex->monAxe()->lineY())); }

QPointF TestExercise31::pointCentre(Exercise31* ex)
{
    // Uses the centre of the clickable shape rather than P's own origin, so that a press there
    // lands on P.
    AxePoint* p = ex->monAxe()->idPoint(QStringLiteral("P"));
    return p->mapToScene(p->shape().boundingRect().center());
}

// Takes P by its centre, brings it over x and lets it go well below the line.
void TestExercise31::place(Driver& d, Exercise31* ex, double x)
{
    AxePoint* p = ex->monAxe()->idPoint(QStringLiteral("P"));
    const QPointF from = pointCentre(ex);
    // Makes sure that P itself is under the pointer, not a view lying over it, before the drag
    // begins.
    QCOMPARE(d.hitAt(from), static_cast<View*>(p));
    d.pointerPress(from);
    // Adds a distance measured on the line to a scene position, which holds as long as the line is
    // drawn at the scene's scale.
    const QPointF to = from + QPointF(x - p->x(), 0);
    d.pointerMove(to);
    // Going 160 below the line while still holding P shows that only the horizontal position
    // decides where it lands.
    d.pointerMove(to + QPointF(0, 160));
    d.pointerRelease(to + QPointF(0, 160));
    // P still glides after the release, so callers must not read its position before this wait is
    // over.
    d.advance(400);
}

void TestExercise31::typeAnswer(Driver& d, const QString& num, const QString& deno)
{
    for (QChar c : num)
        QVERIFY(d.click(QStringLiteral("activite.clavier.t") + c));
    // Keys go to the numerator until the other field is clicked.
    QVERIFY(d.click(QStringLiteral("activite.deno01")));
    for (QChar c : deno)
        QVERIFY(d.click(QStringLiteral("activite.clavier.t") + c));
    // The cover over the validate button is updated by a poll on each frame, so one frame must
    // pass before the button can be clicked.
    d.advance(Clock::frameMs);
}

void TestExercise31::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 31, QStringLiteral("Linux")});
    Exercise31* ex = enter(d, 5, 1);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 5}));
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QStringLiteral("1"));
    QCOMPARE(d.scene.maxChar, 4);
    const double stageClick = 790;

    // 1, placing, right: P brought onto the target and let go off the line.
    QCOMPARE(d.state(QStringLiteral("activite")), 1);
    const auto f1 = ex31::shownFraction(1, ex->row());
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")), f1[0]);
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), f1[1]);
    const auto& g1 = ex->monAxe()->graduations();
    // The target counts from zero but the positions start at the first drawn graduation: target 19
    // on a line starting at 7 has position 12.
    const int target1 = ex->row().target - ex->row().firstIndex;
    QVERIFY(d.visible(QStringLiteral("activite.correc.btVerifier")));
    place(d, ex, g1.positions[size_t(target1)]);
    // An exact comparison works because P snaps onto the graduation.
    QCOMPARE(ex->monAxe()->idPoint(QStringLiteral("P"))->x(), g1.positions[size_t(target1)]);
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(100);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    QCOMPARE(ex->monAxe()->arrayPoints.size(), 1);  // the blue point only
    QCOMPARE(ex->monAxe()->arrayPoints[0]->colorPoint, QColor(0x2299CC));
    // The quit button is hidden while a correction shows and comes back with the next question.
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.advance(400);
    d.clickAt(QPointF(20, stageClick));
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // 2, reading, right: the check is covered until both fields hold a value.
    QCOMPARE(d.state(QStringLiteral("activite")), 2);
    QVERIFY(ex->monAxe()->idPoint(QStringLiteral("P")));
    QVERIFY(!ex->monAxe()->idPoint(QStringLiteral("P"))->disc);
    QVERIFY(d.visible(QStringLiteral("activite.cache")));
    // The click must fail here, as the cover lies over the button.
    QVERIFY(!d.click(QStringLiteral("activite.btValider")));
    const auto f2 = ex31::shownFraction(1, ex->row());
    for (QChar c : f2[0])
        QVERIFY(d.click(QStringLiteral("activite.clavier.t") + c));
    d.advance(Clock::frameMs);
    // One filled field is not enough to lift the cover.
    QVERIFY(d.visible(QStringLiteral("activite.cache")));
    QVERIFY(d.click(QStringLiteral("activite.deno01")));
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("deno01"));
    for (QChar c : f2[1])
        QVERIFY(d.click(QStringLiteral("activite.clavier.t") + c));
    d.advance(Clock::frameMs);
    QVERIFY(!d.visible(QStringLiteral("activite.cache")));
    QVERIFY(d.click(QStringLiteral("activite.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    QCOMPARE(d.find(QStringLiteral("activite.num01"))->tintColor(), Palette::fieldRight);
    QVERIFY(!d.visible(QStringLiteral("activite.clavier")));
    // During the run the score counts right answers; at the end it becomes a percentage.
    QCOMPARE(d.scene.score, 2.0);
    d.clickAt(QPointF(20, stageClick));

    // 3, placing, wrong: one graduation off; the red point marks it, the blue one the target.
    const auto& g3 = ex->monAxe()->graduations();
    const int target3 = ex->row().target - ex->row().firstIndex;
    // Takes the graduation to the left, or the one to the right when the target is the first, so
    // the index stays on the line: target 7 gives 6 and target 0 gives 1.
    const int wrong3 = target3 > 0 ? target3 - 1 : target3 + 1;
    place(d, ex, g3.positions[size_t(wrong3)]);
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 3);
    QCOMPARE(ex->monAxe()->arrayPoints.size(), 2);
    // A wrong placing adds the red point first and the blue one second.
    AxePoint* red = ex->monAxe()->arrayPoints[0];
    QCOMPARE(red->colorPoint, Palette::red);
    QCOMPARE(red->x(), g3.positions[size_t(wrong3)]);
    QVERIFY(red->label2->isVisible());
    QCOMPARE(ex->monAxe()->arrayPoints[1]->x(), g3.positions[size_t(target3)]);
    // Two right out of three.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("67%"));
    d.clickAt(QPointF(20, stageClick));

    // 4, reading, a zero denominator: wrong, the expected fraction shown.
    typeAnswer(d, QStringLiteral("3"), QStringLiteral("0"));
    QVERIFY(d.click(QStringLiteral("activite.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 3);
    const auto f4 = ex31::shownFraction(1, ex->row());
    QCOMPARE(d.text(QStringLiteral("activite.correc.solution.num")), f4[0]);
    QCOMPARE(d.text(QStringLiteral("activite.correc.solution.deno")), f4[1]);
    QCOMPARE(d.find(QStringLiteral("activite.deno01"))->tintColor(), Palette::red);
    QCOMPARE(d.scene.score, 2.0);
    d.clickAt(QPointF(20, stageClick));

    // 5, placing, P left where it starts.
    const bool startRight = ex31::placedRight(ex31::convertToNumber(ex31::startText(ex->row())), ex31::expected(1, ex->row()));
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(400);
    d.clickAt(QPointF(20, stageClick));
    d.advance(400);
    QVERIFY(!ex->monAxe());  // the line went with the last question
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2000);
    // Questions 1 and 2 were right, 3 and 4 wrong, so question 5 decides between 3 out of 5 and 2
    // out of 5.
    const int percent = startRight ? 60 : 40;
    QCOMPARE(d.scene.score, double(percent));

    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.31;5;1,5;%1%").arg(percent));

    // Redo: the panel again; a run at level 3 draws its pools afresh.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 10}));
    QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n3")));
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(1200);
    // The question count is back to 10 after the redo, for which poolSizes() gives 40 rows at
    // level 3. The test still uses ex here, so it counts on the exercise object surviving the
    // redo.
    QCOMPARE(ex->pool().size(), size_t(40));
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QStringLiteral("3"));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise31::leaving_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("mid-drag") << 0;
    QTest::newRow("mid-easing") << 1;
    QTest::newRow("during a reading, poll running") << 2;
    QTest::newRow("in a correction, the move on still to come") << 3;
}

// Whatever was under way, nothing but the home screen may remain 1500 ms later. Moments 1 and 2
// leave by the quit button and its box; 0 and 3 call stopExo() directly.
void TestExercise31::leaving()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    Exercise31* ex = enter(d, 5, 2);
    // Only sets the scene: it gets past the first question to a reading, and the last branch below
    // then does the quitting.
    if (moment == 2) {
        place(d, ex, ex->monAxe()->graduations().positions[0]);
        QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
        d.advance(400);
        d.clickAt(QPointF(20, 760));
        QCOMPARE(d.state(QStringLiteral("activite")), 2);
        QVERIFY(d.frameCallbacks() > 0);  // the validity poll
    }
    if (moment == 3) {
        QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
        d.advance(100);
        QVERIFY(d.callsPending() > 0);
        // The quit button is hidden during a correction, so the exercise is stopped by a direct
        // call while the delayed move to the next question is pending.
        ex->stopExo();
    } else if (moment == 0) {
        d.pointerPress(pointCentre(ex));
        d.pointerMove(pointCentre(ex) + QPointF(-120, 0));
        QVERIFY(ex->monAxe()->isDragging());
        // The quit box's button, while the pointer still holds P.
        ex->stopExo();
        // The pointer still moves and lets go after the stop, which the interrupted drag must
        // survive. pointCentre() needs the line and P to exist at this point.
        d.pointerMove(pointCentre(ex) + QPointF(200, 0));
        d.pointerRelease(pointCentre(ex) + QPointF(200, 0));
    } else {
        if (moment == 1) {
            d.pointerPress(pointCentre(ex));
            d.pointerMove(pointCentre(ex) + QPointF(-130, 0));
            // The centre is read again after the move, so P is released where it now stands and
            // the easing begins.
            d.pointerRelease(pointCentre(ex));
            QVERIFY(ex->monAxe()->isEasing());
        }
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// A placing question's correction, P left where it starts: at every stage size, the texts of
// the line (graduation labels, the points' names and abscissas) overlap none of the others and
// stand on the line's backdrop.
void TestExercise31::correctionTextsClear_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<uint>("seed");
    // Twelve rows per stage size: three levels by four seeds, each seed giving another draw.
    for (const auto& [name, size] : scenario::stages())
        for (int level = 1; level <= 3; ++level)
            for (uint seed : {7u, 11u, 12u, 23u})
                QTest::addRow("%s, level %d, seed %u", qPrintable(name), level, seed) << size << level << seed;
}

void TestExercise31::correctionTextsClear()
{
    QFETCH(QSize, size);
    QFETCH(int, level);
    QFETCH(uint, seed);
    Driver d({size, seed, QStringLiteral("Linux")});
    // Asks for 20 questions, the count that poolSizes() shows to have the largest pools.
    Exercise31* ex = enter(d, 20, level);
    QVERIFY(ex);
    QVERIFY(d.click(QStringLiteral("activite.correc.btVerifier")));
    d.advance(400);
    const Axe* axe = ex->monAxe();
    QList<QRectF> texts;
    for (const View* g : axe->child(u"graduations")->childViews())
        if (g->isVisible())
            texts << g->stageBounds();
    for (const AxePoint* p : axe->arrayPoints)
        for (const View* label : {p->label1, p->label2})
            if (label->isVisible())
                texts << label->stageBounds();
    // Guards against passing with little or nothing to compare, for instance if the labels were
    // not shown at all.
    QVERIFY(texts.size() >= 4);
    const QRectF backdrop = axe->child(u"fond")->stageBounds();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY2(backdrop.contains(texts[i]), qPrintable(QStringLiteral("text %1 off the backdrop").arg(i)));
        // Starting at i + 1 compares each pair once, so four texts give six comparisons. Texts
        // whose edges merely touch do not count as overlapping.
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].intersects(texts[j]), qPrintable(QStringLiteral("texts %1 and %2 overlap").arg(i).arg(j)));
    }
}

QTEST_MAIN(TestExercise31)
#include "tst_exercise31.moc"
