/*
 * Tests exercise 61 in two layers. Table-driven tests first call the plain ex61 functions
 * directly: each slot ending in _data fills rows that the slot of the same name then reads. The
 * scene tests build a Driver with a screen size, a seed and a platform name, then click views by
 * dotted path and advance time by hand, so a run is repeatable. There the order matters:
 * enterExercise opens a run, then typeText, validate and nextQuestion play one question, each
 * helper waiting for the state the next one needs. The expected answers are read from the running
 * exercise, not written into the tests.
 */
#include "exercises/menu6/Exercise61.h"
#include "platform/Shape.h"
#include "shell/HomeScreen.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

#include <map>

// Lets a Kind be stored in a test data column, which addColumn and QFETCH below rely on.
Q_DECLARE_METATYPE(ex61::Kind)

// Exercise 61 on its own terms (lists, generators, check, aids, steppers), then played from
// the home screen.
class TestExercise61 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and finds the data slot by name, so a test
    // and its _data partner must be renamed together.
    void everyEntryGivesAWholeAnswer_data();
    void everyEntryGivesAWholeAnswer();
    void kindTexts_data();
    void kindTexts();
    void generatorOverManySeeds_data();
    void generatorOverManySeeds();
    void check_data();
    void check();
    void unitSentence_data();
    void unitSentence();
    void discSectors();
    void arcRunsFromItsEnd();
    void gridCells_data();
    void gridCells();
    void stepperLimits_data();
    void stepperLimits();
    void panelTogglesAndSettings();
    void bothKindsFromHomeToEnd_data();
    void bothKindsFromHomeToEnd();
    void leavingAnyMomentLeavesOnlyHome_data();
    void leavingAnyMomentLeavesOnlyHome();

private:
    // Both kinds of question are on by default, as they are in the menu itself; passing false
    // makes the helper click that kind off.
    static void enterExercise(Driver& d, int questions, bool time = true, bool number = true);
    static void typeText(Driver& d, const QString& digits);
    static void validate(Driver& d);
    static void nextQuestion(Driver& d);
    static int fillsColoured(Driver& d);
    static int cellCount(Driver& d);
    // The cast is unchecked, so call this only while exercise 61 is the open one.
    static Exercise61* exercise(Driver& d) { return static_cast<Exercise61*>(d.scene.exercice()); }
};

namespace {
using ex61::Kind;
// Drives both the per-entry rows and the check that each kind on offer comes up. A new Kind has to
// be added here, or those two tests pass it by.
const std::vector<Kind> allKinds{Kind::Minutes, Kind::Hours, Kind::Months, Kind::Of100, Kind::Of360};

bool isTime(Kind k) { return k == Kind::Minutes || k == Kind::Hours || k == Kind::Months; }
}  // namespace

void TestExercise61::everyEntryGivesAWholeAnswer_data()
{
    QTest::addColumn<ex61::Kind>("kind");
    QTest::addColumn<QString>("entry");
    const ex61::Lists lists = ex61::tabledLists();
    // These sizes are relied on further down: the generator test allows at most 12 draws from the
    // list of 13 and 10 from the list of 11, because a last entry stays.
    QCOMPARE(int(lists.l60.size()), 13);
    QCOMPARE(int(lists.l24.size()), 11);
    QCOMPARE(int(lists.l100.size()), 19);
    QCOMPARE(int(lists.l360.size()), 29);
    // The duplicate is intended: 1/9 stands twice in this list, so the generator may ask it twice
    // in one run.
    QCOMPARE(std::count(lists.l360.begin(), lists.l360.end(), QStringLiteral("1/9")), 2);
    QCOMPARE(std::count(lists.l360.begin(), lists.l360.end(), QStringLiteral("3/9")), 0);
    // Hours and Months read the same list, so its entries are tested twice, once against 24 and
    // once against 12.
    for (Kind k : allKinds)
        for (const QString& e : ex61::listFor(lists, k))
            QTest::addRow("%d of Q=%d: %s", int(k), ex61::info(k).quantity, qPrintable(e)) << k << e;
}

