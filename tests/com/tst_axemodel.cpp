/*
 * Checks the functions that lay out a graduated line: where its graduations fall, which are long
 * and labelled, how a typed abscissa is read, where an x position snaps and how a row of texts is
 * kept from overlapping. Qt Test runs a test slot once per row of its _data function, and the test
 * fetches the columns by name. A test that needs a line builds its own with axe::graduate, so no
 * state passes between tests. Numbers go in as text with a decimal point and come out in labels
 * with a decimal comma.
 */
#include "com/Geom/AxeModel.h"

#include <QTest>

#include <cmath>

// The graduated line as a model: its geometry, labels, marks and snapping.
class TestAxeModel : public QObject {
    Q_OBJECT
private slots:
    void spacing_data();
    void spacing();
    void wholeSteps_data();
    void wholeSteps();
    void labels_data();
    void labels();
    void abscissa_data();
    void abscissa();
    void snap_data();
    void snap();
    void valueTexts_data();
    void valueTexts();
    void easingSettles();
    void rowOfTexts_data();
    void rowOfTexts();
};

void TestAxeModel::spacing_data()
{
    QTest::addColumn<bool>("demi");
    QTest::addColumn<double>("espace");
    QTest::addColumn<double>("decalage");
    // Both rows end at 610, which is 20 short of the width of 630. The half-line starts at 0, so
    // its ten steps are 610 / 10 = 61 wide; the line starts at 10, so they are (610 - 10) / 10 =
    // 60 wide.
    QTest::newRow("half-line") << true << 61.0 << 0.0;
    QTest::newRow("line") << false << 60.0 << 10.0;
}

void TestAxeModel::spacing()
{
    QFETCH(bool, demi);
    QFETCH(double, espace);
    QFETCH(double, decalage);
    const axe::Graduations g = axe::graduate(630, demi, 10, QStringLiteral("0"), 0.1);
    QCOMPARE(g.espace, espace);
    QCOMPARE(g.decalage, decalage);
    // Ten steps have eleven graduations, since both ends count.
    QCOMPARE(g.positions.size(), size_t(11));
    QCOMPARE(g.positions.front(), decalage);
    QCOMPARE(g.positions.back(), 610.0);
}

void TestAxeModel::wholeSteps_data()
{
    QTest::addColumn<double>("q");
    // A row value must have exactly the column's type, hence the LL suffix on the counts below.
    QTest::addColumn<qlonglong>("steps");
    // In doubles 0.7 / 0.1 is 6.999999999999999, so a plain floor would give 6. The count has to
    // forgive such a tiny shortfall.
    QTest::newRow("0.7 / 0.1") << 0.7 / 0.1 << 7LL;
    QTest::newRow("2.4 / 0.1") << 2.4 / 0.1 << 24LL;
    QTest::newRow("a hair above") << 7.0000001 << 7LL;
    QTest::newRow("well below") << 6.99 << 6LL;
    // This is 0.000002 below 7 and must already count as 6, which sets an upper bound on the
    // tolerance.
    QTest::newRow("just outside the tolerance") << 6.999998 << 6LL;
    QTest::newRow("whole") << 3.0 << 3LL;
}

void TestAxeModel::wholeSteps()
{
    QFETCH(double, q);
    QFETCH(qlonglong, steps);
    QCOMPARE(axe::wholeSteps(q), steps);
}

void TestAxeModel::labels_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QString>("first");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("longTicks");  // "graduation=label"
    // Long graduations stand on multiples of the next larger decimal unit: ten thousandths make
    // 0,01, so indexes 0, 10 and 20 are long.
    QTest::newRow("21 thousandths") << 21 << "0" << 0.001 << QStringList{"0=0", "10=0,01", "20=0,02"};
    QTest::newRow("from the text of 7 x 0.1") << 15 << axe::valueText(7 * 0.1) << 0.1 << QStringList{"3=1", "13=2"};
    // 0.7 + 3 x 0.1 reaches 1 at index 3, and 2 comes ten steps later. The row above starts from
    // 0.7000000000000001 and must give the same labels, so rounding noise in the start may not
    // move them.
    QTest::newRow("from \"0.7\"") << 15 << "0.7" << 0.1 << QStringList{"3=1", "13=2"};
    QTest::newRow("from \"2.4\"") << 21 << "2.4" << 0.1 << QStringList{"6=3", "16=4"};
    QTest::newRow("hundredths at every tenth") << 18 << "0.95" << 0.01 << QStringList{"5=1", "15=1,1"};
    QTest::newRow("thousandths at every hundredth")
        << 21 << "0.333" << 0.001 << QStringList{"7=0,34", "17=0,35"};
    // For steps that are unit fractions the long graduations are the whole numbers: four quarters,
    // three thirds or six sixths apart.
    QTest::newRow("quarters") << 13 << "0" << 0.25 << QStringList{"0=0", "4=1", "8=2", "12=3"};
    QTest::newRow("thirds") << 10 << "0" << 1.0 / 3 << QStringList{"0=0", "3=1", "6=2", "9=3"};
    QTest::newRow("sixths from 5") << 19 << axe::valueText(30 * (1.0 / 6)) << 1.0 / 6
                                   << QStringList{"0=5", "6=6", "12=7", "18=8"};
}

