/*
 * Turns a part's hit shape into a polygon, from which both its area and its click point come, then
 * uses such clicks to colour figures. A failed QVERIFY in these helpers returns from the helper
 * only, so the calling test keeps running.
 */
#include "support/FigureClicks.h"

#include <QPolygonF>
#include <QTest>

namespace figureclicks {

namespace {
QPolygonF outline(const View* v)
{
    const QList<QPolygonF> polys = v->shape().toFillPolygons();
    return polys.isEmpty() ? QPolygonF() : polys.first();
}
}  // namespace

double area(const View* v)
{
    const QPolygonF p = outline(v);
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& w = p[(i + 1) % p.size()];
        // Shoelace sum: the modulo joins the last corner to the first. Its sign depends on the
        // winding, hence the abs at the end.
        a += u.x() * w.y() - w.x() * u.y();
    }
    return std::abs(a) / 2;
}

bool clickPart(Driver& d, const QString& path)
{
    View* part = d.find(path);
    if (!part)
        return false;
    const QPolygonF p = outline(part);
    if (p.isEmpty())
        return false;
    QPointF c;
    for (const QPointF& q : p)
        c += q;
    c /= double(p.size());
    const QPointF at = part->mapToScene(c);
    View* hit = d.hitAt(at);
    if (hit != part)
        return false;
    return d.clickAt(at);
}

void colour(Driver& d, int parts, int cut, int copies)
{
    for (int k = 1; k < copies; ++k)
        QVERIFY(d.click(QStringLiteral("affichage.btAdd")));
    // The state counts from 0: for a cut of 4 the clicks stop at state 3.
    while (d.state(QStringLiteral("affichage.figure1")) < cut - 1)
        QVERIFY(d.click(QStringLiteral("affichage.btPlus")));
    // With a cut of 4, index 3 gives figure1.b4 and index 4 gives figure2.b1.
    for (int i = 0; i < parts; ++i)
        QVERIFY(clickPart(d, QStringLiteral("affichage.figure%1.b%2").arg(i / cut + 1).arg(i % cut + 1)));
    d.advance(400);
}

void nextQuestion(Driver& d)
{
    const int before = d.scene.numQuestion;
    d.clickAt(QPointF(8, d.scene.hauteurScene - 8));
    QCOMPARE(d.scene.numQuestion, before + 1);
    d.advance(400);
}

}  // namespace figureclicks
