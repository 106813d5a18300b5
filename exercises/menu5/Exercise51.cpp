/*
 * Makes fractions that can be simplified, takes the pupil's simplification in one or more boxes,
 * and judges every box. The ex51 functions work on plain values, while Exercise51 moves those
 * values between them and the views. The panel's choices pass through scene.options into
 * setFraction51, which builds the whole run at once. setQuestion51 then puts the current terms in
 * scene.arrayF and draws choixPresentation_; the step rule, the check and the correction all rely
 * on these two, so it has to run before them.
 */
#include "exercises/menu5/Exercise51.h"

#include "com/Fraction/Fraction.h"
#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Kit.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <cstdlib>
#include <optional>

namespace ex51 {

// The result is an exclusive bound: setFraction51 keeps terms strictly below it, so 50 allows 49
// at most. Any size other than 2 and 3 falls back to 50.
int recupereTaille51(int size)
{
    switch (size) {
    case 2:
        return 100;
    case 3:
        return 200;
    default:
        return 50;
    }
}

// Every entry is irreducible, so the factor that setFraction51 multiplies in is exactly the common
// divisor to be found: 2/3 times 6 gives 12/18, whose greatest common divisor is 6. A reducible
// entry would break that.
const QStringList& baseFractions()
{
    // 2/5 and 5/8 stand twice: their multiples come twice as often.
    static const QStringList list = {
        "1/2", "1/3", "1/4", "1/5", "1/6", "1/7", "1/8", "1/9", "1/10",
        "2/3", "3/4", "2/5", "2/5", "4/5", "5/8", "2/7", "3/7", "4/7", "5/7", "6/7", "3/8", "5/8", "7/8",
        "2/9", "4/9", "5/9", "7/9", "8/9", "3/10", "7/10", "9/10",
        "3/2", "5/2", "7/2", "9/2", "4/3", "5/3", "7/3", "8/3", "10/3", "5/4", "7/4", "9/4", "6/5", "7/5",
        "8/5", "9/5", "7/6", "8/7", "9/7", "10/7", "9/8", "10/9",
    };
    return list;
}

QStringList setFraction51(Random& random, const Flags& tables, bool relatifs, int size, int nbQuestions)
{
    const int bound = recupereTaille51(size);
    std::vector<int> chosen;
    // Flag k stands for table k + 2, the same shift that selectTables51 and tintTable undo with
    // table - 2.
    for (size_t k = 0; k < tables.size(); ++k)
        if (tables[k] == 1)
            chosen.push_back(int(k) + 2);
    std::vector<QString> list;
    auto below = [bound](int n, int d) { return n < bound && d < bound; };
    auto text = [](int n, int d) { return QStringLiteral("%1/%2").arg(n).arg(d); };
    for (const QString& f : baseFractions()) {
        const int n = f.section(u'/', 0, 0).toInt(), d = f.section(u'/', 1, 1).toInt();
        // Every product of one to three tables, repeats and orders included.
        for (int t : chosen) {
            // A product already too large can be dropped with everything built on it, since each
            // further table is at least 2. Under 50, 7/8 times 6 gives 42/48, which stays, but no
            // second factor fits.
            if (!below(n * t, d * t))
                continue;
            list.push_back(text(n * t, d * t));
            for (int u : chosen) {
                if (!below(n * t * u, d * t * u))
                    continue;
                list.push_back(text(n * t * u, d * t * u));
                for (int v : chosen)
                    if (below(n * t * u * v, d * t * u * v))
                        list.push_back(text(n * t * u * v, d * t * u * v));
            }
        }
    }
    // Short lists are tripled. With only table 12 and terms below 50, seven products exist (12/24,
    // 12/36, 12/48, 24/36, 36/48, 36/24 and 48/36), so a run of ten draws from 21 entries and may
    // repeat a fraction. The copy is needed because a vector can't insert a range of its own
    // iterators.
    if (int(list.size()) < nbQuestions) {
        const std::vector<QString> once = list;
        list.insert(list.end(), once.begin(), once.end());
        list.insert(list.end(), once.begin(), once.end());
    }
    toolkit::randomize(random, list);
    // Inserted after the shuffle so that it stays at index 0; the drawn fractions begin at index
    // 1, and setQuestion51 reads the list at scene.numQuestion.
    list.insert(list.begin(), QStringLiteral("15/10"));
    if (relatifs)
        for (int i = 0; i < nbQuestions && i < int(list.size()); ++i) {
            // Signs follow the position, not chance: entry 2 turns 12/18 into 12/-18, entry 4
            // turns it into -12/18, and odd entries stay positive.
            QString& q = list[size_t(i)];
            if (i % 4 == 0)
                q.prepend(u'-');
            else if (i % 4 == 2)
                q.insert(q.indexOf(u'/') + 1, u'-');
        }
    return QStringList(list.begin(), list.end());
}

// ------------------------------------------------------------------------------- the panel

namespace {
int sum(const Flags& f) { return int(toolkit::arraySomme(f)); }
}  // namespace

// A choice is valid with at least one table and one presentation. tAll becomes 2 once every table
// is on and 1 when either group is empty; in between it keeps its value, so it has to be read as
// the state of the button and not as a count of tables.
void checkvalidation51(PanelState& s)
{
    if (sum(s.tables) > 0 && sum(s.presentations) > 0) {
        s.noValide = false;
        if (sum(s.tables) == tableCount)
            s.tAll = 2;
    } else {
        s.noValide = true;
        s.tAll = 1;
    }
}

// The table has to lie between 2 and 12, as it indexes the flags directly.
void selectTables51(PanelState& s, int table)
{
    int& flag = s.tables[size_t(table - 2)];
    flag = flag == 1 ? 0 : 1;
    checkvalidation51(s);
}

// Works from tAll, not from the flags: at 1 it turns every table on, otherwise it turns them all
// off. Validity is set here without checkvalidation51, since full tables leave only the
// presentations to look at and empty tables are never valid.
void switchTables51(PanelState& s)
{
    if (s.tAll == 1) {
        s.tAll = 2;
        std::fill(s.tables.begin(), s.tables.end(), 1);
        s.noValide = sum(s.presentations) == 0;
    } else {
        s.tAll = 1;
        std::fill(s.tables.begin(), s.tables.end(), 0);
        s.noValide = true;
    }
}

void selectPresentation51(PanelState& s, int presentation)
{
    int& flag = s.presentations[size_t(presentation - 1)];
    flag = flag == 1 ? 0 : 1;
    checkvalidation51(s);
}

QString str1(const Flags& tables)
{
    QString s;
    for (size_t k = 0; k < tables.size(); ++k)
        if (tables[k] == 1)
            s += QString::number(k + 2) + QStringLiteral(" ; ");
    // Takes off the last "; ", so tables 2 and 5 give "2 ; 5 " with its final space. An empty
    // string stays empty.
    s.chop(2);
    return s;
}

QString str2(int size) { return QStringLiteral("Nombres inférieurs à %1").arg(recupereTaille51(size)); }

// Draws a number from 1 to 3 by walking through the weights of the chosen presentations. With all
// three the total is 4: r below 1 gives 1, from 1 to below 3 gives 2, from 3 on gives 3. With only
// 1 and 3 the total is 2 and the odds are even.
int choosePresentation(Random& random, const Flags& presentations)
{
    // The weights of a draw over 0..2 whose ends come half as often.
    static constexpr int weight[3] = {1, 2, 1};
    int total = 0, last = 1;
    for (int k = 0; k < 3 && k < int(presentations.size()); ++k)
        if (presentations[size_t(k)] == 1) {
            total += weight[k];
            // Kept as the answer for a draw that uses up the whole total without going below zero.
            last = k + 1;
        }
    double r = random.next() * total;
    for (int k = 0; k < last; ++k) {
        if (presentations[size_t(k)] != 1)
            continue;
        r -= weight[k];
        if (r < 0)
            return k + 1;
    }
    return last;  // also when none is chosen, which the panel never lets through
}

// --------------------------------------------------------------------------- steps, check

namespace {
// A term as a number: what is not one (a lone "-") has no value.
std::optional<long long> number(const QString& t)
{
    bool ok = false;
    const long long v = t.toLongLong(&ok);
    return ok ? std::optional<long long>(v) : std::nullopt;
}

// A term as the check reads it: what is not a number counts as 0.
long long value(const QString& t) { return number(t).value_or(0); }

// At least `bound` in absolute value; a term without a value never is.
bool notBelow(const QString& t, long long bound)
{
    const auto v = number(t);
    // Absolute values make -12 as large as 12, so a change of sign doesn't count as a
    // simplification.
    return v && std::llabs(*v) >= bound;
}

Fraction fractionOf(const QString& n, const QString& d)
{
    // The texts go to Fraction::Value as typed and not through value(), so the two ways of reading
    // a term stay separate.
    return Fraction(Fraction::Value(n.toStdString()), Fraction::Value(d.toStdString()));
}
}  // namespace

// Presentation 1 first splits each term into two factors and then gives the result: 24/36 goes in
// as 2 × 12 over 3 × 12, with 2/3 in num2 and deno2. In the others num and deno are the result
// themselves.
Terms result(int presentation, const Step& s) { return presentation == 1 ? Terms{s.num2, s.deno2} : Terms{s.num, s.deno}; }

// Returns the message for the first rule broken, numerator before denominator, or an empty string
// when the step may stand. It looks only at size, never at whether the fraction is equal; that is
// left to verif51.
QString stepAlert(int presentation, const Terms& previous, const Step& last, bool first)
{
    const long long p = std::llabs(value(previous.num)), q = std::llabs(value(previous.deno));
    if (presentation == 1) {
        // The factors are held to the limit as well as the result, which refuses empty splits such
        // as 24 = 24 × 1.
        if (notBelow(last.num, p) || notBelow(last.num1, p) || notBelow(last.num2, p))
            return first ? QStringLiteral("Une valeur au numérateur est supérieure ou égale à celle de départ : corrige ! ")
                         : QStringLiteral("Une valeur au numérateur est supérieure ou égale au numérateur précédent : corrige ! ");
        if (notBelow(last.deno, q) || notBelow(last.deno1, q) || notBelow(last.deno2, q))
            return first
                ? QStringLiteral("Une valeur au dénominateur est supérieure ou égale à celle de départ : corrige ! ")
                : QStringLiteral("Une valeur au dénominateur est supérieure ou égale au dénominateur précédent : corrige ! ");
        return {};
    }
    if (notBelow(last.num, p))
        return first ? QStringLiteral("Ton numérateur est supérieur ou égal à celui de départ : corrige ! ")
                     : QStringLiteral("Ton numérateur est supérieur ou égal à celui de l'étape précédente : corrige ! ");
    if (notBelow(last.deno, q))
        return first ? QStringLiteral("Ton dénominateur est supérieur ou égal à celui de départ : corrige ! ")
                     : QStringLiteral("Ton dénominateur est supérieur ou égal à celui de l'étape précédente : corrige ! ");
    return {};
}

// Judges every box and gives one list of field results per box, in the order of the boxes, which
// the caller relies on to tint them. Box i is compared with the question for its value, and with
// box i - 1 for its size and its factors.
Verdict verif51(int presentation, const Terms& question, const std::vector<Step>& boxes, bool simplifyFully)
{
    Verdict v;
    const Fraction start = fractionOf(question.num, question.deno);
    const QString numName = presentation == 1 ? QStringLiteral("num2") : QStringLiteral("num");
    const QString denoName = presentation == 1 ? QStringLiteral("deno2") : QStringLiteral("deno");
    // Called without a text it leaves any earlier message in place; called with one it replaces
    // it. The last specific reason found is therefore the one shown, and the general sentence at
    // the end only fills a gap.
    auto wrong = [&v](const QString& message = {}) {
        v.right = false;
        if (!message.isEmpty())
            v.message = message;
    };
    Terms previous = question;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Step& s = boxes[i];
        const Terms r = result(presentation, s);
        auto& fields = v.fields.emplace_back();
        // Measured against the question and not the previous box, so one wrong step doesn't
        // condemn a later one that returns to the right value.
        bool ok = fractionOf(r.num, r.deno).isEqual(start);
        // Only the last box gets this message. An earlier box that repeats the question is turned
        // down by the size test below, without a text of its own.
        if (ok && i + 1 == boxes.size() && value(r.num) == value(question.num)
            && value(r.deno) == value(question.deno)) {
            wrong(QStringLiteral("Ta fraction n'est pas simplifiée, elle est identique à celle de départ !"));
            ok = false;
        } else if (!ok) {
            wrong();
        } else if (std::llabs(value(r.num)) >= std::llabs(value(previous.num))
                   || std::llabs(value(r.deno)) >= std::llabs(value(previous.deno))) {
            // A step has to make both terms smaller, as adding a step already asks.
            wrong();
            ok = false;
        }
        fields.emplace_back(numName, ok);
        fields.emplace_back(denoName, ok);
        if (presentation == 1) {
            // Each row is judged apart, so a numerator split can be right beside a wrong
            // denominator split. Signs count: -24 accepts -2 × 12 but not 2 × 12.
            const bool numOk = value(s.num) * value(s.num1) == value(previous.num);
            const bool denoOk = value(s.deno) * value(s.deno1) == value(previous.deno);
            if (!numOk || !denoOk)
                wrong(QStringLiteral("Au moins l'une des décompositions est fausse !"));
            fields.emplace_back(QStringLiteral("num"), numOk);
            fields.emplace_back(QStringLiteral("num1"), numOk);
            fields.emplace_back(QStringLiteral("deno"), denoOk);
            fields.emplace_back(QStringLiteral("deno1"), denoOk);
        }
        // Taken over even when the box is wrong: the next split is checked against what the pupil
        // really wrote.
        previous = r;
    }
    // Looked at only when everything else is right, and only on the last box. 24/36 brought to
    // 12/18 ends here: its fields stay marked right, but the answer as a whole is wrong.
    if (simplifyFully && v.right && !boxes.empty()) {
        const Terms last = result(presentation, boxes.back());
        if (!fractionOf(last.num, last.deno).isIrreductible())
            wrong(QStringLiteral("Simplification correcte, mais ta fraction n'est pas irréductible !"));
    }
    if (!v.right && v.message.isEmpty())
        v.message = QStringLiteral("Oups, ta réponse n'est pas correcte !");
    return v;
}

