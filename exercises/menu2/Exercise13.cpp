/*
 * Runs the shuttle game from the level panel to the end panel. The ex13 functions do the
 * arithmetic: they draw the fractions, place and space the rows, and compare values by
 * cross-multiplication. The class puts the result on stage and keeps the game state. A click goes
 * to selectNavette, which either sends the shuttle flying until arrivee counts it or adds an
 * error, and the third error goes to perdu. The counters claimed_ and flying_ let several hits
 * overlap, and over_ shuts out late clicks and arrivals. The ship and dashboard must be measured
 * before setExo13 runs, because the shuttle rows are fitted between them.
 */
#include "exercises/menu2/Exercise13.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu2/StageFields.h"
#include "platform/Connections.h"
#include "platform/Explosion.h"
#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "shell/ScreenTable.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex13 {

// Cross-multiplying stays in integers, so 2/4 equals 1/2 (2 x 2 = 4 x 1) without rounding. The
// defaulted operator== of Frac would call these two different.
bool sameValue(const Frac& a, const Frac& b) { return a.n * b.d == b.n * a.d; }

// These counts must equal pools times picks in choixFraction: 5 x 1, 4 x 2 and 5 x 2.
// placeNavettes indexes arrayF up to this count.
int maxNavettes(int niveau) { return niveau == 1 ? 5 : niveau == 2 ? 8 : 10; }

const std::vector<std::vector<Frac>>& pools(int niveau)
{
    // Level 1 takes one fraction from each pool, so five pools give five shuttles.
    static const std::vector<std::vector<Frac>> one = {
        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}},
        {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}},
        {{2, 5}, {2, 7}, {2, 9}, {3, 5}, {3, 7}, {3, 8}, {3, 10}},
        {{4, 7}, {4, 9}, {5, 7}, {5, 8}, {5, 9}},
        {{4, 4}, {5, 5}, {6, 6}, {9, 9}, {7, 10}, {9, 10}, {10, 10}},
    };
    // From level 2 two fractions leave each pool, so a pool needs at least two entries. Equal
    // values sit in the same pool, which lets a game hold pairs such as 1/2 and 3/6.
    static const std::vector<std::vector<Frac>> two = {
        {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}},
        {{1, 3}, {2, 6}, {3, 9}, {2, 3}, {4, 6}},
        {{1, 4}, {2, 8}, {3, 4}, {6, 8}, {3, 5}, {6, 10}},
        {{2, 2}, {3, 3}, {5, 5}, {8, 8}, {9, 9}, {3, 7}, {4, 7}},
    };
    // Level 3 is level 2 plus a fifth pool. The table is built once, on the first call, and must
    // stay below the one it copies.
    static const std::vector<std::vector<Frac>> three = [] {
        auto p = two;
        p.push_back({{2, 5}, {4, 10}, {4, 5}, {8, 10}, {1, 5}, {2, 10}, {5, 7}});
        return p;
    }();
    return niveau == 1 ? one : niveau == 2 ? two : three;
}

Draw choixFraction(Random& random, int niveau)
{
    Draw out;
    const size_t picks = niveau == 1 ? 1 : 2;
    // The pool is taken by value because the shuffle works in place and the shared tables are
    // const.
    for (std::vector<Frac> pool : pools(niveau)) {
        toolkit::randomize(random, pool);
        out.arrayF.insert(out.arrayF.end(), pool.begin(), pool.begin() + long(picks));
    }
    toolkit::randomize(random, out.arrayF);
    // The targets are a reordering of the very fractions the shuttles carry, so each target has at
    // least one matching shuttle.
    out.arrayF_shuffle = out.arrayF;
    toolkit::randomize(random, out.arrayF_shuffle);
    return out;
}

Frac targetDisplay(const Frac& target, int niveau)
{
    if (niveau == 1)
        return target;
    // At level 2 or 3 a drawn 6/8 is shown as 3/4, so the pupil has to recognise the value and not
    // the digits.
    return {toolkit::reduce(target.n, target.d, 1), toolkit::reduce(target.n, target.d, 2)};
}

