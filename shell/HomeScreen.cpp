/*
 * Builds the home screen, swaps its title and right-hand panel when a menu is chosen, and leads
 * from the panel's buttons to exercise screens, links or the more-apps panel. The app menu is
 * created first, then the title, then the panel, since each is placed from the sizes of those
 * before it. A menu change disarms the buttons, fades title and panel out, changes their state
 * while they are invisible, and arms again once the panel is back. Connections are kept in lists,
 * per menu for the right-hand panel, so that arming twice has no effect. idLastMenu is the open
 * menu and outlives leave(), so the next build reopens it.
 */
#include "shell/HomeScreen.h"

#include "com/Toolkit/Toolkit.h"
#include "shell/Links.h"
#include "shell/ScenePrincipale.h"
#include "shell/ScreenTable.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace {
constexpr int menuCount = 6;
constexpr double panelDrop = 200;  // stage pixels the panel slides down and back on a menu change
}  // namespace

HomeScreen::HomeScreen(ScenePrincipale& scene) : scene(scene)
{
    // The getters read the members at each call, so they follow views that are replaced later.
    scene.registerViewField(QStringLiteral("menuApp"), [this] { return menuApp.data(); });
    scene.registerViewField(QStringLiteral("titre"), [this] { return titre.data(); });
    scene.registerViewField(QStringLiteral("md"), [this] { return md.data(); });
    scene.registerViewField(QStringLiteral("showMore"), [this] { return showMore.data(); });
    scene.registerValueField(QStringLiteral("idLastMenu"), [this] { return idLastMenu; });
}

const std::vector<HomeScreen::ExerciseButton>& HomeScreen::exerciseButtons()
{
    // Rows are menu, button, screen: {3, 2, 33} sends bt02 of menu 3 to screen 33. Screen numbers
    // do not follow button order and menu 6 has no button 5, so neither can be computed from the
    // other. Menu 1 has no rows because its panel holds links.
    static const std::vector<ExerciseButton> table = {
        {2, 1, 5},  {2, 2, 6},  {2, 3, 7},  {2, 4, 8},
        {3, 1, 31}, {3, 2, 33}, {3, 3, 36}, {3, 4, 32}, {3, 5, 34}, {3, 6, 35}, {3, 7, 37}, {3, 8, 38},
        {4, 1, 10}, {4, 2, 11}, {4, 3, 16}, {4, 4, 15}, {4, 5, 18}, {4, 6, 19}, {4, 7, 17}, {4, 8, 12}, {4, 9, 13},
        {5, 1, 25}, {5, 2, 27}, {5, 3, 28}, {5, 4, 26}, {5, 5, 29}, {5, 6, 30},
        {6, 1, 40}, {6, 2, 41}, {6, 3, 42}, {6, 4, 43}, {6, 6, 46}, {6, 7, 45},
    };
    return table;
}

QString HomeScreen::buttonName(int n) { return QStringLiteral("bt%1").arg(n, 2, 10, QLatin1Char('0')); }

// ------------------------------------------------------------------------------------ screen 2

void HomeScreen::build()
{
    // The order matters: the title is centred using the menu's width, and the panel is placed
    // using the title's height as well.
    addMenuApp(idLastMenu);
    setTitreMenu(idLastMenu);
    addMenuDroite(idLastMenu);
    scene.addBtExit();
}

void HomeScreen::leave()
{
    // Disarmed while the views still exist and idLastMenu still names the armed panel.
    desactiveListenerMenu(idLastMenu);
    desactiveListenerMenuApp();
    scene.removeField(titre);
    scene.removeField(menuApp);
    scene.removeField(md);
    scene.removeBtExit();
    // With the flags down, the next build creates new views instead of changing the state of
    // removed ones.
    hasMenuDroite = false;
    hasTitre = false;
}

// On a stage 1024 wide with a menu 224 wide this gives 624, the middle of 224 to 1024. The menu
// must already exist.
double HomeScreen::rightAreaCentre() const { return (scene.largeurScene + menuApp->width()) / 2; }

void HomeScreen::addMenuApp(int menu)
{
    menuApp = makeView(scene.ecranXLarge ? QStringLiteral("MenuAppX") : QStringLiteral("MenuApp"));
    // The height is fitted in state 1 whichever menu opens, and the wanted state is set only
    // afterwards.
    menuApp->gotoState(1);
    menuApp->fitHeight(scene.hauteurScene);
    menuApp->setPos(-menuApp->width(), 0);
    menuApp->gotoState(menu);
    scene.stage.add(menuApp.data());
    scene.tweens().to(menuApp, 0.5).x(0);
    activeListenerMenuApp();
}

