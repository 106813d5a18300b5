/*
 * Runs a game where fraction tokens cross the scene and the pupil drags a copy of one into one of
 * four boxes before a token reaches the far end. openMenu leads through goGame and loadGame to
 * initGame; from there the timer brings tokens, and the end of each drag goes to flyBack or
 * dropInto. A wrong box or a finished crossing passes through stopGame to showBilan, whose buttons
 * replay or return to the levels. phase_ guards the handlers that can fire late, so it is set
 * before the tweens of each change start.
 */
#include "exercises/shared/SlidingGame.h"

#include "platform/ClipLayer.h"
#include "platform/Connections.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <algorithm>
#include <cmath>

namespace sliding {

// k is the token's number: 22 s for 0 and 1, 21.85 for 2, 20.5 for 11, and 4 from 121 on.
double crossingSeconds(int k) { return k <= 0 ? 22.0 : std::max(22.0 - 0.15 * (k - 1), 4.0); }

// j is the number of ticks so far: 3200 ms at 0, 2900 at 10, 1010 at 73, then 1000 from 74 on. A
// negative j counts as 0.
double gapAfterTickMs(int j) { return std::max(3200.0 - 30.0 * std::max(j, 0), 1000.0); }

// Turns a place back into a box number from 1, or 0 when x matches none; the tolerance only
// absorbs rounding, so x has to come from objetCibleX itself.
int boxAt(double x)
{
    for (size_t i = 0; i < objetCibleX.size(); ++i)
        if (std::abs(objetCibleX[i] - x) < 1e-6)
            return int(i) + 1;
    return 0;
}

}  // namespace sliding

namespace {
const QColor levelColours[3] = {Palette::fieldRight, Palette::blue, Palette::violet};
const QColor replayGrey(0x66, 0x66, 0x66);
constexpr double tokenSide = 80;
constexpr double endX = 475;
const Shadow tokenShadow{Palette::band, 0.45, 4, 90, 3};

// A rectangle no pointer leaves: the copy goes wherever the pupil takes it.
const QRectF anywhere(-1e6, -1e6, 2e6, 2e6);

// The texts are for the pupil and the properties for termsOf, which reads the numbers back from
// them; both are written here so they agree.
void writeTerms(View* token, const sliding::Terms& t)
{
    token->childAs<TextField>(u"val")->setText(QString::number(t.num));
    token->childAs<TextField>(u"val2")->setText(QString::number(t.den));
    token->setProperty("num", t.num);
    token->setProperty("den", t.den);
}

sliding::Terms termsOf(const View* token) { return {token->property("num").toInt(), token->property("den").toInt()}; }
}  // namespace

SlidingGame::SlidingGame(ScenePrincipale& scene) : Exercise(scene)
{
    // The copy carries its token's number rather than a pointer, as the token may be gone by the
    // release.
    connect(&drag_, &Drag::ended, this, [this](View* copy) { stopDragNumber(copy->property("index").toInt(), copy); });
    // The guarded pointer makes the registered function return null once this exercise is
    // destroyed.
    scene.registerViewField(QStringLiteral("game"), [self = QPointer<SlidingGame>(this)]() -> View* {
        return self ? self->game_.data() : nullptr;
    });
}

SlidingGame::~SlidingGame()
{
    drag_.cancel();
    // The timer is a child of this object; it leaves the scene's shared field here, before the
    // children are deleted.
    stopTimer();
}

int SlidingGame::level() const { return std::clamp(int(scene.level), 1, 3); }

// Numbers only grow during a game, so a name fits one token at most; null once that token has left
// the list.
View* SlidingGame::tokenAt(int index) const
{
    for (const auto& t : tabNumber_)
        if (t && t->objectName() == QStringLiteral("num%1").arg(index))
            return t;
    return nullptr;
}

// ---------------------------------------------------------------------------- level screen

