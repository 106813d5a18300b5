#pragma once

#include "shell/AnswerBoxes.h"

#include <QList>
#include <QString>

class View;

// Two fractions and the sign between them, as the operation exercises show them: a/b sign c/d.
struct Operation {
    QString sign;
    int a = 0, b = 1, c = 0, d = 1;
    bool operator==(const Operation&) const = default;
};

namespace operations {

// a/b, the sign and c/d side by side in a view with `num1`, `deno1`, `barre1`, `signe`, `num2`,
// `deno2`, `barre2`, the first bar starting at x 0. A denominator 1 shows its numerator alone,
// centred on the bars' line.
void writeFractionDouble63(View* view, const Operation& op);
// The operation that leads a row of answer boxes (`BoiteDouble`), its bars on the boxes' line.
View* operationBox(const Operation& op);
// a, the sign and c over one bar and den, in a view with `num1`, `signe`, `num2`, `trait`,
// `deno`; a negative c stands between parentheses.
void writeFraction_Op1(View* view, const QString& sign, int a, int c, int den);
// Two texts over one bar, in a view with `num`, `barre`, `deno`: the bar at y 0 as long as the
// wider text, both centred on it.
void writeFraction64(View* view, const QString& top, const QString& bottom);
// The products top1 × top2 over bottom1 × bottom2, a negative second term between parentheses.
void writeFraction_Mult(View* view, int top1, int top2, int bottom1, int bottom2);
// A worked solution's row, boxes and separators (named "t..."), centred on the parent's origin;
// every separator as wide as the first; hidden items take no room.
void centreRow(const QList<View*>& row);

// The answer boxes BM3N, BM3L (one fraction) and BM4N, BM4L (a step at a common
// denominator), with their fields, their buttons' place and their `modele` and `taille`.
AnswerBoxes::Kind answerBoxKind(const QString& view);

}  // namespace operations
