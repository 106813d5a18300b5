/*
 * Feeds plain values to the ex67 functions and compares what comes back, with tables of rows
 * driving most checks. Four flags become operation names, and those names with a seeded Random
 * become a deal whose arithmetic is worked out again through Fraction. For the track, lists of
 * touched slots stand in for dominoes lying on it: one function turns them into an occupation,
 * another into a reading that is then judged right or wrong. Slots count from 1, with 0 for a
 * domino at home, while deal numbers count from 0, so the two must not be mixed.
 */
#include "exercises/menu6/DominoChain.h"
#include "com/Fraction/Fraction.h"
#include "platform/Random.h"
#include "shell/CounterServices.h"
#include "shell/ResultCodeWindow.h"

#include <QTest>

#include <numeric>
#include <set>

using ex67::Domino;

// The domino chain's rules on their own: deals, both readings of the track, home places,
// scores.
class TestDominoChain : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and pairs a test with its rows by name:
    // deals_data() fills the table for deals(). Renaming one of a pair alone leaves the test
    // without its rows.
    void operations();
    void deals_data();
    void deals();
    void chainLabels();
    void completeness_data();
    void completeness();
    void check_data();
    void check();
    void homePlaces_data();
    void homePlaces();
    void scores_data();
    void scores();
    void resultCode();
};

void TestDominoChain::operations()
{
    // The position of a flag picks the operation, in the order add, sous, mul, div, and the names
    // come out in that same order.
    QCOMPARE(ex67::setOperations({1, 1, 0, 0}), (QStringList{"add", "sous"}));
    QCOMPARE(ex67::setOperations({0, 0, 1, 1}), (QStringList{"mul", "div"}));
    QCOMPARE(ex67::setOperations({1, 0, 1, 0}), (QStringList{"add", "mul"}));
    // No flag set gives an empty list rather than a default operation; the rows for deals()
    // therefore have at least one flag on.
    QVERIFY(ex67::setOperations({0, 0, 0, 0}).isEmpty());
    QCOMPARE(ex67::signe(QStringLiteral("mul")), QStringLiteral("×"));
    QCOMPARE(ex67::signe(QStringLiteral("div")), QStringLiteral("÷"));
}

void TestDominoChain::deals_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<bool>("relatif");
    // 3 counts × 6 flag sets × 2 sign modes make 36 rows, each dealt with 40 seeds. The
    // single-operation sets matter because they leave the fewest ways to find enough distinct
    // results for 18 dominoes.
    for (int n : {10, 14, 18})
        for (const QList<int>& f : {QList<int>{1, 1, 0, 0}, QList<int>{1, 0, 0, 0}, QList<int>{0, 1, 0, 0},
                                    QList<int>{0, 0, 1, 0}, QList<int>{0, 0, 0, 1}, QList<int>{1, 1, 1, 1}})
            for (bool r : {false, true})
                QTest::addRow("%d %d%d%d%d %s", n, f[0], f[1], f[2], f[3], r ? "relative" : "positive")
                    << n << f << r;
}

void TestDominoChain::deals()
{
    QFETCH(int, count);
    QFETCH(QList<int>, flags);
    QFETCH(bool, relatif);
    const QStringList ops = ex67::setOperations({flags[0], flags[1], flags[2], flags[3]});
    // Gathered over all 40 seeds, since one relative deal may happen to hold no negative
    // numerator. At the end it must equal relatif: at least one negative when allowed, none
    // otherwise.
    bool negative = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Random r(seed);
        const auto deal = ex67::setValeurs67(r, count, ops, relatif);
        QCOMPARE(int(deal.size()), count);
        QVERIFY(!ex67::checkDoublons67_2(deal));
        std::set<std::pair<int, int>> results;
        for (const Domino& m : deal) {
            QVERIFY(ops.contains(m.ope));
            for (int num : {m.num1, m.num2}) {
                QVERIFY(num != 0 && num <= 12 && num >= (relatif ? -12 : 1));
                negative = negative || num < 0;
            }
            QVERIFY(m.deno1 >= 2 && m.deno1 <= 9 && m.deno2 >= 2 && m.deno2 <= 9);
            QVERIFY(m.deno1 != m.deno2);
            // Operands need not be in lowest terms: 3/9 passes, 6/3 does not. The test holds for
            // negatives too, as -6 % 3 is also 0.
            QVERIFY(m.num1 % m.deno1 != 0 && m.num2 % m.deno2 != 0);  // no whole operand
            const Fraction a(m.num1, m.deno1), b(m.num2, m.deno2);
            // The last branch stands for div without naming it, which is sound because m.ope was
            // already checked against ops, and these hold only the four names.
            Fraction exact = m.ope == u"add"    ? a.fracAdd(b)
                             : m.ope == u"sous" ? a.fracSub(b)
                             : m.ope == u"mul"  ? a.fracMul(b)
                                                : a.fracDiv(b);
            QVERIFY(exact.isEqual(Fraction(m.num3, m.deno3)));
            QVERIFY(m.deno3 > 0);
            // The stored result must be in lowest terms: 3/4 gives gcd 1, 6/8 would give 2 and
            // fail. Zero is let through with any denominator, because gcd(0, d) is d.
            QCOMPARE(std::gcd(std::abs(m.num3), m.deno3), m.num3 == 0 ? m.deno3 : 1);
            if (m.ope == u"sous" && !relatif)
                QVERIFY(m.num3 >= 0);
            results.insert({m.num3, m.deno3});
        }
        // Distinct pairs mean distinct values for non-zero results, as these are reduced with a
        // positive denominator. Two equal results would make the set smaller than the deal, and
        // the chain would have more than one solution.
        QCOMPARE(int(results.size()), count);
    }
    QCOMPARE(negative, relatif);
}

