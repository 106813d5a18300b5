/*
 * Plays the exercise as a pupil would, through a Driver that clicks, drags, types and lets time
 * pass, then reads texts, states and bounds back by dotted view paths. A run opens the exercise,
 * fills boxes or label slots, validates, checks the correction and clicks on to the next question.
 * Expected values are computed from the question on show with the ex64 functions, so the tests do
 * not depend on particular draws. Waiting times matter: many checks hold only while an animation
 * is running or once it has ended. Each way out finishes by checking that the home screen alone is
 * left.
 */
#include "exercises/menu6/Exercise64.h"
#include "exercises/shared/DragTiles.h"
#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

namespace {
const QString oups = QStringLiteral("Oups ! La réponse n'est pas correcte...");
const QString zeroAlert = QStringLiteral("0 au dénominateur, vraiment ? Corrige cette abomination ! ");
const QString emptyAlert = QStringLiteral("Complète tous les champs avant de valider la réponse ! ");
const QString addAlert = QStringLiteral("Complète les champs avant d'ajouter une étape ! ");
const QString resultWrong = QStringLiteral("La fraction obtenue ne correspond pas à celle attendue. ");
const QString title = QStringLiteral("Multiplications et divisions");

// Builds the path from the box's own name, so the same helpers serve the first box and those added
// later.
QString at(const View* box, const QString& field) { return QStringLiteral("affichage.%1.%2").arg(box->name(), field); }

bool isStep(const View* box) { return box->property("modele").toString() == u"etape"; }

// Empties a field with the keypad's delete key.
void clear(Driver& d, const QString& path)
{
    // The click makes the field the keypad's target before the delete key is used. A failed
    // QVERIFY leaves this helper only, and the caller carries on.
    QVERIFY2(d.click(path), qPrintable(d.error()));
    for (int n = 0; n < 6 && d.text(path) != AnswerBoxes::emptyText; ++n)
        QVERIFY(d.click(QStringLiteral("clavier3.tDelete")));
}

void put(Driver& d, const QString& path, long long value)
{
    // Emptying first lets a box be filled again, as happens when one question has several actions.
    // Otherwise the new digits would follow the old ones.
    clear(d, path);
    scenario::typeNumber(d, path, QString::number(value));
}

// Waits until the move on is offered, then clicks the stage.
void next(Driver& d)
{
    d.advance(400);
    // The bottom left corner is clicked, and the short wait after it lets the next question take
    // its place.
    d.clickAt(QPointF(10, d.scene.hauteurScene - 10));
    d.advance(100);
}
}  // namespace

// Exercise 64 played from the home screen: its panel, every level's question, its alerts and
// corrections, the end, and every way out.
class TestExercise64Play : public QObject {
    Q_OBJECT
private slots:
    void panel();
    void runAtEachLevel_data();
    void runAtEachLevel();
    void levelThree();
    void screensFit_data();
    void screensFit();
    void leavingAtAnyMoment_data();
    void leavingAtAnyMoment();

private:
    static Exercise64* enter(Driver& d, const QStringList& taps, int questions);
    static void fillBox(Driver& d, Exercise64* ex, View* box, bool right);
    static void step(Driver& d, Exercise64* ex, QChar action);
    static void dropInto(Driver& d, int id, const QPointF& at);
    static void fillSlots(Driver& d);
    static void answerNiv3(Driver& d, Exercise64* ex, bool right);
};

namespace {
QString slotPath(int k) { return QStringLiteral("affichage.boite2.b%1").arg(k); }
// The bounds are read at the moment of the call. A centre kept from earlier can be out of date,
// since filling a slot changes the layout of the row.
QPointF centre(Driver& d, const QString& path) { return d.bounds(path).center(); }
}  // namespace

// A label dragged from its place, by real hit testing, and released with its copy centred at.
void TestExercise64Play::dropInto(Driver& d, int id, const QPointF& at)
{
    QVERIFY2(d.drag(QStringLiteral("etiquettes.n%1").arg(id), at), qPrintable(d.error()));
    // The wait is far shorter than the 0.4 s a copy takes to fly home, so after a missed drop the
    // caller still finds the copy in flight.
    d.advance(50);
}

// Each label into the slot of its rank.
void TestExercise64Play::fillSlots(Driver& d)
{
    // The target is worked out afresh for each label, because the label placed just before has
    // widened its slot and shifted the others.
    for (int id = 1; id <= 4; ++id)
        dropInto(d, id, centre(d, slotPath(id)));
}

// The result typed (a wrong one is one too many in its numerator), then validated.
void TestExercise64Play::answerNiv3(Driver& d, Exercise64* ex, bool right)
{
    // Question numbers start at 1 and entry 0 of the list is not a question, so numQuestion
    // indexes the list directly.
    Fraction r = ex64::exactResult64(ex->arrayFrac51().at(size_t(d.scene.numQuestion)));
    r.reduce();
    put(d, QStringLiteral("affichage.boite3.num"), r.getNumer() + (right ? 0 : 1));
    put(d, QStringLiteral("affichage.boite3.deno"), r.getDenom());
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
}

