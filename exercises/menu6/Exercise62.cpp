/*
 * Asks for the product of a fraction and a whole number, typed as an integer or, from level 3, as
 * a fraction or an integer at the pupil's choice. The functions in ex62 draw the questions, judge
 * an answer and prepare its correction without touching a view. Exercise62 draws all the questions
 * in advance in choixFractions62, shows one at a time in setQuestion62 and checks it in
 * valideRep62. The state of the `rep` view decides which form is being answered, and switching_
 * blocks validation while switchRep62 fades from one form to the other.
 */
#include "exercises/menu6/Exercise62.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu6/Menu6Keypad.h"
#include "platform/Connections.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex62 {

std::vector<Question> choixFractions(Random& random, int niveau, int count)
{
    auto draw = [&](int min, int max, int excluded) { return int(toolkit::alea(random, min, max, 1, excluded)); };
    std::vector<Question> list;
    // A negative count must become 0 here: converted to size_t it would ask for an enormous
    // reserve.
    list.reserve(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        Question q;
        if (niveau >= 3) {
            q.b = draw(2, 10, 0);
            // The numerator is drawn with the denominator excluded, so the fraction is not equal
            // to 1. It may still exceed 1 or be reducible.
            q.a = draw(1, 6, q.b);
            q.n = draw(4, 20, 0);
        } else {
            q.b = draw(3, 10, 0);
            q.a = niveau == 2 ? draw(1, 10, q.b) : 1;
            // Below level 3, n is a multiple of b, which makes the result whole: 3/4 with a draw
            // of 3 gives n = 12 and the answer 9. The correction's division n / b relies on this.
            q.n = q.b * draw(2, 10, 0);
        }
        list.push_back(q);
    }
    return list;
}

QStringList levelTexts()
{
    return {QStringLiteral("Cycle 3\nFractions de numérateur 1"),
            QStringLiteral("Cycle 3\nFractions de numérateur quelconque"), QStringLiteral("Cycle 4")};
}

QString consigne(int niveau)
{
    return niveau >= 3 ? QStringLiteral("Calcule et donne le résultat sous la forme d'une fraction ou d'un "
                                        "entier selon le cas :")
                       : QStringLiteral("Calcule :");
}

// Needs b other than 0; choixFractions draws it from 2 upwards.
bool isWhole(const Question& q) { return (q.a * q.n) % q.b == 0; }

// Compares by cross products, so any equivalent fraction is accepted: for 3/4 × 6 the product is
// 18, and 9/2 passes since 18 × 2 = 9 × 4. A whole result typed as a fraction is not right: for
// 2/4 × 6, 6/2 gives kind 2 and 5/2 kind 1. Kind 3 is an integer typed for a result that is not
// whole.
Verdict judge(const Question& q, Form form, int t1, int t2)
{
    const long long product = 1LL * q.a * q.n;
    // Without the test on t2, 0/0 would pass, both cross products being 0. The long long factors
    // give the typed numbers room.
    const bool sameValue = form == Form::Fraction && t2 != 0 && product * t2 == 1LL * t1 * q.b;
    if (form == Form::Whole) {
        if (!isWhole(q))
            return {false, 3};
        return {product == 1LL * t1 * q.b, 0};
    }
    if (isWhole(q))
        return {false, sameValue ? 2 : 1};
    return {sameValue, 0};
}

QString message(int errorKind)
{
    switch (errorKind) {
    case 1:
        return QStringLiteral("Réponse fausse ! Le résultat est un nombre entier.");
    case 2:
        return QStringLiteral("Calcul correct, mais la réponse attendue est un nombre entier !");
    case 3:
        return QStringLiteral("Réponse fausse, le résultat n'est pas un entier !");
    // Also covers kind 0, a wrong value given in the expected form.
    default:
        return QStringLiteral("Oups ! Ce n'est pas la bonne réponse...");
    }
}

// The state picks the panel: 1 for right, 2 for wrong below level 3, 3 for wrong at level 3. The
// order of the strings matters, since valideRep62 writes them to t1, t2 and so on.
Correction correction(const Question& q, int niveau, const Verdict& v)
{
    if (v.right)
        return {1, {}, {}};
    auto n = [](long long x) { return QString::number(x); };
    if (niveau < 3) {
        // Shows the division first: 3/4 × 12 becomes 3 × 3 with k = 12 / 4, and ends on 9.
        const int k = q.n / q.b;
        return {2, {n(q.a), n(q.b), n(q.n), n(q.a), n(q.b), n(q.b), n(k), n(q.a), n(k), n(q.a * k)}, {}};
    }
    const long long product = 1LL * q.a * q.n;
    // Left empty when the result is not whole: 18/4 stays as it is, while 12/4 is followed by "=
    // 3".
    const QString equals = isWhole(q) ? QStringLiteral("= ") + n(product / q.b) : QString();
    return {3,
            {n(q.a), n(q.b), n(q.n), n(q.a), n(q.n), n(q.b), n(product), n(q.b), equals},
            message(v.errorKind)};
}

