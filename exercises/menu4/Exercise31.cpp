/*
 * Runs a graduated-line exercise that alternates between placing a point and reading one as a
 * fraction. prepareQuestions builds three pools of rows and shuffles the current level's;
 * setQuestion31 then turns the current row into a line, a point and the matching controls. A click
 * leads to verif31 for a placed point or verif31_1 for a typed fraction, and both unhook the
 * question, compare values within a tolerance, show the correction and conclude with 1 or 0. The
 * ex31 functions hold the arithmetic and the texts, so the row stays the single source for the
 * point, the expected value and the solution.
 */
#include "exercises/menu4/Exercise31.h"

#include "com/NumberText.h"
#include "com/Toolkit/Toolkit.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Axe.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ex31 {

namespace {
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The default exclusion, 0, lies below the ranges drawn in this file, so it bars nothing unless a
// caller names another value.
int draw(Random& r, int a, int b, int excluded = 0) { return int(toolkit::alea(r, a, b, 1, excluded)); }

Row row(int intervals, int first, double step, int target, int start) { return {intervals, first, step, target, {}, start}; }

// The pool grows with the number of questions, as row() takes a new entry for each one: 10 rows up
// to 5 questions, 15 up to 10, and 20 beyond. A change to these blocks must keep the pool at least
// as long as the run.
std::vector<Row> level1(Random& r, int n)
{
    std::vector<Row> p = {
        row(11, 0, 0.1, draw(r, 2, 9), 1),
        row(15, 7, 0.1, draw(r, 8, 19, 10), 19),
        row(21, 24, 0.1, draw(r, 24, 29), 45),
        row(19, 95, 0.1, draw(r, 97, 109, 100), 113),
        row(31, 1, 0.1, draw(r, 8, 19, 10), 19),
        row(11, 0, 0.01, draw(r, 1, 9), 11),
        row(15, 7, 0.01, draw(r, 8, 19, 10), 19),
        row(18, 95, 0.01, draw(r, 96, 99), 103),
        row(23, 0, 0.01, draw(r, 8, 19, 10), 19),
        row(21, 90, 0.01, draw(r, 101, 111, 110), 102),
    };
    if (n > 5) {
        p.push_back(row(11, 0, 0.001, draw(r, 1, 9), 11));
        p.push_back(row(31, 16, 0.001, draw(r, 17, 45, 30), 46));
        p.push_back(row(23, 112, 0.001, draw(r, 113, 129, 120), 134));
        p.push_back(row(11, 90, 0.001, draw(r, 91, 99), 101));
        p.push_back(row(21, 333, 0.001, draw(r, 347, 354, 350), 348));
    }
    if (n > 10) {
        p.push_back(row(21, 0, 0.01, 20, 1));
        // 20 thousandths: on its line of 21, as the row above takes 20 of its hundredths.
        p.push_back(row(21, 0, 0.001, 20, 1));
        // On a line of fifths, the excluded targets 5 and 10 would be the whole values 1 and 2.
        p.push_back(row(21, 0, 0.2, draw(r, 1, 6, 5), 19));
        p.push_back(row(21, 0, 0.2, draw(r, 7, 12, 10), 19));
        p.push_back(row(21, 0, 0.2, draw(r, 13, 18), 19));
    }
    return p;
}

std::vector<Row> level2(Random& r)
{
    std::vector<Row> p = {
        row(13, 0, 0.25, draw(r, 1, 3), 9),
        row(13, 0, 0.25, draw(r, 5, 8), 1),
        row(13, 0, 0.25, draw(r, 9, 12), 1),
        row(13, 0, 0.25, 8, 1),
        row(13, 0, 0.25, 4, 1),
    };
    for (int t : {1, 3, 7, 4, 6})
        p.push_back(row(9, 0, 0.5, t, 5));
    const double third = 1.0 / 3;
    p.push_back(row(10, 0, third, draw(r, 1, 2), 5));
    p.push_back(row(10, 0, third, draw(r, 4, 5), 8));
    p.push_back(row(10, 0, third, draw(r, 7, 8), 5));
    p.push_back(row(10, 0, third, 10, 5));
    // Drawn in steps of 3, the target is 3, 6 or 9 thirds: the whole values 1, 2 and 3. The last
    // row of fifths does the same with 5, 10 and 15.
    p.push_back(row(10, 0, third, int(toolkit::alea(r, 3, 9, 3, 0)), 5));
    p.push_back(row(16, 0, 0.2, draw(r, 1, 4), 9));
    p.push_back(row(16, 0, 0.2, draw(r, 6, 9), 5));
    p.push_back(row(16, 0, 0.2, draw(r, 11, 14), 5));
    p.push_back(row(16, 0, 0.2, 16, 5));
    p.push_back(row(16, 0, 0.2, int(toolkit::alea(r, 5, 15, 5, 0)), 9));
    return p;
}

// Targets are kept as text because their denominator need not be the line's: 2/3 on a line of
// sixths is graduation 4, and 1/8 on a line of quarters falls halfway between graduations 0 and 1.
// The numeric target stays 0 in these rows, so code handling level 3 has to read targetText
// instead.
std::vector<Row> level3(int n)
{
    struct Block {
        int intervals, first;
        double step;
        int start;
        std::vector<const char*> targets;
    };
    const double sixth = 1.0 / 6;
    std::vector<Block> blocks = {
        {19, 0, sixth, 19, {"2/3", "9/6", "3/2", "7/3", "17/6", "2/3", "5/2", "4/3", "1/2", "1/3", "5/3"}},
        {27, 0, 0.125, 26, {"1/2", "3/2", "5/2", "6/2", "1/4", "6/4", "3/4", "5/4", "7/4", "9/4", "11/4", "13/4", "5/8",
                            "9/8", "13/8", "17/8", "20/8", "23/8", "25/8", "6/8"}},
        {18, 0, 0.25, 1, {"1/2", "3/2", "5/2", "7/2", "9/2", "1/8", "10/8", "11/8", "12/8"}},
    };
    if (n > 10) {
        blocks.push_back(
            {19, 30, sixth, 30, {"22/3", "44/6", "13/2", "23/3", "43/6", "19/3", "11/2", "16/3", "11/2", "21/3", "17/3"}});
        blocks.push_back({18, 40, 0.25, 41, {"21/2", "27/2", "25/2", "23/2"}});
        blocks.push_back({18, 48, 0.25, 49, {"25/2", "27/2", "29/2", "31/2", "135/10"}});
    }
    std::vector<Row> p;
    for (const Block& b : blocks)
        for (const char* t : b.targets)
            p.push_back({b.intervals, b.first, b.step, 0, QString::fromLatin1(t), b.start});
    return p;
}

QString fractionText(long long num, long long deno) { return QStringLiteral("%1/%2").arg(num).arg(deno); }
}  // namespace

