/*
 * Checks the graduated line in two halves. The first calls the free functions of namespace axe
 * with plain numbers, mostly from data tables, and needs no scene. The second builds an Axe on a
 * Driver's stage through makeLine(), sends it pointer events in the line's own coordinates, and
 * steps time with advance() to let the easing run. Each of those tests makes its own Line, so
 * nothing carries over between them. On that line graduation n stands at 10 + 40n, which explains
 * the expected positions.
 */
#include "com/Geom/Axe.h"
#include "support/Driver.h"

#include <QTest>

// The graduated line: its geometry, labels, marks and snapping as a model, then the view's
// points and its movable point under a real pointer.
class TestAxe : public QObject {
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

    void pointsOfOneName();
    void replacingOperations();
    void textsAreTheLinesOwn();
    void draggedAlongTheLine();
    void pressEndsTheEasing();
    void lostGrabEndsTheDrag();
    void touchDrag();

private:
    struct Line {
        Driver d{Driver::Options{QSize(1024, 768), 1, QStringLiteral("Linux")}};
        Axe* axe = nullptr;
        // Turns an x on the line into a scene position, so the tests do not depend on where the
        // line is placed. It needs a live axe.
        QPointF at(double x) const { return axe->mapToScene(QPointF(x, axe->lineY())); }
        // Pressed on the line at x, brought to x2 and let go there.
        void slide(double x, double x2)
        {
            d.pointerPress(at(x));
            d.pointerMove(at(x2));
            d.pointerRelease(at(x2));
        }
    };
    // Spacing 40 from x 10: a line of 430 with 10 tenths; with a start, a movable point P on it.
    static AxePoint* makeLine(Line& l, const QString& start = {});
};

void TestAxe::spacing_data()
{
    QTest::addColumn<bool>("demi");
    QTest::addColumn<double>("espace");
    QTest::addColumn<double>("decalage");
    // Both cases end 20 short of the width, at 610. The half-line starts at 0 and shares 610 into
    // 10 spacings of 61; the line starts at 10, which leaves 600, or 60 each.
    QTest::newRow("half-line") << true << 61.0 << 0.0;
    QTest::newRow("line") << false << 60.0 << 10.0;
}

void TestAxe::spacing()
{
    QFETCH(bool, demi);
    QFETCH(double, espace);
    QFETCH(double, decalage);
    const axe::Graduations g = axe::graduate(630, demi, 10, QStringLiteral("0"), 0.1);
    QCOMPARE(g.espace, espace);
    QCOMPARE(g.decalage, decalage);
    QCOMPARE(g.positions.size(), size_t(11));
    QCOMPARE(g.positions.front(), decalage);
    QCOMPARE(g.positions.back(), 610.0);
}

void TestAxe::wholeSteps_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<qlonglong>("steps");
    // In doubles 0.7 / 0.1 is 6.999999999999999 and 2.4 / 0.1 is 23.999999999999996. Plain
    // truncation would lose a step, so a quotient a hair under a whole number must count as that
    // number.
    QTest::newRow("0.7 / 0.1") << 0.7 / 0.1 << 7LL;
    QTest::newRow("2.4 / 0.1") << 2.4 / 0.1 << 24LL;
    QTest::newRow("a hair above") << 7.0000001 << 7LL;
    QTest::newRow("well below") << 6.99 << 6LL;
    QTest::newRow("just outside the tolerance") << 6.999998 << 6LL;
    QTest::newRow("whole") << 3.0 << 3LL;
}

void TestAxe::wholeSteps()
{
    QFETCH(double, q);
    QFETCH(qlonglong, steps);
    QCOMPARE(axe::wholeSteps(q), steps);
}

