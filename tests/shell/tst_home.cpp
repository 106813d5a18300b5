/*
 * Drives the home screen through named views: a Driver starts the scene, clicks paths such as
 * "md.bt01" and moves the clock on by hand, and the tests then read the scene's state and the
 * addresses the device was asked to open. A click reports whether anything answered, so many
 * checks are refusals: buttons must stay silent while a panel is switching, after disarming, or
 * under the veil. Every test builds its own Driver, so nothing carries over from one to the next.
 * Panel changes take time, so a test must advance the clock before it expects the new panel to
 * answer.
 */
#include "support/Driver.h"

#include "shell/HomeScreen.h"

#include <QSet>
#include <QTest>
#include <QUrl>

// The home screen played as a pupil does: menus, exercise buttons, links, the more-apps panel.
class TestHome : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; a slot ending in _data only fills the table for the
    // slot of the same name, which then runs once per row.
    void startsOnTheHomePanel();
    void eachHomePanelShowsANewTip();
    void exerciseButtonsLeadToTheirScreens_data();
    void exerciseButtonsLeadToTheirScreens();
    void menuSixHasNoFifthButton();
    void openMenuButtonBringsTheHomePanelBack();
    void armingTwiceAddsNothing();
    void disarmingLeavesNoButtonAnswering_data();
    void disarmingLeavesNoButtonAnswering();
    void nothingAnswersDuringAMenuSwitch();
    void aSwitchDuringTheFirstFadeInArmsOnlyAtItsEnd();
    void linksOpenTheirAddresses();
    void cardsOpenTheMakersPages();
    void moreAppsPanelCoversTheHomeUntilClosed();
    void exitButtonOnlyOnTheHomeScreenOfWindows();
    void layoutFitsTheStage_data();
    void layoutFitsTheStage();
};

namespace {

const QString tips = QStringLiteral("md.tips");

QString bt(int n) { return HomeScreen::buttonName(n); }

// Opens a menu from the home screen and waits for its panel to be armed.
bool openMenu(Driver& d, int menu)
{
    // On a refused click the clock is not moved, and the caller can still print d.error() for the
    // reason.
    if (!d.click(QStringLiteral("menuApp.") + bt(menu)))
        return false;
    // Longer than the switch: nothingAnswersDuringAMenuSwitch finds the new panel silent up to 600
    // ms and armed by 850 ms.
    d.advance(1000);
    // Asking for the menu that is already open returns false: with menu 4 open, a click on bt04
    // leads back to panel 1, so idLastMenu is 1 and not 4. For menu 1 an accepted click is enough.
    return d.scene.home->idLastMenu == menu || menu == 1;
}

// Every text field under a view that does not fit its box at its own size (the platform would
// draw it smaller than its sisters).
QStringList overflowingTexts(View* root)
{
    // Walks the whole tree below root with an explicit stack. The order of the result follows the
    // stack and not the layout, which does no harm as callers only test for emptiness and print
    // the list.
    QStringList out;
    std::vector<View*> stack{root};
    while (!stack.empty()) {
        View* v = stack.back();
        stack.pop_back();
        for (View* c : v->childViews())
            stack.push_back(c);
        auto* t = qobject_cast<TextField*>(v);
        // Fields without a box or that size themselves have nothing to overflow. Qt also reports
        // the children of a hidden item as invisible, so a hidden group is left out as a whole.
        if (!t || t->box().isEmpty() || t->autoSize() || !t->QGraphicsItem::isVisible())
            continue;
        // A field whose text fits is drawn at the size it asks for; any difference in pixel size
        // means the text was shrunk to fit.
        if (t->drawnFont().pixelSize() != t->font().pixelSize())
            out << t->text();
    }
    return out;
}

}  // namespace

void TestHome::startsOnTheHomePanel()
{
    Driver d;
    d.start();
    // Screen 2 is the home screen throughout these tests.
    QCOMPARE(d.scene.screen(), 2);
    QCOMPARE(d.scene.home->idLastMenu, 1);
    QCOMPARE(d.state(QStringLiteral("menuApp")), 1);
    QCOMPARE(d.state(QStringLiteral("titre")), 1);
    QCOMPARE(d.state(QStringLiteral("md")), 1);
    QVERIFY(d.visible(tips));
    // The state of the tips view is the number of the tip on show, from 1 to 11.
    QVERIFY(d.state(tips) >= 1 && d.state(tips) <= 11);
    for (const char* link : {"btMail", "btX", "btM", "btPlus"})
        QVERIFY2(d.visible(QStringLiteral("md.") + QLatin1String(link)), link);
    // No exit button here; exitButtonOnlyOnTheHomeScreenOfWindows names a Windows system to get
    // one.
    QCOMPARE(d.scene.viewField(QStringLiteral("btExit")), nullptr);
}