void TestExercise61::everyEntryGivesAWholeAnswer()
{
    QFETCH(ex61::Kind, kind);
    QFETCH(QString, entry);
    const ex61::Question q = ex61::fromEntry(kind, entry);
    QCOMPARE(QStringLiteral("%1/%2").arg(q.a).arg(q.b), entry);  // kept as written, unreduced
    const int Q = ex61::info(kind).quantity;
    // The remainder is checked before the quotient because integer division would hide it. 3/4 of
    // 60 gives 180 % 4 = 0 and an answer of 45; 3/7 of 60 would leave 180 % 7 = 5 and fail here.
    QCOMPARE((q.a * Q) % q.b, 0);
    QCOMPARE(q.rep, q.a * Q / q.b);
    QVERIFY(q.rep > 0 && q.rep <= 999);
}

void TestExercise61::kindTexts_data()
{
    QTest::addColumn<ex61::Kind>("kind");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("consigne1");
    QTest::addColumn<QString>("consigne2");
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // No rows or columns here: this kind is drawn as a disc, whose sectors come from the
    // question's denominator instead of a fixed grid.
    QTest::newRow("minutes") << Kind::Minutes << 60 << "À combien de minutes correspondent les "
                             << " d'une heure ? " << "minutes" << "cercle" << 0 << 0;
    QTest::newRow("hours") << Kind::Hours << 24 << "À combien d'heures correspondent les " << " d'un jour ? "
                           << "heures" << "rectangle" << 4 << 6;
    QTest::newRow("months") << Kind::Months << 12 << "À combien de mois correspondent les " << " d'une année ? "
                            << "mois" << "rectangle" << 3 << 4;
    // The unit is a single space, not an empty string. c0 is tested with that same space, and the
    // scene test expects it on screen.
    QTest::newRow("of 100") << Kind::Of100 << 100 << "Combien font les " << " de 100 ? " << " " << "rectangle" << 2
                            << 5;
    // The two spaces after "les" belong to the expected text; the comparison is exact, so tidying
    // them here fails the row.
    QTest::newRow("of 360") << Kind::Of360 << 360 << "Combien font les  " << " de 360 ? " << " " << "rectangle" << 4
                            << 9;
}

void TestExercise61::kindTexts()
{
    QFETCH(ex61::Kind, kind);
    const ex61::KindInfo& k = ex61::info(kind);
    // QTEST compares the value with the named column of the current row, so the names must match
    // those in the data slot.
    QTEST(k.quantity, "quantity");
    QTEST(k.consigne1, "consigne1");
    QTEST(k.consigne2, "consigne2");
    QTEST(k.unite, "unite");
    QTEST(ex61::figureName(k.aid), "figure");
    QTEST(k.rows, "rows");
    QTEST(k.cols, "cols");
}

void TestExercise61::generatorOverManySeeds_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("number");
    QTest::addColumn<int>("count");
    // 20 is the demanding count: with time questions alone, the two lists can give up 12 + 10 = 22
    // entries before both are down to their last one.
    for (int count : {5, 10, 20}) {
        QTest::addRow("time only, %d", count) << true << false << count;
        QTest::addRow("numbers only, %d", count) << false << true << count;
        QTest::addRow("both, %d", count) << true << true << count;
    }
}