void TestAxe::labels_data()
{
    QTest::addColumn<int>("nb");
    QTest::addColumn<QString>("first");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("longTicks");  // "graduation=label"
    // With a step of 0.1 the long ticks fall on whole numbers, with 0.01 on tenths and with 0.001
    // on hundredths. From 0.95 by 0.01, graduation 5 is 1 and graduation 15 is 1.1, written with a
    // decimal comma.
    QTest::newRow("21 thousandths") << 21 << "0" << 0.001 << QStringList{"0=0", "10=0,01", "20=0,02"};
    QTest::newRow("from the text of 7 x 0.1") << 15 << axe::valueText(7 * 0.1) << 0.1 << QStringList{"3=1", "13=2"};
    QTest::newRow("from \"0.7\"") << 15 << "0.7" << 0.1 << QStringList{"3=1", "13=2"};
    QTest::newRow("from \"2.4\"") << 21 << "2.4" << 0.1 << QStringList{"6=3", "16=4"};
    QTest::newRow("hundredths at every tenth") << 18 << "0.95" << 0.01 << QStringList{"5=1", "15=1,1"};
    QTest::newRow("thousandths at every hundredth")
        << 21 << "0.333" << 0.001 << QStringList{"7=0,34", "17=0,35"};
    // Steps that are not decimal have their long ticks on whole numbers: by quarters, every fourth
    // graduation.
    QTest::newRow("quarters") << 13 << "0" << 0.25 << QStringList{"0=0", "4=1", "8=2", "12=3"};
    QTest::newRow("thirds") << 10 << "0" << 1.0 / 3 << QStringList{"0=0", "3=1", "6=2", "9=3"};
    QTest::newRow("sixths from 5") << 19 << axe::valueText(30 * (1.0 / 6)) << 1.0 / 6
                                   << QStringList{"0=5", "6=6", "12=7", "18=8"};
}

void TestAxe::labels()
{
    QFETCH(int, nb);
    QFETCH(QString, first);
    QFETCH(double, step);
    QFETCH(QStringList, longTicks);
    const axe::Graduations g = axe::graduate(630, false, nb, first, step);
    QStringList got;
    for (size_t i = 0; i < g.ticks.size(); ++i)
        if (g.ticks[i].isLong)
            got << QStringLiteral("%1=%2").arg(i).arg(g.ticks[i].label);
    QCOMPARE(got, longTicks);
}

void TestAxe::abscissa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("longMark");
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("deno");
    // Written with a bar, 3/1 drops its denominator and reads 3 but gets no long mark, while the
    // plain 2 does.
    QTest::newRow("3/1") << "3/1" << 3.0 << false << "3" << "";
    QTest::newRow("2") << "2" << 2.0 << true << "2" << "";
    QTest::newRow("0.25") << "0.25" << 0.25 << false << "0,25" << "";
    QTest::newRow("7/4") << "7/4" << 1.75 << false << "7" << "4";
    QTest::newRow("9/6 is a fraction, never 9") << "9/6" << 1.5 << false << "9" << "6";
    QTest::newRow("a whole number a hair off") << axe::valueText(10 * 0.1) << 1.0 << true << "1" << "";
}

void TestAxe::abscissa()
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
    // On quarters from 0 a value v stands at graduation 4v: 7/4 gives 1.75 * 4 = 7. A value that
    // is not a multiple of a quarter has no graduation to be compared with and would skip this
    // check.
    if (value * 4 == std::round(value * 4))
        QCOMPARE(axe::pointX(quarters, a.value), quarters.positions[size_t(std::lround(value * 4))]);
}

void TestAxe::snap_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("valeur");
    // Targets are the graduations (10, 50, up to 410) and the midpoints between them (30, 70 and
    // so on), each catching what lies strictly closer than a quarter of the spacing, 10 here. 56
    // is 6 from 50 and 62 is 8 from 70; 60 is exactly 10 from both, so neither catches it.
    QTest::newRow("56: graduation 1") << 56.0 << true << 50.0 << "0.1";
    // The text keeps the full double: the midpoint computed from steps of 0.1 is not the double
    // nearest 0.15.
    QTest::newRow("62: midpoint of 1 and 2") << 62.0 << true << 70.0 << "0.15000000000000002";
    QTest::newRow("60: a quarter from both") << 60.0 << false << 0.0 << "";
    QTest::newRow("on graduation 0") << 10.0 << true << 10.0 << "0";
    // The last graduation, 410, catches on its outer side too, up to but not including 420.
    QTest::newRow("short of the last window") << 419.0 << true << 410.0 << "1";
    QTest::newRow("a quarter past the last") << 420.0 << false << 0.0 << "";
}

void TestAxe::snap()
{
    QFETCH(double, x);
    QFETCH(bool, found);
    QFETCH(double, target);
    QFETCH(QString, valeur);
    const axe::Graduations g = axe::graduate(430, false, 10, QStringLiteral("0"), 0.1);
    QCOMPARE(g.espace, 40.0);
    const axe::Snap s = axe::snap(g, x);
    QCOMPARE(s.found, found);
    if (found) {
        QCOMPARE(s.x, target);
        QCOMPARE(s.valeur, valeur);
    }
}

