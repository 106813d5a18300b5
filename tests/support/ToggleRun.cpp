/*
 * Plays a run of a table-toggle exercise from its panel to the home screen: choose and validate,
 * answer on a keypad, then leave and check what remains. The larger helpers are built from the
 * smaller ones and from scenario, and they rely on the waits inside these to have the next button
 * ready. A failed check returns from the current helper only, and its caller goes on.
 */
#include "support/ToggleRun.h"

#include "support/Scenario.h"
#include "views/Palette.h"

#include <QTest>

namespace togglerun {

void enterMenu(Driver& d, int menu, int item)
{
    scenario::openExercise(d, menu, item);
    d.advance(300);
}

void typeDigits(Driver& d, const QString& digits, const QString& keypad)
{
    for (QChar c : digits)
        QVERIFY2(d.click(keypad + QStringLiteral(".t") + c), qPrintable(d.error()));
}

void answer(Driver& d, const QStringList& fieldPaths, const QStringList& values, const QString& keypad)
{
    // The first field is not tapped, so it must already be the keypad's target. `values` needs an
    // entry for each path, as both are indexed together.
    for (qsizetype i = 0; i < fieldPaths.size(); ++i) {
        if (i > 0)
            QVERIFY2(d.click(fieldPaths[i]), qPrintable(d.error()));
        typeDigits(d, values[i], keypad);
    }
    d.advance(400);
}

void validate(Driver& d, double wait, const QString& keypad)
{
    QVERIFY2(d.click(keypad + QStringLiteral(".tValide")), qPrintable(d.error()));
    d.advance(wait);
}

void answerAndValidate(Driver& d, const QStringList& fieldPaths, const QStringList& values, double wait)
{
    answer(d, fieldPaths, values);
    validate(d, wait);
}

void refusedByFlash(Driver& d, const QString& keypad)
{
    // The colour is read 100 ms after the press, while the flash still shows; the 900 ms at the
    // end let it pass before the next step.
    validate(d, 100, keypad);
    QCOMPARE(d.find(keypad + QStringLiteral(".tValide.fond"))->tintColor(), Palette::darkRed);
    QVERIFY(!d.visible(QStringLiteral("activite.correction")));
    d.advance(900);
}

void answerAll(Driver& d, int count, const QStringList& fieldPaths, const std::function<QStringList()>& expected)
{
    for (int k = 0; k < count; ++k) {
        // expected() is called afresh for each question, once the stage click has left the
        // previous correction.
        answerAndValidate(d, fieldPaths, expected());
        d.clickAt(QPointF(2, d.scene.hauteurScene - 2));
    }
}

void startFiveQuestions(Driver& d, int item, const QString& validate)
{
    enterMenu(d, 4, item);
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(validate));
    d.advance(1500);
}

void chooseOnly(Driver& d, const QList<int>& toggles, const QString& group)
{
    QVERIFY(d.click(QStringLiteral("menu.bAll")));
    // The cover proves that bAll really switched the toggles off, so that each click below turns
    // one on.
    QVERIFY(d.visible(QStringLiteral("menu.%1.noValide").arg(group)));
    for (int k : toggles)
        QVERIFY(d.click(QStringLiteral("menu.b%1").arg(k)));
    QVERIFY(d.click(QStringLiteral("menu.boxQuestions.q05")));
    QVERIFY(d.click(QStringLiteral("menu.%1.btValider").arg(group)));
    d.advance(1500);
}

void continueQuitBox(Driver& d)
{
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
    // The box must be gone from the scene, not just hidden: find() has to give null.
    QVERIFY(!d.find(QStringLiteral("confirmQuit")));
}

void quitToHome(Driver& d)
{
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btQuitter")));
    d.advance(1500);
    scenario::verifyOnlyHomeLeft(d);
}

void quitEndPanel(Driver& d)
{
    QVERIFY(d.click(QStringLiteral("finExo.btQuitter")));
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
}

void endRedoAndClose(Driver& d, const QString& score, const QString& code, const QVariantList& defaults, int allState)
{
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), score);
    // resultCode closes its own window, which leaves the end panel's redo button free for the next
    // click.
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), code);
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.options, defaults);
    QCOMPARE(d.scene.nbQuestions, 10.0);
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), allState);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
}

}  // namespace togglerun
