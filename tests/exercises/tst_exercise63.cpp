/*
 * Checks an exercise on adding and subtracting fractions, first through its plain functions
 * (drawing questions, choosing answer boxes, judging, working out the solution), then by playing
 * it from the home screen. The function tests describe operations and filled boxes as short
 * strings, parsed by the shared support helpers. The scene tests go through enter, answer and next
 * in that order, and read the drawn question from the exercise to know what to type. Question
 * lists count from 1 here, which the generator checks and answer both depend on. Waits between
 * clicks let animations and alerts reach the state being tested.
 */
#include "exercises/menu6/Exercise63.h"
#include "shell/ResultCodeWindow.h"
#include "support/FieldColours.h"
#include "support/OperationBoxes.h"
#include "support/Scenario.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QTest>

#include <numeric>

using ex63::Settings;

using operationboxes::boxesOf;
using operationboxes::operationOf;

namespace {
// Counts the minus sign as well, as an answer field must hold it: -930 takes 4 characters.
int chars(long long n) { return int(QString::number(n).size()); }

// Plays given draws first, then the engine's.
class ScriptedRandom : public Random {
public:
    // The seed has no effect until the script is used up. A test can thus force the first
    // decisions of a generator and leave the rest to ordinary, repeatable draws.
    ScriptedRandom(std::vector<double> script, std::uint32_t seed) : Random(seed), script_(std::move(script)) {}
    double next() override
    {
        if (next_ < script_.size())
            return script_[next_++];
        return Random::next();
    }

private:
    std::vector<double> script_;
    // Index of the next scripted draw; it stops at the size of the script, after which the base
    // class answers.
    size_t next_ = 0;
};

// Writes the fraction as it is stored, so 4/10 and 2/5 stay distinct. The solution test needs that
// to tell the exact result from the reduced one.
QString fractionText(const Fraction& f) { return QStringLiteral("%1/%2").arg(f.getNumer()).arg(f.getDenom()); }

const QString oups = QStringLiteral("Oups ! La réponse n'est pas correcte...");
const QString intermediate = QStringLiteral("Il y a au moins une étape intermédiaire fausse...");
const QString notIrreducible = QStringLiteral("Le résultat est correct mais la fraction finale n'est pas irréductible !");
const QString irreducibleOk = QStringLiteral("La fraction obtenue est irréductible et correspond à celle attendue !");
const QString obtained = QStringLiteral("La fraction obtenue correspond à celle attendue !");
// The trailing space is part of the text: a message about the sum or difference can follow it
// directly, as in neither + diffWrong. Other pairs are joined by a line break. The comparisons are
// exact, so trimming a space here breaks them.
const QString neither = QStringLiteral("Au moins l'une des fractions n'est pas égale à celle de départ. ");
const QString order = QStringLiteral("Attention à l'ordre des termes dans une soustraction ! ");
const QString notSame = QStringLiteral("Les fractions ne sont pas réduites au même dénominateur ! ");
const QString sumWrong = QStringLiteral("La somme calculée n'est pas celle attendue...");
const QString diffWrong = QStringLiteral("La différence calculée n'est pas celle attendue...");
const QString zeroAlert = QStringLiteral("0 au dénominateur, vraiment ? Corrige cette abomination ! ");
const QString emptyAlert = QStringLiteral("Complète tous les champs avant de valider la réponse ! ");
const QString addAlert = QStringLiteral("Complète les champs avant d'ajouter une étape ! ");
}  // namespace

// Exercise 63 on its own terms (question list, boxes, check, worked solution, settings), then
// played from the home screen.
class TestExercise63 : public QObject {
    Q_OBJECT

private slots:
    void generator_data();
    void generator();
    void kindOneOdds();
    void hopelessPairsDrawnAgain_data();
    void hopelessPairsDrawnAgain();
    void firstBox_data();
    void firstBox();
    void check_data();
    void check();
    void solution_data();
    void solution();
    void writers();
    void panelCover();
    void settingsText_data();
    void settingsText();
    void boxesAfterAddAndDelete_data();
    void boxesAfterAddAndDelete();
    void deletingTheTargetsBox();
    void largeStepBoxAndRenders();
    void fullRunWithSteps();
    void shortRunOfEachKind_data();
    void shortRunOfEachKind();
    void leavingAtAnyMoment_data();
    void leavingAtAnyMoment();

private:
    // Returns the open exercise, or null if the start failed, so callers check it before use. The
    // taps are paths below the settings panel, such as "optionDeno.bt5".
    static Exercise63* enter(Driver& d, const QStringList& taps, int questions);
    static void answer(Driver& d, Exercise63* ex, bool right);
    static void next(Driver& d);
};

// ------------------------------------------------------------------------------ generator

void TestExercise63::generator_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("relatifs");
    QTest::addColumn<int>("operations");  // 3 both, 1 additions, 2 subtractions
    QTest::addColumn<int>("count");
    // 5 kinds × 2 signs × 3 choices of operation × 3 counts give 90 rows, and each row is tried
    // with 40 seeds.
    for (int kind = 1; kind <= 5; ++kind)
        for (bool rel : {false, true})
            for (int ops : {3, 1, 2})
                for (int count : {5, 10, 20})
                    QTest::addRow("kind %d %s ops %d x%d", kind, rel ? "rel" : "pos", ops, count)
                        << kind << rel << ops << count;
}