// Prepares two forms of the solution: the quotients by the common divisor, for the line with the
// factors, and the fraction that Fraction itself reduces, for the final result. For 24/36, g is 12
// and both forms give 2 and 3.
Solution afficheSol51(const Terms& question)
{
    const int a = int(value(question.num)), b = int(value(question.deno));
    Solution s;
    s.g = int(toolkit::gcd(a, b));
    // Terms that both read as 0 would give a divisor of 0, and the divisions below would fail.
    if (s.g == 0)
        s.g = 1;
    s.numQuot = a / s.g;
    s.denoQuot = b / s.g;
    Fraction f(a, b);
    const Fraction r = f.reduction();
    s.numRed = r.getNumer();
    s.denoRed = r.getDenom();
    return s;
}

// Brackets keep the sign apart from the operator in front: 6 × (-3).
QString factorText(int n) { return n < 0 ? QStringLiteral("(%1)").arg(n) : QString::number(n); }

}  // namespace ex51

// ------------------------------------------------------------------------------ the exercise

namespace {
// scene.options holds variants, so flags are stored as a list of numbers; toFlags is the way back.
QVariantList toList(const ex51::Flags& f)
{
    QVariantList l;
    for (int v : f)
        l << v;
    return l;
}

ex51::Flags toFlags(const QVariant& v)
{
    ex51::Flags f;
    for (const QVariant& e : v.toList())
        f.push_back(e.toInt());
    return f;
}

// 2 to 5 and 10 share one colour, 6 to 9 are blue, 11 and 12 red.
QColor tableColour(int table)
{
    if (table >= 11)
        return Palette::red;
    return table >= 6 && table <= 9 ? Palette::blue : Palette::fieldRight;
}

// The field names tie three places together: Exercise51::step reads the boxes by them, and
// ex51::verif51 returns them for tinting. Renaming one here means renaming it there. A
// presentation outside 1 to 3 is brought to the nearest end.
const AnswerBoxes::Kind& kindOf(int presentation)
{
    static const AnswerBoxes::Kind kinds[3] = {
        {QStringLiteral("BM1"),
         {QStringLiteral("num"), QStringLiteral("deno"), QStringLiteral("num1"), QStringLiteral("deno1"),
          QStringLiteral("num2"), QStringLiteral("deno2")},
         {},
         498,
         0},
        {QStringLiteral("BM2"), {QStringLiteral("num"), QStringLiteral("deno")}, {QStringLiteral("val1"), QStringLiteral("val2")}, 190, 30},
        {QStringLiteral("BM3"), {QStringLiteral("num"), QStringLiteral("deno")}, {}, 190, 0},
    };
    return kinds[std::clamp(presentation, 1, 3) - 1];
}
}  // namespace

