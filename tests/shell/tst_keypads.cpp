/*
 * Presses the keys of the on-screen keypads and checks two results of every press: the text left
 * in the target field and the colour flash on the key. Bench puts one keypad on a stage and points
 * the scene at a target field; the test then arms it through Keypads, and disarming must undo
 * that. Tints remembers a key's colours before a press and names the flash seen after it. Flashes
 * run on the Driver's clock, so a test that wants a key at rest must first advance past the end of
 * the flash.
 */
#include "support/Driver.h"

#include "shell/Keypads.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QTest>

// The on-screen keypads, pressed through the stage as a pupil does.
class TestKeypads : public QObject {
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void keysAnswerMouseDownAnywhereOnThem();
    void flashesReturnToTheKeysOwnColours();
    void refusalShowsOverTheValidateFlash();
    void armingTwiceAddsEachHandlerOnce();
    void disarmingLeavesNoKeyAnswering_data();
    void disarmingLeavesNoKeyAnswering();
};

namespace {

using Arm = void (Keypads::*)(View*);

// A keypad on the stage, registered as "clavier", writing into a target field.
struct Bench {
    // Does by hand what an exercise screen would: sets the stage size, builds and places the pad,
    // registers it and names the field that receives the keys. Arming is left to the tests, as
    // they differ in which arming they need.
    explicit Bench(const QString& view)
    {
        d.scene.largeurScene = 1024;
        d.scene.hauteurScene = 768;
        pad = makeView(view);
        // 0.6 × 768 = 460.8 pixels high, centred on the stage by the next line, so every key can
        // be reached by a press.
        pad->fitHeight(0.6 * 768);
        pad->setPos(512, 384);
        d.scene.stage.add(pad);
        // Registering the name lets the Driver resolve paths such as "clavier.t1". The function
        // holds this Bench's address, so a Bench must stay where it was built.
        d.scene.registerViewField(QStringLiteral("clavier"), [this] { return pad; });
        // The keys write into whatever field textCible points to.
        d.scene.textCible = &target;
    }
    Keypads& keypads() { return *d.scene.claviers; }
    // Null when this keypad has no such key, which disarmingLeavesNoKeyAnswering relies on for
    // tValide.
    View* key(const QString& name) const { return pad->child(name); }
    View* fond(const QString& name) const { return pad->child(name + QStringLiteral(".fond")); }

    Driver d;
    View* pad = nullptr;
    TextField target;
};

// What a key shows after a press, read from the tints of its parts; "none" when they are
// as they were before it.
struct Tints {
    // Both parts must exist, as they are read at once. Members are initialised in the order of
    // their declaration, so fond and val have to stay declared before the tints that are read
    // through them.
    explicit Tints(View* key) : fond(key->child(u"fond")), val(key->child(u"val")),
        fondTint(fond->tintColor(), fond->tintAmount()), valTint(val->tintColor(), val->tintAmount()) {}
    View* fond;
    View* val;
    std::pair<QColor, double> fondTint, valTint;

    // Reads the key as it is now and compares it with the snapshot, so the snapshot must be taken
    // before the press and with no flash running.
    QString flash() const
    {
        // Has to come first: at rest tDelete is already red and tValide already has the fieldRight
        // colour, so a colour alone does not prove a flash.
        if (std::pair(fond->tintColor(), fond->tintAmount()) == fondTint &&
            std::pair(val->tintColor(), val->tintAmount()) == valTint)
            return QStringLiteral("none");
        const QColor c = fond->tintColor();
        // Digit, comma and sign keys also turn their label fully white; the delete and validate
        // flashes are told by the background alone.
        const bool whiteLabel = val->tintAmount() == 1 && val->tintColor() == Palette::white;
        if (c == Palette::fieldRight && whiteLabel)
            return QStringLiteral("green");
        if (c == Palette::red && whiteLabel)
            return QStringLiteral("red");
        if (c == Palette::darkRed)
            return QStringLiteral("delete");
        if (c == Palette::darkGreen)
            return QStringLiteral("validate");
        // Keeps the unexpected colour in the text, so that a failed comparison prints it.
        return QStringLiteral("other ") + c.name();
    }
};

// The mark shown while nothing is entered. It is not content: it does not count towards the limit,
// and the first digit replaces it.
const QString empty = QStringLiteral("...");

}  // namespace

