/*
 * Runs a memory game from the level screen to the score panel, leaving the writing of faces and
 * the pair test to subclasses. Choosing a level deals the cards while the menu fades; setExo then
 * shows them and starts the clock. A press turns a card, checkPaire compares two turned cards, and
 * checkFin ends the game on the last pair. arrayF, fraction_ and trouvees_ share one index, the
 * card's place in the deal. Steps follow one another through tween completions, so the ways out
 * also deal with the tweens still running.
 */
#include "exercises/menu3/MemoryGame.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/GameFrame.h"
#include "platform/Connections.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ResultCodeWindow.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace memoire {

std::vector<Carte> choixFractions(Random& random, int niveau)
{
    // A group adds four cards, so 3, 4 or 5 groups make 12, 16 or 20. These totals must match
    // grillePourNiveau, whose count dealCards uses to index this list. Level 2 draws 8 of the
    // digits 1 to 9; a fifth group there would run out of them.
    const int groupes = niveau == 3 ? 5 : niveau == 2 ? 4 : 3;
    const int hautB = niveau == 3 ? 59 : 9;
    // Every value drawn joins the list: no digit comes twice in a game.
    std::vector<double> exclus = niveau == 3 ? std::vector<double>{10, 20, 30, 40, 50} : std::vector<double>{10};
    auto tire = [&](int haut) {
        const int v = int(toolkit::aleaArray(random, 1, haut, 1, exclus));
        exclus.push_back(v);
        return v;
    };
    // The two cards of a pair: 4, 7 and 10 give 47/10 in state 1 and 4 + 7/10 in state 2. The
    // terms a card does not use are filled with 0 and 1.
    auto paire = [](int a, int b, int d) {
        return std::array{Carte{1, d * a + b, d, 0, 0, 1}, Carte{2, 0, 1, a, b, d}};
    };
    std::vector<Carte> list;
    auto ajoute = [&list](const std::array<Carte, 2>& p) { list.insert(list.end(), p.begin(), p.end()); };
    for (int g = 1; g <= groupes; ++g) {
        const int a = tire(9);
        const int b = tire(hautB);
        if (niveau == 1) {
            // The digits are used both ways round: 4 and 7 give 47/10 and 74/10.
            ajoute(paire(a, b, 10));
            ajoute(paire(b, a, 10));
        } else if (niveau == 2) {
            // The same digits over two denominators: 4 and 7 give 407/100 and 47/10.
            ajoute(paire(a, b, 100));
            ajoute(paire(a, b, 10));
        } else {
            ajoute(paire(a, b, 1000));
            // The division drops the units: 47 becomes 4, and a b under 10 becomes 0, which makes
            // a whole number such as 30/10.
            ajoute(g <= 2 ? paire(a, b, 100) : paire(a, b / 10, 10));
        }
    }
    toolkit::randomize(random, list);
    return list;
}

// Gap and height are shares of the scene's height. With the top margin of placeCarte, four rows
// end at 0.1 + 4 × 0.02 + 4 × 0.2 = 0.98 of it, so there is hardly room for larger cards.
Grille grillePourNiveau(int niveau)
{
    switch (niveau) {
    case 2:
        return {16, 4, 0.02, 0.2};
    case 3:
        return {20, 5, 0.02, 0.2};
    default:
        return {12, 4, 0.045, 0.24};
    }
}

// Cut down to whole pixels: 0.02 of 768 is 15.36 and gives 15.
int gapPixels(const Grille& g, double H) { return int(std::floor(g.gap * H)); }

QPointF placeCarte(int i, const Grille& g, double W, double H, double largeurCarte)
{
    const int r = i / g.colonnes, c = i % g.colonnes;
    const double gap = gapPixels(g, H), h = g.hauteur * H;
    const double pas = largeurCarte + gap;
    // x is the middle of a card, so the first column lies 1.5 steps left of the centre for four
    // columns and 2 for five. Card 7 of a four-column grid falls in row 1, column 3, both counted
    // from 0.
    const double premier = W / 2 - (g.colonnes == 5 ? 2.0 : 1.5) * pas;
    return {premier + pas * c, 0.1 * H + gap * (r + 1) + h * r};
}

int points(const Bareme& b, int niveau, double duree, int coups, int erreurs)
{
    // A unit of time or a try under its target adds 100, one over takes 100 away. From a base of
    // 10000, 10 under on time, 2 tries over and 3 errors at 50 give 10000 + 1000 - 200 - 150 =
    // 10650. The floor is 2000 times the level.
    const double p = b.base + (b.temps - duree) * 100 + (b.essais - coups) * 100.0 - erreurs * double(b.erreur);
    return int(std::max(p, 2000.0 * niveau));
}

