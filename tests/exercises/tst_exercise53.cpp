/*
 * Tests an exercise that alternates two kinds of question: picking two equal fractions, and
 * building cross products from number tiles, then saying with a slider whether two fractions are
 * equal. The first tests call the ex53 functions with fixed values and with many seeds. The others
 * play through Driver and read the current Selection or Cross from the exercise to choose right or
 * wrong answers. Odd questions are selections and even ones cross products, and a click on the
 * stage after a check leads to the next, so the played test must keep to that order.
 */
#include "exercises/menu5/Exercise53.h"
#include "platform/TextField.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

using scenario::centreOf;

// Exercise 53: its draws and checks as tables, then a pupil selecting fractions and dragging
// the terms of cross products.
class TestExercise53 : public QObject {
    Q_OBJECT
private slots:
    void cons2Orders();
    void fractionRows_data();
    void fractionRows();
    void thirdEqualFraction();
    void selectionDraws();
    void crossDraws();
    void selectionCheck();
    void products_data();
    void products();
    void playedFromHomeToEnd();
    void leaving_data();
    void leaving();

private:
    static Exercise53* enter(Driver& d, int questions);
    // The tiles showing these values, laid on zones 1 to 4 in order.
    static void placeValues(Driver& d, Exercise53* ex, const QList<int>& values);
    static void selectEqual(Driver& d, Exercise53* ex, bool right);
};

void TestExercise53::cons2Orders()
{
    // a = 3, b = 7, k = 2: c = 6, d = 14.
    QCOMPARE(ex53::cons2Text(3, 7, 6, 14, 0), QStringLiteral("3 × 14 = 7 × 6"));
    QCOMPARE(ex53::cons2Text(3, 7, 6, 14, 1), QStringLiteral("14 × 3 = 7 × 6"));
    QCOMPARE(ex53::cons2Text(3, 7, 6, 14, 2), QStringLiteral("3 × 14 = 6 × 7"));
    QCOMPARE(ex53::cons2Text(3, 7, 6, 14, 3), QStringLiteral("6 × 7 = 14 × 3"));
}

void TestExercise53::fractionRows_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("fractions");
    QTest::addColumn<QString>("other");
    // The four rows take one value of r from each band, split at 0.75, 0.5 and 0.25. The band
    // decides both the reference and the four fractions built from 3, 7, 6 and 14.
    QTest::newRow("above 0.75") << 0.8 << "3/7" << QStringList{"3/7", "6/14", "3/6", "14/7"} << "6/14";
    QTest::newRow("above 0.5") << 0.6 << "7/3" << QStringList{"7/3", "6/7", "3/14", "14/6"} << "14/6";
    QTest::newRow("above 0.25") << 0.3 << "7/3" << QStringList{"7/3", "3/7", "14/6", "14/7"} << "14/6";
    QTest::newRow("otherwise") << 0.1 << "6/14" << QStringList{"7/3", "6/14", "3/7", "6/7"} << "3/7";
}

void TestExercise53::fractionRows()
{
    QFETCH(double, r);
    QFETCH(QString, reference);
    QFETCH(QStringList, fractions);
    QFETCH(QString, other);
    const ex53::Selection s = ex53::fractionsFor(3, 7, 6, 14, r);
    QCOMPARE(s.reference, reference);
    QCOMPARE(s.fractions, fractions);
    QCOMPARE(ex53::correctionSelection(s), other);
    QList<bool> picked;
    for (const QString& f : fractions)
        picked << (f == reference || f == other);
    // Exactly the reference and its partner are picked here, and that must pass.
    QVERIFY(ex53::verifSelection(s, picked));
    // Adds the first wrong fraction to a right pair, so the refusal comes from the extra pick and
    // not from a missing one.
    picked[picked.indexOf(false)] = true;
    QVERIFY(!ex53::verifSelection(s, picked));  // three selected
}

