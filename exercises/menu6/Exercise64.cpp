/*
 * Runs multiplications and divisions of two fractions at four levels. At levels 1, 2 and 4 a
 * question is a row of typed boxes, prepared by boxSetup64 and judged by verif64. At level 3 the
 * pupil drags the four terms into a product box that splits them into factors, then types the
 * reduced result, judged by verif64niv3. The drag handlers share slots_, takeBack_, copiesOut_ and
 * isDrop_; once isDrop_ is set the terms are fixed and their factors can be struck out. disarmNiv3
 * has to run before a new question and before the teardown.
 */
#include "exercises/menu6/Exercise64.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/DragTiles.h"
#include "platform/Connections.h"
#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Level3Views64.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <array>
#include <cstdlib>
#include <numeric>

namespace ex64 {

namespace {
// One value is excluded at most. Callers with nothing to exclude pass a number outside the range,
// such as 0 for 1 to 12.
int alea(Random& r, int min, int max, int excluded) { return int(toolkit::alea(r, min, max, 1, excluded)); }

// Signs are dropped, so a result of 1 means coprime whatever the signs of the terms.
long long gcdAbs(long long x, long long y) { return std::gcd(std::llabs(x), std::llabs(y)); }

// The result's terms as computed, before any reduction.
std::pair<long long, long long> resultTerms(const QString& sign, int a, int b, int c, int d)
{
    // A quotient is multiplied by the inverse: 2/3 ÷ 4/5 gives the terms 10 and 12, left unreduced
    // so that callers can see their common factor.
    if (sign == u"÷")
        return {1LL * a * d, 1LL * b * c};
    return {1LL * a * c, 1LL * b * d};
}

// The sign depends on the position alone and is set before item runs, so redrawing the numbers
// does not disturb the alternation.
template <typename Item>
std::vector<Operation> each(const Settings& s, Item item)
{
    std::vector<Operation> list;
    for (int i = 0; i < s.nbQuestions; ++i)
        list.push_back(item(chooseSigne64(s, i)));
    return list;
}

// The ascending order matters, because smallPrime draws from the first four entries, 2 to 7.
const std::array<int, 8> primes{2, 3, 5, 7, 11, 13, 17, 19};

// The bounds are indices into primes; the excluded 10 lies outside them and so excludes nothing.
int smallPrime(Random& r) { return primes[size_t(alea(r, 0, 3, 10))]; }
int anyPrime(Random& r) { return primes[size_t(alea(r, 0, 7, 10))]; }
}  // namespace

// Equal flags alternate from "×", also when both are off.
QString chooseSigne64(const Settings& s, int i)
{
    if (s.mult == s.div)
        return i % 2 == 0 ? QStringLiteral("×") : QStringLiteral("÷");
    return s.mult ? QStringLiteral("×") : QStringLiteral("÷");
}

// Anything but "÷" counts as a product, including the empty sign of the item at index 0.
int opOf(const Operation& q) { return q.sign == u"÷" ? 2 : 1; }

// Draws until the unreduced result is already irreducible, as level 1 asks for no simplification:
// 2/3 × 4/5 gives 8/15 and is kept, 2/3 × 3/5 gives 6/15 and is drawn again. Excluding a for b,
// and c for d, keeps either fraction from being 1.
std::vector<Operation> chooseFraction64Niv1(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        for (;;) {
            const int a = alea(r, 1, 12, 0), b = alea(r, 2, 12, a);
            const int c = alea(r, 1, 12, 0), d = alea(r, 2, 12, c);
            const auto [n, m] = resultTerms(sign, a, b, c, d);
            if (gcdAbs(n, m) == 1)
                return Operation{sign, a, b, c, d};
        }
    });
}

// Starts from an operation whose result is irreducible, then multiplies one term that ends up on
// top and one that ends up below by the same k, so the result can be simplified by k.
std::vector<Operation> chooseFraction64Niv2(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        int a = 0, b = 1, c = 0, d = 1;
        for (;;) {
            a = alea(r, 1, 9, 0);
            b = alea(r, 2, 9, a);
            c = alea(r, 1, 9, 0);
            d = alea(r, 2, 9, c);
            const auto [n, m] = resultTerms(sign, a, b, c, d);
            if (gcdAbs(n, m) == 1 && n < 100 && m < 100)
                break;
        }
        // The draw from -1 to 1 without 0 gives a sign, chosen for each term separately, so
        // denominators can be negative too.
        for (int* t : {&a, &b, &c, &d})
            *t *= alea(r, -1, 1, 0);
        const int k = alea(r, 2, 4, 0);
        const bool first = r.next() > 0.5;
        // In a quotient, c goes below and d on top, so k enters through both terms of one
        // fraction: 3/4 ÷ 2/5 with k = 2 becomes 6/8 ÷ 2/5, that is 30/16 instead of 15/8. In a
        // product k is placed across the two fractions: 2/3 × 1/5 becomes 4/3 × 1/10, that is 4/30
        // instead of 2/15.
        if (sign == u"÷") {
            (first ? a : c) *= k;
            (first ? b : d) *= k;
        } else {
            (first ? a : c) *= k;
            (first ? d : b) *= k;
        }
        return Operation{sign, a, b, c, d};
    });
}

