/*
 * Tests an exercise in which a fraction is split into prime factors and then simplified. The first
 * four tests call the ex52 functions directly, with seeds or data rows. The played and leaving
 * tests work the real screen through Driver, which finds views by dotted names and moves time on
 * by hand. Their expected answers come from the running exercise, so they follow whichever
 * fraction is drawn. Order matters within a question: both rows must pass the decomposition check
 * before the common primes can be struck.
 */
#include "exercises/menu5/Exercise52.h"
#include "platform/TextField.h"
#include "support/Driver.h"
#include "support/Scenario.h"

#include <QTest>

#include <map>

// Exercise 52: its fractions, layout and checks as tables, then a pupil dragging primes into
// boxes and striking the common ones.
class TestExercise52 : public QObject {
    Q_OBJECT
private slots:
    void fractionsOverManySeeds();
    void layout_data();
    void layout();
    void decompositions_data();
    void decompositions();
    void strikes_data();
    void strikes();
    void playedFromHomeToEnd();
    void leaving_data();
    void leaving();

private:
    static Exercise52* enter(Driver& d);
    static void putPrime(Driver& d, int prime, const QString& box);
    static void fillRow(Driver& d, const QString& row, const QList<int>& primes);
    // Strikes the common primes of both rows (right) and reads the message.
    static void strikeCommon(Driver& d, Exercise52* ex);
    static void clickMessage(Driver& d);
};

void TestExercise52::fractionsOverManySeeds()
{
    for (int q = 1; q <= 5; ++q) {
        for (unsigned seed = 1; seed <= 400; ++seed) {
            // As q stays below 7, seed * 7 + q gives a different seed for each pair, so no draw
            // repeats between question numbers: seed 1 with q 5 gives 12, seed 2 with q 1 gives
            // 15.
            Random random(seed * 7 + q);
            const auto [num, deno] = ex52::choixFraction(random, q);
            // Questions 1 and 2 keep both terms to 100 at most; from question 3 on they may reach
            // 350.
            const int limit = q <= 2 ? 100 : 350;
            QVERIFY(num.value <= limit && deno.value <= limit);
            QCOMPARE(int(ex52::primeFactors(num.value).size()), num.count);
            QCOMPARE(int(ex52::primeFactors(deno.value).size()), deno.count);
            QVERIFY(num.count >= 1 && num.count <= 5 && deno.count >= 1 && deno.count <= 5);
            QVERIFY(num.value % deno.value != 0);          // never whole
            QVERIFY(std::gcd(num.value, deno.value) > 1);  // never coprime
            QVERIFY(num.count > 1 || deno.count > 1);      // never two primes
        }
    }
}

void TestExercise52::layout_data()
{
    QTest::addColumn<int>("nbNum");
    QTest::addColumn<int>("nbDeno");
    QTest::addColumn<double>("trait");
    QTest::addColumn<double>("num1");
    QTest::addColumn<double>("deno1");
    // The expected numbers follow a pattern: the bar is 120 per box less 30 (5 × 120 - 30 = 570),
    // and a shorter row starts 60 further right for each box it lacks. Two boxes over five lack
    // three, so -389.45 + 180 = -209.45.
    QTest::newRow("five over five") << 5 << 5 << 570.0 << -389.45 << -389.45;
    QTest::newRow("two over five") << 2 << 5 << 570.0 << -209.45 << -389.45;
    QTest::newRow("three over one") << 3 << 1 << 330.0 << -389.45 << -269.45;
    QTest::newRow("one over two") << 1 << 2 << 210.0 << -329.45 << -389.45;
}

void TestExercise52::layout()
{
    QFETCH(int, nbNum);
    QFETCH(int, nbDeno);
    QFETCH(double, trait);
    QFETCH(double, num1);
    QFETCH(double, deno1);
    // Both rows are placed against the longer one, so m goes into every call and the shorter row
    // is centred on it.
    const int m = std::max(nbNum, nbDeno);
    QCOMPARE(ex52::traitWidth(m), trait);
    QCOMPARE(ex52::boxX(1, nbNum, m), num1);
    QCOMPARE(ex52::boxX(1, nbDeno, m), deno1);
    QCOMPARE(ex52::boxX(2, nbNum, m) - ex52::boxX(1, nbNum, m), 120.05);
    // The bar is centred under the longer row.
    const double left = ex52::boxX(1, m, m) + 44, right = ex52::boxX(m, m, m) + 131;
    QCOMPARE(ex52::traitX(m) + trait / 2, (left + right) / 2);
}

