#pragma once

#include "com/Fraction/Fraction.h"
#include "shell/AnswerBoxes.h"

#include <QString>

#include <utility>
#include <vector>

// The row of answer boxes of exercises 63 and 64 as the pupil typed it, and its judgement box
// by box: the check refused, a one-fraction box against the result, the tints shown.
namespace boxcheck {

// The first answer box of a question and the keypad's limit.
struct FirstBox {
    QString view;  // BM3L, BM3N, BM4L, BM4N
    int maxChar = 3;
    bool etape() const { return view.startsWith(u"BM4"); }
};

// A field the pupil has not filled: still "...", or without a digit (a lone "-").
bool champVide(const QString& text);

// One answer box as typed: a one-fraction box (num, deno) or a step box (num1 to deno3).
struct Box {
    bool etape = false;
    QString num, deno, num1, deno1, num2, deno2, num3, deno3;
};
// The judgement of the boxes: an alert that refuses the check, or a verdict with each
// field's colour (true: green), box by box, and the message of a wrong answer.
struct Verdict {
    QString alert;
    bool right = true;
    QString msg;
    std::vector<std::vector<std::pair<QString, bool>>> fields;
};
// A typed pair of terms read as integers.
Fraction fractionOf(const QString& n, const QString& d);
// A one-fraction box judged against the reduced result: its fields' colours, and the message
// of a wrong box in msg (irreducibility only when asked).
struct OneFractionTexts {
    QString wrong, intermediate, notIrreducible;
};
bool judgeOneFraction(const Box& b, const Fraction& f4, bool irreducibleAsked, const OneFractionTexts& texts,
                      bool last, QString& msg, std::vector<std::pair<QString, bool>>& fields);
// Why the boxes cannot be judged yet (a denominator 0 before an unfilled field), or nothing.
QString refusal(const std::vector<Box>& boxes);
// The row's boxes as typed.
std::vector<Box> typedBoxes(const AnswerBoxes& boxes);
// A verdict on the row: its alert shown (false returned), or the boxes frozen and every
// field tinted.
bool showVerdict(AnswerBoxes& boxes, const Verdict& v);

}  // namespace boxcheck