QStringList niveauxTextes()
{
    return {QStringLiteral("12 cartes\nDixièmes uniquement"), QStringLiteral("16 cartes\nDixièmes et centièmes"),
            QStringLiteral("20 cartes\nDixièmes, centièmes et millièmes")};
}

}  // namespace memoire

// ------------------------------------------------------------------------------ the game

namespace {
const QColor panelShadow(0x41, 0x40, 0x48);
constexpr double turnSeconds = 0.6, turnBackSeconds = 0.5, turnBackDelay = 0.6, pairSeconds = 0.6;
constexpr double countUpSeconds = 2;

// A card shows its face while turned past 89 degrees.
void showSides(View* card)
{
    // The turns overshoot 0 and 180 because of their easing; a single threshold keeps the right
    // side showing beyond either end.
    const bool face = card->rotationY() > 89;
    card->child(u"face")->setVisible(face);
    card->child(u"dos")->setVisible(!face);
}

void setCount(View* band, QStringView field, int n)
{
    // A missing band or field is passed over, so callers need not test for one.
    if (auto* t = band ? band->childAs<TextField>(field) : nullptr)
        t->setText(QString::number(n));
}
}  // namespace

MemoryGame::MemoryGame(ScenePrincipale& scene, Reglages reglages) : Exercise(scene), reglages_(std::move(reglages)) {}

// Null for an index out of range, and also for a card already destroyed.
View* MemoryGame::carte(int i) const { return i >= 0 && size_t(i) < arrayF.size() ? arrayF[size_t(i)].data() : nullptr; }

void MemoryGame::ecrireFraction(View* face, int N, int D)
{
    face->gotoState(1);
    auto* num = face->childAs<TextField>(u"num");
    auto* deno = face->childAs<TextField>(u"deno");
    num->setText(QString::number(N));
    deno->setText(QString::number(D));
    // Measured once both texts are set, since the bar takes the width of the longer one and the
    // three parts are centred on x = 0.
    const double w = std::max(num->width(), deno->width());
    View* barre = face->child(u"barre");
    barre->setWidth(w);
    barre->setX(-w / 2);
    num->setX(-num->width() / 2);
    deno->setX(-deno->width() / 2);
}

memoire::Face MemoryGame::lireFace(const View* face)
{
    // A field the face lacks reads as empty, so both kinds of face fill the same structure and its
    // state tells which texts count.
    auto text = [face](QStringView name) {
        const auto* t = face->childAs<TextField>(name);
        return t ? t->text() : QString();
    };
    return {face->state(), text(u"num"), text(u"deno"), text(u"entier"), text(u"decimal")};
}

// ---------------------------------------------------------------------------- level screen

void MemoryGame::setMenu()
{
    View* panel = gameframe::openLevelScreen(scene, reglages_.menu, panelShadow, -210, memoire::niveauxTextes());
    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig(); });
    panelLinks_ << connect(panel->child(u"btValider"), &View::clicked, this, [this] { valideConfig(); });
}

void MemoryGame::quitteConfig()
{
    disconnectAll(panelLinks_);
    gameframe::closeLevelScreen(scene);
}

void MemoryGame::valideConfig()
{
    // Cut before the fade starts, so a second click cannot deal again while the panel is still
    // visible.
    disconnectAll(panelLinks_);
    scene.config->deleteBoxNiveau();
    dealCards();
    // The game opens only when the panel has faded, which leaves drawAhead that half second to
    // work in.
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.titreExo = nullptr;
        scene.options = {0, scene.niveau};
        setExo();
    });
}

// ------------------------------------------------------------------------------ the game