// Goes through the same factor and traiteFactor steps as factors64, so the count concerns the
// factors that the tiles show.
int primeFactorCount(int n)
{
    return int(toolkit::countFactor(toolkit::traiteFactor(toolkit::factor(n))));
}

// Builds the terms from two bases so that base1 and base2 both appear above and below in the
// result, which leaves something to strike out.
std::vector<Operation> chooseFraction64Niv3(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        for (;;) {
            int base1 = 1;
            // This loop stops at 1 and the one for base2 at 0, so base1 gets 0 to 2 small primes
            // and base2 1 to 3, before one more prime each.
            for (int m = alea(r, 1, 3, 0); m > 1; --m)
                base1 *= smallPrime(r);
            base1 *= anyPrime(r);
            int base2 = 1;
            for (int m = alea(r, 1, 3, 0); m > 0; --m)
                base2 *= smallPrime(r);
            base2 *= anyPrime(r);
            const int p = alea(r, 1, 10, 8), q = alea(r, 1, 10, 8), u = alea(r, 1, 10, 8), t = alea(r, 1, 10, 8);
            int a = base1 * p, b = 0, c = 0, d = 0;
            // The draw gives 1 to 9. From 6 up, the common base sits inside each fraction;
            // otherwise it is shared across them.
            if (alea(r, 0, 9, 0) > 5) {
                b = base1 * q;
                c = base2 * u;
                d = base2 * t;
            } else if (sign == u"÷") {
                // a/b ÷ c/d is ad over bc, so base1 goes to a and c, and base2 to b and d. For a
                // product, below, the partners are a with d and b with c.
                b = base2 * q;
                c = base1 * u;
                d = base2 * t;
            } else {
                b = base2 * q;
                c = base2 * u;
                d = base1 * t;
            }
            // No two of the four terms may be equal, so the four labels show different numbers.
            const bool distinct = a != b && c != d && a != c && b != d && a != d && c != b;
            // Keeps the terms to three digits.
            const bool small = a < 999 && b < 999 && c < 999 && d < 999;
            if (!distinct || !small)
                continue;
            // Both the product and the quotient are refused when whole, whatever the sign of the
            // question. The terms are positive, so neither divisor can be zero.
            const long long ac = 1LL * a * c, bd = 1LL * b * d, ad = 1LL * a * d, bc = 1LL * b * c;
            if (ac % bd == 0 || ad % bc == 0)
                continue;
            // A slot takes its state from the number of factors, so a term with too many is
            // refused here and not at the drop.
            if (primeFactorCount(a) > 5 || primeFactorCount(b) > 5 || primeFactorCount(c) > 5 ||
                primeFactorCount(d) > 5)
                continue;
            return Operation{sign, a, b, c, d};
        }
    });
}

std::vector<Operation> setFraction64(Random& r, const Settings& s)
{
    // The first item takes index 0, so scene.numQuestion, used directly as an index, points at the
    // drawn questions.
    std::vector<Operation> list{{QString(), 15, 4, 0, 1}};
    // Levels 2 and 4 share one generator, since both ask for an irreducible result and need
    // operations that can be simplified.
    const std::vector<Operation> items = s.niveau == 1   ? chooseFraction64Niv1(r, s)
                                         : s.niveau == 3 ? chooseFraction64Niv3(r, s)
                                                         : chooseFraction64Niv2(r, s);
    list.insert(list.end(), items.begin(), items.end());
    return list;
}

boxcheck::FirstBox firstBox64(int niveau, const Operation& q)
{
    const bool quotient = opOf(q) == 2;
    // Level 4 has no intermediate step even for a quotient: the pupil works on paper and types one
    // fraction.
    if (niveau == 4)
        return quotient ? boxcheck::FirstBox{QStringLiteral("BM3L"), 4} : boxcheck::FirstBox{QStringLiteral("BM3N"), 3};
    const bool large = niveau == 2;
    // A quotient needs the step with the inverse, hence the 4: level 1 gives BM4N with 3
    // characters, while a product at level 2 gives BM3L with 4.
    return {QStringLiteral("BM%1%2").arg(quotient ? 4 : 3).arg(large ? QStringLiteral("L") : QStringLiteral("N")),
            large ? 4 : 3};
}

QString addedBox64(int niveau) { return niveau < 3 ? QStringLiteral("BM3L") : QStringLiteral("BM3N"); }