// From the home screen (menu 6) through the panel, taps on it, the count, then question 1.
Exercise64* TestExercise64Play::enter(Driver& d, const QStringList& taps, int questions)
{
    // The cast is not checked at run time: the arguments 6 and 4 must go on leading to this
    // exercise. Callers test the pointer for null before using it.
    return static_cast<Exercise64*>(scenario::startQuestions(d, 6, 4, taps, questions));
}

// A box filled with the reduced result (the step box with the first fraction and the inverse
// of the second first); a wrong box has its numerator one too many.
void TestExercise64Play::fillBox(Driver& d, Exercise64* ex, View* box, bool right)
{
    const Operation& q = ex->arrayFrac51().at(size_t(d.scene.numQuestion));
    Fraction r = ex64::exactResult64(q);
    r.reduce();
    // One more in the numerator always changes the value, so the answer is surely wrong: 14/15
    // becomes 15/15.
    const long long num = r.getNumer() + (right ? 0 : 1);
    if (isStep(box)) {
        put(d, at(box, "num1"), q.a);
        put(d, at(box, "deno1"), q.b);
        // The inverse has d on top and c below: for 2/3 ÷ 5/7 the box receives 7/5. Only the third
        // fraction is ever made wrong, so the message to expect stays known.
        put(d, at(box, "num2"), q.d);
        put(d, at(box, "deno2"), q.c);
        put(d, at(box, "num3"), num);
        put(d, at(box, "deno3"), r.getDenom());
    } else {
        put(d, at(box, "num"), num);
        put(d, at(box, "deno"), r.getDenom());
    }
}

