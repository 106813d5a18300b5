/*
 * Checks the splitting of a fraction such as 437/100 into a whole number plus a decimal fraction
 * below 1, first through direct calls with fixed rows and seeds, then by driving the screens. An
 * answer's three texts keep one order, whole number, numerator, denominator, from the rows through
 * expected() to the fields typed into. enter() brings a run to the settings panel; from there the
 * tests play a game, press things while the validation fades, or leave at a chosen moment. The
 * played run is sequential, so later checks rest on the toggles and answers set before them.
 */
#include "com/Toolkit/Toolkit.h"
#include "exercises/menu3/Exercise72.h"
#include "exercises/menu3/PowersOfTen.h"
#include "shell/Keypads.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Exercise 72: the decomposition's check and draw, then runs from the home screen.
class TestExercise72 : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void correctionTexts();
    void drawOverManySeeds();
    void limitsByDenominator_data();
    void limitsByDenominator();
    void playedWithTwoDenominators();
    void validationFadeIgnoresThePanel();
    void leavingLeavesOnlyHome_data();
    void leavingLeavesOnlyHome();

private:
    static Exercise72* enter(Driver& d, int questions);
    static QStringList expected(const decomposition::Question& q);
};

namespace {
const QString kOups = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte....");
const QString kNotDecimal = QStringLiteral("Ta fraction n'est pas une fraction d\u00E9cimale !");
const QString kNotBelow = QStringLiteral("Ta fraction n'est pas inf\u00E9rieure \u00E0 1 !");
const QString kZero = QStringLiteral("Non : Tu ne peux pas diviser par 0 !!");
}  // namespace

// A row gives the fraction, the three typed texts, the verdict and one flag per field. The flags
// compare with the fraction's own split, so they can disagree with the verdict: 4 and 5/10 is
// right for 450/100, although 5 and 10 differ from 50 and 100.
void TestExercise72::check_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<bool>>("fields");
    QTest::newRow("right") << 437 << 100 << QStringList{"4", "37", "100"} << true << QString()
                           << QList<bool>{true, true, true};
    QTest::newRow("numerator off") << 437 << 100 << QStringList{"4", "38", "100"} << false << kOups
                                   << QList<bool>{true, false, true};
    // 3 + 137/100 is 4.37, the right value, but the fraction part has to stay below 1.
    QTest::newRow("part not below 1") << 437 << 100 << QStringList{"3", "137", "100"} << false << kNotBelow
                                      << QList<bool>{false, false, true};
    QTest::newRow("99 is not decimal") << 437 << 100 << QStringList{"4", "37", "99"} << false << kNotDecimal
                                       << QList<bool>{true, true, false};
    QTest::newRow("a zero integer is not decimal") << 437 << 100 << QStringList{"0", "37", "100"} << false
                                                   << kNotDecimal << QList<bool>{false, true, true};
    QTest::newRow("a zero denominator, tested first") << 437 << 100 << QStringList{"4", "37", "0"} << false << kZero
                                                      << QList<bool>{true, true, false};
    QTest::newRow("zero over zero") << 437 << 100 << QStringList{"4", "0", "0"} << false << kZero
                                    << QList<bool>{true, false, false};
    QTest::newRow("another power of ten, still right") << 450 << 100 << QStringList{"4", "5", "10"} << true
                                                       << QString() << QList<bool>{true, false, false};
    QTest::newRow("right value, not decimal") << 450 << 100 << QStringList{"4", "1", "2"} << false << kNotDecimal
                                              << QList<bool>{true, false, false};
    // The text 07 is read as 7, so the answer stands; its flag is false because the split's text
    // is 7.
    QTest::newRow("leading zero is a wrong text") << 407 << 100 << QStringList{"4", "07", "100"} << true << QString()
                                                  << QList<bool>{true, false, true};
    QTest::newRow("ten thousandths") << 45001 << 10000 << QStringList{"4", "5001", "10000"} << true << QString()
                                     << QList<bool>{true, true, true};
}

