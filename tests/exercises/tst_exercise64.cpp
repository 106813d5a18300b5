/*
 * Checks the ex64 functions directly, with no window: how questions are drawn, how answers are
 * judged, which boxes a level offers and what the worked solution contains. Most tests are driven
 * by tables, since Qt Test runs a slot once for each row its _data slot adds. Questions and filled
 * boxes are written as short strings that operationOf and boxesOf turn into values. Draws come
 * from a seeded Random, so a failing case can be replayed. Messages are compared whole, down to
 * their trailing spaces and line breaks.
 */
#include "exercises/menu6/Exercise64.h"
#include "support/OperationBoxes.h"

#include <QTest>

#include <cstdlib>
#include <numeric>

using ex64::Settings;
using operationboxes::boxesOf;
using operationboxes::operationOf;

namespace {
long long gcdAbs(long long x, long long y) { return std::gcd(std::llabs(x), std::llabs(y)); }

// Gives the result's numerator and denominator before any simplification, as an independent figure
// for the generator checks. A division multiplies by the inverse, so 2/3 ÷ 5/7 yields {14, 15}.
// The 1LL factor makes the products 64-bit before they can overflow an int.
std::pair<long long, long long> unreduced(const Operation& q)
{
    if (q.sign == u"÷")
        return {1LL * q.a * q.d, 1LL * q.b * q.c};
    return {1LL * q.a * q.c, 1LL * q.b * q.d};
}

// Counts characters rather than digits, so the minus sign takes a place: -12 counts as 3. That is
// what must be held against a box's maxChar.
int chars(long long n) { return int(QString::number(n).size()); }

const QString oups = QStringLiteral("Oups ! La réponse n'est pas correcte...");
const QString intermediate = QStringLiteral("Au moins une étape intermédiaire fausse...");
// This wording, with "finale", is the one expected at level 2; the next constant is the level 4
// wording of the same refusal. They are not interchangeable in the rows below.
const QString notIrreducible2 =
    QStringLiteral("Le résultat est correct mais la fraction finale n'est pas irréductible !");
const QString notIrreducible4 = QStringLiteral("Le résultat est correct mais la fraction n'est pas irréductible !");
const QString irreducibleOk = QStringLiteral("La fraction obtenue est irréductible et correspond à celle attendue !");
const QString obtained = QStringLiteral("La fraction obtenue correspond à celle attendue !");
// This text and the next two end in a space because the verdict joins them one after another, as
// in firstWrong + resultWrong. Trimming them would break the exact comparisons.
const QString firstWrong = QStringLiteral("La première fraction n'est pas égale à celle de départ. ");
const QString inverseWrong = QStringLiteral("La seconde fraction n'est pas l'inverse de celle de départ. ");
const QString resultWrong = QStringLiteral("La fraction obtenue ne correspond pas à celle attendue. ");
const QString zeroAlert = QStringLiteral("0 au dénominateur, vraiment ? Corrige cette abomination ! ");
const QString emptyAlert = QStringLiteral("Complète tous les champs avant de valider la réponse ! ");
}  // namespace

class TestExercise64 : public QObject {
    Q_OBJECT
private slots:
    void signs_data();
    void signs();
    void generators_data();
    void generators();
    void judgement_data();
    void judgement();
    void controls_data();
    void controls();
    void solution_data();
    void solution();
    void boxesAndTexts();
    void factorLine_data();
    void factorLine();
    void judgementNiv3_data();
    void judgementNiv3();
};

void TestExercise64::signs_data()
{
    QTest::addColumn<bool>("mult");
    QTest::addColumn<bool>("div");
    QTest::addColumn<QString>("expected");
    // With both operations allowed the signs alternate, starting with a product. Neither flag set
    // must behave the same way, so a question list can still be drawn from such settings.
    QTest::newRow("both") << true << true << QStringLiteral("×÷×÷×÷");
    QTest::newRow("neither, as both") << false << false << QStringLiteral("×÷×÷×÷");
    QTest::newRow("products only") << true << false << QStringLiteral("××××××");
    QTest::newRow("divisions only") << false << true << QStringLiteral("÷÷÷÷÷÷");
}

