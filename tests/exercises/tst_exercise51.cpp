/*
 * Checks one fraction-simplifying exercise at two levels. The first group calls the ex51 functions
 * directly, mostly with data rows: question list, panel state, step alert, answer check and worked
 * solution. The second group builds a Driver from a window size, a seed and a platform name,
 * reaches a running question through openPanel and enter, types with fill and reads the scene
 * back. Those runs compute their answers from the question on screen, so the drawn fractions are
 * not written into the tests. The waits passed to Driver::advance are part of the checks: changing
 * one can move a step to the other side of a delay.
 */
#include "exercises/menu5/Exercise51.h"
#include "shell/HomeScreen.h"
#include "shell/ResultCodeWindow.h"
#include "support/Driver.h"
#include "support/Scenario.h"
#include "support/FieldColours.h"
#include "views/Palette.h"

#include <QTest>

#include <map>
#include <set>

using ex51::Flags;

namespace {
// Table t is stored at index t - 2, because the smallest table is 2: {2, 10} sets entries 0 and 8.
// Arguments must lie between 2 and 12, since the index is not range-checked. Naming a table twice
// changes nothing.
Flags onlyTables(std::initializer_list<int> tables)
{
    Flags f(ex51::tableCount, 0);
    for (int t : tables)
        f[size_t(t - 2)] = 1;
    return f;
}
// Tables 2 to 10 are on, 11 and 12 are off. The scenarios expect the same eleven values in the
// scene options when a run starts from an untouched panel.
const Flags defaultTables = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

// Splits "24/36" into {24, 36}. A minus sign stays with its own term, so "12/-18" gives {12, -18}.
// Text without a slash gives 0 as the second term, because an empty string converts to 0.
std::pair<int, int> terms(const QString& q)
{
    return {q.section(u'/', 0, 0).toInt(), q.section(u'/', 1).toInt()};
}
}  // namespace

// Exercise 51 on its own terms (question list, panel rule, step rule, check, solution), then
// played from the home screen.
class TestExercise51 : public QObject {
    Q_OBJECT

private slots:
    // QTest runs the private slots in the order declared here and calls a slot ending in _data
    // before its partner, which then runs once per row. The two names must keep matching, or the
    // QFETCH calls find no columns.
    void bound_data();
    void bound();
    void questionList_data();
    void questionList();
    void questionListInvariants();
    void signPass();
    void panelRule_data();
    void panelRule();
    void settingsLines();
    void presentationOdds_data();
    void presentationOdds();
    void stepRule_data();
    void stepRule();
    void check_data();
    void check();
    void solution_data();
    void solution();
    void panelOnScreen();
    void productsWithStepsToTheEnd();
    void divisionsWithRelativeNumbers();
    void fractionsAloneWithRefusals();
    void leavingMidRunLeavesOnlyHome_data();
    void leavingMidRunLeavesOnlyHome();

private:
    // These helpers are ordinary private functions rather than slots, so QTest does not run them
    // as tests. They are static because what they need comes in through the Driver.
    static bool openPanel(Driver& d);
    static Exercise51* enter(Driver& d, const QStringList& taps, int questions);
    static void fill(Driver& d, const QString& path, long long n);
    static std::pair<int, int> question(Driver& d);
};

void TestExercise51::bound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bound");
    QTest::newRow("1") << 1 << 50;
    QTest::newRow("2") << 2 << 100;
    QTest::newRow("3") << 3 << 200;
    // Sizes outside 1 to 3 must fall back to the smallest bound, 50. Rows 0 and 7 cover both sides
    // of the range.
    QTest::newRow("0") << 0 << 50;
    QTest::newRow("7") << 7 << 50;
}

void TestExercise51::bound()
{
    QFETCH(int, size);
    QFETCH(int, bound);
    QCOMPARE(ex51::recupereTaille51(size), bound);
}

void TestExercise51::questionList_data()
{
    QTest::addColumn<Flags>("tables");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    // A negative number of items skips the length check, and a probeCount of 0 skips the probe
    // check. The first row therefore checks the length 621 but makes no claim about "48/36".
    QTest::addColumn<int>("items");  // after the placeholder
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("probeCount");
    QTest::newRow("defaults") << defaultTables << 1 << 10 << 621 << "48/36" << 0;
    // Table 12 alone gives seven fractions below 50. One copy of them is enough for 5 questions;
    // with 10 or 20 questions the list is expected to hold three copies, 21 items, so "12/24" must
    // then appear three times.
    QTest::newRow("table 12, 5 questions") << onlyTables({12}) << 1 << 5 << 7 << "48/36" << 1;
    QTest::newRow("table 12, 10 questions") << onlyTables({12}) << 1 << 10 << 21 << "12/24" << 3;
    QTest::newRow("table 12, 20 questions") << onlyTables({12}) << 1 << 20 << 21 << "36/24" << 3;
    // Duplicates are kept rather than merged: "6/12" has to occur exactly twice. The total length
    // is left open with -1.
    QTest::newRow("tables 2 and 3: 6/12 twice") << onlyTables({2, 3}) << 1 << 10 << -1 << "6/12" << 2;
    QTest::newRow("table 11 alone") << onlyTables({11}) << 1 << 5 << 7 << "11/22" << 1;
}

void TestExercise51::questionList()
{
    QFETCH(Flags, tables);
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(int, items);
    QFETCH(QString, probe);
    QFETCH(int, probeCount);
    // A fixed seed makes the draw repeatable, though what is checked here, the length, the counts
    // and the set of values, does not depend on the order of the list.
    Random r(7);
    const QStringList list = ex51::setFraction51(r, tables, false, size, count);
    // Item 0 is a placeholder, so question k is found at index k. The later checks skip it with
    // mid(1) or begin() + 1.
    QCOMPARE(list.first(), QStringLiteral("15/10"));
    if (items >= 0)
        QCOMPARE(int(list.size()) - 1, items);
    if (probeCount > 0)
        QCOMPARE(int(list.mid(1).count(probe)), probeCount);
    if (tables == onlyTables({12})) {
        // Turning the list into a set drops the repeats, so one expected set serves the rows with
        // 7 items and those with 21.
        const std::set<QString> seven = {"12/24", "12/36", "12/48", "24/36", "36/48", "36/24", "48/36"};
        QCOMPARE(std::set<QString>(list.begin() + 1, list.end()), seven);
    }
}

