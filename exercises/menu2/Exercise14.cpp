/*
 * Asks the pupil to write an improper fraction as a mixed number and to colour a figure showing
 * the same amount. setQuestion14 draws the fraction, then builds the figure and the instruction
 * panel with its three one-digit fields. The keypad and the figure both report to checkValide14,
 * which opens the validate button once everything is filled in. valideRep14 then stops all input,
 * has ex14::judge mark the two halves separately and shows the correction.
 */
#include "exercises/menu2/Exercise14.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex14 {

// For d = 4 the numerator lies between 5 and 11, and alea is also handed 8, the only multiple of 4
// in that range. The denominator is written back to previous for the next question.
Draw choixFraction(Random& random, int& previous)
{
    Draw f;
    f.d = int(toolkit::alea(random, 2, 9, 1, previous));
    f.n = int(toolkit::alea(random, f.d + 1, 3 * f.d - 1, 1, 2 * f.d));
    previous = f.d;
    return f;
}

// Accepts an equivalent fraction part: for 10/4 both 2 2/4 and 2 1/2 pass, the latter because (2 x
// 2 + 1) x 4 = 2 x 10. The part must stay below one whole, so 1 6/4 is refused.
bool mixedRight(int a, int b, int c, int n, int d)
{
    return b < c && a >= 1 && a <= 3 && c != 0 && (a * c + b) * d == c * n;
}

Outcome judge(int n, int d, const std::array<int, 3>& abc, int coloured, int perCopy)
{
    Outcome o;
    o.mixed = mixedRight(abc[0], abc[1], abc[2], n, d);
    o.figure = figures::colouringRight(coloured, perCopy, n, d);
    // Integer division gives the whole part: 11/4 gives w = 2 and r = 3.
    o.w = n / d;
    o.r = n - o.w * d;
    o.points = (o.mixed ? 0.5 : 0) + (o.figure ? 0.5 : 0);
    // State 2 means both halves are right, 3 only the mixed number, 4 only the colouring and 5
    // neither.
    o.state = o.mixed ? (o.figure ? 2 : 3) : (o.figure ? 4 : 5);
    // A right number marks all three fields right, since an equivalent such as 2 1/2 for 10/4
    // would fail the field-by-field comparison. In a wrong one each field is compared with the
    // unreduced answer: 2 1/4 for 10/4 has only its middle field wrong.
    if (o.mixed)
        o.fieldRight = {true, true, true};
    else
        o.fieldRight = {abc[0] == o.w, abc[1] == o.r, abc[2] == d};
    return o;
}

}  // namespace ex14

namespace {
// Marks a field as not yet filled in; checkValide14 compares against this same text.
const QString kEmpty = QStringLiteral("...");
const QColor coloured{0xBD, 0xDE, 0x85};
const QColor cleared{0xEA, 0xED, 0xF2};
constexpr double keypadY = 108;
constexpr double parkedY = -1000;
}  // namespace

Exercise14::~Exercise14() = default;

void Exercise14::storeOptions() { scene.options = {0, 0, scene.nbQuestions}; }

