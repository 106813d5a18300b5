/*
 * Drives the application from the home screen into an exercise, and back out, by clicking view
 * paths and advancing the manual clock between steps. The starters return the running exercise or
 * null, which the caller has to check: a failed QVERIFY2 inside openExercise leaves only that
 * function. The quit helpers do not advance the clock after their last click, so a test does that
 * itself before verifyOnlyHomeLeft.
 */
#include "support/Scenario.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace scenario {

void openExercise(Driver& d, int menu, int exercise)
{
    d.start();
    QVERIFY2(d.click(QStringLiteral("menuApp.bt%1").arg(menu, 2, 10, QLatin1Char('0'))), qPrintable(d.error()));
    d.advance(1000);
    QVERIFY2(d.click(QStringLiteral("md.bt%1").arg(exercise, 2, 10, QLatin1Char('0'))), qPrintable(d.error()));
    d.advance(500);
}

QuestionFlow* startQuestions(Driver& d, int menu, int exercise, const QStringList& taps, int questions)
{
    openExercise(d, menu, exercise);
    for (const QString& t : taps) {
        if (!d.click(QStringLiteral("menu.") + t))
            return nullptr;
        d.advance(350);
    }
    d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0')));
    if (!d.click(QStringLiteral("menu.validation.btValider")))
        return nullptr;
    d.advance(600);
    // 600 ms after validation the question number must still be 0, and 600 ms later it must be 1.
    // A start that comes too early or too late gives null, as does an exercise that is not a
    // QuestionFlow.
    if (d.scene.numQuestion != 0)
        return nullptr;
    d.advance(600);
    return d.scene.numQuestion == 1 ? qobject_cast<QuestionFlow*>(d.scene.exercice()) : nullptr;
}

QuestionFlow* startCounted(Driver& d, int menu, int exercise, int screen, int questions)
{
    openExercise(d, menu, exercise);
    if (d.scene.screen() != screen)
        return nullptr;
    if (!d.click(QStringLiteral("menu.boxQuestions.q%1").arg(questions, 2, 10, QLatin1Char('0'))))
        return nullptr;
    if (!d.click(QStringLiteral("menu.btValider")))
        return nullptr;
    d.advance(1200);
    return qobject_cast<QuestionFlow*>(d.scene.exercice());
}

QString resultCode(Driver& d, const QString& nom, const QString& prenom)
{
    if (!d.click(QStringLiteral("finExo.btqrcode")))
        return QStringLiteral("no result-code button: ") + d.error();
    d.advance(800);
    d.type(QStringLiteral("codeQR.ch_Nom"), nom);
    d.type(QStringLiteral("codeQR.ch_Prenom"), prenom);
    d.click(QStringLiteral("codeQR.btValider"));
    d.advance(100);
    // The folder is deleted with `dir` on return, so zbarimg has to read the picture before this
    // function ends.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("code.png"));
    d.shoot(png);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    // Waits 20 s at most. If zbarimg cannot start or finds no code, its output is empty and so is
    // the returned text.
    zbar.waitForFinished(20000);
    // The decoder's output stays in the QProcess while the window closes; trimmed() then drops the
    // line end.
    d.click(QStringLiteral("codeQR.btQuitter"));
    d.advance(800);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

void typeNumber(Driver& d, const QString& fieldPath, const QString& number)
{
    QVERIFY2(d.click(fieldPath), qPrintable(d.error()));
    // "-12" presses t1, t2 and then tMoins. A character that is not a digit, such as a decimal
    // point, is skipped.
    for (QChar c : number)
        if (c.isDigit())
            QVERIFY2(d.click(QStringLiteral("clavier3.t") + c), qPrintable(d.error()));
    if (number.startsWith(u'-'))
        QVERIFY2(d.click(QStringLiteral("clavier3.tMoins")), qPrintable(d.error()));
}

void verifyOnlyHomeLeft(Driver& d)
{
    QCOMPARE(d.scene.screen(), 2);
    QCOMPARE(d.topViewNames().size(), 3);  // app menu, title, right-hand panel
    QVERIFY(!d.scene.menu && !d.scene.infos && !d.scene.activite && !d.scene.finExo && !d.scene.btQuit);
    QVERIFY(!d.scene.affichage && !d.scene.affichageC && !d.scene.consigne && !d.scene.correction);
    QVERIFY(!d.scene.clavier3 && !d.scene.consigne51 && !d.scene.shape);
    QVERIFY(!d.scene.confirmQuit && !d.scene.fondTrans && !d.scene.shapeMenu);
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
    QCOMPARE(d.scene.stage.armedStageClicks(), 0);
}

void quitDuringPlay(Driver& d)
{
    QVERIFY2(d.click(QStringLiteral("btQuit")), qPrintable(d.error()));
    d.advance(350);
    QVERIFY2(d.click(QStringLiteral("confirmQuit.btQuitter")), qPrintable(d.error()));
}

QPointF centreOf(Driver& d, const QString& path)
{
    View* v = d.find(path);
    // The path must exist, as v is used without a null test.
    return v->mapToScene(v->localBounds().center());
}

void quitMidSlide(Driver& d, const QString& tile, const QString& zone)
{
    QVERIFY(d.drag(tile, centreOf(d, zone)));
    // Proves that something is still moving after the drop, so that the quit starts during the
    // slide.
    QVERIFY(d.tweensRunning() > 0);
    quitDuringPlay(d);
}

void stopMidDrag(Driver& d, const QString& tile, QuestionFlow& ex, const DragTiles& tiles)
{
    QVERIFY2(d.grab(tile), qPrintable(d.error()));
    d.pointerMove(QPointF(500, 400));
    // Confirms that the drag is under way, so that the stop below really interrupts it.
    QVERIFY(tiles.isDrop());
    ex.stopExo();
    // The release comes after stopExo(), so it arrives when the exercise has already been stopped.
    d.pointerRelease(QPointF(600, 300));
}

const QList<QPair<QString, QSize>>& stages()
{
    static const QList<QPair<QString, QSize>> list{{QStringLiteral("4:3"), QSize(1024, 768)},
                                                   {QStringLiteral("16:10"), QSize(1280, 800)},
                                                   {QStringLiteral("16:9"), QSize(1920, 1080)},
                                                   {QStringLiteral("19.5:9"), QSize(2340, 1080)},
                                                   {QStringLiteral("21:9"), QSize(2560, 1080)}};
    return list;
}

void addStageRows()
{
    // The column must be declared before the rows are added; a test fetches it as a QSize named
    // stage.
    QTest::addColumn<QSize>("stage");
    for (const auto& [name, size] : stages())
        QTest::newRow(qPrintable(name)) << size;
}

}  // namespace scenario
