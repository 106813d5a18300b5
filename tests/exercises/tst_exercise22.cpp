/*
 * Tests splitting a fraction n/d into a whole part and a remainder over a denominator, as in 17/4
 * = 4 + 1/4. The first tests call the judging, correction and drawing functions directly; the
 * others drive the screens through Driver and the togglerun helpers. In the played tests, expected
 * turns the current question into the three texts to type, in the order of kFields. The seven
 * toggles of the settings panel stand for the denominators 2, 3, 4, 5, 6, 8 and 10, and are
 * addressed by position, not by value.
 */
#include "exercises/menu4/Exercise22.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Exercise 22: the decomposition over any denominator, its draw, and a run from the home screen.
class TestExercise22 : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void correctionTexts();
    void drawOverManySeeds();
    void settingsText_data();
    void settingsText();
    void played();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();
};

namespace {
// Compared character for character with the message the exercise gives, so a change of wording
// there has to be made here too.
const QString kOups = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte !");
const QString kNotBelow = QStringLiteral("Non ! Ta fraction n'est pas inf\u00E9rieure \u00E0 1...");
const QString kZero = QStringLiteral("Non : On ne peut pas diviser par 0 !!");
const QStringList kFields{QStringLiteral("activite.t1"), QStringLiteral("activite.t2"), QStringLiteral("activite.t3")};

// Gives whole part, remainder and denominator in the order t1, t2, t3. The numbers are written
// without leading zeros, which matters because fields are tinted by comparing text.
QStringList expected(const decomposition::Question& q)
{
    return {QString::number(q.q()), QString::number(q.r()), QString::number(q.d)};
}
}  // namespace

// The fraction is 17/4 in every row. "right" judges the answer as a whole, while "fields" says
// which of the three entries match the expected 4, 1 and 4, so a right answer can still have
// entries marked false.
void TestExercise22::check_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("fields");
    QTest::newRow("4 + 1/4") << QStringList{"4", "1", "4"} << true << QString() << QList<bool>{true, true, true};
    // 2/8 equals 1/4, so the answer is right, yet neither 2 nor 8 is the expected text.
    QTest::newRow("4 + 2/8, any denominator") << QStringList{"4", "2", "8"} << true << QString()
                                              << QList<bool>{true, false, false};
    // 3 + 5/4 does equal 17/4; it is refused because 5/4 is not below 1, and gets its own message.
    QTest::newRow("3 + 5/4") << QStringList{"3", "5", "4"} << false << kNotBelow << QList<bool>{false, false, true};
    QTest::newRow("0 + 17/4") << QStringList{"0", "17", "4"} << false << kNotBelow << QList<bool>{false, false, true};
    // A zero denominator is settled before anything else, as 1/0 can be neither compared with 1
    // nor added.
    QTest::newRow("over 0, decided first") << QStringList{"4", "1", "0"} << false << kZero
                                           << QList<bool>{true, true, false};
    QTest::newRow("0 over 0") << QStringList{"4", "0", "0"} << false << kZero << QList<bool>{true, false, false};
    QTest::newRow("4 + 1/5") << QStringList{"4", "1", "5"} << false << kOups << QList<bool>{true, true, false};
    // 04 has the value 4, so the answer is right, but its text differs from "4" and the field is
    // not marked as matching.
    QTest::newRow("03 reads 3, tinted by text") << QStringList{"04", "1", "4"} << true << QString()
                                                << QList<bool>{false, true, true};
    // 0/4 is below 1, so this gets the general message: 4 + 0/4 is simply not 17/4.
    QTest::newRow("a zero numerator") << QStringList{"4", "0", "4"} << false << kOups << QList<bool>{true, false, true};
}

void TestExercise22::check()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QList<bool>, fields);
    const auto v = decomposition::judge({17, 4}, typed, ex22::rules());
    QCOMPARE(v.right, right);
    QCOMPARE(v.message, message);
    QCOMPARE(QList<bool>(v.fieldRight.begin(), v.fieldRight.end()), fields);
}

void TestExercise22::correctionTexts()
{
    // Read in order, the terms spell 17/4 = 4 + 1/4, then 17/4 = 16/4 + 1/4, then 16/4 = 4.
    const std::array<std::int64_t, 14> expected{17, 4, 4, 1, 4, 17, 4, 16, 4, 1, 4, 16, 4, 4};
    QCOMPARE(decomposition::correction({17, 4}), expected);
}

void TestExercise22::drawOverManySeeds()
{
    std::set<int> halves;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        // The flags go by position: 1, 3, 5, 6 and 7 are on, and the sixth stands for 8, not 7.
        const auto chosen = ex22::recupDenos(r, {1, 0, 1, 0, 1, 1, 1});
        QCOMPARE(std::set<int>(chosen.begin(), chosen.end()), (std::set<int>{2, 4, 6, 8, 10}));
        const auto list = decomposition::choixFractions(r, chosen, 20);
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            // Denominators are taken in turn, so 20 questions over 5 of them use each one four
            // times.
            QCOMPARE(q.d, chosen[i % chosen.size()]);
            // Keeps the whole part between 1 and 8; the next check makes sure there is a
            // remainder.
            QVERIFY(q.n > q.d && q.n < 9 * q.d);
            QVERIFY(q.n % q.d != 0);
            if (q.d == 2)
                halves.insert(q.n);
        }
    }
    // For halves the bounds leave the odd numerators from 3 to 17, and all eight must turn up over
    // the seeds.
    QCOMPARE(halves, (std::set<int>{3, 5, 7, 9, 11, 13, 15, 17}));
}