void TestExercise63::generator()
{
    QFETCH(int, kind);
    QFETCH(bool, relatifs);
    QFETCH(int, operations);
    QFETCH(int, count);
    Settings s;
    s.kind = kind;
    s.relatifs = relatifs;
    // The operations column is a bit mask: 1 stands for additions, 2 for subtractions, and 3 sets
    // both flags.
    s.additions = operations & 1;
    s.subtractions = operations & 2;
    s.nbQuestions = count;
    // The same limits as the answer fields' maxChar in firstBox_data: 4 characters for kinds 1 and
    // 2, 3 for the others. A question whose answer is longer could not be typed.
    const int limit = kind <= 2 ? 4 : 3;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random r(seed);
        const auto list = ex63::setFraction63(r, s);
        // Entry 0 is a filler, so that the list can be indexed by the question number. The loop
        // below therefore starts at 1.
        QCOMPARE(int(list.size()), count + 1);
        for (int i = 1; i <= count; ++i) {
            const Operation& q = list[size_t(i)];
            const QString where = QStringLiteral("seed %1 item %2: %3/%4 %5 %6/%7")
                                      .arg(seed).arg(i).arg(q.a).arg(q.b).arg(q.sign).arg(q.c).arg(q.d);
            // With both operations chosen the signs alternate by position, odd questions adding
            // and even ones subtracting; they are not drawn at random.
            QCOMPARE(q.sign, operations == 3 ? (i % 2 == 1 ? QStringLiteral("+") : QStringLiteral("-"))
                                             : (operations == 1 ? QStringLiteral("+") : QStringLiteral("-")));
            QVERIFY2(q.b >= 2 && q.d >= 2 && q.a != 0 && q.c != 0, qPrintable(where));
            QVERIFY2(!ex63::wholeResult(q.a, q.b, q.c, q.d), qPrintable(where));
            // The denominators allowed for kinds 1 and 2. Kind 1 uses one of them twice, kind 2
            // two different ones.
            auto power = [](int n) { return n == 10 || n == 100 || n == 1000; };
            switch (kind) {
            case 1:
                QVERIFY2(q.b == q.d && power(q.b), qPrintable(where));
                break;
            case 2:
                QVERIFY2(q.b != q.d && power(q.b) && power(q.d), qPrintable(where));
                break;
            case 3:
                QVERIFY2(q.b == q.d && q.b <= 20, qPrintable(where));
                break;
            case 4: {
                // One denominator is a multiple of the other by a factor from 2 to 9, on either
                // side. With the smaller at most 10, the larger is at most 90.
                const int big = std::max(q.b, q.d), small = std::min(q.b, q.d);
                QVERIFY2(big % small == 0 && big / small >= 2 && big / small <= 9 && small <= 10, qPrintable(where));
                break;
            }
            default:
                // Kind 5: unlike denominators with a small product, and neither term a whole
                // number in disguise, such as 6/3.
                QVERIFY2(q.b != q.d && q.b <= 20 && q.d <= 20 && q.b * q.d <= 100, qPrintable(where));
                QVERIFY2(q.a % q.b != 0 && q.c % q.d != 0, qPrintable(where));
                QVERIFY2(std::abs(q.a * q.d) <= 80 && std::abs(q.c * q.b) <= 80, qPrintable(where));
            }
            if (kind >= 4) {
                // The numerators over b * d, for the sum and for the difference, whatever the
                // question's sign. For 1/10 and 1/80 they are 90 and 70.
                QVERIFY2(std::abs(q.a * q.d + q.c * q.b) <= 99 && std::abs(q.a * q.d - q.c * q.b) <= 99,
                         qPrintable(where));
            }
            Fraction exact = ex63::exactResult(q);
            if (!relatifs) {
                // Without relative numbers everything shown is positive, the result included, so a
                // subtraction must have its larger term first.
                QVERIFY2(q.a > 0 && q.c > 0 && exact.toValue() > 0, qPrintable(where));
                if (q.sign == u"-")
                    QVERIFY2(q.a * q.d > q.c * q.b, qPrintable(where));
            }
            // The reduced result and the terms at the least common denominator fit the fields.
            exact.reduce();
            // For 1/4 and 1/6 the least common denominator is 12 and the terms become 3 and 2.
            // These are the numbers a step box asks for, so they must fit the fields as well as
            // the reduced result.
            const int m = std::lcm(q.b, q.d);
            for (long long n : {(long long)exact.getNumer(), (long long)exact.getDenom(), (long long)q.a * (m / q.b),
                                (long long)q.c * (m / q.d), (long long)m})
                QVERIFY2(chars(n) <= limit, qPrintable(where + QStringLiteral(" -> %1").arg(n)));
        }
    }
}

void TestExercise63::kindOneOdds()
{
    Settings s;
    s.nbQuestions = 20;
    // How often each denominator comes up, over 100 lists of 20 questions. The kind is left at its
    // default, which this test takes to be kind 1.
    std::map<int, int> seen;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Random r(seed);
        for (const Operation& q : ex63::setFraction63(r, s))
            ++seen[q.b];
    }
    // 100 comes about twice as often as 10 or 1000.
    QVERIFY(seen[100] > 1.6 * seen[10] && seen[100] > 1.6 * seen[1000]);
    // A share of 1 : 2 : 1 would give about 500, 1000 and 500 draws out of 2000. The band from 1.6
    // to 2.4 leaves room for chance but rejects an even draw, where the ratio would be near 1.
    QVERIFY(seen[100] < 2.4 * seen[10] && seen[100] < 2.4 * seen[1000]);
}

void TestExercise63::hopelessPairsDrawnAgain_data()
{
    QTest::addColumn<bool>("relatifs");
    QTest::addColumn<double>("multiplier");  // the draw that gives it
    // 10 and 90 cannot work with positive terms: even 1/10 and 1/90 give 1 × 90 + 1 × 10 = 100,
    // above the limit of 99.
    QTest::newRow("10 and 90") << false << 0.99;
    QTest::newRow("10 and 90, relative numbers") << true << 0.99;
    // A draw of 0.85 gives the multiplier 8. This pair must be drawn again with relative numbers,
    // though it is kept without them, as the end of the test checks.
    QTest::newRow("10 and 80, relative numbers") << true << 0.85;
}

void TestExercise63::hopelessPairsDrawnAgain()
{
    QFETCH(bool, relatifs);
    QFETCH(double, multiplier);
    Settings s;
    s.kind = 4;
    s.relatifs = relatifs;
    s.nbQuestions = 5;
    // Base 10, choice 1, then the multiplier: the pair would admit no numerators.
    ScriptedRandom r({0.99, 0.2, multiplier}, 3);
    const auto list = ex63::chooseFraction63Niv4(r, s);
    // This inner function returns just the questions, without the filler that setFraction63 puts
    // at index 0, so front() is question 1.
    QCOMPARE(int(list.size()), 5);
    const Operation& q = list.front();
    // The two denominators can come in either order, hence the min and max.
    QVERIFY(!(std::min(q.b, q.d) == 10 && (std::max(q.b, q.d) == 90 || std::max(q.b, q.d) == 80)));
    QVERIFY(std::abs(q.a * q.d + q.c * q.b) <= 99);
    // Without relative numbers 10 and 80 stays: only 1/10 and 1/80 pass.
    if (!relatifs) {
        ScriptedRandom eighty({0.99, 0.2, 0.85}, 3);
        const Operation p = ex63::chooseFraction63Niv4(eighty, s).front();
        // 1 × 80 + 1 × 10 = 90 is within 99, while 1/10 with 2/80 already gives 100 and 2/10 gives
        // more. A single pair of numerators is left, so the whole operation can be compared.
        QCOMPARE(p, (Operation{QStringLiteral("+"), 1, 10, 1, 80}));
    }
}

// ---------------------------------------------------------------------------------- boxes

void TestExercise63::firstBox_data()
{
    QTest::addColumn<bool>("detail");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("maxChar");
    QTest::addColumn<QString>("added");
    for (int kind = 1; kind <= 5; ++kind) {
        // Kinds 1 and 2 go up to 1000, so they need the larger box and 4 characters.
        const bool large = kind <= 2;
        const QString n = large ? QStringLiteral("L") : QStringLiteral("N");
        QTest::addRow("off, kind %d", kind) << false << kind << QStringLiteral("BM3") + n << (large ? 4 : 3)
                                            << QStringLiteral("BM3") + n;
        // The step box belongs to the kinds with unlike denominators (2, 4 and 5), where the terms
        // must first be brought to a common one. With like denominators the detail option changes
        // nothing.
        const bool etape = kind == 2 || kind >= 4;
        QTest::addRow("on, kind %d", kind) << true << kind << (etape ? QStringLiteral("BM4") : QStringLiteral("BM3")) + n
                                           << (large ? 4 : 3) << QStringLiteral("BM3") + n;
    }
}