void TestAxe::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.7") << 0.7 << "0.7";
    // valueText() must not round: the text has to read back as the same double, so the error of 7
    // * 0.1 stays visible.
    QTest::newRow("7 x 0.1") << 7 * 0.1 << "0.7000000000000001";
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("thousandth") << 0.001 << "0.001";
    QTest::newRow("small, never with an exponent") << 0.00001 << "0.00001";
}

void TestAxe::valueTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(axe::valueText(value), text);
    QCOMPARE(text.toDouble(), value);
}

void TestAxe::easingSettles()
{
    double x = 0;
    int frames = 0;
    // The exact comparison demands that the easing land on 40 itself, not merely near it; the cap
    // of 100 frames ends the loop if it never does.
    while (x != 40 && frames < 100) {
        const double next = axe::easeStep(x, 40);
        QVERIFY(next > x);
        x = next;
        ++frames;
    }
    QCOMPARE(x, 40.0);
    QVERIFY(frames < 10);
    // From half a unit away, a single step lands on the target.
    QCOMPARE(axe::easeStep(39.5, 40), 40.0);
}

// ------------------------------------------------------------------------------------- the view

AxePoint* TestAxe::makeLine(Line& l, const QString& start)
{
    l.axe = new Axe(l.d.scene.clock(), 430, 150, QColor(0xDADADD), 6, QColor(0x504F59), false);
    l.axe->setGraduations(10, QStringLiteral("0"), 0.1);
    l.axe->setPos(200, 300);
    l.d.scene.stage.add(l.axe);
    if (start.isEmpty())
        return nullptr;
    l.axe->addMobilePoint(start, QStringLiteral("P"), QColor(0x7A5DAB), true, true);
    return l.axe->idPoint(QStringLiteral("P"));
}

void TestAxe::pointsOfOneName()
{
    Line l;
    makeLine(l);
    Axe& a = *l.axe;
    AxePoint* first = a.addPoint(QStringLiteral("3/10"), QStringLiteral("A"), Qt::red, true, true);
    a.addPoint(QStringLiteral("0.5"), QStringLiteral("A"), Qt::blue, true, true);
    a.addPoint(QStringLiteral("1"), QStringLiteral("B"), Qt::blue, true, true);
    // When names repeat, a lookup gives the point added first; 3/10 stands at 10 + 3 * 40 = 130.
    QCOMPARE(a.idPoint(QStringLiteral("A")), first);
    QCOMPARE(first->x(), 130.0);
    QVERIFY(first->child(u"label2A.barre"));

    // Unlike the lookup, hiding acts on both points of the name.
    a.cacheAbscissePoint(QStringLiteral("A"));
    for (AxePoint* p : a.arrayPoints)
        QCOMPARE(p->label2->isVisible(), p->nom != QLatin1String("A"));
    QVERIFY(first->abscisseVisible);  // the flag keeps its value

    // A name that matches nothing changes nothing.
    a.removePoint(QStringLiteral("Z"));
    a.changeColorPoint(QStringLiteral("Z"), Qt::green);
    a.cacheNomPoint(QStringLiteral("Z"));
    QCOMPARE(a.arrayPoints.size(), 3);
    QVERIFY(a.idPoint(QStringLiteral("Z")) == nullptr);

    // Removal takes both points named A, and the two label lists must shrink along with
    // arrayPoints, leaving one entry in each.
    a.removePoint(QStringLiteral("A"));
    QCOMPARE(a.arrayPoints.size(), 1);
    QCOMPARE(a.arrayLabel1.size(), 1);
    QCOMPARE(a.arrayLabel2.size(), 1);
    QVERIFY(!a.idPoint(QStringLiteral("A")));
    a.removeAllPoints();
    QVERIFY(a.arrayPoints.isEmpty() && a.arrayLabel2.isEmpty());
}

