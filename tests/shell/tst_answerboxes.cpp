/*
 * Drives a row of fraction boxes by presses, keypad digits and a stepped clock, then checks the
 * boxes, the typing target and the instruction line. A Row holds the driver, the views handed out
 * and the AnswerBoxes under test; begin() must configure it before anything else, and fillAll()
 * completes the fields so that a further box can be asked for. Views are looked up by dotted path,
 * such as affichage.boite2.num. Fades, moves and copied text need the clock to advance before they
 * are read.
 */
#include "shell/AnswerBoxes.h"
#include "support/Driver.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QTest>

// The row of answer boxes on its own, configured as an exercise would: limits and parking,
// the keypad target, the arrow labels, alerts, and what stays after the row is judged.
class TestAnswerBoxes : public QObject {
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void removingTheTargetsBox();
    void labelsShowWhatIsTyped();
    void newAlertRestarts();
    void judgedRowAnswersNothing();

private:
    struct Row {
        Driver d{{QSize(1024, 768), 1, QStringLiteral("Linux")}};
        QList<QPointer<View>> views;
        std::unique_ptr<AnswerBoxes> boxes;
        QString refusal;  // what the step rule answers
        ~Row()
        {
            // The boxes go while the driver and the views they were given still exist. A view
            // already deleted, such as a removed box, has left a null QPointer in the list rather
            // than a dangling pointer.
            boxes.reset();
            for (auto& v : views)
                d.scene.removeField(v);
        }
    };
    static void begin(Row& r, const QString& kind, bool steps, int maxBoxes);
    static void fillAll(Row& r, const QString& digit);
};

// Both lambdas keep a reference to the Row, so it must stay where it is for as long as the boxes
// live. The first one records the views that the Row's destructor later takes out of the scene.
void TestAnswerBoxes::begin(Row& r, const QString& kind, bool steps, int maxBoxes)
{
    r.d.start();
    r.boxes = std::make_unique<AnswerBoxes>(r.d.scene, [&r](View* v) {
        r.d.scene.stage.add(v);
        r.views << v;
    });
    AnswerBoxes::Setup s;
    // BM2 alone has the two arrow labels, val1 and val2. Both kinds pass 190, the x where an
    // offered btPlus is expected to stand.
    s.kind = kind == u"BM2" ? AnswerBoxes::Kind{kind, {"num", "deno"}, {"val1", "val2"}, 190, 30}
                            : AnswerBoxes::Kind{kind, {"num", "deno"}, {}, 190, 0};
    s.steps = steps;
    s.maxBoxes = maxBoxes;
    s.instruction = QStringLiteral("Consigne");
    // The rule reads the refusal when a step is asked for, so a test can set it after begin().
    s.stepRule = [&r] { return r.refusal; };
    View* first = makeView(QStringLiteral("Boite1"));
    // The given fraction is not counted in boxes(): the answers start at boite2, with a list of
    // one.
    ScenePrincipale::writeFractionSimple(first, 24, 36);
    r.boxes->begin(first, s);
    r.d.advance(600);  // the row fades in
}

// Fills every empty field of the row.
void TestAnswerBoxes::fillAll(Row& r, const QString& digit)
{
    // The list covers both kinds; on a BM3 box the passage lookups give null and are skipped.
    // Fields that already hold something are left alone, so a second call completes just the
    // newest box.
    const QStringList fields = {"num", "deno", "passage.val1", "passage.val2"};
    for (const auto& box : r.boxes->boxes())
        for (const QString& f : fields)
            if (auto* t = box->childAs<TextField>(f); t && t->text() == AnswerBoxes::emptyText) {
                // The field must be pressed first, since the keypad types into the current target.
                // A failed check here leaves this helper but not the test that called it.
                QVERIFY(r.d.click(QStringLiteral("affichage.%1.%2").arg(box->name(), f)));
                QVERIFY(r.d.click(QStringLiteral("clavier3.t") + digit));
                // Gives the arrow labels time to copy each other, so that val2 is no longer empty
                // once val1 is typed and does not get a second digit.
                r.d.advance(20);
            }
}

void TestAnswerBoxes::limits_data()
{
    QTest::addColumn<bool>("steps");
    QTest::addColumn<int>("maxBoxes");
    QTest::newRow("no steps") << false << 1;
    QTest::newRow("up to 4") << true << 4;
    QTest::newRow("up to 5") << true << 5;
}