void TestExercise63::firstBox()
{
    QFETCH(bool, detail);
    QFETCH(int, kind);
    QFETCH(QString, view);
    QFETCH(int, maxChar);
    QFETCH(QString, added);
    const boxcheck::FirstBox b = ex63::firstBox(detail, kind);
    QCOMPARE(b.view, view);
    QCOMPARE(b.maxChar, maxChar);
    QCOMPARE(b.etape(), view.startsWith(u"BM4"));
    // A box added later is the plain one even when the first is a step box, so a row has at most
    // one step box, in first place.
    QCOMPARE(ex63::addedBox(kind), added);
    // Every one of these is a view of the library, with its buttons where the boxes expect them.
    std::unique_ptr<View> v(makeView(view));
    QVERIFY(v->child(u"btPlus"));
    // Both designs name their result numerator differently: num3 in a step box, num in a plain
    // one. Code that fills or selects fields has to pick the name by design.
    QVERIFY(v->child(b.etape() ? u"num3" : u"num"));
}

// ---------------------------------------------------------------------------------- check

void TestExercise63::check_data()
{
    QTest::addColumn<QString>("question");
    // Boxes are separated by "|". "S:" marks a step box, whose three fractions are the two terms
    // and the result; a plain box is a single fraction. "..." is an empty field.
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("irreductible");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("msg");
    // Boxes are numbered from 0 in this column, from left to right.
    QTest::addColumn<QString>("red");  // "box:field" separated by spaces
    const QString terms = QStringLiteral("0:num1 0:deno1 0:num2 0:deno2");
    const QString add = QStringLiteral("1/4 + 1/6"), sub = QStringLiteral("1/4 - 1/6");
    QTest::newRow("sum, direct") << add << "S:3/12,2/12,5/12" << false << "" << true << "" << "";
    // The terms of a sum may be swapped. The same swap in a difference is an error, as the next
    // row shows.
    QTest::newRow("sum, inverse") << add << "S:2/12,3/12,5/12" << false << "" << true << "" << "";
    // The result 1/12 is right, so its fields keep their colour; the four term fields turn red,
    // and the message names both the order and the correct result.
    QTest::newRow("difference, inverse") << sub << "S:2/12,3/12,1/12" << false << "" << false
                                         << order + "\n" + obtained << terms;
    QTest::newRow("difference, direct") << sub << "S:3/12,2/12,1/12" << false << "" << true << "" << "";
    // The first term, 3/12, does equal 1/4, but the terms are judged as a pair, so all four fields
    // turn red. The result 2/12 is wrong too.
    QTest::newRow("difference, neither") << sub << "S:3/12,1/12,2/12" << false << "" << false << neither + diffWrong
                                         << terms + " 0:num3 0:deno3";
    QTest::newRow("any common denominator") << add << "S:6/24,4/24,10/24" << false << "" << true << "" << "";
    // Fields are compared as numbers, not as text, so a leading zero does no harm.
    QTest::newRow("012 is 12") << add << "S:3/12,2/012,5/12" << false << "" << true << "" << "";
    // Each fraction equals its original (4/24 is 1/6), yet the step is refused: the purpose of the
    // step is one shared denominator.
    QTest::newRow("12 and 24") << add << "S:3/12,4/24,5/12" << false << "" << false << notSame + "\n" + obtained
                               << terms;
    // 10/24 has the right value but reduces to 5/12, so with the option on the result fields turn
    // red while the terms stay right.
    QTest::newRow("step alone, reducible, option on")
        << add << "S:6/24,4/24,10/24" << true << "" << false << notIrreducible << "0:num3 0:deno3";
    QTest::newRow("step alone, irreducible, terms wrong")
        << add << "S:3/12,3/12,5/12" << true << "" << false << neither + "\n" + irreducibleOk << terms;
    // With another box after it, the step is reported under "Étape 1". A right final box does not
    // make up for a wrong step.
    QTest::newRow("step right, its sum wrong, then a right box")
        << add << "S:3/12,2/12,6/12|5/12" << true << "" << false
        << QStringLiteral("Étape 1 : Parfait ! ") + sumWrong << "0:num3 0:deno3";
    QTest::newRow("step terms wrong, then a right box")
        << add << "S:3/12,3/12,5/12|5/12" << true << "" << false
        << QStringLiteral("Étape 1 : ") + neither + "\n" + obtained << terms;
    // The irreducible rule applies to the last box alone, so 10/24 is accepted in the step because
    // 5/12 follows.
    QTest::newRow("step reducible, then reduced") << add << "S:6/24,4/24,10/24|5/12" << true << "" << true << "" << "";
    QTest::newRow("one box wrong") << add << "6/12" << false << "" << false << oups << "0:num 0:deno";
    QTest::newRow("one box, equal, option off") << add << "10/24" << false << "" << true << "" << "";
    QTest::newRow("one box, equal, option on") << add << "10/24" << true << "" << false << notIrreducible
                                               << "0:num 0:deno";
    // Both boxes equal 5/12. The first may stay reducible; the last may not, and it alone turns
    // red.
    QTest::newRow("boxes equal, the last reducible") << add << "10/24|20/48" << true << "" << false << notIrreducible
                                                     << "1:num 1:deno";
    QTest::newRow("boxes equal, the last irreducible") << add << "10/24|5/12" << true << "" << true << "" << "";
    // 6/12 is wrong though the final 5/12 is right: every box must equal the result, not just the
    // last.
    QTest::newRow("an intermediate box wrong") << add << "6/12|5/12" << true << "" << false << intermediate
                                               << "0:num 0:deno";
    // A zero denominator and empty fields together: the alert about the zero wins. "00" also shows
    // that zero is recognised by value, not by its spelling.
    QTest::newRow("00 beside an empty field") << add << "S:3/...,.../00,.../12" << false << zeroAlert << false << ""
                                              << "";
    QTest::newRow("-0 beside an empty field") << add << ".../-0" << false << zeroAlert << false << "" << "";
    QTest::newRow("an empty field") << add << "S:3/12,2/12,5/..." << false << emptyAlert << false << "" << "";
    QTest::newRow("a numerator of a lone sign") << add << "-/12" << false << emptyAlert << false << "" << "";
    // A lone sign is an empty field, not a zero. QString::toInt returns 0 for "-", so a check
    // based on the number alone would raise the zero alert here.
    QTest::newRow("0 over a lone sign") << add << "0/-" << false << emptyAlert << false << "" << "";
    QTest::newRow("a lone sign in a step box") << add << "S:3/12,2/-,5/12" << false << emptyAlert << false << "" << "";
}