void TestHome::eachHomePanelShowsANewTip()
{
    Driver d;
    d.start();
    // The tip of the first panel counts too, so the loop below adds 30 samples to one.
    QSet<int> seen{d.state(tips)};
    for (int i = 0; i < 30; ++i) {
        QVERIFY2(openMenu(d, 1), qPrintable(d.error()));
        const int tip = d.state(tips);
        QVERIFY(tip >= 1 && tip <= 11);
        seen.insert(tip);
    }
    // Thirty-one samples over at most 11 tips need show only 5 different ones, which leaves ample
    // room for repeats while a tip that hardly changes still fails.
    QVERIFY(seen.size() >= 5);
}

void TestHome::exerciseButtonsLeadToTheirScreens_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("idExo");
    struct Row {
        int menu, button, screen;
        const char* id;
    };
    // Screen and exercise numbers do not follow the order of the buttons, so each pair is spelled
    // out: {4, 3, 16, "Ex.32"} means that the third button of menu 4 opens screen 16. Menu 6 goes
    // from button 4 to button 6, as menuSixHasNoFifthButton confirms.
    const Row rows[] = {
        {2, 1, 5, "Ex.11"},  {2, 2, 6, "Ex.12"},  {2, 3, 7, "Ex.13"},  {2, 4, 8, "Ex.14"},  {3, 1, 31, "Ex.71"},
        {3, 2, 33, "Ex.73"}, {3, 3, 36, "Ex.76"}, {3, 4, 32, "Ex.72"}, {3, 5, 34, "Ex.74"}, {3, 6, 35, "Ex.75"},
        {3, 7, 37, "Ex.77"}, {3, 8, 38, "Ex.78"}, {4, 1, 10, "Ex.21"}, {4, 2, 11, "Ex.22"}, {4, 3, 16, "Ex.32"},
        {4, 4, 15, "Ex.31"}, {4, 5, 18, "Ex.34"}, {4, 6, 19, "Ex.35"}, {4, 7, 17, "Ex.33"}, {4, 8, 12, "Ex.23"},
        {4, 9, 13, "Ex.24"}, {5, 1, 25, "Ex.51"}, {5, 2, 27, "Ex.53"}, {5, 3, 28, "Ex.54"}, {5, 4, 26, "Ex.52"},
        {5, 5, 29, "Ex.55"}, {5, 6, 30, "Ex.56"}, {6, 1, 40, "Ex.61"}, {6, 2, 41, "Ex.62"}, {6, 3, 42, "Ex.63"},
        {6, 4, 43, "Ex.64"}, {6, 6, 46, "Ex.67"}, {6, 7, 45, "Ex.66"},
    };
    for (const Row& r : rows)
        QTest::addRow("menu %d bt%02d", r.menu, r.button)
            << r.menu << r.button << r.screen << QString::fromLatin1(r.id);
}

// Also: the home views are gone during the exercise, and the way back shows the same menu.
void TestHome::exerciseButtonsLeadToTheirScreens()
{
    QFETCH(int, menu);
    QFETCH(int, button);
    QFETCH(int, screen);
    QFETCH(QString, idExo);
    Driver d;
    d.start();
    // Another menu first, so that a panel armed twice or left armed would show.
    QVERIFY(openMenu(d, menu == 2 ? 3 : 2));
    QVERIFY(openMenu(d, menu));
    QVERIFY2(d.click(QStringLiteral("md.") + bt(button)), qPrintable(d.error()));
    // Compared with no time advanced: the screen number changes within the click itself.
    QCOMPARE(d.scene.screen(), screen);
    QCOMPARE(d.scene.idExo, idExo);
    QVERIFY(d.scene.exercice());
    for (const char* home : {"menuApp", "titre", "md"})
        QVERIFY2(!d.scene.viewField(QLatin1String(home)), home);
    // These flags must fall together with the views.
    QCOMPARE(d.scene.home->hasTitre, false);
    QCOMPARE(d.scene.home->hasMenuDroite, false);

    d.advance(1000);
    QVERIFY2(d.click(QStringLiteral("menu.btClose")), qPrintable(d.error()));
    // Time for the home screen to come back and be armed again; the last click of this test
    // depends on it.
    d.advance(1500);
    QCOMPARE(d.scene.screen(), 2);
    // The menu number has to outlive the exercise, since the three views below are rebuilt from
    // it: leaving from menu 4 must bring back state 4 in all of them.
    QCOMPARE(d.scene.home->idLastMenu, menu);
    QCOMPARE(d.state(QStringLiteral("menuApp")), menu);
    QCOMPARE(d.state(QStringLiteral("titre")), menu);
    QCOMPARE(d.state(QStringLiteral("md")), menu);
    // Matching states would not show that the returned panel is armed; a second trip through the
    // same button does.
    QVERIFY2(d.click(QStringLiteral("md.") + bt(button)), qPrintable(d.error()));
    QCOMPARE(d.scene.screen(), screen);
}

