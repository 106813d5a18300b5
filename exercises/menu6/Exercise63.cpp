/*
 * Draws, shows and checks additions and subtractions of two fractions. The functions in ex63 work
 * on numbers and texts without touching a view: they draw the operands, judge the typed boxes and
 * prepare the worked solution, and the class puts their results on screen. prepareQuestions fills
 * arrayFrac51_, setQuestion63 shows the item at scene.numQuestion, and the validated signal of the
 * row of boxes leads to verif63, which concludes the question. The panel's handlers write
 * scene.options and the run reads it back through settings(), so the option indices must agree on
 * both sides.
 */
#include "exercises/menu6/Exercise63.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <cstdlib>

namespace ex63 {

namespace {
// A whole number from min to max, drawn again while it is one of excluded.
int draw(Random& r, int min, int max, std::initializer_list<int> excluded = {})
{
    // The exclusions must leave at least one value free between min and max, or the redraw has
    // nothing to settle on. A value outside the range excludes nothing: draw(r, 1, 30, {100}) can
    // still give any of the 30 numbers.
    return int(toolkit::aleaArray(r, min, max, 1, std::vector<double>(excluded.begin(), excluded.end())));
}

// For e of 0 or less the loop does not run and the result is 1; e = 3 gives 1000, the largest the
// generators ask for.
int power10(int e)
{
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

// Bounds the numerators over the plain product b × d, not over the least common denominator, and
// for both signs at once. 3/4 and 5/8 give 24 + 20 = 44 and 24 - 20 = 4, so they pass.
bool within99(int a, int b, int c, int d)
{
    // The leading 1LL makes the products long long before they are added.
    const long long s = 1LL * a * d + 1LL * c * b, t = 1LL * a * d - 1LL * c * b;
    return std::llabs(s) <= 99 && std::llabs(t) <= 99;
}

// Without relative numbers a difference starts with the larger fraction.
Operation ordered(const Settings& s, const QString& sign, int a, int b, int c, int d)
{
    // Cross products compare the fractions without dividing, which holds because the denominators
    // drawn here are positive. 1/4 - 2/3 compares 3 with 8 and comes back as 2/3 - 1/4, so the
    // difference is not negative.
    if (!s.relatifs && sign == u"-" && 1LL * a * d < 1LL * c * b)
        return {sign, c, d, a, b};
    return {sign, a, b, c, d};
}

// Kinds 1 and 3: one denominator for both fractions.
Operation sameDenominator(Random& r, const Settings& s, const QString& sign, int b, int relExcluded)
{
    // Numerators are drawn in pairs until neither the sum nor the difference is whole: over 10,
    // the pair 3 and 7 gives 10/10 and is drawn again.
    int a = 0, c = 0;
    do {
        if (s.relatifs) {
            // relExcluded counts only with relative numbers. Kind 1 passes 10 and kind 3 passes b
            // itself, which keeps a fraction from being 1 or -1.
            a = draw(r, -30, 30, {0, relExcluded, -relExcluded});
            // Leaving out a and -a keeps both the sum and the difference from being zero.
            c = draw(r, -30, 30, {relExcluded, -relExcluded, a, -a, 0});
        } else {
            const int p = draw(r, 1, 30, {b});
            const int q = draw(r, 1, 30, {b, p});
            // With one denominator the larger numerator is the larger fraction, so sorting p and q
            // does here what ordered() does for unlike denominators.
            a = sign == u"-" ? std::max(p, q) : p;
            c = sign == u"-" ? std::min(p, q) : q;
        }
    } while (wholeResult(a, b, c, b));
    return {sign, a, b, c, b};
}

// The sign is fixed by the position before item runs, so an item that redraws its numbers keeps
// its sign. A question count of 0 or less gives an empty list.
template <typename Item>
std::vector<Operation> each(const Settings& s, Item item)
{
    std::vector<Operation> list;
    for (int i = 0; i < s.nbQuestions; ++i)
        list.push_back(item(chooseSigne63(s, i)));
    return list;
}
}  // namespace

// Both signs are tested whatever the question's sign, so a generator can swap the fractions
// afterwards without testing again. 1/4 and 5/4 are refused for their difference: 4 - 20 = -16 is
// a multiple of 16. A zero result counts as whole too.
bool wholeResult(int a, int b, int c, int d)
{
    const long long bd = 1LL * b * d;
    // Guards the remainders below against division by zero. Answering true makes the generators'
    // loops refuse such a pair.
    if (bd == 0)
        return true;
    const long long s = 1LL * a * d + 1LL * c * b, t = 1LL * a * d - 1LL * c * b;
    return s % bd == 0 || t % bd == 0;
}

// Equal flags alternate, so both off behaves like both on: items 0, 1, 2 get "+", "-", "+".
QString chooseSigne63(const Settings& s, int i)
{
    if (s.additions == s.subtractions)
        return i % 2 == 0 ? QStringLiteral("+") : QStringLiteral("-");
    return s.additions ? QStringLiteral("+") : QStringLiteral("-");
}

std::vector<Operation> chooseFraction63Niv1(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        // Exponents 1 to 3 give the denominators 10, 100 and 1000.
        const int b = power10(draw(r, 1, 3));
        return sameDenominator(r, s, sign, b, 10);
    });
}