void TestExercise63::check()
{
    QFETCH(QString, question);
    QFETCH(QString, boxes);
    QFETCH(bool, irreductible);
    QFETCH(QString, alert);
    QFETCH(bool, right);
    QFETCH(QString, msg);
    QFETCH(QString, red);
    const boxcheck::Verdict v = ex63::verif63(operationOf(question), boxesOf(boxes), irreductible);
    QCOMPARE(v.alert, alert);
    // An alert means that the answer was not judged at all, so no field is coloured. The other
    // columns of such rows are placeholders and are not compared.
    if (!alert.isEmpty()) {
        QVERIFY(v.fields.empty());
        return;
    }
    QCOMPARE(v.right, right);
    QCOMPARE(v.msg, msg);
    // Both overloads bring their input to the same form, so the verdict's colours can be compared
    // with the text of the row.
    QCOMPARE(redFields(v.fields), redFields(red));
    // Every field of every box gets a colour.
    const auto typed = boxesOf(boxes);
    // Six fields for a step box (three fractions), two for a plain one. A shorter list would leave
    // a field without a colour after the check.
    for (size_t b = 0; b < v.fields.size(); ++b)
        QCOMPARE(int(v.fields[b].size()), typed[b].etape ? 6 : 2);
}

// ------------------------------------------------------------------------------ solution

void TestExercise63::solution_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("irreductible");
    QTest::addColumn<bool>("same");
    // Left empty when the denominators are already the same, since there is no such line to show.
    QTest::addColumn<QString>("common");  // the operation at the common denominator (state 3)
    QTest::addColumn<QString>("oneBar");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("reduced");  // empty: not shown
    // 3/10 + 1/10 goes over one bar as 3 + 1, gives 4/10, and reduces to 2/5 by the common factor
    // 2.
    QTest::newRow("b = d, reduced") << "3/10 + 1/10" << true << true << "" << "3 + 1 / 10" << "4/10" << "2/5";
    QTest::newRow("b = d, option off") << "3/10 + 1/10" << false << true << "" << "3 + 1 / 10" << "4/10" << "";
    // 1/10 cannot be reduced, so the last line is left out even with the option on; it would
    // repeat the one before.
    QTest::newRow("b = d, already irreducible") << "3/10 - 2/10" << true << true << "" << "3 - 2 / 10" << "1/10"
                                                << "";
    // The common denominator is the least one: 12 for 4 and 6, not their product 24.
    QTest::newRow("b != d, irreducible") << "1/4 + 1/6" << true << false << "3/12 + 2/12" << "3 + 2 / 12" << "5/12"
                                         << "";
    QTest::newRow("b != d, reduced") << "1/4 - 1/12" << true << false << "3/12 - 1/12" << "3 - 1 / 12" << "2/12"
                                     << "1/6";
    QTest::newRow("b != d, option off") << "1/4 - 1/12" << false << false << "3/12 - 1/12" << "3 - 1 / 12" << "2/12"
                                        << "";
    // A negative term keeps its own sign beside the operation's: 2 + -3 over 12. The sign of the
    // result ends up in the numerator.
    QTest::newRow("negative second term") << "1/6 + -1/4" << true << false << "2/12 + -3/12" << "2 + -3 / 12"
                                          << "-1/12" << "";
    QTest::newRow("negative, reduced") << "-7/10 - -1/10" << true << true << "" << "-7 - -1 / 10" << "-6/10"
                                       << "-3/5";
}

void TestExercise63::solution()
{
    QFETCH(QString, question);
    QFETCH(bool, irreductible);
    QFETCH(bool, same);
    QFETCH(QString, common);
    QFETCH(QString, oneBar);
    QFETCH(QString, exact);
    QFETCH(QString, reduced);
    const ex63::Solution s = ex63::afficheSol63(operationOf(question), irreductible);
    QCOMPARE(s.sameDenominator, same);
    // For like denominators the solution has no separate common line, so s.common is not looked
    // at.
    if (!same)
        QCOMPARE(QStringLiteral("%1/%2 %3 %4/%5").arg(s.common.a).arg(s.common.b).arg(s.common.sign).arg(s.common.c)
                     .arg(s.common.d),
                 common);
    const Operation q = operationOf(question);
    QCOMPARE(QStringLiteral("%1 %2 %3 / %4").arg(s.numA).arg(q.sign).arg(s.numC).arg(s.den), oneBar);
    QCOMPARE(fractionText(s.exact), exact);
    // An empty column stands for a line that is not shown, either because the option is off or
    // because the result is already irreducible.
    QCOMPARE(s.showReduced, !reduced.isEmpty());
    if (s.showReduced)
        QCOMPARE(fractionText(s.reduced), reduced);
}

void TestExercise63::writers()
{
    std::unique_ptr<View> pair(makeView(QStringLiteral("BoiteDouble")));
    // Shorthand to fetch a named text field from a view.
    auto t = [](View* v, const char* n) { return v->childAs<TextField>(QString::fromLatin1(n)); };
    // A denominator 1 (exercise 64's whole numbers): the numerator alone on the bars' line.
    operations::writeFractionDouble63(pair.get(), {QStringLiteral("×"), 7, 1, 3, 4});
    QCOMPARE(t(pair.get(), "deno1")->text(), QString());
    // Half its height above 0: the number is centred vertically on the line of the bars.
    QCOMPARE(t(pair.get(), "num1")->y(), -t(pair.get(), "num1")->height() / 2);
    QCOMPARE(t(pair.get(), "signe")->x(), t(pair.get(), "num1")->width() + 10);
    QCOMPARE(t(pair.get(), "deno2")->text(), QStringLiteral("4"));
    View* barre2 = pair->child(u"barre2");
    // Positions are chained from measured widths: the sign starts 10 after the first number, and
    // the second bar 10 after the sign. A wider number moves everything to its right.
    QCOMPARE(barre2->x(), t(pair.get(), "signe")->x() + t(pair.get(), "signe")->width() + 10);
    // The bar is as wide as the wider of its two numbers, and the numerator is centred over it.
    QCOMPARE(barre2->width(), std::max(t(pair.get(), "num2")->width(), t(pair.get(), "deno2")->width()));
    QCOMPARE(t(pair.get(), "num2")->x() + t(pair.get(), "num2")->width() / 2, barre2->x() + barre2->width() / 2);

    std::unique_ptr<View> correction(makeView(QStringLiteral("Correc63")));
    // State 3 is the layout for unlike denominators; the view goes there before its line b_3 is
    // looked up.
    correction->gotoState(3);
    View* line = correction->child(u"b_3");
    operations::writeFraction_Op1(line, QStringLiteral("-"), 12, -3, 20);
    // A negative second term is put in parentheses, so that the line reads 12 - (-3) and not two
    // signs in a row.
    QCOMPARE(t(line, "num2")->text(), QStringLiteral("(-3)"));
    QCOMPARE(t(line, "deno")->text(), QStringLiteral("20"));
    // The fraction bar is exactly as long as the whole numerator, the two numbers and the sign
    // together, with the denominator centred on it.
    const double L = t(line, "num1")->width() + t(line, "signe")->width() + t(line, "num2")->width();
    QCOMPARE(line->child(u"trait")->width(), L);
    QCOMPARE(t(line, "num1")->x(), -5.0);
    QCOMPARE(t(line, "deno")->x() + t(line, "deno")->width() / 2, L / 2);
}