void TestHome::menuSixHasNoFifthButton()
{
    Driver d;
    d.start();
    QVERIFY(openMenu(d, 6));
    // The button is absent, not hidden, and the ones after it keep their numbers instead of moving
    // up.
    QVERIFY(!d.find(QStringLiteral("md.bt05")));
    QVERIFY(d.visible(QStringLiteral("md.bt06")));
    QVERIFY(d.visible(QStringLiteral("md.bt07")));
}

void TestHome::openMenuButtonBringsTheHomePanelBack()
{
    Driver d;
    d.start();
    QVERIFY(openMenu(d, 4));
    // The button of the open menu works as a toggle: with menu 4 open, bt04 closes it and the home
    // panel returns.
    QVERIFY(d.click(QStringLiteral("menuApp.bt04")));
    d.advance(1000);
    QCOMPARE(d.scene.home->idLastMenu, 1);
    QCOMPARE(d.state(QStringLiteral("menuApp")), 1);
    QCOMPARE(d.state(QStringLiteral("titre")), 1);
    QCOMPARE(d.state(QStringLiteral("md")), 1);
    QVERIFY(d.visible(tips));
    // Back at rest where it started, fully shown.
    QCOMPARE(d.scene.home->titre->y(), 0.0);
    // The title rests at 0 and the panel directly below it, so the panel's position equals the
    // title's height. A switch that stopped short or added up offsets would show here.
    QCOMPARE(d.scene.home->md->y(), d.scene.home->titre->height());
    QCOMPARE(d.scene.home->md->alpha(), 1.0);
}

void TestHome::armingTwiceAddsNothing()
{
    Driver d;
    d.start();
    HomeScreen& home = *d.scene.home;
    // Starting has already armed both, so these two calls are the second arming.
    home.activeListenerMenu(1);
    home.activeListenerMenuApp();
    QVERIFY(d.click(QStringLiteral("md.btMail")));
    // A handler connected twice would have opened two addresses for the one click.
    QCOMPARE(d.device.opened.size(), 1);

    // One disarming undoes any number of armings.
    home.activeListenerMenu(1);
    // Takes back the arming at start and the two made by hand since.
    home.desactiveListenerMenu(1);
    home.desactiveListenerMenuApp();
    QVERIFY(!d.click(QStringLiteral("md.btMail")));
    QVERIFY(!d.click(QStringLiteral("menuApp.bt02")));
    QCOMPARE(d.device.opened.size(), 1);
    QCOMPARE(home.idLastMenu, 1);
}

void TestHome::disarmingLeavesNoButtonAnswering_data()
{
    QTest::addColumn<int>("menu");
    for (int m = 1; m <= 6; ++m)
        QTest::addRow("menu %d", m) << m;
}

void TestHome::disarmingLeavesNoButtonAnswering()
{
    QFETCH(int, menu);
    Driver d;
    d.start();
    QVERIFY(openMenu(d, menu));
    HomeScreen& home = *d.scene.home;
    // Disarming is told which menu is open, so it gets the same number as the panel on show.
    home.desactiveListenerMenu(menu);
    home.desactiveListenerMenuApp();
    QStringList buttons{QStringLiteral("btMail"), QStringLiteral("btX"), QStringLiteral("btM"),
                        QStringLiteral("btPlus")};
    // The list joins the home panel's links to the highest button number of any menu; the loop
    // below skips names the open panel does not have.
    for (int n = 1; n <= 9; ++n)
        buttons << bt(n);
    for (const QString& b : buttons)
        if (d.find(QStringLiteral("md.") + b))
            QVERIFY2(!d.click(QStringLiteral("md.") + b), qPrintable(b));
    for (int n = 1; n <= 6; ++n)
        QVERIFY(!d.click(QStringLiteral("menuApp.") + bt(n)));
    // A click that had slipped through would start a switch, so time passes before the state is
    // checked.
    d.advance(1000);
    QCOMPARE(d.scene.screen(), 2);
    QCOMPARE(home.idLastMenu, menu);
    QVERIFY(d.device.opened.isEmpty());
    QVERIFY(!d.scene.viewField(QStringLiteral("showMore")));
}

