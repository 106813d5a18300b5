/*
 * Checks an exercise on fractions of a number in two layers: its plain functions, called with
 * seeds or literal values, then the whole program, driven by simulated clicks and by time that the
 * tests advance themselves. In the scene tests, enterExercise goes from the home screen to
 * question 1, a typing helper fills the answer, validate checks it and nextQuestion moves on.
 * Clicks act on what the scene offers at that moment, so the waits between steps are part of each
 * scenario. Answers are worked out from the question actually drawn, so the scenarios do not rest
 * on particular random values.
 */
#include "exercises/menu6/Exercise62.h"
#include "shell/HomeScreen.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Makes the enum known to Qt's meta-type system, so that it can be a test data column and be read
// back with QFETCH in verdict().
Q_DECLARE_METATYPE(ex62::Form)

// Exercise 62 on its own terms (question lists by level, the verdict and its correction), the
// form switch that must not race a validation, then played from the home screen.
class TestExercise62 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
    // "_data", which fills its rows. Rename both together, or the test loses its data.
    void questionListsByLevel_data();
    void questionListsByLevel();
    void verdict_data();
    void verdict();
    void rowHasNoGaps();
    void validationDuringSwitchIsRefused_data();
    void validationDuringSwitchIsRefused();
    void levelThreeFromHomeToEnd();
    void levelOneShortRun();
    void leavingAnyMomentLeavesOnlyHome_data();
    void leavingAnyMomentLeavesOnlyHome();

private:
    // These helpers are plain functions, not slots, so they are not run as tests. By default a
    // failed QVERIFY or QCOMPARE returns from the helper alone: the test is marked as failed, but
    // its caller carries on with the next line.
    static void enterExercise(Driver& d, int level, int questions);
    static void typeNumber(Driver& d, int n);
    static void typeFraction(Driver& d, int num, int den);
    static void validate(Driver& d);
    static void nextQuestion(Driver& d);
    static const ex62::Question& question(Driver& d);
    static void answerRight(Driver& d);
};

void TestExercise62::questionListsByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << 1;
    QTest::newRow("level 2") << 2;
    QTest::newRow("level 3") << 3;
}

void TestExercise62::questionListsByLevel()
{
    QFETCH(int, level);
    // The checks in the loop prove that no value leaves its range. These sets gather what was
    // drawn, so that the end of the test can also prove that the limits are reached.
    std::set<int> as, bs, ns, ks;
    bool improper = false, fractional = false;
    // 400 seeds with 20 questions each give 8000 questions per level, enough for the rare extremes
    // checked below to turn up. The seeds are fixed, so a failure can be repeated.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Random r(seed);
        const auto list = ex62::choixFractions(r, level, 20);
        QCOMPARE(int(list.size()), 20);
        for (const auto& q : list) {
            as.insert(q.a);
            bs.insert(q.b);
            ns.insert(q.n);
            if (level < 3) {
                QVERIFY(q.b >= 3 && q.b <= 10);
                QCOMPARE(q.n % q.b, 0);
                // n is a multiple of b here, so the division is exact and the answer is a * k. For
                // 7/4 of 20, k is 5 and the answer 35.
                const int k = q.n / q.b;
                QVERIFY(k >= 2 && k <= 10);
                ks.insert(k);
                QVERIFY(ex62::isWhole(q));
                if (level == 1)
                    QCOMPARE(q.a, 1);
                else {
                    QVERIFY(q.a >= 1 && q.a <= 10 && q.a != q.b);
                    QVERIFY(q.a * k <= 100);
                    improper = improper || q.a > q.b;
                }
            } else {
                QVERIFY(q.b >= 2 && q.b <= 10);
                QVERIFY(q.a >= 1 && q.a <= 6 && q.a != q.b);
                QVERIFY(q.n >= 4 && q.n <= 20);
                QVERIFY(q.a * q.n <= 120);
                // One fractional result among all the draws is enough: level 3 has to mix whole
                // and fractional answers, otherwise the choice of form would be pointless.
                fractional = fractional || !ex62::isWhole(q);
            }
        }
    }
    // std::set is sorted, so begin() is the smallest value drawn and rbegin() the largest.
    // Narrowing a range in the generator fails here even though the checks in the loop would still
    // pass.
    if (level < 3) {
        QCOMPARE(*bs.begin(), 3);
        QCOMPARE(*bs.rbegin(), 10);
        QCOMPARE(*ks.begin(), 2);
        QCOMPARE(*ks.rbegin(), 10);
    } else {
        QCOMPARE(*bs.begin(), 2);
        QCOMPARE(*ns.begin(), 4);
        QCOMPARE(*ns.rbegin(), 20);
        QCOMPARE(*as.rbegin(), 6);
        QVERIFY(fractional);
    }
    if (level == 2) {
        QCOMPARE(*as.rbegin(), 10);
        QVERIFY(improper);
    }
}