void TestExercise64::signs()
{
    QFETCH(bool, mult);
    QFETCH(bool, div);
    QFETCH(QString, expected);
    for (int niveau = 1; niveau <= 4; ++niveau) {
        const Settings s{mult, div, niveau, 6};
        Random r(7);
        const auto list = ex64::setFraction64(r, s);
        // Six questions give seven entries: index 0 holds a fixed 15/4 and the questions start at
        // 1. Code that indexes the list by question number depends on this offset.
        QCOMPARE(int(list.size()), 7);
        QCOMPARE(list[0].a, 15);
        QCOMPARE(list[0].b, 4);
        QString got;
        for (size_t k = 1; k < list.size(); ++k) {
            got += list[k].sign;
            QCOMPARE(ex64::opOf(list[k]), list[k].sign == u"÷" ? 2 : 1);
        }
        QCOMPARE(got, expected);
    }
}

void TestExercise64::generators_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("mult");
    QTest::addColumn<bool>("div");
    for (int n = 1; n <= 4; ++n) {
        QTest::addRow("level %d both", n) << n << true << true;
        QTest::addRow("level %d products", n) << n << true << false;
        QTest::addRow("level %d divisions", n) << n << false << true;
    }
}

void TestExercise64::generators()
{
    QFETCH(int, niveau);
    QFETCH(bool, mult);
    QFETCH(bool, div);
    // Gathered over the whole run, not per question, because a single draw may well hold no
    // negative term. With 150 seeds of 20 questions, 3000 draws stand behind the check at the end.
    bool negative = false, negativeDenominator = false;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        Random r(seed);
        const Settings s{mult, div, niveau, 20};
        const auto list = ex64::setFraction64(r, s);
        for (size_t k = 1; k < list.size(); ++k) {
            const Operation& q = list[k];
            const auto [n, m] = unreduced(q);
            const int maxChar = ex64::firstBox64(niveau, q).maxChar;
            Fraction f4 = ex64::exactResult64(q);
            f4.reduce();
            if (niveau == 1) {
                for (int t : {q.a, q.b, q.c, q.d})
                    QVERIFY(t >= 1 && t <= 12);
                // At level 1 neither fraction may equal 1, and the raw result must already be
                // irreducible, as nothing is simplified at that level.
                QVERIFY(q.a != q.b && q.c != q.d);
                QCOMPARE(gcdAbs(n, m), 1LL);
            } else if (niveau == 3) {
                for (int t : {q.a, q.b, q.c, q.d}) {
                    QVERIFY(t > 0 && t < 999);
                    QVERIFY(ex64::primeFactorCount(t) <= 5);
                }
                // The six comparisons cover every pair among the four terms, so no number appears
                // twice in a level 3 question.
                QVERIFY(q.a != q.b && q.c != q.d && q.a != q.c && q.b != q.d && q.a != q.d && q.b != q.c);
                // Both the product and the quotient are tested whatever the sign drawn: neither
                // may come out as a whole number.
                QVERIFY(1LL * q.a * q.c % (1LL * q.b * q.d) != 0);
                QVERIFY(1LL * q.a * q.d % (1LL * q.b * q.c) != 0);
            } else {
                const long long g = gcdAbs(n, m);
                // Levels 2 and 4 must leave something to simplify, but only by a common factor of
                // 2, 3 or 4. The factor is printed on failure, because the seed alone would not
                // show it.
                QVERIFY2(g >= 2 && g <= 4, qPrintable(QString::number(g)));
                QVERIFY(std::llabs(f4.getNumer()) < 100 && f4.getDenom() < 100);
                for (int t : {q.a, q.b, q.c, q.d})
                    negative = negative || t < 0;
                negativeDenominator = negativeDenominator || q.b < 0 || q.d < 0;
            }
            if (niveau != 3) {
                QVERIFY(chars(f4.getNumer()) <= maxChar && chars(f4.getDenom()) <= maxChar);
                // Level 4 is left out because its quotients start with a BM3L view, not the BM4
                // views of levels 1 and 2 (see controls_data), so the four terms are not typed
                // there and need not fit.
                if (ex64::opOf(q) == 2 && niveau != 4)  // the step box's terms
                    for (int t : {q.a, q.b, q.c, q.d})
                        QVERIFY(chars(t) <= maxChar);
            }
        }
    }
    if (niveau == 2 || niveau == 4)
        QVERIFY(negative && negativeDenominator);
}

