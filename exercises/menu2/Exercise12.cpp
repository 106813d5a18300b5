/*
 * Runs a two-player race in which both try to tap the card naming the missing part of a pizza. The
 * panel leads to setExo12, which builds the stage hidden and starts a countdown; finWaiting
 * reveals it and demarreExo12 shuffles the sizes and deals the first pizza. From then on
 * touchPizza drives the game: a right card leads to the next pizza or to the end at ten points, a
 * wrong one reshuffles that player's cards. Replaying, leaving and quitting all pass through
 * removeGame, which takes down the views and links so that a new game starts clean.
 */
#include "exercises/menu2/Exercise12.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu2/StageFields.h"
#include "platform/Connections.h"
#include "platform/Shape.h"
#include "shell/CounterServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex12 {

QString Card::text() const { return whole ? QStringLiteral("1") : QStringLiteral("%1/%2").arg(num).arg(deno); }

// 2 appears once and the other sizes twice, so larger pizzas dominate a game.
std::vector<int> sizes() { return {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 10, 10}; }

std::vector<int> shuffledSizes(Random& random)
{
    std::vector<int> s = sizes();
    toolkit::randomize(random, s);
    return s;
}

int drawN(Random& random, int N, int& count1)
{
    // Until a whole pizza has come, N itself can be drawn, and drawing it sets count1. Afterwards
    // the range stops at N - 1, so a pizza of 2 gives 1.
    if (count1 == 0) {
        const int n = int(toolkit::alea(random, 1, N, 1, 0));
        if (n == N)
            count1 = 1;
        return n;
    }
    return int(toolkit::alea(random, 1, N - 1, 1, 0));
}

std::array<Card, 5> genereFractionsPizza(Random& random, int N, int n)
{
    auto alea = [&random](int a, int b, int excluded) { return int(toolkit::alea(random, a, b, 1, excluded)); };
    std::array<Card, 5> cards{};
    // The whole card stands for 1 over 1, which isRight accepts when n = N: 1 x N = N x 1.
    cards[0] = n == N ? Card{1, 1, true} : Card{n, N};

    int d1 = 0;
    do {
        // Card 1 keeps the numerator and changes the denominator: N = 6 gives 4, 5, 7 or 8, N = 10
        // gives 8 or 9. A value equal to n is redrawn, since n/n would be a 1 written as a
        // fraction.
        d1 = N <= 3 ? alea(N + 1, N + 2, N) : N <= 8 ? alea(N - 2, N + 2, N) : alea(N - 2, N - 1, N);
    } while (d1 == n);
    cards[1] = {n, d1};

    int m2 = 0;
    do {
        // Card 2 keeps the denominator and changes the numerator. It may exceed N, as in 5/4 for a
        // whole pizza of 4, but N itself is redrawn because N/N is 1.
        m2 = n <= 2 ? alea(n + 1, n + 2, N) : n <= 8 ? alea(n - 2, n + 2, n) : alea(n - 2, n - 1, N);
    } while (m2 == N);
    cards[2] = {m2, N};

    // Near n, never n: card 3 keeps below N, card 4 only avoids the card it could copy.
    auto nearN = [&] { return alea(std::max(1, n - 2), std::min(10, n + 2), n); };
    // The limits keep the numerator between 1 and 10: n = 1 gives 2 or 3, n = 10 gives 8 or 9.
    int m3 = 2;
    // With N = 2 and n = 1 no value near n is both below N and different from n, so the loop would
    // never end; that size gets the set card 2/1 instead.
    if (N > 2) {
        do
            m3 = nearN();
        while (m3 >= N);
        cards[3] = {m3, d1};
    } else {
        cards[3] = {2, 1};
    }

    int m4 = 0;
    // Card 4 shares its denominator with card 2 or card 3, one chance in two each. Its numerator
    // is redrawn while it equals that card's, so the two do not read the same.
    if (random.next() > 0.5) {
        do
            m4 = nearN();
        while (m4 == m2);
        cards[4] = {m4, N};
    } else {
        do
            m4 = nearN();
        while (m4 == cards[3].num);
        cards[4] = {m4, d1};
    }
    return cards;
}