void TestKeypads::keySequences_data()
{
    QTest::addColumn<QString>("view");
    // The number picks the arming function in keySequences.
    QTest::addColumn<int>("arming");  // 3: activeClavierNum3, 4: activeClavierNum4, 5: activeClavierMoins
    QTest::addColumn<int>("maxChar");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys");
    // This list and the flashes run parallel to keys: entry i belongs to key i, so all three need
    // the same length.
    QTest::addColumn<QStringList>("texts");    // the target after each key
    QTest::addColumn<QStringList>("flashes");  // what each key shows

    const QString c3 = QStringLiteral("Clavier3"), cv = QStringLiteral("ClavierVirgule"),
                  cm = QStringLiteral("ClavierMoins");
    // With room for two characters, "1" and "12" are accepted with a green flash; the third digit
    // leaves "12" and flashes red.
    QTest::newRow("limit 2: the third digit is refused")
        << c3 << 3 << 2 << empty << QStringList{"t1", "t2", "t3"} << QStringList{"1", "12", "12"}
        << QStringList{"green", "green", "red"};
    // "12" loses a digit, then the last digit gives way to the mark. Deleting at the mark does
    // nothing and does not even flash.
    QTest::newRow("delete back to the mark, then nothing")
        << c3 << 3 << 2 << QStringLiteral("12") << QStringList{"tDelete", "tDelete", "tDelete"}
        << QStringList{"1", empty, empty} << QStringList{"delete", "delete", "none"};
    QTest::newRow("a digit replaces the mark left by delete")
        << c3 << 3 << 2 << empty << QStringList{"t4", "tDelete", "t0"} << QStringList{"4", empty, "0"}
        << QStringList{"green", "delete", "green"};
    QTest::newRow("limit 1: a second digit is refused")
        << c3 << 3 << 1 << empty << QStringList{"t7", "t8"} << QStringList{"7", "7"} << QStringList{"green", "red"};
    // The keypad only flashes here; judging the answer is left to whoever else listens to the key.
    QTest::newRow("validate changes nothing")
        << c3 << 3 << 2 << QStringLiteral("4") << QStringList{"tValide"} << QStringList{"4"}
        << QStringList{"validate"};
    // A comma with no digit before it, or a second comma, is ignored without a flash. The comma
    // counts in the length: "3,145" has five characters, so the next digit is refused in red.
    QTest::newRow("comma rules, limit 5")
        << cv << 4 << 5 << empty << QStringList{"tVirgule", "t3", "tVirgule", "tVirgule", "t1", "t4", "t5", "t6"}
        << QStringList{empty, "3", "3,", "3,", "3,1", "3,14", "3,145", "3,145"}
        << QStringList{"none", "green", "green", "none", "green", "green", "green", "red"};
    // Unlike a misplaced comma, one that finds no room shows the red refusal.
    QTest::newRow("comma on a full field is refused")
        << cv << 4 << 2 << QStringLiteral("12") << QStringList{"tVirgule"} << QStringList{"12"}
        << QStringList{"red"};
    // The sign needs a number to act on, so it is refused at the mark; after that it goes on and
    // off in turn: "5", "-5", "5".
    QTest::newRow("sign rules, limit 4")
        << cm << 5 << 4 << empty << QStringList{"tMoins", "t5", "tMoins", "tMoins"}
        << QStringList{empty, "5", "-5", "5"} << QStringList{"red", "green", "green", "green"};
    // "-5" fills both places, and a full field refuses the sign key even though taking the sign
    // off would shorten the text. Delete still works and leaves a lone "-" on the way to the mark.
    QTest::newRow("sign on a full field, limit 2")
        << cm << 5 << 2 << empty << QStringList{"t5", "tMoins", "tMoins", "tDelete", "tDelete"}
        << QStringList{"5", "-5", "-5", "-", empty} << QStringList{"green", "green", "red", "delete", "delete"};
    // Taking the sign off "-" would leave nothing, so the mark returns and the next digit replaces
    // it.
    QTest::newRow("the sign taken off a lone sign leaves the mark")
        << cm << 5 << 2 << empty << QStringList{"t5", "tMoins", "tDelete", "tMoins", "t3"}
        << QStringList{"5", "-5", "-", empty, "3"} << QStringList{"green", "green", "delete", "green", "green"};
    // "-12" is already three characters long, so the digit 3 is refused.
    QTest::newRow("sign counts in the length")
        << cm << 5 << 3 << empty << QStringList{"t1", "tMoins", "t2", "t3"} << QStringList{"1", "-1", "-12", "-12"}
        << QStringList{"green", "green", "green", "red"};
}