bool isRight(const Frac& shuttle, const Frac& shown) { return shuttle.n * shown.d == shuttle.d * shown.n; }

QSizeF fitBox(int niveau, double W, double H) { return {W / (niveau == 2 ? 6 : 7), H / 4}; }

QPointF position(int niveau, int i, double W, double H)
{
    // Five shuttles stand at W/6, 2W/6 and so on up to 5W/6, which leaves the same margin at both
    // edges.
    if (niveau == 1)
        return {(i + 1) * W / 6, 0.4 * H};
    const int perRow = niveau == 2 ? 4 : 5;
    const double step = W / (perRow + 1);
    // The second row starts again at the first column: at level 2, i = 5 gives 5 - 4 + 1 = 2 steps
    // of W/5, right below shuttle 1.
    return i < perRow ? QPointF((i + 1) * step, 0.2 * H) : QPointF((i - perRow + 1) * step, 0.5 * H);
}

double clearRows(std::vector<Row>& rows, double top, double bottom, double gap)
{
    // Each trial must start from the original places. Starting from rows moved by an earlier trial
    // would let the shifts add up.
    const std::vector<Row> given = rows;
    // Lays the rows out for scale k, top to bottom, and tells whether the last one ends early
    // enough. A row is only ever pushed down, and a larger k pushes it at least as far, which is
    // what makes the bisection below valid.
    auto layOut = [&](double k) {
        for (size_t r = 0; r < rows.size(); ++r) {
            double y = given[r].y;
            // Only the first row is checked against the ship, and only if one of its shuttles
            // stands under it. With top 100, gap 10 and a reach of 40, a row at 120 moves to 150
            // at full scale.
            if (r == 0 && given[r].aboveShip >= 0)
                y = std::max(y, top + gap + k * given[r].aboveShip);
            if (r > 0)
                y = std::max(y, rows[r - 1].y + k * given[r - 1].below + gap + k * given[r].above);
            rows[r].y = y;
        }
        return rows.empty() || rows.back().y + k * given.back().below <= bottom - gap;
    };
    if (layOut(1))
        return 1;
    // lo is a scale that fits, or 0, and hi is one that does not. Take rows at 120 and 200 that
    // reach 40 both ways, top 100, gap 10 and bottom 270: full scale ends at 280, past the limit
    // of 260, and the search closes in on 0.875, with the rows at 145 and 225.
    double lo = 0, hi = 1;
    for (int step = 0; step < 40; ++step) {
        const double mid = (lo + hi) / 2;
        (layOut(mid) ? lo : hi) = mid;
    }
    // The last trial may have been a scale that failed, so the rows are laid out once more for the
    // one returned. If nothing fits, lo is still 0.
    layOut(lo);
    return lo;
}

// With order 1/2, 3/4, 2/3, nothing claimed and a hit on 2/3, the order becomes 2/3, 1/2, 3/4. The
// caller raises its own count afterwards; claimed must lie between 0 and the size of the list.
bool claim(std::vector<Frac>& order, int claimed, const Frac& value)
{
    const auto from = order.begin() + claimed;
    auto it = std::find_if(from, order.end(), [&](const Frac& t) { return sameValue(t, value); });
    if (it == order.end())
        return false;
    // The other targets keep their order behind it.
    std::rotate(from, it, it + 1);
    return true;
}

}  // namespace ex13

namespace {

const QString kTitle = QStringLiteral("Ravud Udozudovi");
constexpr double kProgressWidth = 238;
constexpr double kTimerWidth = 288.4;
}  // namespace

Exercise13::Exercise13(ScenePrincipale& scene) : Exercise(scene)
{
    registerStageField(scene, QStringLiteral("clip1"), QStringLiteral("Ship2"));
    registerStageField(scene, QStringLiteral("clip2"), QStringLiteral("Ship1"));
    // placeNavettes gives its views these same names. Ten is the largest count, reached at level
    // 3.
    for (int i = 0; i < 10; ++i)
        registerStageField(scene, QStringLiteral("navette%1").arg(i), QStringLiteral("navette%1").arg(i));
}

