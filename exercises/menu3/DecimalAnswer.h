#pragma once

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/TableToggleFlow.h"

// One decimal fraction typed as a numerator and a denominator, checked against the expected
// fraction: right when equal and over an allowed power of ten, each field marked against the
// expected fraction's own terms.
namespace decimalanswer {

extern const QString notDecimal;
extern const QString wrong;

KeypadToggleFlow::Verdict judge(const QStringList& typed, const toolkit::DecimalFraction& expected,
                                const std::vector<std::int64_t>& allowed);

// A number written with a space every three digits ("30 700").
QString grouped(std::int64_t n);

}  // namespace decimalanswer