// Values are compared, not spellings: with 2 parts of 4 gone, a card 3/6 is right too, since 3 x 4
// = 2 x 6.
bool isRight(int a, int b, int N, int n) { return a * N == n * b; }

int pointsAfter(int points, bool right) { return right ? std::min(10, points + 1) : std::max(0, points - 1); }

}  // namespace ex12

namespace {
constexpr double kCardScale = 0.9;

// Stops every tween of a view and of everything inside it.
void killTree(Tweens& tweens, View* v)
{
    if (!v)
        return;
    tweens.killTweensOf(v);
    for (View* c : v->childViews())
        killTree(tweens, c);
}
}  // namespace

Exercise12::Exercise12(ScenePrincipale& scene) : Exercise(scene)
{
    for (const char* name : {"zone1", "zone2", "score1", "score2", "btAgain", "wait1", "wait2", "fondTrans2"})
        registerStageField(scene, QString::fromLatin1(name), QString::fromLatin1(name));
    registerStageField(scene, QStringLiteral("clip1"), QStringLiteral("Coupe1"));
    registerStageField(scene, QStringLiteral("clip2"), QStringLiteral("Coupe2"));
    // The pizza is looked up on each call because setQuestion12 replaces the view for every
    // question, and there is no dish before a game.
    scene.registerViewField(QStringLiteral("pizza"),
                            [&scene] { return scene.activite ? scene.activite->child(u"pizza") : nullptr; });
}

View* Exercise12::card(int z, int k) const
{
    // Null when the zone is not on stage, so callers outside a running game must test the result.
    View* v = zone(z);
    return v ? v->child(QStringLiteral("f%1").arg(k)) : nullptr;
}

void Exercise12::unhook(QList<QMetaObject::Connection>& links)
{
    disconnectAll(links);
}

// ------------------------------------------------------------------------------- the panel

void Exercise12::setMenu12()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* panel = makeView(QStringLiteral("Menu12"));
    // The height is fitted first, then the width caps it, so that the panel also fits a narrow
    // stage.
    panel->fitHeight((scene.ecranLarge ? 0.8 : 0.7) * H);
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, (scene.ecranLarge ? 0.55 : 0.5) * H);
    scene.stage.add(panel);
    scene.menu = panel;
    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig12(); });
    panelLinks_ << connect(panel->child(u"btValider"), &View::clicked, this, [this] { valideConfig12(); });
}

void Exercise12::quitteConfig12()
{
    unhook(panelLinks_);
    scene.removeField(scene.menu);
    scene.removeField(scene.background2);
    scene.showScreen(2);
}

void Exercise12::valideConfig12()
{
    // The links go before the fade, so a second press during that half second cannot start another
    // game. The stage is built only once the panel has faded out.
    unhook(panelLinks_);
    if (scene.background2)
        scene.tweens().to(scene.background2, 0.5).alpha(0);
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.background2);
        scene.removeField(scene.menu);
        setExo12();
    });
}

// ------------------------------------------------------------------------------ a new game