void TestExercise64::judgement_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("msg");

    // In the boxes column "|" separates boxes, "S:" opens a step box of three fractions parted by
    // commas, and "..." is an unfilled field. Here 20/42 equals 10/21, and level 1 accepts it
    // unreduced.
    QTest::newRow("level 1, unreduced equal product")
        << 1 << "2/3 × 5/7" << "20/42" << QString() << true << QString();
    QTest::newRow("level 1, wrong product") << 1 << "2/3 × 5/7" << "7/10" << QString() << false << oups;
    QTest::newRow("level 1, step box right") << 1 << "2/3 ÷ 5/7" << "S:2/3,7/5,14/15" << QString() << true
                                             << QString();
    // Fractions are compared by value: 4/6 stands for 2/3, 4/-5 is a valid inverse of -5/4, and
    // 2/3 × -4/5 gives -8/15.
    QTest::newRow("level 1, step box, equivalent first, inverse signed below")
        << 1 << "2/3 ÷ -5/4" << "S:4/6,4/-5,-8/15" << QString() << true << QString();
    // The second fraction is wrong but the result is right, so the message carries the reproach, a
    // line break, then the praise for the result.
    QTest::newRow("level 1, step box, not the inverse")
        << 1 << "2/3 ÷ 5/7" << "S:2/3,5/7,14/15" << QString() << false << inverseWrong + u'\n' + obtained;
    QTest::newRow("level 1, step box, first fraction and result wrong")
        << 1 << "2/3 ÷ 5/7" << "S:3/2,7/5,1/2" << QString() << false << firstWrong + resultWrong + u'\n';
    QTest::newRow("level 4, reducible") << 4 << "-6/4 × 1/5" << "-6/20" << QString() << false << notIrreducible4;
    // The sign may sit in the denominator: -6/4 × 1/5 is -6/20, or -3/10, and 3/-10 counts as both
    // equal and irreducible.
    QTest::newRow("level 4, irreducible with the sign below")
        << 4 << "-6/4 × 1/5" << "3/-10" << QString() << true << QString();
    QTest::newRow("level 2, step box alone, reducible")
        << 2 << "6/4 ÷ 3/5" << "S:6/4,5/3,30/12" << QString() << false << notIrreducible2;
    QTest::newRow("level 2, step box alone, irreducible")
        << 2 << "6/4 ÷ 3/5" << "S:6/4,5/3,5/2" << QString() << true << QString();
    // 6/4 × 5/3 is 30/12, so 30/11 is wrong. The right boxes after it do not redeem the answer,
    // and the message places the error in the step box.
    QTest::newRow("level 2, three boxes, step result wrong")
        << 2 << "6/4 ÷ 3/5" << "S:6/4,5/3,30/11|10/4|5/2" << QString() << false
        << QStringLiteral("Étape 1 : Parfait ! ") + resultWrong + u'\n';
    // Boxes before the last may stay reducible: 30/12, then 10/4, then 5/2. Only the last one has
    // to be irreducible.
    QTest::newRow("level 2, three boxes, all right")
        << 2 << "6/4 ÷ 3/5" << "S:6/4,5/3,30/12|10/4|5/2" << QString() << true << QString();
    QTest::newRow("level 2, wrong middle box") << 2 << "6/4 × 1/3" << "6/12|1/3|1/2" << QString() << false
                                               << intermediate;
    QTest::newRow("level 2, last box reducible") << 2 << "6/4 × 1/3" << "6/12|2/4" << QString() << false
                                                 << notIrreducible2;
    // The first box is still unfilled, yet the zero denominator further on decides which alert is
    // given. The next row adds that "-0" is a zero too.
    QTest::newRow("zero beats empty") << 2 << "6/4 × 1/3" << "...|2/0" << zeroAlert << false << QString();
    QTest::newRow("zero in the step box") << 1 << "2/3 ÷ 5/7" << "S:2/3,7/-0,.../15" << zeroAlert << false
                                          << QString();
    QTest::newRow("a lone minus is empty") << 1 << "2/3 × 5/7" << "10/-" << emptyAlert << false << QString();
    QTest::newRow("a lone minus in the numerator") << 4 << "2/3 × 5/7" << "-/21" << emptyAlert << false
                                                   << QString();
    QTest::newRow("unfilled step field") << 1 << "2/3 ÷ 5/7" << "S:2/3,.../5,14/15" << emptyAlert << false
                                         << QString();
}

