#include "platform/Shape.h"
#include "views/BoxKit.h"
#include "views/Builders.h"
#include "views/ViewFactory.h"

// The views of the operation exercises: the operation, the one-fraction and step answer boxes
// (normal and large, the large ones holding four characters), the correction.
namespace {

using namespace BoxKit;

// a sign c over one bar and one denominator: `num1`, `signe`, `num2`, `trait`, `deno`.
View* oneBar(const QString& name)
{
    auto* v = new View(name);
    term(v, QStringLiteral("num1"), -60);
    // Of one width whatever the sign.
    auto* s = v->add(Kit::label(QStringLiteral("signe"), QStringLiteral("+"), termPx, Palette::band, QSizeF(56, 56)));
    s->setY(-60);
    term(v, QStringLiteral("num2"), -60);
    v->add(new Shape(QStringLiteral("trait")));
    term(v, QStringLiteral("deno"), 6);
    return v;
}

View* boiteDouble() { return twoFractions(QString()); }

// A step box: the two fractions at a common denominator, their sign, and their result; it
// is never removed, so it has no minus button.
View* stepBox(double fieldW, double buttonX)
{
    // The card ends after the result; the plus button stands further right.
    View* v = boxBase(52 + 3 * fieldW + 98 + 10, buttonX, false);
    const QSizeF size(fieldW, fieldSize.height());
    const double egal = fieldSize.height() / 2;
    sign(v, QStringLiteral("egal"), QStringLiteral("="), 8, midY - egal);
    double x = 52;
    auto fraction = [&](int k) {
        boxField(v, QStringLiteral("num%1").arg(k), {x, topY}, size);
        bar(v, QStringLiteral("barre%1").arg(k), x - 2, fieldW + 4);
        boxField(v, QStringLiteral("deno%1").arg(k), {x, lowY}, size);
        x += fieldW;
    };
    fraction(1);
    sign(v, QStringLiteral("signe"), QStringLiteral("+"), x + 4, midY - egal);
    x += 48;
    fraction(2);
    sign(v, QStringLiteral("egal2"), QStringLiteral("="), x + 6, midY - egal);
    x += 50;
    fraction(3);
    return v;
}

View* bm3n() { return oneFractionBox(108, 190); }
View* bm3l() { return oneFractionBox(138, 220); }
View* bm4n() { return stepBox(108, 520); }
View* bm4l() { return stepBox(130, 598); }

// State 1: a right answer. States 2 and 3: the message and a worked solution in two forms,
// their middle fraction (b2, b_3) made by `middle`; the equals signs t1 to t4 all have one width.
View* operationCorrection(View* (*middle)(const QString&))
{
    View* v = correctionPanel(QSizeF(1500, 380), 3, {2, 3});
    const double rowY = 50;
    for (auto n : {"b1", "b_1", "b_2"})
        v->add(twoFractions(QString::fromLatin1(n)), {n[1] == '_' ? 3 : 2})->setY(rowY);
    v->add(middle(QStringLiteral("b2")), {2})->setY(rowY);
    v->add(middle(QStringLiteral("b_3")), {3})->setY(rowY);
    for (auto n : {"b3", "b4"})
        v->add(solutionFraction(QString::fromLatin1(n)), {2})->setY(rowY);
    for (auto n : {"b_4", "b_5"})
        v->add(solutionFraction(QString::fromLatin1(n)), {3})->setY(rowY);
    for (int k = 1; k <= 4; ++k)
        rowSign(v, QStringLiteral("t%1").arg(k), QStringLiteral("="), rowY,
                k == 4 ? std::initializer_list<int>{3} : std::initializer_list<int>{2, 3});
    return v;
}

// Equal and different denominators: the sum over one bar.
View* correc63() { return operationCorrection(oneBar); }
// A product and a quotient: the products of the terms over one bar.
View* correc64() { return operationCorrection(solutionFraction); }

}  // namespace

void registerOperationViews(ViewFactory& f)
{
    f.add(QStringLiteral("BoiteDouble"), boiteDouble);
    f.add(QStringLiteral("BM3N"), bm3n);
    f.add(QStringLiteral("BM3L"), bm3l);
    f.add(QStringLiteral("BM4N"), bm4n);
    f.add(QStringLiteral("BM4L"), bm4l);
    f.add(QStringLiteral("Correc63"), correc63);
    f.add(QStringLiteral("Correc64"), correc64);
}