std::vector<Operation> chooseFraction63Niv2(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        const int e1 = draw(r, 1, 3);
        // Excluding e1 makes the two powers of ten differ, so the larger one is also the least
        // common denominator.
        const int b = power10(e1), d = power10(draw(r, 1, 3, {e1}));
        int a = 0, c = 0;
        do {
            // The fraction with the smaller denominator has a numerator of one digit.
            if (s.relatifs && d > b) {
                a = draw(r, -9, 9, {0});
                c = draw(r, -30, 30, {10, -10, a, -a, 0});
            } else if (s.relatifs) {
                a = draw(r, -30, 30, {0, 10});
                c = draw(r, -9, 9, {a, -a, 0});
            } else if (d > b) {
                a = draw(r, 1, 9);
                c = draw(r, 1, 30, {b, a});
            } else {
                a = draw(r, 1, 30, {10});
                c = draw(r, 1, 9, {a});
            }
        } while (wholeResult(a, b, c, d));
        // Ordering comes after the loop because it relies on final numerators; swapping the
        // fractions changes neither the sizes drawn nor the outcome of wholeResult.
        return ordered(s, sign, a, b, c, d);
    });
}

std::vector<Operation> chooseFraction63Niv3(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        const int b = draw(r, 2, 20);
        // b is passed twice, as the denominator and as the excluded numerator.
        return sameDenominator(r, s, sign, b, b);
    });
}

std::vector<Operation> chooseFraction63Niv4(Random& r, const Settings& s)
{
    // One denominator is a multiple of the other, so the larger is the common one. Base 4 with m =
    // 3 gives 4 and 12 or, when choice is 2, 12 and 4.
    return each(s, [&](const QString& sign) {
        int b = 0, d = 0;
        // 10 and 90 (and 10 and 80 with relative numbers) admit no numerators within the
        // limit: such a pair is drawn again.
        auto hopeless = [&] {
            // For 10 and 90 the smallest cross products already add up to 90 + 10 = 100, over the
            // limit of 99. For 10 and 80 only 1 and 1, up to signs, fit with 80 + 10 = 90, and
            // with relative numbers c may not be a or -a. Without this test the numerator loop
            // below would never end.
            const int big = std::max(b, d), small = std::min(b, d);
            return small == 10 && (big == 90 || (s.relatifs && big == 80));
        };
        do {
            const int base = draw(r, 2, 10), choice = draw(r, 1, 2), m = draw(r, 2, 9);
            b = choice == 1 ? base : base * m;
            d = choice == 1 ? base * m : base;
        } while (hopeless());
        int a = 0, c = 0;
        do {
            if (s.relatifs && d > b) {
                a = draw(r, -10, 10, {b, -b, 0});
                c = draw(r, -40, 40, {d, -d, a, -a, 0});
            } else if (s.relatifs) {
                a = draw(r, -40, 40, {b, -b, 0});
                c = draw(r, -10, 10, {d, -d, a, -a, 0});
            } else if (d > b) {
                a = draw(r, 1, 10, {b});
                c = draw(r, 1, 40, {d});
            } else {
                a = draw(r, 1, 40, {b});
                c = draw(r, 1, 10, {d});
            }
        } while (wholeResult(a, b, c, d) || !within99(a, b, c, d));
        // The numerator loop above keeps the bound on both signs, so it still holds after the
        // fractions are swapped.
        return ordered(s, sign, a, b, c, d);
    });
}

