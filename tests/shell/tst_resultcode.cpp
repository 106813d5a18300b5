/*
 * Drives the window that turns a finished exercise into a QR code carrying the pupil's names and
 * results. One group calls the text builder directly with tables of inputs. The other plays the
 * window on a simulated stage: an end panel opens it, names are typed or pasted, validation moves
 * it from state 1 (input) to state 2 (code), and zbarimg reads the drawn picture back. Both rest
 * on the same semicolon-separated text, so a change to its form touches the table and the decoded
 * strings alike. Time moves through the driver's advance calls, and a test that closes the window
 * compares the stage with counts taken before it opened.
 */
#include "platform/Picture.h"
#include "shell/ResultCodeWindow.h"
#include "support/Driver.h"
#include "views/Kit.h"

#include <QInputMethodEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Compared letter for letter with the window's alert. "Plus de 2" means that a name of 3
// characters passes and one of 2 does not.
const QString refused = QStringLiteral("Les nom et prénom doivent contenir plus de 2 caractères.");

// A scene at the end of a run of exercise 21 (20 questions, 85 %), with an end panel whose
// btqrcode opens the window as every exercise's end panel does.
struct EndOfRun {
    // The order matters: the scene is started, given its results, then its panel, and measured
    // last. The tests may still change the results afterwards, since the text is built when the
    // names are validated.
    explicit EndOfRun(QSize stage = {1024, 768}) : d(Driver::Options{stage})
    {
        d.view.setFocus();
        d.start();
        ScenePrincipale& s = d.scene;
        s.idExo = QStringLiteral("Ex.21");
        // The first entry is a placeholder that the code's text leaves out: {0, 10} comes out as
        // "10".
        s.options = {0, 10};
        s.nbQuestions = 20;
        s.score = 85;
        auto* panel = new View(QStringLiteral("finExo"));
        panel->add(Kit::card(QStringLiteral("fond"), {600, 400}, Palette::white));
        View* bt = panel->add(Kit::pillButton(QStringLiteral("btqrcode"), QStringLiteral("Code"), {200, 70},
                                              Palette::blue));
        bt->setPos(200, 300);
        QObject::connect(bt, &View::clicked, s.resultCode.get(), &ResultCodeWindow::openQR);
        // Half of the 600 x 400 card is taken off the stage's centre: on 1024 x 768 the panel
        // lands at (212, 184).
        panel->setPos(s.largeurScene / 2 - 300, s.hauteurScene / 2 - 200);
        s.stage.add(panel);
        s.finExo = panel;
        d.advance(100);
        // Taken once the panel is in place and 100 ms have passed, so that the panel counts as
        // part of the stage. Measured any earlier, it would look like something the window left
        // behind.
        onStageBefore = d.topViewNames();
        onStageBefore.sort();
        callsBefore = d.callsPending();
        framesBefore = d.frameCallbacks();
    }

    // Veil, then band and window: 0.3 s each (and a frame for the slide to start).
    void open()
    {
        // The checks in these helpers return from the helper alone: after a failure the calling
        // test still runs its next line.
        QVERIFY2(d.click(QStringLiteral("finExo.btqrcode")), qPrintable(d.error()));
        d.advance(300);
        d.advance(350);
        QCOMPARE(d.state(QStringLiteral("codeQR")), 1);
    }

    // The button depends on the state: btFermer closes from the input, btQuitter from the shown
    // code. The 350 ms let the closing slide end before anything is checked.
    void close(const QString& button)
    {
        QVERIFY2(d.click(button), qPrintable(d.error()));
        d.advance(350);
    }

    // Null when nothing has that path or when the view there is not a TextField.
    TextField* textField(const QString& path) const { return qobject_cast<TextField*>(d.find(path)); }