void TestHome::nothingAnswersDuringAMenuSwitch()
{
    Driver d;
    d.start();
    QVERIFY(d.click(QStringLiteral("menuApp.bt03")));
    // Seven rounds, at 0, 100 and so on to 600 ms, with the clock at 700 ms when the loop ends.
    for (int t = 0; t < 700; t += 100) {
        QVERIFY2(!d.click(QStringLiteral("menuApp.bt02")), qPrintable(QString::number(t)));
        QVERIFY(!d.click(QStringLiteral("menuApp.bt03")));
        // The exercise button exists only once the new panel has replaced the home panel, which
        // happens somewhere inside the loop; from then on it must be present yet silent.
        if (d.find(QStringLiteral("md.bt01")))
            QVERIFY(!d.click(QStringLiteral("md.bt01")));
        QVERIFY(!d.click(QStringLiteral("md.btMail")));
        d.advance(100);
    }
    QCOMPARE(d.scene.screen(), 2);
    // Still 3: the clicks on bt02 and on bt03 itself were dropped, not queued for the end of the
    // switch.
    QCOMPARE(d.scene.home->idLastMenu, 3);
    QVERIFY(d.device.opened.isEmpty());
    // 700 + 150 = 850 ms after the click, and the panel is armed.
    d.advance(150);
    QVERIFY(d.click(QStringLiteral("md.bt01")));
    QCOMPARE(d.scene.screen(), 31);
}

void TestHome::aSwitchDuringTheFirstFadeInArmsOnlyAtItsEnd()
{
    Driver d;
    // Stops 200 ms in, while the first panel is still fading in; the app menu already answers
    // then.
    d.start(200);
    QVERIFY2(d.click(QStringLiteral("menuApp.bt02")), qPrintable(d.error()));
    // The danger is the end of the first fade-in arming buttons although a switch has begun since.
    d.advance(450);  // past the end of the first fade-in, inside the switch
    QVERIFY(!d.click(QStringLiteral("md.bt01")));
    QVERIFY(!d.click(QStringLiteral("menuApp.bt05")));
    // The menu number changes early in the switch, well before its buttons answer.
    QCOMPARE(d.scene.home->idLastMenu, 2);
    // Now 450 + 500 = 950 ms into the switch, which is over.
    d.advance(500);
    QVERIFY(d.click(QStringLiteral("md.bt01")));
    QCOMPARE(d.scene.screen(), 5);
}

void TestHome::linksOpenTheirAddresses()
{
    Driver d;
    d.start();
    for (const char* b : {"btMail", "btX", "btM"})
        QVERIFY2(d.click(QStringLiteral("md.") + QLatin1String(b)), b);
    QCOMPARE(d.device.opened.size(), 3);
    // Addresses are recorded in the order of the clicks: 0 for btMail, 1 for btX and 2 for btM.
    const QUrl mail(d.device.opened[0]);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QVERIFY(mail.path().contains(u'@'));
    QCOMPARE(mail.query(QUrl::FullyEncoded), QStringLiteral("subject=Velmira"));
    for (int i : {1, 2}) {
        const QUrl page(d.device.opened[i]);
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QVERIFY(page.host().endsWith(QLatin1String(".example")));
    }
    QVERIFY(d.device.opened[1] != d.device.opened[2]);
    // The links leave the pupil on the home screen, still armed.
    QCOMPARE(d.scene.screen(), 2);
    QVERIFY(d.click(QStringLiteral("md.btMail")));
    QCOMPARE(d.device.opened.size(), 4);
}