TextField* Exercise14::field(int i) const
{
    // The number is padded to two digits, so the fields are r01 to r03. The result is null while
    // no instruction panel is up.
    return scene.consigne ? scene.consigne->childAs<TextField>(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')))
                          : nullptr;
}

View* Exercise14::clavier() const { return scene.consigne ? scene.consigne->child(u"clavier14") : nullptr; }

void Exercise14::stopQuestion()
{
    disconnectAll(links_);
    desactiveTouches14();
    if (coloriage_)
        coloriage_->stop();
}

void Exercise14::setQuestion14()
{
    // The old figure is stopped and its links cut before it is destroyed on the next line.
    stopQuestion();
    coloriage_.reset();
    const ex14::Draw f = ex14::choixFraction(scene.random(), ancien_denominateur);
    numerateur_ = f.n;
    denominateur_ = f.d;
    const figures::Kind kind = figures::kindFor(scene.numQuestion);
    // The figure is given checkValide14 as its callback, so that colouring can open or close the
    // validate button just as typing does.
    coloriage_ = std::make_unique<figures::Coloriage>(scene, kind, denominateur_,
                                                      figures::PartLook{coloured, 1, cleared, 1},
                                                      [this] { checkValide14(); });
    coloriage_->place();
    scene.affichage = addQuestionView(coloriage_->view());
    setConsigne14();
    figures::setUnite(scene.consigne, kind, denominateur_, QStringLiteral("."));
}

void Exercise14::setConsigne14()
{
    View* consigne = makeView(QStringLiteral("Consigne14"));
    figures::placeConsigne(scene, consigne, 0.74, 0.71);
    scene.consigne = addQuestionView(consigne);
    View* keypad = clavier();
    keypad->setAlpha(0);
    parkClavier14();
    for (auto name : {u"num01", u"num02"})
        consigne->childAs<TextField>(name)->setText(QString::number(numerateur_));
    for (auto name : {u"deno01", u"deno02"})
        consigne->childAs<TextField>(name)->setText(QString::number(denominateur_));
    for (int i = 1; i <= 3; ++i) {
        field(i)->setText(kEmpty);
        links_ << connect(field(i), &View::pressed, this, &Exercise14::selectChamp14);
    }
    // The first field is the target from the start, before any field has been tapped.
    scene.textCible = field(1);
    activeTouches14();
    figures::setValidable(consigne, false);
    links_ << connect(consigne->child(u"btValider"), &View::pressed, this, [this] { valideRep14(); });
}

// ------------------------------------------------------------------------------ the keypad

void Exercise14::selectChamp14(View* pressed)
{
    for (int i = 1; i <= 3; ++i)
        scene.tweens().to(field(i), 0.3).tint(field(i) == pressed ? Palette::blue : Palette::band);
    scene.textCible = qobject_cast<TextField*>(pressed);
    // A tap during the fade-out keeps the keypad: the parking never comes.
    View* keypad = clavier();
    scene.tweens().killTweensOf(keypad);
    keypad->setY(keypadY);
    keypad->setVisible(true);
    scene.tweens().to(keypad, 0.3).alpha(1);
}

void Exercise14::activeTouches14()
{
    // Cuts the earlier key links first, so that a repeated call does not make one tap count twice.
    desactiveTouches14();
    View* keypad = clavier();
    for (int k = 0; k <= 9; ++k) {
        View* key = keypad->child(QStringLiteral("t%1").arg(k));
        key->setHandCursor(true);
        key->setMouseChildren(false);
        key->childAs<TextField>(u"val")->setText(QString::number(k));
        keyLinks_ << connect(key, &View::pressed, this, &Exercise14::clickTouche14);
    }
}

void Exercise14::desactiveTouches14()
{
    disconnectAll(keyLinks_);
}

void Exercise14::clickTouche14(View* key)
{
    TextField* target = scene.textCible;
    if (!target)
        return;
    // The digit is read from the key's name, t7 giving 7, and replaces the field's content. One
    // digit is enough because the denominators go no higher than 9.
    target->setText(key->name().mid(1));
    scene.claviers->allumeTouche(key, Palette::fieldRight, Palette::white);
    View* keypad = clavier();
    scene.tweens().killTweensOf(keypad);
    // The keypad is parked only when its fade ends; selectChamp14 kills this tween if another
    // field is tapped meanwhile.
    scene.tweens().to(keypad, 0.3).alpha(0).onComplete([this] { parkClavier14(); });
    checkValide14();
}

// Out of sight and out of reach: a scaled-down view may still hold y -1000 on the stage.
void Exercise14::parkClavier14()
{
    if (View* keypad = clavier()) {
        // A fade still running would otherwise go on changing the parked keypad.
        scene.tweens().killTweensOf(keypad);
        keypad->setVisible(false);
        keypad->setY(parkedY);
    }
}

// ------------------------------------------------------------------------------- the check

void Exercise14::checkValide14()
{
    // At least one coloured part is required, and all three fields must have left their
    // placeholder. The test says nothing about whether the answer is right.
    bool complete = coloriage_ && coloriage_->model().coloured() > 0;
    for (int i = 1; i <= 3; ++i)
        complete = complete && field(i)->text() != kEmpty;
    figures::setValidable(scene.consigne, complete);
}

void Exercise14::valideRep14()
{
    View* consigne = scene.consigne;
    // The fields stop listening too: a tap after the check would bring the keypad back over
    // the correction's colours.
    stopQuestion();
    parkClavier14();
    consigne->child(u"btValider")->setVisible(false);

    // stopQuestion stops the figure but keeps it, so its model can still be read here: P parts
    // coloured, each copy cut into Q.
    const int P = coloriage_->model().coloured(), Q = coloriage_->model().cut();
    const std::array<int, 3> abc{field(1)->text().toInt(), field(2)->text().toInt(), field(3)->text().toInt()};
    const ex14::Outcome o = ex14::judge(numerateur_, denominateur_, abc, P, Q);
    consigne->gotoState(o.state);
    for (int i = 1; i <= 3; ++i)
        scene.tweens().to(field(i), 0.3).tint(o.fieldRight[size_t(i - 1)] ? Palette::fieldRight : Palette::red);
    auto setText = [consigne](QStringView name, int v) { consigne->childAs<TextField>(name)->setText(QString::number(v)); };
    // With only the colouring wrong, the panel shows the fraction the pupil actually coloured, P
    // over Q. When the colouring alone or nothing is right, it shows the question and its mixed
    // number instead.
    if (o.state == 3) {
        setText(u"num03", P);
        setText(u"deno03", Q);
    } else if (o.state >= 4) {
        setText(u"num03", numerateur_);
        setText(u"deno03", denominateur_);
        setText(u"nb01", o.w);
        setText(u"num04", o.r);
        setText(u"deno04", denominateur_);
    }
    if (!o.figure)
        coloriage_->showCorrection(numerateur_, denominateur_,
                                   [this](View* c) { scene.affichageC = addQuestionView(c); });
    // The points are 0, 0.5 or 1, half for the number and half for the colouring.
    concludeQuestion(o.points);
}