// Gives null for an index out of range and also once the view has been destroyed, since the list
// holds a QPointer.
View* Exercise13::navette(int i) const
{
    return i >= 0 && i < int(navettes_.size()) ? navettes_[size_t(i)].view.data() : nullptr;
}

// ------------------------------------------------------------------------------ level screen

void Exercise13::setMenu13()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* panel = makeView(QStringLiteral("Menu13"));
    panel->fitHeight((scene.ecranLarge ? 0.55 : 0.45) * H);
    // On a narrow stage the height alone could make the panel too wide, so the width then decides.
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, H / 2);
    ScenePrincipale::setShadow(panel, QColor(0x1D, 0x1B, 0x3E), 45);
    scene.stage.add(panel);
    scene.menu = panel;
    // The texts stand in level order, so index 0 describes level 1.
    scene.arrayInfoNiveau = {QStringLiteral("5 navettes\nPas de fractions égales\nTemps illimité"),
                             QStringLiteral("8 navettes\nFractions égales\nTemps illimité"),
                             QStringLiteral("10 navettes\nFractions égales\nTemps limité")};
    scene.niveau = 1;
    scene.config->initBoxNiveau();
    if (auto* info = panel->childAs<TextField>(u"txt_infoNiveau")) {
        info->setText(scene.arrayInfoNiveau.value(0));
        info->setTint(ConfigServices::levelColour(1));
    }
    links_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig13(); });
    links_ << connect(panel->child(u"btValider"), &View::clicked, this, [this] { valideConfig13(); });
}

// Both ways out of the level panel pass here before their fade starts. A second click during the
// fade then cannot start the exit twice.
void Exercise13::disarmConfig13()
{
    disconnectAll(links_);
    scene.config->deleteBoxNiveau();
}

void Exercise13::quitteConfig13()
{
    disarmConfig13();
    if (scene.titreExo)
        scene.tweens().to(scene.titreExo, 0.3).alpha(0);
    if (scene.background2)
        scene.tweens().to(scene.background2, 0.3).tint(Palette::white);
    // The views are removed only when the fade ends, and the screen changes after that.
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.removeField(scene.titreExo);
        scene.removeField(scene.background2);
        scene.showScreen(2);
    });
}

void Exercise13::valideConfig13()
{
    disarmConfig13();
    if (scene.titreExo)
        scene.tweens().to(scene.titreExo, 0.5).alpha(0);
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.removeField(scene.titreExo);
        const double W = scene.largeurScene, H = scene.hauteurScene;

        View* dash = makeView(QStringLiteral("Ship2"));
        dash->fitWidth(W);
        const double h = dash->height();
        const double restY = scene.ecranLarge ? H - h / 4 : H - h / 2;
        if (scene.ecranLarge) {
            View* e = dash->child(u"erreurs");
            e->setWidth(180);
            e->setHeight(66);
            e->setPos(411, -18);
            View* p = dash->child(u"progression");
            p->setWidth(180);
            p->setHeight(58);
            p->setPos(-411, -18);
        }
        dash->child(u"timer")->setVisible(scene.niveau == 3);
        // The shuttles keep between the ship and the dashboard, once both have slid in.
        dash->setPos(W / 2, restY);
        fieldBottom_ = dash->stageBounds().top();
        dash->setY(restY + h);
        scene.stage.add(dash);
        clip1 = dash;
        scene.tweens().to(dash, 0.5).y(restY);

        View* ship = makeView(QStringLiteral("Ship1"));
        ship->fitHeight(0.3 * h);
        ship->setPos(W / 2, 0);
        // Measured at rest for the same reason, before the ship is lifted above the stage.
        shipRect_ = ship->stageBounds();
        ship->setY(-ship->height());
        scene.stage.add(ship);
        clip2 = ship;
        scene.tweens().to(ship, 0.5).y(0);

        scene.options = {0, scene.niveau};
        setExo13();
    });
}

// ---------------------------------------------------------------------------------- a game