void TestExercise61::generatorOverManySeeds()
{
    QFETCH(bool, time);
    QFETCH(bool, number);
    QFETCH(int, count);
    const ex61::Lists tabled = ex61::tabledLists();
    // Counted across all the seeds, since one run of 5 questions need not show each kind.
    std::map<Kind, int> seen;
    // Fixed seeds make a failure reproducible.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Random r(seed);
        // Drawing uses these lists up, so each seed starts from new ones; the tabled copy above
        // stays whole for comparison.
        ex61::Lists lists = ex61::initArray(r);
        std::map<std::pair<int, QString>, int> asked;  // by list (Hours and Months share one)
        int minutes = 0, hoursMonths = 0;
        for (int k = 1; k <= count; ++k) {
            const ex61::Question q = ex61::nextQuestion(r, lists, k, time, number);
            ++seen[q.kind];
            // With both kinds on they alternate, odd numbers being time questions: 1, 3 and 5 are
            // time, 2 and 4 are numbers. With one kind on, the position has no effect.
            QCOMPARE(isTime(q.kind), time && (!number || k % 2 == 1));
            // Months is counted under Hours because an entry drawn for one is used up for the
            // other as well.
            const int list = q.kind == Kind::Months ? int(Kind::Hours) : int(q.kind);
            const auto& source = ex61::listFor(tabled, q.kind);
            const auto times = std::count(source.begin(), source.end(), q.entry);
            // An entry may come up as often as its list holds it. The count is raised before
            // comparing, so 1/9 of 360 passes at 1 and 2 and fails at 3, while an entry listed
            // once fails on its second draw.
            QVERIFY(++asked[std::make_pair(list, q.entry)] <= times);
            minutes += q.kind == Kind::Minutes;
            hoursMonths += q.kind == Kind::Hours || q.kind == Kind::Months;
        }
        // A list's last entry stays: none is ever emptied.
        for (const auto* l : {&lists.l60, &lists.l24, &lists.l100, &lists.l360})
            QVERIFY(!l->empty());
        // The bounds matter only for time questions alone. With both kinds on, a run of 20 has 10
        // time questions, too few to pass either bound.
        if (!number) {
            QVERIFY(minutes <= 12);
            QVERIFY(hoursMonths <= 10);
        }
    }
    // Every kind on offer comes up, and only those.
    for (Kind k : allKinds)
        QCOMPARE(seen[k] > 0, isTime(k) ? time : number);
}

void TestExercise61::check_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rep");
    QTest::addColumn<bool>("right");
    // Answers compare by value, so a leading zero does no harm, while a trailing one changes the
    // number, as the 450 row shows.
    QTest::newRow("0, 4, 5 for 3/4 of an hour") << "045" << 45 << true;
    QTest::newRow("45") << "45" << 45 << true;
    QTest::newRow("450") << "450" << 45 << false;
    QTest::newRow("00 for nothing expected") << "00" << 0 << true;
    QTest::newRow("324") << "324" << 324 << true;
    // The three dots are what the answer field shows before anything is typed; they must count as
    // wrong and not be read as a number.
    QTest::newRow("empty mark") << "..." << 45 << false;
}

void TestExercise61::check()
{
    QFETCH(QString, typed);
    QFETCH(int, rep);
    QTEST(ex61::isRight(typed, rep), "right");
}

void TestExercise61::unitSentence_data()
{
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("c0");
    QTest::newRow("minutes") << "minutes" << "Dans 1 heure, il y a 60 minutes.";
    QTest::newRow("heures") << "heures" << "Dans 1 jour, il y a 24 heures.";
    QTest::newRow("mois") << "mois" << "Dans 1 an, il y a 12 mois.";
    QTest::newRow("number question") << " " << " ";
}

void TestExercise61::unitSentence()
{
    QFETCH(QString, unite);
    QTEST(ex61::c0(unite), "c0");
}