void Exercise12::setExo12()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // Cleared here because stopExo12 leaves it set, and while it is set setQuestion12 and
    // touchPizza do nothing.
    quitting_ = false;

    auto* back = new Shape(QStringLiteral("fondTrans2"));
    back->addRect(QRectF(0, 0, W, H), Palette::fieldRight);
    scene.stage.add(back);
    fondTrans2 = back;

    View* dish = makeView(QStringLiteral("Plat"));
    dish->fitHeight((scene.ecranLarge ? 0.65 : 0.45) * H);
    dish->setPos(W / 2, H / 2);
    dish->setAlpha(0);
    scene.stage.add(dish);
    scene.activite = dish;

    View* quit = makeView(QStringLiteral("BtQuit"));
    quit->setWidth(0.1 * H);
    quit->setHeight(0.1 * H);
    quit->setPos(W / 2, 0.1 * H);
    quit->setAlpha(0);
    scene.stage.add(quit);
    scene.btQuit = quit;

    // Each player reads their own zone and score upright from their end of the stage.
    for (int z : {1, 2}) {
        const double turn = z == 1 ? -90 : 90;
        View* area = makeView(QStringLiteral("ZoneJoueur"));
        area->setObjectName(QStringLiteral("zone%1").arg(z));
        area->fitWidth(0.85 * H);
        area->setRotationDeg(turn);
        // Player 1 gets the right side and player 2 the left, each offset from the middle by half
        // the area's height. finJeuPizza relies on the same sides when it places the cups.
        area->setPos(W / 2 + (z == 1 ? 1 : -1) * area->height() / 2, H / 2);
        area->setAlpha(0);
        scene.stage.add(area);
        (z == 1 ? zone1 : zone2) = area;

        View* panel = makeView(QStringLiteral("Score"));
        panel->setObjectName(QStringLiteral("score%1").arg(z));
        panel->fitWidth(H);
        panel->setRotationDeg(turn);
        // On the widest screens the panels move in by a tenth: with W = 2000 they stand at 1800
        // and 200 instead of 2000 and 0.
        const double edge = scene.ecranXLarge ? 0.1 * W : 0;
        panel->setPos(z == 1 ? W - edge : edge, H / 2);
        panel->setAlpha(0);
        scene.stage.add(panel);
        (z == 1 ? score1 : score2) = panel;
    }
    score_1 = score_2 = 0;

    waits_.clear();
    for (int k : {1, 2}) {
        View* clip = makeView(QStringLiteral("Wait"));
        clip->setObjectName(QStringLiteral("wait%1").arg(k));
        clip->fitHeight(H / 3);
        clip->setRotationDeg(k == 1 ? -90 : 90);
        clip->setPos((k == 1 ? 0.75 : 0.25) * W, H / 2);
        clip->setAlpha(0);
        scene.stage.add(clip);
        waits_ << clip;
        waiting(clip);
    }
    // A single timer serves both rings, so the end of the countdown runs once and not once per
    // ring.
    scene.clock().callLater(5000, this, [this] { finWaiting(); });
    scene.playSound(QStringLiteral("TicTac"));
}

// Every step of the countdown is timed from its start, so that play begins at 5.5 s sharp.
void Exercise12::waiting(View* clip)
{
    scene.tweens().to(clip, 1.0).alpha(1);
    // Step 18 starts at 1.0 + 0.2 x 17 = 4.4 s and ends at 4.6 s, just before the fade that runs
    // from 4.7 to 5.0 s, when finWaiting is due.
    for (int k = 1; k <= 18; ++k)
        scene.tweens().to(clip->child(QStringLiteral("c%1").arg(k)), 0.2).delay(1.0 + 0.2 * (k - 1)).tint(Palette::red);
    scene.tweens().to(clip, 0.3).delay(4.7).scale(clip->scaleX() / 2).alpha(0);
}

void Exercise12::finWaiting()
{
    // Both rings end together; play starts once.
    for (auto& w : waits_)
        scene.removeField(w);
    waits_.clear();
    for (View* v : {zone1.data(), zone2.data(), score1.data(), score2.data(), scene.btQuit.data(), scene.activite.data()})
        scene.tweens().to(v, 0.5).alpha(1);
    // The 500 ms match the fade-in above, so the first cards are dealt on a stage that is fully
    // visible.
    scene.clock().callLater(500, this, [this] { demarreExo12(); });
}

void Exercise12::demarreExo12()
{
    scene.playSound(QStringLiteral("Music02"));
    // The order is drawn once per game; count walks through it and count1 remembers whether a
    // whole pizza has come. Both must restart with the new order.
    deno1 = ex12::shuffledSizes(scene.random());
    count = 0;
    count1 = 0;
    setQuestion12();
}

// -------------------------------------------------------------------------------- a pizza

