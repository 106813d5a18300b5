/*
 * Runs an exercise on fractions in two alternating forms, reading a figure or colouring one. For
 * each question setQuestion11 clears what the last one left running, draws a fraction and builds
 * the reading form for odd numbers or the colouring form for even ones. The validate button stays
 * off until there is an answer to judge: a per-frame check decides this for reading, a callback
 * from the figure for colouring. The valideRep methods then stop the question, judge it, show the
 * correction and hand 1 or 0 to concludeQuestion. The drawn fraction and the links are shared by
 * both forms.
 */
#include "exercises/menu2/Exercise11.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "shell/CounterServices.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex11 {

// Adding 1 before the integer division rounds odd values up: 7 gives 4, 8 gives 4.
int lowest(int d) { return (d + 1) / 2; }

Draw choixFraction(Random& random, int niveau, int& previous)
{
    Draw f;
    if (niveau <= 1) {
        // Excluding the previous denominator keeps two questions in a row from sharing one. The
        // numerator then stops at f.d, so the fraction is at most 1.
        f.d = int(toolkit::alea(random, 2, 10, 1, previous));
        f.n = int(toolkit::alea(random, 1, f.d, 1, 0));
    } else {
        f.d = int(toolkit::alea(random, 2, 10, 1, 0));
        // For d = 4 the numerator runs from 2 to 11. Level 2 excludes 4 itself, so the fraction is
        // not exactly 1; above level 2 the excluded value 0 lies outside the range and removes
        // nothing.
        f.n = int(toolkit::alea(random, lowest(f.d), 3 * f.d - 1, 1, niveau == 2 ? f.d : 0));
    }
    previous = f.d;
    return f;
}

Reading checkReading(int N, int D, int n, int d)
{
    // Cross products accept equal fractions without division: 2/4 for 1/2 gives 2 x 2 = 4 x 1,
    // right although neither term matches. The test on D is needed because 0/0 would also satisfy
    // the equality.
    return {D != 0 && N * d == D * n, N == n, D == d};
}

QStringList levelTexts()
{
    return {QStringLiteral("Fractions inférieures ou égales à 1\nFractions non simplifiées"),
            QStringLiteral("Fractions quelconques\nFractions non simplifiées"),
            QStringLiteral("Fractions quelconques\nFractions simplifiées possibles")};
}

}  // namespace ex11

namespace {
const QString kEmpty = QStringLiteral("...");
const QColor coloured{0xBD, 0xDE, 0x85};
}  // namespace

Exercise11::~Exercise11() = default;

void Exercise11::prepareQuestions()
{
    // 0 lies outside the denominators 2 to 10, so the first draw has nothing excluded.
    ancien_denominateur = 0;
    scene.maxChar = 2;
}

TextField* Exercise11::field(QStringView name) const
{
    return scene.consigne ? scene.consigne->childAs<TextField>(name) : nullptr;
}

void Exercise11::choixFraction11()
{
    const ex11::Draw f = ex11::choixFraction(scene.random(), scene.niveau, ancien_denominateur);
    numerateur_ = f.n;
    denominateur_ = f.d;
}

void Exercise11::stopQuestion()
{
    // Ends the frame check, the links and the colouring, but keeps the coloriage_ object, whose
    // model is still read after this call. Handles are reset, so calling it again is harmless.
    if (poll_)
        scene.clock().cancel(poll_);
    poll_ = 0;
    disconnectAll(links_);
    if (coloriage_)
        coloriage_->stop();
}

void Exercise11::setQuestion11()
{
    // The old question must be stopped before its colouring object is destroyed and a new fraction
    // replaces the one it used.
    stopQuestion();
    coloriage_.reset();
    choixFraction11();
    kind_ = figures::kindFor(scene.numQuestion);
    if (scene.numQuestion % 2 == 1)
        setConsigne11_1();
    else
        setConsigne11_2();
}

// ----------------------------------------------------------------------------------- reading

void Exercise11::setConsigne11_1()
{
    scene.affichage = addQuestionView(figures::buildReading(scene, kind_, numerateur_, denominateur_));
    View* consigne = makeView(QStringLiteral("Consigne11_1"));
    figures::placeConsigne(scene, consigne, 0.72, 0.695);
    scene.consigne = addQuestionView(consigne);

    for (auto name : {u"num01", u"deno01"}) {
        TextField* t = field(name);
        t->setText(kEmpty);
        links_ << connect(t, &View::pressed, this, &Exercise11::selectChamp11);
    }
    scene.textCible = field(u"num01");
    // Text typed on the keypad is noticed by looking at both fields on every frame; stopQuestion
    // ends this.
    poll_ = scene.clock().onFrame(this, [this] { checkValide11(); });
    scene.claviers->activeClavierNum(consigne->child(u"clavier"));
    figures::setUnite(consigne, kind_, denominateur_, QStringLiteral(" :"));
    figures::setValidable(consigne, false);
    links_ << connect(consigne->child(u"btValider"), &View::pressed, this, [this] { valideRep11_1(); });
}

