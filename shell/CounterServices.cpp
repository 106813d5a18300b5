/*
 * Draws the progress counters of an info bar, turns a finished exercise's raw score into a
 * percentage with stars and a count-up, and runs the quit confirmation box. Most of the state
 * lives in the scene (question numbers, score, info bar, end panel, veil), so callers set those
 * fields first. The count-up has two halves: a tween fills scene.arrayPoints and a frame handler
 * prints it, until stopAffichage cancels the handler and writes the exact result. The quit box is
 * either open (enabled) or sliding away (disabled), and opening and closing both rely on that
 * distinction.
 */
#include "shell/CounterServices.h"

#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Kit.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <cmath>

namespace {
// Halves go up; the epsilon absorbs binary error on exact halves (100 x 0.285 is 28.4999...).
int roundHalfUp(double x) { return int(std::floor(x + 0.5 + 1e-9)); }

// Length of one star's appearance and also the step between stars; the level box tint takes the
// same time.
constexpr double starSeconds = 0.3;
constexpr double starSize = 47;
constexpr int maxStars = 5;
}  // namespace

CounterServices::CounterServices(ScenePrincipale& scene) : scene(scene) {}

// ----------------------------------------------------------------------------------- counters

void CounterServices::initCompteur(View* counter, const QColor& colour)
{
    if (View* roue = counter ? counter->child(u"roue") : nullptr)
        roue->setTint(colour);
}

QPainterPath CounterServices::piePath(double rate)
{
    // The path starts at the centre, so closing it after the arc gives a wedge. With y growing
    // downwards, (sin, -cos) puts degree 0 at the top: rate 0.25 runs through degrees 0 to 90 and
    // ends at the right. Rate 0 leaves a single radius with no area.
    const double r = Kit::counterRadius;
    QPainterPath p(QPointF(0, 0));
    // 0.7 x 360 comes out as 251.99999999999997: a whole degree must not be lost to rounding.
    const double end = rate * 360 + 1e-9;
    for (int d = 0; d <= end; ++d) {
        const double a = d * M_PI / 180;
        p.lineTo(r * std::sin(a), -r * std::cos(a));
    }
    p.closeSubpath();
    return p;
}

void CounterServices::setIndexCompteur(View* counter, double rate, const QColor& colour, bool asPercent)
{
    if (!counter)
        return;
    View* roue = counter->child(u"roue");
    auto* masque = counter->childAs<Shape>(u"masque");
    if (roue && masque) {
        roue->setTint(colour);
        // The old wedge has to go first: paths add up, so a smaller rate would otherwise still
        // show the larger pie.
        masque->clear();
        masque->addPath(piePath(rate), Palette::white);
        roue->setMask(masque);
    }
    // The text is written even when the wheel or its mask is missing. Without asPercent it comes
    // from the scene's question numbers, and the rate only shapes the pie.
    if (auto* val = counter->childAs<TextField>(u"val"))
        val->setText(asPercent ? QString::number(roundHalfUp(rate * 100)) + u'%'
                               : QString::number(scene.numQuestion) + u'/' + QString::number(scene.nbQuestions));
}

// Each bound belongs to the better colour: 0.8 is already green, 0.79 is blue, and anything under
// 0.4 is red.
QColor CounterServices::chooseColor(double rate)
{
    if (rate >= 0.8)
        return Palette::green;
    if (rate >= 0.6)
        return Palette::blue;
    if (rate >= 0.4)
        return Palette::violet;
    return Palette::red;
}

void CounterServices::resetCompteurs(View* infoBar)
{
    if (!infoBar)
        return;
    View* c1 = infoBar->child(u"compteur1");
    View* c2 = infoBar->child(u"compteur2");
    initCompteur(c1, Palette::violet);
    initCompteur(c2, Palette::counterEmpty);
    setIndexCompteur(c2, 0, Palette::counterEmpty, true);
    setIndexCompteur(c1, 0, Palette::counterEmpty, false);
}

void CounterServices::setCompteurToDefaut()
{
    // Zeroed before the reset, because the first counter's text reads scene.numQuestion.
    scene.numQuestion = 0;
    resetCompteurs(scene.infos);
    if (!scene.infos)
        return;
    if (auto* niv = scene.infos->childAs<TextField>(u"niv"))
        niv->setText(QString::number(scene.niveau));
    // A level without a colour of its own gives an invalid colour, and the box then keeps its
    // present tint.
    const QColor colour = ConfigServices::levelColour(scene.niveau);
    if (View* box = scene.infos->child(u"boxNiveau"); box && colour.isValid())
        scene.tweens().to(box, starSeconds).tint(colour);
}

// ---------------------------------------------------------------------------------- end panel

int CounterServices::percentage(double score, double nbQuestions)
{
    // 7 right out of 9 gives 77.8, so 78. With no questions the result is 0 rather than a division
    // by zero.
    return nbQuestions > 0 ? roundHalfUp(100 * score / nbQuestions) : 0;
}

// Any score above 0 earns a star and only a full 100 earns the fifth: 1 to 24 gives one, 75 to 99
// gives four.
int CounterServices::starCount(int percent)
{
    if (percent <= 0)
        return 0;
    if (percent < 25)
        return 1;
    if (percent < 50)
        return 2;
    if (percent < 75)
        return 3;
    if (percent < 100)
        return 4;
    return maxStars;
}