// ------------------------------------------------------------------------------ scenarios

// From the home screen (menu 6) through the panel, taps on it, the count, then question 1.
Exercise63* TestExercise63::enter(Driver& d, const QStringList& taps, int questions)
{
    // The cast is unchecked and relies on menu 6, entry 3 being this exercise.
    return static_cast<Exercise63*>(scenario::startQuestions(d, 6, 3, taps, questions));
}

// Fills the row with the right answer (or a wrong one), then validates.
void TestExercise63::answer(Driver& d, Exercise63* ex, bool right)
{
    // Indexed directly by the question number, because entry 0 is the filler.
    const Operation& q = ex->arrayFrac51().at(size_t(d.scene.numQuestion));
    Fraction r = ex63::exactResult(q);
    // The reduced result passes with the irreducible option on or off, so one helper serves both.
    // In a step box the result's denominator may thus differ from that of the terms: 3/12 - 1/12
    // is answered with 1/6.
    r.reduce();
    // Fills the first box alone, and typing adds to what a field already holds. The row must
    // therefore be down to one box with empty fields.
    View* first = ex->boxes()->boxes().first();
    const QString at = QStringLiteral("affichage.") + first->name() + u'.';
    if (first->property("modele").toString() == u"etape") {
        // Brings both terms to the least common denominator in the question's own order, which
        // matters for a subtraction: 1/4 - 1/6 becomes 3/12 and 2/12.
        const int m = std::lcm(q.b, q.d);
        scenario::typeNumber(d, at + "num1", QString::number(q.a * (m / q.b)));
        scenario::typeNumber(d, at + "deno1", QString::number(m));
        scenario::typeNumber(d, at + "num2", QString::number(q.c * (m / q.d)));
        scenario::typeNumber(d, at + "deno2", QString::number(m));
        // One more in the numerator over the same denominator is a different value, so this is
        // surely wrong: 6/12 instead of 5/12. In a step box the terms stay right.
        scenario::typeNumber(d, at + "num3", QString::number(r.getNumer() + (right ? 0 : 1)));
        scenario::typeNumber(d, at + "deno3", QString::number(r.getDenom()));
    } else {
        scenario::typeNumber(d, at + "num", QString::number(r.getNumer() + (right ? 0 : 1)));
        scenario::typeNumber(d, at + "deno", QString::number(r.getDenom()));
    }
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
}

// Waits until the move on is offered, then clicks the stage.
void TestExercise63::next(Driver& d)
{
    d.advance(400);
    // Near the bottom left corner, by coordinates, since any click on the stage will do.
    d.clickAt(QPointF(10, d.scene.hauteurScene - 10));
    d.advance(100);
}

