/*
 * Tests the exercise on writing a fraction as a decimal at two levels: tables of fixed cases call
 * the ex23 functions directly, and two scenarios work the application through a Driver, with
 * simulated clicks and a clock moved by hand. Qt Test runs a slot once per row of its _data twin,
 * where it has one, so a column's name and type must match the QFETCH that reads it. The scenarios
 * take right answers from ex23::decimalWriting(), which writing() checks against fixed texts, and
 * leave the shared menu and end-panel steps to togglerun.
 */
#include "exercises/menu4/Exercise23.h"
#include "shell/Keypads.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <map>
#include <set>

// Exercise 23: the decimal writing's check, its generator, and a run from the home screen.
class TestExercise23 : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void writing_data();
    void writing();
    void generator_data();
    void generator();
    void settingsText_data();
    void settingsText();
    void played();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();
};

namespace {
// Goes to the togglerun helpers as well as into the click names, because this exercise has its own
// keypad; tst_exercise32.cpp calls the same helpers without naming one.
const QString kKeypad = QStringLiteral("activite.clavier23");

// The keys for a typed text: digits and the comma.
void type(Driver& d, const QString& text)
{
    // For 0,5 the keys are .t0, .tVirgule and .t5. QVERIFY2 returns from the function it stands
    // in, so a key that can't be clicked marks the test failed and ends this helper, but the
    // caller carries on.
    for (QChar c : text)
        QVERIFY2(d.click(kKeypad + (c == u',' ? QStringLiteral(".tVirgule") : QStringLiteral(".t") + c)),
                 qPrintable(d.error()));
}
QString answerOf(const ex23::Question& q) { return ex23::decimalWriting(q); }
}  // namespace

// What counts is the exact value, not the form: extra zeros at either end are accepted, so 00,5
// and 0,50 are both right for 1/2, while the rounded 0,38 is wrong for 3/8 = 0,375.
void TestExercise23::check_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("3/8 0,375") << 3 << 8 << "0,375" << true;
    QTest::newRow("3/8 0,38") << 3 << 8 << "0,38" << false;
    QTest::newRow("4/2 2") << 4 << 2 << "2" << true;
    QTest::newRow("4/2 2,0") << 4 << 2 << "2,0" << true;
    QTest::newRow("1/2 00,5") << 1 << 2 << "00,5" << true;
    QTest::newRow("1/2 0,50") << 1 << 2 << "0,50" << true;
    QTest::newRow("19/8 2,375") << 19 << 8 << "2,375" << true;
    QTest::newRow("7/10 7") << 7 << 10 << "7" << false;
}

void TestExercise23::check()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(ex23::isRight({n, d}, typed), right);
}

// The expected text is the shortest one: 4/2 gives 2 with no comma, although check() also accepts
// 2,0 when a pupil types it.
void TestExercise23::writing_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    QTest::newRow("3/8") << 3 << 8 << "0,375";
    QTest::newRow("19/8") << 19 << 8 << "2,375";
    QTest::newRow("4/2") << 4 << 2 << "2";
    QTest::newRow("13/10") << 13 << 10 << "1,3";
    QTest::newRow("20/4") << 20 << 4 << "5";
}

void TestExercise23::writing()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, text);
    QCOMPARE(ex23::decimalWriting({n, d}), text);
}

void TestExercise23::generator_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("order");
    // The count rounded up to whole rounds of the chosen denominators: 10 questions over three
    // denominators need 4 rounds, so 12 entries; 5 questions over two need 3 rounds, so 6.
    QTest::addColumn<int>("entries");
    QTest::newRow("2, 5 and 10, 10 questions") << QList<int>{1, 0, 1, 0, 1} << 10 << QList<int>{2, 5, 10} << 12;
    QTest::newRow("8 alone, 20 questions") << QList<int>{0, 0, 0, 1, 0} << 20 << QList<int>{8} << 20;
    QTest::newRow("all, 20 questions") << QList<int>{1, 1, 1, 1, 1} << 20 << QList<int>{2, 4, 5, 8, 10} << 20;
    QTest::newRow("4 and 8, 5 questions") << QList<int>{0, 1, 0, 1, 0} << 5 << QList<int>{4, 8} << 6;
}

void TestExercise23::generator()
{
    QFETCH(QList<int>, flags);
    QFETCH(int, count);
    QFETCH(QList<int>, order);
    QFETCH(int, entries);
    const std::vector<int> f(flags.begin(), flags.end());
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Random r(seed);
        const auto list = ex23::choixFractions23(r, f, count);
        QCOMPARE(int(list.size()), entries);
        std::map<int, std::set<int>> seen;
        for (size_t i = 0; i < list.size(); ++i) {
            // The denominators take turns in menu order: with 4 and 8, entries 0, 2 and 4 are over
            // 4 and entries 1, 3 and 5 over 8.
            QCOMPARE(list[i].d, order[qsizetype(i) % order.size()]);
            QVERIFY(list[i].n >= 1 && list[i].n <= 20);
            // insert() reports false when the value is already in the set. The row with 8 alone is
            // the tightest: its 20 entries must use each numerator from 1 to 20 exactly once.
            QVERIFY2(seen[list[i].d].insert(list[i].n).second, "a numerator came twice");
        }
    }
}

