#include "support/Driver.h"
#include "views/Axe.h"

#include <QTest>

// The graduated line's view: its points and its movable point under a real pointer (the model
// is tested in tests/com/tst_axemodel.cpp).
class TestAxe : public QObject {
    Q_OBJECT
private slots:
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
    QCOMPARE(a.idPoint(QStringLiteral("A")), first);
    QCOMPARE(first->x(), 130.0);
    QVERIFY(first->child(u"label2A.barre"));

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
    a.setMobilePoint(QStringLiteral("Q"));
    QVERIFY(a.idPoint(QStringLiteral("Q"))->disc);
    a.setImmobilePoint(QStringLiteral("Q"));
    QVERIFY(!a.idPoint(QStringLiteral("Q"))->disc);
}

void TestAxe::textsAreTheLinesOwn()
{
    Line l;
    makeLine(l);
    AxePoint* p = l.axe->addPoint(QStringLiteral("7/4"), QStringLiteral("M"), Qt::red, true, true);
    QList<TextField*> texts;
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
    l.d.scene.registerViewField(QStringLiteral("axe"), [&] { return static_cast<View*>(l.axe); });
    const QPointF centre = p->mapToScene(p->shape().boundingRect().center());
    QVERIFY(l.d.touchDrag(QStringLiteral("axe.pointP"), centre + QPointF(163, 0)));
    QCOMPARE(p->valeur, QStringLiteral("0.4"));
    l.d.advance(400);
    QCOMPARE(p->x(), 170.0);
}

QTEST_MAIN(TestAxe)
#include "tst_axe.moc"