// Replaces scene.score, a count on entry, with its percentage. It must run once per raw score: 7
// of 10 becomes 70, and a second call would make that 700.
void CounterServices::afficheEtoileEtScore()
{
    View* fin = scene.finExo;
    if (!fin)
        return;
    // A count-up left from an earlier panel would keep its frame handler running beside the new
    // one.
    scene.clock().cancel(countUpFrame_);
    countUpFrame_ = 0;
    scene.score = percentage(scene.score, scene.nbQuestions);
    const int stars = starCount(int(scene.score));
    for (int k = 1; k <= maxStars; ++k) {
        View* s = fin->child(QStringLiteral("fiveStars.s%1").arg(k));
        if (!s)
            continue;
        s->setAlpha(0);
        // Star k waits k steps, so with three stars the last starts at 0.9 s and ends at 1.2 s.
        // The count-up lasts 0.9 s and finishes as that last star begins to appear.
        if (k <= stars)
            scene.tweens().to(s, starSeconds).delay(k * starSeconds).alpha(1).width(starSize).height(starSize);
    }
    // Reset so that a frame drawn before the tween's first value prints 0, not the previous
    // result.
    scene.arrayPoints = {0};
    auto* scoreT = fin->childAs<TextField>(u"scoreT");
    // Without stars the count-up would have no duration, so the final text is written directly.
    if (stars == 0 || !scoreT) {
        stopAffichage();
        return;
    }
    // Both run on the score text, so they end with the panel.
    scene.tweens()
        .values(scoreT, {0}, {scene.score}, starSeconds * stars,
                [this](const std::vector<double>& v) { scene.arrayPoints = v; })
        .onComplete([this] { stopAffichage(); });
    countUpFrame_ = scene.clock().onFrame(scoreT, [this] { affichePoints(); });
}

void CounterServices::affichePoints()
{
    auto* scoreT = scene.finExo ? scene.finExo->childAs<TextField>(u"scoreT") : nullptr;
    if (scoreT && !scene.arrayPoints.empty())
        scoreT->setText(QString::number(roundHalfUp(scene.arrayPoints.front())) + QStringLiteral(" %"));
}

void CounterServices::stopAffichage()
{
    // Cancelled before the final text is written, which comes from scene.score and so does not
    // depend on the last tweened value.
    scene.clock().cancel(countUpFrame_);
    countUpFrame_ = 0;
    if (auto* scoreT = scene.finExo ? scene.finExo->childAs<TextField>(u"scoreT") : nullptr)
        scoreT->setText(QString::number(roundHalfUp(scene.score)) + QStringLiteral(" %"));
}

// --------------------------------------------------------------------------- quit confirmation

void CounterServices::openConfirmQuit(QMetaObject::Connection& link, QObject* context, std::function<void()> quit)
{
    // The box may already be open with its button hooked; without this, one click would run the
    // quit action twice.
    QObject::disconnect(link);
    openConfirmQuit();
    if (View* b = scene.confirmQuit ? scene.confirmQuit->child(u"btQuitter") : nullptr)
        link = QObject::connect(b, &View::clicked, context, [quit = std::move(quit)] { quit(); });
}

void CounterServices::openConfirmQuit()
{
    if (scene.confirmQuit) {
        if (scene.confirmQuit->isEnabled())
            return;  // already open: one box, one veil
        // Still sliding away: it goes at once and a new one opens.
        scene.removeField(scene.confirmQuit);
        scene.removeField(closingVeil_);
    }
    View* box = makeView(QStringLiteral("ConfirmQuit"));
    scene.confirmQuit = box;
    box->fitHeight((scene.ecranXLarge ? 0.45 : 0.29) * scene.hauteurScene);
    box->setPos(scene.largeurScene / 2, 0);
    box->setAlpha(0);
    scene.addFondTrans();
    ScenePrincipale::shadow45(box);
    scene.stage.add(box);
    if (View* bt = box->child(u"btContinuer"))
        continuer_ = connect(bt, &View::clicked, this, &CounterServices::closeConfirmQuit);
    scene.tweens().to(box, 0.3).y(scene.hauteurScene / 2).alpha(1).onComplete([this, box] { scene.stage.bringToTop(box); });
}

void CounterServices::closeConfirmQuit() { setCloseConfirmQuit(); }

// Disabling the box does more than block its buttons: openConfirmQuit reads that state to tell a
// closing box, which it replaces, from an open one, which it keeps.
void CounterServices::setCloseConfirmQuit()
{
    disconnect(continuer_);
    View* box = scene.confirmQuit;
    if (!box)
        return;
    // Its buttons answer no more while it slides away.
    box->setEnabled(false);
    // The completion below must act on this veil, not on whatever scene.fondTrans holds half a
    // second later. As a QPointer it turns null if the veil is deleted meanwhile.
    QPointer<View> veil = scene.fondTrans;
    closingVeil_ = veil;
    if (veil)
        scene.tweens().to(veil, 0.3).alpha(0);
    scene.tweens().to(box, 0.5).alpha(0).y(0).onComplete([this, veil]() mutable {
        scene.removeField(scene.confirmQuit);
        // Another veil laid since then stays.
        if (scene.fondTrans == veil)
            scene.fondTrans = nullptr;
        scene.removeField(veil);
    });
}