void TestExercise52::decompositions_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("deno");
    QTest::addColumn<QList<int>>("numRow");
    QTest::addColumn<QList<int>>("denoRow");
    QTest::addColumn<int>("state");
    // A 0 in a row stands for an empty box. State 5 means both rows are right, and the order of
    // the primes is free: 2, 3, 2 passes for 12.
    QTest::newRow("12/8 in any order") << 12 << 8 << QList<int>{2, 3, 2} << QList<int>{2, 2, 2} << 5;
    QTest::newRow("an empty box") << 12 << 8 << QList<int>{2, 0, 2} << QList<int>{2, 2, 2} << 1;
    // An empty box outranks a wrong product: the numerator row makes 30 instead of 12, yet the
    // answer is state 1 and not 4.
    QTest::newRow("empty below") << 12 << 8 << QList<int>{2, 3, 5} << QList<int>{2, 0, 2} << 1;
    QTest::newRow("numerator right") << 12 << 8 << QList<int>{3, 2, 2} << QList<int>{2, 3, 2} << 2;
    QTest::newRow("denominator right") << 12 << 8 << QList<int>{2, 2, 2} << QList<int>{2, 2, 2} << 3;
    QTest::newRow("both wrong") << 12 << 8 << QList<int>{2, 2, 5} << QList<int>{2, 2, 3} << 4;
    QTest::newRow("6/12") << 6 << 12 << QList<int>{3, 2} << QList<int>{2, 3, 2} << 5;
}

void TestExercise52::decompositions()
{
    QFETCH(int, num);
    QFETCH(int, deno);
    QFETCH(QList<int>, numRow);
    QFETCH(QList<int>, denoRow);
    QFETCH(int, state);
    QCOMPARE(ex52::checkDecomp(num, deno, numRow, denoRow), state);
}

void TestExercise52::strikes_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("deno");
    QTest::addColumn<QList<int>>("numRow");
    QTest::addColumn<QList<bool>>("numStruck");
    QTest::addColumn<QList<int>>("denoRow");
    QTest::addColumn<QList<bool>>("denoStruck");
    QTest::addColumn<bool>("right");
    const QList<int> n12{2, 2, 3}, d8{2, 2, 2};
    // The strike lists may be shorter than their rows; a box without a flag counts as not struck,
    // so an empty list strikes nothing.
    QTest::newRow("12/8, none") << 12 << 8 << n12 << QList<bool>{} << d8 << QList<bool>{} << false;
    QTest::newRow("12/8, all") << 12 << 8 << n12 << QList<bool>{true, true, true} << d8 << QList<bool>{true, true, true}
                               << false;
    QTest::newRow("12/8, one 2 each side") << 12 << 8 << n12 << QList<bool>{true} << d8 << QList<bool>{false, true}
                                           << false;
    // Two 2s go from each side, leaving 3 over 2. Which of the equal 2s are struck does not
    // matter: the denominator strikes its first and third.
    QTest::newRow("12/8, two 2s each side") << 12 << 8 << n12 << QList<bool>{true, true} << d8
                                            << QList<bool>{true, false, true} << true;
    QTest::newRow("12/8, a 3 struck") << 12 << 8 << n12 << QList<bool>{true, false, true} << d8
                                      << QList<bool>{true, true} << false;
    QTest::newRow("6/12, to 1/2") << 6 << 12 << QList<int>{3, 2} << QList<bool>{true, true} << QList<int>{2, 3, 2}
                                  << QList<bool>{true, true} << true;
    // Keeping the value of the fraction is not enough. Here 6/12 is left as it was and is refused,
    // because it can still be reduced to 1/2.
    QTest::newRow("6/12, none") << 6 << 12 << QList<int>{3, 2} << QList<bool>{} << QList<int>{2, 3, 2}
                                << QList<bool>{} << false;
}

void TestExercise52::strikes()
{
    QFETCH(int, num);
    QFETCH(int, deno);
    QFETCH(QList<int>, numRow);
    QFETCH(QList<bool>, numStruck);
    QFETCH(QList<int>, denoRow);
    QFETCH(QList<bool>, denoStruck);
    QFETCH(bool, right);
    // P and Q are the products of the primes left unstruck. For 12/8 with one 2 struck on each
    // side they are 6 and 4, an equal fraction that is still not in lowest terms.
    const qint64 P = ex52::product(numRow, numStruck), Q = ex52::product(denoRow, denoStruck);
    QCOMPARE(ex52::verifierSimplification(num, deno, P, Q), right);
}

// Returns null when the expected screen 26 does not come up, when its validate button cannot be
// clicked, or when the running exercise is of another class. Callers must therefore check the
// pointer before using it.
Exercise52* TestExercise52::enter(Driver& d)
{
    scenario::openExercise(d, 5, 4);
    if (d.scene.screen() != 26 || !d.click(QStringLiteral("menu.btValider")))
        return nullptr;
    d.advance(1200);
    return qobject_cast<Exercise52*>(d.scene.exercice());
}

