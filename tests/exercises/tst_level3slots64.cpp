/*
 * Checks the rules that put four labels into four slots, using plain rectangles in place of views.
 * Labels and slots are both numbered from 1, and 0 means "no slot" or "no label" throughout. A
 * dropped copy goes to the first empty slot, in slot order, among those it overlaps; a label can
 * then be taken back, which frees its slot for another. Most tests build a starting state with
 * placed(), act on it, and read the slots back.
 */
#include "exercises/menu6/Level3Slots64.h"

#include <QTest>

using ex64::Slots64;

// Level 3's slots without a scene: the drop rule, taking a label back, all four filled.
namespace {

// b1 and b3 side by side over b2 and b4, as in the product box.
const Slots64::SlotRects rects = {QRectF(0, 0, 100, 80), QRectF(0, 100, 100, 80), QRectF(140, 0, 100, 80),
                                  QRectF(140, 100, 100, 80)};

// where[i] is the slot of label i + 1, and 0 leaves that label out: {0, 4, 0, 0} puts label 2 in
// slot 4. where() reads a state back in the same layout, so the two can be compared directly.
Slots64 placed(const QList<int>& where)
{
    Slots64 s;
    for (int id = 1; id <= 4; ++id)
        if (where[id - 1])
            s.place(id, where[id - 1]);
    return s;
}

QList<int> where(const Slots64& s) { return {s.slotOf(1), s.slotOf(2), s.slotOf(3), s.slotOf(4)}; }

}  // namespace

class TestLevel3Slots64 : public QObject {
    Q_OBJECT
private slots:
    void drop_data();
    void drop();
    void hitsInOrder();
    void takeBackThenRefill();
    void refusals();
    void allFilled_data();
    void allFilled();
};

void TestLevel3Slots64::drop_data()
{
    QTest::addColumn<QList<int>>("before");  // the slot of labels 1 to 4
    QTest::addColumn<int>("id");
    QTest::addColumn<QRectF>("copy");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("after");
    const QList<int> none = {0, 0, 0, 0};
    QTest::newRow("miss") << none << 1 << QRectF(300, 300, 80, 60) << 0 << none;
    // The copy spans x from 100 to 140, exactly the gap between b1 and b3. Sharing an edge covers
    // no area, so it isn't a hit.
    QTest::newRow("touching an edge only") << none << 1 << QRectF(100, 0, 40, 60) << 0 << none;
    QTest::newRow("into b4") << none << 2 << QRectF(200, 150, 80, 60) << 4 << QList<int>{0, 4, 0, 0};
    // The copy spans x from 80 to 160 and covers 20 of b1 and 20 of b3; with equal overlaps, the
    // lower slot number wins.
    QTest::newRow("over b1 and b3, both empty") << none << 4 << QRectF(80, 20, 80, 60) << 1 << QList<int>{0, 0, 0, 1};
    QTest::newRow("over b3 and b4, both empty") << none << 3 << QRectF(160, 60, 60, 60) << 3 << QList<int>{0, 0, 3, 0};
    QTest::newRow("over b1 filled and b3 empty") << QList<int>{1, 0, 0, 0} << 2 << QRectF(80, 20, 80, 60) << 3
                                                 << QList<int>{1, 3, 0, 0};
    QTest::newRow("over filled slots only") << QList<int>{1, 3, 0, 0} << 3 << QRectF(80, 20, 80, 60) << 0
                                            << QList<int>{1, 3, 0, 0};
    QTest::newRow("over all four, b1 and b2 filled") << QList<int>{2, 1, 0, 0} << 4 << QRectF(50, 50, 150, 80) << 3
                                                     << QList<int>{2, 1, 0, 3};
}

void TestLevel3Slots64::drop()
{
    QFETCH(QList<int>, before);
    QFETCH(int, id);
    QFETCH(QRectF, copy);
    QFETCH(int, slot);
    QFETCH(QList<int>, after);
    Slots64 s = placed(before);
    QCOMPARE(s.drop(id, copy, rects), slot);
    QCOMPARE(where(s), after);
    // The array is indexed by label and holds slots. Labels start at 1, so entry 0 must stay 0
    // whatever is dropped.
    QCOMPARE(s.arrayF()[0], 0);
    if (slot)
        QCOMPARE(s.labelIn(slot), id);
}