void SlidingGame::openMenu()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // Coming back through niveaux, the old game is only faded out and still on the stage.
    if (game_) {
        scene.remove(game_);
        game_ = nullptr;
    }
    phase_ = Phase::Menu;
    scene.level = 1;
    View* panel = makeView(menuName());
    View* titre = panel->child(u"titre");
    titre->setAlpha(0);
    panel->fitHeight((scene.ecranLarge ? 0.75 : 0.7) * H);
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, 0.5 * H);
    titre->setY(-110);
    scene.stage.add(panel);
    scene.menu = panel;
    scene.tweens().to(titre, 0.6).alpha(1).y(-250).ease(Ease::BounceOut);

    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig(); });
    panelLinks_ << connect(panel->child(u"btGo"), &View::clicked, this, [this] { goGame(); });
    levelShown(*panel, 1, true);
    for (int n = 1; n <= 3; ++n) {
        View* t = panel->child(QStringLiteral("t%1").arg(n));
        t->childAs<TextField>(u"val")->setText(QString::number(n));
        t->setHandCursor(true);
        t->setMouseChildren(false);
        panelLinks_ << connect(t, &View::pressed, this, [this, n] { setLevel(n); });
    }
    panel->child(u"t1.fond")->setTint(levelColours[0]);
    panel->child(u"t1.val")->setTint(Palette::white);
}

void SlidingGame::setLevel(int n)
{
    View* panel = scene.menu;
    // All three buttons are repainted, so the former level need not be known.
    for (int k = 1; k <= 3; ++k) {
        View* t = panel->child(QStringLiteral("t%1").arg(k));
        const bool chosen = k == n;
        scene.tweens().to(t->child(u"fond"), 0.3).tint(chosen ? levelColours[n - 1] : Palette::grey);
        scene.tweens().to(t->child(u"val"), 0.3).tint(chosen ? Palette::white : Palette::band);
    }
    scene.level = n;
    levelShown(*panel, n, false);
}

// The first press of btGo or btClose takes the panel's every button away: one way out only.
void SlidingGame::disarmPanel()
{
    disconnectAll(panelLinks_);
    if (View* panel = scene.menu)
        for (int n = 1; n <= 3; ++n)
            if (View* t = panel->child(QStringLiteral("t%1").arg(n)))
                t->setHandCursor(false);
}

void SlidingGame::quitteConfig()
{
    disarmPanel();
    phase_ = Phase::Leaving;
    scene.tweens().to(scene.shapeMenu, 0.3).alpha(0);
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}

void SlidingGame::goGame()
{
    disarmPanel();
    phase_ = Phase::Starting;
    // The panel is only transparent at the end of this; loadGame removes it.
    scene.tweens().to(scene.menu, 0.3).alpha(0);
    scene.tweens().to(scene.shapeMenu, 0.3).tint(Palette::band).alpha(1).onComplete([this] { loadGame(); });
}

// --------------------------------------------------------------------------------- the game

void SlidingGame::loadGame()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    scene.removeField(scene.menu);
    View* g = makeView(gameName());
    // The smaller ratio lets both sides fit: a 1000 by 600 game on a 1200 by 800 stage takes 1.2
    // from the width, not 1.27 from the height.
    const double k = std::min(W / g->naturalWidth(), 0.95 * H / g->naturalHeight());
    g->setScaleXY(k);
    g->setPos(W / 2, H / 2);
    // Hidden but kept, since initGame takes the clipping rectangle from its bounds.
    g->child(u"masque")->setVisible(false);
    View* bilan = g->child(u"bilan");
    bilan->setAlpha(0);
    bilan->setY(-5000);
    const std::array<int, 4> states = etiquettes(level());
    for (int i = 0; i < 4; ++i)
        g->child(QStringLiteral("etiquette%1").arg(i + 1))->gotoState(states[size_t(i)]);
    scene.stage.add(g);
    // Both pointers must be set before initGame: it finds its parts through game_, and the tokens
    // it starts drive visage_ at each frame.
    game_ = g;
    visage_ = g->child(u"bureau.visage");
    initGame();

    View* quit = makeView(QStringLiteral("BtQuit"));
    // With H 800 the button is 64 wide, its centre 64 from the top and right edges; on the widest
    // stages 80 wide and 120 from them.
    const double side = (scene.ecranXLarge ? 0.1 : 0.08) * H;
    const double at = scene.ecranXLarge ? 1.5 * side : side;
    quit->setWidth(side);
    quit->setHeight(side);
    quit->setPos(W - at, at);
    scene.stage.add(quit);
    scene.btQuit = quit;
    quitLink_ = connect(quit, &View::clicked, this, [this] { fermerJ(); });
}