void TestExercise51::questionListInvariants()
{
    // Each item is a base fraction times one, two or three chosen tables.
    auto isProduct = [](int n, int d, const std::vector<int>& chosen) {
        // Collects the products of one, two or three chosen tables, where a table may be used more
        // than once: tables 2 and 3 give 2, 3, 4, 6, 9, 8, 12, 18 and 27. The set removes values
        // reached by several routes, which shortens the search below.
        std::set<int> products;
        for (int t : chosen) {
            products.insert(t);
            for (int u : chosen) {
                products.insert(t * u);
                for (int v : chosen)
                    products.insert(t * u * v);
            }
        }
        // The same product has to fit both terms. From 2/3, the product 12 explains 24/36, while
        // 24/18 fails for that base because the numerator needs 12 and the denominator needs 6.
        // Comparing values alone would miss a wrongly built question.
        for (const QString& b : ex51::baseFractions()) {
            const auto [bn, bd] = terms(b);
            for (int p : products)
                if (bn * p == n && bd * p == d)
                    return true;
        }
        return false;
    };
    // This generator picks the settings and is separate from the Random under test. Its fixed seed
    // gives the same 200 combinations in each run, so a failure can be repeated.
    std::mt19937 pick(3);
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Flags tables(ex51::tableCount, 0);
        for (auto& f : tables)
            f = int(pick() % 3 == 0);
        // Forces at least one table on. The loop above turns a table on about one time in three
        // and may leave the whole row at 0, which would give no product to build questions from.
        tables[size_t(pick() % 11)] = 1;
        const int size = int(pick() % 3) + 1;
        const int count = std::array{5, 10, 20}[pick() % 3];
        const bool relatifs = pick() % 2;
        // Turns the flags back into table numbers, undoing the t - 2 index: flag 0 is table 2 and
        // flag 10 is table 12.
        std::vector<int> chosen;
        for (size_t k = 0; k < tables.size(); ++k)
            if (tables[k])
                chosen.push_back(int(k) + 2);
        Random r(seed);
        const QStringList list = ex51::setFraction51(r, tables, relatifs, size, count);
        // The list may be longer than the number of questions, but it must have the placeholder
        // plus one item for each question.
        QVERIFY(list.size() >= count + 1);
        QCOMPARE(list.first(), relatifs ? QStringLiteral("-15/10") : QStringLiteral("15/10"));
        const int bound = ex51::recupereTaille51(size);
        for (qsizetype i = 1; i < list.size(); ++i) {
            QString q = list[i];
            // With relative numbers on, an even index below count carries exactly one minus sign.
            // For 5 questions those are 2 and 4. For 10 they are 2, 4, 6 and 8, and item 10 stays
            // positive because the limit is strict. Without relative numbers no item may have a
            // sign.
            QCOMPARE(int(q.count(u'-')), relatifs && i < count && i % 2 == 0 ? 1 : 0);
            // The sign is removed before the size and product checks, which deal with positive
            // terms. Otherwise n > 0 would fail on a valid "-24/36".
            q.remove(u'-');
            const auto [n, d] = terms(q);
            QVERIFY2(n > 0 && d > 0 && n < bound && d < bound, qPrintable(q));
            QVERIFY2(isProduct(n, d, chosen), qPrintable(q));
        }
    }
}

void TestExercise51::signPass()
{
    Random r(11);
    const QStringList list = ex51::setFraction51(r, defaultTables, true, 1, 10);
    QVERIFY(list.first() == QStringLiteral("-15/10"));
    for (int k = 1; k < list.size(); ++k) {
        const QString& q = list[k];
        const bool numMinus = q.startsWith(u'-'), denoMinus = q.contains(QStringLiteral("/-"));
        // Among the signed places the minus alternates between the terms: denominator at 2 and 6,
        // numerator at 4 and 8. Index 10 is signed in neither, and the items after the ten
        // questions must be unsigned too.
        QCOMPARE(numMinus, k == 4 || k == 8);
        QCOMPARE(denoMinus, k == 2 || k == 6);
    }
}

void TestExercise51::panelRule_data()
{
    // Taps: "tN" a table, "pN" a presentation, "all" the all-or-none toggle.
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<int>("tables");  // how many are on
    // The toggle state is 1 or 2, and 2 means that the next tap on it switches the tables off. It
    // is not a plain summary of the tables, as the rows with one table removed again show.
    QTest::addColumn<int>("tAll");
    QTest::addColumn<bool>("noValide");
    QTest::newRow("defaults") << QStringList{} << 9 << 1 << false;
    QTest::newRow("11 and 12 one by one") << QStringList{"t11", "t12"} << 11 << 2 << false;
    // Eleven tables set tAll to 2, and removing table 5 leaves it there with ten on. The next row
    // relies on this: a tap on the toggle then clears the ten tables instead of adding the missing
    // one.
    QTest::newRow("then one off keeps tAll") << QStringList{"t11", "t12", "t5"} << 10 << 2 << false;
    QTest::newRow("then tAll switches all off") << QStringList{"t11", "t12", "t5", "all"} << 0 << 1 << true;
    QTest::newRow("all on") << QStringList{"all"} << 11 << 2 << false;
    // Validation is blocked when there is no table or no presentation. Here the nine tables are
    // still on, but tapping the one default presentation switches it off, which is enough to
    // block.
    QTest::newRow("last presentation off") << QStringList{"p1"} << 9 << 1 << true;
    QTest::newRow("no presentation, all on") << QStringList{"p1", "all"} << 11 << 2 << true;
    QTest::newRow("then a presentation") << QStringList{"p1", "all", "p3"} << 11 << 2 << false;
    // The first "all" fills the tables and the second empties them. Table 4 then goes on and off
    // again, so the block has to come back after having been lifted once.
    QTest::newRow("last table off") << QStringList{"all", "all", "t4", "t4"} << 0 << 1 << true;
    QTest::newRow("one table back") << QStringList{"all", "all", "t7"} << 1 << 1 << false;
}

void TestExercise51::panelRule()
{
    QFETCH(QStringList, taps);
    QFETCH(int, tables);
    QFETCH(int, tAll);
    QFETCH(bool, noValide);
    // A new state starts with the defaults: the row without taps expects nine tables on, tAll at 1
    // and no block.
    ex51::PanelState s;
    for (const QString& t : taps) {
        if (t == u"all")
            ex51::switchTables51(s);
        else if (t.startsWith(u't'))
            ex51::selectTables51(s, t.mid(1).toInt());
        else
            ex51::selectPresentation51(s, t.mid(1).toInt());
    }
    QCOMPARE(int(std::count(s.tables.begin(), s.tables.end(), 1)), tables);
    QCOMPARE(s.tAll, tAll);
    QCOMPARE(s.noValide, noValide);
}

void TestExercise51::settingsLines()
{
    // The separator is " ; " and the last number is followed by a space, which belongs to the
    // expected text.
    QCOMPARE(ex51::str1(onlyTables({2, 10})), QStringLiteral("2 ; 10 "));
    QCOMPARE(ex51::str1(defaultTables), QStringLiteral("2 ; 3 ; 4 ; 5 ; 6 ; 7 ; 8 ; 9 ; 10 "));
    QCOMPARE(ex51::str2(1), QStringLiteral("Nombres inférieurs à 50"));
    QCOMPARE(ex51::str2(3), QStringLiteral("Nombres inférieurs à 200"));
}