void TestExercise61::discSectors()
{
    const auto s = ex61::sectors(3, 4);
    QCOMPARE(int(s.size()), 4);
    // Angles start at twelve o'clock, -90 degrees, and go up by 360 / 4 = 90 for each sector: -90,
    // 0, 90, 180. The first three are coloured, for 3/4.
    QCOMPARE(s[0].start, -90.0);
    QCOMPARE(s[1].start, 0.0);
    QCOMPARE(s[3].start, 180.0);
    for (const auto& sector : s)
        QCOMPARE(sector.sweep, 90.0);
    QVERIFY(s[0].coloured && s[1].coloured && s[2].coloured && !s[3].coloured);
    QVERIFY(ex61::sectors(5, 4).empty());  // more parts than the disc has
    // Zero coloured parts is a valid disc and keeps all its sectors, unlike a numerator above the
    // number of parts, which gives none.
    QCOMPARE(int(ex61::sectors(0, 12).size()), 12);
}

void TestExercise61::arcRunsFromItsEnd()
{
    // The first sector of four: from the centre to three o'clock, back to twelve o'clock.
    const auto p = ex61::arcPoints(100, -90, 90, 2);
    QCOMPARE(int(p.size()), 4);
    QCOMPARE(p[0], QPointF(0, 0));
    // Points that come from sines and cosines are compared within a tolerance, since a cosine of
    // 90 degrees does not come out as an exact zero. The y axis points down, so twelve o'clock is
    // at y = -100.
    QVERIFY(std::abs(p[1].x() - 100) < 1e-9 && std::abs(p[1].y()) < 1e-9);
    QVERIFY(std::abs(p[3].x()) < 1e-9 && std::abs(p[3].y() + 100) < 1e-9);
    // Beyond a full turn, the angles are taken modulo 360.
    const auto q = ex61::arcPoints(100, -450, 90, 2);
    QVERIFY(std::abs(q[1].x() - p[1].x()) < 1e-9 && std::abs(q[1].y() - p[1].y()) < 1e-9);
}

void TestExercise61::gridCells_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("cell");
    // The grid is centred on the origin, so it starts at -320, -220. The width is cut to whole
    // pixels: 640 / 12 = 53.3 gives 53, and the 4 pixels left over stay free on the right.
    QTest::newRow("1 x 12, first") << 640.0 << 440.0 << 1 << 12 << 0 << QRect(-320, -220, 53, 440);
    QTest::newRow("1 x 12, last") << 640.0 << 440.0 << 1 << 12 << 11 << QRect(-320 + 11 * 53, -220, 53, 440);
    // Cells run row by row: with 9 columns, index 9 is the first cell of the second row, at y =
    // -220 + 110 = -110.
    QTest::newRow("4 x 9, second row") << 640.0 << 440.0 << 4 << 9 << 9 << QRect(-320, -110, 71, 110);
    QTest::newRow("4 x 9, last") << 640.0 << 440.0 << 4 << 9 << 35 << QRect(-320 + 8 * 71, -220 + 3 * 110, 71, 110);
    // Halves go outwards for the origin, -50.5 to -51 and -25.5 to -26, while the cell size loses
    // its fraction: 101 / 3 gives 33 and 51 / 2 gives 25. Index 5 is the last cell, row 1 and
    // column 2 counted from 0.
    QTest::newRow("odd area") << 101.0 << 51.0 << 2 << 3 << 5 << QRect(-51 + 2 * 33, -26 + 25, 33, 25);
}

void TestExercise61::gridCells()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, index);
    const auto cells = ex61::gridCells(w, h, rows, cols);
    QCOMPARE(int(cells.size()), rows * cols);
    QTEST(cells[size_t(index)], "cell");
}

void TestExercise61::stepperLimits_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("clicks");  // + and -
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("ignored");
    // From 4, eight clicks reach 12 and the other two of the ten are refused.
    QTest::newRow("disc up to 12") << ex61::discMin << 4 << "++++++++++" << 12 << 2;
    QTest::newRow("disc down to 2") << ex61::discMin << 4 << "----" << 2 << 2;
    QTest::newRow("disc 3/4 plus one") << ex61::discMin << 4 << "+" << 5 << 0;
    QTest::newRow("grid columns down to 1") << ex61::gridMin << 6 << "-------" << 1 << 2;
    // Eight of the nine plus clicks reach 12 and the ninth is refused; the minus then gives 11. A
    // refused click must leave no debt for the next one to work off.
    QTest::newRow("grid rows up to 12 and back") << ex61::gridMin << 4 << "+++++++++-" << 11 << 1;
}