QString consigne64(int niveau)
{
    switch (niveau) {
    case 1:
        return QStringLiteral("Effectue l'opération ci-dessous : ");
    case 2:
        return QStringLiteral("Effectue l'opération ci-dessous. Simplifie ensuite la fraction ! ");
    case 3:
        return QStringLiteral("Étape 1 : Déplace les étiquettes pour obtenir les décompositions. ");
    default:
        return QStringLiteral("Effectue l'opération ci-dessous au brouillon.\nDonne le résultat sous forme d'une "
                              "fraction irréductible. ");
    }
}

// Serves levels 1, 2 and 4; level 3 fills its own setup in setQuestion64niv3.
AnswerBoxes::Setup boxSetup64(int niveau, const Operation& q)
{
    const boxcheck::FirstBox first = firstBox64(niveau, q);
    AnswerBoxes::Setup setup;
    setup.kind = operations::answerBoxKind(addedBox64(niveau));
    setup.firstKind = operations::answerBoxKind(first.view);
    // Boxes can be added at level 2 alone, where the simplification is done in stages.
    setup.steps = niveau == 2;
    setup.maxBoxes = 3;
    setup.rowHeight = 0.27;
    setup.tightPanel = true;
    setup.instruction = consigne64(niveau);
    setup.maxChar = first.maxChar;
    setup.addRefusal = QStringLiteral("Complète les champs avant d'ajouter une étape ! ");
    setup.unfilled = boxcheck::champVide;
    return setup;
}

// The inverse of the second fraction. It needs c other than 0, which holds for the drawn questions
// but not for the item at index 0.
Fraction f5(const Operation& q) { return Fraction(q.d, q.c); }

Fraction exactResult64(const Operation& q)
{
    const Fraction f1(q.a, q.b), f2(q.c, q.d);
    return opOf(q) == 2 ? f1.fracDiv(f2) : f1.fracMul(f2);
}

namespace {
using boxcheck::fractionOf;

// Also serves as a marker: verif64 compares msg1 with it to know whether a space is missing before
// the next sentence.
const QString parfait = QStringLiteral("Étape 1 : Parfait !");
QString notIrreducible(int niveau)
{
    return niveau == 4 ? QStringLiteral("Le résultat est correct mais la fraction n'est pas irréductible !")
                       : QStringLiteral("Le résultat est correct mais la fraction finale n'est pas irréductible !");
}
}  // namespace

// One entry of v.fields per box, in row order. The first refusal ends the check with an alert and
// no verdict on the fields; otherwise every box is judged, even after a wrong one, so that all can
// be tinted.
boxcheck::Verdict verif64(const Operation& q, const std::vector<boxcheck::Box>& boxes, int niveau)
{
    boxcheck::Verdict v;
    v.alert = boxcheck::refusal(boxes);
    if (!v.alert.isEmpty())
        return v;

    // Levels 1 and 3 are not held to a reduced form here; level 3 has its own check in
    // verif64niv3.
    const bool irreductible = niveau == 2 || niveau == 4;
    const Fraction f1(q.a, q.b), inverse = f5(q);
    Fraction f4 = exactResult64(q);
    f4.reduce();
    QString msg1, msg2;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const boxcheck::Box& b = boxes[i];
        const bool last = i + 1 == boxes.size();
        auto& fields = v.fields.emplace_back();
        if (!b.etape) {
            // Called left of the && on purpose: the call also fills fields and msg2, which must
            // happen when v.right is already false.
            v.right = boxcheck::judgeOneFraction(b, f4, last && irreductible,
                                             {QStringLiteral("Oups ! La réponse n'est pas correcte..."),
                                              QStringLiteral("Au moins une étape intermédiaire fausse..."),
                                              notIrreducible(niveau)},
                                             last, msg2, fields) &&
                      v.right;
            continue;
        }
        msg1 = boxes.size() > 1 ? QStringLiteral("Étape 1 : ") : QString();
        bool termsOk = true;
        // The order of the terms is fixed, unlike in a sum: the first must equal a/b and the
        // second d/c. For 2/3 ÷ 4/5 that is 2/3 then 5/4. Both tests run, so both sentences can
        // appear.
        if (!fractionOf(b.num1, b.deno1).isEqual(f1)) {
            msg1 += QStringLiteral("La première fraction n'est pas égale à celle de départ. ");
            termsOk = false;
        }
        if (!fractionOf(b.num2, b.deno2).isEqual(inverse)) {
            msg1 += QStringLiteral("La seconde fraction n'est pas l'inverse de celle de départ. ");
            termsOk = false;
        }
        // One verdict for the four fields: an error in either fraction marks them all.
        for (auto n : {"num1", "deno1", "num2", "deno2"})
            fields.emplace_back(QString::fromLatin1(n), termsOk);
        if (termsOk && msg1 == u"Étape 1 : ")
            msg1 = parfait;

        // Compared with the exact result and not with the product of the typed terms, so a mistake
        // in the terms does not excuse a matching wrong result.
        const Fraction result = fractionOf(b.num3, b.deno3);
        bool ok = result.isEqual(f4);
        if (!ok) {
            if (msg1 == parfait)
                msg1 += u' ';
            msg1 += QStringLiteral("La fraction obtenue ne correspond pas à celle attendue. ");
        } else if (boxes.size() == 1 && niveau == 2) {
            // With a single box at level 2 the step box is also the final answer, so it must be
            // irreducible. If boxes follow, the reduction is left to the last of them.
            ok = result.isIrreductible();
            msg2 = ok ? QStringLiteral("La fraction obtenue est irréductible et correspond à celle attendue !")
                      : notIrreducible(niveau);
        } else
            msg2 = QStringLiteral("La fraction obtenue correspond à celle attendue !");
        fields.emplace_back(QStringLiteral("num3"), ok);
        fields.emplace_back(QStringLiteral("deno3"), ok);
        v.right = v.right && termsOk && ok;
    }
    if (!v.right) {
        // msg1 holds the remarks on the step and msg2 those on the result; the plain sentence
        // covers the case where neither was filled.
        if (!msg1.isEmpty())
            v.msg = msg1 + u'\n' + msg2;
        else if (!msg2.isEmpty())
            v.msg = msg2;
        else
            v.msg = QStringLiteral("Oups ! La réponse n'est pas correcte...");
    }
    return v;
}