void TestAxe::replacingOperations()
{
    Line l;
    makeLine(l);
    Axe& a = *l.axe;
    a.addMobilePoint(QStringLiteral("0.2"), QStringLiteral("P"), Qt::red, true, false);
    a.addPoint(QStringLiteral("0.4"), QStringLiteral("P"), Qt::red, true, true);
    // Changing the colour while two points share the name leaves a single point. It has the value
    // and hidden abscissa of the first, not the 0.4 added later, and comes out fixed although the
    // first was added as movable.
    a.changeColorPoint(QStringLiteral("P"), Qt::blue);
    QCOMPARE(a.arrayPoints.size(), 1);
    AxePoint* p = a.arrayPoints.last();
    QCOMPARE(p->valeur, QStringLiteral("0.2"));  // the first one's properties
    QCOMPARE(p->colorPoint, QColor(Qt::blue));
    QVERIFY(!p->abscisseVisible);
    QVERIFY(!p->disc);  // fixed
    a.changeNomPoint(QStringLiteral("P"), QStringLiteral("Q"));
    QVERIFY(a.idPoint(QStringLiteral("Q")));
    QCOMPARE(a.idPoint(QStringLiteral("Q"))->colorPoint, QColor(Qt::blue));
    // Movability shows in disc, which is set while the point is movable and null once it is fixed.
    // The point is looked up by name again after each operation instead of being reached through
    // p.
    a.setMobilePoint(QStringLiteral("Q"));
    QVERIFY(a.idPoint(QStringLiteral("Q"))->disc);
    a.setImmobilePoint(QStringLiteral("Q"));
    QVERIFY(!a.idPoint(QStringLiteral("Q"))->disc);
}

void TestAxe::textsAreTheLinesOwn()
{
    Line l;
    makeLine(l);
    // 1.75 lies past this line's last graduation, 1; the checks on this point concern only the
    // layout of its labels relative to it.
    AxePoint* p = l.axe->addPoint(QStringLiteral("7/4"), QStringLiteral("M"), Qt::red, true, true);
    QList<TextField*> texts;
    // Walks the item tree with an explicit stack, so texts nested at any depth are found; plain
    // items give a null object, which qobject_cast passes through.
    std::vector<QGraphicsItem*> stack{l.axe};
    while (!stack.empty()) {
        QGraphicsItem* it = stack.back();
        stack.pop_back();
        if (auto* t = qobject_cast<TextField*>(it->toGraphicsObject()))
            texts << t;
        for (QGraphicsItem* c : it->childItems())
            stack.push_back(c);
    }
    QVERIFY(texts.size() >= 5);
    for (TextField* t : texts) {
        QCOMPARE(t->fontSize(), 35.0);
        QCOMPARE(t->font().family(), Fonts::ubuntu());
        QVERIFY(!t->mouseEnabled());
        QVERIFY(!t->isInput());
    }
    auto* grad = l.axe->childAs<TextField>(u"graduations.grad10.texte");
    QCOMPARE(grad->text(), QStringLiteral("1"));
    // Fraction: numerator over its bar over the denominator, centred on the point.
    View* num = p->child(u"label2M.num");
    View* deno = p->child(u"label2M.deno");
    QCOMPARE(num->y(), 10.0);
    QCOMPARE(deno->y(), 10 + num->height());
    QCOMPARE(num->x() + num->width() / 2, 0.0);
    QCOMPARE(deno->x() + deno->width() / 2, 0.0);
    QVERIFY(p->label1->y() + p->label1->height() <= -10 + 1e-9);
}

void TestAxe::draggedAlongTheLine()
{
    Line l;
    AxePoint* p = makeLine(l, QStringLiteral("0.1"));
    Axe& a = *l.axe;
    QCOMPARE(p->x(), 50.0);
    QCOMPARE(p->disc->parts().front().path.boundingRect(), QRectF(-25, -25, 50, 50));
    QCOMPARE(p->disc->parts().front().alpha, 0.0);
    // The line, its ticks and backdrop are one drawing kept as a picture.
    QCOMPARE(a.child(u"fond")->cacheMode(), QGraphicsItem::DeviceCoordinateCache);

    // Held: the disc shows, the abscissa hides; the point keeps to the line and its ends.
    l.d.pointerPress(l.at(50));
    QVERIFY(a.isDragging());
    QCOMPARE(p->disc->parts().front().alpha, 0.35);
    QVERIFY(!p->label2->isVisible());
    // Far past the left end and 120 below the line: x stops at the first graduation and y stays on
    // the line.
    l.d.pointerMove(l.at(-300) + QPointF(0, 120));
    QCOMPARE(p->x(), 10.0);
    QCOMPARE(p->y(), a.lineY());
    l.d.pointerMove(l.at(900));
    QCOMPARE(p->x(), 420.0);  // 10 beyond the last graduation
    // Released far off the line, at 62: valeur is the midpoint's at once, then it eases there.
    l.d.pointerMove(l.at(62) + QPointF(0, 200));
    l.d.pointerRelease(l.at(62) + QPointF(0, 200));
    QVERIFY(!a.isDragging());
    QCOMPARE(p->valeur, QStringLiteral("0.15000000000000002"));
    QCOMPARE(p->disc->parts().front().alpha, 0.0);
    QVERIFY(p->label2->isVisible());
    QVERIFY(a.isEasing());
    l.d.advance(300);
    QVERIFY(!a.isEasing());
    QCOMPARE(p->x(), 70.0);
    // A finished easing must also unhook itself from the clock, or frames would keep running for
    // nothing.
    QCOMPARE(l.d.frameCallbacks(), 0);

    // A quarter spacing from both places: it stays, valeur unchanged.
    l.slide(70, 60);
    QCOMPARE(p->x(), 60.0);
    QCOMPARE(p->valeur, QStringLiteral("0.15000000000000002"));
    QVERIFY(!a.isEasing());

    // 56 goes to graduation 1.
    l.slide(60, 56);
    QCOMPARE(p->valeur, QStringLiteral("0.1"));
    l.d.advance(300);
    QCOMPARE(p->x(), 50.0);
}