void TestExercise51::presentationOdds_data()
{
    QTest::addColumn<Flags>("chosen");
    QTest::addColumn<QList<double>>("odds");
    // The odds follow weights of 1, 2 and 1, shared among the chosen presentations. All three give
    // 1/4, 2/4 and 1/4; without the third the total is 3, hence 1/3 and 2/3; without the second
    // the other two are equal.
    QTest::newRow("all three") << Flags{1, 1, 1} << QList<double>{0.25, 0.5, 0.25};
    QTest::newRow("1 and 2") << Flags{1, 1, 0} << QList<double>{1.0 / 3, 2.0 / 3, 0};
    QTest::newRow("1 and 3") << Flags{1, 0, 1} << QList<double>{0.5, 0, 0.5};
    QTest::newRow("2 and 3") << Flags{0, 1, 1} << QList<double>{0, 2.0 / 3, 1.0 / 3};
    QTest::newRow("3 alone") << Flags{0, 0, 1} << QList<double>{0, 0, 1};
}

void TestExercise51::presentationOdds()
{
    QFETCH(Flags, chosen);
    QFETCH(QList<double>, odds);
    Random r(5);
    // With 30000 draws the standard deviation of a share is at most about 0.003, so a tolerance of
    // 0.015 is roughly five deviations. Fewer draws would need a wider tolerance.
    const int draws = 30000;
    std::array<int, 3> seen{};
    for (int i = 0; i < draws; ++i)
        ++seen[size_t(ex51::choosePresentation(r, chosen) - 1)];
    for (int p = 0; p < 3; ++p) {
        QVERIFY2(std::abs(double(seen[size_t(p)]) / draws - odds[p]) < 0.015, qPrintable(QString::number(p + 1)));
        // A presentation that was not chosen must not come up even once. The tolerance above would
        // let through several hundred such draws.
        if (odds[p] == 0)
            QCOMPARE(seen[size_t(p)], 0);
    }
}

namespace {
ex51::Step boxOf(const QStringList& f)
{
    // The text order is num, deno, num1, deno1, num2, deno2, in pairs of numerator and
    // denominator. value() returns an empty string past the end, so a box written with two terms
    // leaves the other four fields empty.
    ex51::Step s;
    s.num = f.value(0);
    s.deno = f.value(1);
    s.num1 = f.value(2);
    s.deno1 = f.value(3);
    s.num2 = f.value(4);
    s.deno2 = f.value(5);
    return s;
}
// Boxes written "num,deno[,num1,deno1,num2,deno2]" and separated by "|".
std::vector<ex51::Step> boxesOf(const QString& text)
{
    std::vector<ex51::Step> boxes;
    for (const QString& b : text.split(u'|'))
        boxes.push_back(boxOf(b.split(u',')));
    return boxes;
}

// These texts are compared character by character. Some end with a space and others do not, so the
// ending matters as much as the words.
const QString numStart = QStringLiteral("Une valeur au numérateur est supérieure ou égale à celle de départ : corrige ! ");
const QString denoStart = QStringLiteral("Une valeur au dénominateur est supérieure ou égale à celle de départ : corrige ! ");
const QString numPrev = QStringLiteral("Une valeur au numérateur est supérieure ou égale au numérateur précédent : corrige ! ");
const QString tonNum = QStringLiteral("Ton numérateur est supérieur ou égal à celui de départ : corrige ! ");
const QString tonDeno = QStringLiteral("Ton dénominateur est supérieur ou égal à celui de départ : corrige ! ");
const QString tonNumPrev = QStringLiteral("Ton numérateur est supérieur ou égal à celui de l'étape précédente : corrige ! ");
const QString tonDenoPrev = QStringLiteral("Ton dénominateur est supérieur ou égal à celui de l'étape précédente : corrige ! ");
const QString identical = QStringLiteral("Ta fraction n'est pas simplifiée, elle est identique à celle de départ !");
const QString oups = QStringLiteral("Oups, ta réponse n'est pas correcte !");
const QString decomposition = QStringLiteral("Au moins l'une des décompositions est fausse !");
const QString notIrreducible = QStringLiteral("Simplification correcte, mais ta fraction n'est pas irréductible !");
}  // namespace

void TestExercise51::stepRule_data()
{
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("box");  // num,deno[,num1,deno1,num2,deno2]
    // Says whether the box is compared with the question or with an earlier step. The rule is the
    // same, but the wording of the alert changes.
    QTest::addColumn<bool>("first");
    QTest::addColumn<QString>("alert");
    QTest::newRow("3: 24/18 for 24/36") << 3 << "24/36" << "24,18" << true << tonNum;
    QTest::newRow("3: 12/36 for 24/36") << 3 << "24/36" << "12,36" << true << tonDeno;
    QTest::newRow("3: 12/18 for 24/36") << 3 << "24/36" << "12,18" << true << QString();
    QTest::newRow("2: later step") << 2 << "12/18" << "12,6" << false << tonNumPrev;
    QTest::newRow("2: later denominator") << 2 << "12/18" << "6,18" << false << tonDenoPrev;
    // The box reads 2 × 12 over 3 × 12 = 2/3. Its numerator values 2, 12 and 2 are below 24 and
    // its denominator values 3, 12 and 3 are below 36, so the step is accepted.
    QTest::newRow("1: 2x12 over 3x12") << 1 << "24/36" << "2,3,12,12,2,3" << true << QString();
    // Both lines break the rule here, 24 against 24 and 36 against 36, and the numerator alert is
    // the one expected. Equality is already a refusal.
    QTest::newRow("1: 24x1 over 36x1") << 1 << "24/36" << "24,36,1,1,24,36" << true << numStart;
    QTest::newRow("1: 2x12 over 1x36") << 1 << "24/36" << "2,1,12,36,2,3" << true << denoStart;
    // The previous step is 2/3 and the numerator holds 1, 2 and 2. The factor 1 is small enough,
    // but 2 is not below 2, so one value out of three is enough to refuse the step.
    QTest::newRow("1: later, numerator") << 1 << "2/3" << "1,1,2,3,2,3" << false << numPrev;
    QTest::newRow("3: 12/-18 to 6/-9") << 3 << "12/-18" << "6,-9" << true << QString();
    // Terms are compared by size without their sign. A signed comparison would find -12 below 12
    // and let the step through.
    QTest::newRow("3: sign ignored, -12 is not below 12") << 3 << "12/-18" << "-12,-9" << true << tonNum;
    QTest::newRow("3: a lone sign never refuses") << 3 << "24/36" << "-,-" << true << QString();
}

void TestExercise51::stepRule()
{
    QFETCH(int, presentation);
    QFETCH(QString, previous);
    QFETCH(QString, box);
    QFETCH(bool, first);
    QFETCH(QString, alert);
    const ex51::Terms prev{previous.section(u'/', 0, 0), previous.section(u'/', 1)};
    QCOMPARE(ex51::stepAlert(presentation, prev, boxOf(box.split(u',')), first), alert);
}