void HomeScreen::setTitreMenu(int menu)
{
    // On a menu change the title already exists and only its state changes; chargeMenu does the
    // fading.
    if (hasTitre) {
        titre->gotoState(menu);
        return;
    }
    titre = makeView(QStringLiteral("Titre"));
    titre->gotoState(menu);
    titre->fitHeight(180.0 / 768.0 * scene.hauteurScene);
    titre->setPos(rightAreaCentre() - titre->width() / 2, 0);
    titre->setAlpha(0);
    scene.stage.add(titre.data());
    scene.tweens().to(titre, 0.5).alpha(1);
    hasTitre = true;
}

void HomeScreen::addMenuDroite(int menu)
{
    // This branch arms nothing: chargeMenu does so once the panel has slid back.
    if (hasMenuDroite) {
        md->gotoState(menu);
        if (menu == 1)
            drawTip();
        return;
    }
    const double free = scene.hauteurScene - titre->height();
    if (scene.ecranLarge) {
        md = makeView(QStringLiteral("MenuDroiteX"));
        // The smaller ratio wins, so the panel stays within 90% of both the height under the title
        // and the width beside the menu.
        md->setScaleXY(std::min(0.9 * free / md->naturalHeight(),
                                0.9 * (scene.largeurScene - menuApp->width()) / md->naturalWidth()));
    } else {
        md = makeView(QStringLiteral("MenuDroite"));
        md->fitHeight(0.95 * free);
    }
    md->setPos(rightAreaCentre() - md->width() / 2, titre->height());
    md->setAlpha(0);
    md->gotoState(menu);
    if (menu == 1)
        drawTip();
    ScenePrincipale::shadow45(md);
    scene.stage.add(md.data());
    hasMenuDroite = true;
    // On a first build the exercise buttons answer only after the fade-in. The app menu has been
    // armed since addMenuApp, so a click can arrive before this completion runs.
    scene.tweens().to(md, 0.5).alpha(1).onComplete([this, menu] {
        activeListenerMenuApp();
        activeListenerMenu(menu);
    });
}

void HomeScreen::drawTip()
{
    if (View* tips = md->child(u"tips"))
        tips->gotoState(int(toolkit::alea(scene.random(), 1, nbTips, 1, 0)));
}

// ------------------------------------------------------------------------------ changing menu

void HomeScreen::chargeMenu(View* button)
{
    desactiveListenerMenuApp();
    // Must come before idLastMenu changes, as the connections are filed under the old menu.
    if (hasMenuDroite)
        desactiveListenerMenu(idLastMenu);
    // The menu number is the last digit of the button's name, so bt04 gives 4; this works for
    // numbers up to 9. Pressing the open menu's button goes back to menu 1.
    int n = button->name().right(1).toInt();
    if (n == idLastMenu)
        n = 1;
    idLastMenu = n;
    menuApp->gotoState(n);

    // The switch takes over from any animation still running, so that no completion of the
    // first fade-in arms a panel in the middle of it.
    scene.tweens().killTweensOf(titre);
    scene.tweens().killTweensOf(md);
    // The title rises by half its height as it fades, and its state changes only once it is
    // invisible.
    scene.tweens().to(titre, 0.3).alpha(0).y(-titre->height() / 2).onComplete([this, n] {
        setTitreMenu(n);
        scene.tweens().to(titre, 0.3).y(0).alpha(1);
    });

    // This is the true resting place: the first fade-in moves only alpha, and the buttons stay
    // disarmed until a running switch has brought the panel back.
    const double restY = md->y();
    scene.tweens().to(md, 0.3).alpha(0).y(restY + panelDrop).onComplete([this, n, restY] {
        addMenuDroite(n);
        scene.tweens().to(md, 0.5).alpha(1).y(restY).onComplete([this, n] {
            activeListenerMenuApp();
            activeListenerMenu(n);
        });
    });
}

// ------------------------------------------------------------------------- arming and disarming

void HomeScreen::arm(Connections& into, View* parent, const QString& child, std::function<void(View*)> handler)
{
    // A missing parent or child is skipped, so a panel layout may lack some of the buttons.
    View* button = parent ? parent->child(child) : nullptr;
    if (button)
        into.push_back(connect(button, &View::clicked, this, std::move(handler)));
}

void HomeScreen::disarm(Connections& armed)
{
    for (const QMetaObject::Connection& c : armed)
        disconnect(c);
    armed.clear();
}

void HomeScreen::activeListenerMenuApp()
{
    // A filled list means armed; connecting again would run chargeMenu twice per click.
    if (!menuAppArmed_.empty())
        return;
    for (int k = 1; k <= menuCount; ++k)
        arm(menuAppArmed_, menuApp, buttonName(k), [this](View* b) { chargeMenu(b); });
}

