/*
 * Decides which of two fractions is greater and runs the pupil's choice of a sign on a work view.
 * ask opens a question, select records and shows a state, and take closes the choice and compares
 * it with trueState. The same state numbers serve the judgement and the views' states, so they
 * must change together. The work view is held by a plain pointer and has to stay alive as long as
 * select or take may run.
 */
#include "exercises/shared/SignChoice.h"

#include "exercises/shared/Decomposition.h"
#include "platform/Connections.h"
#include "platform/TextField.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"

namespace signchoice {

int trueState(const Comparison& q)
{
    // Whole-number products avoid rounding: 2/3 against 3/5 gives 10 and 9, so state 4. The order
    // holds for positive denominators and products that fit 64 bits.
    const std::int64_t left = q.a * q.d, right = q.c * q.b;
    return left == right ? 3 : left > right ? 4 : 2;
}

QString signOf(int state)
{
    switch (state) {
    case 2:
        return QStringLiteral("<");
    case 3:
        return QStringLiteral("=");
    case 4:
        return QStringLiteral(">");
    default:
        return {};
    }
}

QVariantList records(const std::vector<Comparison>& questions)
{
    QVariantList out;
    // The inner list is wrapped in a QVariant because appending a bare QVariantList would join its
    // four numbers to the outer list instead of adding one record.
    for (const auto& q : questions)
        out << QVariant(QVariantList{qlonglong(q.a), qlonglong(q.b), qlonglong(q.c), qlonglong(q.d)});
    return out;
}

const QString wrong = QStringLiteral("Oups, ce n'est pas la bonne r\u00E9ponse !");

void showCorrection(View* work, int state, const Texts& texts)
{
    View* correction = work ? work->child(u"correction") : nullptr;
    if (!correction)
        return;
    correction->setVisible(true);
    correction->gotoState(state);
    // Names the correction view has no text field for are passed over.
    for (const auto& [name, text] : texts)
        if (auto* t = correction->childAs<TextField>(name))
            t->setText(text);
}

}  // namespace signchoice

SignChoice::SignChoice(ScenePrincipale& s) : scene(s) {}

View* SignChoice::child(QStringView name) const { return work_ ? work_->child(name) : nullptr; }

void SignChoice::ask(View* work, const signchoice::Comparison& q, std::function<void()> onValidate)
{
    // Links of the previous question go first, or one press would run both the old and the new
    // handler.
    disarm();
    work_ = work;
    // trueState does not return 1, so an answer taken with nothing chosen is wrong.
    chosen_ = 1;
    if (View* c = child(u"correction"))
        c->setVisible(false);
    decomposition::showFraction(child(u"frac1"), QString::number(q.a), QString::number(q.b));
    decomposition::showFraction(child(u"frac2"), QString::number(q.c), QString::number(q.d));
    View* selecteur = child(u"selecteur");
    View* comparaison = child(u"comparaison");
    for (View* v : {selecteur, comparaison})
        if (v) {
            v->gotoState(1);
            v->setVisible(true);
        }
    if (comparaison)
        scene.tweens().to(comparaison, 0.3).tint(Palette::band);
    if (View* cache = child(u"cache"))
        cache->setVisible(true);
    // Button k stands for state k + 1, as state 1 means no sign: bt01 gives 2, bt03 gives 4.
    for (int k = 1; selecteur && k <= 3; ++k)
        if (View* bt = selecteur->child(QStringLiteral("bt0%1").arg(k)))
            links_ << connect(bt, &View::pressed, this, [this, k] { select(k + 1); });
    if (View* ok = child(u"btValider")) {
        ok->setVisible(true);
        // onValidate has to hold a function: calling an empty std::function throws.
        links_ << connect(ok, &View::pressed, this, [f = std::move(onValidate)] { f(); });
    }
}

void SignChoice::select(int state)
{
    chosen_ = state;
    for (auto name : {u"selecteur", u"comparaison"})
        if (View* v = child(name))
            v->gotoState(state);
    if (View* cache = child(u"cache"))
        cache->setVisible(false);
}

// The question is not kept by ask, so the caller must pass the same one here.
bool SignChoice::take(const signchoice::Comparison& q)
{
    disarm();
    for (auto name : {u"selecteur", u"btValider"})
        if (View* v = child(name))
            v->setVisible(false);
    const bool right = chosen_ == signchoice::trueState(q);
    if (View* comparaison = child(u"comparaison"))
        scene.tweens().to(comparaison, 0.3).tint(right ? Palette::fieldRight : Palette::red);
    return right;
}

void SignChoice::disarm()
{
    disconnectAll(links_);
}
