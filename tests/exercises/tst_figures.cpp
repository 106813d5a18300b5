/*
 * Checks the figure helpers by direct calls, with no game running: the figure for each question,
 * its French wording, the split of a fraction into copies, and whether a colouring is worth the
 * fraction asked. The colouring model is then driven through cuts, copies and marks, its return
 * values telling when a limit refuses a change. The last tests build real views with makeView and
 * measure them; there a view's state number stands for a count of parts or copies, which must
 * agree with the model's ranges.
 */
#include "exercises/menu2/Figures.h"
#include "support/FigureClicks.h"
#include "views/ViewFactory.h"

#include <QTest>

// The figures of menu 2 on their own: kinds, names, unit texts, reading copies, the colouring
// model and check, and the views' equal parts.
class TestFigures : public QObject {
    Q_OBJECT

private slots:
    void kindByQuestion();
    void names_data();
    void names();
    void uniteTexts_data();
    void uniteTexts();
    void readingCopies_data();
    void readingCopies();
    void colouringCheck_data();
    void colouringCheck();
    void colouringModel();
    void marksFollowWhatIsShown();
    void partsAreEqual_data();
    void partsAreEqual();
    void colouringViewStates();
};

void TestFigures::kindByQuestion()
{
    using figures::Kind;
    // The kinds come round every three questions, counted from 1: question 5 gives (5 - 1) % 3 =
    // 1, so Polygone.
    const Kind cycle[] = {Kind::Disque, Kind::Polygone, Kind::Rectangle};
    for (int q = 1; q <= 21; ++q)
        QCOMPARE(figures::kindFor(q), cycle[(q - 1) % 3]);
}

void TestFigures::names_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("name");
    // The list starts at d = 2, hence the index d - 2. Both 2 and 4 give a square, so a name
    // doesn't identify its d.
    const char* names[] = {"carré", "triangle", "carré", "pentagone", "hexagone", "heptagone", "octogone", "ennéagone", "décagone"};
    for (int d = 2; d <= 10; ++d)
        QTest::addRow("%d", d) << d << QString::fromUtf8(names[d - 2]);
}

void TestFigures::names()
{
    QFETCH(int, d);
    QFETCH(QString, name);
    QCOMPARE(figures::retrouveNom(d), name);
}

void TestFigures::uniteTexts_data()
{
    using figures::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("text");
    const QString colon = QStringLiteral(" :"), dot = QStringLiteral(".");
    QTest::newRow("disc, 11") << Kind::Disque << 4 << colon << QStringLiteral("L'unité est le disque :");
    QTest::newRow("rectangle, 11") << Kind::Rectangle << 7 << colon << QStringLiteral("L'unité est le rectangle :");
    QTest::newRow("disc, 14") << Kind::Disque << 3 << dot << QStringLiteral("L'unité est le disque.");
    QTest::newRow("rectangle, 14") << Kind::Rectangle << 9 << dot << QStringLiteral("L'unité est le rectangle.");
    // The article is stored with the name because French elides it before a vowel or a silent h:
    // "l'octogone", "l'hexagone", but "le pentagone". The ending is appended as passed, including
    // the space before the colon.
    const char* article[] = {"le carré", "le triangle", "le carré", "le pentagone", "l'hexagone", "l'heptagone",
                             "l'octogone", "l'ennéagone", "le décagone"};
    for (int d = 2; d <= 10; ++d) {
        const QString unit = QStringLiteral("L'unité est ") + QString::fromUtf8(article[d - 2]);
        QTest::addRow("polygon %d, 11", d) << Kind::Polygone << d << colon << unit + colon;
        if (d < 10)
            QTest::addRow("polygon %d, 14", d) << Kind::Polygone << d << dot << unit + dot;
    }
}

void TestFigures::uniteTexts()
{
    QFETCH(figures::Kind, kind);
    QFETCH(int, d);
    QFETCH(QString, ending);
    QFETCH(QString, text);
    QCOMPARE(figures::uniteText(kind, d, ending), text);
}