void TestKeypads::keySequences()
{
    QFETCH(QString, view);
    QFETCH(int, arming);
    QFETCH(int, maxChar);
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, flashes);

    Bench b(view);
    // Any number other than 3 or 4 selects the sign keypad, so a new kind of row needs its own
    // branch here.
    const Arm arm = arming == 3   ? &Keypads::activeClavierNum3
                    : arming == 4 ? &Keypads::activeClavierNum4
                                  : &Keypads::activeClavierMoins;
    (b.keypads().*arm)(b.pad);
    // Set after arming and still obeyed: the limit in force is the one at the time of the press.
    b.d.scene.maxChar = maxChar;
    b.target.setText(start);
    for (int i = 0; i < keys.size(); ++i) {
        const Tints before(b.key(keys[i]));
        QVERIFY2(b.d.click(QStringLiteral("clavier.") + keys[i]), qPrintable(b.d.error()));
        QCOMPARE(b.target.text(), texts[i]);
        // Read before the clock moves, as a flash takes its full colour at the press itself.
        QCOMPARE(before.flash(), flashes[i]);
        // Without this pause the next snapshot of the same key would be taken in mid-flash. A
        // flash is over within 0.85 s.
        b.d.advance(1000);  // every flash over before the next key
    }
}

void TestKeypads::keysAnswerMouseDownAnywhereOnThem()
{
    Bench b(QStringLiteral("ClavierNum"));
    b.keypads().activeClavierNum(b.pad);
    b.target.setText(empty);
    // The label lies over the key's centre: the press still belongs to the key, on the way down.
    QVERIFY2(b.d.press(QStringLiteral("clavier.t6.val")), qPrintable(b.d.error()));
    // The digit is there before the release, and the release must not add a second one.
    QCOMPARE(b.target.text(), QStringLiteral("6"));
    b.d.release(QStringLiteral("clavier.t6.val"));
    QCOMPARE(b.target.text(), QStringLiteral("6"));
    // Arming gives the keys the hand cursor; disarming takes it away again.
    QVERIFY(b.key(QStringLiteral("t6"))->handCursor());
    QCOMPARE(b.d.text(QStringLiteral("clavier.t6.val")), QStringLiteral("6"));
}