// Prepares the pieces in the order they are shown. For 2/3 ÷ 4/5: inverted is 2/3 × 5/4, the tops
// are 2 and 5, the bottoms 3 and 4, exact is 10/12 and reduced 5/6.
Solution afficheSol64(const Operation& q, int niveau)
{
    Solution s;
    s.quotient = opOf(q) == 2;
    if (s.quotient) {
        s.inverted = {QStringLiteral("×"), q.a, q.b, q.d, q.c};
        s.top1 = q.a;
        s.top2 = q.d;
        s.bottom1 = q.b;
        s.bottom2 = q.c;
    } else {
        s.top1 = q.a;
        s.top2 = q.c;
        s.bottom1 = q.b;
        s.bottom2 = q.d;
    }
    s.exact = exactResult64(q);
    // Cloned because reduce() works in place and exact must keep its unreduced terms.
    s.reduced = s.exact.clone();
    s.reduced.reduce();
    // reduced is filled at all levels; this flag just decides whether it is displayed. verif64niv3
    // relies on that when it takes reduced at level 3.
    s.showReduced = (niveau == 2 || niveau == 4) && !s.exact.isIrreductible();
    return s;
}

QStringList factors64(int n)
{
    QStringList list;
    for (const std::string& f : toolkit::traiteFactor(toolkit::factor(n)))
        list << QString::fromStdString(f);
    return list;
}

// For a quotient d joins the top and c the bottom, so the line reads as the product by the
// inverse.
FactorLine factorLine64(const Operation& q)
{
    const bool quotient = opOf(q) == 2;
    const QString times = QStringLiteral(" × ");
    return {(factors64(q.a) + factors64(quotient ? q.d : q.c)).join(times),
            (factors64(q.b) + factors64(quotient ? q.c : q.d)).join(times)};
}

boxcheck::Verdict verif64niv3(const Operation& q, const QString& num, const QString& deno)
{
    boxcheck::Verdict v;
    // An alert leaves v.fields empty, so a caller has to test it before reading the first entry.
    if (boxcheck::champVide(num) || boxcheck::champVide(deno)) {
        v.alert = AnswerBoxes::incompleteAlert();
        return v;
    }
    Fraction f4 = exactResult64(q);
    f4.reduce();
    const Fraction typed = fractionOf(num, deno);
    // The value is tested before the form, so a fraction that is both wrong and reducible gets the
    // message about the wrong answer.
    if (!typed.isEqual(f4)) {
        v.right = false;
        v.msg = QStringLiteral("Oups, ce n'est pas la bonne réponse ! ");
    } else if (!typed.isIrreductible()) {
        v.right = false;
        v.msg = QStringLiteral("Non, ta fraction n'est pas irréductible ! ");
    }
    v.fields.push_back({{QStringLiteral("num"), v.right}, {QStringLiteral("deno"), v.right}});
    return v;
}

}  // namespace ex64

// ------------------------------------------------------------------------------ the exercise

Exercise64::Exercise64(ScenePrincipale& scene) : QuestionFlow(scene)
{
    // Level 3's own views, for whoever looks the stage up by field.
    scene.registerViewField(QStringLiteral("etiquettes"), [self = QPointer<Exercise64>(this)]() -> View* {
        // The QPointer turns a lookup made after the exercise is gone into null; outside level 3
        // the label layer may be null as well.
        return self ? self->labels_.data() : nullptr;
    });
    scene.registerViewField(QStringLiteral("btApp"), [self = QPointer<Exercise64>(this)]() -> View* {
        return self ? self->btApp_.data() : nullptr;
    });
}

Exercise64::~Exercise64() = default;