void Exercise11::selectChamp11(View* pressed)
{
    auto* t = qobject_cast<TextField*>(pressed);
    if (!t)
        return;
    // The keypad target moves to the pressed field, and the tints swap so that one field stands
    // out.
    scene.textCible = t;
    View* other = field(t->name() == QLatin1String("num01") ? u"deno01" : u"num01");
    scene.tweens().to(t, 0.3).tint(Palette::blue);
    scene.tweens().to(other, 0.3).tint(Palette::band);
}

void Exercise11::checkValide11()
{
    // A field counts as filled once its text differs from the placeholder set in setConsigne11_1.
    figures::setValidable(scene.consigne, field(u"num01")->text() != kEmpty && field(u"deno01")->text() != kEmpty);
}

void Exercise11::valideRep11_1()
{
    View* consigne = scene.consigne;
    // Stopping first matters: a later frame check could otherwise change the button while the
    // answer is being judged.
    stopQuestion();
    View* keypad = consigne->child(u"clavier");
    scene.claviers->desactiveClavierNum(keypad);
    keypad->setVisible(false);
    consigne->child(u"btValider")->setVisible(false);

    TextField* num = field(u"num01");
    TextField* deno = field(u"deno01");
    // toInt gives 0 for text that is not a number, so an untouched denominator would be judged
    // wrong, not crash.
    const ex11::Reading r = ex11::checkReading(num->text().toInt(), deno->text().toInt(), numerateur_, denominateur_);
    View* correction = consigne->add(makeView(QStringLiteral("Correction11")));
    correction->setPos(310, 0);
    if (r.right) {
        correction->gotoState(1);
        scene.tweens().to(num, 0.3).tint(Palette::fieldRight);
        scene.tweens().to(deno, 0.3).tint(Palette::fieldRight);
    } else {
        correction->gotoState(2);
        correction->childAs<TextField>(u"num01")->setText(QString::number(numerateur_));
        correction->childAs<TextField>(u"deno01")->setText(QString::number(denominateur_));
        // Terms are tinted separately: 3/5 answered for 3/4 marks the numerator right and the
        // denominator wrong.
        scene.tweens().to(num, 0.3).tint(r.numRight ? Palette::fieldRight : Palette::red);
        scene.tweens().to(deno, 0.3).tint(r.denoRight ? Palette::fieldRight : Palette::red);
    }
    // Its button gone, the validating press cannot move on: the next click may at once.
    concludeQuestion(r.right ? 1 : 0, 0);
}

// --------------------------------------------------------------------------------- colouring

void Exercise11::setConsigne11_2()
{
    coloriage_ = std::make_unique<figures::Coloriage>(scene, kind_, denominateur_,
                                                      figures::PartLook{coloured, 1, coloured, 0},
                                                      [this] { checkValide11_2(); });
    coloriage_->place();
    scene.affichage = addQuestionView(coloriage_->view());
    View* consigne = makeView(QStringLiteral("Consigne11_2"));
    figures::placeConsigne(scene, consigne, 0.74, 0.71);
    scene.consigne = addQuestionView(consigne);
    field(u"num01")->setText(QString::number(numerateur_));
    field(u"deno01")->setText(QString::number(denominateur_));
    figures::setUnite(consigne, kind_, denominateur_, QStringLiteral(" :"));
    figures::setValidable(consigne, false);
    links_ << connect(consigne->child(u"btValider"), &View::pressed, this, [this] { valideRep11_2(); });
}

void Exercise11::checkValide11_2()
{
    // One coloured part is enough to allow validation; whether the amount is right is judged only
    // on the press.
    figures::setValidable(scene.consigne, coloriage_ && coloriage_->model().coloured() > 0);
}

void Exercise11::valideRep11_2()
{
    View* consigne = scene.consigne;
    stopQuestion();
    consigne->child(u"btValider")->setVisible(false);
    // P parts coloured out of Q cut are the player's fraction, and Q may differ from the drawn
    // denominator.
    const int P = coloriage_->model().coloured(), Q = coloriage_->model().cut();
    const bool right = figures::colouringRight(P, Q, numerateur_, denominateur_);
    if (right) {
        consigne->gotoState(2);
    } else {
        consigne->gotoState(3);
        field(u"num02")->setText(QString::number(P));
        field(u"deno02")->setText(QString::number(Q));
        coloriage_->showCorrection(numerateur_, denominateur_,
                                   [this](View* c) { scene.affichageC = addQuestionView(c); });
    }
    concludeQuestion(right ? 1 : 0);
}

void Exercise11::teardownActivity()
{
    // Leaving may happen in the middle of either form, or before any instruction view exists,
    // hence the null tests.
    stopQuestion();
    if (View* keypad = scene.consigne ? scene.consigne->child(u"clavier") : nullptr)
        scene.claviers->desactiveClavierNum(keypad);
}