std::vector<Operation> chooseFraction63Niv5(Random& r, const Settings& s)
{
    return each(s, [&](const QString& sign) {
        int b = 0, d = 0;
        // The denominators differ and their product stays at 100 or less: 8 and 12 give 96 and
        // pass, 9 and 12 give 108 and are drawn again.
        do {
            b = draw(r, 2, 20);
            d = draw(r, 2, 20, {b});
        } while (b * d > 100);
        int a = 0, c = 0;
        // Beyond the bound on the result, each cross product is held to 80 and neither fraction
        // may itself be whole. 9/5 with a second denominator of 10 fails on 9 × 10 = 90, and 6/3
        // fails because 6 % 3 is 0.
        do {
            if (s.relatifs) {
                a = draw(r, -10, 10, {b, -b, 0});
                c = draw(r, -10, 10, {d, -d, 0});
            } else {
                a = draw(r, 1, 10, {b});
                c = draw(r, 1, 10, {d});
            }
        } while (wholeResult(a, b, c, d) || !within99(a, b, c, d) || std::abs(a * d) > 80 || std::abs(c * b) > 80
                 || a % b == 0 || c % d == 0);
        return ordered(s, sign, a, b, c, d);
    });
}

std::vector<Operation> setFraction63(Random& r, const Settings& s)
{
    // A kind outside 1 to 5 draws nothing, and the list then holds just the item at index 0.
    std::vector<Operation> list;
    switch (s.kind) {
    case 1:
        list = chooseFraction63Niv1(r, s);
        break;
    case 2:
        list = chooseFraction63Niv2(r, s);
        break;
    case 3:
        list = chooseFraction63Niv3(r, s);
        break;
    case 4:
        list = chooseFraction63Niv4(r, s);
        break;
    case 5:
        list = chooseFraction63Niv5(r, s);
        break;
    default:
        break;
    }
    // Inserting in front moves the drawn items to indices 1 to nbQuestions, which lets
    // scene.numQuestion serve as the index without an offset.
    list.insert(list.begin(), Operation{QStringLiteral("+"), 15, 4, 0, 1});
    return list;
}

// ------------------------------------------------------------------------ settings, boxes

QString str1(const Settings& s)
{
    if (s.additions && s.subtractions)
        return QStringLiteral("Additions et soustractions");
    return s.additions ? QStringLiteral("Additions") : QStringLiteral("Soustractions");
}

QString str2(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("10, 100, 1 000 (identiques)");
    case 2:
        return QStringLiteral("10, 100, 1 000 (au hasard)");
    case 3:
        return QStringLiteral("Identiques");
    case 4:
        return QStringLiteral("Multiples");
    case 5:
        return QStringLiteral("Quelconques");
    default:
        return {};
    }
}

boxcheck::FirstBox firstBox(bool detail, int kind)
{
    // Denominators up to 1000 need four characters; kinds 3 to 5 stay at 100 or below and get by
    // with three.
    const bool large = kind <= 2;
    // A step at a common denominator only where the denominators differ.
    const bool etape = detail && kind != 1 && kind != 3;
    // Kind 2 with the detail gives BM4L and 4 characters, kind 5 without it BM3N and 3.
    return {QStringLiteral("BM%1%2").arg(etape ? 4 : 3).arg(large ? QStringLiteral("L") : QStringLiteral("N")), large ? 4 : 3};
}