// One action on the question on show:
//   Z a zero denominator refused, E an empty field refused, M a lone "-" refused (for a box
//   too, where boxes are offered), + a box added, - the last one removed, R or W the answer,
//   right or wrong, validated, its correction checked, and the stage clicked.
void TestExercise64Play::step(Driver& d, Exercise64* ex, QChar action)
{
    const auto& list = ex->boxes()->boxes();
    // Both pointers are taken before the action. After a box is added or removed they still mean
    // the former ends of the row, which is why those cases read the list again.
    View* first = list.first();
    View* last = list.last();
    const int niveau = d.scene.niveau;
    switch (action.unicode()) {
    case 'Z':
        // The scripts use Z first, while the other fields are still empty, so this also shows that
        // the zero alert goes before the one for empty fields. The field is emptied afterwards, as
        // E needs it.
        put(d, at(first, isStep(first) ? "deno2" : "deno"), 0);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        QCOMPARE(d.text(QStringLiteral("consigne51")), zeroAlert);
        QCOMPARE(d.scene.consigne51->color(), Palette::red);
        clear(d, at(first, isStep(first) ? "deno2" : "deno"));
        break;
    case 'E':
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
        // The alert holds the instruction's place for a while only: after 3.1 s the level's
        // instruction must be back.
        d.advance(3100);
        QCOMPARE(d.text(QStringLiteral("consigne51")), ex64::consigne64(niveau));
        break;
    case 'M': {
        // Everything is filled in correctly first, so that the lone sign left in the numerator is
        // the only possible ground for the refusal.
        fillBox(d, ex, last, true);
        const QString num = at(last, isStep(last) ? "num3" : "num");
        clear(d, num);
        // Typing 5, pressing the sign key and deleting one character leaves just "-", which the
        // next check confirms.
        for (auto key : {"t5", "tMoins", "tDelete"})
            QVERIFY(d.click(QStringLiteral("clavier3.") + key));
        QCOMPARE(d.text(num), QStringLiteral("-"));
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
        if (niveau == 2) {
            QVERIFY(d.click(at(last, "btPlus")));
            QCOMPARE(d.text(QStringLiteral("consigne51")), addAlert);
        }
        // The quit button is hidden once an answer is judged, so finding it visible shows that the
        // validation was refused.
        QVERIFY(d.scene.btQuit->isVisible());
        QCOMPARE(int(list.size()), int(ex->boxes()->boxes().size()));
        break;
    }
    case '+': {
        const auto count = list.size();
        // A new box is granted only when the current one is complete; otherwise addAlert appears,
        // as the M action checks at level 2.
        fillBox(d, ex, last, true);
        QVERIFY2(d.click(at(last, "btPlus")), qPrintable(d.error()));
        d.advance(600);
        QCOMPARE(ex->boxes()->boxes().size(), count + 1);
        View* added = ex->boxes()->boxes().last();
        QCOMPARE(added->property("taille").toString(), QStringLiteral("L"));
        // The third box offers no plus; every added box its minus.
        QCOMPARE(added->child(u"btPlus")->takesPresses(), count + 1 < 3);
        QVERIFY(added->child(u"btMoins")->takesPresses());
        // Here last is the box that was at the end before the click. It must have given up its
        // plus, so that boxes can be added only at the end of the row.
        QVERIFY(!last->child(u"btPlus")->takesPresses());
        // The row must shrink to stay within 90 % of the stage however many boxes it holds. The
        // 0.5 allows for rounding.
        QVERIFY(d.bounds(QStringLiteral("affichage")).width() <= 0.9 * d.scene.largeurScene + 0.5);
        break;
    }
    case '-': {
        const auto count = list.size();
        QVERIFY2(d.click(at(last, "btMoins")), qPrintable(d.error()));
        d.advance(600);
        QCOMPARE(ex->boxes()->boxes().size(), count - 1);
        // The last pointer is not used after the click, since its box has just been removed. The
        // new end of the row is read from the list and must offer its plus again.
        View* now = ex->boxes()->boxes().last();
        QVERIFY(now->child(u"btPlus")->takesPresses());
        // The first box is never removed.
        if (View* moins = now->child(u"btMoins"))
            QCOMPARE(moins->takesPresses(), count - 1 > 1);
        // Typing resumes in the result's numerator of the box that is now last: num3 in a step
        // box, num in a plain one.
        QCOMPARE(d.scene.textCible->name(), isStep(now) ? QStringLiteral("num3") : QStringLiteral("num"));
        break;
    }
    default: {
        // Any character without a case of its own ends up here, and only R answers correctly. For
        // a wrong answer the last box alone is spoiled; the ones before it stay right.
        const bool right = action == u'R';
        for (const auto& box : list)
            fillBox(d, ex, box, right || box != last);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        View* c = d.scene.correction;
        QVERIFY(c);
        const Operation& q = ex->arrayFrac51().at(size_t(d.scene.numQuestion));
        // The correction's state is 1 for a right answer, 2 for a missed product and 3 for a
        // missed quotient, as opOf gives 1 or 2.
        QCOMPARE(c->state(), right ? 1 : ex64::opOf(q) + 1);
        // Once judged, the answer is frozen: the keypad is gone, quitting is not offered and the
        // fields no longer take presses.
        QVERIFY(!d.scene.clavier3);
        QVERIFY(!d.visible(QStringLiteral("btQuit")));
        QVERIFY(!d.find(at(first, isStep(first) ? "num1" : "num"))->takesPresses());
        if (!right) {
            // The last box wrong (after a right step box, that step's praise first).
            const QString msg = d.text(QStringLiteral("correction.msg"));
            // When the step box is the last one, its two first fractions are right and only the
            // result is blamed. With a plain box at the end, text may come before the reproach, so
            // only the ending is compared.
            if (isStep(last))
                QCOMPARE(msg, resultWrong + u'\n');
            else
                QVERIFY2(msg.endsWith(oups), qPrintable(msg));
            // Levels 2 and 4 show the reduced result too.
            const bool reduced = niveau != 1;
            QCOMPARE(d.visible(ex64::opOf(q) == 2 ? QStringLiteral("correction.b_5") : QStringLiteral("correction.b4")),
                     reduced);
            QVERIFY(d.bounds(QStringLiteral("correction")).top() > d.bounds(QStringLiteral("affichage")).bottom());
            QVERIFY(d.bounds(QStringLiteral("correction")).right() <= d.scene.largeurScene);
        }
        d.shootIfAsked(QStringLiteral("ex64-level%1-%2").arg(niveau).arg(right ? "right" : "wrong"));
        next(d);
        break;
    }
    }
}