void TestExercise51::check_data()
{
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("fully");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("message");
    // The box number counts from 0, so "1:num2" is a field of the second box. An empty value means
    // that no field turns red.
    QTest::addColumn<QString>("red");  // fields that turn red, "box:name" separated by spaces
    QTest::newRow("3: 12/18") << 3 << "24/36" << "12,18" << false << true << QString() << "";
    QTest::newRow("3: identical") << 3 << "24/36" << "24,36" << false << false << identical << "0:num 0:deno";
    QTest::newRow("3: 2/4") << 3 << "24/36" << "2,4" << false << false << oups << "0:num 0:deno";
    // The one refusal here without a red field: 12/18 equals 24/36, so the terms are correct and
    // only the demand for an irreducible result fails. The same box is right in the first row,
    // where fully is false.
    QTest::newRow("3: fully, 12/18") << 3 << "24/36" << "12,18" << true << false << notIrreducible << "";
    QTest::newRow("3: fully, 12/18 then 2/3") << 3 << "24/36" << "12,18|2,3" << true << true << QString() << "";
    QTest::newRow("2: 12/18 then 2/3") << 2 << "24/36" << "12,18|2,3" << true << true << QString() << "";
    // 4 × 6 = 24 and 6 × 6 = 36 match the question, and 2/3 equals it. The factor need not be the
    // greatest common divisor, 12.
    QTest::newRow("1: 4x6 over 6x6") << 1 << "24/36" << "4,6,6,6,2,3" << false << true << QString() << "";
    // 3 × 11 = 33 is not 36, so the two denominator factors turn red. The numerator, 2 × 12 = 24,
    // is correct and stays out of the red list.
    QTest::newRow("1: 2x12 over 3x11") << 1 << "24/36" << "2,3,12,11,2,3" << false << false << decomposition
                                      << "0:deno 0:deno1";
    // The first box ends on 2/3 and the second splits 2/3 correctly as 1 × 2 over 1 × 3, but its
    // result is 24/36 again. Only the result fields of that second box are at fault.
    QTest::newRow("1: two boxes back to the question")
        << 1 << "24/36" << "2,3,12,12,2,3|1,1,2,3,24,36" << true << false << identical << "1:num2 1:deno2";
    QTest::newRow("sign: 2/-3 for -12/18") << 3 << "-12/18" << "2,-3" << false << true << QString() << "";
    // Comparing cross products is not enough for zeros: 0 × 36 and 0 × 24 are both 0, so 0/0 would
    // count as equal to 24/36. These rows require a refusal.
    QTest::newRow("zero over zero") << 3 << "24/36" << "0,0" << false << false << oups << "0:num 0:deno";
    QTest::newRow("zero denominator") << 3 << "24/36" << "2,0" << false << false << oups << "0:num 0:deno";
    QTest::newRow("a lone sign reads as 0") << 3 << "24/36" << "-,36" << false << false << oups << "0:num 0:deno";
    // A step has to simplify: an equal fraction with larger terms is no answer.
    QTest::newRow("mend: 48/72 for 24/36") << 3 << "24/36" << "48,72" << false << false << oups << "0:num 0:deno";
    // The value is equal but moving the sign simplifies nothing, as the terms still have the sizes
    // 12 and 18. The message is the general one, because the fraction is not written exactly like
    // the question.
    QTest::newRow("mend: 12/-18 for -12/18") << 3 << "-12/18" << "12,-18" << false << false << oups << "0:num 0:deno";
    QTest::newRow("mend: 2: 48/72 then 2/3") << 2 << "24/36" << "48,72|2,3" << true << false << oups << "0:num 0:deno";
    // The split 1 × 24 over 1 × 36 is correct, so the factors are not marked. The result 48/72
    // equals the question but has larger terms, and the fault lies in those two fields.
    QTest::newRow("mend: 1: 1x48 over 1x72 = 48/72") << 1 << "24/36" << "1,1,24,36,48,72" << false << false
                                                    << oups << "0:num2 0:deno2";
    // The last box, 2/3, is correct and irreducible, yet the first box repeats the question and
    // still makes the answer wrong. The message then is the general one, not the one about an
    // identical fraction.
    QTest::newRow("mend: identical box kept first") << 3 << "24/36" << "24,36|2,3" << true << false << oups
                                                    << "0:num 0:deno";
}

void TestExercise51::check()
{
    QFETCH(int, presentation);
    QFETCH(QString, question);
    QFETCH(QString, boxes);
    QFETCH(bool, fully);
    QFETCH(bool, right);
    QFETCH(QString, message);
    QFETCH(QString, red);
    // Terms holds text rather than numbers. The signs and lone "-" entries of the rows thus reach
    // the check as they were typed.
    const ex51::Terms q{question.section(u'/', 0, 0), question.section(u'/', 1)};
    const ex51::Verdict v = ex51::verif51(presentation, q, boxesOf(boxes), fully);
    QCOMPARE(v.right, right);
    QCOMPARE(v.message, message);
    QCOMPARE(redFields(v.fields), redFields(red));
    // Every field of every box gets a colour.
    for (const auto& box : v.fields)
        QCOMPARE(int(box.size()), presentation == 1 ? 6 : 2);
}

void TestExercise51::solution_data()
{
    QTest::addColumn<QString>("question");
    // The common factor g is positive and the quotients keep the sign on the side where the
    // question has it. For 12/-18, g is 6 and the quotients are 2 and -3, the negative one shown
    // in brackets.
    QTest::addColumn<QString>("product");  // g x a/g over g x b/g, as shown
    QTest::addColumn<QString>("reduced");
    QTest::newRow("24/36") << "24/36" << "12 × 2 / 12 × 3" << "2/3";
    QTest::newRow("-12/18") << "-12/18" << "6 × (-2) / 6 × 3" << "-2/3";
    // The reduced fraction carries its sign on the numerator: the quotients are 2 and -3, but the
    // result is -2/3.
    QTest::newRow("12/-18") << "12/-18" << "6 × 2 / 6 × (-3)" << "-2/3";
    QTest::newRow("36/24") << "36/24" << "12 × 3 / 12 × 2" << "3/2";
}

void TestExercise51::solution()
{
    QFETCH(QString, question);
    QFETCH(QString, product);
    QFETCH(QString, reduced);
    const ex51::Solution s = ex51::afficheSol51({question.section(u'/', 0, 0), question.section(u'/', 1)});
    // "%1" occurs twice in the pattern, so one g fills both places. The first arg() call replaces
    // both before the quotients are inserted.
    QCOMPARE(QStringLiteral("%1 × %2 / %1 × %3").arg(s.g).arg(ex51::factorText(s.numQuot), ex51::factorText(s.denoQuot)),
             product);
    QCOMPARE(QStringLiteral("%1/%2").arg(s.numRed).arg(s.denoRed), reduced);
}

// ------------------------------------------------------------------------------- scenarios