// Each turn of the loop expects k boxes, checks the last one, then adds another. With a maximum of
// 4, btPlus is offered at k = 1, 2 and 3; at 4 it is parked and the loop stops.
void TestAnswerBoxes::limits()
{
    QFETCH(bool, steps);
    QFETCH(int, maxBoxes);
    Row r;
    begin(r, QStringLiteral("BM3"), steps, maxBoxes);
    for (int k = 1; k <= maxBoxes; ++k) {
        const auto& list = r.boxes->boxes();
        QCOMPARE(int(list.size()), k);
        View* last = list.last();
        View* plus = last->child(u"btPlus");
        View* moins = last->child(u"btMoins");
        const bool offered = steps && k < maxBoxes;
        QCOMPARE(plus->takesPresses(), offered);
        QCOMPARE(plus->x(), offered ? 190.0 : AnswerBoxes::parkedX);
        QCOMPARE(plus->alpha(), offered ? 1.0 : 0.0);
        // The first answer box cannot be removed, so at k = 1 its btMoins stays off even when
        // steps are allowed.
        QCOMPARE(moins->takesPresses(), steps && k > 1);
        // Earlier boxes keep their buttons parked, drawn under their card.
        for (int i = 0; i + 1 < k; ++i)
            QVERIFY(!list[i]->child(u"btPlus")->takesPresses() && !list[i]->child(u"btMoins")->takesPresses());
        QCOMPARE(r.d.scene.textCible, last->child(u"num"));
        if (!offered)
            break;
        // Called directly rather than through btPlus, to reach the refusal of incomplete fields
        // itself.
        r.boxes->addBox();  // an empty field: refused
        QCOMPARE(int(list.size()), k);
        QCOMPARE(r.d.text(QStringLiteral("consigne51")),
                 QStringLiteral("Complète les champs avant d'ajouter une autre étape ! "));
        // The digit changes with the step: 8 in the first box, 7 in the second, and so on.
        fillAll(r, QString::number(9 - k));
        QVERIFY(r.d.click(QStringLiteral("affichage.%1.btPlus").arg(last->name())));
        r.d.advance(600);
    }
    // The row may take nine tenths of the stage, 921.6 of 1024, with half a pixel of tolerance.
    QVERIFY(r.d.bounds(QStringLiteral("affichage")).width() <= 0.9 * 1024 + 0.5);
}

void TestAnswerBoxes::removingTheTargetsBox()
{
    Row r;
    begin(r, QStringLiteral("BM3"), true, 5);
    // Two rounds take the row from one box to three, boite2 to boite4, with 5 in the fields of the
    // first two.
    for (int k = 0; k < 2; ++k) {
        fillAll(r, QStringLiteral("5"));
        r.boxes->addBox();
    }
    QCOMPARE(r.boxes->boxes().size(), 3);
    // A step refused by the rule adds nothing.
    fillAll(r, QStringLiteral("4"));
    // The fields are complete by now, so the refusal can come from the rule alone, and its own
    // text is shown.
    r.refusal = QStringLiteral("Non !");
    r.boxes->addBox();
    QCOMPARE(r.boxes->boxes().size(), 3);
    QCOMPARE(r.d.text(QStringLiteral("consigne51")), QStringLiteral("Non !"));

    // Puts the target inside the box about to go, which forces the row to choose another.
    QVERIFY(r.d.click(QStringLiteral("affichage.boite4.deno")));
    QVERIFY(r.d.click(QStringLiteral("affichage.boite4.btMoins")));
    r.d.advance(400);
    QVERIFY(!r.d.find(QStringLiteral("affichage.boite4")));
    QCOMPARE(r.d.scene.textCible, r.d.find(QStringLiteral("affichage.boite3.num")));
    QCOMPARE(r.d.find(QStringLiteral("affichage.boite3.fond_num"))->tintColor(), Palette::white);
    QCOMPARE(r.d.find(QStringLiteral("affichage.boite3.btPlus"))->x(), 190.0);
    QVERIFY(r.d.find(QStringLiteral("affichage.boite3.btMoins"))->takesPresses());
    // Typing goes to the new target only.
    QVERIFY(r.d.click(QStringLiteral("clavier3.t7")));
    // The 5 typed earlier is kept and the 7 is appended to it.
    QCOMPARE(r.d.text(QStringLiteral("affichage.boite3.num")), QStringLiteral("57"));
    // Back to a single box: nothing more to remove, but room to add again.
    QVERIFY(r.d.click(QStringLiteral("affichage.boite3.btMoins")));
    r.d.advance(400);
    QVERIFY(!r.d.find(QStringLiteral("affichage.boite2.btMoins"))->takesPresses());
    QVERIFY(r.d.find(QStringLiteral("affichage.boite2.btPlus"))->takesPresses());
    QCOMPARE(r.d.scene.textCible, r.d.find(QStringLiteral("affichage.boite2.num")));
}