Exercise51::Exercise51(ScenePrincipale& scene) : QuestionFlow(scene) {}

Exercise51::~Exercise51() = default;

QVariantList Exercise51::defaultOptions() const
{
    const ex51::PanelState defaults;
    // The positions are fixed by their readers: 1 tables, 2 presentations, 3 simplify fully, 4
    // negative terms, 5 number of questions, 6 size.
    return {0, toList(defaults.tables), toList(defaults.presentations), false, false, 10, 1};
}

QuestionFlow::PanelPlace Exercise51::panelPlace() const
{
    return scene.ecranLarge ? PanelPlace{0.8, 0.52} : PanelPlace{0.75, 0.55};
}

// ---------------------------------------------------------------------------- the panel

void Exercise51::armPanel()
{
    View* menu = scene.menu;
    // Each arming starts again from the default tables and presentations, and the closing
    // showPanelState writes them over options 1 and 2. The size in option 6 is left as it was.
    panel_ = {};
    for (int t = 2; t <= 12; ++t) {
        View* b = menu->child(QStringLiteral("t%1").arg(t));
        if (!b)
            continue;
        if (auto* val = b->childAs<TextField>(u"val"))
            val->setText(QString::number(t));
        b->setHandCursor(true);
        b->setMouseChildren(false);
        controlLinks_ << connect(b, &View::pressed, this, [this, t] {
            ex51::selectTables51(panel_, t);
            tintTable(t);
            showPanelState();
        });
        if (panel_.tables[size_t(t - 2)] == 1)
            tintTable(t);
    }
    if (View* all = menu->child(u"tAll")) {
        all->setHandCursor(true);
        all->setMouseChildren(false);
        controlLinks_ << connect(all, &View::pressed, this, [this] {
            ex51::switchTables51(panel_);
            for (int t = 2; t <= 12; ++t)
                tintTable(t);
            showPanelState();
        });
    }
    View* taille = menu->child(u"taille");
    for (int n = 1; n <= 3 && taille; ++n) {
        View* b = taille->child(QStringLiteral("bt%1").arg(n));
        b->setHandCursor(true);
        controlLinks_ << connect(b, &View::pressed, this, [this, n] {
            // The view is looked up again at each press, because the menu may be gone by then; the
            // choice is stored in either case.
            if (View* t = scene.menu ? scene.menu->child(u"taille") : nullptr)
                t->gotoState(n);
            scene.options[6] = n;
        });
    }
    for (int p = 1; p <= 3; ++p) {
        View* b = menu->child(QStringLiteral("p0%1").arg(p));
        b->gotoState(panel_.presentations[size_t(p - 1)] == 1 ? 2 : 1);
        b->setHandCursor(true);
        b->setMouseChildren(false);
        controlLinks_ << connect(b, &View::pressed, this, [this, p, b] {
            ex51::selectPresentation51(panel_, p);
            b->gotoState(panel_.presentations[size_t(p - 1)] == 1 ? 2 : 1);
            showPanelState();
        });
    }
    // The numbers are the options that hold the two settings: 3 makes setQuestion51 ask for steps
    // down to an irreducible fraction, 4 lets setFraction51 add minus signs.
    for (auto [name, index] : {std::pair{u"btradio01", 3}, std::pair{u"btradio02", 4}}) {
        View* s = menu->child(name);
        if (!s)
            continue;
        s->setHandCursor(true);
        s->setMouseChildren(false);
        controlLinks_ << connect(s, &View::pressed, this, [this, s, index] {
            if (index == 3)
                scene.config->switchReductible(s);
            else
                scene.config->switchRelatife(s);
        });
    }
    showPanelState();
}