void TestDominoChain::chainLabels()
{
    Random r(8);
    const auto deal = ex67::setValeurs67(r, 10, ex67::setOperations({1, 1, 1, 1}), false);
    // The chain is a ring: domino i shows the result of domino i - 1, and domino 0 that of the
    // last one. Comparing addresses also demands a reference into the deal itself, not an equal
    // copy.
    QCOMPARE(&ex67::resultatAffiche(deal, 0), &deal[9]);
    for (int i = 1; i < 10; ++i)
        QCOMPARE(&ex67::resultatAffiche(deal, i), &deal[size_t(i - 1)]);
}

void TestDominoChain::completeness_data()
{
    QTest::addColumn<QList<QList<int>>>("touches");  // per domino, the slots it touches
    QTest::addColumn<QList<int>>("place");
    QTest::addColumn<bool>("validation");
    QTest::addColumn<int>("placed");
    using L = QList<QList<int>>;
    QTest::newRow("all home") << L{{}, {}, {}, {}} << QList<int>{0, 0, 0, 0} << false << 0;
    QTest::newRow("one per slot") << L{{3}, {1}, {4}, {2}} << QList<int>{3, 1, 4, 2} << true << 4;
    // Four dominoes are placed, yet slot 1 is empty, so a full count is not enough for validation.
    QTest::newRow("two on one slot") << L{{3}, {3}, {4}, {2}} << QList<int>{3, 3, 4, 2} << false << 4;
    // The domino on slots 1 and 2 is counted once and kept on 2, leaving slot 1 unheld and three
    // dominoes placed.
    QTest::newRow("one on two slots takes the higher")
        << L{{1, 2}, {}, {3}, {4}} << QList<int>{2, 0, 3, 4} << false << 3;
    QTest::newRow("half placed") << L{{1}, {}, {2}, {}} << QList<int>{1, 0, 2, 0} << false << 2;
}

void TestDominoChain::completeness()
{
    QFETCH(QList<QList<int>>, touches);
    QFETCH(QList<int>, place);
    QFETCH(bool, validation);
    QFETCH(int, placed);
    std::vector<std::vector<int>> t;
    for (const auto& l : touches)
        t.emplace_back(l.begin(), l.end());
    const ex67::Occupation o = ex67::checkSituation(t, 4);
    QCOMPARE(QList<int>(o.dominoPlace.begin(), o.dominoPlace.end()), place);
    QCOMPARE(o.validation, validation);
    QCOMPARE(o.nbDominosPlaces, placed);
    // The gauge follows the count of placed dominoes, not validation: 3 of 4 gives 190 × 3 / 4 =
    // 142.5.
    QCOMPARE(ex67::largeurJauge(o.nbDominosPlaces, 4), 190.0 * placed / 4);
}

void TestDominoChain::check_data()
{
    QTest::addColumn<QList<QList<int>>>("touches");  // per domino of the home order
    QTest::addColumn<QList<int>>("nums");            // its deal number
    QTest::addColumn<QList<int>>("reading");
    QTest::addColumn<bool>("right");
    using L = QList<QList<int>>;
    QTest::newRow("in order from slot 1") << L{{1}, {2}, {3}, {4}} << QList<int>{0, 1, 2, 3}
                                          << QList<int>{0, 1, 2, 3} << true;
    QTest::newRow("a rotation, from slot 3") << L{{3}, {4}, {1}, {2}} << QList<int>{0, 1, 2, 3}
                                             << QList<int>{2, 3, 0, 1} << true;
    // Traced by slot: slot 1 is touched by the third domino, number 2; slot 2 by the first, number
    // 3; slot 3 by the fourth, number 0; slot 4 by the second, number 1. The reading 2, 3, 0, 1
    // climbs by one and wraps, so it is right.
    QTest::newRow("shuffled home order") << L{{2}, {4}, {1}, {3}} << QList<int>{3, 1, 2, 0}
                                         << QList<int>{2, 3, 0, 1} << true;
    QTest::newRow("the reverse ring") << L{{4}, {3}, {2}, {1}} << QList<int>{0, 1, 2, 3}
                                      << QList<int>{3, 2, 1, 0} << false;
    QTest::newRow("two swapped") << L{{1}, {3}, {2}, {4}} << QList<int>{0, 1, 2, 3} << QList<int>{0, 2, 1, 3}
                                 << false;
    // Unlike checkSituation, which keeps the higher slot only, this reading enters a domino in
    // both slots it touches, hence the 2 twice.
    QTest::newRow("no domino 0: one on two slots")
        << L{{}, {1}, {2, 3}, {4}} << QList<int>{0, 1, 2, 3} << QList<int>{1, 2, 2, 3} << false;
    QTest::newRow("an empty slot is no domino 0")
        << L{{1}, {2}, {}, {4}} << QList<int>{1, 2, 3, 0} << QList<int>{1, 2, ex67::caseVide, 0} << false;
    // caseVide has to differ from 0: were the empty slot read as 0, this would become 0, 1, 2, 3
    // and pass as a right chain.
    QTest::newRow("an empty slot where domino 0 would go")
        << L{{}, {2}, {3}, {4}} << QList<int>{0, 1, 2, 3} << QList<int>{ex67::caseVide, 1, 2, 3} << false;
}