std::array<std::vector<Row>, 3> createQuestions(Random& random, int nbQuestions)
{
    return {level1(random, nbQuestions), level2(random), level3(nbQuestions)};
}

// Rounding is needed because a step such as 1.0 / 3 is not exact in binary; truncating could give
// a denominator one too low.
int denominator(const Row& r) { return int(std::lround(1 / r.step)); }

bool inTenths(int level, const Row& r) { return level == 1 && denominator(r) == 5; }

QString firstText(const Row& r) { return axe::valueText(r.firstIndex * r.step); }

QString startText(const Row& r) { return axe::valueText(r.start * r.step); }

// Target 3 on a line of fifths is shown as 6/10 at level 1 but as 3/5 at level 2. At level 3 the
// text is split as written, without reducing: 9/6 stays 9/6.
std::array<QString, 2> shownFraction(int level, const Row& r)
{
    if (level == 3)
        return {r.targetText.section(QLatin1Char('/'), 0, 0), r.targetText.section(QLatin1Char('/'), 1, 1)};
    if (inTenths(level, r))
        return {QString::number(2 * r.target), QStringLiteral("10")};
    return {QString::number(r.target), QString::number(denominator(r))};
}

QString pointText(int level, const Row& r) { return level == 3 ? r.targetText : axe::valueText(r.target * r.step); }