void TestAxe::pressEndsTheEasing()
{
    Line l;
    AxePoint* p = makeLine(l, QStringLiteral("0"));
    Axe& a = *l.axe;
    // 402 is 8 short of graduation 10 at 410, so the release eases the point to the right.
    l.slide(10, 402);
    QCOMPARE(p->valeur, QStringLiteral("1"));
    QVERIFY(a.isEasing());
    l.d.advance(Clock::frameMs);
    const double caught = p->x();
    QVERIFY(caught > 402 && caught < 410);
    // Pressed while still on its way: the pointer leads and the easing is over.
    l.d.pointerPress(QPointF(l.at(caught)));
    QVERIFY(!a.isEasing());
    QCOMPARE(l.d.frameCallbacks(), 0);
    l.d.pointerMove(l.at(caught - 100));
    QVERIFY(std::abs(p->x() - (caught - 100)) < 1.5);
    l.d.pointerRelease(l.at(caught - 100));
    l.d.advance(500);
    // The release falls between about 302 and 310, within reach of the midpoint of 290 and 330. At
    // 310 the value is (310 - 10) / 40 * 0.1 = 0.75.
    QCOMPARE(p->x(), 310.0);
    QCOMPARE(p->valeur, QStringLiteral("0.75"));
}

void TestAxe::lostGrabEndsTheDrag()
{
    Line l;
    AxePoint* p = makeLine(l, QStringLiteral("0"));
    Axe& a = *l.axe;
    l.d.pointerPress(l.at(10));
    l.d.pointerMove(l.at(95));
    QVERIFY(a.isDragging());
    // Losing the grab counts as a release: 95 is 5 from graduation 2 at 90, so the value becomes
    // 0.2 and the point eases there.
    l.d.loseGrab();
    QVERIFY(!a.isDragging());
    QCOMPARE(p->valeur, QStringLiteral("0.2"));
    // The pointer moves on: the point no longer follows it.
    l.d.pointerMove(l.at(300));
    l.d.pointerRelease(l.at(300));
    l.d.advance(500);
    QCOMPARE(p->x(), 90.0);
    // Removed while held: nothing follows and nothing runs.
    l.d.pointerPress(l.at(90));
    QVERIFY(a.isDragging());
    // Taken before the removal, since at() maps through the line.
    const QPointF away = l.at(200);
    l.d.scene.remove(l.axe);
    l.d.pointerMove(away);
    l.d.pointerRelease(away);
    l.d.advance(100);
    QCOMPARE(l.d.frameCallbacks(), 0);
}

void TestAxe::touchDrag()
{
    Line l;
    AxePoint* p = makeLine(l, QStringLiteral("0"));
    // The path axe.pointP used below starts from a registered field name, so the line must be
    // registered before the touch.
    l.d.scene.registerViewField(QStringLiteral("axe"), [&] { return static_cast<View*>(l.axe); });
    const QPointF centre = p->mapToScene(p->shape().boundingRect().center());
    // 163 from 10 gives 173, which is 3 past graduation 4 at 170, so the expected 0.4 depends on
    // snapping and not just on the move.
    QVERIFY(l.d.touchDrag(QStringLiteral("axe.pointP"), centre + QPointF(163, 0)));
    QCOMPARE(p->valeur, QStringLiteral("0.4"));
    l.d.advance(400);
    QCOMPARE(p->x(), 170.0);
}

QTEST_MAIN(TestAxe)
#include "tst_axe.moc"