void TestAxeModel::labels()
{
    QFETCH(int, nb);
    QFETCH(QString, first);
    QFETCH(double, step);
    QFETCH(QStringList, longTicks);
    const axe::Graduations g = axe::graduate(630, false, nb, first, step);
    QStringList got;
    // Long graduations are gathered with their index, so a missing or extra one fails the
    // comparison just as a wrong label does.
    for (size_t i = 0; i < g.ticks.size(); ++i)
        if (g.ticks[i].isLong)
            got << QStringLiteral("%1=%2").arg(i).arg(g.ticks[i].label);
    QCOMPARE(got, longTicks);
}

void TestAxeModel::abscissa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("longMark");
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("deno");
    // A denominator of 1 is dropped from the display, yet the long mark stays off because the text
    // was typed as a fraction. The plain "2" below does get it.
    QTest::newRow("3/1") << "3/1" << 3.0 << false << "3" << "";
    QTest::newRow("2") << "2" << 2.0 << true << "2" << "";
    QTest::newRow("0.25") << "0.25" << 0.25 << false << "0,25" << "";
    QTest::newRow("7/4") << "7/4" << 1.75 << false << "7" << "4";
    QTest::newRow("9/6 is a fraction, never 9") << "9/6" << 1.5 << false << "9" << "6";
    QTest::newRow("a whole number a hair off") << axe::valueText(10 * 0.1) << 1.0 << true << "1" << "";
}

void TestAxeModel::abscissa()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, longMark);
    QFETCH(QString, num);
    QFETCH(QString, deno);
    const axe::Abscisse a = axe::readAbscisse(text);
    QCOMPARE(a.value, value);
    QCOMPARE(a.longMark, longMark);
    QCOMPARE(a.num, num);
    QCOMPARE(a.deno, deno);
    // On a line of quarters from 0, it stands on the graduation of its value.
    const axe::Graduations quarters = axe::graduate(630, false, 13, QStringLiteral("0"), 0.25);
    // The index on a line of quarters is the value times 4, so 7/4 stands on graduation 7. The
    // guard leaves out values that fall between two quarters, for which there is no position to
    // compare.
    if (value * 4 == std::round(value * 4))
        QCOMPARE(axe::pointX(quarters, a.value), quarters.positions[size_t(std::lround(value * 4))]);
}

void TestAxeModel::snap_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("valeur");
    // With a spacing of 40 the graduations are at 10, 50, 90 and so on, and the midpoints at 30,
    // 70 and so on. A target catches x within less than a quarter step, 10: 56 is 6 away from 50,
    // and 62 is 8 away from 70, but 60 is exactly 10 from both and catches neither.
    QTest::newRow("56: graduation 1") << 56.0 << true << 50.0 << "0.1";
    QTest::newRow("62: midpoint of 1 and 2") << 62.0 << true << 70.0 << "0.15000000000000002";
    QTest::newRow("60: a quarter from both") << 60.0 << false << 0.0 << "";
    QTest::newRow("on graduation 0") << 10.0 << true << 10.0 << "0";
    QTest::newRow("short of the last window") << 419.0 << true << 410.0 << "1";
    QTest::newRow("a quarter past the last") << 420.0 << false << 0.0 << "";
}

void TestAxeModel::snap()
{
    QFETCH(double, x);
    QFETCH(bool, found);
    QFETCH(double, target);
    QFETCH(QString, valeur);
    const axe::Graduations g = axe::graduate(430, false, 10, QStringLiteral("0"), 0.1);
    QCOMPARE(g.espace, 40.0);
    const axe::Snap s = axe::snap(g, x);
    QCOMPARE(s.found, found);
    // When nothing is found, x and valeur are left unchecked; the target columns of those rows are
    // mere fillers.
    if (found) {
        QCOMPARE(s.x, target);
        QCOMPARE(s.valeur, valeur);
    }
}

void TestAxeModel::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.7") << 0.7 << "0.7";
    // The text keeps the digits needed to read the same double back, so this product does not
    // collapse to 0.7.
    QTest::newRow("7 x 0.1") << 7 * 0.1 << "0.7000000000000001";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("thousandth") << 0.001 << "0.001";
    QTest::newRow("small, never with an exponent") << 0.00001 << "0.00001";
}

