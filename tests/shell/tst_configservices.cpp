/*
 * Builds a configuration panel and presses its parts, then checks the values left in the scene
 * (nbQuestions, niveau, options) against the tints, texts and knob positions shown. Panel fills in
 * the scene state and connects the sliders, while a test arms the question and level boxes itself
 * with the initBox calls and disarms them with the deleteBox calls. A press changes the scene's
 * value at once; tints, fades and slides follow with the clock, so tests advance it before reading
 * their end state.
 */
#include "support/Driver.h"

#include "shell/ConfigServices.h"
#include "views/Kit.h"
#include "views/Palette.h"

#include <QTest>

// What every configuration panel shares: the title, the boxes and the sliders.
class TestConfigServices : public QObject {
    Q_OBJECT

private slots:
    void untouchedBoxesGiveTheDefaults();
    void pressingAChoice_data();
    void pressingAChoice();
    void levelThreeThenOne();
    void disarmedBoxesIgnorePresses();
    void sliderPressedTwice_data();
    void sliderPressedTwice();
    void titleFits_data();
    void titleFits();
};

namespace {

// A panel as the exercises draw theirs, in `menu`, with both boxes, the level text and two
// sliders armed as the panels of exercises 51 and 63 arm theirs.
struct Panel {
    // The stage size goes into the driver's options first, then into the scene with the screen
    // class derived from it, because the panel below is sized and placed from the scene's own
    // width and height.
    explicit Panel(QSize stage = {1024, 768}) : d(options(stage))
    {
        ScenePrincipale& s = d.scene;
        s.largeurScene = stage.width();
        s.hauteurScene = stage.height();
        ScenePrincipale::screenClass(s.largeurScene, s.hauteurScene, s.ecranLarge, s.ecranXLarge);
        s.formatTitre = TextFormat{Fonts::mulish(), Palette::green};
        auto* p = new View(QStringLiteral("Menu"));
        p->add(Kit::card(QStringLiteral("fond"), QSizeF(900, 460), Palette::white, 40));
        p->add(Kit::questionBox())->setPos(230, 120);
        p->add(Kit::levelBox())->setPos(230, 320);
        p->add(Kit::levelInfo(QSizeF(400, 120), QStringLiteral("Choisis un niveau.")))->setPos(450, 260);
        p->add(Kit::slider(QStringLiteral("btradio01")))->setPos(620, 120);
        p->add(Kit::slider(QStringLiteral("btradio02")))->setPos(760, 120);
        // The panel is centred on its origin so that setPos() places its middle; titleFits()
        // relies on this to find its top edge. On a 768 high stage the panel is 537.6 high around
        // y = 384, so its top is at 115.2.
        Kit::centred(p);
        p->fitHeight(0.7 * s.hauteurScene);
        p->setPos(s.largeurScene / 2, s.hauteurScene / 2);
        s.stage.add(p);
        s.menu = p;
        // One text per level, in order: level 3 shows the third entry.
        s.arrayInfoNiveau = {QStringLiteral("Niveau facile"), QStringLiteral("Niveau moyen"),
                             QStringLiteral("Niveau difficile")};
        // The last two entries, at indexes 3 and 4, are the sliders' options; they start false to
        // agree with knobs that start at the off end.
        s.options = {0, 10, 1, false, false};
        QObject::connect(p->child(u"btradio01"), &View::pressed, s.config.get(), &ConfigServices::switchReductible);
        QObject::connect(p->child(u"btradio02"), &View::pressed, s.config.get(), &ConfigServices::switchRelatife);
    }
    // Static because it runs while the driver is being initialised, before the panel has any
    // usable member.
    static Driver::Options options(QSize stage)
    {
        Driver::Options o;
        o.stage = stage;
        return o;
    }
    // A press on the centre of a part of the panel, whatever takes it there.
    void pressOn(const QString& path)
    {
        // Clicks a place on the stage rather than a named view, so a label or a disarmed button
        // can be aimed at as well.
        const QPointF at = d.bounds(path).center();
        d.clickAt(at);
    }
    ConfigServices& config() { return *d.scene.config; }
    // Adds the menu prefix itself, whereas pressOn() and the driver's own lookups need the full
    // path.
    View* part(const QString& path) const { return d.find(QStringLiteral("menu.") + path); }