// The deal, as soon as the level is chosen. A view's device pictures are made when the stage
// first paints it: while the panel fades, the cards are shown one a frame beneath the backdrop,
// which hides them whole, and the frame that shows them only blits pictures made already.
void MemoryGame::dealCards()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    const memoire::Grille g = memoire::grillePourNiveau(scene.niveau);
    nbCards = g.nbCards;
    fraction_ = memoire::choixFractions(scene.random(), scene.niveau);
    // Drawn once for the deal: different backs would give cards away.
    const int dessin = int(toolkit::alea(scene.random(), 1, 10, 1, 0));
    auto* work = new View;
    arrayF.clear();
    trouvees_.assign(size_t(nbCards), false);
    for (int i = 0; i < nbCards; ++i) {
        View* card = makeView(reglages_.carte);
        card->setObjectName(QStringLiteral("carte%1").arg(i + 1));
        card->setHandCursor(false);  // no hand over a card not shown yet
        View* dos = card->child(u"dos");
        dos->gotoState(dessin);
        dos->childAs<TextField>(u"val")->setText(QString::number(i + 1));
        dos->contentChanged();
        View* face = card->child(u"face");
        face->setVisible(false);
        face->setRotationY(180);  // reads the right way once the card has turned
        ecrireFace(face, fraction_[size_t(i)]);
        face->contentChanged();
        // The height is fitted before the position is worked out, because placeCarte needs the
        // card's resulting width.
        card->fitHeight(g.hauteur * H);
        card->setPos(memoire::placeCarte(i, g, W, H, card->width()));
        card->setVisible(false);
        work->add(card);
        arrayF.push_back(card);
    }
    dealt_ = work;
    scene.stage.add(work);
    if (!scene.stage.hides(scene.shapeMenu, scene.stage.sceneRect()))
        return;  // its cards are drawn in the frame that shows them
    // Just beneath the backdrop, so the cards are painted yet stay covered.
    work->setZValue(scene.shapeMenu->zValue() - 0.5);
    dealFrame_ = true;
    aheadCall_ = scene.clock().onFrame(this, [this] { drawAhead(); });
}

void MemoryGame::drawAhead()
{
    // The frame of the deal builds the cards; their drawing begins with the next.
    if (std::exchange(dealFrame_, false))
        return;
    // Cards already destroyed are skipped; the first one still invisible is next.
    const auto hidden = std::find_if(arrayF.begin(), arrayF.end(), [](const QPointer<View>& c) { return c && !c->isVisible(); });
    const bool hides = scene.stage.hides(scene.shapeMenu, scene.stage.sceneRect());
    if (hides && hidden != arrayF.end()) {
        (*hidden)->setVisible(true);  // one card a frame
        return;
    }
    // All drawn, or the backdrop no longer hides them whole: what is left is drawn when shown.
    if (!hides && dealt_)
        dealt_->setVisible(false);
    // The id is reset in the same step, so setExo later passes 0 and not the id of a call already
    // cancelled.
    scene.clock().cancel(std::exchange(aheadCall_, 0));
}

void MemoryGame::setExo()
{
    View* band = gameframe::openBand(scene, QStringLiteral("Bandeau77"));
    nbCoups_ = nbErreurs_ = nbPaires_ = 0;
    for (auto f : {u"coups", u"erreurs", u"paires"})
        setCount(band, f, 0);
    View* quit = gameframe::openQuitButton(scene, band);
    quitLink_ = connect(quit, &View::clicked, this, [this] { quitterEnCoursExo(); });

    // Stopped before the cards are shown, since a late drawAhead could hide their container again.
    scene.clock().cancel(std::exchange(aheadCall_, 0));
    View* work = dealt_;
    work->setObjectName(QStringLiteral("activite"));
    for (const auto& card : arrayF) {
        card->setVisible(true);
        card->setHandCursor(true);
        connect(card, &View::pressed, this, [this](View* c) { cardDown(c); });
    }
    work->setVisible(true);
    scene.stage.add(work);  // on top, as the last view shown
    scene.activite = work;

    arrayFlip.clear();
    nbClic = 0;
    scene.start_chrono(band);
    scene.playSound(reglages_.musique);
}

// ------------------------------------------------------------------------------- playing

void MemoryGame::lockCards()
{
    for (const auto& c : arrayF)
        if (c)
            c->setMouseEnabled(false);
}

// Pairs already found stay disabled, so they cannot be turned back or counted twice.
void MemoryGame::unlockCards()
{
    for (size_t i = 0; i < arrayF.size(); ++i)
        if (arrayF[i])
            arrayF[i]->setMouseEnabled(!trouvees_[i]);
}

void MemoryGame::cardDown(View* card)
{
    if (!card->mouseEnabled())
        return;
    ++nbClic;
    // Disabled at once, or a second press on the same card would count as the other half of a
    // pair.
    card->setMouseEnabled(false);
    // A try is counted on the second card, not on each press. The whole deck is then locked until
    // the two have been compared.
    if (nbClic > 1) {
        ++nbCoups_;
        setCount(scene.bandeau, u"coups", nbCoups_);
        lockCards();
    }
    flipSelf(card);
}