    // Types into the field after a click on it, or sets its text as a paste would.
    void enter(const QString& path, const QString& text, bool byKeys)
    {
        // The field is emptied before typing, because it may already hold the scene's name:
        // without this, "autre" would be added to "MARTIN". A paste replaces the whole text in one
        // call and sends no key.
        TextField* f = textField(path);
        QVERIFY(f);
        f->setText(byKeys ? QString() : text);
        if (byKeys)
            QVERIFY2(d.type(path, text), qPrintable(d.error()));
    }

    // Presses the button without judging the outcome, so that refused and accepted names can share
    // it. Callers look at the window's state themselves.
    void validate(const QString& nom, const QString& prenom, bool byKeys = true)
    {
        enter(QStringLiteral("codeQR.ch_Nom"), nom, byKeys);
        enter(QStringLiteral("codeQR.ch_Prenom"), prenom, byKeys);
        QVERIFY2(d.click(QStringLiteral("codeQR.btValider")), qPrintable(d.error()));
    }

    // What a phone reads from the stage as drawn.
    QString decodeStage(const QString& file) const
    {
        // The texts returned on failure can match no expected code, so the caller's comparison
        // fails and shows which step went wrong.
        if (!d.shoot(file))
            return QStringLiteral("<not saved>");
        QProcess zbar;
        // With --raw the program prints the bare content, without the symbol type in front; -q
        // drops its statistics.
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        if (!zbar.waitForFinished(30000))
            return QStringLiteral("<zbarimg hung>");
        // zbarimg ends its output with a line break, which the expected texts do not have.
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    }

    // Call it after close(). The names are sorted on both sides, so a mere change of order does
    // not count as a difference. Running tweens must be zero, while pending calls and frame
    // callbacks are held against their earlier counts, since the scene may have some of its own.
    void checkNothingLeft() const
    {
        QStringList now = d.topViewNames();
        now.sort();
        QCOMPARE(now, onStageBefore);
        QVERIFY(!d.scene.resultCode->codeQR);
        QCOMPARE(d.tweensRunning(), 0);
        QCOMPARE(d.callsPending(), callsBefore);
        QCOMPARE(d.frameCallbacks(), framesBefore);
    }

    Driver d;
    QStringList onStageBefore;
    int callsBefore = 0, framesBefore = 0;
};

// A test that takes several shots gives each its own name, and the stage rows add their size, so
// that no picture overwrites another.
QString shotName(const QString& what) { return QStringLiteral("resultcode-%1.png").arg(what); }

}  // namespace

class TestResultCode : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void payload_data();
    void payload();

    void opensOverTheEndPanel();
    void focusAndTyping();
    void nameLengthCheck_data();
    void nameLengthCheck();
    void validNamesShowReadableCode();
    void closingFromInputKeepsOldNames();
    void sameRunSameSettings();
    void codeThatCannotBeEncoded();
    void stageClasses_data();
    void stageClasses();
};

// Qt Test runs this before the other tests and skips them if it fails, so a machine without the
// decoder reports one clear reason instead of a series of unreadable codes.
void TestResultCode::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(), "zbarimg missing: run tools/setup");
}