double expected(int level, const Row& r)
{
    // Levels 1 and 2 count in steps, so target 7 with step 0.25 is 1.75; level 3 divides the two
    // halves of its text.
    if (level != 3)
        return r.target * r.step;
    const auto f = shownFraction(level, r);
    return f[0].toDouble() / f[1].toDouble();
}

// Rounding to 8 decimals moves a value by at most 0.000000005, far below the tolerances of
// placedRight and readRight: 17/6 becomes 2.83333333. Only the decimal branch turns a comma into a
// point. A not-a-number result fails the comparisons that follow, so it is judged wrong.
double convertToNumber(const QString& text)
{
    auto round8 = [](double v) { return std::round(v * 1e8) / 1e8; };
    if (text.contains(QLatin1Char('/'))) {
        const double a = numbertext::readNumber(text.section(QLatin1Char('/'), 0, 0).toStdString());
        const double b = numbertext::readNumber(text.section(QLatin1Char('/'), 1, 1).toStdString());
        if (std::isnan(b) || b == 0)
            return nan;
        return round8(a / b);
    }
    return round8(numbertext::readNumber(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toStdString()));
}

// The finest step is 0.001, a hundred times this tolerance, so a neighbouring graduation is never
// accepted.
bool placedRight(double answer, double e) { return std::abs(answer - e) < 0.00001; }

// Values are compared, not writings, so 1/2 is right where 2/4 is expected. Text that isn't a
// number, or a zero denominator, is simply wrong.
bool readRight(double e, const QString& num, const QString& deno)
{
    bool okN = false, okD = false;
    const double n = num.toDouble(&okN), d = deno.toDouble(&okD);
    if (!okN || !okD || d == 0)
        return false;
    return std::abs(e - n / d) < 0.000001;
}

// The tolerance passed to wholeSteps absorbs floating-point error: 0.3 / 0.1 comes out just under
// 3 and must still count as 3 steps. An answer of 0.37 on a line of tenths gives 3/10; 0.7 on a
// level-1 line of fifths doubles to 7 and gives 7/10.
QString redText(int level, const Row& r, double answer)
{
    if (inTenths(level, r))
        return fractionText(axe::wholeSteps(2 * answer / r.step, 0.00001), 10);
    return fractionText(axe::wholeSteps(answer / r.step, 0.00001), denominator(r));
}

QString blueText(int level, const Row& r)
{
    const auto f = shownFraction(level, r);
    return f[0] + QLatin1Char('/') + f[1];
}

}  // namespace ex31

namespace {
// Marks a field not yet filled in. checkValide31 compares with this exact text, so setQuestion31
// has to write the same one.
const QString kEmpty = QStringLiteral("...");
const QColor kPoint{0x7A, 0x5D, 0xAB};
const QColor kBlue{0x22, 0x99, 0xCC};
const QColor kLineBack{0xDA, 0xDA, 0xDD};
const QColor kLine{0x50, 0x4F, 0x59};
}  // namespace

int Exercise31::level() const { return std::clamp(scene.niveau, 1, 3); }

// numQuestion counts from 1 and the index isn't checked: prepareQuestions must have run, with a
// pool long enough for the run.
const ex31::Row& Exercise31::row() const { return pool()[size_t(scene.numQuestion - 1)]; }

QStringList Exercise31::levelTexts() const
{
    return {QStringLiteral("Fractions décimales"), QStringLiteral("Fractions usuelles"),
            QStringLiteral("Fractions quelconques")};
}

void Exercise31::prepareQuestions()
{
    arrayGraduations_ = ex31::createQuestions(scene.random(), int(scene.nbQuestions));
    // Only the current level's pool is shuffled, since row() reads no other.
    toolkit::randomize(scene.random(), arrayGraduations_[size_t(level() - 1)]);
}