// The rule over the zones a drag-to-zone release reports, in their order.
void TestLevel3Slots64::hitsInOrder()
{
    Slots64 s = placed({2, 0, 0, 0});
    QCOMPARE(s.chooseSlot(QList<int>{}), 0);
    QCOMPARE(s.chooseSlot(QList<int>{2}), 0);
    QCOMPARE(s.chooseSlot(QList<int>{2, 3, 4}), 3);
    QCOMPARE(s.chooseSlot(QList<int>{1, 4}), 1);
}

void TestLevel3Slots64::takeBackThenRefill()
{
    Slots64 s;
    QCOMPARE(s.drop(1, QRectF(10, 10, 50, 50), rects), 1);
    QCOMPARE(s.drop(2, QRectF(10, 10, 50, 50), rects), 0);  // b1 is taken
    QCOMPARE(s.drop(2, QRectF(150, 10, 50, 50), rects), 3);
    QCOMPARE(s.takeBack(1), 1);
    QVERIFY(s.isEmpty(1));
    QCOMPARE(s.arrayF(), (std::array<int, 5>{0, 0, 3, 0, 0}));
    // Taken back twice: nothing more to free.
    QCOMPARE(s.takeBack(1), 0);
    // Another label takes the freed slot, and the first one a slot still free.
    QCOMPARE(s.drop(4, QRectF(10, 10, 50, 50), rects), 1);
    QCOMPARE(s.drop(1, QRectF(150, 110, 50, 50), rects), 4);
    // Label 1 is in slot 4, label 2 in slot 3 and label 4 in slot 1; label 3 was not placed, which
    // leaves slot 2 empty.
    QCOMPARE(s.arrayF(), (std::array<int, 5>{0, 4, 3, 0, 1}));
    QCOMPARE(s.labelIn(2), 0);
}

void TestLevel3Slots64::refusals()
{
    Slots64 s;
    QVERIFY(!s.place(0, 1));
    QVERIFY(!s.place(5, 1));
    QVERIFY(!s.place(1, 0));
    QVERIFY(!s.place(1, 5));
    QCOMPARE(s.takeBack(0), 0);
    QCOMPARE(s.sum(), 0);
    // A placed label moved to an empty slot leaves its old one.
    QVERIFY(s.place(1, 2));
    // A move needs no takeBack first: place frees slot 2 itself, which is why label 2 can go there
    // next. A filled slot is not taken over, so label 3 is refused.
    QVERIFY(s.place(1, 4));
    QVERIFY(s.isEmpty(2));
    QVERIFY(s.place(2, 2));
    QVERIFY(!s.place(3, 2));
    QCOMPARE(s.labelIn(2), 2);
}

void TestLevel3Slots64::allFilled_data()
{
    QTest::addColumn<QList<int>>("where");
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("full");
    QTest::newRow("none") << QList<int>{0, 0, 0, 0} << 0 << false;
    // Slots can't be shared, so three labels sum to at most 2 + 3 + 4 = 9, and 10 is reached only
    // with all four placed.
    QTest::newRow("three, in the last slots") << QList<int>{0, 2, 3, 4} << 9 << false;
    QTest::newRow("three, summing past the others") << QList<int>{4, 3, 0, 2} << 9 << false;
    QTest::newRow("all, in order") << QList<int>{1, 2, 3, 4} << 10 << true;
    QTest::newRow("all, shuffled") << QList<int>{3, 1, 4, 2} << 10 << true;
}

void TestLevel3Slots64::allFilled()
{
    QFETCH(QList<int>, where);
    QFETCH(int, sum);
    QFETCH(bool, full);
    const Slots64 s = placed(where);
    QCOMPARE(s.sum(), sum);
    QCOMPARE(s.allFilled(), full);
}

QTEST_GUILESS_MAIN(TestLevel3Slots64)
#include "tst_level3slots64.moc"