void TestExercise63::panelCover()
{
    Driver d({QSize(1280, 800), 2, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 3);
    // A wide screen: 0.8 of the height, centred at 0.52.
    QCOMPARE(d.bounds(QStringLiteral("menu")).height(), 0.8 * 800);
    QCOMPARE(d.bounds(QStringLiteral("menu")).center().y(), 0.52 * 800);
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    // With additions already off, turning subtractions off leaves no operation to draw. The cover
    // must appear, and it must stop the click on the button below it.
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(!d.click(QStringLiteral("menu.validation.btValider")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    // The first choice stays off (state 2) when the other comes back, so the exercise starts with
    // subtractions alone.
    QCOMPARE(d.state(QStringLiteral("menu.bt01")), 2);
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1200);
    QCOMPARE(d.scene.numQuestion, 1);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.str1")), QStringLiteral("Soustractions"));
    QCOMPARE(d.text(QStringLiteral("infos.param.str4")), QStringLiteral("Non"));
    // The same button closes the panel again, back to state 1.
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 1);
}

void TestExercise63::settingsText_data()
{
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("settings");
    // The order is: additions, subtractions, kind, the switches btradio01 and btradio02, the
    // number of questions, and the switch btradio03, which starts on.
    QTest::newRow("defaults") << QStringList{} << 10 << "1,1,1,false,false,10,true";
    QTest::newRow("changed") << QStringList{"bt01", "optionDeno.bt4", "btradio01", "btradio02", "btradio03"} << 20
                             << "0,1,4,true,true,20,false";
    // Pressing a kind again keeps it chosen, while pressing a switch again undoes it. bt02 turns
    // subtractions off, hence the 0 in second place.
    QTest::newRow("a kind pressed twice, a switch back") << QStringList{"optionDeno.bt5", "optionDeno.bt5", "bt02",
                                                                        "btradio03", "btradio03"}
                                                         << 5 << "1,0,5,false,false,5,true";
}

void TestExercise63::settingsText()
{
    QFETCH(QStringList, taps);
    QFETCH(int, questions);
    QFETCH(QString, settings);
    Driver d({QSize(1024, 768), 2, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 3);
    QCOMPARE(d.scene.options.value(5), QVariant(10));  // the count comes at validation
    QCOMPARE(d.bounds(QStringLiteral("menu")).height(), 0.75 * 768);
    QCOMPARE(d.bounds(QStringLiteral("menu")).center().y(), 0.55 * 768);
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    for (const QString& t : taps) {
        QVERIFY2(d.click(QStringLiteral("menu.") + t), qPrintable(d.error()));
        // Lets the animation of one control finish before the next press, which matters most when
        // the same switch is pressed twice.
        d.advance(350);
    }
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1200);
    // The title at 70 % in the band.
    QVERIFY(d.bounds(QStringLiteral("titreExo")).bottom() < 0.19 * 768);
    const QString code =
        resultCodeText(QStringLiteral("A"), QStringLiteral("B"), d.scene.idExo, d.scene.nbQuestions, d.scene.options, 0);
    // The settings are the sixth part of the code; section() counts from 0.
    QCOMPARE(code.section(u';', 5, 5), settings);
    // The expected texts below cover both operations or additions alone, so the row that turns
    // additions off is left out.
    if (!taps.contains(QStringLiteral("bt01"))) {
        // The settings panel of the info bar.
        QVERIFY(d.click(QStringLiteral("infos.param.bt")));
        const QString str1 = taps.contains(QStringLiteral("bt02")) ? QStringLiteral("Additions")
                                                                   : QStringLiteral("Additions et soustractions");
        QCOMPARE(d.text(QStringLiteral("infos.param.str1")), str1);
        QCOMPARE(d.text(QStringLiteral("infos.param.str2")),
                 ex63::str2(d.scene.options.value(2).toInt()));
        QCOMPARE(d.text(QStringLiteral("infos.param.str3")), QStringLiteral("Non"));
        QCOMPARE(d.topViewNames().last(), QStringLiteral("Infos63"));
    }
}

void TestExercise63::boxesAfterAddAndDelete_data()
{
    // "+" adds after the last box, "-" removes the last; then, box by box: plus and minus
    // offered (P, M) or not (.).
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("one box") << QStringList{} << false << "P.";
    QTest::newRow("two") << QStringList{"+"} << false << ".. PM";
    QTest::newRow("three: the third has no plus") << QStringList{"+", "+"} << false << ".. .. .M";
    QTest::newRow("the third removed") << QStringList{"+", "+", "-"} << false << ".. PM";
    QTest::newRow("back to one") << QStringList{"+", "+", "-", "-"} << false << "P.";
    QTest::newRow("up again") << QStringList{"+", "-", "+", "+"} << false << ".. .. .M";
    // A step box has no minus button, so it shows as a single character. The plain boxes show two.
    QTest::newRow("after a step box") << QStringList{"+"} << true << ". PM";
    // Three boxes is the limit with or without a step box: the third has no plus.
    QTest::newRow("step box, three") << QStringList{"+", "+"} << true << ". .. .M";
    QTest::newRow("step box again last") << QStringList{"+", "+", "-", "-"} << true << "P";
}

void TestExercise63::boxesAfterAddAndDelete()
{
    QFETCH(QStringList, taps);
    QFETCH(bool, detail);
    QFETCH(QString, buttons);
    Driver d({QSize(1024, 768), 5, QStringLiteral("Linux")});
    // Kind 5: unlike denominators, so the detail decides the step box.
    QStringList panel{"btradio01", "optionDeno.bt5"};
    // The detail option starts on, so a press is needed to turn it off.
    if (!detail)
        panel << QStringLiteral("btradio03");
    Exercise63* ex = enter(d, panel, 5);
    QVERIFY(ex);
    for (const QString& t : taps) {
        const auto& list = ex->boxes()->boxes();
        View* last = list.last();
        const QString at = QStringLiteral("affichage.") + last->name() + u'.';
        if (t == u"+") {
            // A box is refused while a field of the last one is empty, so they are filled first.
            // After a removal the box that is last again still holds its 7s; typing there once
            // more would make 77, hence the test for the empty text.
            for (const QString& f : last->property("modele").toString() == u"etape"
                                        ? QStringList{"num1", "deno1", "num2", "deno2", "num3", "deno3"}
                                        : QStringList{"num", "deno"})
                if (d.text(at + f) == AnswerBoxes::emptyText)
                    scenario::typeNumber(d, at + f, QStringLiteral("7"));
            QVERIFY2(d.click(at + "btPlus"), qPrintable(d.error()));
        } else
            QVERIFY2(d.click(at + "btMoins"), qPrintable(d.error()));
        d.advance(600);
    }
    QStringList seen;
    for (const auto& box : ex->boxes()->boxes()) {
        QString s;
        View* plus = box->child(u"btPlus");
        // A button counts as offered when it both reacts to a press and can be seen; one without
        // the other does not count.
        s += plus->takesPresses() && d.visible(QStringLiteral("affichage.") + box->name() + ".btPlus") ? u'P' : u'.';
        View* moins = box->child(u"btMoins");
        // The step box is the one design without a minus button: it stands first in its row and
        // cannot be removed.
        QCOMPARE(!moins, box->property("modele").toString() == u"etape");
        if (moins)
            s += moins->takesPresses() && moins->alpha() > 0 ? u'M' : u'.';
        if (!plus->takesPresses())
            QCOMPARE(plus->x(), AnswerBoxes::parkedX);
        seen << s;
    }
    QCOMPARE(seen.join(u' '), buttons);
    // The display always fits.
    QVERIFY(d.bounds(QStringLiteral("affichage")).width() <= 0.9 * 1024 + 0.5);
    // The box that is last again has its field selected.
    View* last = ex->boxes()->boxes().last();
    // The field expected depends on the last action: the first field of the row at the start, the
    // numerator of a box just added, and after a removal the result numerator of the box that is
    // last again, num3 in a step box.
    QCOMPARE(d.scene.textCible->name(),
             taps.isEmpty() ? (detail ? QStringLiteral("num1") : QStringLiteral("num"))
                            : (taps.last() == u"-" && last->property("modele").toString() == u"etape"
                                   ? QStringLiteral("num3")
                                   : QStringLiteral("num")));
    QCOMPARE(last->property("taille").toString(), QStringLiteral("N"));
}

void TestExercise63::deletingTheTargetsBox()
{
    Driver d({QSize(1024, 768), 6, QStringLiteral("Linux")});
    Exercise63* ex = enter(d, {"btradio01"}, 5);
    QVERIFY(ex);
    // Boxes are numbered from boite2, as boite1 shows the question itself. Two additions thus
    // create boite3 and boite4.
    for (int k = 2; k <= 3; ++k) {
        scenario::typeNumber(d, QStringLiteral("affichage.boite%1.num").arg(k), QStringLiteral("1"));
        scenario::typeNumber(d, QStringLiteral("affichage.boite%1.deno").arg(k), QStringLiteral("2"));
        QVERIFY(d.click(QStringLiteral("affichage.boite%1.btPlus").arg(k)));
        d.advance(600);
    }
    QCOMPARE(ex->boxes()->boxes().size(), 3);
    // The target is the third box's denominator, holding a digit.
    scenario::typeNumber(d, QStringLiteral("affichage.boite4.deno"), QStringLiteral("3"));
    d.advance(400);
    // QPointer becomes null when its object is destroyed, so the test can tell whether the removed
    // fields still exist at the moment it looks at them.
    QPointer<View> removedField = d.find(QStringLiteral("affichage.boite4.deno"));
    QPointer<View> removedFond = d.find(QStringLiteral("affichage.boite4.fond_deno"));
    QCOMPARE(d.scene.textCible.data(), removedField.data());
    // The press as the minus button gives it, without the events that would let the box go.
    ex->boxes()->deleteBox();
    // Nothing moves the removed box's fields, not even to unlight them.
    QVERIFY(removedField && removedFond);
    // A tween on a field about to be destroyed would outlive its target. The light on the old
    // target must therefore be dropped without an animation.
    QVERIFY(!d.scene.tweens().isTweening(removedField));
    QVERIFY(!d.scene.tweens().isTweening(removedFond));
    d.advance(400);
    QVERIFY(!d.find(QStringLiteral("affichage.boite4")));
    QCOMPARE(d.scene.textCible, d.find(QStringLiteral("affichage.boite3.num")));
    QCOMPARE(d.find(QStringLiteral("affichage.boite3.fond_num"))->tintColor(), Palette::white);
    // Both buttons return from their parked place, since this box is now the last one.
    QCOMPARE(d.find(QStringLiteral("affichage.boite3.btPlus"))->x(), 220.0);
    QCOMPARE(d.find(QStringLiteral("affichage.boite3.btMoins"))->x(), 220.0);
    // Typing goes to the new target only.
    QVERIFY(d.click(QStringLiteral("clavier3.t9")));
    // The box had kept its 1, and the new digit is added after it.
    QCOMPARE(d.text(QStringLiteral("affichage.boite3.num")), QStringLiteral("19"));
    // A field left with its sign alone counts as empty for a further box.
    QVERIFY(d.click(QStringLiteral("clavier3.tMoins")));
    QVERIFY(d.click(QStringLiteral("clavier3.tDelete")));
    QVERIFY(d.click(QStringLiteral("clavier3.tDelete")));
    QCOMPARE(d.text(QStringLiteral("affichage.boite3.num")), QStringLiteral("-"));
    QVERIFY(d.click(QStringLiteral("affichage.boite3.btPlus")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), addAlert);
    QCOMPARE(ex->boxes()->boxes().size(), 2);
}

void TestExercise63::largeStepBoxAndRenders()
{
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1000)}) {
        Driver d({size, 7, QStringLiteral("Linux")});
        // Kind 2 with the detail option left on gives the large step box, the widest first box of
        // the exercise.
        Exercise63* ex = enter(d, {"optionDeno.bt2", "btradio01"}, 5);
        QVERIFY(ex);
        QCOMPARE(ex->boxes()->boxes().first()->objectName(), QStringLiteral("boite2"));
        QCOMPARE(d.find(QStringLiteral("affichage.boite2"))->property("taille").toString(), QStringLiteral("L"));
        QCOMPARE(d.find(QStringLiteral("affichage.boite2"))->property("modele").toString(), QStringLiteral("etape"));
        QCOMPARE(d.text(QStringLiteral("affichage.boite2.signe")), d.text(QStringLiteral("affichage.boite1.signe")));
        // The longest entries allowed, 4 characters each; one more restriction on length or sign
        // would cut them.
        scenario::typeNumber(d, QStringLiteral("affichage.boite2.num1"), QStringLiteral("-930"));
        scenario::typeNumber(d, QStringLiteral("affichage.boite2.deno1"), QStringLiteral("1000"));
        QCOMPARE(d.text(QStringLiteral("affichage.boite2.num1")), QStringLiteral("-930"));
        QCOMPARE(d.text(QStringLiteral("affichage.boite2.deno1")), QStringLiteral("1000"));
        // The row: 0.27 of the height unless 0.9 of the width is reached; above the keypad.
        const QRectF row = d.bounds(QStringLiteral("affichage"));
        QVERIFY(row.height() <= 0.27 * size.height() + 0.5 && row.width() <= 0.9 * size.width() + 0.5);
        // The row grows until it meets one of the two limits. On 1024 × 768 these are about 207 in
        // height and 922 in width; which comes first depends on the shape of the row, so either
        // will do.
        QVERIFY(std::abs(row.height() - 0.27 * size.height()) < 0.5 || std::abs(row.width() - 0.9 * size.width()) < 0.5);
        QVERIFY(row.bottom() < d.bounds(QStringLiteral("clavier3")).top());
        QVERIFY(d.bounds(QStringLiteral("consigne51")).bottom() < row.top());
        // Screenshots are taken only when the variable is set, and it names the folder to write
        // to.
        if (qEnvironmentVariableIsSet("VELMIRA_SHOTS"))
            d.shoot(QStringLiteral("%1/bm4l-%2.png").arg(qEnvironmentVariable("VELMIRA_SHOTS")).arg(size.width()));
    }
}