void Exercise12::setQuestion12()
{
    // A question may still be asked for after the player has confirmed quitting; nothing new may
    // then be dealt.
    if (quitting_)
        return;
    idPizza = deno1[size_t(count)];
    // The index wraps from 14 to 0, so a sixteenth pizza takes the size of the first again.
    count = (count + 1) % int(deno1.size());
    if (pizza)
        scene.remove(pizza);
    pizza = makeView(QStringLiteral("Pizza%1").arg(idPizza));
    pizza->setObjectName(QStringLiteral("pizza"));
    scene.activite->addChildView(pizza);

    num = ex12::drawN(scene.random(), idPizza, count1);
    // The first num flags mark missing parts and the shuffle scatters them. For 2 out of 5,
    // {1,1,0,0,0} may become {0,1,0,0,1}, which hides p2 and p5.
    std::vector<int> flags(size_t(idPizza), 0);
    std::fill(flags.begin(), flags.begin() + num, 1);
    toolkit::randomize(scene.random(), flags);
    for (int k = 1; k <= idPizza; ++k)
        pizza->child(QStringLiteral("p%1").arg(k))->setAlpha(flags[size_t(k - 1)] ? 0 : 1);

    genereFractionsPizza();
    // The quit button is linked with the first pizza and that link serves the whole game.
    // Disconnecting makes the handle test false, so the next game links its own new button.
    if (!quitLink_)
        quitLink_ = connect(scene.btQuit, &View::clicked, this, [this] { quitteEnCoursEx12(); });
}

void Exercise12::genereFractionsPizza()
{
    // Both players get the same five cards; each copy is shuffled on its own, so a position seen
    // on one side says nothing about the other.
    arrayF = ex12::genereFractionsPizza(scene.random(), idPizza, num);
    arrayF1 = arrayF;
    arrayF2 = arrayF;
    afficheFracPizza(1);
    afficheFracPizza(2);
}

void Exercise12::afficheFracPizza(int z)
{
    auto& cards = z == 1 ? arrayF1 : arrayF2;
    std::shuffle(cards.begin(), cards.end(), scene.random().engine());
    for (int k = 1; k <= 5; ++k) {
        View* c = card(z, k);
        const ex12::Card& value = cards[size_t(k - 1)];
        c->setMouseChildren(false);
        c->setHandCursor(true);
        // A finger put down before the cards were dealt anew taps nothing when it lifts.
        c->setTakesTouch(true);
        auto* numT = c->childAs<TextField>(u"num");
        auto* denoT = c->childAs<TextField>(u"deno");
        View* trait = c->child(u"trait");
        numT->setText(QString::number(value.num));
        // The views are reused from one deal to the next, so both branches set height, denominator
        // and bar; otherwise a card that was whole would keep its hidden bar.
        if (value.whole) {
            numT->setY(-33.5);
            denoT->setText(QString());
            trait->setAlpha(0);
        } else {
            numT->setY(-63.5);
            denoT->setText(QString::number(value.deno));
            // The bar takes the wider term and is centred on 0: widths 12 and 20 give a bar of 20
            // starting at -10. The texts must be set before the widths are read.
            const double w = std::max(numT->width(), denoT->width());
            trait->setWidth(w);
            trait->setX(-w / 2);
            trait->setAlpha(1);
        }
        numT->setX(-numT->width() / 2);
        denoT->setX(-denoT->width() / 2);
        scene.tweens().to(c, z == 1 ? 1.0 : 0.5).scale(kCardScale).alpha(1).ease(Ease::ElasticOut);
    }
    // Arms this zone alone. A wrong tap disarms both zones, so touchPizza arms the other one
    // itself.
    armCards(z);
}

// Cards answer a click and a tap on every system; a tap is judged once.
void Exercise12::armCards(int z)
{
    for (int k = 1; k <= 5; ++k) {
        View* c = card(z, k);
        cardLinks_ << connect(c, &View::clicked, this, &Exercise12::touchPizza);
        cardLinks_ << connect(c, &View::tapped, this, &Exercise12::touchPizza);
    }
}

void Exercise12::disarmCards() { unhook(cardLinks_); }