// Serves the first game and each replay, so it puts all the counters and the end panel back to
// their start. The former container has already been removed by showBilan.
void SlidingGame::initGame()
{
    View* masque = game_->child(u"masque");
    auto* layer = new ClipLayer(QStringLiteral("container"));
    layer->setClipRect(masque->mapRectToParent(masque->localBounds()));
    // Above the boxes and labels, under the face, the score and the end panel.
    layer->setZValue(1);
    game_->add(layer);
    container_ = layer;
    for (const char* top : {"bureau", "bilan"})
        game_->child(QString::fromLatin1(top))->setZValue(2);
    View* bilan = game_->child(u"bilan");
    bilan->setAlpha(0);
    bilan->setY(-5000);

    tabNumber_.clear();
    arrayDragging_ = nullptr;
    isDragging_ = false;
    compteurNum_ = 0;
    ticks_ = 0;
    scoreT_ = 0;
    erreur_.clear();
    game_->childAs<TextField>(u"scoreT")->setText(QStringLiteral("0"));
    phase_ = Phase::Playing;
    // The timer covers the later tokens only; the first is made at once, so the scene does not
    // stay empty for 3.2 s.
    restartTimer();
    createNumber(sliding::crossingSeconds(0));
}

// The spawn timer is made again at each tick with the new gap; the shared field holds it.
void SlidingGame::restartTimer()
{
    stopTimer();
    auto* t = new Timer(scene.clock(), sliding::gapAfterTickMs(ticks_), 0, this);
    t->onTick = [this] { tick(); };
    scene.myTimer = t;
    t->start();
}

void SlidingGame::stopTimer()
{
    Timer* t = scene.myTimer;
    // The field is shared through the scene: a timer with another parent is left alone.
    if (!t || t->parent() != this)
        return;
    t->stop();
    scene.myTimer = nullptr;
    // Deletion waits for the event loop because tick reaches this through restartTimer, inside the
    // timer's own callback.
    t->deleteLater();
}

void SlidingGame::tick()
{
    if (phase_ != Phase::Playing)
        return;
    // Two counters set the pace: ticks_ the gap, compteurNum_ the crossing. At the first tick both
    // are 1, giving a crossing of 22 s and a next gap of 3170 ms.
    ++ticks_;
    createNumber(sliding::crossingSeconds(compteurNum_));
    restartTimer();
}

void SlidingGame::createNumber(double crossing)
{
    View* token = makeView(QStringLiteral("NumberJ3"));
    token->setMouseChildren(false);
    token->setObjectName(QStringLiteral("num%1").arg(compteurNum_));
    token->setProperty("index", compteurNum_);
    writeTerms(token, genereNombre(level()));
    token->setWidth(30);
    token->setHeight(30);
    token->setPos(-415, -100);
    ++compteurNum_;
    tabNumber_.push_back(token);
    container_->add(token);
    moveNumber(token, crossing);
}

void SlidingGame::moveNumber(View* token, double crossing)
{
    // Blurred once grown: a shadow made again at every step of the growth would show.
    scene.tweens().to(token, 0.7).width(tokenSide).height(tokenSide).y(-23).onComplete([token] {
        token->setShadow(tokenShadow);
    });
    token->setHandCursor(true);
    connect(token, &View::pressed, this, [this](View* v) { dragNumber(v); });
    // The frame callback is tied to the token; dropInto and freeze cancel it with cancelAllOf.
    scene.clock().onFrame(token, [this, token] { suiviPosition(token); });
    // The delay equals the growth time, so the token moves sideways only at full size. From -415
    // to 475 it covers 890 units, about 40 a second at 22 s and 222 at 4 s. Completion ends the
    // game, so a token dropped in a box must have this tween killed.
    scene.tweens().to(token, crossing).x(endX).delay(0.7).ease(Ease::Linear).onComplete([this] { endGameNoTime(); });
}

// Each step needs the one before, so tokens can only push the face forward; at x 310 with the face
// at 1, all three tests pass in one call. After dropInto sets it back to 1, the remaining tokens
// raise it again at the next frame.
void SlidingGame::suiviPosition(View* token)
{
    View* visage = visage_;
    const double x = token->x();
    if (x > 0 && visage->state() == 1)
        visage->gotoState(2);
    if (x > 140 && visage->state() == 2)
        visage->gotoState(3);
    if (x > 300 && visage->state() == 3)
        visage->gotoState(4);
}

