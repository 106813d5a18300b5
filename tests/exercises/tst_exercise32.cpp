/*
 * Tests the exercise on bracketing a fraction between two consecutive whole numbers. Tables check
 * the verdict, the correction texts and the settings line, a loop over fixed seeds checks the
 * draw, and two scenarios play the application through a Driver and the togglerun helpers. The
 * judging and the correction come from the bracketing functions, to which the exercise hands its
 * own messages. In the scenarios expected() works out the two bounds from the current question,
 * always lower first, in the order of the fields in kFields.
 */
#include "exercises/menu4/Exercise32.h"
#include "exercises/menu4/SmallDenominators.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Exercise 32: the bracketing check, its correction and draw, and a run from the home screen.
class TestExercise32 : public QObject {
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
// Compared letter by letter with the message of the verdict, so a change of wording in the
// exercise must be made here too.
const QString kNotConsecutive = QStringLiteral("Non ! Tes deux entiers ne sont pas cons\u00E9cutifs...");
const QString kOrder = QStringLiteral("Attention, tu te trompes : Le symbole \"<\" signifie \"inf\u00E9rieur\" !");
const QString kOups = QStringLiteral("Oups, ce n'est pas la bonne r\u00E9ponse !");
const QStringList kFields{QStringLiteral("activite.t1"), QStringLiteral("activite.t2")};

QStringList expected(const bracketing::Question& q)
{
    return {QString::number(q.q()), QString::number(q.q() + 1)};
}
}  // namespace

void TestExercise32::check_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("fields");
    // For 17/3 = 5.67 the wrong answers fall into three kinds: bounds that are equal or too far
    // apart (5 and 5, 5 and 7), bounds in falling order (6 and 5), and consecutive bounds in the
    // wrong place (4 and 5). Each kind has its own message.
    QTest::newRow("5 < 17/3 < 6") << 17 << 3 << QStringList{"5", "6"} << true << QString() << QList<bool>{true, true};
    QTest::newRow("5 and 7") << 17 << 3 << QStringList{"5", "7"} << false << kNotConsecutive
                             << QList<bool>{true, false};
    QTest::newRow("6 and 5") << 17 << 3 << QStringList{"6", "5"} << false << kOrder << QList<bool>{false, false};
    QTest::newRow("4 and 5") << 17 << 3 << QStringList{"4", "5"} << false << kOups << QList<bool>{false, false};
    QTest::newRow("05 is not 5") << 17 << 3 << QStringList{"05", "6"} << false << kOups << QList<bool>{false, true};
    QTest::newRow("0 and 01 for 1/2") << 1 << 2 << QStringList{"0", "01"} << true << QString()
                                      << QList<bool>{true, false};
    QTest::newRow("9 < 99/10 < 10") << 99 << 10 << QStringList{"9", "10"} << true << QString()
                                    << QList<bool>{true, true};
    QTest::newRow("equal bounds") << 17 << 3 << QStringList{"5", "5"} << false << kNotConsecutive
                                  << QList<bool>{true, false};
}

void TestExercise32::check()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QList<bool>, fields);
    const auto v = bracketing::judge({n, d}, typed, ex32::messages());
    QCOMPARE(v.right, right);
    QCOMPARE(v.message, message);
    // The field flags are compared apart from the verdict because a wrong answer can still have
    // one right field: 5 and 7 keeps the 5.
    QCOMPARE(QList<bool>(v.fieldRight.begin(), v.fieldRight.end()), fields);
}

void TestExercise32::correctionTexts()
{
    const auto c = bracketing::correction({17, 3}, [](std::int64_t v) { return QString::number(v); });
    // Reads as 5 < 17/3 < 6, then 5 = 15/3 and 6 = 18/3: the bounds are rewritten over the
    // question's denominator so that the numerators can be compared.
    const std::array<QString, 10> expected{"5", "17", "3", "6", "5", "15", "3", "6", "18", "3"};
    QCOMPARE(c, expected);
}