// Twenty-one pages of the education site by number (cards 17 and 18 on one page), and three of
// the maker's own site, card 24 being this app's.
void TestHome::cardsOpenTheMakersPages()
{
    Driver d;
    d.start();
    QVERIFY(d.click(QStringLiteral("md.btPlus")));
    d.advance(400);
    QStringList pages;
    for (int n = 1; n <= 24; ++n) {
        QVERIFY2(d.click(QStringLiteral("showMore.card%1").arg(n)), qPrintable(d.error()));
        // Counting after every card catches one that opens nothing or opens two pages, and keeps
        // pages[n - 1] the page of card n.
        QCOMPARE(d.device.opened.size(), n);
        pages << d.device.opened.last();
    }
    // Card 1 serves as the model: the other education cards must share its host and path and
    // differ only in the query.
    const QUrl education(pages[0]);
    QSet<QString> educationPages;
    for (int n = 1; n <= 24; ++n) {
        const QUrl page(pages[n - 1]);
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        const bool maker = n == 19 || n == 23 || n == 24;
        QCOMPARE(page.host() != education.host(), maker);
        if (!maker) {
            QCOMPARE(page.path(), education.path());
            // Takes what follows the first '=' of the query. Text that is not a number converts to
            // 0 and fails, so every education card must carry a positive page number.
            QVERIFY(page.query().section(u'=', 1).toInt() > 0);
            educationPages.insert(pages[n - 1]);
        }
    }
    QCOMPARE(pages[16], pages[17]);
    // Twenty-four cards less the maker's three are 21, and cards 17 and 18 share a page, which
    // leaves 20 different addresses.
    QCOMPARE(educationPages.size(), 20);
    // Indexes count from 0: these are cards 19, 23 and 24.
    QCOMPARE(QSet<QString>({pages[18], pages[22], pages[23]}).size(), 3);
    QVERIFY(pages[23].contains(QLatin1String("velmira"), Qt::CaseInsensitive));
}

void TestHome::moreAppsPanelCoversTheHomeUntilClosed()
{
    // A Windows system, so that btExit exists and can be tried under the veil as well.
    Driver d({{1024, 768}, 1, QStringLiteral("Windows 10")});
    d.start();
    QVERIFY(d.click(QStringLiteral("md.btPlus")));
    d.advance(400);
    QVERIFY(d.visible(QStringLiteral("showMore")));
    QCOMPARE(d.scene.home->showMore->alpha(), 1.0);
    const QRectF panel = d.bounds(QStringLiteral("showMore"));
    QVERIFY(panel.left() >= 0 && panel.right() <= 1024 && panel.top() >= 0 && panel.bottom() <= 768);
    // The panel is centred on the stage: 512 and 384 are half of 1024 and 768.
    QVERIFY(std::abs(panel.center().x() - 512) < 1 && std::abs(panel.center().y() - 384) < 1);
    QCOMPARE(d.scene.fondTrans->alpha(), 1.0);

    // The veil takes every click meant for the home screen beneath.
    for (const QString& b : {QStringLiteral("md.btMail"), QStringLiteral("md.btPlus"), QStringLiteral("menuApp.bt03"),
                             QStringLiteral("btExit")})
        QVERIFY2(!d.click(b), qPrintable(b));
    for (const QString& opened : d.device.opened)  // only the panel's cards, lying over them
        QVERIFY2(!opened.startsWith(QLatin1String("mailto:")), qPrintable(opened));
    QCOMPARE(d.device.quits, 0);
    QCOMPARE(d.scene.home->idLastMenu, 1);

    QVERIFY(d.click(QStringLiteral("showMore.btClose")));
    // Counted only now, because the attempts above may have landed on cards of the panel and
    // opened their pages.
    const qsizetype opened = d.device.opened.size();
    QVERIFY(!d.click(QStringLiteral("showMore.card1")));  // disarmed at once
    d.advance(400);
    QVERIFY(!d.scene.viewField(QStringLiteral("showMore")));
    // The veil has to go with the panel, or it would go on taking the clicks meant for the home
    // screen.
    QVERIFY(!d.scene.viewField(QStringLiteral("fondTrans")));
    QCOMPARE(d.device.opened.size(), opened);
    QVERIFY(d.click(QStringLiteral("md.btMail")));
    QCOMPARE(d.device.opened.size(), opened + 1);
    QVERIFY(d.click(QStringLiteral("menuApp.bt03")));
    d.advance(1000);
    QCOMPARE(d.scene.home->idLastMenu, 3);
}

