/*
 * Pins down table toggling with data rows and fixed seeds, using no application object. Button
 * presses are replayed on a Toggles value, whose flags, all-button state and cover are compared
 * once the last press is done. The same kind of flag list then goes to the functions that write
 * the settings text and pick the chosen values. The picked values come back in an order the tests
 * do not rely on, so they are compared by count or after sorting.
 */
#include "exercises/shared/TableToggleFlow.h"

#include <QTest>

#include <map>

// The table-toggle frame's rules without a scene: toggles, all-button and cover, the settings
// text and the cycle through the chosen values.
class TestTableToggle : public QObject {
    Q_OBJECT

private slots:
    void toggleSequences_data();
    void toggleSequences();
    void settingsText_data();
    void settingsText();
    void cycleThroughChosen();
    void recupDenosKeepsChosenOnly_data();
    void recupDenosKeepsChosenOnly();
};

// The rows fix one rule for allState: it changes only when the flags become all on (2) or all off
// (1), and anything between keeps the last state. So 1,0,1,1 has state 2 when reached from all on,
// while 1,1,0 reached from all off has state 1. In state 2 the all-button turns everything off, in
// state 1 everything on. The cover is expected only when no toggle is on.
void TestTableToggle::toggleSequences_data()
{
    QTest::addColumn<QList<int>>("start");
    // Presses: k for toggle k, 0 for the all-button.
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("allState");
    QTest::addColumn<bool>("cover");
    QTest::newRow("all on opens in state 2") << QList<int>{1, 1, 1, 1} << QList<int>{} << QList<int>{1, 1, 1, 1} << 2
                                             << false;
    QTest::newRow("one off opens in state 1") << QList<int>{1, 1, 1, 0} << QList<int>{} << QList<int>{1, 1, 1, 0} << 1
                                              << false;
    QTest::newRow("one off from all on keeps state 2")
        << QList<int>{1, 1, 1, 1} << QList<int>{2} << QList<int>{1, 0, 1, 1} << 2 << false;
    QTest::newRow("then the all-button turns all off")
        << QList<int>{1, 1, 1, 1} << QList<int>{2, 0} << QList<int>{0, 0, 0, 0} << 1 << true;
    QTest::newRow("and again all on") << QList<int>{1, 1, 1, 1} << QList<int>{2, 0, 0} << QList<int>{1, 1, 1, 1} << 2
                                      << false;
    QTest::newRow("on one by one") << QList<int>{0, 0, 0} << QList<int>{1, 2, 3} << QList<int>{1, 1, 1} << 2 << false;
    QTest::newRow("one by one, half way keeps state 1")
        << QList<int>{0, 0, 0} << QList<int>{1, 2} << QList<int>{1, 1, 0} << 1 << false;
    // Presses 1, 2, 3 bring the state to 2 and the same three presses undo them. The state falls
    // back to 1 only with the third, when no flag is left on.
    QTest::newRow("last one off") << QList<int>{0, 0, 0} << QList<int>{1, 2, 3, 1, 2, 3} << QList<int>{0, 0, 0} << 1
                                  << true;
    QTest::newRow("all off, then one on, keeps state 1")
        << QList<int>{1, 1} << QList<int>{0, 2} << QList<int>{0, 1} << 1 << false;
}

void TestTableToggle::toggleSequences()
{
    QFETCH(QList<int>, start);
    QFETCH(QList<int>, presses);
    QFETCH(QList<int>, flags);
    QFETCH(int, allState);
    QFETCH(bool, cover);
    tabletoggle::Toggles t({start.begin(), start.end()});
    // Toggles are numbered from 1, which leaves 0 free to stand for the all-button in the data.
    for (int p : presses) {
        if (p == 0)
            t.switchAll();
        else
            t.select(p);
    }
    QCOMPARE(QList<int>(t.flags().begin(), t.flags().end()), flags);
    QCOMPARE(t.allState(), allState);
    QCOMPARE(t.cover(), cover);
}

void TestTableToggle::settingsText_data()
{
    const QStringList powers{"10", "100", "1 000", "10 000"};
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all on") << QList<int>{1, 1, 1, 1} << powers << "10 ; 100 ; 1 000 ; 10 000";
    QTest::newRow("10 and 1 000") << QList<int>{1, 0, 1, 0} << powers << "10 ; 1 000";
    QTest::newRow("the last alone") << QList<int>{0, 0, 0, 1} << powers << "10 000";
    QTest::newRow("last off cuts the trailing separator") << QList<int>{1, 1, 1, 0} << powers << "10 ; 100 ; 1 000";
    QTest::newRow("three flags over three tables") << QList<int>{1, 1, 1} << powers.mid(0, 3) << "10 ; 100 ; 1 000";
    QTest::newRow("three flags, third off") << QList<int>{0, 1, 0} << powers.mid(0, 3) << "100";
    // Flags and texts are paired by position and the lists may differ in length: the third text
    // has no flag here and is left out rather than read past the end.
    QTest::newRow("a missing flag counts off") << QList<int>{1, 1} << powers.mid(0, 3) << "10 ; 100";
}

void TestTableToggle::settingsText()
{
    QFETCH(QList<int>, flags);
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    QCOMPARE(tabletoggle::recupDenoString({flags.begin(), flags.end()}, texts), expected);
}

void TestTableToggle::cycleThroughChosen()
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        Random r(seed);
        const auto chosen = tabletoggle::recupDenos(r, {1, 0, 1, 1}, {10, 100, 1000, 10000});
        QCOMPARE(int(chosen.size()), 3);
        std::map<int, int> uses;
        // Ten draws over three values wrap round: indices 0, 3, 6 and 9 give chosen[0], hence 4
        // uses, and the other two get 3 each. The counts go by position, so they hold for each
        // seed whatever order the values come in.
        for (int i = 0; i < 10; ++i)
            ++uses[tabletoggle::cycled(chosen, i)];
        QCOMPARE(uses.count(100), size_t(0));
        QCOMPARE(uses[chosen[0]], 4);
        QCOMPARE(uses[chosen[1]], 3);
        QCOMPARE(uses[chosen[2]], 3);
    }
}

void TestTableToggle::recupDenosKeepsChosenOnly_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("sorted");
    QTest::newRow("all four") << QList<int>{1, 1, 1, 1} << QList<int>{10, 100, 1000, 10000};
    QTest::newRow("three flags, fourth missing") << QList<int>{1, 1, 1} << QList<int>{10, 100, 1000};
    QTest::newRow("one") << QList<int>{0, 0, 0, 1} << QList<int>{10000};
}

void TestTableToggle::recupDenosKeepsChosenOnly()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, sorted);
    Random r(7);
    auto chosen = tabletoggle::recupDenos(r, {flags.begin(), flags.end()}, {10, 100, 1000, 10000});
    // The order depends on the seed, so sorting leaves only the question of which values were
    // kept.
    std::sort(chosen.begin(), chosen.end());
    QCOMPARE(QList<int>(chosen.begin(), chosen.end()), sorted);
}

QTEST_APPLESS_MAIN(TestTableToggle)
#include "tst_tabletoggle.moc"