void TestExercise62::verdict_data()
{
    // Values are streamed into a row in the order of these columns, and their types must match.
    // With the whole form t1 holds the number and t2 is a placeholder 0; with the fraction form
    // they are numerator and denominator.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("level");
    QTest::addColumn<ex62::Form>("form");
    QTest::addColumn<int>("t1");
    QTest::addColumn<int>("t2");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("msg");
    using F = ex62::Form;
    // The worked line for level 3: 3/4 × 8, then (3 × 8) / 4, then 24/4, then "= 6". The last
    // field is filled because 24 is divisible by 4.
    const QStringList c34x8{"3", "4", "8", "3", "8", "4", "24", "4", "= 6"};
    // 45/6 is 7.5, so the closing field stays empty and the worked line ends on the fraction.
    const QStringList c56x9{"5", "6", "9", "5", "9", "6", "45", "6", ""};
    QTest::newRow("3/4 x 8, 6 whole") << 3 << 4 << 8 << 3 << F::Whole << 6 << 0 << true << 0 << false << 1
                                      << QStringList{} << QString();
    // 12/2 equals 6, so the value is right but the form is not. This is kind 2, the one refusal
    // here that does not turn the fields red.
    QTest::newRow("3/4 x 8, 12/2") << 3 << 4 << 8 << 3 << F::Fraction << 12 << 2 << false << 2 << false << 3 << c34x8
                                   << "Calcul correct, mais la réponse attendue est un nombre entier !";
    QTest::newRow("3/4 x 8, 5/2") << 3 << 4 << 8 << 3 << F::Fraction << 5 << 2 << false << 1 << true << 3 << c34x8
                                  << "Réponse fausse ! Le résultat est un nombre entier.";
    // A zero denominator is a wrong answer, not a crash or a special message: it gets the same
    // kind 1 as 5/2.
    QTest::newRow("3/4 x 8, 6/0") << 3 << 4 << 8 << 3 << F::Fraction << 6 << 0 << false << 1 << true << 3 << c34x8
                                  << "Réponse fausse ! Le résultat est un nombre entier.";
    QTest::newRow("3/4 x 8, 7 whole") << 3 << 4 << 8 << 3 << F::Whole << 7 << 0 << false << 0 << true << 3 << c34x8
                                      << "Oups ! Ce n'est pas la bonne réponse...";
    QTest::newRow("5/6 x 9, 15/2") << 5 << 6 << 9 << 3 << F::Fraction << 15 << 2 << true << 0 << false << 1
                                   << QStringList{} << QString();
    // The fraction need not be reduced: 45/6 and 15/2 above both pass. answerRight relies on this
    // when it types a * n over b.
    QTest::newRow("5/6 x 9, 45/6") << 5 << 6 << 9 << 3 << F::Fraction << 45 << 6 << true << 0 << false << 1
                                   << QStringList{} << QString();
    // The exact result is 7.5, and integer division of 45 by 6 gives 7. This row fails if the
    // comparison ever truncates.
    QTest::newRow("5/6 x 9, 7 whole") << 5 << 6 << 9 << 3 << F::Whole << 7 << 0 << false << 3 << true << 3 << c56x9
                                      << "Réponse fausse, le résultat n'est pas un entier !";
    // Comparing by cross products alone would accept this one, since 0 × 6 equals 45 × 0. The zero
    // denominator has to be ruled out separately.
    QTest::newRow("5/6 x 9, 0/0") << 5 << 6 << 9 << 3 << F::Fraction << 0 << 0 << false << 0 << true << 3 << c56x9
                                  << "Oups ! Ce n'est pas la bonne réponse...";
    QTest::newRow("5/6 x 9, 15/3") << 5 << 6 << 9 << 3 << F::Fraction << 15 << 3 << false << 0 << true << 3 << c56x9
                                   << "Oups ! Ce n'est pas la bonne réponse...";
    QTest::newRow("level 1, 1/4 x 12, 3") << 1 << 4 << 12 << 1 << F::Whole << 3 << 0 << true << 0 << false << 1
                                          << QStringList{} << QString();
    // Below level 3 the correction is state 2, with ten fields: 12 is written as 4 × 3, the 4
    // cancels, and 1 × 3 leaves 3. There is no message.
    QTest::newRow("level 1, 1/4 x 12, 4") << 1 << 4 << 12 << 1 << F::Whole << 4 << 0 << false << 0 << true << 2
                                          << QStringList{"1", "4", "12", "1", "4", "4", "3", "1", "3", "3"} << QString();
    QTest::newRow("level 2, 7/4 x 20, 35") << 7 << 4 << 20 << 2 << F::Whole << 35 << 0 << true << 0 << false << 1
                                           << QStringList{} << QString();
    QTest::newRow("level 2, 7/4 x 20, 28") << 7 << 4 << 20 << 2 << F::Whole << 28 << 0 << false << 0 << true << 2
                                           << QStringList{"7", "4", "20", "7", "4", "4", "5", "7", "5", "35"}
                                           << QString();
}