// The expected text has seven fields: 22, family name, first name, exercise, number of questions,
// settings, score. Settings are joined by commas inside their one field.
void TestResultCode::payload_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("idExo");
    QTest::addColumn<double>("nbQuestions");
    QTest::addColumn<QVariantList>("options");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("expected");

    const QVariantList ex21{0, 10};
    QTest::newRow("exercise 21") << "X" << "Y" << "Ex.21" << 20.0 << ex21 << 85.0 << "22;X;Y;Ex.21;20;10;85%";
    QTest::newRow("family name upper-cased, first name as typed")
        << "lefèvre" << "zoé" << "Ex.21" << 10.0 << ex21 << 100.0 << "22;LEFÈVRE;zoé;Ex.21;10;10;100%";
    // A semicolon left in a name would shift every field after it. "du;pont" and its line break
    // first lose both, then become DUPONT.
    QTest::newRow("separators and line breaks dropped")
        << "du;pont\n" << "Zo\té;\r\n" << "Ex.21" << 10.0 << ex21 << 0.0 << "22;DUPONT;Zoé;Ex.21;10;10;0%";
    QTest::newRow("unicode line and paragraph separators dropped")
        << QStringLiteral("AB\u2028C") << QStringLiteral("DE\u2029F") << "Ex.21" << 5.0 << ex21 << 60.0
        << "22;ABC;DEF;Ex.21;5;10;60%";
    // 41 is the first length that has to be cut, 55 is well beyond it; both end at 40.
    QTest::newRow("names capped") << QString(55, u'a') << QString(41, u'b') << "Ex.21" << 5.0 << ex21 << 60.0
                                  << "22;" + QString(40, u'A') + ';' + QString(40, u'b') + ";Ex.21;5;10;60%";
    // The emoji takes two UTF-16 units, so the name is 41 long. A plain cut at 40 would leave half
    // of the pair; the whole character goes instead, and 39 letters remain.
    QTest::newRow("cap never splits a character")
        << QString(39, u'a') + QStringLiteral("\U0001F600") << "Zoé" << "Ex.21" << 5.0 << ex21 << 60.0
        << "22;" + QString(39, u'A') + ";Zoé;Ex.21;5;10;60%";
    // The 10 questions are passed but written as "-". The settings lose their placeholder and gain
    // a closing "-": {0, 2, true} becomes "2,true,-".
    QTest::newRow("domino game: no count, settings end with -")
        << "X" << "Y" << "Ex.67" << 10.0 << QVariantList{0, 2, true} << 100.0 << "22;X;Y;Ex.67;-;2,true,-;100%";
    // With nothing before it, the closing dash stands alone, without a comma.
    QTest::newRow("domino game with the placeholder only")
        << "X" << "Y" << "Ex.67" << 10.0 << QVariantList{0} << 40.0 << "22;X;Y;Ex.67;-;-;40%";
    // The score is a number of points here and may exceed 100, hence no percent sign.
    QTest::newRow("memory game 77: no count, points without %")
        << "X" << "Y" << "Ex.77" << 10.0 << QVariantList{0, 1} << 1250.0 << "22;X;Y;Ex.77;-;1;1250";
    QTest::newRow("memory game 78") << "X" << "Y" << "Ex.78" << 10.0 << QVariantList{0, 3} << 870.0
                                    << "22;X;Y;Ex.78;-;3;870";
    // The settings field stays even when empty: the two semicolons in a row keep the score in
    // seventh place.
    QTest::newRow("placeholder only: empty settings") << "X" << "Y" << "Ex.52" << 10.0 << QVariantList{0} << 70.0
                                                      << "22;X;Y;Ex.52;10;;70%";
    // There is no first entry to leave out here, and the result must equal that of the row above.
    QTest::newRow("no options at all") << "X" << "Y" << "Ex.52" << 10.0 << QVariantList{} << 70.0
                                       << "22;X;Y;Ex.52;10;;70%";
    // The inner lists give 1,2,3. The empty list adds no value but keeps its place, hence the two
    // commas before "false".
    QTest::newRow("nested lists flatten, empty lists add nothing, booleans as words")
        << "X" << "Y" << "Ex.71" << 10.0
        << QVariantList{0, QVariantList{1, QVariantList{2, 3}}, QVariantList{}, false, true, 10} << 50.0
        << "22;X;Y;Ex.71;10;1,2,3,,false,true,10;50%";
    // 1e21 is written with all its digits, not with an exponent, and 1.0 loses its decimals. A
    // string list is flattened like the other lists, and the score keeps its half point.
    QTest::newRow("decimals in their usual form, texts unchanged")
        << "X" << "Y" << "Ex.61" << 10.0 << QVariantList{0, 0.5, 1e21, 1.0, QStringLiteral("a"), QStringList{"b", "c"}}
        << 87.5 << "22;X;Y;Ex.61;10;0.5,1000000000000000000000,1,a,b,c;87.5%";
}