void TestExercise72::check()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QList<bool>, fields);
    const auto v = decomposition::judge({n, d}, typed, ex72::rules());
    QCOMPARE(v.right, right);
    if (!right)
        QCOMPARE(v.message, message);
    QCOMPARE(QList<bool>(v.fieldRight.begin(), v.fieldRight.end()), fields);
}

void TestExercise72::correctionTexts()
{
    const auto c = decomposition::correction({437, 100});
    // The numbers fill three equalities: 437/100 = 4 + 37/100, then 437/100 = 400/100 + 37/100,
    // then 400/100 = 4. Their order matters because the correction's texts on screen are numbered
    // from 1 in the same way: c3 shows the third value, the whole part, and c8 the eighth, 400
    // here.
    const std::array<std::int64_t, 14> expected{437, 100, 4, 37, 100, 437, 100, 400, 100, 37, 100, 400, 100, 4};
    QCOMPARE(c, expected);
}

void TestExercise72::drawOverManySeeds()
{
    std::set<int> numerators;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random r(seed);
        const auto chosen = powersoften::recupDenos(r, {1, 0, 1, 1});
        const auto list = decomposition::choixFractions(r, chosen, 20);
        QCOMPARE(int(list.size()), 20);
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& q = list[i];
            QCOMPARE(q.d, chosen[i % chosen.size()]);
            QVERIFY(q.d != 100);
            // The numerator lies strictly between d and 9d and is not a multiple of d, so the
            // whole part runs from 1 to 8 and the remainder is not 0. With d = 10 that allows 11
            // to 89 without 20, 30 and so on.
            QVERIFY(q.n > q.d && q.n < 9 * q.d);
            QVERIFY(q.n % q.d != 0);
            QVERIFY(q.q() >= 1 && q.q() <= 8);
            QVERIFY(q.r() >= 1 && q.r() < q.d);
            if (q.d == 10)
                numerators.insert(q.n);
        }
    }
    // The set is sorted, so its two ends are the extremes. Over the 200 seeds both bounds must be
    // reached, not merely respected.
    QCOMPARE(*numerators.begin(), 11);
    QCOMPARE(*numerators.rbegin(), 89);
}

void TestExercise72::limitsByDenominator_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("limit");
    // The limit equals the length of the grouped text: 1 000 takes 5 characters with its space,
    // and 10 000 takes 6.
    QTest::newRow("10") << 10 << 1 << 2;
    QTest::newRow("100") << 100 << 2 << 3;
    QTest::newRow("1 000") << 1000 << 3 << 5;
    QTest::newRow("10 000") << 10000 << 4 << 6;
}

void TestExercise72::limitsByDenominator()
{
    QFETCH(int, d);
    QFETCH(int, state);
    QFETCH(int, limit);
    QCOMPARE(ex72::stateFor(d), state);
    QCOMPARE(ex72::fractionLimit(d), limit);
}

QStringList TestExercise72::expected(const decomposition::Question& q)
{
    return {QString::number(q.q()), QString::number(q.r()), QString::number(q.d)};
}

// Goes to the settings panel and picks the number of questions, padded to two digits, so 5 presses
// q05. It returns null when another screen is showing, before a cast that would be wrong there.
// QVERIFY returns without a value on failure and cannot be used in this function, so the callers
// check the pointer.
Exercise72* TestExercise72::enter(Driver& d, int questions)
{
    togglerun::enterMenu(d, 3, 4);
    if (d.scene.screen() != 32)
        return nullptr;
    d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0')));
    return static_cast<Exercise72*>(d.scene.exercice());
}

namespace {
const QStringList kFields{QStringLiteral("activite.t1"), QStringLiteral("activite.t2"), QStringLiteral("activite.t3")};
}