void TestExercise63::fullRunWithSteps()
{
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    Exercise63* ex = enter(d, {"btradio01"}, 5);
    QVERIFY(ex);
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Effectue l'opération ci-dessous. Donne le résultat sous forme d'une fraction irréductible ! "));
    QCOMPARE(ex->boxes()->boxes().first()->property("modele").toString(), QStringLiteral("noEtape"));
    QCOMPARE(d.scene.maxChar, 4);

    // An empty row refuses a box; a new alert replaces the pending one for its full 2 s.
    QVERIFY(d.click(QStringLiteral("affichage.boite2.btPlus")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), addAlert);
    QCOMPARE(d.scene.consigne51->color(), Palette::red);
    // Times from the first alert: the second comes at 1500 ms, is still there at 3400 and has gone
    // by 4600. The first alert's timer, due at 2000, must be cancelled, or it would wipe the
    // second text early.
    d.advance(1500);
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
    d.advance(1900);
    QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
    d.advance(1200);
    QCOMPARE(d.text(QStringLiteral("consigne51")).left(8), QStringLiteral("Effectue"));

    // Three boxes, then back to one.
    for (int k = 2; k <= 3; ++k) {
        scenario::typeNumber(d, QStringLiteral("affichage.boite%1.num").arg(k), QStringLiteral("4"));
        scenario::typeNumber(d, QStringLiteral("affichage.boite%1.deno").arg(k), QStringLiteral("8"));
        QVERIFY(d.click(QStringLiteral("affichage.boite%1.btPlus").arg(k)));
        d.advance(600);
    }
    QCOMPARE(ex->boxes()->boxes().size(), 3);
    QVERIFY(!d.find(QStringLiteral("affichage.boite4.btPlus"))->takesPresses());
    // Boxes go from the last backwards, as the minus is offered on the last box alone.
    QVERIFY(d.click(QStringLiteral("affichage.boite4.btMoins")));
    d.advance(300);
    QVERIFY(d.click(QStringLiteral("affichage.boite3.btMoins")));
    d.advance(600);
    QCOMPARE(ex->boxes()->boxes().size(), 1);

    // Quit, then go on.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(600);
    QVERIFY(!d.scene.confirmQuit);

    // The first box: clear it, then the right answer.
    for (const QString& f : {QStringLiteral("num"), QStringLiteral("deno")})
        QVERIFY(d.click(QStringLiteral("affichage.boite2.") + f) && d.click(QStringLiteral("clavier3.tDelete")));
    // The two deletions above were needed because boite2 still held 4/8, and answer adds to what
    // is there.
    answer(d, ex, true);
    QCOMPARE(d.scene.correction->state(), 1);
    // The keypad leaves with the check, so nothing can be typed while the correction is up.
    QVERIFY(!d.scene.clavier3);
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    next(d);
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));
    // Each question's row on a pale panel of its own.
    QVERIFY(d.visible(QStringLiteral("shape")));
    QVERIFY(d.bounds(QStringLiteral("shape")).contains(d.bounds(QStringLiteral("affichage"))));
    answer(d, ex, true);
    next(d);
    answer(d, ex, true);
    next(d);
    answer(d, ex, true);
    next(d);
    // The last one wrong: the worked solution, centred on the view.
    answer(d, ex, false);
    View* c = d.scene.correction;
    QCOMPARE(c->state(), 2);  // kind 1: one denominator
    QCOMPARE(d.text(QStringLiteral("correction.msg")), oups);
    const QRectF b1 = d.bounds(QStringLiteral("correction.b1"));
    // The reduced result b4 appears only when the fraction can be reduced, so the right end of the
    // solution depends on the question drawn.
    const QRectF last = d.bounds(d.visible(QStringLiteral("correction.b4")) ? QStringLiteral("correction.b4")
                                                                            : QStringLiteral("correction.b3"));
    const double centre = d.bounds(QStringLiteral("correction")).center().x();
    // The middle between the outer edges of the line, with 6 units allowed for its spacing.
    QVERIFY(std::abs((b1.left() + last.right()) / 2 - centre) < 6);
    QVERIFY(d.bounds(QStringLiteral("correction")).top() > d.bounds(QStringLiteral("affichage")).bottom());
    if (qEnvironmentVariableIsSet("VELMIRA_SHOTS"))
        d.shoot(qEnvironmentVariable("VELMIRA_SHOTS") + QStringLiteral("/correction-state2.png"));
    next(d);
    d.advance(400);
    QVERIFY(d.scene.finExo);
    QVERIFY(d.scene.infos);  // the info bar stays
    d.advance(2000);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("80 %"));
    // Four right answers out of five give 80 %. The fourth setting is true because btradio01 was
    // pressed, and the count is now 5.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.63;5;1,1,1,true,false,5,true;80%"));

    // Redo: the panel with its defaults again.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(600);
    QVERIFY(d.scene.menu);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1}, 1, false, false, 10, true}));
    // The switches show their state by position: left of 0 is off, right of 0 is on. The
    // irreducible option is off again and the detail option on.
    QVERIFY(d.find(QStringLiteral("menu.btradio01.bt"))->x() < 0);
    QVERIFY(d.find(QStringLiteral("menu.btradio03.bt"))->x() > 0);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Additions et soustractions"));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(2000);  // the home screen's own entrance
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise63::shortRunOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("firstView");
    // The expected view comes from firstBox, whose own values are checked in firstBox(). What is
    // tested here is that the exercise really opens with that box, for each question.
    for (int kind = 1; kind <= 5; ++kind)
        for (bool detail : {true, false})
            QTest::addRow("kind %d, detail %s", kind, detail ? "on" : "off")
                << kind << detail << ex63::firstBox(detail, kind).view;
}