// Needs no scene: the text depends on these six arguments alone.
void TestResultCode::payload()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, idExo);
    QFETCH(double, nbQuestions);
    QFETCH(QVariantList, options);
    QFETCH(double, score);
    QFETCH(QString, expected);
    QCOMPARE(resultCodeText(nom, prenom, idExo, nbQuestions, options, score), expected);
}

// Follows the opening step by step instead of using open(): at 150 ms there is only the veil, at
// 300 ms the window exists above its resting place, at 650 ms it has settled.
void TestResultCode::opensOverTheEndPanel()
{
    EndOfRun run;
    Driver& d = run.d;
    d.scene.nom = QStringLiteral("MARTIN");
    d.scene.prenom = QStringLiteral("Léa");
    QVERIFY(d.click(QStringLiteral("finExo.btqrcode")));
    d.advance(150);
    QVERIFY(!d.scene.resultCode->codeQR);  // the veil fades in first
    QVERIFY(!d.click(QStringLiteral("finExo.btqrcode")));  // and takes the end panel's presses
    d.advance(150);
    View* w = d.find(QStringLiteral("codeQR"));
    QVERIFY(w);
    QVERIFY(w->y() < 0);  // sliding down
    QVERIFY(!d.click(QStringLiteral("codeQR.btValider")));  // not armed while it slides
    // 50 ms more than the 0.3 s slide, to cover the frame in which it starts.
    d.advance(350);
    QCOMPARE(w->y(), 0.0);
    // Half of the stage's 768; the next check puts the window's middle at half of 1024.
    QCOMPARE(w->height(), 384.0);
    QVERIFY(std::abs(w->x() + w->width() / 2 - 512) < 0.01);
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), QStringLiteral("MARTIN"));
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Prenom")), QStringLiteral("Léa"));
    QCOMPARE(d.text(QStringLiteral("codeQR.alerte")), QString());
    QVERIFY(d.visible(QStringLiteral("codeQR.btValider")));
    QVERIFY(d.visible(QStringLiteral("codeQR.btFermer")));
    // This button belongs to state 2, so during the input it must not exist at all.
    QVERIFY(!d.find(QStringLiteral("codeQR.btModifier")));
    QVERIFY(!d.click(QStringLiteral("finExo.btqrcode")));
    QCOMPARE(d.tweensRunning(), 0);
}

void TestResultCode::focusAndTyping()
{
    EndOfRun run;
    Driver& d = run.d;
    run.open();
    QVERIFY(d.view.testAttribute(Qt::WA_InputMethodEnabled));

    // The family name has the focus as soon as the window is open.
    QTest::keyClicks(d.view.viewport(), QStringLiteral("martin"));
    // Still in small letters: capitals come with validation, not while typing.
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), QStringLiteral("martin"));

    // A press in the first name's box, above its line of text, moves the focus there.
    const QRectF box = d.bounds(QStringLiteral("codeQR.ch_Prenom"));
    QVERIFY(d.clickAt(QPointF(box.left() + 20, box.top() + 2)));
    QTest::keyClicks(d.view.viewport(), QStringLiteral("Zo"));
    // An on-screen keyboard commits its text through the input method.
    QVERIFY(d.view.inputMethodQuery(Qt::ImEnabled).toBool());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&d.view, &commit);
    // The committed letter joins the two typed ones at the cursor, whichever way each came in.
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Prenom")), QStringLiteral("Zoé"));
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), QStringLiteral("martin"));

    // The fields refuse what the code could not hold.
    QVERIFY(d.type(QStringLiteral("codeQR.ch_Nom"), QString(50, u'n')));
    // The 50 keys must stay more than maxNameLength, or the limit would never be reached.
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")).size(), maxNameLength);
}