void SlidingGame::dragNumber(View* token)
{
    if (phase_ != Phase::Playing || isDragging_)
        return;
    // The token itself keeps crossing while its copy is held, and can still reach the end and stop
    // the game.
    token->setAlpha(0.3);
    View* copy = makeView(QStringLiteral("NumberJ3"));
    copy->setObjectName(QStringLiteral("copie"));
    copy->setMouseChildren(false);
    copy->setMouseEnabled(false);
    writeTerms(copy, termsOf(token));
    copy->setProperty("index", token->property("index"));
    copy->setWidth(tokenSide);
    copy->setHeight(tokenSide);
    // The copy belongs to game_, not to the clipped container, so it stays whole outside the mask;
    // its z value of 3 puts it above the face and the end panel.
    copy->setPos(game_->mapFromItem(token, QPointF(0, 0)));
    copy->setZValue(3);
    copy->setShadow(tokenShadow);
    game_->add(copy);
    arrayDragging_ = copy;
    isDragging_ = true;
    drag_.begin(copy, anywhere, token);
}

void SlidingGame::stopDragNumber(int index, View* copy)
{
    isDragging_ = false;
    // Released after the game ended: the copy waits for the end panel, which takes it away.
    if (phase_ != Phase::Playing)
        return;
    View* token = tokenAt(index);
    if (!token) {
        removeCopy();
        return;
    }
    const QRectF r = copy->mapRectToParent(copy->localBounds());
    int target = 0;
    // Both rectangles are in game_'s units. The loop runs to the end, so the highest box touched
    // wins: a copy over b2 and b3 goes to 3.
    for (int i = 1; i <= 4; ++i) {
        View* b = game_->child(QStringLiteral("b%1").arg(i));
        if (b->mapRectToParent(b->localBounds()).intersects(r))
            target = i;
    }
    if (target == 0)
        flyBack(token, copy);
    else
        dropInto(token, target);
}

void SlidingGame::flyBack(View* token, View* copy)
{
    // From here removeCopy no longer reaches this copy, so another drag can start while it flies
    // back.
    arrayDragging_ = nullptr;
    // The place is taken once, at the release; the token moves on by about 12 units in the 0.3 s
    // of a 22 s crossing.
    const QPointF home = game_->mapFromItem(token, QPointF(0, 0));
    scene.tweens().to(token, 0.3).alpha(0.8);
    // Either view may be deleted before the tween ends, for instance when the end panel removes
    // the container.
    QPointer<View> own(copy), rider(token);
    scene.tweens().to(copy, 0.3).x(home.x()).y(home.y()).alpha(0).onComplete([this, own, rider] {
        if (rider)
            rider->setAlpha(1);
        scene.remove(own);
    });
}

void SlidingGame::dropInto(View* token, int box)
{
    disconnect(token, &View::pressed, this, nullptr);
    token->setHandCursor(false);
    // The frame callback and the crossing stop before the token is placed; otherwise the crossing
    // would go on moving x and finally end the game.
    scene.clock().cancelAllOf(token);
    scene.tweens().killTweensOf(token);
    // The drag left it at 0.3, or a killed fade somewhere on the way.
    token->setAlpha(1);
    token->setPos(sliding::objetCibleX[size_t(box - 1)], 200);
    visage_->gotoState(1);
    removeCopy();
    QPointer<View> faller(token);
    scene.tweens().to(token, 0.5).y(263).ease(Ease::BackIn).onComplete([this, faller] {
        // The fall changes y alone, so x is still the value from objetCibleX and boxAt finds the
        // box. erreur_ is handed over because the end panel shows its text.
        const bool right = testSiBonneBoite(level(), sliding::boxAt(faller->x()), termsOf(faller), erreur_);
        tabNumber_.erase(std::remove(tabNumber_.begin(), tabNumber_.end(), faller), tabNumber_.end());
        scene.remove(faller);
        if (right) {
            ++scoreT_;
            game_->childAs<TextField>(u"scoreT")->setText(QString::number(scoreT_));
        } else {
            endGameErreur();
        }
    });
}

void SlidingGame::removeCopy()
{
    // The drag lets go of the copy before the view is removed.
    drag_.cancel();
    isDragging_ = false;
    scene.remove(arrayDragging_);
    arrayDragging_ = nullptr;
}