// Index 1 holds the two operations and index 2 the level that chooseOptions64 writes.
QVariantList Exercise64::defaultOptions() const { return {0, QVariantList{1, 1}, 1, 10}; }

QuestionFlow::PanelPlace Exercise64::panelPlace() const
{
    return scene.ecranLarge ? PanelPlace{0.7, 0.52} : PanelPlace{0.63, 0.55};
}

ex64::Settings Exercise64::settings() const
{
    const QVariantList flags = scene.options.value(1).toList();
    ex64::Settings s;
    s.mult = flags.value(0).toInt() == 1;
    s.div = flags.value(1).toInt() == 1;
    // The level comes from scene.niveau and not from the option list, and is forced into 1 to 4,
    // so the level tests need no case for other values.
    s.niveau = std::clamp(scene.niveau, 1, 4);
    s.nbQuestions = int(scene.nbQuestions);
    return s;
}

// at() throws when numQuestion lies past the list, instead of reading beyond it.
const Operation& Exercise64::question() const { return arrayFrac51_.at(size_t(scene.numQuestion)); }

// ---------------------------------------------------------------------------- the panel

void Exercise64::armPanel()
{
    scene.config->armFlags(controlLinks_);
    for (int k = 1; k <= 4; ++k) {
        View* b = scene.menu->child(QStringLiteral("optionDeno.bt%1").arg(k));
        b->setHandCursor(true);
        controlLinks_ << connect(b, &View::pressed, this, [this, k] { chooseOptions64(k); });
    }
    // Matches the level in defaultOptions, so a run started without touching the choices is at
    // level 1.
    scene.niveau = 1;
}

void Exercise64::disarmPanel()
{
    disconnectAll(controlLinks_);
}

void Exercise64::chooseOptions64(int niveau)
{
    View* group = scene.menu ? scene.menu->child(u"optionDeno") : nullptr;
    if (!group)
        return;
    for (int k = 1; k <= 4; ++k)
        for (const auto& [name, colour] :
             {std::pair{QStringLiteral("l%1"), Palette::band}, {QStringLiteral("c%1"), Palette::choiceOff}})
            if (View* v = group->child(name.arg(k))) {
                // An unfinished tween from the previous choice would otherwise overwrite the
                // resting colour set next.
                scene.tweens().killTweensOf(v);
                v->setTint(colour);
            }
    for (auto name : {QStringLiteral("l%1"), QStringLiteral("c%1")})
        scene.tweens().to(group->child(name.arg(niveau)), 0.3).tint(Palette::fieldRight);
    // Both are written: settings() reads scene.niveau, while the option list keeps the choice with
    // the other settings.
    scene.options[2] = niveau;
    scene.niveau = niveau;
}

// ------------------------------------------------------------------------------ the run

void Exercise64::prepareQuestions() { arrayFrac51_ = ex64::setFraction64(scene.random(), settings()); }

void Exercise64::showQuestion()
{
    // Comes first because a level 3 question may have left links, drags and moving copies that
    // must not act on the new one.
    disarmNiv3();
    // Connected once for all questions. The handler asks for the level when the row is validated,
    // so the same link serves both paths.
    if (!boxes_) {
        boxes_ = std::make_unique<AnswerBoxes>(scene, [this](View* v) { addQuestionView(v); });
        connect(boxes_.get(), &AnswerBoxes::validated, this, [this] {
            if (settings().niveau == 3)
                verif64niv3();
            else
                verif64();
        });
    }
    if (settings().niveau == 3)
        setQuestion64niv3();
    else
        setQuestion64();
}

void Exercise64::setQuestion64()
{
    const int niveau = settings().niveau;
    const Operation& q = question();
    const AnswerBoxes::Setup setup = ex64::boxSetup64(niveau, q);
    boxes_->begin(operations::operationBox(q), setup);
    // Looked up after begin(), which creates the box. The step multiplies by the inverse, so its
    // sign is "×" although the question shows "÷".
    if (ex64::firstBox64(niveau, q).etape())
        if (auto* signe = boxes_->field(boxes_->boxes().first(), QStringLiteral("signe")))
            signe->setText(QStringLiteral("×"));
}

void Exercise64::verif64()
{
    const int niveau = settings().niveau;
    const Operation& q = question();
    const boxcheck::Verdict verdict = ex64::verif64(q, boxcheck::typedBoxes(*boxes_), niveau);
    // False means that no verdict was given: the pupil can go on with the same question.
    if (!boxcheck::showVerdict(*boxes_, verdict))
        return;

    View* correction = addQuestionView(makeView(QStringLiteral("Correc64")));
    scene.correction = correction;
    boxes_->placeBelowRow(correction, 0.75);
    if (!verdict.right) {
        const ex64::Solution sol = ex64::afficheSol64(q, niveau);
        // The state has to be set first: afficheSol64 looks up b1 to b4 for a product and b_1 to
        // b_5 for a quotient.
        correction->gotoState(sol.quotient ? 3 : 2);
        if (auto* msg = correction->childAs<TextField>(u"msg"))
            msg->setText(verdict.msg);
        afficheSol64(correction, sol);
    }
    concludeQuestion(verdict.right ? 1 : 0);
}