void TestDominoChain::check()
{
    QFETCH(QList<QList<int>>, touches);
    QFETCH(QList<int>, nums);
    QFETCH(QList<int>, reading);
    QFETCH(bool, right);
    std::vector<std::vector<int>> t;
    for (const auto& l : touches)
        t.emplace_back(l.begin(), l.end());
    const auto lecture = ex67::lectureParCase(t, std::vector<int>(nums.begin(), nums.end()), 4);
    QCOMPARE(QList<int>(lecture.begin(), lecture.end()), reading);
    QCOMPARE(ex67::verification(lecture), right);
}

// In track units, a domino 200 × 100 on its slot and 160 × 80 at home: the places never
// overlap one another and stay inside the track's bounds (below the band for 10 dominoes).
void TestDominoChain::homePlaces_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QSizeF>("piste");
    QTest::newRow("10") << 10 << QSizeF(800, 400);
    QTest::newRow("14") << 14 << QSizeF(1000, 600);
    QTest::newRow("18") << 18 << QSizeF(1200, 600);
}

void TestDominoChain::homePlaces()
{
    QFETCH(int, count);
    QFETCH(QSizeF, piste);
    const QSizeF home(160, 80);
    const double band = -300;  // the band's foot, far enough above the track for a row of 10
    const QPointF centre(piste.width() / 2, piste.height() / 2);
    const auto places = ex67::placesMaison(count, centre, piste, home, band);
    QCOMPARE(int(places.size()), count);
    std::vector<QRectF> rects;
    // placesMaison gives centres, so half the home size is taken off to get each top left corner.
    for (const QPointF& p : places)
        rects.emplace_back(p - QPointF(home.width() / 2, home.height() / 2), home);
    for (size_t a = 0; a < rects.size(); ++a) {
        QVERIFY2(rects[a].left() >= 0 && rects[a].right() <= piste.width(), qPrintable(QString::number(a)));
        QVERIFY(rects[a].bottom() <= piste.height());
        // With 10 dominoes the first four places may lie above the track, down from the band; all
        // others must start at or below its top edge.
        QVERIFY(rects[a].top() >= (count == 10 && a < 4 ? band : 0));
        // Each pair is compared once. Rectangles that merely share an edge do not count as
        // intersecting.
        for (size_t b = a + 1; b < rects.size(); ++b)
            QVERIFY2(!rects[a].intersects(rects[b]), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
}

void TestDominoChain::scores_data()
{
    QTest::addColumn<int>("essai");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("stars");
    QTest::newRow("try 1") << 1 << 100 << 5;
    QTest::newRow("try 2") << 2 << 80 << 4;
    QTest::newRow("try 3") << 3 << 60 << 3;
    QTest::newRow("try 4") << 4 << 40 << 2;
}

void TestDominoChain::scores()
{
    QFETCH(int, essai);
    QFETCH(int, score);
    QFETCH(int, stars);
    QCOMPARE(ex67::scoreEssai(essai), score);
    QCOMPARE(CounterServices::starCount(score), stars);
    // The argument is the number of tries already used, out of four: after 1, three are left.
    QCOMPARE(ex67::texteEssais(1), QStringLiteral("Il reste encore trois essais."));
    QCOMPARE(ex67::texteEssais(2), QStringLiteral("Il reste encore deux essais."));
    QCOMPARE(ex67::texteEssais(3), QStringLiteral("Il ne reste plus qu'un essai !"));
}

void TestDominoChain::resultCode()
{
    const QVariantList options{0, 14, QVariantList{1, 1, 0, 0}, false};
    // The nested flag list is written flat between 14 and false, the surname goes to capitals and
    // the first name keeps its case.
    QCOMPARE(resultCodeText(QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Ex.67"), 100, options,
                            ex67::scoreEssai(1)),
             QStringLiteral("22;NOM;Prénom;Ex.67;-;14,1,1,0,0,false,-;100%"));
}

// As the Q_OBJECT class is defined in a .cpp, its moc output has to be included after it, or the
// meta-object code is not built in and linking fails.
QTEST_MAIN(TestDominoChain)
#include "tst_dominochain.moc"