void TestExercise64Play::panel()
{
    // The second value is the seed of the draws and the third the platform name, so each test
    // replays the same questions.
    Driver d({QSize(1280, 800), 2, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 4);
    QCOMPARE(d.scene.titreExo->text(), title);
    // A wide screen: 0.7 of the height, centred at 0.52.
    QCOMPARE(d.bounds(QStringLiteral("menu")).height(), 0.7 * 800);
    QCOMPARE(d.bounds(QStringLiteral("menu")).center().y(), 0.52 * 800);
    // The settings are, from the second entry on, the product and division switches, the level and
    // the number of questions.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1}, 1, 10}));
    QCOMPARE(d.scene.niveau, 1);
    // Level 1 drawn chosen; a press on another tints it alone.
    QCOMPARE(d.find(QStringLiteral("menu.optionDeno.c1"))->tintColor(), Palette::fieldRight);
    QVERIFY(d.click(QStringLiteral("menu.optionDeno.bt3")));
    d.advance(400);
    for (int k = 1; k <= 4; ++k) {
        // Exactly one level may be tinted at a time. The two views of a level have different
        // colours when not chosen, so they are compared separately.
        QCOMPARE(d.find(QStringLiteral("menu.optionDeno.l%1").arg(k))->tintColor(),
                 k == 3 ? Palette::fieldRight : Palette::band);
        QCOMPARE(d.find(QStringLiteral("menu.optionDeno.c%1").arg(k))->tintColor(),
                 k == 3 ? Palette::fieldRight : Palette::choiceOff);
    }
    QCOMPARE(d.scene.niveau, 3);
    QCOMPARE(d.scene.options.value(2), QVariant(3));
    // Both operations off: the cover stands over the validate button.
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    // One operation off is still a valid choice, so the cover must not appear until the second is
    // switched off as well.
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QVERIFY(d.click(QStringLiteral("menu.bt02")));
    QVERIFY(d.visible(QStringLiteral("menu.validation.noValide")));
    // The click is expected to fail: the cover has to take the press from the button beneath it,
    // not merely be drawn over it.
    QVERIFY(!d.click(QStringLiteral("menu.validation.btValider")));
    QVERIFY(d.click(QStringLiteral("menu.bt01")));
    QVERIFY(!d.visible(QStringLiteral("menu.validation.noValide")));
    QCOMPARE(d.scene.options.value(1), QVariant(QVariantList{1, 0}));
    d.shootIfAsked(QStringLiteral("ex64-panel"));
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(2000);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise64Play::runAtEachLevel_data()
{
    // The panel's taps, then each question's actions (see step), then the end's score and the
    // settings its result code carries.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("code");
    // Each word of the script is one question, ended by R or W. Three right out of five give 60 %,
    // and the refusals Z, E and M cost nothing. The settings keep the panel's default of 10
    // although five questions are played.
    QTest::newRow("level 1, both operations") << QSize(1024, 768) << QStringList{} << "ZER W MR W R" << "60 %"
                                              << "Ex.64;5;1,1,1,10;60%";
    // In the third question the row goes from one box to three, back to one, then to two before
    // the answer, so adding must still work after everything added has been removed.
    QTest::newRow("level 2, boxes added and removed")
        << QSize(1280, 800) << QStringList{"optionDeno.bt2"} << "M++-R +W ++--+R ++W R" << "60 %"
        << "Ex.64;5;1,1,2,10;60%";
    // Pressing bt01 switches products off, which shows as the leading 0,1 in the code. One miss in
    // five gives 80 %.
    QTest::newRow("level 4, divisions only") << QSize(2560, 1080) << QStringList{"optionDeno.bt4", "bt01"}
                                             << "ZEMR W R R R" << "80 %" << "Ex.64;5;0,1,4,10;80%";
}

void TestExercise64Play::runAtEachLevel()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, taps);
    QFETCH(QString, script);
    QFETCH(QString, score);
    QFETCH(QString, code);
    Driver d({size, 3, QStringLiteral("Linux")});
    Exercise64* ex = enter(d, taps, 5);
    QVERIFY(ex);
    const int niveau = d.scene.niveau;
    // The title at 70 % in the band.
    QVERIFY(d.bounds(QStringLiteral("titreExo")).bottom() < 0.19 * size.height());
    QCOMPARE(d.text(QStringLiteral("infos.niv")), QString::number(niveau));
    for (const QString& question : script.split(u' ')) {
        const int n = d.scene.numQuestion;
        const Operation& q = ex->arrayFrac51().at(size_t(n));
        // The sign is chosen by a rank counted from 0, while the list is indexed from 1, hence n -
        // 1. With both operations on, question 1 is a product and question 2 a division.
        QCOMPARE(q.sign, ex64::chooseSigne64(ex->settings(), n - 1));
        const AnswerBoxes::Setup setup = ex64::boxSetup64(niveau, q);
        // Six fields mean three fractions, which is the step box; a plain box has only a numerator
        // and a denominator.
        QCOMPARE(ex->boxes()->boxes().first()->property("modele").toString(),
                 setup.firstKind->fields.size() == 6 ? QStringLiteral("etape") : QStringLiteral("noEtape"));
        QCOMPARE(d.scene.maxChar, setup.maxChar);
        QCOMPARE(d.text(QStringLiteral("consigne51")), ex64::consigne64(niveau));
        QVERIFY(d.bounds(QStringLiteral("consigne51")).width() <= 0.95 * size.width() + 0.5);
        QVERIFY(d.bounds(QStringLiteral("consigne51")).bottom() < d.bounds(QStringLiteral("affichage")).top());
        QVERIFY(d.bounds(QStringLiteral("affichage")).bottom() < d.bounds(QStringLiteral("clavier3")).top());
        if (n == 1)
            d.shootIfAsked(QStringLiteral("ex64-level%1-question").arg(niveau));
        for (QChar action : question) {
            step(d, ex, action);
            // A failed check inside step leaves step only. Without this return the script would go
            // on from a broken state and bury the first error under others.
            if (QTest::currentTestFailed())
                return;
            if (action == u'+' && ex->boxes()->boxes().size() == 3)
                d.shootIfAsked(QStringLiteral("ex64-three-boxes"));
        }
        // The number stays at 5 after the fifth question, since the end screen follows it and no
        // sixth question exists.
        QCOMPARE(d.scene.numQuestion, n == 5 ? 5 : n + 1);
    }
    d.advance(400);
    QVERIFY(d.scene.finExo);
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), score);
    d.shootIfAsked(QStringLiteral("ex64-end"));
    // Only what follows the third semicolon is compared: the exercise, the number of questions,
    // the settings and the score.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")).section(u';', 3),
             code);

    // Redo: the panel with its defaults under its title.
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(600);
    QVERIFY(d.scene.menu);
    QCOMPARE(d.scene.titreExo->text(), title);
    // Redo does not keep the level or the operations just played: the panel must come back with
    // its defaults.
    QCOMPARE(d.scene.options, (QVariantList{0, QVariantList{1, 1}, 1, 10}));
    QCOMPARE(d.scene.niveau, 1);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(2000);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise64Play::levelThree()
{
    Driver d({QSize(1280, 800), 4, QStringLiteral("Linux")});
    Exercise64* ex = enter(d, {"optionDeno.bt3"}, 5);
    QVERIFY(ex);
    QCOMPARE(d.text(QStringLiteral("consigne51")), ex64::consigne64(3));
    QVERIFY(!d.scene.clavier3);  // stage 1 types nothing
    QVERIFY(!d.visible(QStringLiteral("btApp")));
    const Operation& q = ex->arrayFrac51().at(1);
    // Entry 0 is padding, so that a label's number, from 1 to 4, gives its term directly.
    const int terms[5] = {0, q.a, q.b, q.c, q.d};
    for (int id = 1; id <= 4; ++id)
        QCOMPARE(d.text(QStringLiteral("etiquettes.n%1.val").arg(id)), QString::number(terms[id]));
    QVERIFY(d.bounds(QStringLiteral("etiquettes.n4")).right() <= 1280);
    auto slotState = [&](int k) { return d.state(slotPath(k)); };
    // An empty slot has state 1 and a filled one its number of prime factors plus one: a label 12,
    // which is 2 × 2 × 3, puts its slot in state 4.
    auto factors = [&](int id) { return int(ex64::factors64(terms[id]).size()); };
    const QPointF miss(20, 790);

    // A miss: the copy flies home in 0.4 s, the label is then free again.
    dropInto(d, 1, miss);
    QVERIFY(d.find(QStringLiteral("etiquettes.copie")));
    QCOMPARE(d.state(QStringLiteral("etiquettes.n1")), 2);
    d.advance(450);
    QVERIFY(!d.find(QStringLiteral("etiquettes.copie")));
    QCOMPARE(d.state(QStringLiteral("etiquettes.n1")), 1);
    QCOMPARE(slotState(1), 1);
    // Clicked while its copy flies home: taken back; the flight's end arms nothing more, so
    // a later press makes one copy only.
    dropInto(d, 1, miss);
    QVERIFY(d.click(QStringLiteral("etiquettes.n1")));
    QCOMPARE(d.state(QStringLiteral("etiquettes.n1")), 1);
    d.advance(450);
    QVERIFY(d.grab(QStringLiteral("etiquettes.n1")));
    d.pointerMove(QPointF(640, 700));
    int copies = 0;
    for (View* v : d.find(QStringLiteral("etiquettes"))->childViews())
        copies += v->name() == u"copie";
    QCOMPARE(copies, 1);
    // Released over no slot, this copy also has to fly home and free the label, which the next
    // drags need.
    d.pointerRelease(QPointF(640, 700));
    d.advance(450);
    QCOMPARE(d.state(QStringLiteral("etiquettes.n1")), 1);

    // Between two empty slots the lower number takes it, then the other one.
    const QPointF between = (centre(d, slotPath(1)) + centre(d, slotPath(2))) / 2;
    dropInto(d, 1, between);
    QCOMPARE(slotState(1), factors(1) + 1);
    // The array is indexed by slot and holds the number of the label placed there, or 0 for none.
    QCOMPARE(ex->labelSlots().arrayF()[1], 1);
    // The midpoint is computed again because filling slot 1 has moved both centres. Slot 1 is now
    // taken, so the label must go to slot 2.
    dropInto(d, 2, (centre(d, slotPath(1)) + centre(d, slotPath(2))) / 2);
    QCOMPARE(slotState(2), factors(2) + 1);
    QCOMPARE(d.text(slotPath(2) + ".f1.facteur"), ex64::factors64(terms[2]).first());
    QVERIFY(!d.visible(QStringLiteral("btApp")));
    // Over filled slots only: home again. A copy the label's size, centred where it is let go.
    const QSizeF copySize = d.bounds(QStringLiteral("etiquettes.n3")).size();
    QPointF overFilled;
    // Slot sizes depend on the numbers drawn, so a drop point has to be looked for: one where the
    // copy's rectangle touches neither empty slot. If none of the three candidates fits, the test
    // stops below instead of proving nothing.
    for (const QPointF& p : {centre(d, slotPath(1)), centre(d, slotPath(2)), between}) {
        const QRectF copy(p - QPointF(copySize.width() / 2, copySize.height() / 2), copySize);
        if (!copy.intersects(d.bounds(slotPath(3))) && !copy.intersects(d.bounds(slotPath(4)))) {
            overFilled = p;
            break;
        }
    }
    QVERIFY(!overFilled.isNull());
    dropInto(d, 3, overFilled);
    QVERIFY(d.find(QStringLiteral("etiquettes.copie")));
    d.advance(450);
    QCOMPARE(d.state(QStringLiteral("etiquettes.n3")), 1);
    QCOMPARE(ex->labelSlots().slotOf(3), 0);
    dropInto(d, 3, centre(d, slotPath(3)));
    dropInto(d, 4, centre(d, slotPath(4)));
    QCOMPARE(slotState(4), factors(4) + 1);
    QVERIFY(d.visible(QStringLiteral("btApp")));
    // The row keeps its share of the stage as the slots grow.
    QVERIFY(d.bounds(QStringLiteral("affichage")).width() <= 0.9 * 1280 + 0.5);
    QVERIFY(d.bounds(QStringLiteral("affichage")).height() <= 0.23 * 800 + 0.5);
    d.shootIfAsked(QStringLiteral("ex64-level3-stage1"));
    // Tiles do not strike yet.
    QVERIFY(d.click(slotPath(1) + ".f1"));
    QCOMPARE(d.state(slotPath(1) + ".f1"), 1);
    // A used label taken back empties its slot; the press that makes a drag never takes back.
    QVERIFY(d.click(QStringLiteral("etiquettes.n4")));
    QCOMPARE(slotState(4), 1);
    QCOMPARE(ex->labelSlots().arrayF()[4], 0);
    QVERIFY(!d.visible(QStringLiteral("btApp")));
    dropInto(d, 4, centre(d, slotPath(4)));
    QCOMPARE(d.state(QStringLiteral("etiquettes.n4")), 2);
    QCOMPARE(slotState(4), factors(4) + 1);
    QVERIFY(d.visible(QStringLiteral("btApp")));

    // Continue answers once.
    QVERIFY(d.click(QStringLiteral("btApp")));
    d.click(QStringLiteral("btApp"));
    QVERIFY(ex->isDrop());
    QCOMPARE(ex->boxes()->boxes().size(), 2);
    // The keypad is counted under both names it may bear, so the total must be one even though the
    // button was clicked twice.
    QCOMPARE(d.topViewNames().count(QStringLiteral("ClavierMoins")) + d.topViewNames().count(QStringLiteral("clavier3")), 1);
    // A label touched while it fades empties nothing.
    d.click(QStringLiteral("etiquettes.n1"));
    QCOMPARE(slotState(1), factors(1) + 1);
    d.advance(400);
    QVERIFY(!d.find(QStringLiteral("etiquettes")) && !d.find(QStringLiteral("btApp")));
    QCOMPARE(d.text(QStringLiteral("consigne51")),
             QStringLiteral("Étape 2 : Simplifie la fraction au maximum (tu peux toucher un nombre pour le barrer). "));
    QVERIFY(d.bounds(QStringLiteral("consigne51")).width() <= 0.95 * 1280 + 0.5);
    QCOMPARE(d.scene.maxChar, 3);
    QCOMPARE(d.scene.textCible->name(), QStringLiteral("num"));
    // Now each click on a tile strikes or restores it.
    for (int state : {2, 1, 2}) {
        QVERIFY(d.click(slotPath(1) + ".f1"));
        QCOMPARE(d.state(slotPath(1) + ".f1"), state);
    }
    // Refusals: empty, and a lone sign.
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
    // The sign key and delete turn the 7 into a lone "-". The denominator is then filled properly,
    // so only that sign can cause the refusal.
    put(d, QStringLiteral("affichage.boite3.num"), 7);
    for (auto key : {"tMoins", "tDelete"})
        QVERIFY(d.click(QStringLiteral("clavier3.") + key));
    put(d, QStringLiteral("affichage.boite3.deno"), 3);
    QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    QCOMPARE(d.text(QStringLiteral("consigne51")), emptyAlert);
    QVERIFY(d.visible(QStringLiteral("btQuit")));
    d.shootIfAsked(QStringLiteral("ex64-level3-stage2"));
    // The alert gives way to the second stage's instruction.
    d.advance(3100);
    QCOMPARE(d.text(QStringLiteral("consigne51")).left(8), QStringLiteral("Étape 2 "));

    // Wrong: the prime factors' correction.
    answerNiv3(d, ex, false);
    QCOMPARE(d.scene.correction->name(), QStringLiteral("Correc64niv3"));
    QCOMPARE(d.scene.correction->state(), 2);
    QCOMPARE(d.text(QStringLiteral("correction.msg")), QStringLiteral("Oups, ce n'est pas la bonne réponse ! "));
    const ex64::FactorLine line = ex64::factorLine64(q);
    QCOMPARE(d.text(QStringLiteral("correction.b2.num")), line.top);
    QCOMPARE(d.text(QStringLiteral("correction.b2.deno")), line.bottom);
    QVERIFY(!d.visible(QStringLiteral("btQuit")));
    QVERIFY(!d.scene.clavier3);
    QVERIFY(d.bounds(QStringLiteral("correction.b1")).left() >= d.bounds(QStringLiteral("correction")).left());
    QVERIFY(d.bounds(QStringLiteral("correction.b3")).right() <= d.bounds(QStringLiteral("correction")).right());
    QVERIFY(d.bounds(QStringLiteral("correction")).top() > d.bounds(QStringLiteral("affichage")).bottom());
    // Judged: tiles no longer strike.
    d.click(slotPath(1) + ".f1");
    QCOMPARE(d.state(slotPath(1) + ".f1"), 2);
    d.shootIfAsked(QStringLiteral("ex64-level3-correction"));
    next(d);

    // The remaining four questions are answered correctly, so with the first one missed the score
    // is four out of five, or 80 %.
    for (int n = 2; n <= 5; ++n) {
        QCOMPARE(d.scene.numQuestion, n);
        fillSlots(d);
        QVERIFY2(d.click(QStringLiteral("btApp")), qPrintable(d.error()));
        d.advance(400);
        answerNiv3(d, ex, true);
        QCOMPARE(d.scene.correction->state(), 1);
        next(d);
    }
    d.advance(2900);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), QStringLiteral("80 %"));
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")).section(u';', 3),
             QStringLiteral("Ex.64;5;1,1,3,10;80%"));
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(600);
    QCOMPARE(d.scene.titreExo->text(), title);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(2000);
    scenario::verifyOnlyHomeLeft(d);
}