void Exercise64::afficheSol64(View* correction, const ex64::Solution& s)
{
    const Operation& q = question();
    auto c = [correction](const char* name) { return correction->child(QString::fromLatin1(name)); };
    auto fraction = [](View* v, const Fraction& f) { ScenePrincipale::writeFractionSimple63(v, f.getNumer(), f.getDenom()); };
    QList<View*> row;
    if (!s.quotient) {
        operations::writeFractionDouble63(c("b1"), q);
        operations::writeFraction_Mult(c("b2"), s.top1, s.top2, s.bottom1, s.bottom2);
        fraction(c("b3"), s.exact);
        fraction(c("b4"), s.reduced);
        // The reduced fraction and the piece before it in the row appear or vanish together.
        c("b4")->setVisible(s.showReduced);
        c("t3")->setVisible(s.showReduced);
        row = {c("b1"), c("t1"), c("b2"), c("t2"), c("b3"), c("t3"), c("b4")};
    } else {
        operations::writeFractionDouble63(c("b_1"), q);
        operations::writeFractionDouble63(c("b_2"), s.inverted);
        operations::writeFraction_Mult(c("b_3"), s.top1, s.top2, s.bottom1, s.bottom2);
        fraction(c("b_4"), s.exact);
        fraction(c("b_5"), s.reduced);
        c("b_5")->setVisible(s.showReduced);
        c("t4")->setVisible(s.showReduced);
        row = {c("b_1"), c("t1"), c("b_2"), c("t2"), c("b_3"), c("t3"), c("b_4"), c("t4"), c("b_5")};
    }
    operations::centreRow(row);
}

void Exercise64::teardownActivity()
{
    // The drag is stopped before the row goes, since its slots are children of the row's first
    // box.
    disarmNiv3();
    if (boxes_)
        boxes_->teardown();
}

// ------------------------------------------------------------------------------- level 3

namespace {
const QString etape2 =
    QStringLiteral("Étape 2 : Simplifie la fraction au maximum (tu peux toucher un nombre pour le barrer). ");
}  // namespace

// Ids 1 to 4 stand for a, b, c and d. The drag numbers its sources from 0, hence the source + 1 in
// the callbacks.
View* Exercise64::label(int id) const { return labels_ ? labels_->child(QStringLiteral("n%1").arg(id)) : nullptr; }

// At level 3 the product box is the first of the row; the result box comes after it in
// suite64niv3.
View* Exercise64::productBox() const
{
    return boxes_ && !boxes_->boxes().isEmpty() ? boxes_->boxes().first().data() : nullptr;
}

