/*
 * Answers sign questions by clicking a selector button and validating; `sign` is asked anew for
 * each question, right before it is answered.
 */
#include "support/SignRun.h"

#include <QTest>

namespace signrun {

// State 2 gives bt01 and state 4 gives bt03.
QString button(int state) { return QStringLiteral("activite.selecteur.bt0%1").arg(state - 1); }

void answer(Driver& d, int state)
{
    QVERIFY(d.click(button(state)));
    QVERIFY(d.click(QStringLiteral("activite.btValider")));
    d.advance(400);
}

void answerAll(Driver& d, int count, const std::function<int()>& sign, QPointF next)
{
    for (int k = 0; k < count; ++k) {
        answer(d, sign());
        d.clickAt(next);
    }
}

}  // namespace signrun