// Drops one prime on the middle of a box. Tiles are named by their rank in the list of primes,
// counted from 1, so 7 is f_4; a prime outside the list would give f_0. A failed QVERIFY leaves
// only this helper, and the calling test runs on.
void TestExercise52::putPrime(Driver& d, int prime, const QString& box)
{
    static const QList<int> primes{2, 3, 5, 7, 11, 13, 17, 19};
    View* zone = d.find(QStringLiteral("activite.%1.zoneMatch").arg(box));
    QVERIFY(zone);
    QVERIFY2(d.drag(QStringLiteral("activite.f_%1").arg(primes.indexOf(prime) + 1),
                    zone->mapToScene(zone->localBounds().center())),
             qPrintable(d.error()));
    d.advance(800);
}

// Box names count from 1 while the list counts from 0: the first prime goes to num_1 or deno_1.
// Boxes that are already full may be filled again, as the new prime takes the place of the old.
void TestExercise52::fillRow(Driver& d, const QString& row, const QList<int>& primes)
{
    for (int k = 0; k < primes.size(); ++k)
        putPrime(d, primes[k], QStringLiteral("%1_%2").arg(row).arg(k + 1));
}

void TestExercise52::clickMessage(Driver& d)
{
    // Near its top edge, above the button of state 7.
    View* message = d.find(QStringLiteral("activite.verifEtape"));
    QVERIFY(message);
    // Proves that the click will reach the message itself and not a child or a view lying over it.
    // Without this, the later check that a click on the message does not move on would prove
    // little.
    QCOMPARE(d.hitAt(message->mapToScene(QPointF(0, -12))), message);
    d.clickAt(message->mapToScene(QPointF(0, -12)));
    d.advance(100);
}

// Works out the primes shared by both rows, counted with repeats, then clicks that many in each
// row. For 2, 2, 3 over 2, 2, 2 the shared part is two 2s, which leaves 3 over 2. Both rows must
// be unstruck at the start, since a click on a struck box undoes the strike.
void TestExercise52::strikeCommon(Driver& d, Exercise52* ex)
{
    std::map<int, int> left;
    for (int p : ex->arrayFactDeno())
        ++left[p];
    std::map<int, int> common;
    // Each match uses up one prime of the denominator, so a prime is shared as often as the
    // smaller of its two counts. Reading left[p] for a prime that is not there just adds a zero.
    for (int p : ex->arrayFactNum())
        if (left[p] > 0) {
            --left[p];
            ++common[p];
        }
    for (auto [row, list] : {std::pair{QStringLiteral("num"), ex->arrayFactNum()},
                             std::pair{QStringLiteral("deno"), ex->arrayFactDeno()}}) {
        // Each row starts from a fresh copy, because striking counts it down to zero; sharing one
        // map would leave nothing to strike in the denominator.
        std::map<int, int> toStrike = common;
        for (int k = 0; k < list.size(); ++k)
            if (toStrike[list[k]] > 0) {
                --toStrike[list[k]];
                QVERIFY(d.click(QStringLiteral("activite.%1_%2.zoneMatch").arg(row).arg(k + 1)));
            }
    }
}

