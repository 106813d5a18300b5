/*
 * Turns two typed fields into a verdict with a message and a mark for each field.
 */
#include "exercises/menu3/DecimalAnswer.h"

namespace decimalanswer {

const QString notDecimal = QStringLiteral("Ta fraction n'est pas une fraction d\u00E9cimale !");
const QString wrong = QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte...");

KeypadToggleFlow::Verdict judge(const QStringList& typed, const toolkit::DecimalFraction& expected,
                                const std::vector<std::int64_t>& allowed)
{
    // A missing or non-numeric field reads as 0.
    const std::int64_t num = typed.value(0).toLongLong(), den = typed.value(1).toLongLong();
    const auto v = toolkit::decimalVerdict(num, den, expected, allowed);
    // Fields are compared separately: for 3/10, typing 3/100 marks only the numerator right. The
    // message is also filled in for a right answer.
    return {v == toolkit::DecimalVerdict::Right, v == toolkit::DecimalVerdict::NotDecimal ? notDecimal : wrong,
            {num == expected.num, den == expected.den}};
}

QString grouped(std::int64_t n) { return QString::fromStdString(toolkit::formatRealTime(std::to_string(n))); }

}  // namespace decimalanswer