void TestExercise63::shortRunOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(bool, detail);
    QFETCH(QString, firstView);
    Driver d({QSize(1280, 800), std::uint32_t(10 + kind), QStringLiteral("Linux")});
    // btradio01 is left off, so the irreducible option stays off and no boxes can be added.
    QStringList taps{QStringLiteral("optionDeno.bt%1").arg(kind), QStringLiteral("btradio02")};
    if (!detail)
        taps << QStringLiteral("btradio03");
    Exercise63* ex = enter(d, taps, 5);
    QVERIFY(ex);
    for (int n = 1; n <= 5; ++n) {
        View* first = ex->boxes()->boxes().first();
        QCOMPARE(first->property("taille").toString(), kind <= 2 ? QStringLiteral("L") : QStringLiteral("N"));
        QCOMPARE(first->property("modele").toString(),
                 firstView.startsWith(u"BM4") ? QStringLiteral("etape") : QStringLiteral("noEtape"));
        // No extra boxes without the irreducible option.
        QCOMPARE(first->child(u"btPlus")->x(), AnswerBoxes::parkedX);
        // One miss in five, the third question, gives the 80 % at the end.
        answer(d, ex, n != 3);
        if (n == 3) {
            const Operation& q = ex->arrayFrac51().at(3);
            // Read from the question drawn: state 2 is the solution with a single denominator,
            // state 3 the one that first shows the common denominator.
            QCOMPARE(d.scene.correction->state(), q.b == q.d ? 2 : 3);
        }
        next(d);
    }
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("80 %"));
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(2000);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise63::leavingAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("info bar sliding in") << "sliding";
    QTest::newRow("an alert pending") << "alert";
    QTest::newRow("three boxes") << "boxes";
    QTest::newRow("the correction") << "correction";
    QTest::newRow("the star count-up") << "stars";
}

void TestExercise63::leavingAtAnyMoment()
{
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    // Starts by hand instead of through enter, which goes on to question 1; the "sliding" row has
    // to stop before that.
    scenario::openExercise(d, 6, 3);
    QVERIFY(d.click(QStringLiteral("menu.btradio01")));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    // The quit button comes with the band, 0.5 s before question 1.
    d.advance(moment == u"sliding" ? 560 : 1200);
    auto* ex = static_cast<Exercise63*>(d.scene.exercice());
    // A failed check in this lambda leaves the lambda alone, not the test. The 320 ms let the
    // confirmation open before its button is pressed.
    auto quit = [&] {
        QVERIFY2(d.click(QStringLiteral("btQuit")), qPrintable(d.error()));
        d.advance(320);
        QVERIFY2(d.click(QStringLiteral("confirmQuit.btQuitter")), qPrintable(d.error()));
        d.advance(1000);
    };
    if (moment == u"sliding") {
        QCOMPARE(d.scene.numQuestion, 0);
        quit();
        QCOMPARE(d.scene.numQuestion, 0);  // question 1 never came
    } else if (moment == u"alert") {
        // Validating the empty row raises an alert with a timer still to run, so the exercise is
        // left while that timer is pending.
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        quit();
    } else if (moment == u"boxes") {
        for (int k = 2; k <= 3; ++k) {
            scenario::typeNumber(d, QStringLiteral("affichage.boite%1.num").arg(k), QStringLiteral("1"));
            scenario::typeNumber(d, QStringLiteral("affichage.boite%1.deno").arg(k), QStringLiteral("3"));
            QVERIFY(d.click(QStringLiteral("affichage.boite%1.btPlus").arg(k)));
        }
        QCOMPARE(ex->boxes()->boxes().size(), 3);
        quit();
    } else if (moment == u"correction") {
        answer(d, ex, false);
        d.advance(100);
        // The quit button is away until the next question.
        QVERIFY(!d.click(QStringLiteral("btQuit")));
        next(d);
        quit();
    } else {
        for (int n = 1; n <= 5; ++n) {
            answer(d, ex, true);
            next(d);
        }
        d.advance(500);
        // Leaves half a second into the end screen, before its count-up is over.
        QVERIFY(d.scene.finExo);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    }
    d.advance(2000);  // the home screen's own entrance
    scenario::verifyOnlyHomeLeft(d);
    // The scene's handles to the exercise's views must be empty too; one still set would point at
    // something the home screen does not own.
    QVERIFY(!d.scene.affichage && !d.scene.consigne51 && !d.scene.clavier3 && !d.scene.correction && !d.scene.shape);
}

QTEST_MAIN(TestExercise63)
#include "tst_exercise63.moc"