void TestExercise72::playedWithTwoDenominators()
{
    Driver d({QSize(1280, 800), 72, QStringLiteral("Linux")});
    Exercise72* ex = enter(d, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.72"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("D\u00E9composition d'une fraction d\u00E9cimale"));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QCOMPARE(d.text(QStringLiteral("menu.b4.val")), QStringLiteral("10 000"));

    // Every toggle off covers the validate button; a validation then does nothing at all.
    QVERIFY(d.click(QStringLiteral("menu.bAll")));
    QVERIFY(d.visible(QStringLiteral("menu.validation72.noValide")));
    QVERIFY(!d.click(QStringLiteral("menu.validation72.btValider")));
    // The covered button cannot be pressed, so the validation is called directly to show that it
    // refuses an empty choice by itself. The wait that follows would let a wrongly started fade
    // show up.
    ex->valideConfig();
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.find(QStringLiteral("menu.b1.fond"))->tintColor(), Palette::grey);

    // Back to all on, then 100 and 10 000 off: the all-button stays in state 2.
    QVERIFY(d.click(QStringLiteral("menu.bAll")));
    QVERIFY(d.click(QStringLiteral("menu.b2")));
    QVERIFY(d.click(QStringLiteral("menu.b4")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(!d.visible(QStringLiteral("menu.validation72.noValide")));
    QCOMPARE(d.find(QStringLiteral("menu.b3.fond"))->tintColor(), Palette::blue);
    QCOMPARE(d.find(QStringLiteral("menu.b2.val"))->tintColor(), Palette::band);
    QVERIFY(d.click(QStringLiteral("menu.validation72.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 0, 1, 0}, 10}));

    // The settings panel lists what was chosen.
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10 ; 1 000"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 1);

    for (const auto& q : ex->questions())
        QVERIFY(q.d == 10 || q.d == 1000);

    // 1: refused with a field at "...", then right.
    auto q = [&] { return ex->current(); };
    QCOMPARE(d.state(QStringLiteral("activite")), ex72::stateFor(q().d));
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), q().d == 10 ? QStringLiteral("10") : QStringLiteral("1 000"));
    QCOMPARE(d.scene.maxChar, 2);
    // A whole part is a single digit, 1 to 8, so one deletion is enough to empty the field. The
    // deletion acts on the selected field, hence the return to t1 after the look at t3's limit.
    togglerun::typeDigits(d, expected(q())[0]);
    togglerun::refusedByFlash(d);
    QVERIFY(d.click(QStringLiteral("activite.t3")));
    QCOMPARE(d.scene.maxChar, ex72::fractionLimit(q().d));
    QVERIFY(d.click(QStringLiteral("activite.t1")));
    QCOMPARE(d.scene.maxChar, 2);
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    togglerun::answerAndValidate(d, kFields, expected(q()));
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::fieldRight);
    d.clickAt(QPointF(30, 790));
    QCOMPARE(d.scene.numQuestion, 2);
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("t1"));
    QCOMPARE(d.scene.maxChar, 2);

    // 2: wrong numerator; a tap on a field during the correction keeps its colour.
    QStringList wrong = expected(q());
    // Moves the remainder by one while keeping it below d, so the answer is wrong in value without
    // being refused for a part of 1 or more. With d = 10, a remainder of 4 becomes 5, but 9
    // becomes 8, because 10/10 would bring the other message.
    wrong[1] = QString::number(q().r() + 1 < q().d ? q().r() + 1 : q().r() - 1);
    togglerun::answerAndValidate(d, kFields, wrong, 100);
    // Before a click may move on.
    d.click(QStringLiteral("activite.t2"));
    d.click(QStringLiteral("activite.t1"));
    d.advance(400);
    QCOMPARE(d.scene.numQuestion, 2);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kOups);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), QString::number(q().q()));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c8")),
             QString::fromStdString(toolkit::formatRealTime(std::to_string(q().q() * q().d))));
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.find(QStringLiteral("activite.t3"))->tintColor(), Palette::fieldRight);
    d.clickAt(QPointF(30, 790));
    QCOMPARE(d.scene.numQuestion, 3);

    // 3 to 5: right; redo brings every toggle back.
    togglerun::answerAll(d, 3, kFields, [&] { return expected(q()); });
    // One miss in five gives 80 %. The record holds the flags 1,0,1,0 as played; after the redo
    // the four toggles are on again.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.72;5;1,0,1,0,10;80%"),
                               {0, QVariantList{1, 1, 1, 1}, 10});
}