void Exercise12::touchPizza(View* tapped)
{
    // Under the quit confirmation a finger still reaches the cards: it counts for nothing.
    if (quitting_ || scene.confirmQuit)
        return;
    // Both zones are disarmed before judging, so the click that accompanies a tap, or the other
    // player's finger a moment later, is not judged as well.
    disarmCards();
    const int player = tapped->parentView() == zone1 ? 1 : 2;
    const int a = tapped->childAs<TextField>(u"num")->text().toInt();
    const QString denoText = tapped->childAs<TextField>(u"deno")->text();
    // An empty denominator marks the whole card, read as 1 over 1. The answer comes from the texts
    // shown, so what afficheFracPizza writes is what is judged.
    const int b = denoText.isEmpty() ? 1 : denoText.toInt();
    int& points = player == 1 ? score_1 : score_2;
    View* panel = player == 1 ? score1 : score2;

    if (ex12::isRight(a, b, idPizza, num)) {
        scene.playSound(QStringLiteral("Success01"));
        for (int z : {1, 2})
            for (int k = 1; k <= 5; ++k)
                scene.tweens().to(card(z, k), 0.5).scale(0.1).alpha(0);
        points = ex12::pointsAfter(points, true);
        Tween& mark = scene.tweens().to(panel->child(QStringLiteral("p%1").arg(points)), 0.5).alpha(1);
        // The next pizza waits until the new mark has appeared; at ten points the end starts at
        // once instead.
        if (points < 10)
            mark.onComplete([this] { setQuestion12(); });
        else
            finJeuPizza();
        return;
    }
    scene.playSound(QStringLiteral("Erreur01"));
    // The mark to fade is that of the score before the loss: at 3 points p3 goes out and the score
    // becomes 2. At 0 there is no mark to take away.
    if (points >= 1)
        scene.tweens().to(panel->child(QStringLiteral("p%1").arg(points)), 0.5).alpha(0);
    points = ex12::pointsAfter(points, false);
    View* area = zone(player);
    scene.tweens().to(area, 0.5).tint(Palette::red).onComplete([this, area] {
        scene.tweens().to(area, 1.0).delay(1.0).removeTint();
    });
    // Only the player who erred gets reshuffled cards; the other keeps theirs in place and merely
    // has them armed again.
    afficheFracPizza(player);
    armCards(player == 1 ? 2 : 1);
}

// ---------------------------------------------------------------------------- the end

namespace {

// On wide stages the score panels stand inward, and a cup at its quarter would cover the marks
// beside it: it slides towards the middle as far as it must, keeping its size and turn, and
// shrinks only if the gap between the panel and the middle buttons is narrower than it.
void keepClear(View& cup, const QRectF& panel, const QRectF& middle, double margin)
{
    const QRectF r = cup.stageBounds();
    const bool right = r.center().x() > middle.center().x();
    // lo and hi bound the free strip on the cup's side. With a strip from 600 to 900, a cup 400
    // wide is scaled by 0.75 to 300, while one 200 wide keeps its size and has its centre held
    // between 700 and 800.
    const double lo = right ? middle.right() + margin : panel.right() + margin;
    const double hi = right ? panel.left() - margin : middle.left() - margin;
    // With no strip at all the cup stays where it is; the scale below would otherwise be zero or
    // negative.
    if (hi <= lo)
        return;
    if (r.width() > hi - lo) {
        const double k = (hi - lo) / r.width();
        cup.setScaleXY(cup.scaleX() * k, cup.scaleY() * k);
    }
    // Measured again because the scaling above changes the bounds. The move is added to x as a
    // difference, since the centre of the bounds need not coincide with the view's own position.
    const QRectF fitted = cup.stageBounds();
    const double half = fitted.width() / 2;
    cup.setX(cup.x() + std::clamp(fitted.center().x(), lo + half, hi - half) - fitted.center().x());
}
}  // namespace