void Exercise13::setExo13()
{
    over_ = false;
    claimed_ = 0;
    flying_ = 0;
    for (auto n : {u"num01", u"deno01"})
        clip1->childAs<TextField>(n)->setText(QString());
    // State 1 stands for no error. Each wrong click adds one, and state 4 ends the game.
    clip1->child(u"erreurs")->gotoState(1);
    choixFraction13();
    placeNavettes();
    afficheCible();
    scene.stage.bringToTop(clip1);
    scene.playSound(QStringLiteral("Music01"));
    scene.score = 0;
    setJauge(QStringLiteral("progression.jauge"), 0);
    setJauge(QStringLiteral("timer.jauge"), kTimerWidth);
}

// The width is in the gauge's own unscaled units and is turned into a horizontal scale. The lower
// bound of 1 avoids a division by zero for a gauge without width, and a missing dashboard or gauge
// is skipped.
void Exercise13::setJauge(const QString& path, double width)
{
    if (View* j = clip1 ? clip1->child(path) : nullptr)
        j->setScaleX(width / std::max(1.0, j->naturalWidth()));
}

void Exercise13::choixFraction13()
{
    countNavettes = 0;
    maxNavettes = ex13::maxNavettes(scene.niveau);
    ex13::Draw d = ex13::choixFraction(scene.random(), scene.niveau);
    arrayF = std::move(d.arrayF);
    arrayF_shuffle = std::move(d.arrayF_shuffle);
    scene.arrayF.clear();
    // The scene gets its own copy as plain pairs of numerator and denominator, in shuttle order.
    for (const auto& f : arrayF)
        scene.arrayF.append(QVariant(QVariantList{f.n, f.d}));
}

void Exercise13::placeNavettes()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    count = 0;
    chargement = false;
    navettes_.clear();
    const QSizeF box = ex13::fitBox(scene.niveau, W, H);
    for (int i = 0; i < maxNavettes; ++i) {
        const int design = int(toolkit::alea(scene.random(), 1, 3, 1, 0));
        View* v = makeView(QStringLiteral("Navette%1").arg(design));
        v->setObjectName(QStringLiteral("navette%1").arg(i));
        // Taking the smaller of the two ratios keeps the shuttle's proportions while it fits the
        // box both ways.
        v->setScaleXY(std::min(box.width() / v->naturalWidth(), box.height() / v->naturalHeight()));
        v->setPos(ex13::position(scene.niveau, i, W, H));
        v->setMouseChildren(false);
        v->setHandCursor(true);
        scene.stage.add(v);
        const ex13::Frac f = arrayF[size_t(i)];
        colorieNavette(v, f);
        // The connection is kept per shuttle so that a hit can silence that shuttle alone.
        Navette n{v, f, connect(v, &View::clicked, this, [this, i] { selectNavette(i); })};
        navettes_.push_back(n);
        v->setAlpha(0);
        // The shuttles appear one after another, and count tells how many have finished. Clicks
        // are refused until the last one is visible, and at level 3 the countdown also waits for
        // it, so no time is lost to the entrance.
        scene.tweens().to(v, 0.3).delay(0.3 * (i + 1)).alpha(1).onComplete([this] {
            if (++count < maxNavettes)
                return;
            chargement = true;
            if (scene.niveau == 3)
                setTimer13();
        });
    }
    // Runs after the loop because the spacing needs the bounds of all the shuttles together.
    clearOfShip();
}