void TestKeypads::flashesReturnToTheKeysOwnColours()
{
    Bench b(QStringLiteral("Clavier3"));
    b.keypads().activeClavierNum3(b.pad);
    b.d.scene.maxChar = 2;
    b.target.setText(empty);
    // Three presses with no time between them, so the three flashes run side by side and none may
    // disturb another.
    b.d.click(QStringLiteral("clavier.t2"));
    b.d.click(QStringLiteral("clavier.tDelete"));
    b.d.click(QStringLiteral("clavier.tValide"));

    b.d.advance(290);  // held for 0.3 s
    QCOMPARE(b.fond(QStringLiteral("t2"))->tintAmount(), 1.0);
    QCOMPARE(b.fond(QStringLiteral("tDelete"))->tintColor(), Palette::darkRed);
    // 290 + 260 = 550 ms after the presses. The wide range below checks only that the tint is on
    // its way out, not the exact curve.
    b.d.advance(260);  // halfway back
    const double half = b.fond(QStringLiteral("t2"))->tintAmount();
    QVERIFY2(half > 0.2 && half < 0.8, qPrintable(QString::number(half)));
    b.d.advance(300);  // 0.85 s: back
    // A digit key returns to no tint at all, whereas tDelete and tValide below return to tints of
    // their own; clearing every key to zero would lose those.
    QCOMPARE(b.fond(QStringLiteral("t2"))->tintAmount(), 0.0);
    QCOMPARE(b.key(QStringLiteral("t2"))->child(u"val")->tintAmount(), 0.0);
    QCOMPARE(b.fond(QStringLiteral("tDelete"))->tintColor(), Palette::red);
    QCOMPARE(b.fond(QStringLiteral("tValide"))->tintColor(), Palette::fieldRight);
    // No animation may linger once the colours are back.
    QCOMPARE(b.d.tweensRunning(), 0);

    // A press during a flash starts it again from its beginning.
    b.target.setText(QStringLiteral("1"));
    // With the limit at 2 this makes "13" and fills the field, so the second press on the same key
    // is a refusal.
    b.d.click(QStringLiteral("clavier.t3"));
    b.d.advance(250);
    b.d.click(QStringLiteral("clavier.t3"));  // refused: the field is full
    // 500 ms after the first press, whose flash alone would be fading by now, but only 250 ms
    // after the second: the full red shows that the flash was restarted.
    b.d.advance(250);
    QCOMPARE(b.fond(QStringLiteral("t3"))->tintColor(), Palette::red);
    QCOMPARE(b.fond(QStringLiteral("t3"))->tintAmount(), 1.0);
}

void TestKeypads::refusalShowsOverTheValidateFlash()
{
    Bench b(QStringLiteral("Clavier3"));
    b.keypads().activeClavierNum3(b.pad);
    // The exercise listens after arming: the shared flash has run when its check runs.
    QColor seenByCheck;
    // Qt calls handlers in the order they were connected, so this one must be connected after the
    // arming to see the keypad's own flash already in place.
    QObject::connect(b.key(QStringLiteral("tValide")), &View::pressed, &b.target, [&] {
        seenByCheck = b.fond(QStringLiteral("tValide"))->tintColor();
        b.keypads().refuseValidation(b.pad);
    });
    b.target.setText(empty);
    b.d.click(QStringLiteral("clavier.tValide"));
    QCOMPARE(seenByCheck, Palette::darkGreen);
    // The refusal replaces the green within the same press, and the steps below check that the
    // earlier flash does not come back over it.
    QCOMPARE(b.fond(QStringLiteral("tValide"))->tintColor(), Palette::darkRed);
    b.d.advance(290);
    QCOMPARE(b.fond(QStringLiteral("tValide"))->tintColor(), Palette::darkRed);
    b.d.advance(600);
    // 890 ms after the press the key has its own colour again, not one of the flash colours it
    // wore when the refusal began.
    QCOMPARE(b.fond(QStringLiteral("tValide"))->tintColor(), Palette::fieldRight);
    // Refusing an answer leaves the entry alone.
    QCOMPARE(b.target.text(), empty);
}

void TestKeypads::armingTwiceAddsEachHandlerOnce()
{
    Bench b(QStringLiteral("ClavierVirgule"));
    b.keypads().activeClavierNum4(b.pad);
    b.keypads().activeClavierNum4(b.pad);
    b.d.scene.maxChar = 5;
    b.target.setText(empty);
    // The text would betray a doubled handler: "1" would become "11", and one delete would take
    // two characters. Run once each, the four keys give "1", "1,", "1,5" and "1,".
    b.d.click(QStringLiteral("clavier.t1"));
    b.d.click(QStringLiteral("clavier.tVirgule"));
    b.d.click(QStringLiteral("clavier.t5"));
    b.d.click(QStringLiteral("clavier.tDelete"));
    QCOMPARE(b.target.text(), QStringLiteral("1,"));
    // One disarming undoes both armings.
    b.keypads().desactiveClavierNum4(b.pad);
    // Nothing else listens on this bench, so after disarming no part of the pad may take presses.
    for (View* key : b.pad->childViews())
        QVERIFY2(!key->takesPresses(), qPrintable(key->name()));
}