// From the home screen to the panel, through menu 5.
bool TestExercise51::openPanel(Driver& d)
{
    // Returns false at the first click that fails. The waits let each screen finish changing
    // before the next click, and the last line confirms that the expected exercise was opened.
    d.start();
    if (!d.click(QStringLiteral("menuApp.bt05")))
        return false;
    d.advance(1000);
    if (!d.click(QStringLiteral("md.bt01")))
        return false;
    d.advance(500);
    return d.scene.screen() == 25 && d.scene.idExo == u"Ex.51";
}

Exercise51* TestExercise51::enter(Driver& d, const QStringList& taps, int questions)
{
    // Returns null when the panel can't be reached, a tap fails or the first question doesn't
    // start on time, so callers check the pointer before using it. The taps are names below
    // "menu.", pressed in the given order.
    if (!openPanel(d))
        return nullptr;
    for (const QString& t : taps)
        if (!d.click(QStringLiteral("menu.") + t))
            return nullptr;
    // The button names have two digits, so the number is padded with a zero: 5 becomes "q05".
    d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0')));
    if (!d.click(QStringLiteral("menu.validation51.btValider")))
        return nullptr;
    d.advance(600);  // the panel fades; the bar slides in
    if (d.scene.numQuestion != 0)
        return nullptr;  // the first question waits for the bar
    d.advance(600);
    // The cast is unchecked and relies on openPanel having confirmed the exercise's identifier.
    return d.scene.numQuestion == 1 ? static_cast<Exercise51*>(d.scene.exercice()) : nullptr;
}

// Touches a field and types a number on the keypad, its sign last.
void TestExercise51::fill(Driver& d, const QString& path, long long n)
{
    // A failed QVERIFY2 returns from this helper only; the test is marked as failed, but the
    // caller goes on. No delete key is pressed here, so a field that already holds a number has to
    // be emptied by the caller first.
    QVERIFY2(d.click(path), qPrintable(d.error()));
    for (QChar c : QString::number(std::llabs(n)))
        QVERIFY2(d.click(QStringLiteral("clavier3.t") + c), qPrintable(d.error()));
    if (n < 0)
        QVERIFY(d.click(QStringLiteral("clavier3.tMoins")));
}

std::pair<int, int> TestExercise51::question(Driver& d)
{
    // Reads the current question from the scene, signs included. Call it again after each move to
    // the next question, because the returned pair is a copy.
    return {d.scene.arrayF.value(0).toInt(), d.scene.arrayF.value(1).toInt()};
}

namespace {
// Ignoring the signs keeps the divisor positive, so a / g keeps the sign of a.
int gcdOf(int a, int b) { return std::gcd(std::abs(a), std::abs(b)); }
int smallestPrime(int n)
{
    // The first divisor found from 2 upwards is necessarily prime: 12 gives 2 and 35 gives 5. For
    // n of 2 or more the loop returns at the latest at p = n, so the last line serves values below
    // 2.
    for (int p = 2; p <= n; ++p)
        if (n % p == 0)
            return p;
    return n;
}
// Waits for the move to the next question to be offered, then clicks the stage.
void next(Driver& d)
{
    // The wait must be longer than the 0.3 s during which a click after the correction is ignored.
    // The click lands near the bottom left corner.
    d.advance(400);
    d.clickAt(QPointF(10, d.scene.hauteurScene - 10));
    d.advance(100);
}
}  // namespace