void TestExercise32::drawOverManySeeds()
{
    std::set<std::int64_t> halves;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        const auto chosen = smalldenominators::recupDenos(r, {1, 0, 1, 0, 1});
        // The flags stand for 2, 3, 4, 5 and 10, so these choose 2, 4 and 10. Comparing as sets
        // leaves their order free.
        QCOMPARE(std::set<int>(chosen.begin(), chosen.end()), (std::set<int>{2, 4, 10}));
        const auto list = ex32::choixFractions32(r, chosen, 20);
        // The list has exactly the number asked for, without filling up the last round: 20 entries
        // over three denominators give them 7, 7 and 6.
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            QCOMPARE(q.d, std::int64_t(chosen[i % chosen.size()]));
            // Keeps the value below 10, so the upper bound is 10 at most and fits in a field of
            // two characters.
            QVERIFY(q.n > 0 && q.n < 10 * q.d);
            // A whole value would lie on a bound and have no strict bracketing.
            QVERIFY(q.n % q.d != 0);
            if (q.d == 2)
                halves.insert(q.n);
        }
    }
    // Over all the seeds, each odd numerator below 20 must turn up, so the draw reaches both ends
    // of its range.
    QCOMPARE(halves, (std::set<std::int64_t>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
}

void TestExercise32::settingsText_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << QList<int>{1, 1, 1, 1, 1} << QStringLiteral("2 ; 3 ; 4 ; 5 ; 10");
    QTest::newRow("2, 3 and 5") << QList<int>{1, 1, 0, 1, 0} << QStringLiteral("2 ; 3 ; 5");
    QTest::newRow("2 and 4") << QList<int>{1, 0, 1, 0, 0} << QStringLiteral("2 ; 4");
}

void TestExercise32::settingsText()
{
    QFETCH(QList<int>, flags);
    QFETCH(QString, text);
    const std::vector<int> f(flags.begin(), flags.end());
    QStringList labels;
    // The labels come from the menu's own toggles, in the same order as the flags. The joined text
    // has no closing full stop.
    for (const auto& t : smalldenominators::toggles())
        labels << t.label;
    QCOMPARE(tabletoggle::recupDenoString(f, labels), text);
}

void TestExercise32::played()
{
    Driver d({QSize(1280, 800), 32, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 4, 3);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.32"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Encadrement par 2 entiers cons\u00E9cutifs"));
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("menu.b5.fond"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("menu.b3.fond"))->tintColor(), Palette::blue);
    // 4 off: the all-button stays in state 2.
    QVERIFY(d.click(QStringLiteral("menu.b3")));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation32.btValider")));
    d.advance(1500);
    auto* ex = static_cast<Exercise32*>(d.scene.exercice());
    // Proves that the toggle reached the draw and not just the button.
    for (const auto& q : ex->questions())
        QVERIFY(q.d != 4);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("2 ; 3 ; 5 ; 10"));
    auto q = [&] { return ex->current(); };
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), QString::number(q().d));
    QCOMPARE(d.scene.maxChar, 2);

    // 1: refused, then right with the settings panel still open.
    togglerun::typeDigits(d, expected(q())[0]);
    togglerun::validate(d, 1000);
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    // One delete is enough, since the lower bound is a single digit.
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    togglerun::answerAndValidate(d, kFields, expected(q()));
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    d.clickAt(QPointF(30, 790));

    // 2: the bounds swapped.
    QStringList swapped = expected(q());
    std::swap(swapped[0], swapped[1]);
    togglerun::answerAndValidate(d, kFields, swapped);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kOrder);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::red);
    // The ninth text is the upper bound over the question's denominator, such as 18 for 17/3.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c9")), QString::number((q().q() + 1) * q().d));
    d.clickAt(QPointF(30, 790));

    // 3: the quit box continued, then the rest right.
    togglerun::continueQuitBox(d);
    // Takes a function rather than a fixed list, as the expected bounds change with each question.
    togglerun::answerAll(d, 3, kFields, [&] { return expected(q()); });
    // Only the swapped answer was wrong, hence 4 out of 5. The third flag in the result code is 0
    // because 4 was switched off, and the redo switches it on again.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.32;5;1,1,0,1,1,10;80%"),
                               {0, QVariantList{1, 1, 1, 1, 1}, 10});
}

void TestExercise32::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("key flash") << "flash";
    QTest::newRow("correction") << "correction";
    QTest::newRow("count-up") << "countup";
}

void TestExercise32::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 7, QStringLiteral("Linux")});
    togglerun::startFiveQuestions(d, 3, QStringLiteral("menu.validation32.btValider"));
    auto* ex = static_cast<Exercise32*>(d.scene.exercice());
    if (moment == u"flash") {
        togglerun::validate(d, 100);
    } else if (moment == u"correction") {
        // 1 and 5 are never consecutive, so this is wrong for whatever question was drawn.
        togglerun::answerAndValidate(d, kFields, {"1", "5"}, 100);
        // The quit button is hidden during the correction: the way out is after it.
        d.advance(300);
        d.clickAt(QPointF(30, 760));
        d.advance(100);
    } else {
        togglerun::answerAll(d, 5, kFields, [&] { return expected(ex->current()); });
        // Stops while the final score is still counting up. The end panel has its own way out, so
        // this branch returns before quitToHome().
        d.advance(700);
        togglerun::quitEndPanel(d);
        return;
    }
    togglerun::quitToHome(d);
}

QTEST_MAIN(TestExercise32)
#include "tst_exercise32.moc"