void TestExercise72::validationFadeIgnoresThePanel()
{
    Driver d({QSize(1024, 768), 4, QStringLiteral("Linux")});
    QVERIFY(enter(d, 10));
    QVERIFY(d.click(QStringLiteral("menu.validation72.btValider")));
    d.advance(200);
    // These clicks come once the validation is under way, so their results are not asserted. The
    // checks after the wait show that none of them changed the flags, the count of 10 questions or
    // the move to question 1.
    d.click(QStringLiteral("menu.b1"));
    d.click(QStringLiteral("menu.bAll"));
    d.click(QStringLiteral("menu.btClose"));
    d.click(QStringLiteral("menu.boxQuestions.q05"));
    d.advance(1500);
    QCOMPARE(d.scene.screen(), 32);
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.scene.nbQuestions, 10.0);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1, 1, 1}, 10}));
}

// A row names the moment at which the exercise is left, chosen so that something may still be
// pending: an open panel, a flash, tints, a running count or a sliding box.
void TestExercise72::leavingLeavesOnlyHome_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("panel") << "panel";
    QTest::newRow("question, settings open") << "question";
    QTest::newRow("key flash") << "flash";
    QTest::newRow("next question's tints") << "next";
    QTest::newRow("count-up") << "countup";
    QTest::newRow("confirmation sliding in") << "confirmation";
}

void TestExercise72::leavingLeavesOnlyHome()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 11, QStringLiteral("Linux")});
    Exercise72* ex = enter(d, 5);
    QVERIFY(ex);
    // The panel has its own close button and no question has been started, so this case ends
    // before the keypad is looked up.
    if (moment == u"panel") {
        QVERIFY(d.click(QStringLiteral("menu.b3")));
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
        d.advance(1000);
        scenario::verifyOnlyHomeLeft(d);
        return;
    }
    QVERIFY(d.click(QStringLiteral("menu.validation72.btValider")));
    d.advance(1500);
    QPointer<View> ok = d.find(QStringLiteral("activite.clavier.tValide"));
    // The key's address is kept from before leaving, because the view is not expected to be found
    // afterwards and the keypads are asked about this same key at the end.
    const View* okKey = ok.data();
    if (moment == u"question") {
        QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    } else if (moment == u"flash") {
        togglerun::validate(d, 100);
    } else if (moment == u"next") {
        togglerun::answerAndValidate(d, kFields, expected(ex->current()));
        d.clickAt(QPointF(30, 760));
        d.advance(100);
    } else if (moment == u"countup") {
        togglerun::answerAll(d, 5, kFields, [&] { return expected(ex->current()); });
        d.advance(700);
        // A live frame callback shows that the count-up is still running when the button is
        // pressed; without this check the case could pass after the animation had ended. The end
        // panel also quits without the confirmation that the later steps go through.
        QVERIFY(d.frameCallbacks() > 0);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
        d.advance(1000);
        scenario::verifyOnlyHomeLeft(d);
        QVERIFY(!d.scene.claviers->isArmed(okKey));
        return;
    }
    QVERIFY(d.click(QStringLiteral("btQuit")));
    // The shorter wait catches the confirmation while it is still sliding in, and its quit button
    // must already respond then.
    d.advance(moment == u"confirmation" ? 100 : 400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.claviers->isArmed(okKey));
}

QTEST_MAIN(TestExercise72)
#include "tst_exercise72.moc"