void HomeScreen::desactiveListenerMenuApp() { disarm(menuAppArmed_); }

void HomeScreen::activeListenerMenu(int menu)
{
    Connections& armed = panelArmed_[menu];
    // The state check keeps a panel from being armed with another menu's buttons.
    if (!armed.empty() || !md || md->state() != menu)
        return;
    if (menu == 1) {
        arm(armed, md, QStringLiteral("btMail"), [this](View*) { envoieMail(); });
        arm(armed, md, QStringLiteral("btX"), [this](View*) { envoieTwitter(); });
        arm(armed, md, QStringLiteral("btM"), [this](View*) { envoieMastodon(); });
        arm(armed, md, QStringLiteral("btPlus"), [this](View*) { addMore(); });
        return;
    }
    // The jump to the screen is prepared while arming and run only on a click, so scene.screens
    // must be set by now.
    for (const ExerciseButton& b : exerciseButtons())
        if (b.menu == menu)
            arm(armed, md, buttonName(b.button), [go = scene.screens->toFrame(b.screen)](View*) { go(); });
}

void HomeScreen::desactiveListenerMenu(int menu)
{
    auto it = panelArmed_.find(menu);
    if (it == panelArmed_.end())
        return;
    disarm(it->second);
    panelArmed_.erase(it);
}

// ------------------------------------------------------------------------------------- links

void HomeScreen::envoieMail() { scene.device().openUrl(Links::mailToAuthor()); }
void HomeScreen::envoieTwitter() { scene.device().openUrl(Links::firstNetwork()); }
void HomeScreen::envoieMastodon() { scene.device().openUrl(Links::secondNetwork()); }

void HomeScreen::goSiteRuvo(View* card)
{
    // The number follows the four letters of the name: card12 gives 12. A number without a valid
    // page opens nothing.
    const QUrl page = Links::appPage(card->name().mid(4).toInt());
    if (page.isValid())
        scene.device().openUrl(page);
}

// --------------------------------------------------------------------------- more-apps panel

void HomeScreen::addMore()
{
    View* veil = scene.addFondTransSpecial(Palette::veilLight, 0.5);
    scene.tweens().to(veil, 0.3).alpha(1);

    showMore = makeView(scene.ecranLarge ? QStringLiteral("AllAppsX") : QStringLiteral("AllApps"));
    // The largest scale that keeps the panel within 95% of both sides: a 1000 x 800 panel on a
    // 1024 x 768 stage gets min(0.973, 0.912) = 0.912 and starts growing from 0.456.
    const double full = std::min(0.95 * scene.largeurScene / showMore->naturalWidth(),
                                 0.95 * scene.hauteurScene / showMore->naturalHeight());
    moreScale_ = full;
    showMore->setScaleXY(full / 2);
    showMore->setPos(moreCorner(full / 2));
    showMore->setAlpha(0);
    scene.stage.add(showMore.data());

    for (int k = 1; k <= Links::cardCount; ++k)
        arm(moreArmed_, showMore, QStringLiteral("card%1").arg(k), [this](View* c) { goSiteRuvo(c); });
    arm(moreArmed_, showMore, QStringLiteral("btClose"), [this](View*) { quitteMoreAppli(); });

    const QPointF corner = moreCorner(full);
    // The corner depends linearly on the scale, so easing x, y and scale together keeps the panel
    // centred all the way, even where BackOut overshoots.
    scene.tweens().to(showMore, 0.3).scale(full).x(corner.x()).y(corner.y()).alpha(1).ease(Ease::BackOut);
}

void HomeScreen::quitteMoreAppli()
{
    // Disarmed first, so a second press on close cannot start another closing and the cards no
    // longer answer.
    disarm(moreArmed_);
    scene.tweens().to(scene.fondTrans, 0.5).alpha(0.5);
    // Half of the full size, even when closed while it is still growing.
    const double half = moreScale_ / 2;
    const QPointF corner = moreCorner(half);
    scene.tweens()
        .to(showMore, 0.3)
        .scale(half)
        .x(corner.x())
        .y(corner.y())
        .alpha(0.5)
        .ease(Ease::BackIn)
        .onComplete([this] {
            scene.removeField(showMore);
            scene.removeField(scene.fondTrans);
        });
}

QPointF HomeScreen::moreCorner(double scale) const
{
    // Stage width 1024 and natural width 1000 at scale 0.912 give x = (1024 - 912) / 2 = 56.
    // showMore must exist.
    return {(scene.largeurScene - showMore->naturalWidth() * scale) / 2,
            (scene.hauteurScene - showMore->naturalHeight() * scale) / 2};
}