// On wide stages the ship and the dashboard grow with the width: the rows move down, and
// shrink if they must, so that no shuttle touches the ship, another row or the dashboard.
void Exercise13::clearOfShip()
{
    std::vector<ex13::Row> rows;
    // Holds the row index of each shuttle. Indices stay good when rows grows, whereas iterators
    // may not.
    std::vector<size_t> rowOf;
    for (const Navette& n : navettes_) {
        const QRectF r = n.view->stageBounds();
        const double y = n.view->y();
        // Exact comparison works here because position computes the same y for every shuttle of a
        // row. The rows come out top to bottom, the order clearRows needs.
        auto it = std::find_if(rows.begin(), rows.end(), [y](const ex13::Row& row) { return row.y == y; });
        if (it == rows.end())
            it = rows.insert(rows.end(), ex13::Row{y, 0, 0, -1});
        it->above = std::max(it->above, y - r.top());
        it->below = std::max(it->below, r.bottom() - y);
        // Only shuttles that overlap the ship horizontally count; those at the sides may stand
        // higher than its bottom edge.
        if (r.right() > shipRect_.left() && r.left() < shipRect_.right())
            it->aboveShip = std::max(it->aboveShip, y - r.top());
        rowOf.push_back(size_t(it - rows.begin()));
    }
    const double k = ex13::clearRows(rows, shipRect_.bottom(), fieldBottom_, 0.02 * scene.hauteurScene);
    for (size_t i = 0; i < navettes_.size(); ++i) {
        View* v = navettes_[i].view;
        // The factor multiplies the scale already chosen for the box, and the same factor goes to
        // all shuttles so that they keep their relative sizes.
        v->setScaleXY(k * v->scaleX(), k * v->scaleY());
        v->setY(rows[rowOf[i]].y);
    }
}

void Exercise13::colorieNavette(View* shuttle, const ex13::Frac& f)
{
    View* fig = shuttle->child(u"figure");
    // The figure states begin at two parts, hence the minus one. For 3/4 the figure goes to state
    // 3, b1 to b3 turn green and b4 turns dark and faint.
    fig->gotoState(f.d - 1);
    for (int k = 1; k <= f.d; ++k) {
        View* part = fig->child(QStringLiteral("b%1").arg(k));
        if (k <= f.n)
            scene.tweens().to(part, 0.3).tint(QColor(0xBD, 0xDE, 0x85));
        else
            scene.tweens().to(part, 0.3).tint(QColor(0x34, 0x2F, 0x51)).alpha(0.4);
    }
}

void Exercise13::afficheCible()
{
    // Once every target is claimed there is nothing new to show, which happens while the last hit
    // shuttles are still flying. The old fraction then stays on the dashboard.
    if (claimed_ >= int(arrayF_shuffle.size()))
        return;
    const ex13::Frac shown = ex13::targetDisplay(arrayF_shuffle[size_t(claimed_)], scene.niveau);
    clip1->childAs<TextField>(u"num01")->setText(QString::number(shown.n));
    clip1->childAs<TextField>(u"deno01")->setText(QString::number(shown.d));
}

// ------------------------------------------------------------------------------------ play

void Exercise13::selectNavette(int i)
{
    if (!chargement || over_)
        return;
    Navette& n = navettes_[size_t(i)];
    // Time stops while a click is judged. An error restarts it, but a hit leaves it stopped until
    // the flight is over.
    if (scene.niveau == 3)
        pauseTimer();
    // The click is judged against what the dashboard shows, which does not change until a hit
    // shuttle arrives. With 1/2 shown and its shuttle in flight, a click on 2/4 is therefore also
    // right, and claim brings that value forward so that it is not asked again.
    const ex13::Frac shown{clip1->childAs<TextField>(u"num01")->text().toInt(),
                           clip1->childAs<TextField>(u"deno01")->text().toInt()};
    if (ex13::isRight(n.f, shown)) {
        // Without this the same shuttle could be hit again in flight and counted twice.
        disconnect(n.link);
        ex13::claim(arrayF_shuffle, claimed_, n.f);
        ++claimed_;
        ++flying_;
        scene.playSound(QStringLiteral("Success01"));
        View* v = n.view;
        scene.tweens()
            .to(v, 1.0)
            .x(scene.largeurScene / 2)
            .y(clip1->y())
            .scaleX(1.25 * v->scaleX())
            .scaleY(1.25 * v->scaleY())
            .alpha(0.4)
            .onComplete([this, i] { arrivee(i); });
        return;
    }
    View* erreurs = clip1->child(u"erreurs");
    // The first two errors move the display to states 2 and 3, and the game goes on.
    if (erreurs->state() < 3) {
        erreurs->gotoState(erreurs->state() + 1);
        scene.playSound(QStringLiteral("Erreur01"));
        if (scene.niveau == 3)
            resumeTimer();
        return;
    }
    erreurs->gotoState(4);
    perdu();
}