// The split at kind 2 must follow firstBox, or an added box would differ in size from the first.
QString addedBox(int kind) { return kind <= 2 ? QStringLiteral("BM3L") : QStringLiteral("BM3N"); }

// --------------------------------------------------------------------------------- check

namespace {
using boxcheck::fractionOf;

// The trailing spaces matter: verif63 strings these sentences together with no separator.
const QString neither = QStringLiteral("Au moins l'une des fractions n'est pas égale à celle de départ. ");
const QString order = QStringLiteral("Attention à l'ordre des termes dans une soustraction ! ");
const QString notSame = QStringLiteral("Les fractions ne sont pas réduites au même dénominateur ! ");
// etape1 and parfait are also compared with the message being built in verif63, so they act as
// markers as well as texts.
const QString etape1 = QStringLiteral("Étape 1 : ");
const QString parfait = QStringLiteral("Étape 1 : Parfait !");
const QString notIrreducible =
    QStringLiteral("Le résultat est correct mais la fraction finale n'est pas irréductible !");
}  // namespace

Fraction exactResult(const Operation& q)
{
    const Fraction f1(q.a, q.b), f2(q.c, q.d);
    return q.sign == u"-" ? f1.fracSub(f2) : f1.fracAdd(f2);
}

// Each box adds one entry to v.fields, in the order of the row, and v.right is narrowed box by
// box. A refusal returns early with just the alert, before any field is judged.
boxcheck::Verdict verif63(const Operation& q, const std::vector<boxcheck::Box>& boxes, bool irreductible)
{
    boxcheck::Verdict v;
    v.alert = boxcheck::refusal(boxes);
    if (!v.alert.isEmpty())
        return v;

    const bool addition = q.sign != u"-";
    const Fraction f1(q.a, q.b), f2(q.c, q.d);
    Fraction f4 = exactResult(q);
    f4.reduce();
    QString stepMsg, resultMsg;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const boxcheck::Box& b = boxes[i];
        const bool last = i + 1 == boxes.size();
        auto& fields = v.fields.emplace_back();
        if (!b.etape) {
            // The call stands left of the && so that it runs, and fills fields and resultMsg, even
            // when an earlier box was wrong; the other order would skip it.
            v.right = boxcheck::judgeOneFraction(b, f4, last && irreductible,
                                       {QStringLiteral("Oups ! La réponse n'est pas correcte..."),
                                        QStringLiteral("Il y a au moins une étape intermédiaire fausse..."),
                                        notIrreducible},
                                       last, resultMsg, fields) &&
                      v.right;
            continue;
        }
        stepMsg = boxes.size() > 1 ? etape1 : QString();
        const Fraction first = fractionOf(b.num1, b.deno1), second = fractionOf(b.num2, b.deno2);
        // The terms are rewritten over a common denominator, so they are compared as fractions and
        // not digit by digit: for 1/2 + 1/3 the pupil types 3/6 and 2/6.
        const bool direct = first.isEqual(f1) && second.isEqual(f2);
        const bool inverse = first.isEqual(f2) && second.isEqual(f1);
        // Swapped terms are accepted in a sum; in a difference they earn the message about order.
        bool termsOk = direct || (addition && inverse);
        if (!direct && !inverse)
            stepMsg += neither;
        else if (!termsOk)
            stepMsg += order;
        // Any common denominator will do, not just the least one: 1/4 and 1/6 may be written over
        // 24 as well as over 12.
        const bool sameDeno = b.deno1.toInt() == b.deno2.toInt();
        if (!sameDeno)
            stepMsg += notSame;
        termsOk = termsOk && sameDeno;
        // The four fields share one verdict, so a single wrong term marks them all.
        for (auto n : {"num1", "deno1", "num2", "deno2"})
            fields.emplace_back(QString::fromLatin1(n), termsOk);
        // With one box the message has no prefix, so it never equals etape1 and no praise is
        // added.
        if (termsOk && stepMsg == etape1)
            stepMsg = parfait;

        // The result is judged on its own: num3 and deno3 can be right although the terms are
        // wrong.
        const Fraction result = fractionOf(b.num3, b.deno3);
        bool ok = result.isEqual(f4);
        if (!ok) {
            // parfait ends without a space, unlike the other sentences.
            if (stepMsg == parfait)
                stepMsg += u' ';
            stepMsg += addition ? QStringLiteral("La somme calculée n'est pas celle attendue...")
                                : QStringLiteral("La différence calculée n'est pas celle attendue...");
        } else if (boxes.size() == 1 && irreductible) {
            // A lone box is also the last, so the irreducible form is due here. When boxes follow,
            // an equal fraction is enough and the last box is held to the reduction.
            ok = result.isIrreductible();
            resultMsg = ok ? QStringLiteral("La fraction obtenue est irréductible et correspond à celle attendue !")
                           : notIrreducible;
        } else
            resultMsg = QStringLiteral("La fraction obtenue correspond à celle attendue !");
        fields.emplace_back(QStringLiteral("num3"), ok);
        fields.emplace_back(QStringLiteral("deno3"), ok);
        v.right = v.right && termsOk && ok;
    }
    // The message is set just for a wrong answer, so a remark that part of it is correct appears
    // only beside a mistake elsewhere.
    if (!v.right) {
        QStringList parts;
        for (const QString& m : {stepMsg, resultMsg})
            if (!m.isEmpty())
                parts << m;
        v.msg = parts.join(u'\n');
    }
    return v;
}