void TestExercise64::judgement()
{
    QFETCH(int, niveau);
    QFETCH(QString, question);
    QFETCH(QString, boxes);
    QFETCH(QString, alert);
    QFETCH(bool, right);
    QFETCH(QString, msg);
    const boxcheck::Verdict v = ex64::verif64(operationOf(question), boxesOf(boxes), niveau);
    QCOMPARE(v.alert, alert);
    // An alert means the answer was refused, not judged. The right and msg values in the alert
    // rows are therefore fillers and are not compared.
    if (!alert.isEmpty())
        return;
    QCOMPARE(v.right, right);
    QCOMPARE(v.msg, msg);
}

void TestExercise64::controls_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("maxChar");
    QTest::addColumn<bool>("steps");
    QTest::newRow("level 1 product") << 1 << "2/3 × 5/7" << "BM3N" << 3 << false;
    QTest::newRow("level 1 quotient") << 1 << "2/3 ÷ 5/7" << "BM4N" << 3 << false;
    QTest::newRow("level 2 product") << 2 << "6/4 × 1/3" << "BM3L" << 4 << true;
    QTest::newRow("level 2 quotient") << 2 << "6/4 ÷ 1/3" << "BM4L" << 4 << true;
    QTest::newRow("level 4 product") << 4 << "6/4 × 1/3" << "BM3N" << 3 << false;
    QTest::newRow("level 4 quotient") << 4 << "6/4 ÷ 1/3" << "BM3L" << 4 << false;
}

void TestExercise64::controls()
{
    QFETCH(int, niveau);
    QFETCH(QString, question);
    QFETCH(QString, first);
    QFETCH(int, maxChar);
    QFETCH(bool, steps);
    const AnswerBoxes::Setup setup = ex64::boxSetup64(niveau, operationOf(question));
    // QVERIFY leaves the slot when it fails, so firstKind is dereferenced below only when it is
    // set.
    QVERIFY(setup.firstKind);
    QCOMPARE(setup.firstKind->view, first);
    QCOMPARE(setup.maxChar, maxChar);
    QCOMPARE(setup.steps, steps);
    QCOMPARE(setup.maxBoxes, 3);
    QCOMPARE(setup.kind.view, niveau < 3 ? QStringLiteral("BM3L") : QStringLiteral("BM3N"));
    QCOMPARE(setup.instruction, ex64::consigne64(niveau));
    QCOMPARE(setup.addRefusal, QStringLiteral("Complète les champs avant d'ajouter une étape ! "));
    // A field holding only a sign counts as unfilled, like the placeholder text, while "-3" is a
    // complete entry.
    QVERIFY(setup.unfilled(QStringLiteral("-")));
    QVERIFY(setup.unfilled(AnswerBoxes::emptyText));
    QVERIFY(!setup.unfilled(QStringLiteral("-3")));
}

void TestExercise64::solution_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("quotient");
    QTest::addColumn<QString>("products");  // top1 top2 bottom1 bottom2
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("reduced");  // empty when hidden
    // The exact result keeps the sign where the question put it, 6/-12, whereas the reduced one
    // carries it on top, -1/2.
    QTest::newRow("level 2 product, negative denominator")
        << 2 << "6/-4 × 1/3" << false << "6 1 -4 3" << "6/-12" << "-1/2";
    // Inverting 2/8 gives 8/2, hence 3 × 8 over 4 × 2, or 24/8. The reduced result stays a
    // fraction, 3/1, even when it is whole.
    QTest::newRow("level 2 quotient, whole second term after inversion")
        << 2 << "3/4 ÷ 2/8" << true << "3 8 4 2" << "24/8" << "3/1";
    QTest::newRow("level 1 product, no reduced box") << 1 << "2/3 × 5/7" << false << "2 5 3 7" << "10/21"
                                                     << QString();
    QTest::newRow("level 1 quotient") << 1 << "2/3 ÷ 5/7" << true << "2 7 3 5" << "14/15" << QString();
}

