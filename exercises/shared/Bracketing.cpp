#include "exercises/shared/Bracketing.h"

namespace bracketing {

Decision decide(const QString& t1, const QString& t2, std::int64_t n, std::int64_t d)
{
    const std::int64_t q = d > 0 ? n / d : 0;
    Decision out;
    out.consecutive = QString::number(t2.toLongLong() - t1.toLongLong()) == QStringLiteral("1");
    out.lowerRight = t1 == QString::number(q);
    out.upperRight = t2 == QString::number(q + 1);
    out.right = out.consecutive && out.lowerRight;
    return out;
}

}  // namespace bracketing