Solution afficheSol63(const Operation& q, bool irreductible)
{
    Solution s;
    s.sameDenominator = q.b == q.d;
    if (s.sameDenominator) {
        s.numA = q.a;
        s.numC = q.c;
        s.den = q.b;
    } else {
        // For 3/4 + 5/6, m is 12 and the fractions become 9/12 and 10/12, giving 19/12. Dividing m
        // by the denominator first is exact, since m is a multiple of both.
        const int m = int(toolkit::trouvePPCM(q.b, q.d));
        s.common = {q.sign, q.a * (m / q.b), m, q.c * (m / q.d), m};
        s.numA = s.common.a;
        s.numC = s.common.c;
        s.den = m;
    }
    s.exact = exactResult(q);
    // reduce() changes the object it is called on, so it works on a clone and exact keeps the form
    // the solution shows first.
    s.reduced = s.exact.clone();
    s.reduced.reduce();
    // An exact result that is already irreducible would otherwise be written twice.
    s.showReduced = irreductible && !s.exact.isIrreductible();
    return s;
}

}  // namespace ex63

// ------------------------------------------------------------------------------ the exercise

namespace {
using operations::writeFraction_Op1;
using operations::writeFractionDouble63;

QString yesNo(bool b) { return b ? QStringLiteral("Oui") : QStringLiteral("Non"); }
}  // namespace

Exercise63::Exercise63(ScenePrincipale& scene) : QuestionFlow(scene) {}

Exercise63::~Exercise63() = default;

// The indices are a contract with settings(), chooseDeno63, switchDetail and storeOptions: 1 the
// two operations, 2 the kind, 3 irreducible, 4 relative numbers, 5 the count, 6 the detail.
QVariantList Exercise63::defaultOptions() const { return {0, QVariantList{1, 1}, 1, false, false, 10, true}; }

QuestionFlow::PanelPlace Exercise63::panelPlace() const
{
    return scene.ecranLarge ? PanelPlace{0.8, 0.52} : PanelPlace{0.75, 0.55};
}

ex63::Settings Exercise63::settings() const
{
    // value() gives an invalid QVariant for a missing index, which reads as an empty list, 0 or
    // false, so a short option list does not crash here.
    const QVariantList flags = scene.options.value(1).toList();
    ex63::Settings s;
    s.additions = flags.value(0).toInt() == 1;
    s.subtractions = flags.value(1).toInt() == 1;
    s.kind = scene.options.value(2).toInt();
    s.irreductible = scene.options.value(3).toBool();
    s.relatifs = scene.options.value(4).toBool();
    s.nbQuestions = int(scene.nbQuestions);
    s.detail = scene.options.value(6).toBool();
    return s;
}

