/*
 * Checks how a number's digits split into the terms of a sum, then plays the exercise on a
 * simulated stage, once restricted to tenths and once with longer sums. The runs don't depend on
 * what the game draws: they read the current digits from the exercise object and work out the
 * expected answer or term count at each question. A question goes in one order: look at what is
 * shown, fill the two box fields, validate, then press a bare point of the stage to move on.
 */
#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise76.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/ToggleRun.h"
#include "views/Palette.h"

#include <QTest>

#include <set>

// Exercise 76: the terms of the sum, then runs where the sum and its box are drawn afresh.
class TestExercise76 : public QObject {
    Q_OBJECT

private slots:
    void terms_data();
    void terms();
    void playedWithTenthsOnly();
    void sumsCentredWithTheirBox();
};

Q_DECLARE_METATYPE(placevalue::Digits)

void TestExercise76::terms_data()
{
    QTest::addColumn<placevalue::Digits>("digits");
    QTest::addColumn<QList<int>>("flat");  // digit, power, digit, power...
    // Index i goes with the power 10 to the i, units first: 3, 0, 7, 0, 2 gives 3 with 1, 7 with
    // 100 and 2 with 10000. A zero digit yields no term, so 10 and 1000 are absent.
    QTest::newRow("units first") << placevalue::Digits{3, 0, 7, 0, 2} << QList<int>{3, 1, 7, 100, 2, 10000};
    QTest::newRow("no units") << placevalue::Digits{0, 4, 0, 5, 0} << QList<int>{4, 10, 5, 1000};
    QTest::newRow("tenths") << placevalue::Digits{6, 3, 0, 0, 0} << QList<int>{6, 1, 3, 10};
}

void TestExercise76::terms()
{
    QFETCH(placevalue::Digits, digits);
    QFETCH(QList<int>, flat);
    QList<int> got;
    for (const auto& t : ex76::terms(digits))
        got << t[0] << t[1];
    QCOMPARE(got, flat);
}

namespace {
const QStringList kBox{QStringLiteral("activite.Rep76.t1"), QStringLiteral("activite.Rep76.t2")};
}

