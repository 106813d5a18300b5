/*
 * Tests an exercise with two kinds of question: writing a decimal fraction with a comma, and
 * writing a decimal number as a fraction. The pure functions come first: cleared digits, reference
 * fraction, each kind's check, the alternation and the draw. The game tests then follow the live
 * question through kind() and f1(), which decide the answer, the fields and the keypad to use.
 * Each kind has its own keypad, so a path that names the wrong one finds no key to press. The last
 * test measures the settings panel.
 */
#include "exercises/menu3/Exercise75.h"
#include "shell/Keypads.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QTest>

#include <memory>

using toolkit::DecimalFraction;

// Exercise 75: patterns, reference fractions, both kinds' checks and their alternation, then
// runs from the home screen.
class TestExercise75 : public QObject {
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void references();
    void kind1_data();
    void kind1();
    void kind2_data();
    void kind2();
    void kinds();
    void drawOverManySeeds();
    void bothKindsFromHome();
    void onlyKind2ThenQuit();
    void kindTogglesReadAtFullSize();
};

namespace {
const QString kOups = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte...");
const QString kNotDecimal = QStringLiteral("Ta fraction n'est pas une fraction d\u00E9cimale !");
// The keypad of kind 1 has a comma key and that of kind 2 has not. A question shows the one of its
// kind, so the key paths are built from the matching name.
const QString kKeypad1 = QStringLiteral("activite.clavier75");
const QString kKeypad2 = QStringLiteral("activite.clavier75_2");

// Null means that the menu led elsewhere; callers verify it first, since the cast itself checks
// nothing.
Exercise75* enter(Driver& d)
{
    togglerun::enterMenu(d, 3, 6);
    if (d.scene.screen() != 35)
        return nullptr;
    d.click(QStringLiteral("menu.boxQuestions.q05"));
    return static_cast<Exercise75*>(d.scene.exercice());
}

// The right answer to the question on show, as typed.
QStringList rightAnswer(Exercise75* ex)
{
    const DecimalFraction f = ex->f1();
    // Kind 1 gives one text and kind 2 gives two: 405/100 is typed as "4,05" or as "405" and
    // "100". The count has to match what fieldsOf returns.
    if (ex->kind() == 1)
        return {ex75::decimalWriting(f)};
    return {QString::number(f.num), QString::number(f.den)};
}

// Types a decimal on the comma keypad into its target.
void typeDecimal(Driver& d, const QString& text)
{
    // Presses one key per character: "4,05" goes through .t4, .tVirgule, .t0 and .t5. The first
    // key that cannot be pressed stops the typing and reports the driver's error.
    for (QChar c : text)
        QVERIFY2(d.click(kKeypad1 + (c == u',' ? QStringLiteral(".tVirgule") : QStringLiteral(".t") + c)),
                 qPrintable(d.error()));
}

QStringList fieldsOf(Exercise75* ex)
{
    if (ex->kind() == 1)
        return {QStringLiteral("activite.t1")};
    return {QStringLiteral("activite.t1"), QStringLiteral("activite.t2")};
}
}  // namespace

void TestExercise75::patterns_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("cleared");  // units, tenths, hundredths, thousandths
    // X marks a digit set to zero. Patterns 11 and 12 are the same and 13 to 16 clear nothing, so
    // a draw keeps all four digits more often than it uses one of the other patterns, if the
    // numbers are equally likely.
    const QStringList table{"X...", ".X..", "..X.", "...X", "X.X.", ".X.X", ".XX.", "X..X",
                            "XXX.", "XX.X", "X.XX", "X.XX", "....", "....", "....", "...."};
    // Patterns count from 1 and the table from 0.
    for (int p = 1; p <= 16; ++p)
        QTest::addRow("pattern %d", p) << p << table[p - 1];
}

void TestExercise75::patterns()
{
    QFETCH(int, p);
    QFETCH(QString, cleared);
    const auto places = ex75::clearedPlaces(p);
    QString shown;
    for (bool c : places)
        shown += c ? u'X' : u'.';
    QCOMPARE(shown, cleared);
    // Clearing tenths, hundredths and thousandths together would leave the units alone. The units
    // may be cleared, as in pattern 1.
    QVERIFY(!(places[1] && places[2] && places[3]));  // never a whole number
}