void TestExercise22::settingsText_data()
{
    QTest::addColumn<QVariantList>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << QVariantList{1, 1, 1, 1, 1, 1, 1} << QStringLiteral("2 ; 3 ; 4 ; 5 ; 6 ; 8 ; 10");
    QTest::newRow("10 off") << QVariantList{1, 0, 0, 1, 0, 1, 0} << QStringLiteral("2 ; 5 ; 8");
    QTest::newRow("10 alone") << QVariantList{0, 0, 0, 0, 0, 0, 1} << QStringLiteral("10");
}

// Through the panel: the toggles left as the flags say, then the settings panel in play.
void TestExercise22::settingsText()
{
    QFETCH(QVariantList, flags);
    QFETCH(QString, text);
    Driver d({QSize(1280, 800), 5, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 2);
    // Every toggle starts on, so only those flagged 0 are clicked. For 1, 0, 0, 1, 0, 1, 0 that
    // switches off b2, b3, b5 and b7, leaving 2, 5 and 8.
    for (int k = 1; k <= 7; ++k)
        if (flags[k - 1].toInt() == 0)
            QVERIFY(d.click(QStringLiteral("menu.b%1").arg(k)));
    QVERIFY(d.click(QStringLiteral("menu.validation22.btValider")));
    d.advance(1500);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), text);
}

void TestExercise22::played()
{
    Driver d({QSize(1280, 800), 22, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 2);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.22"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("D\u00E9composition d'une fraction"));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QCOMPARE(d.text(QStringLiteral("menu.b6.val")), QStringLiteral("8"));
    QCOMPARE(d.find(QStringLiteral("menu.b4.fond"))->tintColor(), Palette::fieldRight);
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("menu.b5.fond"))->tintColor(), Palette::blue);
    // All off, then 3 and 6 on again.
    togglerun::chooseOnly(d, {2, 5}, QStringLiteral("validation22"));
    auto* ex = static_cast<Exercise22*>(d.scene.exercice());
    // Toggles 2 and 5 are the denominators 3 and 6, kept in the options as seven flags.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{0, 1, 0, 0, 1, 0, 0}, 10}));
    for (const auto& q : ex->questions())
        QVERIFY(q.d == 3 || q.d == 6);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("3 ; 6"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    auto q = [&] { return ex->current(); };
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")), QString::number(q().n));
    QCOMPARE(d.scene.maxChar, 2);

    // 1: refused with a field empty, then right.
    togglerun::typeDigits(d, expected(q())[0]);
    togglerun::refusedByFlash(d);
    // One delete is enough: the whole part is at most 8, so a single digit was typed.
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    togglerun::answerAndValidate(d, kFields, expected(q()));
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    d.clickAt(QPointF(30, 790));

    // 2: over 0, the zero message and only t3 red; the correction works the fraction out.
    QStringList zero = expected(q());
    zero[2] = QStringLiteral("0");
    togglerun::answerAndValidate(d, kFields, zero);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kZero);
    QCOMPARE(d.find(QStringLiteral("activite.t3"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::fieldRight);
    // For 17/4 these would be 16 and 4, the two ends of the last step, 16/4 = 4.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c12")), QString::number(q().q() * q().d));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c14")), QString::number(q().q()));
    d.clickAt(QPointF(30, 790));

    // 3: the quit box, continued; then right.
    togglerun::continueQuitBox(d);
    QCOMPARE(d.scene.numQuestion, 3);
    // The answer is passed as a function because the question changes between validations.
    togglerun::answerAll(d, 3, kFields, [&] { return expected(q()); });
    // Only question 2 was wrong, and 4 / 5 gives 80 %. In the result code the seven flags are
    // written out one by one before the 10.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"),
                               QStringLiteral("22;MARTIN;Zo\u00E9;Ex.22;5;0,1,0,0,1,0,0,10;80%"),
                               {0, QVariantList{1, 1, 1, 1, 1, 1, 1}, 10});
}

void TestExercise22::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    // The column is a QString; Qt Test converts plain literals streamed into a row.
    QTest::newRow("panel fading") << "fade";
    QTest::newRow("key flash") << "flash";
    QTest::newRow("correction") << "correction";
    QTest::newRow("count-up") << "countup";
}

void TestExercise22::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 11, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 2);
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation22.btValider")));
    auto* ex = static_cast<Exercise22*>(d.scene.exercice());
    if (moment == u"fade") {
        d.advance(200);
        // The panel is already fading after its validation, so the click's result is not checked.
        // The two waits add up to the 1500 of the other cases.
        d.click(QStringLiteral("menu.btClose"));
        d.advance(1300);
    } else {
        d.advance(1500);
    }
    if (moment == u"flash") {
        togglerun::validate(d, 100);
    } else if (moment == u"correction") {
        // 1 + 1/1 is wrong for any question, since 1/1 is not below 1, so a correction is sure to
        // appear.
        togglerun::answerAndValidate(d, kFields, {"1", "1", "1"});
        d.clickAt(QPointF(30, 760));
        d.advance(100);
    } else if (moment == u"countup") {
        togglerun::answerAll(d, 5, kFields, [&] { return expected(ex->current()); });
        d.advance(700);
        togglerun::quitEndPanel(d);
        // The end panel has its own way out, so this case must not go on to quitToHome, which
        // serves the cases still in play.
        return;
    }
    togglerun::quitToHome(d);
}

QTEST_MAIN(TestExercise22)
#include "tst_exercise22.moc"