void TestExercise51::panelOnScreen()
{
    Driver d({QSize(1280, 800), 1, QStringLiteral("Linux")});
    QVERIFY(openPanel(d));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Simplifications (avec tables)"));
    // 16:10 is a wide screen: 0.8 of the height, centred at 0.52.
    QCOMPARE(d.bounds(QStringLiteral("menu")).height(), 0.8 * 800);
    QCOMPARE(d.bounds(QStringLiteral("menu")).center().y(), 0.52 * 800);
    // Looks the background up by table number at each call, so the checks below read its current
    // tint.
    auto fond = [&](int t) { return d.find(QStringLiteral("menu.t%1.fond").arg(t)); };
    QCOMPARE(d.text(QStringLiteral("menu.t7.val")), QStringLiteral("7"));
    QCOMPARE(fond(3)->tintColor(), Palette::fieldRight);
    QCOMPARE(fond(10)->tintColor(), Palette::fieldRight);
    QCOMPARE(fond(8)->tintColor(), Palette::blue);
    QCOMPARE(fond(11)->tintAmount(), 0.0);
    QCOMPARE(d.state(QStringLiteral("menu.p01")), 2);
    QCOMPARE(d.state(QStringLiteral("menu.tAll")), 1);
    QVERIFY(!d.visible(QStringLiteral("menu.validation51.noValide")));

    // No presentation: the cover takes the press; all tables on keeps it.
    QVERIFY(d.click(QStringLiteral("menu.p01")));
    QVERIFY(d.visible(QStringLiteral("menu.validation51.noValide")));
    // A failed click is the expected result: the cover above the button takes the press. Switching
    // the tables on does not remove it, since the missing presentation is what blocks.
    QVERIFY(!d.click(QStringLiteral("menu.validation51.btValider")));
    QVERIFY(d.click(QStringLiteral("menu.tAll")));
    d.advance(400);
    QCOMPARE(d.state(QStringLiteral("menu.tAll")), 2);
    QCOMPARE(fond(12)->tintColor(), Palette::red);
    QVERIFY(d.visible(QStringLiteral("menu.validation51.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.p02")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation51.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.taille.bt3")));
    QCOMPARE(d.state(QStringLiteral("menu.taille")), 3);
    // Entry 6 of the options is the size. Choosing 3 here is what leads to the bound of 200 in the
    // settings lines further down.
    QCOMPARE(d.scene.options[6], QVariant(3));
    QVERIFY(d.click(QStringLiteral("menu.validation51.btValider")));
    d.advance(1200);
    QCOMPARE(d.scene.numQuestion, 1);
    // The title at 70 % in the band.
    QVERIFY(d.bounds(QStringLiteral("titreExo")).bottom() < 0.19 * 800);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 2);
    QCOMPARE(d.text(QStringLiteral("infos.param.str1")), QStringLiteral("2 ; 3 ; 4 ; 5 ; 6 ; 7 ; 8 ; 9 ; 10 ; 11 ; 12 "));
    QCOMPARE(d.text(QStringLiteral("infos.param.str2")), QStringLiteral("Nombres inférieurs à 200"));
    QCOMPARE(d.text(QStringLiteral("infos.param.str3")), QStringLiteral("Non"));
    // The panel is wide enough for every caption and value at its own size.
    for (const char* kind : {"lib", "str"})
        for (int i = 1; i <= 4; ++i) {
            const auto* t = qobject_cast<TextField*>(d.find(QStringLiteral("infos.param.%1%2").arg(kind).arg(i)));
            QVERIFY(t);
            // Equal sizes mean that the text was drawn without being shrunk to fit its field.
            QCOMPARE(t->drawnFont().pixelSize(), int(t->fontSize()));
        }
    QCOMPARE(d.topViewNames().last(), QStringLiteral("Infos51"));  // the bar on top
}

void TestExercise51::productsWithStepsToTheEnd()
{
    Driver d({QSize(1024, 768), 4, QStringLiteral("Linux")});
    // This radio button asks for full simplification, entry 3 of the options. It also allows
    // further steps, and the plus button depends on that.
    Exercise51* ex = enter(d, {QStringLiteral("btradio01")}, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, QVariantList{1, 0, 0},
                                            true, false, 5, 1}));
    QCOMPARE(ex->choixPresentation(), 1);
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Simplifie au maximum la fraction suivante (3 étapes possibles) : "));
    QCOMPARE(d.text(QStringLiteral("affichage.boite1.num")), d.scene.arrayF.value(0).toString());
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("num"));
    d.advance(300);
    QCOMPARE(d.find(QStringLiteral("affichage.boite2.fond_num"))->tintColor(), Palette::white);
    auto [a, b] = question(d);
    // The first step is filled with 9s, and a step must be strictly smaller than the question in
    // each value. With a term of 9 or less the plus button would refuse it.
    QVERIFY2(a > 9 && b > 9, "the seed gives a first question with room for four steps");

    // Four boxes of decreasing terms: the fourth has no plus button.
    const int fills[3] = {9, 5, 2};
    const QStringList six = {"num", "num1", "num2", "deno", "deno1", "deno2"};
    for (int k = 0; k < 3; ++k) {
        const QString box = QStringLiteral("affichage.boite%1.").arg(k + 2);
        // For the first box the minus button must be disabled, since one step has to remain. For
        // later boxes the second half makes the line pass whatever the button's state.
        QVERIFY(!d.find(box + QStringLiteral("btMoins"))->isEnabled() || k > 0);
        for (const QString& f : six)
            fill(d, box + f, fills[k]);
        QVERIFY(d.click(box + QStringLiteral("btPlus")));
        d.advance(600);
        QCOMPARE(ex->boxes()->boxes().size(), k + 2);
        QCOMPARE(d.find(box + QStringLiteral("btPlus"))->x(), AnswerBoxes::parkedX);
        QVERIFY(!d.find(box + QStringLiteral("btPlus"))->takesPresses());
    }
    QCOMPARE(d.scene.textCible, d.find(QStringLiteral("affichage.boite5.num")));
    QVERIFY(!d.find(QStringLiteral("affichage.boite5.btPlus"))->takesPresses());
    QCOMPARE(d.find(QStringLiteral("affichage.boite5.btPlus"))->alpha(), 0.0);
    // Four steps beside the question must still fit in nine tenths of the width, with half a pixel
    // for rounding, and must stay clear of the keypad.
    QVERIFY(d.bounds(QStringLiteral("affichage")).width() <= 0.9 * 1024 + 0.5);
    QVERIFY(d.bounds(QStringLiteral("affichage")).bottom() < d.bounds(QStringLiteral("clavier3")).top());

    // Removing the last of four, then of three: plus and minus come back on the new last.
    QVERIFY(d.click(QStringLiteral("affichage.boite5.btMoins")));
    d.advance(600);
    QCOMPARE(d.find(QStringLiteral("affichage.boite4.btPlus"))->x(), 498.0);
    QCOMPARE(d.find(QStringLiteral("affichage.boite4.btMoins"))->x(), 498.0);
    QCOMPARE(d.scene.textCible, d.find(QStringLiteral("affichage.boite4.num")));
    QVERIFY(d.click(QStringLiteral("affichage.boite4.btMoins")));
    d.advance(600);
    QVERIFY(d.click(QStringLiteral("affichage.boite3.btMoins")));
    d.advance(600);
    QCOMPARE(ex->boxes()->boxes().size(), 1);
    QVERIFY(d.find(QStringLiteral("affichage.boite2.btPlus"))->isEnabled());
    QVERIFY(!d.find(QStringLiteral("affichage.boite2.btMoins"))->isEnabled());
    QVERIFY(!d.find(QStringLiteral("affichage.boite3")));

    // A step that does not decrease is refused; the alert gives the instruction back.
    for (const QString& f : six)
        QVERIFY(d.click(QStringLiteral("affichage.boite2.") + f) && d.click(QStringLiteral("clavier3.tDelete")));
    const int g = gcdOf(a, b);
    // The numerator is split as a × 1, with its result left empty. The first press on plus reports
    // the missing fields; once they are filled, the size rule refuses the step because a is not
    // below a. The denominator, g × b/g, is sound.
    fill(d, QStringLiteral("affichage.boite2.num"), a);
    fill(d, QStringLiteral("affichage.boite2.num1"), 1);
    QVERIFY(d.click(QStringLiteral("affichage.boite2.btPlus")));
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Complète les champs avant d'ajouter une autre étape ! "));
    d.advance(500);
    fill(d, QStringLiteral("affichage.boite2.num2"), a);
    fill(d, QStringLiteral("affichage.boite2.deno"), b / g);
    fill(d, QStringLiteral("affichage.boite2.deno1"), g);
    fill(d, QStringLiteral("affichage.boite2.deno2"), b / g);
    QVERIFY(d.click(QStringLiteral("affichage.boite2.btPlus")));
    d.advance(100);
    // A new alert restarts its two seconds.
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Une valeur au numérateur est supérieure ou égale à celle de départ : corrige ! "));
    QCOMPARE(d.scene.consigne51->color(), Palette::red);
    QCOMPARE(ex->boxes()->boxes().size(), 1);
    // This point is 1900 ms after the second alert and 2400 ms after the first. Had the first
    // alert's two seconds kept running, the instruction would be back by now.
    d.advance(1800);
    QCOMPARE(d.scene.consigne51->color(), Palette::red);
    QCOMPARE(d.scene.consigne51->alpha(), 1.0);
    d.advance(1300);
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Simplifie au maximum la fraction suivante (3 étapes possibles) : "));
    QCOMPARE(d.scene.consigne51->color(), Palette::band);
    QCOMPARE(d.scene.consigne51->alpha(), 1.0);

    // Corrected: g × a/g over g × b/g, irreducible. A click within 0.3 s does nothing.
    for (auto [f, v] : {std::pair{"num", a / g}, std::pair{"num1", g}, std::pair{"num2", a / g}}) {
        QVERIFY(d.click(QStringLiteral("affichage.boite2.") + f));
        // The numerator may have more than one digit, so delete is pressed until the empty text
        // appears. The denominator fields are already correct and are left alone.
        while (d.scene.textCible->text() != AnswerBoxes::emptyText)
            d.click(QStringLiteral("clavier3.tDelete"));
        fill(d, QStringLiteral("affichage.boite2.") + f, v);
    }
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    d.advance(100);
    QVERIFY(!d.scene.clavier3);
    QCOMPARE(d.state(QStringLiteral("correction")), 1);
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    QCOMPARE(d.scene.score, 1.0);
    // Only 100 ms have passed since validation, so the click must be ignored and the question
    // number stay at 1.
    d.clickAt(QPointF(10, 700));
    d.advance(100);
    QCOMPARE(d.scene.numQuestion, 1);
    next(d);
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // 2: a wrong decomposition.
    QCOMPARE(ex->choixPresentation(), 1);
    std::tie(a, b) = question(d);
    const int g2 = gcdOf(a, b);
    fill(d, QStringLiteral("affichage.boite2.num"), a / g2);
    fill(d, QStringLiteral("affichage.boite2.num1"), g2);
    fill(d, QStringLiteral("affichage.boite2.num2"), a / g2);
    fill(d, QStringLiteral("affichage.boite2.deno"), b / g2);
    // Raising the factor by one makes the denominator product too large by b/g2. For 24/36 it
    // would be 3 × 13 = 39 instead of 36.
    fill(d, QStringLiteral("affichage.boite2.deno1"), g2 + 1);
    fill(d, QStringLiteral("affichage.boite2.deno2"), b / g2);
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    d.advance(400);
    // State 1 of the correction stands for a right answer. A wrong one shows state 2 in this
    // presentation and state 4 in presentation 3.
    QCOMPARE(d.state(QStringLiteral("correction")), 2);
    QCOMPARE(d.text(QStringLiteral("correction.msg")), decomposition);
    QCOMPARE(d.find(QStringLiteral("affichage.boite2.deno1"))->tintColor(), Palette::red);
    QCOMPARE(d.find(QStringLiteral("affichage.boite2.num1"))->tintColor(), Palette::fieldRight);
    QCOMPARE(d.text(QStringLiteral("correction.b2.num1")), QString::number(g2));
    QCOMPARE(d.text(QStringLiteral("correction.b2.num2")), QString::number(a / g2));
    QCOMPARE(d.text(QStringLiteral("correction.b3.deno")), QString::number(b / g2));
    QVERIFY(d.bounds(QStringLiteral("correction")).top() >= d.bounds(QStringLiteral("affichage")).bottom());
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("50%"));
    next(d);

    // 3 to 5: one right, two wrong.
    for (int k = 3; k <= 5; ++k) {
        std::tie(a, b) = question(d);
        const int gk = gcdOf(a, b);
        // Question 3 is answered correctly. In questions 4 and 5 the split is right, but the
        // result repeats the question, a and b, so they count as wrong. Two right answers out of
        // five give the final 40 %.
        const bool right = k == 3;
        fill(d, QStringLiteral("affichage.boite2.num"), a / gk);
        fill(d, QStringLiteral("affichage.boite2.num1"), gk);
        fill(d, QStringLiteral("affichage.boite2.num2"), right ? a / gk : a);
        fill(d, QStringLiteral("affichage.boite2.deno"), b / gk);
        fill(d, QStringLiteral("affichage.boite2.deno1"), gk);
        fill(d, QStringLiteral("affichage.boite2.deno2"), right ? b / gk : b);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        if (k == 3) {
            d.advance(100);
            // Two right answers out of three are shown rounded, as 67%.
            QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("67%"));
            QCOMPARE(d.find(QStringLiteral("infos.compteur2.roue"))->tintColor(), Palette::blue);
        }
        next(d);
    }
    d.advance(400);
    QVERIFY(d.find(QStringLiteral("finExo")));
    QVERIFY(!d.scene.affichage && !d.scene.consigne51 && !d.scene.correction);
    d.advance(2000);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("40 %"));
    // The code lists the surname in capitals, the exercise, the number of questions, the flattened
    // options and the score. Tables come first, then presentations, full simplification, relative
    // numbers, questions and size.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.51;5;1,1,1,1,1,1,1,1,1,0,0,1,0,0,true,false,5,1;40%"));

    // Redo: the panel with its defaults; then home.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Simplifications (avec tables)"));
    // Redo resets the options instead of keeping those of the last run: full simplification is off
    // again and the number of questions is back to 10.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, QVariantList{1, 0, 0},
                                            false, false, 10, 1}));
    QCOMPARE(d.find(QStringLiteral("menu.btradio01.bt"))->x(), -24.0);
    QCOMPARE(d.state(QStringLiteral("menu.p01")), 2);
    QCOMPARE(d.state(QStringLiteral("menu.taille")), 1);
    QVERIFY(!d.visible(QStringLiteral("menu.validation51.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise51::divisionsWithRelativeNumbers()
{
    Driver d({QSize(1280, 800), 2, QStringLiteral("Linux")});
    // The first tap switches the default presentation off and the second switches presentation 2
    // on, so it is the one left to draw and each question must use it.
    Exercise51* ex = enter(d, {"p01", "p02", "btradio01", "btradio02", "taille.bt2"}, 5);
    QVERIFY(ex);
    QCOMPARE(d.scene.options[6], QVariant(2));
    QCOMPARE(ex->arrayFrac51().first(), QStringLiteral("-15/10"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.text(QStringLiteral("infos.param.str2")), QStringLiteral("Nombres inférieurs à 100"));
    QCOMPARE(d.text(QStringLiteral("infos.param.str3")), QStringLiteral("Oui"));
    QCOMPARE(d.text(QStringLiteral("infos.param.str4")), QStringLiteral("Oui"));
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 1);

    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(ex->choixPresentation(), 2);
        const auto [a, b] = question(d);
        // Over five questions the sign falls on the denominator of question 2 and the numerator of
        // question 4, as in the question list test.
        QCOMPARE(a < 0, k == 4);
        QCOMPARE(b < 0, k == 2);
        // Dividing by the smallest prime factor first leaves a second step whenever g is not
        // prime. For 24/36, g is 12 and p is 2: the first box holds 12/18, the second divides by 6
        // and holds 2/3.
        const int g = gcdOf(a, b), p = smallestPrime(g);
        // The labels show the same text, whichever is typed into.
        fill(d, QStringLiteral("affichage.boite2.passage.val2"), p);
        d.advance(20);
        QCOMPARE(d.text(QStringLiteral("affichage.boite2.passage.val1")), QString::number(p));
        d.advance(400);
        // Both labels take the focus colour, although the typing went into the other one. They
        // turn white again once the numerator is selected.
        QCOMPARE(d.find(QStringLiteral("affichage.boite2.passage.val1"))->tintColor(), QColor(0x16, 0x64, 0x85));
        fill(d, QStringLiteral("affichage.boite2.num"), a / p);
        d.advance(400);
        QCOMPARE(d.find(QStringLiteral("affichage.boite2.passage.val1"))->tintColor(), Palette::white);
        fill(d, QStringLiteral("affichage.boite2.deno"), b / p);
        const bool twoSteps = p != g;
        if (twoSteps) {
            QVERIFY(d.click(QStringLiteral("affichage.boite2.btPlus")));
            d.advance(600);
            QCOMPARE(ex->boxes()->boxes().size(), 2);
            // The first box was typed through val2, this one through val1, so the copying between
            // the labels is checked in both directions.
            fill(d, QStringLiteral("affichage.boite3.passage.val1"), g / p);
            d.advance(20);
            QCOMPARE(d.text(QStringLiteral("affichage.boite3.passage.val2")), QString::number(g / p));
            fill(d, QStringLiteral("affichage.boite3.num"), a / g);
            fill(d, QStringLiteral("affichage.boite3.deno"), b / g);
        }
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        d.advance(100);
        const bool irreducible = !twoSteps ? p == g : true;
        QCOMPARE(d.state(QStringLiteral("correction")), irreducible ? 1 : 3);
        next(d);
    }
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("100 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.51;5;1,1,1,1,1,1,1,1,1,0,0,0,1,0,true,true,5,2;100%"));
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise51::fractionsAloneWithRefusals()
{
    Driver d({QSize(2560, 1080), 6, QStringLiteral("Linux")});
    // Presentation 3 is switched on before presentation 1 goes off. The end state has one
    // presentation, just as with the opposite order in the division run.
    Exercise51* ex = enter(d, {"p03", "p01"}, 5);
    QVERIFY(ex);
    QCOMPARE(ex->choixPresentation(), 3);
    QCOMPARE(d.text(QStringLiteral("consigne51")), QStringLiteral("Simplifie la fraction suivante : "));
    // Simplify fully off: one box, no buttons.
    for (auto b : {"btPlus", "btMoins"}) {
        QVERIFY(!d.find(QStringLiteral("affichage.boite2.") + b)->takesPresses());
        QCOMPARE(d.find(QStringLiteral("affichage.boite2.") + b)->x(), AnswerBoxes::parkedX);
    }

    auto [a, b] = question(d);
    int g = gcdOf(a, b);
    // Only the numerator is filled, so validation must be refused with an alert and without a
    // correction.
    fill(d, QStringLiteral("affichage.boite2.num"), a / g);
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    d.advance(100);
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Complète tous les champs avant de valider la réponse ! "));
    QVERIFY(!d.scene.correction);
    // Quit, then go on: the question is as it was.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(!d.click(QStringLiteral("clavier3.t1")));  // under the veil
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    QCOMPARE(d.text(QStringLiteral("affichage.boite2.num")), QString::number(a / g));
    fill(d, QStringLiteral("affichage.boite2.deno"), b / g);
    // About 1200 ms of the alert's two seconds have been played, so it is still there. The
    // accepted answer below has to remove it at once and bring back the instruction in its own
    // colour.
    QCOMPARE(d.scene.consigne51->color(), Palette::red);  // the alert still stands
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), QStringLiteral("Simplifie la fraction suivante : "));
    QCOMPARE(d.scene.consigne51->color(), Palette::band);
    d.advance(300);
    QCOMPARE(d.state(QStringLiteral("correction")), 1);
    QCOMPARE(d.find(QStringLiteral("affichage.boite2.num"))->tintColor(), Palette::fieldRight);
    next(d);

    // 2: the question itself; 3: an equal fraction with larger terms; 4, 5: right.
    for (int k = 2; k <= 5; ++k) {
        std::tie(a, b) = question(d);
        g = gcdOf(a, b);
        // The multiplier picks the mistake: 1 retypes the question, 2 doubles both terms, and 0
        // means the reduced fraction. With questions 1, 4 and 5 right, the score is 3 out of 5, 60
        // %.
        const int m = k == 3 ? 2 : k == 2 ? 1 : 0;
        fill(d, QStringLiteral("affichage.boite2.num"), m ? a * m : a / g);
        fill(d, QStringLiteral("affichage.boite2.deno"), m ? b * m : b / g);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        d.advance(300);
        if (m) {
            QCOMPARE(d.state(QStringLiteral("correction")), 4);
            QCOMPARE(d.text(QStringLiteral("correction.msg")), m == 1 ? identical : oups);
            QCOMPARE(d.find(QStringLiteral("affichage.boite2.deno"))->tintColor(), Palette::red);
            QCOMPARE(d.text(QStringLiteral("correction.b3.num")), QString::number(a / g));
        }
        next(d);
    }
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")),
             QStringLiteral("22;MARTIN;Zoé;Ex.51;5;1,1,1,1,1,1,1,1,1,0,0,0,0,1,false,false,5,1;60%"));
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.state(QStringLiteral("menu.p01")), 2);
    QCOMPARE(d.state(QStringLiteral("menu.p03")), 1);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise51::leavingMidRunLeavesOnlyHome_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("presentation 2 with several boxes") << 0;
    QTest::newRow("during an alert") << 1;
    QTest::newRow("during the bar's slide") << 2;
    QTest::newRow("during the correction") << 3;
}