// Kind 2 is spared because the value typed was correct and just its form was not.
bool fieldsTurnRed(const Verdict& v) { return !v.right && v.errorKind != 2; }

std::vector<double> rowPositions(const std::vector<double>& widths, double centreX)
{
    double total = 0;
    for (double w : widths)
        total += w;
    std::vector<double> xs;
    // Starts half the total to the left of the centre: widths 40, 60 and 100 around 0 give -100,
    // -60 and 0.
    double x = centreX - total / 2;
    for (double w : widths) {
        xs.push_back(x);
        x += w;
    }
    return xs;
}

}  // namespace ex62

namespace {
const QString kEmpty = QStringLiteral("...");
const QString kHint = QStringLiteral("(Touche l'une des zones pour saisir un nombre)");
}  // namespace

void Exercise62::choixFractions62()
{
    questions_ = ex62::choixFractions(scene.random(), scene.niveau, int(scene.nbQuestions));
    // The shared list keeps its placeholder at index 0, so that question k is at index k.
    scene.arrayF = {QStringLiteral("15/4")};
    for (const auto& q : questions_)
        scene.arrayF.append(QVariant(QVariantList{q.a, q.b, q.n}));
}

// numQuestion counts from 1 and must lie within the questions drawn.
const ex62::Question& Exercise62::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

View* Exercise62::makeActivity() { return makeView(QStringLiteral("Exo62")); }

View* Exercise62::rep() const { return scene.activite ? scene.activite->child(u"rep") : nullptr; }

View* Exercise62::keypad() const { return scene.activite ? scene.activite->child(u"clavier") : nullptr; }

TextField* Exercise62::field(int i) const
{
    View* r = rep();
    return r ? r->childAs<TextField>(QStringLiteral("t%1").arg(i)) : nullptr;
}

// State 2 is the fraction form; any other state, or no answer view at all, counts as the whole
// form.
ex62::Form Exercise62::form() const
{
    View* r = rep();
    return r && r->state() == 2 ? ex62::Form::Fraction : ex62::Form::Whole;
}

void Exercise62::setQuestion62()
{
    View* work = scene.activite;
    if (!work)
        return;
    const ex62::Question& q = current();
    const bool level3 = scene.niveau >= 3;
    work->child(u"correction")->setVisible(false);
    ScenePrincipale::writeFractionSimple(work->child(u"frac"), q.a, q.b);
    work->childAs<TextField>(u"val")->setText(QStringLiteral(" × ") + QString::number(q.n));
    work->childAs<TextField>(u"consigne")->setText(ex62::consigne(scene.niveau));
    View* r = rep();
    r->setAlpha(1);
    r->gotoState(level3 ? 2 : 1);
    View* sw = r->child(u"switch1");
    disconnect(switchLink_);
    // Must come before armFields, which adds links to the list without looking for earlier ones.
    disarmFields();
    switching_ = false;
    field(1)->setText(kEmpty);
    if (level3) {
        sw->setVisible(true);
        switchLink_ = connect(sw, &View::clicked, this, [this] { switchRep62(); });
        field(2)->setText(kEmpty);
        field(2)->setTint(Palette::band);
        armFields();
        work->childAs<TextField>(u"msg")->setText(kHint);
    } else {
        sw->setVisible(false);
        sw->setPos(0, 140);
        work->childAs<TextField>(u"msg")->setText(QString());
    }
    scene.tweens().to(field(1), 0.3).tint(Palette::blue);
    // Comes after the texts and the state are set, as it measures the widths they produce.
    placeRow();
    scene.textCible = field(1);
    View* kp = keypad();
    kp->setVisible(true);
    disconnect(validateLink_);
    validateLink_ = menu6::armKeypad(scene, kp, this, [this] { valideRep62(); });
}

void Exercise62::placeRow()
{
    View* work = scene.activite;
    View* parts[] = {work->child(u"frac"), work->child(u"val"), rep()};
    std::vector<double> widths;
    for (View* p : parts)
        widths.push_back(p->width());
    const double centreX = work->child(u"ligne")->x();
    const auto xs = ex62::rowPositions(widths, centreX);
    // Cancels the offset of a part whose bounds do not start at 0: with left -20 and scale 0.5, a
    // target of 100 gives x = 110, and the visible edge falls on 100.
    for (size_t i = 0; i < 3; ++i)
        parts[i]->setX(xs[i] - parts[i]->localBounds().left() * parts[i]->scaleX());
}