void TestResultCode::nameLengthCheck_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<bool>("byKeys");
    // An empty value doubles as the sign of a refusal, so a row with an accepted name must give
    // the text to be shown.
    QTest::addColumn<QString>("shownNom");  // empty: refused

    QTest::newRow("family name of 2") << "Li" << "Zoé" << true << "";
    // Characters are counted, not bytes: "Lé" takes three bytes in UTF-8 and must still be
    // refused.
    QTest::newRow("first name of 2") << "Dupont" << "Lé" << true << "";
    QTest::newRow("3 with a blank") << "L i" << "Zoé" << true << "L I";
    QTest::newRow("blanks count") << "   " << "Zoé" << true << "   ";
    // Four keys, but two letters once the semicolons are gone: cleaning comes before counting.
    QTest::newRow("separators do not count") << "L;;i" << "Zoé" << true << "";
    // Set as a paste, so that the line break and the tab come in as part of the text.
    QTest::newRow("line breaks do not count") << "Li\n\t" << "Zoé" << false << "";
    QTest::newRow("pasted name cleaned") << "du;pont" << "Zoé\n" << false << "DUPONT";
}

void TestResultCode::nameLengthCheck()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(bool, byKeys);
    QFETCH(QString, shownNom);
    EndOfRun run;
    run.open();
    run.validate(nom, prenom, byKeys);
    Driver& d = run.d;
    if (shownNom.isEmpty()) {
        // A refusal shows the message, stays in state 1 and leaves the scene's name as it was,
        // here empty.
        QCOMPARE(d.text(QStringLiteral("codeQR.alerte")), refused);
        QCOMPARE(d.state(QStringLiteral("codeQR")), 1);
        QCOMPARE(d.scene.nom, QString());
        QVERIFY(d.click(QStringLiteral("codeQR.btValider")));  // still armed: the pupil corrects
        return;
    }
    QCOMPARE(d.state(QStringLiteral("codeQR")), 2);
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), shownNom);
    QCOMPARE(d.scene.nom, shownNom);
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Prenom")), QStringLiteral("Zoé"));
}

// The whole way through: validation stores the cleaned names in the scene, turns the fields into
// plain text and draws the code, which is then read back from the picture.
void TestResultCode::validNamesShowReadableCode()
{
    EndOfRun run;
    Driver& d = run.d;
    run.open();
    run.validate(QStringLiteral("dupont"), QStringLiteral("Zoé"));
    QCOMPARE(d.state(QStringLiteral("codeQR")), 2);
    QCOMPARE(d.scene.nom, QStringLiteral("DUPONT"));
    QCOMPARE(d.scene.prenom, QStringLiteral("Zoé"));
    auto* nom = run.textField(QStringLiteral("codeQR.ch_Nom"));
    QVERIFY(!nom->isInput());
    QCOMPARE(nom->text(), QStringLiteral("DUPONT"));
    // Exact places in the window's layout on a 1024 x 768 stage; moving the fields means changing
    // them here too.
    QCOMPARE(nom->pos(), QPointF(199, 88.25));
    QCOMPARE(run.textField(QStringLiteral("codeQR.ch_Prenom"))->pos(), QPointF(199, 149));
    QVERIFY(!run.textField(QStringLiteral("codeQR.ch_Prenom"))->isInput());
    QVERIFY(!d.click(QStringLiteral("codeQR.btValider")));  // gone with state 1

    // The code is a square exactly over its placeholder.
    QVERIFY(d.visible(QStringLiteral("codeQR.sp")));
    const QRectF code = d.bounds(QStringLiteral("codeQR.sp"));
    const QRectF target = d.bounds(QStringLiteral("codeQR.cibleQR"));
    QVERIFY(std::abs(code.left() - target.left()) < 0.01 && std::abs(code.top() - target.top()) < 0.01);
    // Height is held against the placeholder's width on purpose: that is what makes the code a
    // square.
    QVERIFY(std::abs(code.width() - target.width()) < 0.01 && std::abs(code.height() - target.width()) < 0.01);
    QCOMPARE(run.decodeStage(shotName("decode")), QStringLiteral("22;DUPONT;Zoé;Ex.21;20;10;85%"));

    run.close(QStringLiteral("codeQR.btQuitter"));
    run.checkNothingLeft();
    QVERIFY(d.click(QStringLiteral("finExo.btqrcode")));  // the end panel is armed as before
}