void Exercise64::setQuestion64niv3()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    const Operation& q = question();
    AnswerBoxes::Setup setup;
    // The product box has no typed fields. The kind set next, with num and deno, is for the box
    // appended once the decomposition is finished, which is why the keypad stays closed at the
    // start.
    setup.firstKind = AnswerBoxes::Kind{QStringLiteral("BoiteProduit"), {}, {}};
    setup.kind = AnswerBoxes::Kind{QStringLiteral("BF64"), {QStringLiteral("num"), QStringLiteral("deno")}, {}};
    setup.rowHeight = 0.23;
    setup.narrowPanel = true;
    setup.keypadAtStart = false;
    setup.instruction = ex64::consigne64(3);
    setup.maxChar = 3;
    setup.unfilled = boxcheck::champVide;
    boxes_->begin(operations::operationBox(q), setup);
    // Layout comes before centring, as in updatePositionNiv3, because it settles the box that the
    // row is centred around.
    ProductBox64::layout(productBox());
    boxes_->centre();
    // These four carry over from the previous question and must be reset before any label can be
    // dragged.
    slots_.clear();
    takeBack_ = {};
    copiesOut_ = {};
    isDrop_ = false;

    // The labels stand on a layer of the stage's size, over the row.
    labels_ = addQuestionView(new View(QStringLiteral("etiquettes")));
    tiles_ = std::make_unique<DragTiles>(scene.tweens(), labels_, QRectF(0, 0, W, H));
    QList<View*> zones;
    for (int k = 1; k <= 4; ++k)
        zones << productBox()->child(QStringLiteral("b%1").arg(k));
    // The order b1 to b4 matters: releaseNombre64 uses the zone number directly as the slot
    // number, with 0 for no slot.
    tiles_->setZones(zones);
    tiles_->copyTakenAtOnce = true;
    // A label in state 2 is in use, either in a slot or on its way, and cannot be dragged a second
    // time.
    tiles_->sourceReady = [this](int source) {
        View* l = label(source + 1);
        return !isDrop_ && l && l->state() == 1;
    };
    tiles_->chooseZone = [this](int, const QList<int>& hits) { return slots_.chooseSlot(hits); };
    connect(tiles_.get(), &DragTiles::copyLanded, this,
            [this](int source, int zone, View* copy) { releaseNombre64(source + 1, zone, copy); });

    const QRectF row = scene.affichage->stageBounds();
    const int terms[4] = {q.a, q.b, q.c, q.d};
    double labelH = 0;
    for (int id = 1; id <= 4; ++id) {
        View* l = labels_->add(makeView(QStringLiteral("N64")));
        l->setObjectName(QStringLiteral("n%1").arg(id));
        if (auto* val = l->childAs<TextField>(u"val"))
            val->setText(QString::number(terms[id - 1]));
        l->fitHeight(0.45 * row.height());
        // Four labels set 1.5 widths apart span 3 × 1.5 + 1 = 5.5 widths, so a limit of 6 keeps
        // them inside 96 % of the scene.
        if (l->width() * 6 > 0.96 * W)
            l->fitWidth(0.96 * W / 6);
        labelH = l->height();
        // id - 2.5 runs through -1.5, -0.5, 0.5 and 1.5, which centres the four labels on the
        // middle of the scene.
        l->setPos(W / 2 + 1.5 * l->width() * (id - 2.5), row.bottom() + 0.3 * (H - row.bottom()));
        // Before the drag's own press handler: a press that finds the label used is a take-back.
        labelLinks_ << connect(l, &View::pressed, this, [this, id, l] { takeBack_[size_t(id)] = l->state() == 2; });
        // Qt runs slots in the order of connection, so this must stay after the press handler
        // above. The other way round, makeCopy would already have set state 2 and a fresh drag
        // would pass for a take-back.
        tiles_->addSource(l, [this](int source) { return makeCopy(source + 1); });
        labelLinks_ << connect(l, &View::clicked, this, [this, id] {
            if (takeBack_[size_t(id)])
                cancelNombre64(id);
        });
    }
    btApp_ = addQuestionView(makeView(QStringLiteral("BtContinuer")));
    btApp_->setObjectName(QStringLiteral("btApp"));
    btApp_->fitHeight(0.35 * row.height());
    btApp_->setPos(W / 2, label(4)->y() + 1.25 * labelH);
    // Shown by updatePositionNiv3 once the four slots are filled.
    btApp_->setVisible(false);
    btApp_->setHandCursor(true);
    btApp_->setMouseChildren(false);
    continueLink_ = connect(btApp_, &View::clicked, this, [this] { suite64niv3(); });
    scene.stage.bringToTop(labels_);
}

View* Exercise64::makeCopy(int id)
{
    View* from = label(id);
    View* copy = makeView(QStringLiteral("N64"));
    copy->setObjectName(QStringLiteral("copie"));
    if (auto* val = copy->childAs<TextField>(u"val"))
        val->setText(from->childAs<TextField>(u"val")->text());
    copy->setScaleXY(from->scaleX());
    // State 2 marks the label as used, which makes sourceReady refuse it until it is released or
    // taken back.
    from->gotoState(2);
    // A count and not a flag: a label taken back while its copy is still flying can be dragged
    // again, so two copies of it may be out at once.
    ++copiesOut_[size_t(id)];
    return copy;
}

void Exercise64::releaseNombre64(int id, int slot, View* copy)
{
    // Balances the increment in makeCopy, and comes first so that the test below sees just the
    // copies still out.
    --copiesOut_[size_t(id)];
    delete copy;
    View* l = label(id);
    // Slot 0 means that the copy landed outside the slots, and place() can also refuse. The label
    // then returns to state 1, but only if no other copy of it is out and it holds no slot.
    if (slot && slots_.place(id, slot)) {
        View* b = productBox()->child(QStringLiteral("b%1").arg(slot));
        const QStringList factors = ex64::factors64(l->childAs<TextField>(u"val")->text().toInt());
        // State 1 is the empty slot, so three factors call for state 4, with tiles f1 to f3.
        b->gotoState(int(factors.size()) + 1);
        // Links from an earlier term in this slot are cut first; a tile connected twice would
        // toggle twice and seem not to react.
        disarmTiles(slot);
        for (int k = 1; k <= factors.size(); ++k) {
            View* tile = b->child(QStringLiteral("f%1").arg(k));
            tile->childAs<TextField>(u"facteur")->setText(factors[k - 1]);
            tile->setMouseChildren(false);
            tile->setHandCursor(true);
            tileLinks_[size_t(slot)] << connect(tile, &View::clicked, this, [this, tile] { barreNombres64(tile); });
        }
    } else if (l && copiesOut_[size_t(id)] == 0 && slots_.slotOf(id) == 0) {
        // Back home: the label can be dragged again (through the one press handler it has).
        l->gotoState(1);
    }
    updatePositionNiv3();
}