void Exercise62::armFields()
{
    for (int i : {1, 2})
        fieldLinks_ << connect(field(i), &View::pressed, this, [this](View* v) { switchChamps62(v); });
}

void Exercise62::disarmFields()
{
    disconnectAll(fieldLinks_);
}

void Exercise62::switchChamps62(View* pressed)
{
    auto* chosen = qobject_cast<TextField*>(pressed);
    TextField* other = chosen == field(1) ? field(2) : field(1);
    // The typing target and the blue tint move together, so the coloured field is the one in use.
    scene.textCible = chosen;
    scene.tweens().to(chosen, 0.3).tint(Palette::blue);
    scene.tweens().to(other, 0.3).tint(Palette::band);
}

void Exercise62::switchRep62()
{
    View* r = rep();
    // Cut until the second fade ends, so that another press cannot start a switch inside this one.
    disconnect(switchLink_);
    // Until the answer is back, a validation would judge a form on its way out.
    switching_ = true;
    scene.tweens().to(r, 0.3).alpha(0).onComplete([this, r] {
        // Read before gotoState, which changes what form() returns.
        const bool wasFraction = form() == ex62::Form::Fraction;
        // The links are dropped while the fraction form is still in place; the other direction
        // arms them after gotoState, once field(2) belongs to the state shown.
        if (wasFraction)
            disarmFields();
        r->gotoState(wasFraction ? 1 : 2);
        field(1)->setText(kEmpty);
        auto* msg = scene.activite->childAs<TextField>(u"msg");
        msg->setText(QString());
        if (!wasFraction) {
            field(2)->setText(kEmpty);
            field(2)->setTint(Palette::band);
            armFields();
            msg->setText(kHint);
        }
        placeRow();
        scene.textCible = field(1);
        scene.tweens().to(field(1), 0.3).tint(Palette::blue);
        scene.tweens().to(r, 0.3).alpha(1).onComplete([this, r] {
            switching_ = false;
            switchLink_ = connect(r->child(u"switch1"), &View::clicked, this, [this] { switchRep62(); });
        });
    });
}

void Exercise62::valideRep62()
{
    View* work = scene.activite;
    if (!work)
        return;
    const ex62::Form f = form();
    const bool incomplete =
        field(1)->text() == kEmpty || (f == ex62::Form::Fraction && field(2)->text() == kEmpty);
    // Refused before anything is disconnected, so the pupil can complete the answer and validate
    // again.
    if (switching_ || incomplete) {
        scene.claviers->refuseValidation(keypad());
        return;
    }
    disconnect(validateLink_);
    disarmFields();
    disconnect(switchLink_);
    keypad()->setVisible(false);
    work->childAs<TextField>(u"msg")->setText(QString());

    const ex62::Question& q = current();
    // The whole form has no second number; judge ignores the 0 passed for it.
    const int t2 = f == ex62::Form::Fraction ? field(2)->text().toInt() : 0;
    const ex62::Verdict v = ex62::judge(q, f, field(1)->text().toInt(), t2);
    const ex62::Correction c = ex62::correction(q, scene.niveau, v);
    View* corr = work->child(u"correction");
    corr->setVisible(true);
    corr->gotoState(c.state);
    // The index is shifted by one, fields[0] going to t1. A right answer has no strings and skips
    // the loop.
    for (int i = 0; i < c.fields.size(); ++i)
        corr->childAs<TextField>(QStringLiteral("t%1").arg(i + 1))->setText(c.fields[i]);
    if (c.state == 3)
        corr->childAs<TextField>(u"msg")->setText(c.msg);
    std::vector<TextField*> typed{field(1)};
    if (f == ex62::Form::Fraction)
        typed.push_back(field(2));
    for (TextField* t : typed) {
        if (v.right)
            scene.tweens().to(t, 0.3).tint(Palette::fieldRight);
        else if (ex62::fieldsTurnRed(v))
            scene.tweens().to(t, 0.3).tint(Palette::red);
    }
    concludeQuestion(v.right ? 1 : 0);
}

void Exercise62::teardownActivity()
{
    disarmFields();
    disconnect(switchLink_);
    disconnect(validateLink_);
    // The completion steps of a running fade use the work view and link the switch again, so the
    // fade is stopped before the view goes.
    if (View* r = rep())
        scene.tweens().killTweensOf(r);
    switching_ = false;
    if (View* kp = keypad())
        scene.claviers->desactiveClavierNum3(kp);
}