void TestExercise62::verdict()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, n);
    QFETCH(int, level);
    QFETCH(ex62::Form, form);
    QFETCH(int, t1);
    QFETCH(int, t2);
    const ex62::Question q{a, b, n};
    const ex62::Verdict v = ex62::judge(q, form, t1, t2);
    // QTEST compares with the column of that name in the current row, so these names must match
    // those declared in verdict_data().
    QTEST(v.right, "right");
    QTEST(v.errorKind, "kind");
    QTEST(ex62::fieldsTurnRed(v), "red");
    const ex62::Correction c = ex62::correction(q, level, v);
    QTEST(c.state, "state");
    QTEST(c.fields, "fields");
    QTEST(c.msg, "msg");
}

void TestExercise62::rowHasNoGaps()
{
    // The widths add up to 400, so a row centred on 0 would start at -200. The second argument
    // moves the centre to 10: the items start at -190, then -190 + 80 = -110, then -110 + 120 =
    // 10, and the row ends at 210.
    const auto xs = ex62::rowPositions({80, 120, 200}, 10);
    QCOMPARE(xs, (std::vector<double>{-190, -110, 10}));
}

// ---------------------------------------------------------------------------------- scenes

const ex62::Question& TestExercise62::question(Driver& d)
{
    // The cast is unchecked: call this only while exercise 62 is the open one and a question is
    // showing. numQuestion counts from 1 and the list from 0; with numQuestion still 0 the index
    // would wrap to a huge value.
    auto* ex = static_cast<Exercise62*>(d.scene.exercice());
    return ex->questions()[size_t(d.scene.numQuestion - 1)];
}