void Exercise64::cancelNombre64(int id)
{
    View* l = label(id);
    // Once the decomposition is accepted nothing can be taken back, and a label in state 1 has
    // nothing to give up.
    if (isDrop_ || !l || l->state() != 2)
        return;
    // takeBack() gives 0 when the label holds no slot, for instance while its copy is still
    // moving; then only the label's state changes.
    if (const int slot = slots_.takeBack(id)) {
        disarmTiles(slot);
        productBox()->child(QStringLiteral("b%1").arg(slot))->gotoState(1);
    }
    l->gotoState(1);
    updatePositionNiv3();
}

void Exercise64::updatePositionNiv3()
{
    ProductBox64::layout(productBox());
    boxes_->centre();
    if (labels_)
        scene.stage.bringToTop(labels_);
    // Tested after each drop and take-back, so emptying a slot hides the button again.
    if (btApp_)
        btApp_->setVisible(!isDrop_ && slots_.allFilled());
}

void Exercise64::suite64niv3()
{
    // Answered once: the button and the labels stop at the press.
    disconnect(continueLink_);
    tiles_->lock();
    disconnectAll(labelLinks_);
    // From here sourceReady and cancelNombre64 refuse, and barreNombres64 begins to answer clicks.
    isDrop_ = true;
    // QPointers, because the question may be torn down during the 0.3 s fade and the callback must
    // not touch destroyed views.
    QPointer<View> layer = labels_, button = btApp_;
    if (layer)
        scene.tweens().to(layer, 0.3).alpha(0);
    scene.tweens().to(button, 0.3).alpha(0).onComplete([this, layer, button] {
        if (layer)
            scene.remove(layer);
        if (button)
            scene.remove(button);
    });

    // Adds the num and deno box described by setup.kind, so verif64niv3 finds its fields in the
    // last box of the row.
    boxes_->appendBox();
    boxes_->openKeypad();
    boxes_->setInstruction(etape2);
    if (labels_)
        scene.stage.bringToTop(labels_);
}

void Exercise64::barreNombres64(View* tile)
{
    // The tiles are connected as soon as a term is dropped, so this test is what keeps them from
    // being struck out during the first step. A second click removes the bar.
    if (isDrop_ && tile)
        tile->gotoState(tile->state() == 1 ? 2 : 1);
}

void Exercise64::verif64niv3()
{
    // With just the product box in the row there is no result to read yet.
    View* result = boxes_->boxes().size() > 1 ? boxes_->boxes().last().data() : nullptr;
    if (!result)
        return;
    const Operation& q = question();
    const boxcheck::Verdict verdict =
        ex64::verif64niv3(q, boxes_->text(result, QStringLiteral("num")), boxes_->text(result, QStringLiteral("deno")));
    // Leaves before anything is frozen, so the pupil can complete the fields and validate again.
    if (!verdict.alert.isEmpty()) {
        boxes_->setAlert(verdict.alert);
        return;
    }
    boxes_->freeze();
    // Also cuts the tile links, so the struck factors stay as they are during the correction.
    disarmNiv3();
    for (const auto& [name, right] : verdict.fields.front())
        boxes_->tint(result, name, right);

    View* correction = addQuestionView(makeView(QStringLiteral("Correc64niv3")));
    scene.correction = correction;
    boxes_->placeBelowRow(correction, 0.75);
    if (!verdict.right) {
        correction->gotoState(2);
        if (auto* msg = correction->childAs<TextField>(u"msg"))
            msg->setText(verdict.msg);
        auto c = [correction](const char* name) { return correction->child(QString::fromLatin1(name)); };
        operations::writeFractionDouble63(c("b1"), q);
        const ex64::FactorLine line = ex64::factorLine64(q);
        operations::writeFraction64(c("b2"), line.top, line.bottom);
        // Level 3 is passed only to satisfy the signature: reduced does not depend on it.
        const Fraction f4 = ex64::afficheSol64(q, 3).reduced;
        ScenePrincipale::writeFractionSimple63(c("b3"), f4.getNumer(), f4.getDenom());
        operations::centreRow({c("b1"), c("t1"), c("b2"), c("t2"), c("b3")});
    }
    concludeQuestion(verdict.right ? 1 : 0);
}

void Exercise64::disarmTiles(int slot)
{
    // as_const keeps the loop from detaching the Qt list. Slots count from 1, so they index the
    // array without an offset.
    for (const auto& c : std::as_const(tileLinks_[size_t(slot)]))
        disconnect(c);
    tileLinks_[size_t(slot)].clear();
}

// Can run at any level and more than once: disconnecting an empty or dead connection just returns
// false, and the tiles and labels are tested before use.
void Exercise64::disarmNiv3()
{
    disconnect(continueLink_);
    disconnectAll(labelLinks_);
    for (int slot = 1; slot <= 4; ++slot)
        disarmTiles(slot);
    if (tiles_)
        tiles_->lock();
    // Copies flying home go with the labels.
    if (labels_)
        for (View* v : labels_->childViews())
            scene.tweens().killTweensOf(v);
}