// ---------------------------------------------------------------------------- the panel

void Exercise63::armPanel()
{
    View* menu = scene.menu;
    scene.config->armFlags(controlLinks_);
    for (int k = 1; k <= 5; ++k) {
        View* b = menu->child(QStringLiteral("optionDeno.bt%1").arg(k));
        b->setHandCursor(true);
        controlLinks_ << connect(b, &View::pressed, this, [this, k] { chooseDeno63(k); });
    }
    for (int n = 1; n <= 3; ++n) {
        View* s = menu->child(QStringLiteral("btradio0%1").arg(n));
        s->setHandCursor(true);
        s->setMouseChildren(false);
        controlLinks_ << connect(s, &View::pressed, this, [this, s, n] {
            if (n == 1)
                scene.config->switchReductible(s);
            else if (n == 2)
                scene.config->switchRelatife(s);
            else
                switchDetail(s);
        });
    }
    // The detail starts on, as in defaultOptions, so its slider must be lit when the panel opens.
    scene.config->allumeRadio(menu->child(u"btradio03"));
}

void Exercise63::disarmPanel()
{
    disconnectAll(controlLinks_);
}

void Exercise63::chooseDeno63(int kind)
{
    View* box = scene.menu ? scene.menu->child(u"optionDeno") : nullptr;
    if (!box)
        return;
    for (int k = 1; k <= 5; ++k)
        if (View* l = box->child(QStringLiteral("l%1").arg(k))) {
            // A tween still running from an earlier choice would go on colouring the line after
            // the reset.
            scene.tweens().killTweensOf(l);
            l->setTint(Palette::band);
        }
    scene.tweens().to(box->child(QStringLiteral("l%1").arg(kind)), 0.3).tint(Palette::fieldRight);
    box->child(u"bt")->setY(box->child(QStringLiteral("f%1").arg(kind))->y());
    scene.options[2] = kind;
}

void Exercise63::switchDetail(View* slider)
{
    // The slider's state is read from its knob, left of zero meaning off. It is read before the
    // knob is moved, so off is also the new value to store: true when the press has just switched
    // the detail on.
    const bool off = slider->child(u"bt")->x() < 0;
    if (off)
        scene.config->allumeRadio(slider);
    else
        scene.config->eteintRadio(slider);
    scene.options[6] = off;
}

void Exercise63::storeOptions() { scene.options[5] = scene.nbQuestions; }

// ------------------------------------------------------------------------------ the run

void Exercise63::prepareQuestions() { arrayFrac51_ = ex63::setFraction63(scene.random(), settings()); }

void Exercise63::infoBarReady(View* infos)
{
    param_.arm(scene.stage, infos, this, [this](View& param) { afficheParam63(param); });
}

void Exercise63::afficheParam63(View& param)
{
    const ex63::Settings s = settings();
    // The order of the lines is that of the fields str1 to str4.
    const QString lines[4] = {ex63::str1(s), ex63::str2(s.kind), yesNo(s.irreductible), yesNo(s.relatifs)};
    for (int i = 0; i < 4; ++i)
        if (auto* t = param.childAs<TextField>(QStringLiteral("str%1").arg(i + 1)))
            t->setText(lines[i]);
}