void TestExercise52::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 52, QStringLiteral("Linux")});
    Exercise52* ex = enter(d);
    QVERIFY(ex);
    QCOMPARE(d.scene.nbQuestions, 5.0);
    QCOMPARE(d.scene.options, (QVariantList{0, 0}));
    for (int q = 1; q <= 5; ++q) {
        QCOMPARE(d.scene.numQuestion, q);
        QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("%1/5").arg(q));
        // The right answers are computed from the drawn fraction, in the order primeFactors gives
        // them, which the later comparison of the denominator row relies on.
        const QList<int> num = ex52::primeFactors(ex->fraction()[0]), deno = ex52::primeFactors(ex->fraction()[1]);
        QCOMPARE(int(num.size()), ex->nbBoiteNum());
        QVERIFY(d.visible(QStringLiteral("activite.num_%1").arg(num.size())));
        // The box after the last one needed must be hidden. With five factors, the largest count
        // the first test admits, there is no further box to look at.
        QVERIFY(num.size() == 5 || !d.visible(QStringLiteral("activite.num_%1").arg(num.size() + 1)));
        if (q == 1) {
            // Released over the tile area, a prime goes back and changes nothing.
            QVERIFY(d.drag(QStringLiteral("activite.f_2"), d.bounds(QStringLiteral("activite.f_6")).center()));
            d.advance(800);
            QCOMPARE(ex->arrayFactNum(), QList<int>(num.size(), 0));
            QVERIFY(!d.find(QStringLiteral("activite.fact_2")));
            // An empty box: message 1, closed by a click on it.
            fillRow(d, QStringLiteral("num"), num);
            QVERIFY(d.click(QStringLiteral("activite.btVerifDecomp")));
            d.advance(500);
            QCOMPARE(d.state(QStringLiteral("activite.verifEtape")), 1);
            QCOMPARE(d.find(QStringLiteral("activite.verifEtape"))->y(), 125.0);
            QVERIFY(d.visible(QStringLiteral("btQuit")));
            clickMessage(d);
            // Closing parks the message at -5000 instead of removing it, so it can still be found
            // by name and brought back for the next check.
            QCOMPARE(d.find(QStringLiteral("activite.verifEtape"))->y(), -5000.0);
            // A wrong denominator: message 2; a prime on a full box replaces it.
            fillRow(d, QStringLiteral("deno"), QList<int>(deno.size(), 19));
            QVERIFY(d.click(QStringLiteral("activite.btVerifDecomp")));
            d.advance(500);
            QCOMPARE(d.state(QStringLiteral("activite.verifEtape")), 2);
            clickMessage(d);
        }
        // In question 1 the numerator row is still filled from the checks above, so only the
        // denominator has to be corrected.
        if (q > 1)
            fillRow(d, QStringLiteral("num"), num);
        fillRow(d, QStringLiteral("deno"), deno);
        QCOMPARE(ex->arrayFactDeno(), deno);
        QVERIFY(d.click(QStringLiteral("activite.btVerifDecomp")));
        d.advance(500);
        QCOMPARE(d.state(QStringLiteral("activite.verifEtape")), 5);
        clickMessage(d);
        // Closing message 5 starts the second stage: the prime tiles are hidden and the cache
        // panel, which holds its own check button, is in place.
        QVERIFY(!d.visible(QStringLiteral("activite.f_1")));
        QCOMPARE(d.find(QStringLiteral("activite.cache"))->y(), 140.0);
        if (q == 1) {
            // Nothing struck: wrong, the quit button kept; a wrong strike is undone.
            QVERIFY(d.click(QStringLiteral("activite.cache.btVerifier")));
            d.advance(500);
            QCOMPARE(d.state(QStringLiteral("activite.verifEtape")), 6);
            QVERIFY(d.visible(QStringLiteral("btQuit")));
            clickMessage(d);
            QVERIFY(d.click(QStringLiteral("activite.num_1.zoneMatch")));
            QCOMPARE(d.state(QStringLiteral("activite.num_1")), 2);
            QVERIFY(d.click(QStringLiteral("activite.num_1.zoneMatch")));
            QCOMPARE(d.state(QStringLiteral("activite.num_1")), 1);
        }
        strikeCommon(d, ex);
        QVERIFY(d.click(QStringLiteral("activite.cache.btVerifier")));
        d.advance(500);
        QCOMPARE(d.state(QStringLiteral("activite.verifEtape")), 7);
        QVERIFY(!d.visible(QStringLiteral("btQuit")));
        // Stays at 100% in question 1 too, although three checks failed there first: an empty box,
        // a wrong denominator and nothing struck.
        QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
        // A click on the message or the stage does not move on; only the button does.
        clickMessage(d);
        d.clickAt(QPointF(20, 790));
        d.advance(500);
        QCOMPARE(d.scene.numQuestion, q);
        QVERIFY(d.click(QStringLiteral("activite.verifEtape.btNewEx")));
        d.advance(700);
    }
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2500);
    QCOMPARE(d.scene.score, 100.0);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(d.find(QStringLiteral("finExo.fiveStars.s%1").arg(k))->alpha(), 1.0);
    // The surname comes out in capitals while the first name keeps its case and accent.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.52;5;0;100%"));
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise52::leaving_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("mid-drag") << 0;
    QTest::newRow("mid-slide") << 1;
    QTest::newRow("in stage 2") << 2;
}

void TestExercise52::leaving()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    Exercise52* ex = enter(d);
    QVERIFY(ex);
    if (moment == 0) {
        scenario::stopMidDrag(d, QStringLiteral("activite.f_1"), *ex, *ex->tiles());
    } else {
        if (moment == 1) {
            QVERIFY(d.drag(QStringLiteral("activite.f_1"), QPointF(500, 500)));
            // Guards the case itself: the tile must still be sliding when the exercise is quit, so
            // no time is moved on between the drop and the quit.
            QVERIFY(d.tweensRunning() > 0);
        } else {
            // Both rows have to be right, as only message 5 leads on to the second stage.
            fillRow(d, QStringLiteral("num"), ex52::primeFactors(ex->fraction()[0]));
            fillRow(d, QStringLiteral("deno"), ex52::primeFactors(ex->fraction()[1]));
            QVERIFY(d.click(QStringLiteral("activite.btVerifDecomp")));
            d.advance(500);
            clickMessage(d);
        }
        scenario::quitDuringPlay(d);
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

QTEST_MAIN(TestExercise52)
#include "tst_exercise52.moc"
