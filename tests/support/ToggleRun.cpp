#include "support/ToggleRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace togglerun {

void enterMenu3(Driver& d, int item)
{
    d.start();
    QVERIFY2(d.click(QStringLiteral("menuApp.bt03")), qPrintable(d.error()));
    d.advance(1000);
    QVERIFY2(d.click(QStringLiteral("md.bt%1").arg(item, 2, 10, QLatin1Char('0'))), qPrintable(d.error()));
    d.advance(800);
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

void endRedoAndClose(Driver& d, const QString& score, const QString& code, const QVariantList& defaults)
{
    d.advance(2500);
    QCOMPARE(d.text(QStringLiteral("finExo.scoreT")), score);
    QCOMPARE(resultCode(d), code);
    QVERIFY(d.click(QStringLiteral("finExo.btRefaire")));
    d.advance(800);
    QCOMPARE(d.scene.options, defaults);
    QCOMPARE(d.scene.nbQuestions, 10.0);
    QCOMPARE(d.state(QStringLiteral("menu.bAll")), 2);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1000);
    QVERIFY(onlyHome(d));
}

QString resultCode(Driver& d)
{
    if (!d.click(QStringLiteral("finExo.btqrcode")))
        return d.error();
    d.advance(800);
    d.type(QStringLiteral("codeQR.ch_Nom"), QStringLiteral("Martin"));
    d.type(QStringLiteral("codeQR.ch_Prenom"), QStringLiteral("Zoé"));
    d.click(QStringLiteral("codeQR.btValider"));
    d.advance(100);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("code.png"));
    d.shoot(png);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    zbar.waitForFinished(20000);
    const QString code = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    d.click(QStringLiteral("codeQR.btQuitter"));
    d.advance(800);
    return code;
}

bool onlyHome(Driver& d)
{
    const auto& s = d.scene;
    return s.screen() == 2 && d.topViewNames().size() == 3 && !s.menu && !s.infos && !s.activite && !s.finExo
        && !s.btQuit && !s.confirmQuit && !s.shapeMenu && d.tweensRunning() == 0 && d.callsPending() == 0
        && d.frameCallbacks() == 0 && s.stage.armedStageClicks() == 0;
}

}  // namespace togglerun