void Exercise13::arrivee(int i)
{
    // Lowered before the test below, so that the countdown can restart with the arrival of the
    // last flying shuttle.
    --flying_;
    // After the third error or the time-out, nothing arrives any more.
    if (over_)
        return;
    // Zero alpha also marks the shuttle as gone for perdu, which blows up only those still
    // visible.
    if (View* v = navettes_[size_t(i)].view)
        v->setAlpha(0);
    ++countNavettes;
    // The score is a share of the shuttles: three arrivals out of five give 0.6.
    scene.score = double(countNavettes) / maxNavettes;
    if (countNavettes < maxNavettes) {
        afficheCible();
        setJauge(QStringLiteral("progression.jauge"), kProgressWidth * countNavettes / maxNavettes);
        // The countdown runs only while no hit shuttle flies.
        if (scene.niveau == 3 && flying_ == 0) {
            setJauge(QStringLiteral("timer.jauge"), kTimerWidth);
            setTimer13();
        }
        return;
    }
    // Set before the end panel is built, so that no further click is taken as a move.
    over_ = true;
    setJauge(QStringLiteral("progression.jauge"), kProgressWidth);
    scene.channel2.stop();
    releaseTimer();
    afficheFenFin13(true);
}

// The third error or the time-out: the shuttles still seen blow up one by one.
void Exercise13::perdu()
{
    // Set first, so that clicks, arrivals and the timer's resumption find the game closed.
    over_ = true;
    releaseTimer();
    scene.channel2.stop();
    for (auto& n : navettes_) {
        disconnect(n.link);
        // A hit shuttle still flying stops where it is: it will never arrive.
        scene.tweens().killTweensOf(n.view);
    }
    QList<int> visible;
    for (int i = 0; i < int(navettes_.size()); ++i)
        if (navettes_[size_t(i)].view && navettes_[size_t(i)].view->alpha() > 0)
            visible << i;
    for (int k = 0; k < visible.size(); ++k) {
        const int i = visible[k];
        // The first burst is immediate and the others follow 350 ms apart. With four shuttles they
        // come at 0, 350, 700 and 1050 ms, and the end panel at 1400.
        if (k == 0)
            exploseNavette(i);
        else
            delay([this, i] { exploseNavette(i); }, 350.0 * k);
    }
    // Counting at least one keeps a short pause before the panel even when no shuttle is left to
    // blow up.
    delay([this] { afficheFenFin13(false); }, 350.0 * std::max<qsizetype>(1, visible.size()));
}

void Exercise13::exploseNavette(int i)
{
    View* v = navettes_[size_t(i)].view;
    if (!v)
        return;
    // No longer a click target: the burst's particles need not make its hit area anew
    // each time one moves.
    v->setMouseChildren(true);
    Explosion::start(v, QPointF(0, 0), 240, scene.clock(), scene.random());
    scene.tweens().to(v, 1.0).alpha(0);
    scene.playSound(QStringLiteral("Boum"));
}

// The calls are registered under this object, which lets finJeu13 cancel the pending ones in a
// single step.
void Exercise13::delay(std::function<void()> fn, double ms) { scene.clock().callLater(ms, this, std::move(fn)); }

// ------------------------------------------------------------------------ level-3 countdown

void Exercise13::setTimer13()
{
    releaseTimer();
    repeat = 60;
    auto* t = new Timer(scene.clock(), 250, 60, this);
    t->onTick = [this] { timerHandler13(); };
    t->onComplete = [this] { completeHandler13(); };
    scene.myTimer = t;
    t->start();
}

void Exercise13::timerHandler13()
{
    --repeat;
    // After 15 ticks repeat is 45, and the gauge stands at three quarters of its width, 216.3.
    setJauge(QStringLiteral("timer.jauge"), kTimerWidth * repeat / 60);
}

