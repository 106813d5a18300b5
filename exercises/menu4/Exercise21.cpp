/*
 * Draws irreducible fractions a/b, shows two of the four terms and checks the two the pupil fills
 * in. Each question resets the view, fills the fields and hooks the validation key; a complete
 * answer unhooks everything, colours the fields and hands the result to the flow. The field that
 * is being filled is kept in scene.textCible, and the blanks of the current question decide which
 * fields can become it.
 */
#include "exercises/menu4/Exercise21.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex21 {

// k counts from 1, and k = 5 gives (5 - 1) % 4 = 0, the first pair again. Each pair blanks one
// field worth a and one worth b, so the two given fields always show both a and b. A pair such as
// t1 and t4 would hide a altogether.
std::array<int, 2> blankPair(int k)
{
    static constexpr std::array<std::array<int, 2>, 4> cycle{{{3, 4}, {2, 4}, {1, 3}, {1, 2}}};
    return cycle[size_t((k - 1) % 4)];
}

std::vector<Question> choixFractions(Random& random, int count)
{
    std::vector<Question> list;
    list.reserve(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        int a = 0, b = 0;
        // Both terms are drawn again until they have no common factor: 6 and 4 are rejected, 6 and
        // 5 are kept.
        do {
            a = int(toolkit::alea(random, 1, 20, 1, 0));
            b = int(toolkit::alea(random, 2, 20, 1, a));
        } while (toolkit::gcd(a, b) != 1);
        list.push_back({a, b, blankPair(i + 1)});
    }
    return list;
}

int expected(const Question& q, int field) { return field == 1 || field == 4 ? q.a : q.b; }

bool isRight(const Question& q, const std::array<QString, 4>& fields)
{
    std::array<long long, 4> v{};
    for (size_t i = 0; i < 4; ++i) {
        bool ok = false;
        // A field that does not read as a whole number, such as one still showing the dots, makes
        // the answer wrong.
        v[i] = fields[i].toLongLong(&ok);
        if (!ok)
            return false;
    }
    // A denominator the pupil left at 0 makes no fraction, whatever the products say.
    for (int blank : q.blanks)
        if ((blank == 2 || blank == 3) && v[size_t(blank - 1)] == 0)
            return false;
    // Equal products accept multiples of the reference too. For 3/5 with t3 and t4 blank, 10 and 6
    // are right, since 3 × 10 = 5 × 6.
    return v[0] * v[2] == v[1] * v[3];
}

}  // namespace ex21

namespace {
// Written into the blanks and searched for at validation, so both uses must keep the same string.
const QString kEmpty = QStringLiteral("...");
}

void Exercise21::choixFractions21()
{
    questions_ = ex21::choixFractions(scene.random(), int(scene.nbQuestions));
    // The shared list keeps its placeholder at index 0, so that question k is at index k.
    scene.fraction = {QStringLiteral("15/4")};
    for (const auto& q : questions_)
        scene.fraction.append(QVariant(QVariantList{q.a, q.b, QVariantList{q.blanks[0], q.blanks[1]}}));
}

const ex21::Question& Exercise21::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise21::makeActivity()
{
    scene.maxChar = 2;
    return makeView(QStringLiteral("Exo21"));
}

View* Exercise21::field(int i) const
{
    return scene.activite ? scene.activite->child(QStringLiteral("t%1").arg(i)) : nullptr;
}

View* Exercise21::box(int i) const
{
    return scene.activite ? scene.activite->child(QStringLiteral("b%1").arg(i)) : nullptr;
}

void Exercise21::setQuestion21()
{
    View* work = scene.activite;
    if (!work)
        return;
    if (View* c = work->child(u"correction"))
        c->setVisible(false);
    if (View* m = work->child(u"msg"))
        m->setVisible(true);
    initChamps21();
    View* keypad = work->child(u"clavier10");
    keypad->setVisible(true);
    scene.claviers->activeClavierNum3(keypad);
    // The link of the question before is dropped first; otherwise one press would validate more
    // than once.
    disconnect(validateLink_);
    validateLink_ = connect(keypad->child(u"tValide"), &View::pressed, this, [this] { valideRep21(); });
}

void Exercise21::colourField(int i, bool given, bool active)
{
    const QColor boxColour = given ? Palette::band : Palette::light;
    const QColor textColour = given ? Palette::light : active ? Palette::blue : Palette::fieldInactive;
    scene.tweens().to(box(i), 0.3).tint(boxColour);
    scene.tweens().to(field(i), 0.3).tint(textColour);
}