void TestExercise61::stepperLimits()
{
    QFETCH(int, min);
    QFETCH(int, start);
    QFETCH(QString, clicks);
    int value = start, ignored = 0;
    for (QChar c : clicks) {
        // step() gives no value when the move would leave the range, and the old value then stays.
        if (auto next = ex61::step(value, c == QLatin1Char('+'), min, ex61::stepMax))
            value = *next;
        else
            ++ignored;
    }
    QTEST(value, "end");
    QTEST(ignored, "ignored");
}

// ---------------------------------------------------------------------------------- scenes

void TestExercise61::enterExercise(Driver& d, int questions, bool time, bool number)
{
    scenario::openExercise(d, 6, 1);
    QCOMPARE(d.scene.screen(), 40);
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.61"));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction d'une quantité "));
    // The button names carry two digits, so 5 questions means q05.
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))));
    // Both switches start on, so a click here turns one off.
    if (!time)
        QVERIFY(d.click(QStringLiteral("menu.bt01")));
    if (!number)
        QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    // Long enough for the work view to be fully in; at 700 it is still fading, which the leaving
    // test makes use of.
    d.advance(1500);
    // The middle list holds the time and number switches. The closing 10 is not the number of
    // questions: it stays 10 in a run of 5.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{int(time), int(number)}, 10}));
    QCOMPARE(d.scene.numQuestion, 1);
}

void TestExercise61::typeText(Driver& d, const QString& digits)
{
    for (QChar c : digits)
        QVERIFY2(d.click(QStringLiteral("activite.clavier.t") + c), qPrintable(d.error()));
}

void TestExercise61::validate(Driver& d)
{
    // This also serves for a refused answer, so the callers check for themselves which state
    // follows.
    QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
    d.advance(100);
}

void TestExercise61::nextQuestion(Driver& d)
{
    d.advance(300);
    // A press near the bottom left corner, away from the keypad, is what moves on once an answer
    // has been checked. After a refused "..." it must change nothing.
    d.clickAt(QPointF(20, d.scene.hauteurScene - 20));
    d.advance(100);
}

// The target has one child of its own plus two per cell, so 25 children make 12 cells. Adding a
// view to a cell or to the target breaks this count.
int TestExercise61::cellCount(Driver& d) { return int(d.find(QStringLiteral("activite.cible"))->childViews().size() - 1) / 2; }

int TestExercise61::fillsColoured(Driver& d)
{
    int n = 0;
    // The cells' fills share the name "fill", and full opacity means coloured. The name is tested
    // first, as the cast result is used without a check and holds only for shapes.
    for (View* v : d.find(QStringLiteral("activite.cible"))->childViews())
        n += v->name() == QLatin1String("fill") && Exercise61::fillAlpha(*qobject_cast<Shape*>(v)) == 1;
    return n;
}

void TestExercise61::panelTogglesAndSettings()
{
    Driver d({QSize(1024, 768), 4, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 1);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1}, 10}));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    // For these buttons state 1 is on and 2 is off; the settings panel uses the same coding for b1
    // and b2.
    QCOMPARE(d.state(QStringLiteral("menu.bt01")), 2);
    QVERIFY(d.visible(QStringLiteral("menu.validation.noValide")));
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{0, 0}, 10}));
    // The cover takes the press: the exercise cannot start.
    d.click(QStringLiteral("menu.validation.btValider"));
    d.advance(1000);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{0, 1}, 10}));
    QVERIFY(!isTime(exercise(d)->question().kind));

    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    // For the panel itself, 2 is open and 1 is closed.
    QCOMPARE(d.state(QStringLiteral("infos.param")), 2);
    QCOMPARE(d.state(QStringLiteral("infos.param.b1")), 2);
    QCOMPARE(d.state(QStringLiteral("infos.param.b2")), 1);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param")), 1);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise61::bothKindsFromHomeToEnd_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<QString>("firstAid");
    // The seeds are chosen for the first question they give, so that both branches of the test
    // below are run. A change in the order of random draws can call for new seeds.
    QTest::newRow("a grid first") << std::uint32_t(61) << "rectangle";
    QTest::newRow("a disc first") << std::uint32_t(67) << "cercle";
}