    Driver d;
};

// A view with no tint amount still has a tint colour, which shows nowhere; it reads as "none" so
// that an untouched button is told apart from a grey one.
QString tintOf(const View* v) { return v->tintAmount() == 0 ? QStringLiteral("none") : v->tintColor().name(); }

}  // namespace

void TestConfigServices::untouchedBoxesGiveTheDefaults()
{
    Panel p;
    // Another exercise left other values.
    p.d.scene.nbQuestions = 20;
    // Both leftovers differ from the defaults, so the checks below fail unless arming the boxes
    // resets them.
    p.d.scene.niveau = 3;
    p.config().initBoxQuestions();
    p.config().initBoxNiveau();
    QCOMPARE(p.d.scene.nbQuestions, 10.0);
    QCOMPARE(p.d.scene.niveau, 1);
    QCOMPARE(tintOf(p.part(QStringLiteral("boxQuestions.q10"))), Palette::orange.name());
    // Before a press the unchosen buttons have no tint at all; they turn grey once a choice is
    // pressed in their box.
    QCOMPARE(tintOf(p.part(QStringLiteral("boxQuestions.q05"))), QStringLiteral("none"));
    QCOMPARE(tintOf(p.part(QStringLiteral("boxQuestions.q20"))), QStringLiteral("none"));
    QCOMPARE(tintOf(p.part(QStringLiteral("boxNiveaux.n1"))), Palette::green.name());
    QCOMPARE(p.d.text(QStringLiteral("menu.txt_infoNiveau")), QStringLiteral("Choisis un niveau."));
    // Validation reads them and disarms the boxes.
    p.config().deleteBoxQuestions();
    // Disarming must leave the chosen values as they are, since the exercise is configured from
    // them.
    p.config().deleteBoxNiveau();
    QCOMPARE(p.d.scene.nbQuestions, 10.0);
    QCOMPARE(p.d.scene.niveau, 1);
}

// A press recolours the three buttons of its own box and leaves the other box as it was armed.
// Pressing t20 gives grey, grey, red for the questions, while the levels stay green, none, none.
void TestConfigServices::pressingAChoice_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<double>("questions");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("tints");  // q05, q10, q20, n1, n2, n3 after 0.3 s

    const QString g = Palette::grey.name(), green = Palette::green.name(), orange = Palette::orange.name(),
                  red = Palette::red.name();
    QTest::newRow("label t20") << QStringLiteral("boxQuestions.t20") << 20.0 << 1
                               << QStringList{g, g, red, green, "none", "none"};
    // Same outcome as the label: the button and its label are two ways to press one choice.
    QTest::newRow("button q20") << QStringLiteral("boxQuestions.q20") << 20.0 << 1
                                << QStringList{g, g, red, green, "none", "none"};
    QTest::newRow("label t05") << QStringLiteral("boxQuestions.t05") << 5.0 << 1
                               << QStringList{green, g, g, green, "none", "none"};
    QTest::newRow("label t10") << QStringLiteral("boxQuestions.t10") << 10.0 << 1
                               << QStringList{g, orange, g, green, "none", "none"};
    // A level press keeps the 10 questions, with q10 still orange beside two untinted buttons.
    QTest::newRow("label t2") << QStringLiteral("boxNiveaux.t2") << 10.0 << 2
                              << QStringList{"none", orange, "none", g, orange, g};
    QTest::newRow("button n3") << QStringLiteral("boxNiveaux.n3") << 10.0 << 3
                               << QStringList{"none", orange, "none", g, g, red};
}

void TestConfigServices::pressingAChoice()
{
    QFETCH(QString, pressed);
    QFETCH(double, questions);
    QFETCH(int, niveau);
    QFETCH(QStringList, tints);

    Panel p;
    p.config().initBoxQuestions();
    p.config().initBoxNiveau();
    QVERIFY(p.part(QStringLiteral("boxQuestions.q05"))->handCursor());
    p.pressOn(QStringLiteral("menu.") + pressed);
    // Read before the clock moves: the values must not wait for the tints.
    QCOMPARE(p.d.scene.nbQuestions, questions);
    QCOMPARE(p.d.scene.niveau, niveau);
    // Stops once partway through the tints, then goes on to 350 ms in total, past their 0.3 s.
    p.d.advance(150);  // tints on their way
    p.d.advance(200);
    QStringList seen;
    for (const char* b : {"boxQuestions.q05", "boxQuestions.q10", "boxQuestions.q20", "boxNiveaux.n1",
                          "boxNiveaux.n2", "boxNiveaux.n3"})
        seen << tintOf(p.part(QString::fromLatin1(b)));
    QCOMPARE(seen, tints);
}