// Names reach the scene through btValider alone. One field is typed and the other pasted, so
// neither way may store anything early, and reopening must show the old names.
void TestResultCode::closingFromInputKeepsOldNames()
{
    EndOfRun run;
    Driver& d = run.d;
    d.scene.nom = QStringLiteral("MARTIN");
    d.scene.prenom = QStringLiteral("Léa");
    run.open();
    run.enter(QStringLiteral("codeQR.ch_Nom"), QStringLiteral("autre"), true);
    run.enter(QStringLiteral("codeQR.ch_Prenom"), QStringLiteral("Nom"), false);
    run.close(QStringLiteral("codeQR.btFermer"));
    QCOMPARE(d.scene.nom, QStringLiteral("MARTIN"));
    QCOMPARE(d.scene.prenom, QStringLiteral("Léa"));
    run.checkNothingLeft();

    run.open();
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), QStringLiteral("MARTIN"));
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Prenom")), QStringLiteral("Léa"));
}

// Builds the code three times from one run. If leaving out the placeholder or adding the closing
// "-" changed the scene's own list, the second code would differ: {0, 2, {1, 2}} must give
// "2,1,2,-" each time.
void TestResultCode::sameRunSameSettings()
{
    EndOfRun run;
    Driver& d = run.d;
    d.scene.idExo = QStringLiteral("Ex.67");
    d.scene.options = {0, 2, QVariantList{1, 2}};
    const QVariantList options = d.scene.options;
    run.open();
    run.validate(QStringLiteral("dupont"), QStringLiteral("Lea"));
    QCOMPARE(run.decodeStage(shotName("first")), QStringLiteral("22;DUPONT;Lea;Ex.67;-;2,1,2,-;85%"));

    // Modifier: straight back to state 1 in place, with the names, armed again.
    const QPointF at = d.find(QStringLiteral("codeQR"))->pos();
    QVERIFY(d.click(QStringLiteral("codeQR.btModifier")));
    QCOMPARE(d.state(QStringLiteral("codeQR")), 1);
    QCOMPARE(d.find(QStringLiteral("codeQR"))->pos(), at);
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Nom")), QStringLiteral("DUPONT"));
    QCOMPARE(d.text(QStringLiteral("codeQR.ch_Prenom")), QStringLiteral("Lea"));
    // The old code has to go with state 2, or it would stay over the input.
    QVERIFY(!d.find(QStringLiteral("codeQR.sp")));
    // No click comes before these keys, so they arrive only if the field has the focus, and
    // "DUPONT-martin" only if the cursor is at the end.
    QTest::keyClicks(d.view.viewport(), QStringLiteral("-martin"));  // the focus is back on the family name
    QVERIFY(d.click(QStringLiteral("codeQR.btValider")));
    QCOMPARE(run.decodeStage(shotName("second")), QStringLiteral("22;DUPONT-MARTIN;Lea;Ex.67;-;2,1,2,-;85%"));

    // Closing and opening again: the same settings once more.
    run.close(QStringLiteral("codeQR.btQuitter"));
    run.checkNothingLeft();
    run.open();
    QVERIFY(d.click(QStringLiteral("codeQR.btValider")));
    QCOMPARE(run.decodeStage(shotName("third")), QStringLiteral("22;DUPONT-MARTIN;Lea;Ex.67;-;2,1,2,-;85%"));
    QCOMPARE(d.scene.options, options);
}