void TestExercise62::enterExercise(Driver& d, int level, int questions)
{
    scenario::openExercise(d, 6, 2);
    QCOMPARE(d.scene.screen(), 41);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.62"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction d'un nombre"));
    // The defaults before any choice: level 1 and 10 questions. The same list is compared again
    // after validation, with the level in second place and the count in third.
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 10}));
    // The count is padded to two digits to match the button names, so 5 becomes "q05".
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
    QVERIFY(d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level)));
    d.advance(400);
    QCOMPARE(d.text(QStringLiteral("menu.txt_infoNiveau")), ex62::levelTexts()[level - 1]);
    QVERIFY(d.click(QStringLiteral("menu.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.options, (QVariantList{0, level, questions}));
    QCOMPARE(d.scene.numQuestion, 1);
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QString::number(level));
}

// Clicks one key per decimal digit, left to right, into whichever field is the keypad's current
// target. It does not select a field, and it has no handling for a negative number.
void TestExercise62::typeNumber(Driver& d, int n)
{
    for (QChar c : QString::number(n))
        QVERIFY2(d.click(QStringLiteral("activite.clavier.t") + c), qPrintable(d.error()));
}

// Clicks each field before typing, because the keypad writes into the last field selected. Without
// the second click the denominator's digits would go to the numerator.
void TestExercise62::typeFraction(Driver& d, int num, int den)
{
    QVERIFY(d.click(QStringLiteral("activite.rep.t1")));
    typeNumber(d, num);
    QVERIFY(d.click(QStringLiteral("activite.rep.t2")));
    typeNumber(d, den);
}

void TestExercise62::validate(Driver& d)
{
    // The wait matters to the caller: a click made too soon after the check does not move on to
    // the next question.
    QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
    d.advance(400);
}

void TestExercise62::nextQuestion(Driver& d)
{
    // Any click on the stage moves on once the correction is up, so this one aims at the bottom
    // left corner, by coordinates and not by name.
    d.clickAt(QPointF(20, d.scene.hauteurScene - 20));
    d.advance(100);
}

void TestExercise62::validationDuringSwitchIsRefused_data()
{
    QTest::addColumn<int>("afterMs");
    // Both moments lie within the switch, which is over by the 700 ms the other scenes wait. The
    // second is near its end, where a guard released too early would show.
    QTest::newRow("0.1 s into the switch") << 100;
    QTest::newRow("0.5 s into the switch") << 500;
}

void TestExercise62::validationDuringSwitchIsRefused()
{
    QFETCH(int, afterMs);
    Driver d({QSize(1280, 800), 11, QStringLiteral("Linux")});
    enterExercise(d, 3, 5);
    auto* ex = static_cast<Exercise62*>(d.scene.exercice());
    // Both fields are filled first, so a refusal can be put down to the switch and not to an
    // incomplete answer.
    typeFraction(d, 12, 5);
    d.advance(600);
    QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
    d.advance(afterMs);
    QVERIFY(ex->switching());
    QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
    d.advance(50);
    // A refused check shows as a dark red key. The lines after it prove that nothing else
    // happened: no score, no correction, and keypad and quit button still there.
    QCOMPARE(d.find(QStringLiteral("activite.clavier.tValide.fond"))->tintColor(), Palette::darkRed);
    QCOMPARE(d.scene.score, 0.0);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("0%"));
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    QVERIFY(d.visible(QStringLiteral("activite.clavier")));
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // The switch completes: the whole-number form, empty, the keypad writing into it.
    d.advance(1000);
    QVERIFY(!ex->switching());
    QCOMPARE(d.state(QStringLiteral("activite.rep")), 1);
    QCOMPARE(d.find(QStringLiteral("activite.rep"))->alpha(), 1.0);
    QCOMPARE(d.text(QStringLiteral("activite.rep.t1")), QStringLiteral("..."));
    // Compares pointers: the target must be the very field now on show, or typed digits would go
    // elsewhere.
    QCOMPARE(d.scene.textCible.data(), d.find(QStringLiteral("activite.rep.t1")));
    QCOMPARE(d.scene.numQuestion, 1);

    // A later check holds: neither the switch nor the fields answer any more.
    typeNumber(d, 7);
    QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
    d.advance(100);  // before a click may move on
    QVERIFY(d.visible(QStringLiteral("activite.correction")));
    // Whether 7 is right depends on the question drawn, so score, text and state are recorded here
    // and compared later instead of being given fixed values.
    const double score = d.scene.score;
    const QString typed = d.text(QStringLiteral("activite.rep.t1"));
    const int state = d.state(QStringLiteral("activite.correction"));
    QVERIFY(!d.click(QStringLiteral("activite.rep.switch1")));
    // Long enough for a whole switch, so one that had started in spite of the refused click would
    // show in the state below.
    d.advance(1000);
    QCOMPARE(d.state(QStringLiteral("activite.rep")), 1);
    QCOMPARE(d.text(QStringLiteral("activite.rep.t1")), typed);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), state);
    QVERIFY(!ex->switching());
    QCOMPARE(d.scene.score, score);
    QCOMPARE(d.scene.numQuestion, 1);
}

