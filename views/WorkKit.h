#pragma once

#include "views/Kit.h"

#include <initializer_list>
#include <vector>

// Pieces of the work views answered on a keypad beside the statement, whose place the
// correction takes once an answer is checked.
namespace Kit {

// The parts every such work view shares; `statement` is the free area left of the keypad and
// `details` the area of the correction's own texts (state 2), in the correction's units.
struct Work {
    View* v = nullptr;
    View* correction = nullptr;
    QRectF statement;
    QRectF details;
};
// A white card centred on its origin with the instruction `msg` (none when empty), the keypad
// `keypadName` on the right and the correction (state 1 right, state 2 wrong with `msg`).
Work workView(const QSizeF& size, const QString& instruction, const QString& keypadName = QStringLiteral("clavier"),
              bool withComma = false);

// A text of the view in the given states, its box's centre at `centre`.
TextField* textAt(View* parent, const QString& name, const QString& text, const QPointF& centre, const QSizeF& box,
                  double px, std::initializer_list<int> states = {}, const QColor& colour = Palette::band);
// Two texts over and under a bar centred at `centre`, `width` wide.
void fractionAt(View* parent, const QString& num, const QString& deno, const QPointF& centre, double width, double px,
                std::initializer_list<int> states = {});
// An answer field t<n> in its box b<n> and frame, in the given states.
void fieldAt(View* parent, int n, const QRectF& r, double px, std::initializer_list<int> states = {});
// A fraction typed in two fields over and under a bar.
void fractionFieldsAt(View* parent, int num, int deno, const QRectF& top, double px,
                      std::initializer_list<int> states = {});
// The question's own fraction `frac`: `num` over the bar `trait` over `deno`, all centred on
// the origin by the exercise once it writes the terms.
View* shownFraction(double px, const QString& name = QStringLiteral("frac"));
// A line of the correction's state `state` centred at (centreX, y): "c1/c2" a fraction of two
// named texts, "c3" a named text, anything not starting with a letter a sign.
void correctionLine(View* correction, double centreX, double y, const QStringList& tokens, double px = 28,
                    double numberWidth = 104, double signWidth = 40, int state = 2);

// n/d = t1 + t2/t3, with one state per width of the fraction part's fields (in characters),
// and the worked correction n/d = q·d/d + r/d = q + r/d in c1 to c14.
View* decompositionWork(const QString& instruction, const std::vector<int>& fractionChars);

}  // namespace Kit