// The chosen denominators are joined by " ; " and closed with a full stop, even when there is just
// one.
void TestExercise23::settingsText_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << QList<int>{1, 1, 1, 1, 1} << QStringLiteral("2 ; 4 ; 5 ; 8 ; 10.");
    QTest::newRow("4 and 8") << QList<int>{0, 1, 0, 1, 0} << QStringLiteral("4 ; 8.");
    QTest::newRow("10") << QList<int>{0, 0, 0, 0, 1} << QStringLiteral("10.");
    QTest::newRow("2 and 5") << QList<int>{1, 0, 1, 0, 0} << QStringLiteral("2 ; 5.");
}

void TestExercise23::settingsText()
{
    QFETCH(QList<int>, flags);
    QFETCH(QString, text);
    const std::vector<int> f(flags.begin(), flags.end());
    QCOMPARE(ex23::recupDenoString23(f), text);
}

void TestExercise23::played()
{
    Driver d({QSize(1280, 800), 23, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 8);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.23"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("\u00C9criture d\u00E9cimale d'une fraction"));
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("menu.b4.fond"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("menu.b5.fond"))->tintColor(), Palette::fieldRight);
    // All off, then 4 and 8.
    togglerun::chooseOnly(d, {2, 4}, QStringLiteral("validation"));
    auto* ex = static_cast<Exercise23*>(d.scene.exercice());
    // Five questions are played, but the list holds three whole rounds of 4 and 8.
    QCOMPARE(int(ex->questions().size()), 6);
    QCOMPARE(d.scene.fraction.size(), 7);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("4 ; 8."));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    // Reads the current question afresh at each call, so it follows the run after every click that
    // moves on.
    auto q = [&] { return ex->current(); };
    QCOMPARE(q().d, 4);
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), QStringLiteral("4"));
    // Just enough for the longest writing, such as 2,375 for 19/8.
    QCOMPARE(d.scene.maxChar, 5);

    // 1: empty, then a trailing comma, both refused; then right.
    togglerun::validate(d, 1000, kKeypad);
    type(d, QStringLiteral("1,"));
    togglerun::refusedByFlash(d, kKeypad);
    // Two deletes empty the field of "1,"; otherwise the right answer would be typed after it.
    QVERIFY(d.click(kKeypad + QStringLiteral(".tDelete")));
    QVERIFY(d.click(kKeypad + QStringLiteral(".tDelete")));
    type(d, answerOf(q()));
    togglerun::validate(d, 400, kKeypad);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::fieldRight);
    d.clickAt(QPointF(30, 790));

    // 2: over 8, wrong: the correction's decimal writing.
    QCOMPARE(q().d, 8);
    // Wrong whatever the draw: with numerators up to 20, a fraction over 8 is at most 2,5.
    type(d, QStringLiteral("99"));
    togglerun::validate(d, 400, kKeypad);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c1")), QString::number(q().n));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c2")), QStringLiteral("8"));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), answerOf(q()));
    d.clickAt(QPointF(30, 790));

    // 3: the quit box continued; then the rest right.
    togglerun::continueQuitBox(d);
    QCOMPARE(d.scene.maxChar, 5);
    for (int k = 3; k <= 5; ++k) {
        type(d, answerOf(q()));
        togglerun::validate(d, 400, kKeypad);
        d.clickAt(QPointF(30, 790));
    }
    // Only question 2 was wrong, and the refused attempts at question 1 cost nothing, hence 4 out
    // of 5. The 0,1,0,1,0 in the result code are the flags for 4 and 8; after the redo the toggles
    // are all on again.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.23;5;0,1,0,1,0,10;80%"),
                               {0, QVariantList{1, 1, 1, 1, 1}, 10});
}

void TestExercise23::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("key flash") << "flash";
    QTest::newRow("next question") << "next";
}

void TestExercise23::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 3, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 8);
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    // QPointer turns null if the view is destroyed on the way home, so the last check never
    // receives a dangling pointer.
    QPointer<View> comma = d.find(kKeypad + QStringLiteral(".tVirgule"));
    // Validating an empty field starts the refusal flash, and 100 ms later it is left half way.
    // The other branch answers, then leaves 100 ms after the click that moves on.
    if (moment == u"flash") {
        togglerun::validate(d, 100, kKeypad);
    } else {
        type(d, QStringLiteral("1"));
        togglerun::validate(d, 400, kKeypad);
        d.clickAt(QPointF(30, 760));
        d.advance(100);
    }
    togglerun::quitToHome(d);
    QVERIFY(!d.scene.claviers->isArmed(comma.data()));
}

QTEST_MAIN(TestExercise23)
#include "tst_exercise23.moc"