void TestExercise75::references()
{
    // The denominator follows the last digit that is not zero: 4,05 gives 405/100, neither padded
    // to 4050/1000 nor reduced to 81/20.
    QCOMPARE(ex75::reference({4, 0, 5, 0}), (DecimalFraction{405, 100}));
    // Leading zeros vanish from the numerator but still count for the denominator.
    QCOMPARE(ex75::reference({0, 0, 0, 7}), (DecimalFraction{7, 1000}));
    QCOMPARE(ex75::reference({0, 5, 0, 0}), (DecimalFraction{5, 10}));
    QCOMPARE(ex75::reference({9, 9, 9, 9}), (DecimalFraction{9999, 1000}));
    QCOMPARE(ex75::decimalWriting({405, 100}), QStringLiteral("4,05"));
    // The numerator is shorter than the three decimals needed, so zeros are filled in after the
    // comma and a 0 stands before it.
    QCOMPARE(ex75::decimalWriting({7, 1000}), QStringLiteral("0,007"));
    QCOMPARE(ex75::decimalWriting({5, 10}), QStringLiteral("0,5"));
}

void TestExercise75::kind1_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("4,05") << 405 << 100 << "4,05" << true;
    // The comparison is on value, so extra zeros at either end do no harm.
    QTest::newRow("4,050") << 405 << 100 << "4,050" << true;
    QTest::newRow("04,05") << 405 << 100 << "04,05" << true;
    // A comma with nothing after it is read as the whole number 4, which is a wrong answer here
    // and not an input error.
    QTest::newRow("4, reads 4") << 405 << 100 << "4," << false;
    QTest::newRow("4,5") << 405 << 100 << "4,5" << false;
    QTest::newRow("5/10 as 0,5") << 5 << 10 << "0,5" << true;
    QTest::newRow("9999/1000") << 9999 << 1000 << "9,999" << true;
}

void TestExercise75::kind1()
{
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const auto v = ex75::judgeKind1(typed, {num, den});
    QCOMPARE(v.right, right);
    // With one field, its mark is simply the verdict.
    QCOMPARE(v.fieldRight, std::vector<bool>{right});
    // Compared for right answers too: the state reserved for a wrong answer is filled in whatever
    // the verdict.
    QCOMPARE(v.wrongState, 2);
}

void TestExercise75::kind2_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("t1Right");
    QTest::addColumn<bool>("t2Right");
    QTest::newRow("405/100") << QStringList{"405", "100"} << true << kOups << true << true;
    // Another decimal fraction of the same value is accepted: 4050/1000 is also 4,05.
    QTest::newRow("4050/1000") << QStringList{"4050", "1000"} << true << kOups << false << false;
    // 81/20 is exactly 4,05 and still refused, since 20 is not a power of ten. The form is
    // required as well as the value.
    QTest::newRow("81/20 not decimal") << QStringList{"81", "20"} << false << kNotDecimal << false << false;
    // The denominator is a power of ten, so the general message applies, and the numerator keeps
    // its right mark although 405/10 is 40,5.
    QTest::newRow("405/10") << QStringList{"405", "10"} << false << kOups << true << false;
    // A zero denominator is answered like any other that is not a power of ten, so the check has
    // to cope with it without dividing.
    QTest::newRow("over 0") << QStringList{"405", "0"} << false << kNotDecimal << true << false;
}

// Against 4,05, that is 405/100.
void TestExercise75::kind2()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(bool, t1Right);
    QFETCH(bool, t2Right);
    const auto v = ex75::judgeKind2(typed, {405, 100});
    QCOMPARE(v.right, right);
    // Message, field marks and state are compared for wrong answers; a right row needs nothing but
    // the verdict.
    if (!right) {
        QCOMPARE(v.message, message);
        QCOMPARE(v.fieldRight, (std::vector<bool>{t1Right, t2Right}));
        QCOMPARE(v.wrongState, 3);
    }
}

void TestExercise75::kinds()
{
    QList<int> both, first, second;
    // Question numbers start at 1. With both kinds on, odd questions are kind 1 and even ones kind
    // 2; with a single kind on, the number has no influence.
    for (int k = 1; k <= 5; ++k) {
        both << ex75::choixQuestion75({1, 1}, k);
        first << ex75::choixQuestion75({1, 0}, k);
        second << ex75::choixQuestion75({0, 1}, k);
    }
    QCOMPARE(both, (QList<int>{1, 2, 1, 2, 1}));
    QCOMPARE(first, (QList<int>{1, 1, 1, 1, 1}));
    QCOMPARE(second, (QList<int>{2, 2, 2, 2, 2}));
}