void MemoryGame::turn(View* card, double delay, double seconds, std::function<void()> done)
{
    // The direction comes from the present angle, so one method serves for turning a card up and
    // for turning it back.
    const double target = card->rotationY() > 89 ? 0 : 180;
    scene.tweens()
        .to(card, seconds)
        .delay(delay)
        .rotationY(target)
        .ease(Ease::BackOut)
        .onUpdate([card] { showSides(card); })
        .onComplete(std::move(done));
}

void MemoryGame::flipSelf(View* card)
{
    turn(card, 0, turnSeconds, [this, card] { checkPaire(card); });
}

void MemoryGame::checkPaire(View* card)
{
    // Cards arrive here as their turns end. If the second is pressed while the first is still
    // turning, the comparison waits until both are face up.
    arrayFlip.push_back(card);
    if (arrayFlip.size() < 2)
        return;
    // Copied out before the list is emptied for the next pair; as QPointers they read null if a
    // card has gone.
    const QPointer<View> a = arrayFlip[0], b = arrayFlip[1];
    arrayFlip.clear();
    if (!a || !b)
        return;
    if (compareCards(lireFace(a->child(u"face")), lireFace(b->child(u"face")))) {
        scene.playSound(QStringLiteral("Success02"));
        ++nbPaires_;
        setCount(scene.bandeau, u"paires", nbPaires_);
        for (View* c : {a.data(), b.data()}) {
            const auto it = std::find(arrayF.begin(), arrayF.end(), c);
            // Both cards must still be in arrayF, since the position found there is the index into
            // trouvees_.
            trouvees_[size_t(it - arrayF.begin())] = true;
            // Kept from before the first tween, because the second one has to bring the card back
            // to this size and height.
            const double s = c->scaleY(), y = c->y();
            c->setZValue(1);
            // A card grows from its top edge, so at 1.2 times its size it would extend a fifth of
            // its height downwards; rising by a tenth keeps its middle in place. The second tween
            // is delayed by the length of this one.
            scene.tweens().to(c, pairSeconds).scale(1.2 * s).y(y - c->height() / 10).ease(Ease::StrongInOut);
            scene.tweens().to(c, pairSeconds).delay(pairSeconds).scale(s).y(y).alpha(0.6).ease(Ease::StrongInOut);
        }
        // Play resumes at once, while the pair is still moving; the count must be back at 0 before
        // another card can be pressed.
        nbClic = 0;
        unlockCards();
        checkFin();
        return;
    }
    scene.playSound(QStringLiteral("Erreur02"));
    ++nbErreurs_;
    setCount(scene.bandeau, u"erreurs", nbErreurs_);
    flipSelf1(a);
    flipSelf1(b);
}

void MemoryGame::flipSelf1(View* card)
{
    // The deck stays locked through the wait and the turn back, so no third card can be turned
    // while a wrong pair is showing.
    turn(card, turnBackDelay, turnBackSeconds, [this] {
        nbClic = 0;
        unlockCards();
    });
}

// ------------------------------------------------------------------------------- the end

void MemoryGame::checkFin()
{
    // One pair for every two cards: 6, 8 or 10 by level.
    if (nbPaires_ != nbCards / 2)
        return;
    scene.channel2.stop();
    scene.playSound(QStringLiteral("Win01"));
    scene.stop_chrono(scene.bandeau);
    // From the last pair on, the quit button takes no press while it fades.
    disconnect(quitLink_);
    // Without a quit button there is no fade to wait for, and the panel must still open.
    if (!scene.btQuit) {
        bilanExo();
        return;
    }
    scene.btQuit->setMouseEnabled(false);
    scene.tweens().to(scene.btQuit, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.btQuit);
        bilanExo();
    });
}