void TestExercise64Play::screensFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("niveau");
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(2560, 1080)})
        for (int niveau = 1; niveau <= 4; ++niveau)
            QTest::addRow("%dx%d level %d", size.width(), size.height(), niveau) << size << niveau;
}

// Every screen of a level at each stage size: texts within their room, the row above the
// keypad, the correction under the row and inside the stage.
void TestExercise64Play::screensFit()
{
    QFETCH(QSize, size);
    QFETCH(int, niveau);
    // Seed 5 draws a 450 (five prime factors) at level 3's first question.
    Driver d({size, 5, QStringLiteral("Linux")});
    // This local string ends the screenshot names and hides the helper function at() until the end
    // of the slot.
    const QString at = QStringLiteral("-level%1").arg(niveau);
    scenario::openExercise(d, 6, 4);
    d.advance(600);
    QVERIFY(d.bounds(QStringLiteral("menu")).width() <= size.width());
    if (niveau == 1)
        d.shootIfAsked(QStringLiteral("ex64-panel"));
    QVERIFY(d.click(QStringLiteral("menu.optionDeno.bt%1").arg(niveau)));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    d.advance(1800);
    auto* ex = static_cast<Exercise64*>(d.scene.exercice());
    QCOMPARE(d.scene.numQuestion, 1);
    const QRectF line = d.bounds(QStringLiteral("consigne51"));
    QVERIFY(line.width() <= 0.95 * size.width() + 0.5);
    QVERIFY(line.top() > d.bounds(QStringLiteral("infos")).top());
    QVERIFY(line.bottom() < d.bounds(QStringLiteral("affichage")).top());
    if (niveau == 3) {
        // All four slots are filled before measuring, since the factor tiles make the row widest
        // and leave the least room around it.
        fillSlots(d);
        d.advance(600);
        for (int id = 1; id <= 4; ++id) {
            const QRectF l = d.bounds(QStringLiteral("etiquettes.n%1").arg(id));
            QVERIFY(l.left() >= 0 && l.right() <= size.width() && l.top() > d.bounds(QStringLiteral("affichage")).bottom());
        }
        QVERIFY(d.bounds(QStringLiteral("btApp")).bottom() <= size.height());
        d.shootIfAsked(QStringLiteral("ex64-stage1") + at);
        QVERIFY(d.click(QStringLiteral("btApp")));
        d.advance(600);
        answerNiv3(d, ex, false);
    } else {
        // Wrong answers are given because they bring up the fuller correction, the harder one to
        // fit on the stage.
        for (const auto& box : ex->boxes()->boxes())
            fillBox(d, ex, box, false);
        d.advance(600);
        d.shootIfAsked(QStringLiteral("ex64-question") + at);
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
    }
    QVERIFY(d.bounds(QStringLiteral("affichage")).width() <= 0.9 * size.width() + 0.5);
    d.advance(600);
    const QRectF c = d.bounds(QStringLiteral("correction"));
    QVERIFY(c.top() > d.bounds(QStringLiteral("affichage")).bottom() && c.bottom() <= size.height());
    QVERIFY(c.left() >= 0 && c.right() <= size.width());
    QVERIFY(d.bounds(QStringLiteral("correction.msg")).width() <= c.width());
    d.shootIfAsked(QStringLiteral("ex64-correction") + at);
}