void TestExercise61::bothKindsFromHomeToEnd()
{
    QFETCH(std::uint32_t, seed);
    Driver d({QSize(1280, 800), seed, QStringLiteral("Linux")});
    enterExercise(d, 5);
    Exercise61* ex = exercise(d);
    // Reads the current question at each call, so the same name follows the run from question to
    // question.
    auto q = [&] { return ex->question(); };
    QCOMPARE(d.text(QStringLiteral("infos.compteur1.val")), QStringLiteral("1/5"));
    // Guards the choice of seed: if it no longer gives the expected figure, the test stops here
    // instead of running one branch twice.
    QTEST(ex->figureChoisie(), "firstAid");

    // 1, a time question: its aid as its kind says; steppers and cells answer; a right answer
    // typed with a leading zero.
    QVERIFY(isTime(q().kind));
    const ex61::KindInfo& k1 = ex61::info(q().kind);
    QCOMPARE(d.text(QStringLiteral("activite.consigne1")), k1.consigne1);
    QCOMPARE(d.text(QStringLiteral("activite.consigne2")), k1.consigne2);
    QCOMPARE(d.text(QStringLiteral("activite.unite")), k1.unite);
    QCOMPARE(d.text(QStringLiteral("activite.frac.num")), QString::number(q().a));
    QCOMPARE(d.text(QStringLiteral("activite.frac.deno")), QString::number(q().b));
    QCOMPARE(d.text(QStringLiteral("activite.t1")), QStringLiteral("..."));
    if (k1.aid == ex61::Aid::Disc) {
        QCOMPARE(ex->figureChoisie(), QStringLiteral("cercle"));
        QCOMPARE(d.state(QStringLiteral("activite.config")), 1);
        QCOMPARE(cellCount(d), q().b);
        QCOMPARE(fillsColoured(d), q().a);
        // The disc opens with the fraction already coloured; changing the number of sectors
        // redraws it with none coloured.
        const int before = q().b;
        QVERIFY(d.click(QStringLiteral("activite.config.ns1.btPlus")));
        QCOMPARE(d.text(QStringLiteral("activite.config.ns1.val")), QString::number(before + 1));
        QCOMPARE(cellCount(d), before + 1);
        QCOMPARE(fillsColoured(d), 0);
    } else {
        QCOMPARE(ex->figureChoisie(), QStringLiteral("rectangle"));
        QCOMPARE(d.state(QStringLiteral("activite.config")), 2);
        QCOMPARE(cellCount(d), k1.rows * k1.cols);
        // ns2 sets the columns, so one click removes a whole column: a 4 by 6 grid goes from 24
        // cells to 20.
        QVERIFY(d.click(QStringLiteral("activite.config.ns2.btMoins")));
        QCOMPARE(d.text(QStringLiteral("activite.config.ns2.val")), QString::number(k1.cols - 1));
        QCOMPARE(cellCount(d), k1.rows * (k1.cols - 1));
    }
    // Both branches arrive here with nothing coloured, so one click must give exactly one coloured
    // cell.
    QVERIFY(d.click(QStringLiteral("activite.cible.fill")));
    QCOMPARE(fillsColoured(d), 1);
    // For an answer of 45 this types 0, 4, 5, the scene's version of the leading zero row in
    // check_data.
    typeText(d, QStringLiteral("0") + QString::number(q().rep).right(2));
    if (q().rep >= 100) {
        QVERIFY(d.click(QStringLiteral("activite.clavier.tDelete")));
        typeText(d, QString::number(q().rep).left(1));
    }
    QCOMPARE(ex61::isRight(d.text(QStringLiteral("activite.t1")), q().rep), true);
    validate(d);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 1);
    QVERIFY(!d.visible(QStringLiteral("activite.clavier")));
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    QCOMPARE(d.scene.score, 1.0);
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("100%"));
    // After the check the steppers are still; the cells still toggle.
    const QString stepperPath = k1.aid == ex61::Aid::Disc ? QStringLiteral("activite.config.ns1.btPlus")
                                                          : QStringLiteral("activite.config.ns2.btPlus");
    // Dropping the 7 characters of ".btPlus" leaves the stepper's own path, whose val is the
    // number shown.
    const QString valPath = stepperPath.chopped(7) + QStringLiteral(".val");
    const QString shown = d.text(valPath);
    QVERIFY(!d.click(stepperPath));
    QCOMPARE(d.text(valPath), shown);
    // The same path hits the cell coloured earlier and clears it. The press must not count as the
    // one that moves on to the next question.
    QVERIFY(d.click(QStringLiteral("activite.cible.fill")));
    QCOMPARE(fillsColoured(d), 0);
    QCOMPARE(d.scene.numQuestion, 1);
    nextQuestion(d);
    QCOMPARE(d.scene.numQuestion, 2);
    QVERIFY(d.visible(QStringLiteral("btQuit")));

    // 2, a number question, wrong: the correction, a blank for the unit.
    QVERIFY(!isTime(q().kind));
    QCOMPARE(d.text(QStringLiteral("activite.unite")), QStringLiteral(" "));
    QCOMPARE(fillsColoured(d), 0);
    // The grid is back to its kind's own size, with nothing carried over from the steppers of
    // question 1.
    QCOMPARE(cellCount(d), ex61::info(q().kind).rows * ex61::info(q().kind).cols);
    // One more than the answer is wrong whatever the question.
    typeText(d, QString::number(q().rep + 1));
    validate(d);
    QCOMPARE(d.state(QStringLiteral("activite.correction")), 2);
    // c0 is the unit's sentence, blank for a number question; c1 to c4 spell out the sum as
    // numerator, denominator, quantity and answer.
    QCOMPARE(d.text(QStringLiteral("activite.correction.c0")), QStringLiteral(" "));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c1")), QString::number(q().a));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c2")), QString::number(q().b));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c3")), QString::number(ex61::info(q().kind).quantity));
    QCOMPARE(d.text(QStringLiteral("activite.correction.c4")), QString::number(q().rep));
    // The red shows later than the correction, so the tint needs this extra wait.
    d.advance(300);
    QCOMPARE(d.find(QStringLiteral("activite.t1"))->tintColor(), Palette::red);
    // One right out of two checked: the percentage is over the questions answered so far, not the
    // five of the run.
    QCOMPARE(d.text(QStringLiteral("infos.compteur2.val")), QStringLiteral("50%"));
    nextQuestion(d);

    // 3, a time question: "..." is refused; quit, then go on; then wrong, with its unit's line.
    QVERIFY(isTime(q().kind));
    validate(d);
    QCOMPARE(d.find(QStringLiteral("activite.clavier.tValide.fond"))->tintColor(), Palette::darkRed);
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    d.advance(1000);
    // Nothing was checked, so this press must leave the run on question 3.
    nextQuestion(d);
    QCOMPARE(d.scene.numQuestion, 3);
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(!d.click(QStringLiteral("activite.clavier.t1")));  // under the veil
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    // The box must be gone from the scene, not merely hidden, before play goes on.
    QVERIFY(!d.find(QStringLiteral("confirmQuit")));
    typeText(d, QString::number(q().rep + 1));
    validate(d);
    QCOMPARE(d.text(QStringLiteral("activite.correction.c0")), ex61::c0(ex61::info(q().kind).unite));
    nextQuestion(d);

    // 4 and 5: right; the settings panel shows both kinds.
    for (int k = 4; k <= 5; ++k) {
        QCOMPARE(d.scene.numQuestion, k);
        typeText(d, QString::number(q().rep));
        validate(d);
        nextQuestion(d);
    }
    // The panel is opened straight after the fifth question, before the wait below, by the end of
    // which the work view is gone.
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));
    QCOMPARE(d.state(QStringLiteral("infos.param.b1")), 1);
    QCOMPARE(d.state(QStringLiteral("infos.param.b2")), 1);
    QVERIFY(d.click(QStringLiteral("infos.param.bt")));

    // End: 3 out of 5 is 60 %, three stars.
    d.advance(2000);
    QVERIFY(!d.find(QStringLiteral("activite")));
    // Questions 1, 4 and 5 were right, 2 and 3 wrong.
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("60 %"));
    // After its first field the code holds the two names, the first put in capitals, then the
    // exercise, the number of questions, the options and the score.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), QStringLiteral("22;MARTIN;Zoé;Ex.61;5;1,1,10;60%"));

    // Redo: the panel again, then a run from full lists.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QVERIFY(d.visible(QStringLiteral("menu")));
    QCOMPARE(d.scene.titreExo->text(), QStringLiteral("Fraction d'une quantité "));
    QCOMPARE(d.scene.idExo, QStringLiteral("Ex.61"));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1500);
    const ex61::Lists tabled = ex61::tabledLists();
    const auto& l = ex->lists();
    // Full lists hold 13 + 11 + 19 + 29 = 72 entries, and the first question of the new run has
    // taken one, leaving 71. Lists carried over from the first run would be shorter. The exercise
    // object is still the one fetched at the start.
    QCOMPARE(l.l60.size() + l.l24.size() + l.l100.size() + l.l360.size(),
             tabled.l60.size() + tabled.l24.size() + tabled.l100.size() + tabled.l360.size() - 1);

    // Home through the quit box.
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    QCOMPARE(d.scene.home->idLastMenu, 6);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise61::leavingAnyMomentLeavesOnlyHome_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("while the work view fades in") << 0;
    QTest::newRow("with the settings panel open") << 1;
    QTest::newRow("during the star count-up, home") << 2;
}