void Exercise51::disarmPanel()
{
    disconnectAll(controlLinks_);
}

void Exercise51::tintTable(int table)
{
    View* b = scene.menu ? scene.menu->child(QStringLiteral("t%1").arg(table)) : nullptr;
    if (!b)
        return;
    const bool on = panel_.tables[size_t(table - 2)] == 1;
    scene.tweens().to(b->child(u"fond"), 0.3).tint(on ? tableColour(table) : Palette::grey);
    scene.tweens().to(b->child(u"val"), 0.3).tint(on ? Palette::white : Palette::band);
}

// Brings the view and the options in line with panel_, so each handler has to call it after
// changing the state. Without a menu it stops before the options are written.
void Exercise51::showPanelState()
{
    View* menu = scene.menu;
    if (!menu)
        return;
    if (View* cover = menu->child(u"validation51.noValide"))
        cover->setVisible(panel_.noValide);
    if (View* all = menu->child(u"tAll"))
        all->gotoState(panel_.tAll);
    scene.options[1] = toList(panel_.tables);
    scene.options[2] = toList(panel_.presentations);
}

void Exercise51::storeOptions() { scene.options[5] = scene.nbQuestions; }

// ------------------------------------------------------------------------------ the run

void Exercise51::prepareQuestions()
{
    arrayFrac51_ = ex51::setFraction51(scene.random(), toFlags(scene.options[1]), scene.options[4].toBool(),
                                       scene.options[6].toInt(), int(scene.nbQuestions));
}