void TestExercise51::leavingMidRunLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    if (moment == 2) {
        QVERIFY(openPanel(d));
        QVERIFY(d.click(QStringLiteral("menu.validation51.btValider")));
        // At this moment the first question has not started. Leaving must also cancel that start,
        // which is why the number is checked to be 0 again after a further two seconds.
        d.advance(520);  // the bar is sliding
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(320);
        QCOMPARE(d.scene.numQuestion, 0);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
        d.advance(2000);
        QCOMPARE(d.scene.numQuestion, 0);
        scenario::verifyOnlyHomeLeft(d);
        return;
    }
    Exercise51* ex = enter(d, moment == 0 ? QStringList{"p02", "p01", "btradio01"} : QStringList{}, 5);
    QVERIFY(ex);
    if (moment == 0) {
        const auto [a, b] = question(d);
        QVERIFY(a > 3 && b > 3);
        // The value 1 in each field passes the plus button, which asks for filled fields and terms
        // below the question. The result need not be correct to get a second box.
        for (auto f : {"passage.val1", "num", "deno"})
            fill(d, QStringLiteral("affichage.boite2.") + f, 1);
        QVERIFY(d.click(QStringLiteral("affichage.boite2.btPlus")));
        d.advance(600);
        QCOMPARE(ex->boxes()->boxes().size(), 2);
        // Callbacks that run on every frame are still registered here, so the exit is tried while
        // they are active.
        QVERIFY(d.frameCallbacks() >= 2);
    } else if (moment == 1) {
        // Validating with empty fields raises the alert. After 500 ms it is still red, so its
        // return to the instruction is pending when the run is left.
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        d.advance(500);
        QCOMPARE(d.scene.consigne51->color(), Palette::red);
    } else {
        for (auto f : {"num", "num1", "num2", "deno", "deno1", "deno2"})
            fill(d, QStringLiteral("affichage.boite2.") + f, 1);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        d.advance(50);
        QVERIFY(d.scene.correction);
        // The quit button stays hidden until the next question.
        QVERIFY(!d.click(QStringLiteral("btQuit")));
        // The quit button can't be pressed during the correction, so the run moves to the
        // following question and leaves from there, after a correction has been shown and removed.
        next(d);
    }
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(350);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// QTEST_MAIN supplies main(). The moc file has to be included below because a class with Q_OBJECT
// is defined in this source file; without it the program would not link.
QTEST_MAIN(TestExercise51)
#include "tst_exercise51.moc"