void TestExercise61::leavingAnyMomentLeavesOnlyHome()
{
    QFETCH(int, moment);
    Driver d({QSize(1024, 768), 8, QStringLiteral("Linux")});
    if (moment == 0) {
        scenario::openExercise(d, 6, 1);
        QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
        d.advance(700);
        // Makes sure the view is caught in mid-fade; if the fade became shorter, this would fail
        // rather than let the case lose its point.
        QVERIFY(d.find(QStringLiteral("activite"))->alpha() < 1);
    } else {
        enterExercise(d, 5);
    }
    if (moment == 2) {
        for (int k = 1; k <= 5; ++k) {
            typeText(d, QString::number(exercise(d)->question().rep));
            validate(d);
            nextQuestion(d);
        }
        d.advance(700);
        // A live frame callback shows that the count-up is still running when the button is
        // pressed.
        QVERIFY(d.frameCallbacks() > 0);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    } else {
        // The panel is left open on purpose, so quitting has to clear it away too.
        if (moment == 1)
            QVERIFY(d.click(QStringLiteral("infos.param.bt")));
        QVERIFY(d.click(QStringLiteral("btQuit")));
        d.advance(350);
        QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    }
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

// Supplies main(). The include after it is needed because the Q_OBJECT class is defined in this
// source file, so its generated meta-object code has to be compiled along with it.
QTEST_MAIN(TestExercise61)
#include "tst_exercise61.moc"