void Exercise51::infoBarReady(View* infos)
{
    param_.arm(scene.stage, infos, this, [this](View& param) { afficheParam51(param); });
}

// Reads the stored options and not panel_, so the summary shows what the run was built from.
// Fields that the view lacks are passed over.
void Exercise51::afficheParam51(View& param)
{
    auto write = [&param](QStringView name, const QString& text) {
        if (auto* t = param.childAs<TextField>(name))
            t->setText(text);
    };
    write(u"str1", ex51::str1(toFlags(scene.options[1])));
    write(u"str2", ex51::str2(scene.options[6].toInt()));
    write(u"str3", scene.options[3].toBool() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    write(u"str4", scene.options[4].toBool() ? QStringLiteral("Oui") : QStringLiteral("Non"));
}

ex51::Terms Exercise51::questionTerms() const
{
    // value() gives an empty text when no question has been set yet, where an index would fail.
    return {scene.arrayF.value(0).toString(), scene.arrayF.value(1).toString()};
}

void Exercise51::setQuestion51()
{
    const QString q = arrayFrac51_.value(scene.numQuestion);
    // The second part takes everything after the slash, sign included: 12/-18 splits into 12 and
    // -18.
    scene.arrayF = {q.section(u'/', 0, 0), q.section(u'/', 1)};
    // Drawn afresh for each question and kept until the next, since the boxes, the check and the
    // correction all have to follow the same presentation.
    choixPresentation_ = ex51::choosePresentation(scene.random(), toFlags(scene.options[2]));
    const bool steps = scene.options[3].toBool();

    View* first = makeView(QStringLiteral("Boite1"));
    writeFractionSimple51(first, questionTerms());

    AnswerBoxes::Setup setup;
    setup.kind = kindOf(choixPresentation_);
    setup.steps = steps;
    setup.maxBoxes = choixPresentation_ == 1 ? 4 : 5;
    setup.rowHeight = choixPresentation_ == 2 ? 0.31 : 0.27;
    setup.tightPanel = choixPresentation_ == 2;
    setup.instruction = !steps ? QStringLiteral("Simplifie la fraction suivante : ")
                        : choixPresentation_ == 1
                            ? QStringLiteral("Simplifie au maximum la fraction suivante (3 étapes possibles) : ")
                            : QStringLiteral("Simplifie au maximum la fraction suivante (4 étapes possibles) : ");
    // Enough for the longest term a question can have: three digits below 200 and a minus sign.
    setup.maxChar = 4;
    setup.stepRule = [this] { return stepAlert51(); };

    // Created and connected once, then reused by every question. Connecting again each time would
    // run verif51 several times for one validation.
    if (!boxes_) {
        boxes_ = std::make_unique<AnswerBoxes>(scene, [this](View* v) { addQuestionView(v); });
        connect(boxes_.get(), &AnswerBoxes::validated, this, [this] { verif51(); });
    }
    boxes_->begin(first, setup);
}

void Exercise51::writeFractionSimple51(View* view, const ex51::Terms& terms)
{
    // A term of four characters, such as -144, gets the smaller size. It is set before the
    // fraction is written, as the frame below is measured from the bar.
    const double px = terms.num.size() > 3 || terms.deno.size() > 3 ? 42 : 50;
    for (auto n : {u"num", u"deno"})
        if (auto* t = view->childAs<TextField>(n))
            t->setFontSize(px);
    ScenePrincipale::writeFractionSimple(view, terms.num, terms.deno);
    // The box ends a little after the wider term.
    if (auto* cadre = view->childAs<Shape>(u"cadre"); cadre && view->child(u"barre")) {
        // The bounds are read before clear() empties the shape; top and height are kept, and only
        // the width follows the bar.
        const QRectF r = cadre->localBounds();
        cadre->clear();
        cadre->addRect(QRectF(0, r.top(), view->child(u"barre")->width() + 16, r.height()), Palette::white, 0);
    }
}

ex51::Step Exercise51::step(View* box) const
{
    auto t = [this, box](const QString& name) { return boxes_->text(box, name); };
    // The values fill Step by position, so this order has to match that of its members.
    return {t(QStringLiteral("num")),  t(QStringLiteral("deno")),  t(QStringLiteral("num1")),
            t(QStringLiteral("deno1")), t(QStringLiteral("num2")), t(QStringLiteral("deno2"))};
}

QString Exercise51::stepAlert51() const
{
    const auto& list = boxes_->boxes();
    const int n = int(list.size());
    // The new box is compared with the one before it, or with the question when it stands alone.
    // At least one box has to exist, as last() needs an element.
    const ex51::Terms previous = n > 1 ? ex51::result(choixPresentation_, step(list[n - 2])) : questionTerms();
    return ex51::stepAlert(choixPresentation_, previous, step(list.last()), n == 1);
}

void Exercise51::verif51()
{
    // An empty field ends the check before anything is frozen or counted, so the pupil can
    // complete the answer and validate again.
    if (boxes_->rechercheChampVide()) {
        boxes_->setAlert(AnswerBoxes::incompleteAlert());
        return;
    }
    std::vector<ex51::Step> steps;
    for (const auto& box : boxes_->boxes())
        steps.push_back(step(box));
    boxes_->freeze();

    const ex51::Verdict verdict =
        ex51::verif51(choixPresentation_, questionTerms(), steps, scene.options[3].toBool());
    const auto& list = boxes_->boxes();
    for (size_t i = 0; i < verdict.fields.size() && i < size_t(list.size()); ++i)
        for (const auto& [name, right] : verdict.fields[i])
            boxes_->tint(list[qsizetype(i)], name, right);

    View* correction = addQuestionView(makeView(QStringLiteral("Correc51")));
    scene.correction = correction;
    boxes_->placeBelowRow(correction);
    if (!verdict.right) {
        // Presentations 1, 2 and 3 use states 2, 3 and 4. The state is chosen before the texts,
        // which afficheSol51 then writes into the views found there.
        correction->gotoState(choixPresentation_ + 1);
        if (auto* msg = correction->childAs<TextField>(u"msg"))
            msg->setText(verdict.message);
        afficheSol51(correction);
    }
    concludeQuestion(verdict.right ? 1 : 0);
}

void Exercise51::afficheSol51(View* correction)
{
    const ex51::Terms q = questionTerms();
    const ex51::Solution s = ex51::afficheSol51(q);
    ScenePrincipale::writeFractionSimple63(correction->child(u"b1"), q.num, q.deno);
    if (choixPresentation_ == 2) {
        View* b1 = correction->child(u"b1");
        View* b4 = correction->child(u"b4");
        ScenePrincipale::writeFractionSimple63(b4, s.numRed, s.denoRed);
        // Each fraction is centred on its own point, 69 to the left and right of the middle: a
        // width of 40 puts b1 at -89 and b4 at 49. The widths are right only once the terms are
        // written.
        b1->setX(-69 - b1->width() / 2);
        b4->setX(69 - b4->width() / 2);
        for (auto n : {u"c3", u"c4"})
            if (auto* c = correction->childAs<TextField>(n))
                c->setText(QString::number(s.g));
        return;
    }
    // The other two presentations show the whole row, for 24/36 the factors 12 × 2 over 12 × 3 and
    // then 2/3.
    writeFraction_Mult51(correction->child(u"b2"), QString::number(s.g), ex51::factorText(s.numQuot),
                         QString::number(s.g), ex51::factorText(s.denoQuot));
    ScenePrincipale::writeFractionSimple63(correction->child(u"b3"), s.numRed, s.denoRed);
    // The row from b1 on, each piece where the one before ends.
    View* b1 = correction->child(u"b1");
    b1->setX(0);
    double x = b1->width();
    for (auto n : {u"s1", u"b2", u"s2", u"b3"})
        if (View* v = correction->child(n)) {
            // Taking off the left bound puts the visible edge at x even when a piece is drawn off
            // its own origin: a left bound of -10 at x = 100 gives 110.
            v->setX(x - v->localBounds().left());
            x += v->width();
        }
    // The whole row centred in the panel.
    for (auto n : {u"b1", u"s1", u"b2", u"s2", u"b3"})
        if (View* v = correction->child(n))
            v->setX(v->x() - x / 2);
}

void Exercise51::writeFraction_Mult51(View* view, const QString& a, const QString& b, const QString& c,
                                      const QString& d)
{
    if (!view)
        return;
    auto t = [view](QStringView n) { return view->childAs<TextField>(n); };
    // Size and automatic width come before the texts, because the layout below depends on the
    // measured widths.
    for (auto n : {u"num1", u"num2", u"deno1", u"deno2", u"signe1", u"signe2"})
        if (TextField* f = t(n)) {
            f->setFontSize(50);
            f->setAutoSize(true);
        }
    t(u"num1")->setText(a);
    t(u"num2")->setText(b);
    t(u"deno1")->setText(c);
    t(u"deno2")->setText(d);
    t(u"signe1")->setText(QStringLiteral(" × "));
    t(u"signe2")->setText(QStringLiteral(" × "));
    const double numW = t(u"num1")->width() + t(u"signe1")->width() + t(u"num2")->width();
    const double denoW = t(u"deno1")->width() + t(u"signe2")->width() + t(u"deno2")->width();
    // The bar is 5 wider than the longer row, and both rows are centred on it: widths of 120 and
    // 90 give a bar of 125, with rows starting at 2.5 and 17.5.
    const double barW = std::max(numW, denoW) + 5;
    auto* bar = view->childAs<Shape>(u"trait");
    bar->clear();
    bar->addRect(QRectF(0, -2, barW, 4), Palette::band);
    auto layRow = [&](TextField* first, TextField* sign, TextField* second, double rowW) {
        first->setX(barW / 2 - rowW / 2);
        sign->setX(first->x() + first->width());
        second->setX(sign->x() + sign->width() + 5);
    };
    layRow(t(u"num1"), t(u"signe1"), t(u"num2"), numW);
    layRow(t(u"deno1"), t(u"signe2"), t(u"deno2"), denoW);
    // The common factor struck in both rows.
    auto* strokes = view->childAs<Shape>(u"barres");
    strokes->clear();
    // num1 and deno1 both hold the common factor. The strokes use their positions, so this has to
    // follow layRow.
    for (TextField* f : {t(u"num1"), t(u"deno1")}) {
        const QRectF r(f->pos(), QSizeF(f->width(), f->height()));
        QPainterPath p;
        p.moveTo(r.left(), r.bottom() - 15);
        p.lineTo(r.right(), r.top() + 15);
        strokes->addPath(Kit::stroked(p, 4), Palette::darkRed);
    }
}

void Exercise51::teardownActivity()
{
    // The boxes exist only once a question has been shown. The object itself is kept for the next
    // one.
    if (boxes_)
        boxes_->teardown();
}
