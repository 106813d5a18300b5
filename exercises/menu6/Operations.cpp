/*
 * Lays out fractions, products and solution rows by writing the texts first and then placing each
 * item from its measured width. The fraction writers look up children by name and give up early
 * when one they need is missing. writeOne handles one fraction and returns its right end, which
 * writeFractionDouble63 uses to place the sign and then the second fraction. centreRow works on
 * finished boxes, and answerBoxKind derives a box's settings from its view name alone.
 */
#include "exercises/menu6/Operations.h"

#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/ScenePrincipale.h"
#include "views/BoxKit.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace operations {

namespace {
constexpr double termPx = 44;
constexpr double gap = 10;

// Auto-size has to be on before a text is set, since the callers read width() right afterwards.
// Returns null when the view has no such field.
TextField* termField(View* view, QStringView name)
{
    auto* t = view->childAs<TextField>(name);
    if (t) {
        t->setFontSize(termPx);
        t->setAutoSize(true);
    }
    return t;
}

const QStringList oneFractionFields = {QStringLiteral("num"), QStringLiteral("deno")};
const QStringList stepFields = {QStringLiteral("num1"), QStringLiteral("deno1"), QStringLiteral("num2"),
                                QStringLiteral("deno2"), QStringLiteral("num3"), QStringLiteral("deno3")};

// One fraction of the pair from x on; returns where it ends.
double writeOne(View* view, int k, int n, int d, double x)
{
    TextField* num = termField(view, QStringLiteral("num%1").arg(k));
    TextField* deno = termField(view, QStringLiteral("deno%1").arg(k));
    View* barre = view->child(QStringLiteral("barre%1").arg(k));
    // Returning x unchanged lets the next item take this fraction's place when a part is missing.
    if (!num || !deno || !barre)
        return x;
    num->setText(QString::number(n));
    if (d == 1) {
        // A whole number: its numerator alone on the bars' line.
        deno->setText(QString());
        barre->setVisible(false);
        barre->setX(x);
        num->setPos(x, -num->height() / 2);
        return x + num->width();
    }
    deno->setText(QString::number(d));
    // The wider number sets the bar's width and the other is centred on it: with widths 20 and 44
    // at x 0, the numerator goes to 12, the denominator to 0, and 44 is returned.
    const double w = std::max(num->width(), deno->width());
    barre->setVisible(true);
    barre->setWidth(w);
    barre->setX(x);
    num->setX(x + w / 2 - num->width() / 2);
    deno->setX(x + w / 2 - deno->width() / 2);
    return x + w;
}
}  // namespace

void writeFractionDouble63(View* view, const Operation& op)
{
    if (!view)
        return;
    auto* signe = view->childAs<TextField>(u"signe");
    // Written before the sign is checked, so a view without `signe` still shows its first
    // fraction.
    const double end = writeOne(view, 1, op.a, op.b, 0);
    if (!signe)
        return;
    signe->setAutoSize(true);
    signe->setText(op.sign);
    signe->setX(end + gap);
    writeOne(view, 2, op.c, op.d, signe->x() + signe->width() + gap);
}

View* operationBox(const Operation& op)
{
    View* v = makeView(QStringLiteral("BoiteDouble"));
    writeFractionDouble63(v, op);
    v->setPos(0, BoxKit::midY);
    return v;
}

void writeFraction_Op1(View* view, const QString& sign, int a, int c, int den)
{
    if (!view)
        return;
    TextField* num1 = termField(view, u"num1");
    TextField* num2 = termField(view, u"num2");
    TextField* deno = termField(view, u"deno");
    auto* signe = view->childAs<TextField>(u"signe");
    auto* trait = view->childAs<Shape>(u"trait");
    if (!num1 || !num2 || !deno || !signe || !trait)
        return;
    num1->setText(QString::number(a));
    num2->setText(c < 0 ? QStringLiteral("(%1)").arg(c) : QString::number(c));
    deno->setText(QString::number(den));
    signe->setText(sign);
    // Measured after all the texts are set, otherwise the line would keep the length of the
    // previous operation.
    const double L = num1->width() + signe->width() + num2->width();
    trait->clear();
    trait->addRect(QRectF(0, -2, L, 4), Palette::band);
    // The row over the line, a little to the left.
    num1->setX(-5);
    signe->setX(num1->x() + num1->width());
    num2->setX(signe->x() + signe->width());
    // Centred on the line, which starts at 0, and not on the row above it, which starts at -5.
    deno->setX(L / 2 - deno->width() / 2);
}

void writeFraction64(View* view, const QString& top, const QString& bottom)
{
    if (!view)
        return;
    // Called only for the font size and auto-size it sets, ahead of the layout; the returned
    // fields are not needed.
    for (auto n : {u"num", u"deno"})
        termField(view, n);
    ScenePrincipale::writeFractionSimple(view, top, bottom);
}

void writeFraction_Mult(View* view, int top1, int top2, int bottom1, int bottom2)
{
    // Only the second factor gets parentheses: 3 and -2 give "3 × (-2)", while -3 and 2 give "-3 ×
    // 2".
    auto product = [](int x, int y) {
        return QStringLiteral("%1 × %2").arg(x).arg(y < 0 ? QStringLiteral("(%1)").arg(y) : QString::number(y));
    };
    writeFraction64(view, product(top1, top2), product(bottom1, bottom2));
}

void centreRow(const QList<View*>& row)
{
    if (row.isEmpty())
        return;
    auto isSeparator = [](const View* v) { return v->name().startsWith(u't'); };
    // The first separator gives the common width even if it is hidden; without a separator it
    // stays 0 and is not used.
    double sep = 0;
    for (const View* v : row)
        if (isSeparator(v)) {
            sep = v->width();
            break;
        }
    double width = 0;
    for (const View* v : row)
        if (v->isVisible())
            width += isSeparator(v) ? sep : v->width();
    double x = -width / 2;
    for (View* v : row) {
        if (!v->isVisible())
            continue;
        // Subtracting the left bound puts the drawn left edge at x, wherever the item's own origin
        // lies. Visible widths 100, 20 (separator) and 60 total 180, so the edges fall at -90, 10
        // and 30.
        v->setX(x - v->localBounds().left());
        x += isSeparator(v) ? sep : v->width();
    }
}

AnswerBoxes::Kind answerBoxKind(const QString& view)
{
    // Any name that doesn't start with BM4 is treated as a one-fraction box, and any that doesn't
    // end in L as the normal size.
    const bool etape = view.startsWith(u"BM4");
    const bool large = view.endsWith(u'L');
    AnswerBoxes::Kind k;
    k.view = view;
    k.fields = etape ? stepFields : oneFractionFields;
    k.buttonX = etape ? (large ? 598 : 520) : (large ? 220 : 190);
    k.reselect = etape ? QStringLiteral("num3") : QStringLiteral("num");
    k.properties = {{QStringLiteral("modele"), etape ? QStringLiteral("etape") : QStringLiteral("noEtape")},
                    {QStringLiteral("taille"), large ? QStringLiteral("L") : QStringLiteral("N")}};
    return k;
}

}  // namespace operations