// Each question opens in the fraction form; a right answer in the form its value asks for.
void TestExercise62::answerRight(Driver& d)
{
    // Expects a level 3 question with its fields still empty, and leaves the correction on screen,
    // so the caller must call nextQuestion. Level 1 opens in the whole form and would fail the
    // first check.
    const auto& q = question(d);
    QCOMPARE(d.state(QStringLiteral("activite.rep")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")), QString::number(q.a));
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), QString::number(q.b));
    QCOMPARE(d.text(QStringLiteral("activite.val")), QStringLiteral(" × %1").arg(q.n));
    // 3/4 of 8 is whole, so the form is switched and 24 / 4 = 6 typed. 5/6 of 9 is not, so 45 over
    // 6 is typed as it stands.
    if (ex62::isWhole(q)) {
        QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
        d.advance(700);
        QCOMPARE(d.state(QStringLiteral("activite.rep")), 1);
        typeNumber(d, q.a * q.n / q.b);
    } else {
        typeFraction(d, q.a * q.n, q.b);
    }
    validate(d);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
}

void TestExercise62::levelThreeFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 62, QStringLiteral("Linux")});
    enterExercise(d, 3, 5);
    QCOMPARE(d.text(QStringLiteral("activite.consigne")),
             QStringLiteral("Calcule et donne le résultat sous la forme d'une fraction ou d'un entier selon le cas :"));
    QCOMPARE(d.text(QStringLiteral("activite.msg")), QStringLiteral("(Touche l'une des zones pour saisir un nombre)"));
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("1/5"));


    // 1: right.
    answerRight(d);
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    nextQuestion(d);
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // 2: wrong, in the form the value does not ask for.
    {
        const auto q = question(d);
        if (ex62::isWhole(q)) {
            typeFraction(d, q.a * q.n, q.b);  // the right value, left as a fraction
        } else {
            QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
            d.advance(700);
            // Any whole number is wrong here, since the value is not whole.
            typeNumber(d, 1);
        }
        validate(d);
        QCOMPARE(d.state(QStringLiteral("activite.correction")), 3);
        QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), ex62::message(ex62::isWhole(q) ? 2 : 3));
        // t7 is the seventh field of the worked line, the product a * n, such as 24 for 3/4 × 8.
        QCOMPARE(d.text(QStringLiteral("activite.correction.t7")), QString::number(q.a * q.n));
        // A right value in the wrong form keeps its blue fields; a wrong value turns them red.
        // This is fieldsTurnRed seen on screen.
        const QColor kept = ex62::isWhole(q) ? Palette::blue : Palette::red;
        QCOMPARE(d.find(QStringLiteral("activite.rep.t1"))->tintColor(), kept);
        QCOMPARE(d.scene.score, 1.0);
        QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("50%"));
        nextQuestion(d);
    }

    // 3: half an answer is refused; quit, then go on; switching there and back empties both
    // fields and gives the keypad the numerator again.
    QVERIFY(d.click(QStringLiteral("activite.rep.t1")));
    typeNumber(d, 4);
    QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
    d.advance(100);
    QCOMPARE(d.find(QStringLiteral("activite.clavier.tValide.fond"))->tintColor(), Palette::darkRed);
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    d.advance(1000);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(!d.click(QStringLiteral("activite.clavier.t1")));  // under the veil
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    QCOMPARE(d.text(QStringLiteral("activite.rep.t1")), QStringLiteral("4"));
    QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
    d.advance(700);
    QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
    d.advance(700);
    QCOMPARE(d.state(QStringLiteral("activite.rep")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.rep.t1")), QStringLiteral("..."));
    QCOMPARE(d.text(QStringLiteral("activite.rep.t2")), QStringLiteral("..."));
    QCOMPARE(d.scene.textCible.data(), d.find(QStringLiteral("activite.rep.t1")));
    QCOMPARE(d.text(QStringLiteral("activite.msg")), QStringLiteral("(Touche l'une des zones pour saisir un nombre)"));
    answerRight(d);
    nextQuestion(d);

    // 4: right; 5: a plain wrong number.
    answerRight(d);
    nextQuestion(d);
    QCOMPARE(d.scene.numQuestion, 5);
    QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
    d.advance(700);
    // b is at least 2, so a * n + 1 is larger than a * n / b and cannot be right, whether the
    // result is whole or not.
    typeNumber(d, question(d).a * question(d).n + 1);
    validate(d);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 3);
    nextQuestion(d);
    d.advance(400);

    // End: 3 out of 5.
    QVERIFY(d.find(QStringLiteral("finExo")));
    QVERIFY(!d.find(QStringLiteral("activite")));
    d.advance(2000);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));
    // The "3,5" is the level and the count from the options, without their leading 0.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), QStringLiteral("22;MARTIN;Zoé;Ex.62;5;3,5;60%"));

    // Redo shows the panel under its title; its close button goes home.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction d'un nombre"));
    // Redo goes back to the defaults and does not keep the level 3 and 5 questions just played.
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 10}));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    QCOMPARE(d.scene.home->idLastMenu, 6);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise62::levelOneShortRun()
{
    Driver d({QSize(1024, 768), 7, QStringLiteral("Linux")});
    enterExercise(d, 1, 5);
    for (int k = 1; k <= 5; ++k) {
        const auto q = question(d);
        QCOMPARE(q.a, 1);
        QCOMPARE(d.text(QStringLiteral("activite.consigne")), QStringLiteral("Calcule :"));
        QCOMPARE(d.state(QStringLiteral("activite.rep")), 1);
        QVERIFY(!d.visible(QStringLiteral("activite.rep.switch1")));
        QVERIFY(d.text(QStringLiteral("activite.msg")).isEmpty());
        // The second answer leaves out the division: for 1/4 × 12 it types 12 instead of 3. b is
        // at least 3 at this level, so this is surely wrong. One miss in five gives the 80 % at
        // the end.
        typeNumber(d, k == 2 ? q.n : q.n / q.b);
        validate(d);
        if (k == 2) {
            QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
            QCOMPARE(d.text(QStringLiteral("activite.correction.t7")), QString::number(q.n / q.b));
            // t10 is the final result and t7 the quotient n / b; they agree because the numerator
            // is 1 at this level.
            QCOMPARE(d.text(QStringLiteral("activite.correction.t10")), QString::number(q.n / q.b));
            QCOMPARE(d.find(QStringLiteral("activite.rep.t1"))->tintColor(), Palette::red);
        } else {
            QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
            QCOMPARE(d.find(QStringLiteral("activite.rep.t1"))->tintColor(), Palette::fieldRight);
        }
        nextQuestion(d);
    }
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("80 %"));
    QCOMPARE(d.scene.options, (QVariantList{0, 1, 5}));
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise62::leavingAnyMomentLeavesOnlyHome_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("while the work view fades in") << 0;
    QTest::newRow("mid-switch") << 1;
    QTest::newRow("with the confirmation open, after a check") << 2;
    QTest::newRow("during the star count-up") << 3;
}