// A QR code holds at most 2953 bytes, and small letters need one byte each, so 4000 of them can
// never fit. The window must still reach state 2, show its message in place of the code and close
// as usual.
void TestResultCode::codeThatCannotBeEncoded()
{
    EndOfRun run;
    Driver& d = run.d;
    d.scene.options = {0, QString(4000, u'x')};
    run.open();
    run.validate(QStringLiteral("dupont"), QStringLiteral("Zoé"), false);
    QCOMPARE(d.state(QStringLiteral("codeQR")), 2);
    QVERIFY(!d.find(QStringLiteral("codeQR.sp")));
    // The window's own pointer must be empty as well, not just the stage.
    QVERIFY(!d.scene.resultCode->sp);
    QCOMPARE(d.text(QStringLiteral("codeQR.alerte")), QStringLiteral("Le code n'a pas pu être créé."));
    QVERIFY(d.shoot(shotName("no-code")));
    run.close(QStringLiteral("codeQR.btQuitter"));
    run.checkNothingLeft();
}

void TestResultCode::stageClasses_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::newRow("4:3") << QSize(1024, 768);
    QTest::newRow("16:10") << QSize(1280, 800);
    QTest::newRow("21:9") << QSize(2560, 1080);
    QTest::newRow("5:4") << QSize(1280, 1024);
}

// Plays input, code, correction and refusal on each stage shape, keeping a picture of each for the
// eye. Sizes are checked relative to the stage: a button of 6 % is at least 46.08 high on 768 and
// 64.8 on 1080.
void TestResultCode::stageClasses()
{
    QFETCH(QSize, stage);
    EndOfRun run(stage);
    Driver& d = run.d;
    const QString size = QStringLiteral("%1x%2").arg(stage.width()).arg(stage.height());
    run.open();
    const QRectF window = d.bounds(QStringLiteral("codeQR"));
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(stage)).contains(window));
    QVERIFY(window.height() <= stage.height() / 2.0 + 0.01);
    QVERIFY(d.bounds(QStringLiteral("codeQR.btValider")).height() >= 0.06 * stage.height());

    run.enter(QStringLiteral("codeQR.ch_Nom"), QStringLiteral("Dupont"), true);
    run.enter(QStringLiteral("codeQR.ch_Prenom"), QStringLiteral("Zoe"), true);
    QVERIFY(d.shoot(shotName(size + "-input")));
    QVERIFY(d.click(QStringLiteral("codeQR.btValider")));
    QVERIFY(d.bounds(QStringLiteral("codeQR.btModifier")).height() >= 0.06 * stage.height());
    QCOMPARE(run.decodeStage(shotName(size + "-code")), QStringLiteral("22;DUPONT;Zoe;Ex.21;20;10;85%"));

    // The longest name fits its field in both states.
    auto fits = [&](const QString& path) {
        // Measures the text against the field's box, so it holds for the input and for the plain
        // text shown with the code.
        TextField* f = run.textField(path);
        return f->textWidth() <= f->box().width();
    };
    // W is among the widest letters, and already a capital, so the decoded name equals the typed
    // one.
    const QString longest(maxNameLength, u'W');
    QVERIFY(d.click(QStringLiteral("codeQR.btModifier")));
    run.enter(QStringLiteral("codeQR.ch_Nom"), longest, true);
    QVERIFY(fits(QStringLiteral("codeQR.ch_Nom")));
    QVERIFY(d.click(QStringLiteral("codeQR.btValider")));
    QVERIFY(fits(QStringLiteral("codeQR.ch_Nom")));
    QCOMPARE(run.decodeStage(shotName(size + "-long")), QStringLiteral("22;%1;Zoe;Ex.21;20;10;85%").arg(longest));

    // Two letters bring the refusal message into the last picture; its wording is compared in
    // nameLengthCheck.
    QVERIFY(d.click(QStringLiteral("codeQR.btModifier")));
    run.enter(QStringLiteral("codeQR.ch_Nom"), QStringLiteral("Li"), true);
    QVERIFY(d.click(QStringLiteral("codeQR.btValider")));
    QVERIFY(d.shoot(shotName(size + "-refused")));
}

QTEST_MAIN(TestResultCode)
#include "tst_resultcode.moc"