void TestAxeModel::valueTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The text comparison is the strict one here: QCOMPARE on doubles allows a small relative
    // difference and would accept 0.7 for 0.7000000000000001.
    QCOMPARE(axe::valueText(value), text);
    QCOMPARE(text.toDouble(), value);
}

void TestAxeModel::easingSettles()
{
    double x = 0;
    int frames = 0;
    // The loop ends on exact equality, so the easing must land on 40 and not just come near it.
    // The cap of 100 frames stops a run that never lands.
    while (x != 40 && frames < 100) {
        const double next = axe::easeStep(x, 40);
        QVERIFY(next > x);
        x = next;
        ++frames;
    }
    QCOMPARE(x, 40.0);
    QVERIFY(frames < 10);
    // The last half unit is covered in a single step, which is what lets the loop above finish.
    QCOMPARE(axe::easeStep(39.5, 40), 40.0);
}

using Spans = std::vector<axe::Span>;
// Lets a vector of spans travel through the test table as a column value.
Q_DECLARE_METATYPE(Spans)

// A row of texts under the line, bounds 0 to 500: the centres that stay, the fixed texts shown.
void TestAxeModel::rowOfTexts_data()
{
    QTest::addColumn<Spans>("points");
    QTest::addColumn<Spans>("fixed");
    QTest::addColumn<QList<double>>("centres");  // empty: only checked clear
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("clear texts stay centred") << Spans{{100, 60}, {300, 60}} << Spans{{200, 50}}
                                              << QList<double>{100, 300} << QList<bool>{true};
    // The text covers 210 to 290 and the label 160 to 220, so they overlap by 10. Moving the
    // centre to 260 or beyond clears the label, which therefore stays shown.
    QTest::newRow("slides off a neighbouring label") << Spans{{250, 80}} << Spans{{190, 60}} << QList<double>{}
                                                     << QList<bool>{true};
    // Here both are centred on 200. The point's text keeps its place and the fixed one is hidden.
    QTest::newRow("on its label's own place, covers it") << Spans{{200, 80}} << Spans{{200, 60}}
                                                         << QList<double>{200} << QList<bool>{false};
    // Two texts 80 wide need centres at least 80 apart, but these points are only 25 apart.
    QTest::newRow("neighbours spread apart") << Spans{{225, 80}, {250, 80}} << Spans{} << QList<double>{}
                                             << QList<bool>{};
    QTest::newRow("three on one place") << Spans{{250, 80}, {250, 60}, {250, 80}} << Spans{} << QList<double>{}
                                        << QList<bool>{};
    // Side by side against the bound of 500, the two texts fill 340 to 500. The label at 400 to
    // 460 has no room left and must be hidden.
    QTest::newRow("kept in at the end") << Spans{{480, 80}, {495, 80}} << Spans{{430, 60}} << QList<double>{}
                                        << QList<bool>{false};
}

void TestAxeModel::rowOfTexts()
{
    QFETCH(Spans, points);
    QFETCH(Spans, fixed);
    QFETCH(QList<double>, centres);
    QFETCH(QList<bool>, shown);
    const axe::RowLayout row = axe::layRow(points, fixed, 0, 500);
    // fixedShown holds one flag per fixed text, in the order they were passed.
    QCOMPARE(row.fixedShown, std::vector<bool>(shown.begin(), shown.end()));
    if (!centres.isEmpty())
        QCOMPARE(row.centres, std::vector<double>(centres.begin(), centres.end()));
    // Gathers what would really be drawn: the points' texts at their new centres, then the fixed
    // texts still shown, which keep their given place.
    Spans all;
    for (size_t i = 0; i < points.size(); ++i) {
        all.push_back({row.centres[i], points[i].width});
        QVERIFY(all.back().left() >= 0 && all.back().right() <= 500);
    }
    for (size_t f = 0; f < fixed.size(); ++f)
        if (row.fixedShown[f])
            all.push_back(fixed[f]);
    // Compares each pair once. Texts may touch, since one's right edge may equal the other's left
    // edge.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            QVERIFY2(all[i].right() <= all[j].left() || all[j].right() <= all[i].left(),
                     qPrintable(QStringLiteral("texts %1 and %2 overlap").arg(i).arg(j)));
    // A text slid off a fixed one still stands over its point.
    if (fixed.size() == 1 && points.size() == 1)
        QVERIFY(std::abs(row.centres[0] - points[0].centre) <= points[0].width / 2);
}

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestAxeModel)
#include "tst_axemodel.moc"