// ---------------------------------------------------------------------------------- the end

void SlidingGame::endGameNoTime()
{
    // A text already there is kept; the time message only fills an empty one.
    if (erreur_.isEmpty())
        erreur_ = QStringLiteral("Temps écoulé...");
    stopGame();
}

void SlidingGame::endGameErreur() { stopGame(); }

// Every token stops where it is; a token still falling is never tested.
void SlidingGame::freeze()
{
    stopTimer();
    for (const auto& t : tabNumber_) {
        if (!t)
            continue;
        scene.tweens().killTweensOf(t);
        scene.clock().cancelAllOf(t);
        disconnect(t, &View::pressed, this, nullptr);
        t->setHandCursor(false);
    }
}

void SlidingGame::stopGame()
{
    // Only the first cause ends the game; a second one arriving during the red tint or the end
    // panel changes nothing.
    if (phase_ != Phase::Playing)
        return;
    phase_ = Phase::Ending;
    freeze();
    // The quit button's red disc would melt into the red backdrop: it takes its ring.
    if (scene.btQuit)
        scene.btQuit->gotoState(2);
    scene.tweens().to(scene.shapeMenu, 0.3).tint(Palette::red).onComplete([this] { showBilan(); });
}

void SlidingGame::showBilan()
{
    // The copy hangs from game_, so removing the container would leave it behind.
    removeCopy();
    scene.remove(container_);
    container_ = nullptr;
    tabNumber_.clear();
    View* bilan = game_->child(u"bilan");
    bilan->setY(150);
    bilan->childAs<TextField>(u"sortie")->setText(erreur_);
    bilan->childAs<TextField>(u"score")->setText(QString::number(scoreT_));
    scene.tweens().to(bilan, 0.3).y(0).alpha(1).onComplete([this, bilan] {
        // The buttons are linked only once the panel has arrived, so a click during its rise does
        // nothing.
        phase_ = Phase::EndPanel;
        endLinks_ << connect(bilan->child(u"bt01"), &View::clicked, this, [this] { niveaux(); });
        endLinks_ << connect(bilan->child(u"bt02"), &View::clicked, this, [this] { rejouer(); });
    });
}

void SlidingGame::disarmEnd()
{
    disconnectAll(endLinks_);
}

// The quit button stays for the next game; a quit in the replay's 0.3 s cancels it.
void SlidingGame::rejouer()
{
    disarmEnd();
    phase_ = Phase::Replaying;
    View* bilan = game_->child(u"bilan");
    scene.tweens().to(bilan, 0.3).alpha(0).y(150);
    if (scene.btQuit)
        scene.btQuit->gotoState(1);
    // initGame waits for the tint, and by then the panel has faded out and can be moved away
    // unseen.
    scene.tweens().to(scene.shapeMenu, 0.3).tint(replayGrey).onComplete([this] { initGame(); });
}

void SlidingGame::niveaux()
{
    disarmEnd();
    disconnect(quitLink_);
    phase_ = Phase::Leaving;
    scene.removeField(scene.btQuit);
    // The game is only faded here; openMenu removes it when the backdrop's tween ends.
    scene.tweens().to(game_, 0.3).alpha(0);
    scene.tweens().to(scene.shapeMenu, 0.3).tint(Palette::band).alpha(0).onComplete([this] { openMenu(); });
}

void SlidingGame::fermerJ()
{
    disconnect(quitLink_);
    disarmEnd();
    // Set before the drag is cancelled, so a drag end reported from now on returns early in
    // stopDragNumber.
    phase_ = Phase::Leaving;
    freeze();
    drag_.cancel();
    // Whatever step was on its way (the red tint, the end panel rising, a replay) stops here.
    for (View* v : {scene.shapeMenu.data(), game_.data()})
        scene.tweens().killTweensOf(v);
    // The panel's tween is its own, not game_'s; left running, it would set the phase to EndPanel
    // and link the buttons during the exit. The fades below start after these kills, or they would
    // be stopped too.
    if (game_)
        scene.tweens().killTweensOf(game_->child(u"bilan"));
    scene.tweens().to(scene.shapeMenu, 0.3).alpha(0);
    scene.tweens().to(game_, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.btQuit);
        scene.removeField(scene.shapeMenu);
        scene.remove(game_);
        game_ = nullptr;
        scene.showScreen(2);
    });
}