void TestExercise53::thirdEqualFraction()
{
    // a = 3, b = 6, k = 4: 6/3, 12/6 and 24/12 are equal; any two of them are right.
    const ex53::Selection s = ex53::fractionsFor(3, 6, 12, 24, 0.6);
    QCOMPARE(s.fractions, (QStringList{"6/3", "12/6", "3/24", "24/12"}));
    for (const QList<bool>& picked : {QList<bool>{true, true, false, false}, QList<bool>{true, false, false, true},
                                      QList<bool>{false, true, false, true}})
        QVERIFY(ex53::verifSelection(s, picked));
    QVERIFY(!ex53::verifSelection(s, {true, false, true, false}));
    // The correction names one fraction even when two would do: 24/12, although 12/6 stands
    // earlier in the row.
    QCOMPARE(ex53::correctionSelection(s), QStringLiteral("24/12"));
}

void TestExercise53::selectionDraws()
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Random random(seed);
        const ex53::Selection s = ex53::choixSelection(random);
        QCOMPARE(s.fractions.size(), 4);
        QVERIFY(s.fractions.contains(s.reference));
        int equal = 0;
        for (const QString& f : s.fractions)
            equal += ex53::isEqual(s.reference, f) ? 1 : 0;
        // The reference is counted as equal to itself, so 2 means one partner and 3 means the
        // extra equal fraction described in the test above.
        QVERIFY2(equal == 2 || equal == 3, qPrintable(QString::number(seed)));
        // The equality holds and names the reference's terms.
        const QStringList sides = s.cons2.split(QStringLiteral(" = "));
        QCOMPARE(sides.size(), 2);
        // Multiplies out one side of the text, so "3 × 14" gives 42. It depends on the exact
        // spacing around the signs.
        auto value = [](const QString& side) {
            const QStringList f = side.split(QStringLiteral(" × "));
            return f[0].toLongLong() * f[1].toLongLong();
        };
        QCOMPARE(value(sides[0]), value(sides[1]));
        QVERIFY(!ex53::correctionSelection(s).isEmpty());
    }
}

void TestExercise53::crossDraws()
{
    int oui = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Random random(seed);
        const ex53::Cross c = ex53::choixCross(random);
        // A is p/q and B is r/s; P1 is p × s and P2 is q × r. The flag must agree with the
        // products themselves, so a term changed by chance into an equal fraction would be caught.
        QCOMPARE(c.P1() == c.P2(), c.equal);
        oui += c.equal ? 1 : 0;
        // One of A and B is x/y, both from 13 to 45 and different.
        const bool aSmall = c.p <= 45 && c.q <= 45 && c.p >= 13 && c.q >= 13 && c.p != c.q;
        const bool bSmall = c.r <= 45 && c.s <= 45 && c.r >= 13 && c.s >= 13 && c.r != c.s;
        // Either fraction may be the small one, as the draw also decides whether the multiplied
        // fraction is A or B.
        QVERIFY(aSmall || bSmall);
    }
    // Roughly half the draws should be equal: 1000 out of 2000, with a margin of 200 on either
    // side.
    QVERIFY(oui > 800 && oui < 1200);
    // One term off by e.
    QCOMPARE(ex53::crossFor(13, 20, 3, 0.4, 0.7, -2).r, 37);
    QCOMPARE(ex53::crossFor(13, 20, 3, 0.1, 0.2, 2).q, 62);
    QCOMPARE(ex53::crossFor(13, 20, 3, 0.9, 0.2, 0).p, 39);
}

void TestExercise53::selectionCheck()
{
    // The reference stands third and its partner first, so a check that relied on the reference
    // leading the row would fail. The equality text is left empty, as the checks get by without
    // it.
    const ex53::Selection s{QStringLiteral("3/7"), {"6/14", "3/6", "3/7", "14/7"}, {}};
    QVERIFY(ex53::verifSelection(s, {true, false, true, false}));
    QVERIFY(!ex53::verifSelection(s, {true, true, false, false}));
    QVERIFY(!ex53::verifSelection(s, {true, false, false, false}));
    QCOMPARE(ex53::correctionSelection(s), QStringLiteral("6/14"));
}