// Never whole, from 0,001 to 9,999, every pattern and digit met.
void TestExercise75::drawOverManySeeds()
{
    bool allKept = false, zeroUnits = false;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        Random r(seed);
        const ex75::Digits d = ex75::choixChiffres(r);
        for (int v : d)
            QVERIFY(v >= 0 && v <= 9);
        // At least one decimal has to survive both the draw and the clearing, or the number would
        // be whole.
        QVERIFY(d[1] + d[2] + d[3] > 0);
        const DecimalFraction f = ex75::reference(d);
        QVERIFY(f.den == 10 || f.den == 100 || f.den == 1000);
        QVERIFY(f.num % f.den != 0);
        // Brings the fraction to thousandths so that one range covers the three denominators:
        // 405/100 becomes 405 * 10 = 4050, between 1 and 9999.
        QVERIFY(f.num * (1000 / f.den) >= 1 && f.num * (1000 / f.den) <= 9999);
        allKept = allKept || (d[0] && d[1] && d[2] && d[3]);
        zeroUnits = zeroUnits || d[0] == 0;
    }
    // Guards against a draw that stays in range but has lost a case: some seed must keep four
    // digits that are not zero, and some seed must give zero units.
    QVERIFY(allKept && zeroUnits);
}

void TestExercise75::bothKindsFromHome()
{
    Driver d({QSize(1280, 800), 75, QStringLiteral("Linux")});
    Exercise75* ex = enter(d);
    QVERIFY(ex);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.75"));
    // This panel has two kind toggles and no all-button. A toggle is on in state 1 and off in
    // state 2.
    QVERIFY(!d.find(QStringLiteral("menu.bAll")));
    QCOMPARE(d.state(QStringLiteral("menu.bt01")), 1);
    QCOMPARE(d.state(QStringLiteral("menu.bt02")), 1);
    // Neither kind: the validate button is covered.
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QCOMPARE(d.state(QStringLiteral("menu.bt01")), 2);
    QVERIFY(d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1}, 10}));
    // Kept for the later checks, made once this keypad has left the screen.
    const View* ok1 = d.find(kKeypad1 + QStringLiteral(".tValide"));

    // 1, kind 1: the fraction in plain digits, a comma keypad, five characters.
    QCOMPARE(d.state(QStringLiteral("activite")), 1);
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")), QString::number(ex->f1().num));
    // Five characters hold the longest decimal writing, such as "9,999".
    QCOMPARE(d.scene.maxChar, 5);
    typeDecimal(d, rightAnswer(ex)[0]);
    QVERIFY(d.click(kKeypad1 + QStringLiteral(".tValide")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    d.clickAt(QPointF(30, 790));

    // 2, kind 2: the decimal writing, a fraction answered on the keypad without comma; not decimal.
    QCOMPARE(d.state(QStringLiteral("activite")), 2);
    // Four characters are enough here: the reference goes no further than 9999 over 1000.
    QCOMPARE(d.scene.maxChar, 4);
    QVERIFY(!d.scene.claviers->isArmed(ok1));  // the kind-1 keypad went with its question
    QCOMPARE(d.text(QStringLiteral("activite.nombre")), ex75::decimalWriting(ex->f1()));
    const View* ok2 = d.find(kKeypad2 + QStringLiteral(".tValide"));
    // Wrong whatever number was drawn, because 20 is not a power of ten. Even for 4,05, which
    // equals 81/20, the answer would be refused.
    togglerun::answer(d, fieldsOf(ex), {QStringLiteral("81"), QStringLiteral("20")}, kKeypad2);
    QVERIFY(d.click(kKeypad2 + QStringLiteral(".tValide")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 3);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), kNotDecimal);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), ex75::decimalWriting(ex->f1()));
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("activite.t2"))->tintColor(), Palette::red);
    d.clickAt(QPointF(30, 790));

    // 3, kind 1 wrong: "4," style, the whole part only.
    QCOMPARE(d.state(QStringLiteral("activite")), 1);
    QVERIFY(!d.scene.claviers->isArmed(ok2));
    // Integer division keeps the units: 405/100 gives "4,". As the number is not whole, this
    // cannot be the right answer.
    const QString whole = QString::number(ex->f1().num / ex->f1().den) + u',';
    typeDecimal(d, whole);
    QCOMPARE(d.text(QStringLiteral("activite.t1")), whole);
    QVERIFY(d.click(kKeypad1 + QStringLiteral(".tValide")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    // The correction groups the numerator by three, unlike the question, which shows it in plain
    // digits.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c1")),
             QString::fromStdString(toolkit::formatRealTime(std::to_string(ex->f1().num))));
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    d.clickAt(QPointF(30, 790));

    // 4 and 5 right; at the end neither keypad is armed.
    togglerun::answer(d, fieldsOf(ex), rightAnswer(ex), kKeypad2);
    QVERIFY(d.click(kKeypad2 + QStringLiteral(".tValide")));
    d.advance(400);
    d.clickAt(QPointF(30, 790));
    typeDecimal(d, rightAnswer(ex)[0]);
    QVERIFY(d.click(kKeypad1 + QStringLiteral(".tValide")));
    d.advance(400);
    d.clickAt(QPointF(30, 790));
    QVERIFY(!d.scene.claviers->isArmed(ok1) && !d.scene.claviers->isArmed(ok2));
    // Questions 1, 4 and 5 were right: 3 out of 5 is 60 %.
    togglerun::endRedoAndClose(d, QStringLiteral("60 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.75;5;1,1,10;60%"),
                               {0, QVariantList{1, 1}, 10}, 0);
}