View* Exercise31::makeActivity()
{
    scene.maxChar = 4;
    return makeView(QStringLiteral("Exo31"));
}

View* Exercise31::correc() const { return scene.activite ? scene.activite->child(u"correc") : nullptr; }

void Exercise31::setQuestion31()
{
    View* work = scene.activite;
    if (!work)
        return;
    const ex31::Row& r = row();
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // Odd questions place a point and even ones read it; the state chosen here decides which child
    // views the rest of the method can look up.
    const bool placing = scene.numQuestion % 2 == 1;
    work->gotoState(placing ? 1 : 2);

    const double length = 0.9 * work->width();
    // A placing question's correction writes fractions under the line: on a low stage a fifth
    // of its height is too little for them.
    const double height = placing ? std::max(H / 5, Axe::fractionHeight()) : H / 5;
    auto* axe = new Axe(scene.clock(), length, height, kLineBack, 6, kLine, false);
    axe->setGraduations(r.intervals, ex31::firstText(r), r.step);
    // The backdrop reaches 40 beyond each end of the line: the line itself is centred.
    const double x = W / 2 - (length + 80) / 2 + 40;
    const double lineY = placing ? H / 2 + H / 10 : work->y() - 0.3 * work->height();
    // The offset puts the graduated line itself, not the top of its view, at lineY: on a stage 600
    // high, a placing question has it at 300 + 60 = 360.
    axe->setPos(x, lineY - axe->lineY());
    addQuestionView(axe);
    monAxe_ = axe;

    View* c = correc();
    c->gotoState(1);
    if (placing) {
        axe->addMobilePoint(ex31::startText(r), QStringLiteral("P"), kPoint, true, false);
        const auto f = ex31::shownFraction(level(), r);
        ScenePrincipale::writeFractionSimple(work->child(u"frac"), f[0], f[1]);
        // The connection is kept so that unhookQuestion can cut it; otherwise a button that
        // outlives the question would judge once per question already shown.
        links_ << connect(c->child(u"btVerifier"), &View::clicked, this, [this] { verif31(); });
        return;
    }
    axe->addPoint(ex31::pointText(level(), r), QStringLiteral("P"), kPoint, true, false);
    auto* num = work->childAs<TextField>(u"num01");
    auto* deno = work->childAs<TextField>(u"deno01");
    for (TextField* t : {num, deno}) {
        t->setText(kEmpty);
        links_ << connect(t, &View::pressed, this, [this](View* v) { selectChamp31(v); });
    }
    num->setTint(Palette::blue);
    deno->setTint(Palette::fieldInactive);
    scene.textCible = num;
    // poll_ holds a single id, so the previous poll must have been cancelled by unhookQuestion
    // before this one replaces it. The direct call that follows sets the button's state without
    // waiting for a frame.
    poll_ = scene.clock().onFrame(this, [this] { checkValide31(); });
    checkValide31();
    View* keypad = work->child(u"clavier");
    scene.claviers->activeClavierNum(keypad);
    View* valider = work->child(u"btValider");
    links_ << connect(valider, &View::clicked, this, [this] { verif31_1(); });
    valider->setVisible(true);
    keypad->setVisible(true);
}

void Exercise31::selectChamp31(View* field)
{
    View* work = scene.activite;
    auto* t = qobject_cast<TextField*>(field);
    if (!work || !t)
        return;
    scene.textCible = t;
    // The two fields exchange roles: whichever was pressed becomes the target and turns blue, and
    // its partner is dimmed.
    View* other = work->child(t->name() == QLatin1String("num01") ? u"deno01" : u"num01");
    scene.tweens().to(t, 0.3).tint(Palette::blue);
    scene.tweens().to(other, 0.3).tint(Palette::band);
}