void TestHome::exitButtonOnlyOnTheHomeScreenOfWindows()
{
    Driver d({{1280, 800}, 1, QStringLiteral("Windows 10")});
    d.start();
    QVERIFY(d.visible(QStringLiteral("btExit")));
    QVERIFY(openMenu(d, 2));
    QVERIFY(d.visible(QStringLiteral("btExit")));
    QVERIFY(d.click(QStringLiteral("md.bt01")));
    QVERIFY(!d.scene.viewField(QStringLiteral("btExit")));
    // The field name alone could be gone while the view stayed on the stage, so the top views are
    // searched as well, under the view's own name.
    QVERIFY(!d.topViewNames().contains(QStringLiteral("BtExit")));
    d.advance(1000);
    QVERIFY(d.click(QStringLiteral("menu.btClose")));
    d.advance(1500);
    QCOMPARE(d.scene.screen(), 2);
    QVERIFY(d.visible(QStringLiteral("btExit")));
    QVERIFY(d.click(QStringLiteral("btExit")));
    QCOMPARE(d.device.quits, 1);
}

void TestHome::layoutFitsTheStage_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<int>("menu");
    // Stage shapes from nearly square (5:4) to very wide (64:27), each with all six menus: 24
    // rows.
    for (QSize s : {QSize(1024, 768), QSize(1280, 800), QSize(2560, 1080), QSize(1280, 1024)})
        for (int m = 1; m <= 6; ++m)
            QTest::addRow("%dx%d menu %d", s.width(), s.height(), m) << s << m;
}

// The title and the panel stand right of the app menu, one under the other, inside the stage,
// every text inside its box, and every button at least 6 % of the stage high.
void TestHome::layoutFitsTheStage()
{
    QFETCH(QSize, stage);
    QFETCH(int, menu);
    Driver d({stage, 1, QStringLiteral("Linux")});
    d.start();
    QVERIFY(openMenu(d, menu));
    const QRectF app = d.bounds(QStringLiteral("menuApp"));
    const QRectF title = d.bounds(QStringLiteral("titre"));
    const QRectF panel = d.bounds(QStringLiteral("md"));
    // The part of the stage left over by the app menu, which fills the full height at the left
    // edge.
    const QRectF area(app.right(), 0, stage.width() - app.right(), stage.height());
    QCOMPARE(app.left(), 0.0);
    QVERIFY(qAbs(app.height() - stage.height()) < 0.5);
    // Shrunk by a pixel on each side, so that rounding at the edges is not taken for an overflow.
    QVERIFY(area.contains(title.adjusted(1, 1, -1, -1)));
    QVERIFY(area.contains(panel.adjusted(1, 1, -1, -1)));
    QVERIFY(title.bottom() <= panel.top() + 0.5);
    QVERIFY(qAbs(panel.center().x() - area.center().x()) < 1);
    const QRectF card = d.bounds(QStringLiteral("md.fond"));
    // Hidden parts may lie anywhere; the visible ones must stay on the card behind them.
    for (View* part : d.scene.home->md->childViews())
        if (part->QGraphicsItem::isVisible())
            QVERIFY2(card.contains(part->stageBounds()), qPrintable(part->name()));
    QVERIFY(overflowingTexts(d.scene.home->titre).isEmpty());
    const QStringList overflow = overflowingTexts(d.scene.home->md) + overflowingTexts(d.scene.home->menuApp);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QLatin1String(" | "))));
    QStringList buttons{QStringLiteral("md.btMail"), QStringLiteral("md.btPlus")};
    for (int n = 1; n <= 9; ++n)
        buttons << QStringLiteral("md.") + bt(n);
    for (int n = 1; n <= 6; ++n)
        buttons << QStringLiteral("menuApp.") + bt(n);
    // The limit follows the stage: 0.06 × 768 is about 46 pixels, 0.06 × 1080 about 65. Buttons
    // the open menu lacks are skipped.
    for (const QString& b : buttons)
        if (d.find(b))
            QVERIFY2(d.bounds(b).height() >= 0.06 * stage.height(), qPrintable(b));

    // btPlus belongs to the home panel, so the test returns there from whichever menu the row
    // opened.
    QVERIFY(openMenu(d, 1));
    QVERIFY(d.click(QStringLiteral("md.btPlus")));
    d.advance(400);
    const QRectF more = d.bounds(QStringLiteral("showMore"));
    QVERIFY(QRectF(0, 0, stage.width(), stage.height()).contains(more));
    const QStringList moreOverflow = overflowingTexts(d.scene.home->showMore);
    QVERIFY2(moreOverflow.isEmpty(), qPrintable(moreOverflow.join(QLatin1String(" | "))));
    QVERIFY(d.bounds(QStringLiteral("showMore.card1")).height() >= 0.06 * stage.height());
}

QTEST_MAIN(TestHome)
#include "tst_home.moc"