void Exercise21::initChamps21()
{
    // The fields outlive a question, so their old links go before new ones are made. The first
    // blank becomes the target, the second waits in the inactive colour.
    disconnectAll(fieldLinks_);
    const ex21::Question& q = current();
    for (int i = 1; i <= 4; ++i) {
        auto* t = qobject_cast<TextField*>(field(i));
        if (!t)
            continue;
        fieldLinks_ << connect(t, &View::pressed, this, [this](View* v) { switchChamps21(v); });
        if (i == q.blanks[0]) {
            t->setText(kEmpty);
            scene.textCible = t;
            colourField(i, false, true);
        } else if (i == q.blanks[1]) {
            t->setText(kEmpty);
            colourField(i, false, false);
        } else {
            t->setText(QString::number(ex21::expected(q, i)));
            colourField(i, true, false);
        }
    }
}

void Exercise21::switchChamps21(View* pressed)
{
    // The field's number comes from its name: "t3" gives 3. Given fields are then ignored, as is a
    // press on the field already active.
    const int i = pressed->name().mid(1).toInt();
    const ex21::Question& q = current();
    if (i != q.blanks[0] && i != q.blanks[1])
        return;
    if (scene.textCible == pressed)
        return;
    const int other = i == q.blanks[0] ? q.blanks[1] : q.blanks[0];
    scene.textCible = qobject_cast<TextField*>(pressed);
    colourField(i, false, true);
    // A tap on another field shows the one it leaves in the plain band colour.
    scene.tweens().to(field(other), 0.3).tint(Palette::band);
}

void Exercise21::valideRep21()
{
    View* work = scene.activite;
    if (!work)
        return;
    std::array<QString, 4> values;
    for (int i = 1; i <= 4; ++i)
        values[size_t(i - 1)] = qobject_cast<TextField*>(field(i))->text();
    View* keypad = work->child(u"clavier10");
    // One blank still untouched refuses the whole answer. The links are left in place, so the
    // pupil can go on typing and validate again.
    if (std::find(values.begin(), values.end(), kEmpty) != values.end()) {
        scene.claviers->refuseValidation(keypad);
        return;
    }
    if (View* m = work->child(u"msg"))
        m->setVisible(false);
    // Unhooked before the question is concluded, so that a second press cannot count the same
    // answer twice.
    disconnect(validateLink_);
    // The correction's colours stay until the next question hooks the fields again.
    disconnectAll(fieldLinks_);
    keypad->setVisible(false);

    const ex21::Question& q = current();
    const bool right = ex21::isRight(q, values);
    View* correction = work->child(u"correction");
    correction->setVisible(true);
    if (right) {
        correction->gotoState(1);
        for (int blank : q.blanks)
            scene.tweens().to(field(blank), 0.3).tint(Palette::fieldRight);
    } else {
        correction->gotoState(2);
        // The correction shows the reference a and b in all four fields. They are first set to the
        // band colour, then the blanks alone move to the right colour.
        for (int i = 1; i <= 4; ++i) {
            auto* c = correction->childAs<TextField>(QStringLiteral("c%1").arg(i));
            c->setText(QString::number(ex21::expected(q, i)));
            c->setTint(Palette::band);
        }
        for (int blank : q.blanks) {
            scene.tweens().to(correction->child(QStringLiteral("c%1").arg(blank)), 0.3).tint(Palette::fieldRight);
            // Each blank is compared with its own reference value here, not through the products.
            // For 3/5 with 5 and 7 typed in t3 and t4, t3 turns to the right colour and t4 red. At
            // least one blank is red, since two matches would have made the answer right.
            const bool match = values[size_t(blank - 1)].toInt() == ex21::expected(q, blank);
            scene.tweens().to(field(blank), 0.3).tint(match ? Palette::fieldRight : Palette::red);
        }
    }
    concludeQuestion(right ? 1 : 0);
}

void Exercise21::teardownActivity()
{
    // The links are cut even when there is no activity left; only the keypad needs one.
    disconnectAll(fieldLinks_);
    disconnect(validateLink_);
    if (View* keypad = scene.activite ? scene.activite->child(u"clavier10") : nullptr)
        scene.claviers->desactiveClavierNum3(keypad);
}