// A second choice must undo the first completely: n3 goes from red back to grey, and the level
// text is replaced and fades in again.
void TestConfigServices::levelThreeThenOne()
{
    Panel p;
    p.config().initBoxNiveau();
    p.pressOn(QStringLiteral("menu.boxNiveaux.n3"));
    // Partway through the fade the new text is already in place, at an opacity strictly between 0
    // and 1.
    p.d.advance(150);
    auto* info = qobject_cast<TextField*>(p.part(QStringLiteral("txt_infoNiveau")));
    QCOMPARE(info->text(), QStringLiteral("Niveau difficile"));
    QVERIFY(info->alpha() > 0 && info->alpha() < 1);  // fading back in
    p.d.advance(200);
    p.pressOn(QStringLiteral("menu.boxNiveaux.n1"));
    // The press hides the text at once, before the clock moves, so that the new fade starts from
    // nothing.
    QCOMPARE(info->alpha(), 0.0);
    p.d.advance(400);
    QCOMPARE(p.d.scene.niveau, 1);
    QCOMPARE(tintOf(p.part(QStringLiteral("boxNiveaux.n1"))), Palette::green.name());
    QCOMPARE(tintOf(p.part(QStringLiteral("boxNiveaux.n2"))), Palette::grey.name());
    QCOMPARE(tintOf(p.part(QStringLiteral("boxNiveaux.n3"))), Palette::grey.name());
    QCOMPARE(info->text(), QStringLiteral("Niveau facile"));
    QCOMPARE(tintOf(info), Palette::green.name());
    QCOMPARE(info->alpha(), 1.0);
}

void TestConfigServices::disarmedBoxesIgnorePresses()
{
    Panel p;
    // Armed twice (a redo): one disarming is enough.
    p.config().initBoxQuestions();
    // Arming again must not leave a second set of connections that would outlive a single
    // disarming.
    p.config().initBoxQuestions();
    p.config().initBoxNiveau();
    p.config().deleteBoxQuestions();
    p.config().deleteBoxNiveau();
    for (const char* b : {"q05", "q10", "q20"})
        QVERIFY(!p.part(QStringLiteral("boxQuestions.") + QString::fromLatin1(b))->takesPresses());
    for (const char* b : {"n1", "n2", "n3"})
        QVERIFY(!p.part(QStringLiteral("boxNiveaux.") + QString::fromLatin1(b))->takesPresses());
    // Both labels stand for values other than the defaults, 5 questions and level 3, so a press
    // that got through would show below.
    p.pressOn(QStringLiteral("menu.boxQuestions.t05"));
    p.pressOn(QStringLiteral("menu.boxNiveaux.t3"));
    QCOMPARE(p.d.scene.nbQuestions, 10.0);
    QCOMPARE(p.d.scene.niveau, 1);
    // An ignored press starts no animation either.
    QCOMPARE(p.d.tweensRunning(), 0);
}

// A slider decides from where its knob is, not from the stored option. Two presses in the same
// frame both find the knob at the off end, so both switch on; after 100 ms it has left that end
// and the second press switches off.
void TestConfigServices::sliderPressedTwice_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("gapMs");  // between the two presses
    QTest::addColumn<bool>("on");       // at the end

    // Before the slide has moved, the knob still reads off: the second press switches on again.
    QTest::newRow("same frame") << QStringLiteral("btradio01") << 3 << 0.0 << true;
    QTest::newRow("mid-slide") << QStringLiteral("btradio01") << 3 << 100.0 << false;
    QTest::newRow("after the slide") << QStringLiteral("btradio01") << 3 << 400.0 << false;
    QTest::newRow("mid-slide, relative") << QStringLiteral("btradio02") << 4 << 100.0 << false;
    QTest::newRow("same frame, relative") << QStringLiteral("btradio02") << 4 << 0.0 << true;
}