void TestExercise53::products_data()
{
    QTest::addColumn<bool>("equal");
    QTest::addColumn<qint64>("val1");
    QTest::addColumn<qint64>("val2");
    QTest::addColumn<bool>("right");
    // A = 13/20, B = 39/60 ("oui", both products 780); A = 13/20, B = 37/60 ("non": 780, 740).
    QTest::newRow("oui, both cross products") << true << qint64(780) << qint64(780) << true;
    // 260 is 13 × 20 and 2340 is 39 × 60: numerator times denominator of the same fraction, which
    // is no cross product.
    QTest::newRow("oui, a same-fraction product") << true << qint64(260) << qint64(2340) << false;
    QTest::newRow("non, one pairing") << false << qint64(780) << qint64(740) << true;
    // The two products may be given in either order, so 740 then 780 is as right as 780 then 740.
    QTest::newRow("non, the other pairing") << false << qint64(740) << qint64(780) << true;
    QTest::newRow("non, same-fraction products") << false << qint64(260) << qint64(2220) << false;
}

void TestExercise53::products()
{
    QFETCH(bool, equal);
    QFETCH(qint64, val1);
    QFETCH(qint64, val2);
    QFETCH(bool, right);
    const ex53::Cross c{equal, 13, 20, equal ? 39 : 37, 60};
    QCOMPARE(ex53::productsRight(c, val1, val2), right);
    // An unfinished pair has no product. Checked with every row, this shows that a missing first
    // value is refused even where the second one is right.
    QVERIFY(!ex53::productsRight(c, std::nullopt, val2));
    // The products and the slider are judged apart: true stands for "oui", which is right just
    // when the fractions are equal.
    QCOMPARE(ex53::sliderRight(c, true), equal);
    QCOMPARE(ex53::sliderRight(c, false), !equal);
}

// Returns null if the running exercise is not an Exercise53, so callers check it first.
Exercise53* TestExercise53::enter(Driver& d, int questions)
{
    return qobject_cast<Exercise53*>(scenario::startCounted(d, 5, 2, 27, questions));
}

// Finds the tile for each value by its text, then drags it to the zone. Tiles may already lie on
// zones: one that is pushed out goes home and is fetched when its own turn comes. Tiles placed
// earlier in the loop stay put, as each zone is aimed at once.
void TestExercise53::placeValues(Driver& d, Exercise53* ex, const QList<int>& values)
{
    std::set<int> used;
    for (int z = 1; z <= 4; ++z) {
        int t = -1;
        // Tiles count from 0 here but from 1 in view names. Skipping used tiles matters when two
        // show the same number: 13/39 and 39/117 would put 39 on two of them, and the same tile
        // would otherwise be moved twice.
        for (int i = 0; i < 4 && t < 0; ++i)
            if (!used.count(i) && ex->tiles()->tile(i)->childAs<TextField>(u"val")->text().toInt() == values[z - 1])
                t = i;
        QVERIFY(t >= 0);
        used.insert(t);
        QVERIFY2(d.drag(QStringLiteral("activite.b%1").arg(t + 1), centreOf(d, QStringLiteral("activite.z%1").arg(z))),
                 qPrintable(d.error()));
        d.advance(700);
    }
}

// Picks two fractions: both equal to the reference, or one unequal and then one equal. For 7/3,
// 6/7, 3/14, 14/6 with reference 7/3, right picks the first and fourth, wrong the second and
// fourth. Nothing may be selected beforehand, since a click on a selected fraction drops it. The
// row is walked once, so for a wrong answer the equal one must follow the unequal one.
void TestExercise53::selectEqual(Driver& d, Exercise53* ex, bool right)
{
    const ex53::Selection& s = ex->selection();
    int picked = 0;
    for (int k = 1; k <= 4 && picked < 2; ++k)
        if (ex53::isEqual(s.reference, s.fractions[k - 1]) == (right || picked == 1)) {
            QVERIFY(d.click(QStringLiteral("activite.frac%1").arg(k)));
            ++picked;
        }
    d.advance(400);
}

