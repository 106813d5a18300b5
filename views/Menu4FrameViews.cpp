#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"
#include "views/WorkKit.h"

// Menu 4's exercises on value toggles: decomposition, decimal writing, bracketing and the
// comparisons answered by a sign.

namespace {

using namespace Kit;

const QSizeF panelSize(1000, 700);

QStringList labelsOf(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

// --------------------------------------------------------------------------------- exo 22

View* menu22()
{
    return togglePanel(panelSize,
                       QStringLiteral("D\u00E9compose une fraction sup\u00E9rieure \u00E0 1 en un entier et une "
                                      "fraction inf\u00E9rieure \u00E0 1. Choisis les d\u00E9nominateurs."),
                       labelsOf({2, 3, 4, 5, 6, 8, 10}), QStringLiteral("validation22"));
}

View* exo22()
{
    return decompositionWork(QStringLiteral("D\u00E9compose la fraction : un entier plus une fraction inf\u00E9rieure "
                                            "\u00E0 1. Touche une case pour la remplir."),
                             {2});
}

// --------------------------------------------------------------------------------- exo 23

View* menu23()
{
    return togglePanel(panelSize,
                       QStringLiteral("\u00C9cris une fraction sous la forme d'un nombre d\u00E9cimal. Choisis les "
                                      "d\u00E9nominateurs."),
                       labelsOf({2, 4, 5, 8, 10}), QStringLiteral("validation"));
}

// n/d = t1, typed with the comma; the correction gives n/d's decimal writing.
View* exo23()
{
    Work w = workView(QSizeF(1320, 660), QString(), QStringLiteral("clavier23"), true);
    View* v = w.v;
    v->add(paragraph(QStringLiteral("consigne"), QStringLiteral("\u00C9cris la fraction sous la forme d'un nombre "
                                                                "d\u00E9cimal."),
                     34, Palette::band, QSizeF(w.statement.width(), 100)))
        ->setPos(w.statement.topLeft());
    const double midY = w.statement.center().y() + 40;
    double x = w.statement.left() + 130;
    v->add(shownFraction(58))->setPos(x, midY);
    x += 120;
    textAt(v, QStringLiteral("egal"), QStringLiteral("="), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 50;
    const QSizeF box(200, 92);
    fieldAt(v, 1, QRectF(QPointF(x, midY - box.height() / 2), box), 54);

    View* c = w.correction;
    const QRectF& a = w.details;
    textAt(c, QStringLiteral("titre"), QStringLiteral("La bonne r\u00E9ponse :"), QPointF(a.center().x(), a.top() + 30),
           QSizeF(a.width(), 50), 30, {2});
    correctionLine(c, a.center().x(), a.center().y(), {"c1/c2", "=", "c3"}, 36, 130, 50);
    return v;
}

// --------------------------------------------------------------------------------- exo 32

View* menu32()
{
    return togglePanel(panelSize,
                       QStringLiteral("Encadre une fraction entre deux entiers cons\u00E9cutifs. Choisis les "
                                      "d\u00E9nominateurs."),
                       labelsOf({2, 3, 4, 5, 10}), QStringLiteral("validation32"));
}

// t1 < n/d < t2; the correction works q < n/d < q + 1 out with q and q + 1 over d.
View* exo32()
{
    Work w = workView(QSizeF(1320, 660), QStringLiteral("Encadre la fraction entre deux entiers cons\u00E9cutifs. "
                                                        "Touche une case pour la remplir."));
    View* v = w.v;
    const double px = 54, midY = w.statement.center().y() + 40;
    const QSizeF box(104, 92);
    double x = w.statement.left() + 40;
    fieldAt(v, 1, QRectF(QPointF(x, midY - box.height() / 2), box), px);
    x += box.width() + 50;
    textAt(v, QStringLiteral("inf1"), QStringLiteral("<"), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 110;
    v->add(shownFraction(58))->setPos(x, midY);
    x += 110;
    textAt(v, QStringLiteral("inf2"), QStringLiteral("<"), QPointF(x, midY), QSizeF(50, 80), 60);
    x += 50;
    fieldAt(v, 2, QRectF(QPointF(x, midY - box.height() / 2), box), px);

    View* c = w.correction;
    const QRectF& a = w.details;
    const double step = a.height() / 3;
    correctionLine(c, a.center().x(), a.top() + step * 0.5, {"c1", "<", "c2/c3", "<", "c4"});
    correctionLine(c, a.center().x(), a.top() + step * 1.5, {"c5", "=", "c6/c7"});
    correctionLine(c, a.center().x(), a.top() + step * 2.5, {"c8", "=", "c9/c10"});
    return v;
}

}  // namespace

void registerMenu4FrameViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu22"), menu22);
    f.add(QStringLiteral("Exo22"), exo22);
    f.add(QStringLiteral("Menu23"), menu23);
    f.add(QStringLiteral("Exo23"), exo23);
    f.add(QStringLiteral("Menu32"), menu32);
    f.add(QStringLiteral("Exo32"), exo32);
}