void Exercise63::setQuestion63()
{
    const ex63::Settings s = settings();
    const Operation& q = arrayFrac51_.at(size_t(scene.numQuestion));
    View* boite1 = operations::operationBox(q);

    const boxcheck::FirstBox first = ex63::firstBox(s.detail, s.kind);
    AnswerBoxes::Setup setup;
    setup.kind = operations::answerBoxKind(ex63::addedBox(s.kind));
    setup.firstKind = operations::answerBoxKind(first.view);
    setup.steps = s.irreductible;
    setup.maxBoxes = 3;
    setup.rowHeight = 0.27;
    setup.tightPanel = true;
    setup.instruction = s.irreductible
                            ? QStringLiteral("Effectue l'opération ci-dessous. Donne le résultat sous forme d'une "
                                             "fraction irréductible ! ")
                            : QStringLiteral("Effectue l'opération ci-dessous : ");
    setup.maxChar = first.maxChar;
    setup.addRefusal = QStringLiteral("Complète les champs avant d'ajouter une étape ! ");
    setup.unfilled = boxcheck::champVide;

    // The row is built once and reused by later questions. Connecting inside this test keeps one
    // validation from running the check several times.
    if (!boxes_) {
        boxes_ = std::make_unique<AnswerBoxes>(scene, [this](View* v) { addQuestionView(v); });
        connect(boxes_.get(), &AnswerBoxes::validated, this, [this] { verif63(); });
    }
    boxes_->begin(boite1, setup);
    // The box exists only after begin(). The sign of the step is filled in from the question, and
    // verif63 does not judge it.
    if (first.etape())
        if (auto* signe = boxes_->field(boxes_->boxes().first(), QStringLiteral("signe")))
            signe->setText(q.sign);
}

void Exercise63::verif63()
{
    const ex63::Settings s = settings();
    const Operation& q = arrayFrac51_.at(size_t(scene.numQuestion));
    const boxcheck::Verdict verdict = ex63::verif63(q, boxcheck::typedBoxes(*boxes_), s.irreductible);
    // On false the question stays open: no correction is added and nothing is concluded.
    if (!boxcheck::showVerdict(*boxes_, verdict))
        return;

    View* correction = addQuestionView(makeView(QStringLiteral("Correc63")));
    scene.correction = correction;
    boxes_->placeBelowRow(correction, 0.75);
    if (!verdict.right) {
        const ex63::Solution sol = ex63::afficheSol63(q, s.irreductible);
        // The state comes before the lookups, since afficheSol63 asks for b1 to b4 in state 2 and
        // for b_1 to b_5 in state 3.
        correction->gotoState(sol.sameDenominator ? 2 : 3);
        if (auto* msg = correction->childAs<TextField>(u"msg"))
            msg->setText(verdict.msg);
        afficheSol63(correction, sol);
    }
    concludeQuestion(verdict.right ? 1 : 0);
}

void Exercise63::afficheSol63(View* correction, const ex63::Solution& s)
{
    const Operation& q = arrayFrac51_.at(size_t(scene.numQuestion));
    auto c = [correction](const char* name) { return correction->child(QString::fromLatin1(name)); };
    auto fraction = [](View* v, const Fraction& f) { ScenePrincipale::writeFractionSimple63(v, f.getNumer(), f.getDenom()); };
    QList<View*> row;
    if (s.sameDenominator) {
        writeFractionDouble63(c("b1"), q);
        writeFraction_Op1(c("b2"), q.sign, s.numA, s.numC, s.den);
        fraction(c("b3"), s.exact);
        fraction(c("b4"), s.reduced);
        // t3 precedes b4 in the row, so the two are hidden together when there is no reduced form
        // to show.
        c("b4")->setVisible(s.showReduced);
        c("t3")->setVisible(s.showReduced);
        row = {c("b1"), c("t1"), c("b2"), c("t2"), c("b3"), c("t3"), c("b4")};
    } else {
        writeFractionDouble63(c("b_1"), q);
        writeFractionDouble63(c("b_2"), s.common);
        writeFraction_Op1(c("b_3"), q.sign, s.numA, s.numC, s.den);
        fraction(c("b_4"), s.exact);
        fraction(c("b_5"), s.reduced);
        c("b_5")->setVisible(s.showReduced);
        c("t4")->setVisible(s.showReduced);
        row = {c("b_1"), c("t1"), c("b_2"), c("t2"), c("b_3"), c("t3"), c("b_4"), c("t4"), c("b_5")};
    }
    operations::centreRow(row);
}

void Exercise63::teardownActivity()
{
    // The row does not exist yet if the activity ends before a first question.
    if (boxes_)
        boxes_->teardown();
}