void TestExercise53::playedFromHomeToEnd()
{
    Driver d({QSize(1280, 800), 53, QStringLiteral("Linux")});
    Exercise53* ex = enter(d, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fractions égales et produits en croix "));
    QCOMPARE(d.scene.options, (QVariantList{0, 0}));
    const double stageClick = 790;
    auto correcShown = [&] { return d.visible(QStringLiteral("activite.correc")); };

    // 1, selection: a third pick hides the validate button, dropping one shows it again.
    QCOMPARE(d.state(QStringLiteral("activite")), 1);
    QCOMPARE(d.text(QStringLiteral("activite.cons2")), ex->selection().cons2);
    QVERIFY(d.visible(QStringLiteral("activite.msg")));
    QVERIFY(d.click(QStringLiteral("activite.frac1")));
    QVERIFY(d.click(QStringLiteral("activite.frac2")));
    QVERIFY(correcShown());
    QVERIFY(d.click(QStringLiteral("activite.frac3")));
    QVERIFY(!correcShown());
    // Clicking the three again drops them, which gives selectEqual the empty selection it needs.
    for (int k = 1; k <= 3; ++k)
        QVERIFY(d.click(QStringLiteral("activite.frac%1").arg(k)));
    d.advance(400);
    QCOMPARE(d.find(QStringLiteral("activite.frac1.fond_num"))->tintColor(), Palette::grey);
    selectEqual(d, ex, true);
    QCOMPARE(d.find(QStringLiteral("activite.frac%1.fond_num").arg(ex->isSelect().indexOf(true) + 1))->tintColor(),
             Palette::violet);
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.clickAt(QPointF(20, stageClick));
    d.advance(700);

    // 2, cross products: "..." for an empty pair; a tile on a held zone sends the other home.
    QCOMPARE(d.state(QStringLiteral("activite")), 2);
    QCOMPARE(d.text(QStringLiteral("activite.val1")), QStringLiteral("..."));
    // A copy, so it still describes question 2 until it is read again for question 4.
    ex53::Cross c = ex->cross();
    QVERIFY(d.drag(QStringLiteral("activite.b1"), centreOf(d, QStringLiteral("activite.z1"))));
    d.advance(400);
    QVERIFY(d.drag(QStringLiteral("activite.b2"), centreOf(d, QStringLiteral("activite.z1"))));
    d.advance(700);
    // Zones count from 1 and tiles from 0, so tile 1 is b2, the second one dropped, and tile 0 is
    // b1, back home.
    QCOMPARE(ex->tiles()->tileIn(1), 1);
    QCOMPARE(ex->tiles()->tile(0)->pos(), ex->tiles()->home(0));
    QCOMPARE(d.text(QStringLiteral("activite.val1")), QStringLiteral("..."));
    // A tile across two zones holds only the first.
    QVERIFY(d.drag(QStringLiteral("activite.b3"), (centreOf(d, QStringLiteral("activite.z3")) + centreOf(d, QStringLiteral("activite.z4"))) / 2));
    d.advance(700);
    QCOMPARE(ex->tiles()->zoneOf(2), 3);
    QCOMPARE(ex->tiles()->tileIn(4), -1);
    QVERIFY(!correcShown());
    // Zones 1 and 2 feed the first product and zones 3 and 4 the second, so this order gives p × s
    // and then q × r.
    placeValues(d, ex, {c.p, c.s, c.q, c.r});
    QCOMPARE(d.text(QStringLiteral("activite.val1")), QString::number(c.P1()));
    QCOMPARE(d.text(QStringLiteral("activite.val2")), QString::number(c.P2()));
    QVERIFY(correcShown());
    QVERIFY(!ex->oui());
    // The slider starts on "non", so it is moved only when the drawn fractions are equal.
    if (c.equal) {
        QVERIFY(d.click(QStringLiteral("activite.btradio01")));
        d.advance(400);
        QVERIFY(ex->oui());
        QCOMPARE(d.find(QStringLiteral("activite.btradio01.bt"))->x(), 24.0);
    }
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(600);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 2);
    // The score counts right answers while playing: two questions, both right.
    QCOMPARE(d.scene.score, 2.0);
    d.clickAt(QPointF(20, stageClick));
    d.advance(700);

    // 3, selection, wrong: the correction; the success counter kept.
    selectEqual(d, ex, false);
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 3);
    const QString other = ex53::correctionSelection(ex->selection());
    // The correction is itself a cross product: with reference 3/7 and partner 6/14, c3 shows the
    // 6 and c2 the 7.
    QCOMPARE(d.text(QStringLiteral("activite.correc.c3")), other.section('/', 0, 0));
    QCOMPARE(d.text(QStringLiteral("activite.correc.c2")), ex->selection().reference.section('/', 1, 1));
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.clickAt(QPointF(20, stageClick));
    d.advance(700);

    // 4, cross products, the slider wrong: the knob starts off whatever question 2 left.
    QCOMPARE(d.find(QStringLiteral("activite.btradio01.bt"))->x(), -24.0);
    QCOMPARE(d.find(QStringLiteral("activite.btradio01.bt"))->tintColor(), Palette::band);
    QVERIFY(!ex->oui());
    c = ex->cross();
    // The other pairing: q × r comes first and s × p second. The products are right, which leaves
    // the slider as the only mistake.
    placeValues(d, ex, {c.q, c.r, c.s, c.p});
    // Makes the slider wrong for either draw: left on "non" it is already wrong for equal
    // fractions, otherwise it is switched to "oui".
    if (!c.equal) {
        QVERIFY(d.click(QStringLiteral("activite.btradio01")));
        d.advance(400);
    }
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(600);
    QCOMPARE(d.state(QStringLiteral("activite.correc")), 4);
    QCOMPARE(d.text(QStringLiteral("activite.correc.conclusion")),
             c.equal ? QStringLiteral("Les produits en croix étant égaux, les fractions A et B sont donc égales !")
                     : QStringLiteral("Les produits en croix ne sont pas égaux, les fractions A et B ne sont donc pas égales !"));
    // The correction shows P1 and then P2, although the tiles were laid the other way round.
    QCOMPARE(d.text(QStringLiteral("activite.correc.c3")), QString::number(c.P1()));
    QCOMPARE(d.text(QStringLiteral("activite.correc.c6")), QString::number(c.P2()));
    // The tiles take the right colour because the products were right, even though the question as
    // a whole is lost.
    QCOMPARE(d.find(QStringLiteral("activite.b1.fond"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    d.clickAt(QPointF(20, stageClick));
    d.advance(700);

    // 5, selection, right; every fraction starts in the unselected colours.
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(d.find(QStringLiteral("activite.frac%1.fond_deno").arg(k))->tintColor(), Palette::grey);
        QCOMPARE(d.find(QStringLiteral("activite.frac%1.num").arg(k))->tintColor(), Palette::band);
    }
    selectEqual(d, ex, true);
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(400);
    d.clickAt(QPointF(20, stageClick));
    d.advance(700);
    QVERIFY(d.find(QStringLiteral("finExo")));
    d.advance(2000);
    // Three right answers out of five, questions 1, 2 and 5, make the 60%.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.53;5;0;60%"));
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fractions égales et produits en croix "));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(800);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise53::leaving_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("mid-drag") << 0;
    QTest::newRow("mid-slide") << 1;
    QTest::newRow("after a check") << 2;
}

void TestExercise53::leaving()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 6, QStringLiteral("Linux")});
    Exercise53* ex = enter(d, 10);
    QVERIFY(ex);
    selectEqual(d, ex, true);
    QVERIFY(d.click(QStringLiteral("activite.correc.btValider")));
    d.advance(400);
    if (moment == 2) {
        // Stops the exercise directly while the correction is showing, without passing through the
        // next question.
        ex->stopExo();
    } else {
        // The other two cases need tiles to drag, so the stage is clicked to go on from the
        // selection to the cross products of question 2.
        d.clickAt(QPointF(20, 760));
        d.advance(700);
        if (moment == 0) {
            scenario::stopMidDrag(d, QStringLiteral("activite.b2"), *ex, *ex->tiles());
        } else {
            scenario::quitMidSlide(d, QStringLiteral("activite.b1"), QStringLiteral("activite.z1"));
        }
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

QTEST_MAIN(TestExercise53)
#include "tst_exercise53.moc"