void TestExercise64Play::leavingAtAnyMoment_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("moment");
    QTest::newRow("the panel") << 1 << "panel";
    QTest::newRow("info bar sliding in") << 1 << "sliding";
    QTest::newRow("an alert pending") << 4 << "alert";
    QTest::newRow("three boxes") << 2 << "boxes";
    QTest::newRow("the correction's next question") << 1 << "correction";
    QTest::newRow("the star count-up") << 4 << "stars";
    QTest::newRow("level 3, a label placed") << 3 << "placed";
    QTest::newRow("level 3, a label held") << 3 << "held";
    QTest::newRow("level 3, a copy flying home") << 3 << "flying";
    QTest::newRow("level 3, the result typed") << 3 << "stage 2";
}

void TestExercise64Play::leavingAtAnyMoment()
{
    QFETCH(int, niveau);
    QFETCH(QString, moment);
    Driver d({QSize(1024, 768), 9, QStringLiteral("Linux")});
    scenario::openExercise(d, 6, 4);
    if (moment == u"panel") {
        QVERIFY(d.click(QStringLiteral("menu.optionDeno.bt2")));
        QVERIFY(d.click(QStringLiteral("menu.btClose")));
        d.advance(2000);
        scenario::verifyOnlyHomeLeft(d);
        return;
    }
    QVERIFY(d.click(QStringLiteral("menu.optionDeno.bt%1").arg(niveau)));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.validation.btValider")));
    // The quit button comes with the band, 0.5 s before question 1.
    d.advance(moment == u"sliding" ? 560 : 1200);
    auto* ex = static_cast<Exercise64*>(d.scene.exercice());
    if (moment == u"sliding") {
        QCOMPARE(d.scene.numQuestion, 0);
        scenario::quitDuringPlay(d);
        // The wait goes past the moment when question 1 was due, so a start left pending by the
        // exit would show up as a changed number.
        d.advance(1000);
        QCOMPARE(d.scene.numQuestion, 0);  // question 1 never came
    } else if (moment == u"alert") {
        QVERIFY(d.click(QStringLiteral("clavier3.tValide")));
        scenario::quitDuringPlay(d);
    } else if (moment == u"boxes") {
        step(d, ex, u'+');
        step(d, ex, u'+');
        QCOMPARE(ex->boxes()->boxes().size(), 3);
        scenario::quitDuringPlay(d);
    } else if (moment == u"correction") {
        // This step also clicks past the correction, so the exercise is left just as the next
        // question is coming in.
        step(d, ex, u'W');
        scenario::quitDuringPlay(d);
    } else if (moment == u"placed") {
        dropInto(d, 1, centre(d, slotPath(1)));
        scenario::quitDuringPlay(d);
    } else if (moment == u"held") {
        // The label is still held when the exercise stops, so the tiles are handed over as well:
        // the drag has to end without a release.
        scenario::stopMidDrag(d, QStringLiteral("etiquettes.n2"), *ex, *ex->labelTiles());
    } else if (moment == u"flying") {
        // The point lies in the bottom left corner, away from any slot. Quitting follows 50 ms
        // later, with most of the copy's flight still to come.
        dropInto(d, 3, QPointF(20, 760));
        scenario::quitDuringPlay(d);
    } else if (moment == u"stage 2") {
        fillSlots(d);
        QVERIFY(d.click(QStringLiteral("btApp")));
        d.advance(100);  // the labels still fading
        scenario::quitDuringPlay(d);
    } else {
        // The "stars" row ends up here, as would any moment not named above. The exit is taken
        // from the end screen, without waiting for the score to finish counting.
        for (int n = 1; n <= 5; ++n)
            step(d, ex, u'R');
        d.advance(500);
        QVERIFY(d.scene.finExo);
        QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    }
    d.advance(2000);  // the home screen's own entrance
    scenario::verifyOnlyHomeLeft(d);
}

// The views need more than a core application, so this test uses the full main where its companion
// settles for the guiless one.
QTEST_MAIN(TestExercise64Play)
#include "tst_exercise64_play.moc"