void TestFigures::readingCopies_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<std::vector<int>>("parts");
    // Whole copies of d parts come first, then what is left: 29 tenths make 10, 10 and 9. An exact
    // multiple adds no empty copy at the end, so 6 thirds make 3 and 3.
    QTest::newRow("n < d") << 3 << 5 << std::vector<int>{3};
    QTest::newRow("n = d") << 4 << 4 << std::vector<int>{4};
    QTest::newRow("n = d + 1") << 5 << 4 << std::vector<int>{4, 1};
    QTest::newRow("n = 2d") << 6 << 3 << std::vector<int>{3, 3};
    QTest::newRow("n = 2d + 1") << 7 << 3 << std::vector<int>{3, 3, 1};
    QTest::newRow("n = 3d - 1") << 29 << 10 << std::vector<int>{10, 10, 9};
    QTest::newRow("halves, 3d - 1") << 5 << 2 << std::vector<int>{2, 2, 1};
}

void TestFigures::readingCopies()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(std::vector<int>, parts);
    QCOMPARE(figures::readingParts(n, d), parts);
}

void TestFigures::colouringCheck_data()
{
    QTest::addColumn<int>("coloured");
    QTest::addColumn<int>("perCopy");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("right");
    // A colouring is right when coloured / perCopy equals n / d, even if the figure is cut
    // differently: 6 of 8 matches 3/4 since 6 x 4 = 24 = 3 x 8, while 5 of 8 gives 20 against 24.
    QTest::newRow("6 of 8 for 3/4") << 6 << 8 << 3 << 4 << true;
    QTest::newRow("5 over copies cut in 4 for 5/4") << 5 << 4 << 5 << 4 << true;
    QTest::newRow("2 of 4 for 1/2") << 2 << 4 << 1 << 2 << true;
    QTest::newRow("10 over copies cut in 6 for 5/3") << 10 << 6 << 5 << 3 << true;
    QTest::newRow("5 of 8 for 3/4") << 5 << 8 << 3 << 4 << false;
    QTest::newRow("4 over copies cut in 4 for 5/4") << 4 << 4 << 5 << 4 << false;
    QTest::newRow("whole for 7/7") << 3 << 3 << 7 << 7 << true;
}

void TestFigures::colouringCheck()
{
    QFETCH(int, coloured);
    QFETCH(int, perCopy);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(bool, right);
    QCOMPARE(figures::colouringRight(coloured, perCopy, n, d), right);
}

void TestFigures::colouringModel()
{
    figures::Colouring c;
    // A new model starts at the lower limits, one copy cut in 2, so both decreasing calls are
    // refused. The loop then makes eight cuts, from 2 up to the upper limit of 10.
    QCOMPARE(c.cut(), 2);
    QCOMPARE(c.copies(), 1);
    QVERIFY(!c.cutLess());
    QVERIFY(!c.removeCopy());
    for (int k = 3; k <= 10; ++k)
        QVERIFY(c.cutMore());
    QVERIFY(!c.cutMore());
    QCOMPARE(c.cut(), 10);
    QVERIFY(c.addCopy());
    QVERIFY(c.addCopy());
    QVERIFY(!c.addCopy());
    QCOMPARE(c.copies(), 3);
    // The result of toggle is the mark's new state, not whether the call succeeded: true when the
    // part becomes coloured, false when it is cleared. Indices outside the shown copies and parts
    // also give false and colour nothing. Both indices start at 0, so three copies end at 2 and
    // ten parts at 9.
    QVERIFY(c.toggle(2, 9));
    QVERIFY(!c.toggle(2, 9));
    QVERIFY(!c.toggle(3, 0));  // no such copy
    QVERIFY(!c.toggle(0, 10));  // no such part
    QCOMPARE(c.coloured(), 0);

    figures::Colouring poly(7);
    QCOMPARE(poly.cut(), 7);
}