void TestExercise76::playedWithTenthsOnly()
{
    Driver d({QSize(1280, 800), 76, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 3, 3);
    QCOMPARE(d.scene.screen(), 36);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.76"));
    // The cast is unchecked; the idExo comparison above guards it, since QCOMPARE leaves the test
    // on a mismatch.
    auto* ex = static_cast<Exercise76*>(d.scene.exercice());
    for (auto b : {"menu.b2", "menu.b3", "menu.b4"})
        QVERIFY(d.click(QString::fromLatin1(b)));
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.val")), QStringLiteral("10"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));

    // Two terms, a whole number and tenths; only the second begins with " + ".
    auto sumIsShown = [&] {
        // The checks in this lambda return from the lambda alone: a mismatch marks the test as
        // failed, but the run below carries on.
        const auto& c = ex->current();
        QCOMPARE(d.text(QStringLiteral("activite.affichage.terme1.chiffre")), QString::number(c[0]));
        QVERIFY(!d.find(QStringLiteral("activite.affichage.terme1.plus")));
        QCOMPARE(d.text(QStringLiteral("activite.affichage.terme2.plus")), QStringLiteral(" + "));
        QCOMPARE(d.text(QStringLiteral("activite.affichage.terme2.chiffre")), QString::number(c[1]));
        QCOMPARE(d.text(QStringLiteral("activite.affichage.terme2.puissance")), QStringLiteral("10"));
        QVERIFY(!d.find(QStringLiteral("activite.affichage.terme3")));
        QCOMPARE(d.scene.textCible.data(), d.find(kBox[0]));
        QCOMPARE(d.scene.maxChar, 5);
    };
    auto ref = [&] { return placevalue::reference(ex->current()); };

    // 1: refused, then right over 100.
    sumIsShown();
    togglerun::typeDigits(d, QStringLiteral("6"));
    togglerun::refusedByFlash(d);
    QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
    // An equal fraction is accepted: digits 6 and 3 make 63/10, typed here as 630 over 100. The
    // delete press before it clears the lone 6, which would otherwise stay in front of the
    // numerator.
    togglerun::answerAndValidate(d, kBox, {QString::number(ref().num * 10), QStringLiteral("100")});
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    // A QPointer turns null when its object is deleted, so the check below proves the old box
    // destroyed and not merely hidden.
    QPointer<View> firstBox = d.find(QStringLiteral("activite.Rep76"));
    d.clickAt(QPointF(30, 790));
    d.advance(50);
    QVERIFY(!firstBox);  // a new box with each question

    // 2: wrong; a press on a box field during the correction changes nothing.
    sumIsShown();
    // With the numerator one too high and the denominator right, the two fields are judged apart:
    // the first turns red, the second keeps the tint of a right field.
    togglerun::answerAndValidate(d, kBox, {QString::number(ref().num + 1), QString::number(ref().den)}, 100);
    d.click(kBox[1]);
    d.advance(400);
    QCOMPARE(d.scene.numQuestion, 2);
    QCOMPARE(d.text(QStringLiteral("activite.correction.msg")), decimalanswer::wrong);
    QCOMPARE(d.find(kBox[0])->tintColor(), Palette::red);
    QCOMPARE(d.find(kBox[1])->tintColor(), Palette::fieldRight);
    QCOMPARE(d.text(QStringLiteral("activite.correction.t7")), QStringLiteral("10"));
    d.clickAt(QPointF(30, 790));

    togglerun::answerAll(d, 3, kBox, [&] {
        sumIsShown();
        return QStringList{QString::number(ref().num), QString::number(ref().den)};
    });
    // One wrong answer in five gives 80 %: question 2 counts against the pupil, the refused entry
    // of question 1 does not.
    togglerun::endRedoAndClose(d, QStringLiteral("80 %"), QStringLiteral("22;MARTIN;Zo\u00E9;Ex.76;5;1,0,0,0,10;80%"),
                               {0, QVariantList{1, 1, 1, 1}, 10});
}

void TestExercise76::sumsCentredWithTheirBox()
{
    Driver d({QSize(1024, 768), 17, QStringLiteral("Linux")});
    togglerun::enterMenu(d, 3, 3);
    auto* ex = static_cast<Exercise76*>(d.scene.exercice());
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    std::set<size_t> sizes;
    for (int q = 1; q <= 10; ++q) {
        const size_t n = ex76::terms(ex->current()).size();
        sizes.insert(n);
        QVERIFY(d.find(QStringLiteral("activite.affichage.terme%1").arg(n)));
        QVERIFY(!d.find(QStringLiteral("activite.affichage.terme%1").arg(n + 1)));
        const QRectF sum = d.bounds(QStringLiteral("activite.affichage"));
        const QRectF box = d.bounds(QStringLiteral("activite.Rep76"));
        const QRectF zone = d.bounds(QStringLiteral("activite.zone"));
        // Sum and box touch and are centred as one block: a sum from 200 to 500 with a box from
        // 500 to 600 needs a zone centred on 400.
        QVERIFY(qAbs(sum.right() - box.left()) < 1);
        QVERIFY(qAbs((sum.left() + box.right()) / 2 - zone.center().x()) < 1);
        QVERIFY(qAbs(box.height() - 1.15 * sum.height()) < 1);
        QVERIFY(qAbs(sum.center().y() - box.center().y()) < 1);
        // 1 over 10 need not be right; any complete answer brings the correction and lets the run
        // reach the next layout.
        togglerun::answerAndValidate(d, kBox, {QStringLiteral("1"), QStringLiteral("10")});
        if (q < 10)
            d.clickAt(QPointF(20, 760));
    }
    // Both lengths must have come up within the ten questions, and no other, or the centring would
    // have been measured on one kind of sum.
    QCOMPARE(sizes, (std::set<size_t>{2, 3}));
    // Leaving at the last correction's end, through the end panel.
    d.clickAt(QPointF(20, 760));
    QVERIFY(!d.find(QStringLiteral("activite.affichage")) && !d.find(QStringLiteral("activite.Rep76")));
    d.advance(700);
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
}

QTEST_MAIN(TestExercise76)
#include "tst_exercise76.moc"