void Exercise12::finJeuPizza()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // The same quit button serves the end screen: its link to the confirmation must go before it
    // is linked to finEx12, or one press would do both.
    disconnect(quitLink_);
    scene.channel2.stop();
    scene.playSound(QStringLiteral("Win01"));
    for (View* v : {zone1.data(), zone2.data(), scene.activite.data(), score1->child(u"consigne"), score2->child(u"consigne")})
        scene.tweens().to(v, 0.5).alpha(0);

    View* quit = scene.btQuit;
    const double h = quit->height();
    // The two buttons end 1.4 h apart, centre to centre, which leaves 0.4 h between them.
    scene.tweens().to(quit, 0.5).y(H / 2 - 0.7 * h);
    View* again = makeView(QStringLiteral("BtRefaire"));
    again->setObjectName(QStringLiteral("btAgain"));
    again->setWidth(quit->width());
    again->setHeight(h);
    again->setPos(quit->x(), H / 2 + 0.7 * h);
    again->setAlpha(0);
    scene.stage.add(again);
    btAgain = again;
    scene.tweens().to(again, 0.5).alpha(1);
    endLinks_ << connect(again, &View::clicked, this, [this] { refaireEx12(); });
    endLinks_ << connect(quit, &View::clicked, this, [this] { finEx12(); });

    View* first = makeView(QStringLiteral("Coupe1"));
    first->fitHeight(W / 4);
    View* second = makeView(QStringLiteral("Coupe2"));
    second->setWidth(first->width());
    second->setHeight(first->width() * 354.4 / 440.6);
    const bool rightWins = score_1 == 10;
    for (View* cup : {first, second}) {
        // The first cup goes to the winner's side. If player 2 wins, rightWins is false, so the
        // first cup gets false and stands left, and the second gets true and stands right.
        const bool onRight = (cup == first) == rightWins;
        cup->setRotationDeg(onRight ? -90 : 90);
        cup->setPos(onRight ? 3 * W / 4 : W / 4, H / 2);
        // Only the left and right edges of the middle buttons are used, so it does not matter that
        // the quit button is still sliding up.
        keepClear(*cup, (onRight ? score1 : score2)->stageBounds(), quit->stageBounds() | again->stageBounds(), 0.03 * H);
        ScenePrincipale::setShadow(cup, QColor(0x4D, 0x5A, 0x35), 45);
        cup->setAlpha(0);
        scene.stage.add(cup);
        scene.tweens().to(cup, 0.5).alpha(1);
    }
    clip1 = first;
    clip2 = second;
}

void Exercise12::removeGame()
{
    // Shared by replay, leaving and quitting, so some views, such as the cups in an unfinished
    // game, may not exist yet. The links go first, before the views they belong to.
    unhook(endLinks_);
    disarmCards();
    disconnect(quitLink_);
    for (QPointer<View>* v : {&zone1, &zone2, &score1, &score2, &pizza, &btAgain, &fondTrans2, &clip1, &clip2})
        scene.removeField(*v);
    for (auto& w : waits_)
        scene.removeField(w);
    waits_.clear();
    scene.removeField(scene.activite);
    scene.removeField(scene.btQuit);
}

void Exercise12::refaireEx12()
{
    // The old views must go first: setExo12 overwrites the same pointers, and views still on stage
    // would then have nothing left to remove them by.
    removeGame();
    setExo12();
}

void Exercise12::finEx12()
{
    removeGame();
    scene.showScreen(2);
}

void Exercise12::quitteEnCoursEx12()
{
    // The game is not stopped while the question is open; touchPizza ignores cards in the
    // meantime, and stopExo12 runs only on confirmation.
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo12(); });
}

void Exercise12::stopExo12()
{
    // Nothing of the game runs on: no next pizza, no tint coming off, no quit button armed again.
    quitting_ = true;
    scene.clock().cancelAllOf(this);
    // Old tweens are killed before the fades below are started, or the fades would be killed with
    // them. The walk goes down to the children because the score marks carry the callback that
    // deals the next pizza.
    for (View* v : {zone1.data(), zone2.data(), score1.data(), score2.data(), scene.activite.data(), scene.btQuit.data()})
        killTree(scene.tweens(), v);
    scene.channel2.stop();
    scene.playSound(QStringLiteral("Fail01"));
    scene.compteurs->setCloseConfirmQuit();
    disconnect(confirmLink_);
    disconnect(quitLink_);
    disarmCards();
    for (View* v : {zone1.data(), zone2.data(), score1.data(), score2.data(), scene.activite.data(), scene.btQuit.data()})
        scene.tweens().to(v, 0.5).alpha(0);
    // The backdrop's fade lasts as long as the others, so its completion is the moment when the
    // views can be removed without a visible jump.
    scene.tweens().to(fondTrans2, 0.5).alpha(0).onComplete([this] {
        removeGame();
        scene.removeField(scene.confirmQuit);
        scene.removeField(scene.fondTrans);
        scene.showScreen(2);
    });
}