void MemoryGame::bilanExo()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    const double bandH = scene.bandeau->height();
    // F is taken as the height left under the band: a scene of 800 and a band of 100 give 750. The
    // panel's middle goes half of F below the band's lower edge.
    const double F = H - bandH / 2;
    View* fin = makeView(QStringLiteral("FinExoMemory"));
    fin->fitHeight((scene.ecranLarge ? 0.55 : 0.5) * F);
    fin->setPos(W / 2, scene.bandeau->y() + bandH / 2 + F / 2);
    fin->setAlpha(0);
    scene.stage.add(fin);
    scene.finExo = fin;
    scene.tweens().to(fin, 0.3).alpha(1);
    // A quit box opened during the last turn stays over the panel until it is answered.
    if (scene.confirmQuit) {
        scene.stage.bringToTop(scene.fondTrans);
        scene.stage.bringToTop(scene.confirmQuit);
    }

    // The clamp keeps the index between 0 and 2, whatever the level holds.
    const memoire::Bareme& b = reglages_.baremes[size_t(std::clamp(scene.niveau, 1, 3) - 1)];
    const int pts = memoire::points(b, scene.niveau, scene.duree, nbCoups_, nbErreurs_);
    // The score takes its final value at once; the count-up below drives just the displayed number
    // and arrayPoints.
    scene.score = pts;
    scene.arrayPoints = {0};
    auto* scoreT = fin->childAs<TextField>(u"scoreT");
    scoreT->setText(QStringLiteral("0"));
    // Runs on the score text, so it ends with the panel.
    scene.tweens()
        .values(scoreT, {0}, {double(pts)}, countUpSeconds,
                [this, scoreT](const std::vector<double>& v) {
                    scene.arrayPoints = v;
                    scoreT->setText(QString::number(std::lround(v.front())));
                })
        .ease(Ease::Linear)
        .onComplete([scoreT, pts] { scoreT->setText(QString::number(pts)); });

    endLinks_ << connect(fin->child(u"btRefaire"), &View::clicked, this, [this] { refaireExo(); });
    endLinks_ << connect(fin->child(u"btQuitter"), &View::clicked, this, [this] { quitterExo(); });
    endLinks_ << connect(fin->child(u"btqrcode"), &View::clicked, this, [this] { scene.resultCode->openQR(); });
}

void MemoryGame::fadeOutThen(const std::vector<View*>& views, std::function<void()> done)
{
    std::vector<View*> live;
    std::copy_if(views.begin(), views.end(), std::back_inserter(live), [](View* v) { return v != nullptr; });
    // With nothing to fade, done is called directly, or the chain that waits for it would stop
    // here.
    if (live.empty()) {
        done();
        return;
    }
    for (View* v : live) {
        // An earlier tween on the same view could still be changing it, so it is dropped before
        // the fade begins.
        scene.tweens().killTweensOf(v);
        Tween& t = scene.tweens().to(v, 0.3).alpha(0);
        // The fades have equal lengths, and done hangs on the last view alone so that it runs
        // once. A view listed twice at the end would break this.
        if (v == live.back())
            t.onComplete(std::move(done));
    }
}

void MemoryGame::removeCards()
{
    scene.removeField(scene.activite);
    arrayF.clear();
    arrayFlip.clear();
}

void MemoryGame::leaveEnd(bool home)
{
    // Both buttons are cut off first, so a second click during the fade cannot start another exit.
    disconnectAll(endLinks_);
    // The cards' own tweens are killed one by one, because fadeOutThen handles just the views it
    // is given, here their container.
    for (const auto& c : arrayF)
        scene.tweens().killTweensOf(c);
    std::vector<View*> going{scene.activite, scene.finExo, scene.bandeau};
    // The backdrop goes only on the way home; for another game it stays up for the level screen.
    if (home)
        going.push_back(scene.shapeMenu);
    fadeOutThen(going, [this, home] {
        removeCards();
        scene.removeField(scene.finExo);
        scene.removeField(scene.bandeau);
        if (!home) {
            setMenu();
            return;
        }
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}

void MemoryGame::refaireExo() { leaveEnd(false); }

void MemoryGame::quitterExo() { leaveEnd(true); }

// -------------------------------------------------------------------------- quit in play

void MemoryGame::quitterEnCoursExo()
{
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo(); });
}

// Whatever runs goes at once: the cards with their turns and waits, the end panel with its
// count-up; what stays fades out, then home.
void MemoryGame::stopExo()
{
    // The links go before the teardown, so a click during the fade cannot start a second one.
    disconnect(confirmLink_);
    disconnect(quitLink_);
    disconnectAll(endLinks_);
    scene.channel2.stop();
    scene.compteurs->setCloseConfirmQuit();
    scene.stop_chrono(scene.bandeau);
    removeCards();
    scene.removeField(scene.finExo);
    // checkFin may already have removed the quit button; fadeOutThen likewise leaves out null
    // views.
    if (scene.btQuit)
        scene.btQuit->setMouseEnabled(false);
    fadeOutThen({scene.bandeau, scene.btQuit, scene.shapeMenu}, [this] {
        scene.removeField(scene.confirmQuit);
        scene.removeField(scene.fondTrans);
        scene.removeField(scene.bandeau);
        scene.removeField(scene.btQuit);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}
