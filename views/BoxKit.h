#pragma once

#include "views/Kit.h"

// Pieces of the answer boxes that the box exercises' rows are made of: every box is `boxH`
// high from its top, its fractions' bars at mid-height.
namespace BoxKit {

inline constexpr double boxH = 200;
inline constexpr double midY = boxH / 2;
inline const QSizeF fieldSize(100, 64);
// The tops of a numerator's and of a denominator's field.
inline constexpr double topY = midY - 8 - 64;
inline constexpr double lowY = midY + 8;

// A fixed sign (an equals sign, an operation), `w` wide, at (x, y).
TextField* sign(View* v, const QString& name, const QString& text, double x, double y, double w = 40, double px = 44);
// A fraction bar at mid-height.
void bar(View* v, const QString& name, double x, double w);
// An answer field over its background "fond_" + its name.
void boxField(View* v, const QString& name, const QPointF& at, const QSizeF& size = fieldSize);
// The box's card, with its plus and (when it has one) minus buttons under it at buttonX:
// parked at x 100 they hide.
View* boxBase(double cardRight, double buttonX, bool withMinus = true);
// A one-fraction answer box: "=", then `num` over `deno`, fields `fieldW` wide; its buttons
// at buttonX.
View* oneFractionBox(double fieldW, double buttonX);
// A one-fraction box without buttons: "=", then `num` over `deno`, fields `fieldW` wide.
View* resultBox(double fieldW);
// A fraction of a worked solution, its bar at y 0: `num`, `barre`, `deno`.
View* solutionFraction(const QString& name);

// Terms of worked solutions, written at this size, their bars at y 0.
inline constexpr double termPx = 44;
TextField* term(View* v, const QString& name, double y);
void termBar(View* v, const QString& name);
// a/b sign c/d: `num1`, `barre1`, `deno1`, `signe`, `num2`, `barre2`, `deno2`.
View* twoFractions(const QString& name);

// A correction card `size` large centred on its origin, in `states` states: state 1 the
// right-answer panel (`bravo`, `juste`); in `messageStates` a red message `msg` at the top,
// above a worked solution the caller lays out; `suite` at the bottom in every state.
View* correctionPanel(const QSizeF& size, int states, std::initializer_list<int> messageStates);
// A sign between the boxes of a worked solution, centred on the row's line at y `rowY`.
TextField* rowSign(View* v, const QString& name, const QString& text, double rowY, std::initializer_list<int> states);

}  // namespace BoxKit