void Exercise31::checkValide31()
{
    View* work = scene.activite;
    if (!work)
        return;
    // Only the placeholder counts as missing. Other text enables the button and is left for
    // readRight to accept or refuse.
    const bool complete = work->childAs<TextField>(u"num01")->text() != kEmpty &&
                          work->childAs<TextField>(u"deno01")->text() != kEmpty;
    work->child(u"cache")->setVisible(!complete);
    work->child(u"btValider")->setEnabled(complete);
}

// Cuts the clicks and the frame poll of the current question. It can run twice in a row, as when
// teardown follows an answer: the list is then empty and poll_ is 0.
void Exercise31::unhookQuestion()
{
    for (const auto& l : std::as_const(links_))
        disconnect(l);
    links_.clear();
    if (poll_)
        scene.clock().cancel(poll_);
    poll_ = 0;
}

void Exercise31::verif31()
{
    if (!monAxe_ || !scene.activite)
        return;
    // Unhooked before judging, so a second click can't conclude the same question twice.
    unhookQuestion();
    const ex31::Row& r = row();
    // The value has to be read before removePoint takes P away. The name then serves again for the
    // red point, added only after a wrong answer, and for the blue solution.
    const double a = ex31::convertToNumber(monAxe_->idPoint(QStringLiteral("P"))->valeur);
    const double e = ex31::expected(level(), r);
    monAxe_->removePoint(QStringLiteral("P"));
    const bool right = ex31::placedRight(a, e);
    correc()->gotoState(right ? 2 : 3);
    if (!right)
        monAxe_->addPoint(ex31::redText(level(), r, a), QStringLiteral("P"), Palette::red, true, true);
    monAxe_->addPoint(ex31::blueText(level(), r), QStringLiteral("P"), kBlue, true, true);
    concludeQuestion(right ? 1 : 0);
}

void Exercise31::verif31_1()
{
    View* work = scene.activite;
    if (!monAxe_ || !work)
        return;
    unhookQuestion();
    View* keypad = work->child(u"clavier");
    work->child(u"btValider")->setVisible(false);
    keypad->setVisible(false);
    scene.claviers->desactiveClavierNum(keypad);

    const ex31::Row& r = row();
    auto* num = work->childAs<TextField>(u"num01");
    auto* deno = work->childAs<TextField>(u"deno01");
    // The expected value is read back from the point drawn on the line, so the answer is judged
    // against what was on screen rather than against expected().
    const double e = ex31::convertToNumber(monAxe_->idPoint(QStringLiteral("P"))->valeur);
    const bool right = ex31::readRight(e, num->text(), deno->text());
    View* c = correc();
    if (right) {
        c->gotoState(2);
        for (TextField* t : {num, deno})
            scene.tweens().to(t, 0.3).tint(Palette::fieldRight);
    } else {
        c->gotoState(3);
        const auto f = ex31::shownFraction(level(), r);
        View* solution = c->child(u"solution");
        ScenePrincipale::writeFractionSimple(solution, f[0], f[1]);
        // Centred under the message, on the panel's middle.
        const View* panel = c->child(u"fond");
        solution->setX(panel->x() + panel->width() / 2 - solution->child(u"barre")->width() / 2);
        // Each part is coloured on its own: 3/8 typed for 3/4 gets a right numerator and a red
        // denominator. An equal fraction written differently never gets here, because readRight
        // has already accepted it.
        auto match = [](const TextField* t, const QString& s) { return t->text().toInt() == s.toInt(); };
        scene.tweens().to(num, 0.3).tint(match(num, f[0]) ? Palette::fieldRight : Palette::red);
        scene.tweens().to(deno, 0.3).tint(match(deno, f[1]) ? Palette::fieldRight : Palette::red);
    }
    concludeQuestion(right ? 1 : 0);
}

// Can come in the middle of a question or after one, or with no activity at all, hence the null
// test before the keypad is looked up.
void Exercise31::teardownActivity()
{
    unhookQuestion();
    if (View* keypad = scene.activite ? scene.activite->child(u"clavier") : nullptr)
        scene.claviers->desactiveClavierNum(keypad);
}