void TestFigures::marksFollowWhatIsShown()
{
    figures::Colouring c(4);
    c.addCopy();
    c.toggle(0, 0);
    c.toggle(0, 1);
    c.toggle(1, 3);
    QCOMPARE(c.compteParts(0), 2);
    QCOMPARE(c.compteParts(1), 1);
    QCOMPARE(c.coloured(), 3);
    // A removed copy takes its marks; the one added in its place comes uncoloured.
    QVERIFY(c.removeCopy());
    QCOMPARE(c.coloured(), 2);
    QVERIFY(c.addCopy());
    QCOMPARE(c.compteParts(1), 0);
    QVERIFY(!c.marked(1, 3));
    // A new cut clears every mark.
    QVERIFY(c.cutMore());
    QCOMPARE(c.coloured(), 0);
    // Part 4 exists only because the cut has just gone from 4 to 5. Going back to 4 must drop this
    // mark, or coloured() would count a part that is no longer shown.
    QVERIFY(c.toggle(1, 4));
    QVERIFY(c.cutLess());
    QCOMPARE(c.coloured(), 0);
}

void TestFigures::partsAreEqual_data()
{
    QTest::addColumn<QString>("view");
    for (const char* v : {"Rec", "Disque", "Poly"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

void TestFigures::partsAreEqual()
{
    QFETCH(QString, view);
    std::unique_ptr<View> f(makeView(view));
    QCOMPARE(f->stateCount(), 9);
    for (int s = 1; s <= 9; ++s) {
        f->gotoState(s);
        // State s shows s + 1 parts, b1 to b(s + 1), so the nine states cover cuts of 2 to 10. In
        // state 3 the parts are b1 to b4, and b5 must be missing.
        QVERIFY(!f->child(QStringLiteral("b%1").arg(s + 2)));
        const double first = figureclicks::area(f->child(u"b1"));
        // The area is a divisor below, so an empty or tiny first part has to be ruled out before
        // the ratios mean anything. The 2 % leeway then absorbs small differences between drawn
        // shapes.
        QVERIFY(first > 100);
        for (int p = 1; p <= s + 1; ++p) {
            View* part = f->child(QStringLiteral("b%1").arg(p));
            QVERIFY2(part, qPrintable(QStringLiteral("state %1, part %2").arg(s).arg(p)));
            QVERIFY(std::abs(figureclicks::area(part) / first - 1) < 0.02);
        }
    }
}

void TestFigures::colouringViewStates()
{
    for (const char* name : {"Rec3", "Disque3", "Poly3"}) {
        std::unique_ptr<View> v(makeView(QString::fromLatin1(name)));
        QCOMPARE(v->stateCount(), 3);
        // The state is the number of copies shown. The add button goes at three copies and the
        // remove button at one, the same limits at which the model refuses addCopy and removeCopy.
        QVERIFY(v->child(u"figure1") && !v->child(u"figure2") && v->child(u"btAdd") && !v->child(u"btRemove"));
        v->gotoState(2);
        QVERIFY(v->child(u"figure2") && !v->child(u"figure3") && v->child(u"btAdd") && v->child(u"btRemove"));
        v->gotoState(3);
        QVERIFY(v->child(u"figure3") && !v->child(u"btAdd") && v->child(u"btRemove"));
        QVERIFY(v->child(u"btPlus") && v->child(u"btMoins"));
        // Copies keep their order, a quarter of a copy apart.
        const double x1 = v->child(u"figure1")->x(), x2 = v->child(u"figure2")->x(), x3 = v->child(u"figure3")->x();
        QVERIFY(x1 < x2 && x2 < x3);
        QCOMPARE(x3 - x2, x2 - x1);
        // From one left edge to the next is a copy's width plus a quarter: copies 100 wide stand
        // about 125 apart.
        QVERIFY(std::abs((x2 - x1) / v->child(u"figure1")->width() - 1.25) < 0.03);
    }
    std::unique_ptr<View> u(makeView(QStringLiteral("Unite")));
    QCOMPARE(u->stateCount(), 3);
    u->gotoState(3);
    QVERIFY(u->child(u"polygone"));
    QCOMPARE(u->child(u"polygone")->stateCount(), 9);
}

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