// The two arrow labels mirror each other in both directions: 6 typed in val2 appears in val1, then
// 2 typed in val1 makes 62, which must reach val2.
void TestAnswerBoxes::labelsShowWhatIsTyped()
{
    Row r;
    begin(r, QStringLiteral("BM2"), true, 5);
    QVERIFY(r.d.click(QStringLiteral("affichage.boite2.passage.val2")));
    QVERIFY(r.boxes->clicPassage());
    QVERIFY(r.d.click(QStringLiteral("clavier3.t6")));
    r.d.advance(20);
    QCOMPARE(r.d.text(QStringLiteral("affichage.boite2.passage.val1")), QStringLiteral("6"));
    QVERIFY(r.d.click(QStringLiteral("affichage.boite2.passage.val1")));
    QVERIFY(r.d.click(QStringLiteral("clavier3.t2")));
    // Leaving the label at once still carries what was typed.
    QVERIFY(r.d.click(QStringLiteral("affichage.boite2.num")));
    // clicPassage() tells whether the target is an arrow label, so it turns false once num is
    // pressed.
    QVERIFY(!r.boxes->clicPassage());
    r.d.advance(400);
    QCOMPARE(r.d.text(QStringLiteral("affichage.boite2.passage.val2")), QStringLiteral("62"));
    QCOMPARE(r.d.text(QStringLiteral("affichage.boite2.passage.val1")), QStringLiteral("62"));
    QCOMPARE(r.d.find(QStringLiteral("affichage.boite2.passage.val1"))->tintColor(), Palette::white);
    QCOMPARE(r.d.find(QStringLiteral("affichage.boite2.num"))->tintColor(), Palette::blue);
}

// An alert holds, fades, then gives way to the instruction, and a second alert must start that
// course afresh. At the first check 3400 ms have passed since the first alert but 1900 since the
// second, which must still be fully opaque; at 2250 it is fading, and at 3150 the instruction is
// back.
void TestAnswerBoxes::newAlertRestarts()
{
    Row r;
    begin(r, QStringLiteral("BM3"), false, 1);
    r.boxes->setAlert(QStringLiteral("Premier"));
    QCOMPARE(r.d.scene.consigne51->color(), Palette::red);
    r.d.advance(1500);
    r.boxes->setAlert(QStringLiteral("Second"));
    r.d.advance(1900);
    QCOMPARE(r.d.text(QStringLiteral("consigne51")), QStringLiteral("Second"));
    QCOMPARE(r.d.scene.consigne51->alpha(), 1.0);
    r.d.advance(350);  // fading out
    QVERIFY(r.d.scene.consigne51->alpha() < 1.0);
    r.d.advance(900);
    QCOMPARE(r.d.text(QStringLiteral("consigne51")), QStringLiteral("Consigne"));
    QCOMPARE(r.d.scene.consigne51->color(), Palette::band);
    QCOMPARE(r.d.scene.consigne51->alpha(), 1.0);
    // The line stays centred whatever it says.
    QCOMPARE(r.d.bounds(QStringLiteral("consigne51")).center().x(), 512.0);
}

void TestAnswerBoxes::judgedRowAnswersNothing()
{
    Row r;
    begin(r, QStringLiteral("BM2"), true, 5);
    fillAll(r, QStringLiteral("3"));
    r.boxes->addBox();
    // Shows that callbacks were running beforehand, so that the count of zero after freeze() means
    // something.
    QVERIFY(r.d.frameCallbacks() >= 2);
    // Leaves an alert under way, so freeze() has to put the instruction back at once, without the
    // clock moving.
    r.boxes->setAlert(QStringLiteral("Attention"));
    r.boxes->freeze();
    QVERIFY(!r.d.scene.clavier3);
    QVERIFY(!r.d.scene.textCible);
    QCOMPARE(r.d.text(QStringLiteral("consigne51")), QStringLiteral("Consigne"));
    QCOMPARE(r.d.frameCallbacks(), 0);
    QCOMPARE(r.d.callsPending(), 0);
    for (const auto& box : r.boxes->boxes())
        for (auto n : {u"num", u"deno", u"passage.val1", u"btPlus", u"btMoins"})
            QVERIFY(!box->child(n)->takesPresses());
    // The correction takes the free height under the row.
    View* c = makeView(QStringLiteral("Correc51"));
    // Recorded in the Row's views too, so that it is taken out of the scene with the rest.
    r.d.scene.stage.add(c);
    r.views << c;
    r.boxes->placeBelowRow(c);
    // The correction must lie between the bottom of the row and the stage's lower edge at 768,
    // centred on half of 1024.
    const QRectF placed = c->stageBounds();
    QVERIFY(placed.top() >= r.d.bounds(QStringLiteral("affichage")).bottom());
    QVERIFY(placed.bottom() <= 768);
    QCOMPARE(placed.center().x(), 512.0);
}

QTEST_MAIN(TestAnswerBoxes)
#include "tst_answerboxes.moc"