void Exercise13::completeHandler13()
{
    if (scene.myTimer) {
        scene.myTimer->onTick = nullptr;
        scene.myTimer->onComplete = nullptr;
    }
    perdu();
}

void Exercise13::pauseTimer()
{
    // The timer slot belongs to the scene, so the parent is checked before touching a timer that
    // might be another owner's.
    if (scene.myTimer && scene.myTimer->parent() == this)
        scene.myTimer->stop();
}

void Exercise13::resumeTimer()
{
    // An error made while a hit shuttle is in flight does not restart the time; arrivee does that,
    // with a full gauge.
    if (flying_ == 0 && !over_ && scene.myTimer && scene.myTimer->parent() == this)
        scene.myTimer->start();
}

void Exercise13::releaseTimer()
{
    if (scene.myTimer && scene.myTimer->parent() == this) {
        scene.myTimer->stop();
        // Deletion is deferred because this can be reached from the timer's own completion
        // callback, by way of perdu.
        scene.myTimer->deleteLater();
    }
    scene.myTimer = nullptr;
}

// -------------------------------------------------------------------------------- the end

void Exercise13::afficheFenFin13(bool won)
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    scene.addFondTransSpecial(QColor(0x34, 0x2F, 0x51), 0.5);
    View* fin = makeView(QStringLiteral("Fin13"));
    // State 2 is the winning panel and state 1 the losing one.
    fin->gotoState(won ? 2 : 1);
    fin->fitHeight((scene.ecranLarge ? 0.7 : 0.6) * H);
    if (fin->width() > 0.96 * W)
        fin->fitWidth(0.96 * W);
    fin->setPos(W / 2, H / 2);
    fin->setAlpha(0);
    scene.stage.add(fin);
    scene.finExo = fin;
    scene.tweens().to(fin, 0.3).alpha(1);
    scene.playSound(won ? QStringLiteral("Win01") : QStringLiteral("Fail01"));
    links_ << connect(fin->child(u"btQuitter"), &View::clicked, this, [this] { quitter13(); });
    links_ << connect(fin->child(u"btRefaire"), &View::clicked, this, [this] { refaire13(); });
}

// Stops whatever could still act on the views before they fade: button links, delayed calls, the
// timer and running tweens. The shuttles go at once, while the dashboard, ship and panel are left
// for leaveEnd.
void Exercise13::finJeu13()
{
    disconnectAll(links_);
    scene.clock().cancelAllOf(this);
    releaseTimer();
    for (View* v : {clip1.data(), clip2.data(), scene.finExo.data(), scene.fondTrans.data()})
        if (v)
            scene.tweens().killTweensOf(v);
    for (auto& n : navettes_)
        scene.remove(n.view);
    navettes_.clear();
    maxNavettes = 0;
    if (scene.fondTrans)
        scene.tweens().to(scene.fondTrans, 0.3).alpha(0);
}

void Exercise13::leaveEnd(bool redo)
{
    // Must come before the fades below, since it kills the tweens of the same views and would
    // cancel them.
    finJeu13();
    scene.tweens().to(scene.finExo, 0.3).alpha(0).onComplete([this, redo] {
        scene.tweens().to(clip2, 0.3).alpha(0);
        if (!redo && scene.background2)
            scene.tweens().to(scene.background2, 0.3).tint(QColor(0xE5, 0xE5, 0xEB));
        // The ship and the dashboard fade for the same time, so the end of this one serves for
        // removing both.
        scene.tweens().to(clip1, 0.3).alpha(0).onComplete([this, redo] {
            scene.removeField(clip1);
            scene.removeField(clip2);
            scene.removeField(scene.finExo);
            scene.removeField(scene.fondTrans);
            // The sky is removed only on the way home; a new game keeps it behind the level panel.
            if (!redo) {
                scene.removeField(scene.background2);
                scene.showScreen(2);
                return;
            }
            setMenu13();
            scene.config->setTitreConfig(kTitle, QColor(0xFF, 0xFF, 0xFF), QColor(0x2E, 0x1F, 0x4C));
        });
    });
}