void TestConfigServices::sliderPressedTwice()
{
    QFETCH(QString, slider);
    QFETCH(int, option);
    QFETCH(double, gapMs);
    QFETCH(bool, on);

    Panel p;
    View* knob = p.part(slider + QStringLiteral(".bt"));
    // Off is the knob at minus sliderKnobX and on is the same distance to the other side.
    QCOMPARE(knob->x(), -Kit::sliderKnobX);
    QVERIFY(p.d.click(QStringLiteral("menu.") + slider));
    QCOMPARE(p.d.scene.options[option].toBool(), true);
    p.d.advance(gapMs);
    QVERIFY(p.d.click(QStringLiteral("menu.") + slider));
    // The option follows the second press at once, while the knob may still be on its way.
    QCOMPARE(p.d.scene.options[option].toBool(), on);
    // Long enough for the last slide to finish, so the knob and its tint can be compared exactly.
    p.d.advance(500);
    QCOMPARE(knob->x(), on ? Kit::sliderKnobX : -Kit::sliderKnobX);
    QCOMPARE(knob->tintColor(), on ? Palette::red : Palette::band);
    // The two options are at 3 and 4, so 7 minus one gives the other.
    QCOMPARE(p.d.scene.options[7 - option].toBool(), false);  // the other slider's option
}

// The title grows until its line meets one of two limits. On 1024 by 768 these are 768 wide and
// 61.44 high: the short title meets the height first, the long one the width.
void TestConfigServices::titleFits_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("byHeight");  // the height reaches 8 % before the width reaches 75 %

    const QString shortTitle = QStringLiteral("Ex.21");
    const QString longTitle = QStringLiteral("Décomposition d'une fraction en somme d'un entier et d'une fraction");
    for (QSize s : {QSize(1024, 768), QSize(1280, 800), QSize(2560, 1080)}) {
        const QString tag = QStringLiteral("%1x%2 ").arg(s.width()).arg(s.height());
        QTest::newRow(qPrintable(tag + QStringLiteral("short"))) << s << shortTitle << true;
        QTest::newRow(qPrintable(tag + QStringLiteral("long"))) << s << longTitle << false;
    }
}

void TestConfigServices::titleFits()
{
    QFETCH(QSize, stage);
    QFETCH(QString, title);
    QFETCH(bool, byHeight);

    Panel p(stage);
    const ScenePrincipale& s = p.d.scene;
    p.config().setTitreConfig(title, Palette::green, Palette::shadowGrey);
    TextField* t = s.titreExo;
    QVERIFY(t);
    // firstLineSize() is measured before scaling, so it is multiplied by the scale here; using
    // scaleX for the height as well holds because both scales are checked equal below.
    const QSizeF line = t->firstLineSize() * t->scaleX();
    QVERIFY(line.width() <= 0.75 * s.largeurScene + 1e-6);
    QVERIFY(line.height() <= 0.08 * s.hauteurScene + 1e-6);
    // Meeting one limit exactly shows that the title is as large as it can be, not merely small
    // enough.
    if (byHeight)
        QCOMPARE(line.height(), 0.08 * s.hauteurScene);
    else
        QCOMPARE(line.width(), 0.75 * s.largeurScene);
    QCOMPARE(t->scaleX(), t->scaleY());
    // The title's x is its left edge, unlike the panel's, so half its width is added to reach the
    // middle of the stage.
    QCOMPARE(t->x() + t->width() / 2, s.largeurScene / 2);
    // The panel's y is its centre, so half its height is taken off to get the top edge.
    const double panelTop = s.menu->y() - s.menu->height() / 2;
    // Places the title's middle slightly above the middle of the free band over the panel, by 0.05
    // of its height: the top is 0.55 of the height above that line instead of 0.5.
    QCOMPARE(t->y(), panelTop / 2 - 0.55 * t->height());
    QVERIFY(t->y() >= 0 && t->y() + t->height() <= panelTop);
    QCOMPARE(t->color(), Palette::green);
    QCOMPARE(t->shadow().color, Palette::shadowGrey);
    QCOMPARE(p.d.topViewNames().last(), QStringLiteral("titreExo"));
}

QTEST_MAIN(TestConfigServices)
#include "tst_configservices.moc"