void TestExercise64::solution()
{
    QFETCH(int, niveau);
    QFETCH(QString, question);
    QFETCH(bool, quotient);
    QFETCH(QString, products);
    QFETCH(QString, exact);
    QFETCH(QString, reduced);
    const Operation q = operationOf(question);
    const ex64::Solution s = ex64::afficheSol64(q, niveau);
    QCOMPARE(s.quotient, quotient);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(s.top1).arg(s.top2).arg(s.bottom1).arg(s.bottom2), products);
    QCOMPARE(QStringLiteral("%1/%2").arg(s.exact.getNumer()).arg(s.exact.getDenom()), exact);
    QCOMPARE(s.showReduced, !reduced.isEmpty());
    if (s.showReduced)
        QCOMPARE(QStringLiteral("%1/%2").arg(s.reduced.getNumer()).arg(s.reduced.getDenom()), reduced);
    // The rewritten operation keeps the first fraction and swaps c and d. The extra parentheses
    // stop the macro from splitting the braced list at its commas.
    if (quotient)
        QCOMPARE(s.inverted, (Operation{QStringLiteral("×"), q.a, q.b, q.d, q.c}));
}

void TestExercise64::boxesAndTexts()
{
    QCOMPARE(ex64::addedBox64(2), QStringLiteral("BM3L"));
    QVERIFY(ex64::consigne64(4).contains(u'\n'));
    QVERIFY(!ex64::consigne64(2).contains(u'\n'));
}

void TestExercise64::factorLine_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    // The factors of the two tops come in question order, 6 then 30, and are not merged or sorted:
    // 2 × 3, then 2 × 3 × 5. The quotient row inverts 14/30 first, so it must give the same two
    // lines.
    QTest::newRow("product") << "6/15 × 30/14" << "2 × 3 × 2 × 3 × 5" << "3 × 5 × 2 × 7";
    QTest::newRow("quotient") << "6/15 ÷ 14/30" << "2 × 3 × 2 × 3 × 5" << "3 × 5 × 2 × 7";
    QTest::newRow("a prime alone") << "7/12 × 5/11" << "7 × 5" << "2 × 2 × 3 × 11";
}

void TestExercise64::factorLine()
{
    QFETCH(QString, question);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    const ex64::FactorLine line = ex64::factorLine64(operationOf(question));
    QCOMPARE(line.top, top);
    QCOMPARE(line.bottom, bottom);
    QCOMPARE(ex64::factors64(12), (QStringList{"2", "2", "3"}));
}

void TestExercise64::judgementNiv3_data()
{
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("deno");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("msg");
    const QString wrong = QStringLiteral("Oups, ce n'est pas la bonne réponse ! ");
    // The question is 6/15 × 30/14, that is 180/210, which reduces to 6/7.
    QTest::newRow("right") << "6" << "7" << QString() << true << QString();
    QTest::newRow("right, signs on both") << "-6" << "-7" << QString() << true << QString();
    QTest::newRow("reducible") << "12" << "14" << QString() << false
                               << QStringLiteral("Non, ta fraction n'est pas irréductible ! ");
    QTest::newRow("wrong") << "7" << "6" << QString() << false << wrong;
    // Unlike verif64, the level 3 judgement raises no alert for a zero denominator and simply
    // calls the answer wrong.
    QTest::newRow("zero denominator is wrong, no alert") << "5" << "0" << QString() << false << wrong;
    // Cross-multiplication alone would accept 0/0, since 0 × 7 equals 0 × 6, so this row needs a
    // separate refusal.
    QTest::newRow("zero over zero is wrong") << "0" << "0" << QString() << false << wrong;
    QTest::newRow("unfilled") << "..." << "7" << emptyAlert << false << QString();
    QTest::newRow("a lone minus is empty") << "6" << "-" << emptyAlert << false << QString();
}

void TestExercise64::judgementNiv3()
{
    QFETCH(QString, num);
    QFETCH(QString, deno);
    QFETCH(QString, alert);
    QFETCH(bool, right);
    QFETCH(QString, msg);
    const Operation q = operationOf(QStringLiteral("6/15 × 30/14"));
    const boxcheck::Verdict v = ex64::verif64niv3(q, num, deno);
    QCOMPARE(v.alert, alert);
    if (!alert.isEmpty())
        return;
    QCOMPARE(v.right, right);
    QCOMPARE(v.msg, msg);
    const ex64::Solution s = ex64::afficheSol64(q, 3);
    QCOMPARE(QStringLiteral("%1/%2").arg(s.reduced.getNumer()).arg(s.reduced.getDenom()), QStringLiteral("6/7"));
}

// The guiless main creates only a core application, which is enough as long as nothing tested here
// builds a view.
QTEST_GUILESS_MAIN(TestExercise64)
#include "tst_exercise64.moc"