void TestKeypads::disarmingLeavesNoKeyAnswering_data()
{
    QTest::addColumn<QString>("view");
    // Must be one of the keys of the map in the test; at() throws on any other number.
    QTest::addColumn<int>("kind");  // 1 Num, 3 Num3, 4 Num4, 5 Moins
    QTest::addColumn<QStringList>("armedKeys");
    const QStringList digits{"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "tDelete"};
    QTest::newRow("digits and delete") << QStringLiteral("ClavierNum") << 1 << digits;
    QTest::newRow("with validate") << QStringLiteral("Clavier3") << 3 << digits + QStringList{"tValide"};
    QTest::newRow("with comma") << QStringLiteral("ClavierVirgule") << 4
                                << digits + QStringList{"tValide", "tVirgule"};
    QTest::newRow("with sign") << QStringLiteral("ClavierMoins") << 5 << digits + QStringList{"tValide", "tMoins"};
}

void TestKeypads::disarmingLeavesNoKeyAnswering()
{
    QFETCH(QString, view);
    QFETCH(int, kind);
    QFETCH(QStringList, armedKeys);

    Bench b(view);
    Keypads& k = b.keypads();
    // Pairs each arming with the disarming that must undo it completely.
    const std::map<int, std::pair<Arm, Arm>> pairs{
        {1, {&Keypads::activeClavierNum, &Keypads::desactiveClavierNum}},
        {3, {&Keypads::activeClavierNum3, &Keypads::desactiveClavierNum3}},
        {4, {&Keypads::activeClavierNum4, &Keypads::desactiveClavierNum4}},
        {5, {&Keypads::activeClavierMoins, &Keypads::desactiveClavierMoins}},
    };
    const auto [arm, disarm] = pairs.at(kind);

    // Another listener on the validate key (the exercise's) is not the keypad's to remove.
    int checks = 0;
    // The plain digit keypad may have no validate key, hence the test for null.
    if (View* ok = b.key(QStringLiteral("tValide")))
        QObject::connect(ok, &View::pressed, &b.target, [&] { ++checks; });

    (k.*arm)(b.pad);
    QStringList answering;
    // Asks the whole pad and not just the expected keys, so a key armed by mistake is found too.
    // Both lists are sorted because the order of the children does not matter.
    for (View* key : b.pad->childViews())
        if (key->takesPresses())
            answering << key->name();
    answering.sort();
    QStringList expected = armedKeys;
    expected.sort();
    QCOMPARE(answering, expected);
    // Arming must leave each label with the digit of its key, t0 to t9.
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(b.d.text(QStringLiteral("clavier.t%1.val").arg(d)), QString::number(d));

    (k.*disarm)(b.pad);
    for (const QString& name : armedKeys) {
        View* key = b.key(name);
        // Asks the keypad and not takesPresses(), because tValide may still take presses for the
        // other listener.
        QVERIFY2(!k.isArmed(key), qPrintable(name));
        // Disarmed keys stay on show; they only stop answering.
        QVERIFY2(b.d.visible(QStringLiteral("clavier.") + name), qPrintable(name));
        QVERIFY(!key->handCursor());
    }
    if (View* ok = b.key(QStringLiteral("tValide"))) {
        const Tints before(ok);
        QVERIFY(b.d.click(QStringLiteral("clavier.tValide")));
        // The other listener ran exactly once, so disarming removed the keypad's own handlers
        // only.
        QCOMPARE(checks, 1);
        // No flash: the keypad's share in the validate key is gone while the press itself still
        // arrives.
        QCOMPARE(before.flash(), QStringLiteral("none"));
    }
}

QTEST_MAIN(TestKeypads)
#include "tst_keypads.moc"
