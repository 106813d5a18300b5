#include "support/ToggleRun.h"

#include "support/Scenario.h"

#include <QTest>

namespace togglerun {

void enterMenu3(Driver& d, int item)
{
    scenario::openExercise(d, 3, item);
    d.advance(300);
}

void enterMenu4(Driver& d, int item)
{
    scenario::openExercise(d, 4, item);
    d.advance(300);
}

void typeDigits(Driver& d, const QString& digits, const QString& keypad)
{
    for (QChar c : digits)
        QVERIFY2(d.click(keypad + QStringLiteral(".t") + c), qPrintable(d.error()));
}

void answer(Driver& d, const QStringList& fieldPaths, const QStringList& values, const QString& keypad)
{
    for (qsizetype i = 0; i < fieldPaths.size(); ++i) {
        if (i > 0)
            QVERIFY2(d.click(fieldPaths[i]), qPrintable(d.error()));
        typeDigits(d, values[i], keypad);
    }
    d.advance(400);
}

void answerAll(Driver& d, int count, const QStringList& fieldPaths, const std::function<QStringList()>& expected)
{
    for (int k = 0; k < count; ++k) {
        answer(d, fieldPaths, expected());
        QVERIFY(d.click(QStringLiteral("activite.clavier.tValide")));
        d.advance(400);
        d.clickAt(QPointF(2, d.scene.hauteurScene - 2));
    }
}

void continueQuitBox(Driver& d)
{
    QVERIFY(d.click(QStringLiteral("btQuit")));
    d.advance(400);
    QVERIFY(d.click(QStringLiteral("confirmQuit.btContinuer")));
    d.advance(700);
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

void endRedoAndClose(Driver& d, const QString& score, const QString& code, const QVariantList& defaults)
{
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), score);
    QCOMPARE(scenario::resultCode(d, QStringLiteral("Martin"), QStringLiteral("Zoé")), code);
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.options, defaults);
    QCOMPARE(d.scene.nbQuestions, 10.0);
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1000);
    scenario::verifyOnlyHomeLeft(d);
}

}  // namespace togglerun
