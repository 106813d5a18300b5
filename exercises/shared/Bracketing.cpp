/*
 * Checks the two integers typed around a fraction and writes the worked correction. The flow class
 * draws its questions once per run, and asking, judging and correcting then all read the current
 * one, so they agree on the same fraction. The rules themselves are free functions that need no
 * view.
 */
#include "exercises/shared/Bracketing.h"

#include "exercises/shared/Decomposition.h"
#include "platform/TextField.h"
#include "shell/ScenePrincipale.h"

namespace bracketing {

KeypadToggleFlow::Verdict judge(const Question& question, const QStringList& typed, const Messages& m)
{
    const QString low = typed.value(0), high = typed.value(1);
    const std::int64_t diff = high.toLongLong() - low.toLongLong();
    const QString q = QString::number(question.q());
    KeypadToggleFlow::Verdict out;
    // The marks are separate from the verdict: for 17/5, "3" and "7" mark the first field right,
    // yet the answer fails as not consecutive.
    out.fieldRight = {low == q, high == QString::number(question.q() + 1)};
    out.right = diff == 1 && low == q;
    if (out.right)
        return out;
    if (diff != 1 && diff != -1)
        out.message = m.notConsecutive;
    else if (diff == -1)
        out.message = m.wrongOrder;
    else
        out.message = m.wrong;
    return out;
}

std::array<QString, 10> correction(const Question& question, const Writer& shown)
{
    // For 17/5, q is 3, so the products are 15 and 20: 15/5 < 17/5 < 20/5.
    const std::int64_t q = question.q(), d = question.d;
    const QString up = QString::number(q + 1), low = QString::number(q);
    return {low, shown(question.n), shown(d), up, low, QString::number(q * d), shown(d), up,
            QString::number((q + 1) * d), shown(d)};
}

}  // namespace bracketing

// numQuestion counts from 1, and the list must already be filled by prepareQuestions.
const bracketing::Question& BracketingFlow::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

void BracketingFlow::prepareQuestions()
{
    questions_ = drawQuestions();
    storeQuestionList(tabletoggle::fractionRecords(questions_));
}

void BracketingFlow::askQuestion()
{
    const auto& q = current();
    decomposition::showFraction(work(u"frac"), shown(q.n), shown(q.d));
}

KeypadToggleFlow::Verdict BracketingFlow::judge(const QStringList& typed)
{
    return bracketing::judge(current(), typed, messages());
}

void BracketingFlow::writeCorrection(View& correction)
{
    correction.gotoState(wrongState(current()));
    const auto c = bracketing::correction(current(), [this](std::int64_t v) { return shown(v); });
    for (size_t i = 0; i < c.size(); ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("c%1").arg(i + 1)))
            t->setText(c[i]);
}