void TestExercise62::leavingAnyMomentLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    // Does not use enterExercise, which waits until question 1 is fully there; here the exercise
    // has to be left during the fade.
    if (moment == 0) {
        scenario::openExercise(d, 6, 2);
        QVERIFY(d.click(QStringLiteral("menu.btValider")));
        d.advance(700);  // the work view is fading in
        QVERIFY(d.find(QStringLiteral("activite"))->alpha() < 1);
    } else {
        enterExercise(d, 3, 5);
    }
    if (moment == 3) {
        for (int k = 0; k < 5; ++k) {
            answerRight(d);
            nextQuestion(d);
        }
        d.advance(700);
        // A running frame callback shows that the count-up is still going when the scene is left
        // through the redo panel.
        QVERIFY(d.frameCallbacks() > 0);
        QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
        d.advance(800);
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
    } else {
        if (moment == 1) {
            QVERIFY(d.click(QStringLiteral("activite.rep.switch1")));
            d.advance(100);
        }
        if (moment == 2) {
            typeFraction(d, 1, 1);
            d.advance(100);
            QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
            d.advance(100);
        }
        // The quit button stays usable until the check.
        if (moment != 2) {
            QVERIFY(d.click(QStringLiteral("btQuit")));
        } else {
            QVERIFY(!d.visible(QStringLiteral("btQuit")));
            d.advance(500);
            nextQuestion(d);
            QVERIFY(d.click(QStringLiteral("btQuit")));
        }
        d.advance(350);
        // 450 ms have passed since the switch was pressed; this confirms that the exercise really
        // is left in the middle of it.
        if (moment == 1)
            QVERIFY(static_cast<Exercise62*>(d.scene.exercice())->switching());
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    // Gives leftover timers and animations time to fire after the exercise has gone, so anything
    // that outlives it shows in the check below.
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// The class is declared in a .cpp file, so the moc file included below must follow it; without
// that the meta-object code is missing at link time.
QTEST_MAIN(TestExercise62)
#include "tst_exercise62.moc"