void TestExercise75::onlyKind2ThenQuit()
{
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    Exercise75* ex = enter(d);
    QVERIFY(ex);
    // Both kinds start on, so one click leaves kind 2 alone, and even question 1 is then of kind
    // 2.
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{0, 1}, 10}));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    // The settings shown during the game use the same states as the panel: 2 for the kind that is
    // off, 1 for the kind that is on.
    QCOMPARE(d.state(QStringLiteral("infos.param.b1")), 2);
    QCOMPARE(d.state(QStringLiteral("infos.param.b2")), 1);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("activite")), 2);
    // The denominator field takes four digits: 10 000 cannot be typed.
    QVERIFY(d.click(QStringLiteral("activite.t2")));
    togglerun::typeDigits(d, QStringLiteral("10000"), kKeypad2);
    // The fifth digit is dropped and the first four stay. No right answer is lost, since 1000 is
    // the largest reference denominator.
    QCOMPARE(d.text(QStringLiteral("activite.t2")), QStringLiteral("1000"));
    const View* ok2 = d.find(kKeypad2 + QStringLiteral(".tValide"));
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
    QVERIFY(!d.scene.claviers->isArmed(ok2));
}

// The kind toggles take the width of their words: drawn at the size the number toggles of the
// sister panels have, inside their chips and the panel's card.
void TestExercise75::kindTogglesReadAtFullSize()
{
    Driver d({QSize(1024, 768), 3, QStringLiteral("Linux")});
    QVERIFY(enter(d));
    const QRectF card = d.bounds(QStringLiteral("menu.fond"));
    // A second panel built on its own, outside the scene, as the yardstick for the font. It has to
    // outlive number, which points to one of its children.
    const std::unique_ptr<View> sister(makeView(QStringLiteral("Menu72")));
    const auto* number = sister->childAs<TextField>(u"b1.val");
    QVERIFY(number);
    for (const QString& name : {QStringLiteral("menu.bt01"), QStringLiteral("menu.bt02")}) {
        const auto* val = qobject_cast<TextField*>(d.find(name + QStringLiteral(".val")));
        // Makes sure that the toggle carries words; a short label would fit at full size without
        // proving anything.
        QVERIFY(val && val->text().size() > 10);
        // Compares the size really drawn, so a text shrunk to fit its box would be noticed.
        QCOMPARE(val->drawnFont().pixelSize(), number->drawnFont().pixelSize());
        QVERIFY(val->textWidth() < val->box().width());
        QVERIFY(card.contains(d.bounds(name)));
    }
    // Wider chips could fit inside the card and still overlap, which the checks on each one alone
    // would miss.
    QVERIFY(!d.bounds(QStringLiteral("menu.bt01")).intersects(d.bounds(QStringLiteral("menu.bt02"))));
}

QTEST_MAIN(TestExercise75)
#include "tst_exercise75.moc"
