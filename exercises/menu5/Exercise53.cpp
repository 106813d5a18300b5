/*
 * Runs two alternating kinds of question on one activity view, chosen by the parity of
 * scene.numQuestion. The functions in ex53 draw a question and judge an answer from plain values,
 * while the class displays them, gathers the answer and colours the result. setQuestion53 wires a
 * question, the click and tile handlers reveal the validate button once the answer is complete,
 * and verif53 unwires it, marks it and ends with concludeQuestion. The parity test appears in both
 * setQuestion53 and verif53 and must stay the same in the two.
 */
#include "exercises/menu5/Exercise53.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/View.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex53 {

namespace {
QString frac(int n, int d) { return QStringLiteral("%1/%2").arg(n).arg(d); }
int numOf(const QString& f) { return f.section(QLatin1Char('/'), 0, 0).toInt(); }
int denoOf(const QString& f) { return f.section(QLatin1Char('/'), 1, 1).toInt(); }
}  // namespace

// With a=3, b=5, c=6, d=10, rank 0 gives "3 × 10 = 5 × 6" and rank 3 gives "6 × 5 = 10 × 3". A
// rank outside 0 to 2 takes the last form.
QString cons2Text(int a, int b, int c, int d, int order)
{
    auto eq = [](int w, int x, int y, int z) { return QStringLiteral("%1 × %2 = %3 × %4").arg(w).arg(x).arg(y).arg(z); };
    switch (order) {
    case 0: return eq(a, d, b, c);
    case 1: return eq(d, a, b, c);
    case 2: return eq(a, d, c, b);
    default: return eq(c, b, d, a);
    }
}

Selection fractionsFor(int a, int b, int c, int d, double r)
{
    if (r > 0.75)
        return {frac(a, b), {frac(a, b), frac(c, d), frac(a, c), frac(d, b)}, {}};
    if (r > 0.5)
        return {frac(b, a), {frac(b, a), frac(c, b), frac(a, d), frac(d, c)}, {}};
    if (r > 0.25)
        return {frac(b, a), {frac(b, a), frac(a, b), frac(d, c), frac(d, b)}, {}};
    return {frac(c, d), {frac(b, a), frac(c, d), frac(a, b), frac(c, b)}, {}};
}

Selection choixSelection(Random& random)
{
    const int a = int(toolkit::alea(random, 1, 15, 1, 0));
    const int b = int(toolkit::alea(random, 2, 25, 1, a));
    int k = 0, c = 0, d = 0;
    // Only k is drawn again, a and b stay. If c equalled b, the distractor a/c would be a/b
    // itself, and d equal to a would do the same to d/b. For a=6, b=3, k=2 gives d=6 and is
    // refused.
    do {
        k = int(toolkit::alea(random, 2, 11, 1, 0));
        c = a * k;
        d = b * k;
    } while (d == a || c == b);
    // min keeps the rank at 3 should the draw reach 1. This draw comes before the one for
    // fractionsFor, and swapping them would change the questions a given random sequence produces.
    const QString cons2 = cons2Text(a, b, c, d, std::min(3, int(random.next() * 4)));
    Selection s = fractionsFor(a, b, c, d, random.next());
    // The shuffle works on a vector, so the list is copied out and back. The reference is a
    // separate field and does not depend on the display order.
    std::vector<QString> list(s.fractions.begin(), s.fractions.end());
    toolkit::randomize(random, list);
    s.fractions = QStringList(list.begin(), list.end());
    s.cons2 = cons2;
    return s;
}

// For x=15, y=20, k=3 the second fraction is 45/60. With r1=0.3 and e=2 it becomes 47/60, and the
// cross products are 15 × 60 = 900 and 20 × 47 = 940. When r1 is at most 0.5, e must not be 0, or
// the fractions would be equal while the flag says they are not.
Cross crossFor(int x, int y, int k, double r1, double r2, int e)
{
    int n = x * k, m = y * k;
    const bool equal = r1 > 0.5;
    if (!equal) {
        if (r1 > 0.25)
            n += e;
        else
            m += e;
    }
    // Swapping A and B also swaps the two cross products, which leaves the equal flag true to the
    // numbers.
    if (r2 > 0.5)
        return {equal, x, y, n, m};
    return {equal, n, m, x, y};
}

Cross choixCross(Random& random)
{
    const int x = int(toolkit::alea(random, 13, 45, 1, 0));
    const int y = int(toolkit::alea(random, 13, 45, 1, x));
    const int k = int(toolkit::alea(random, 2, 11, 1, 0));
    const double r1 = random.next(), r2 = random.next();
    // The 0.5 limit is the one crossFor uses for its equal flag, so change both together. No
    // offset is drawn for an equal pair.
    const int e = r1 > 0.5 ? 0 : int(toolkit::alea(random, -2, 2, 1, 0));
    return crossFor(x, y, k, r1, r2, e);
}

// 3/5 and 6/10 match because 3 × 10 = 5 × 6, with no rounding involved. Both texts must have the
// form "n/d": an empty one reads as 0/0 and would match whatever it is compared with.
bool isEqual(const QString& reference, const QString& fraction)
{
    return qint64(numOf(reference)) * denoOf(fraction) == qint64(numOf(fraction)) * denoOf(reference);
}

// One wrong choice fails at once, and the final count refuses an answer with fewer or more than
// two choices even when they are right.
bool verifSelection(const Selection& s, const QList<bool>& selected)
{
    int count = 0;
    for (int i = 0; i < s.fractions.size() && i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        ++count;
        if (!isEqual(s.reference, s.fractions[i]))
            return false;
    }
    return count == 2;
}

// The numerator test skips the reference itself. For 3/5 shown with 6/10 the result is "6/10"; the
// text stays empty when no other equal fraction is shown.
QString correctionSelection(const Selection& s)
{
    QString out;
    for (const QString& f : s.fractions)
        if (isEqual(s.reference, f) && numOf(f) != numOf(s.reference))
            out = f;
    return out;
}

// An empty zone pair arrives as nullopt and counts as wrong. The test is on values, so two tiles
// with the same number are interchangeable.
bool productsRight(const Cross& c, std::optional<qint64> val1, std::optional<qint64> val2)
{
    if (!val1 || !val2)
        return false;
    if (c.equal)
        return *val1 == c.P1() && *val2 == c.P1();
    // The two products may be built in either order: with 900 and 940, val1 = 940 and val2 = 900
    // is accepted.
    auto cross = [&](qint64 v) { return v == c.P1() || v == c.P2(); };
    return cross(*val1) && cross(*val2);
}

bool sliderRight(const Cross& c, bool oui) { return c.equal == oui; }

}  // namespace ex53

namespace {
const QRectF dragBounds(-200, -150, 400, 250);
const QString msgSelect = QStringLiteral("Sélectionne les deux fractions égales.");
const QString msgCross = QStringLiteral("Place les quatre nombres dans les cases des produits en croix.");
}  // namespace

Exercise53::~Exercise53() = default;

void Exercise53::storeOptions() { scene.options = {0, 0}; }

// Builds the view and the drag handling once. The tile signals connected here last as long as
// tiles_, unlike the links in links_, which are renewed with each question.
View* Exercise53::makeActivity()
{
    View* work = makeView(QStringLiteral("Exo53"));
    // The tiles and zones belong to the cross-product state.
    work->gotoState(2);
    tiles_ = std::make_unique<DragTiles>(scene.tweens(), work, dragBounds);
    tiles_->raiseOnPress = false;
    QList<View*> zones;
    for (int z = 1; z <= 4; ++z)
        zones << work->child(QStringLiteral("z%1").arg(z));
    tiles_->setZones(zones);
    // A zone holds one tile: the one it held goes home.
    tiles_->pushOut = [this](int tile, int zone) { return tiles_->tenants(zone, tile); };
    // Tiles start at x = -150, -50, 50 and 150. Tile bk is added in k order, so it has index k-1
    // in tiles_.
    for (int k = 1; k <= 4; ++k) {
        View* b = work->child(QStringLiteral("b%1").arg(k));
        b->setPos(-250 + 100 * k, -39.5);
        b->setProperty("id", k);
        tiles_->addTile(b);
    }
    // The activity goes back to the selection state below, where the tiles have no part to play.
    tiles_->lock();
    // Lifting a tile can empty a zone, so the button is hidden and the products are read again.
    connect(tiles_.get(), &DragTiles::picked, this, [this] {
        showCorrec(false);
        checkPositions53();
    });
    connect(tiles_.get(), &DragTiles::settled, this, [this] { checkPositions53(); });
    work->gotoState(1);
    return work;
}

// Called before wiring a question, on validation and at teardown, so that handlers of one question
// do not pile up on those of the next.
void Exercise53::disarm()
{
    disconnectAll(links_);
}

// The message and the validate panel take turns: exactly one of the two is visible after this
// call.
void Exercise53::showCorrec(bool complete)
{
    View* work = scene.activite;
    work->child(u"correc")->setVisible(complete);
    work->child(u"msg")->setVisible(!complete);
}

void Exercise53::setQuestion53()
{
    View* work = scene.activite;
    if (!work)
        return;
    // Must come before the new connections. A fraction click is a toggle, so two handlers on one
    // fraction would cancel each other.
    disarm();
    const bool select = scene.numQuestion % 2 == 1;
    // The state is set before the children are looked up, since the two kinds of question use
    // different children.
    work->gotoState(select ? 1 : 2);
    work->child(u"correc")->gotoState(1);
    showCorrec(false);
    work->childAs<TextField>(u"msg")->setText(select ? msgSelect : msgCross);
    if (select) {
        selection_ = ex53::choixSelection(scene.random());
        auto* cons1 = work->childAs<TextField>(u"cons1");
        auto* cons2 = work->childAs<TextField>(u"cons2");
        cons2->setText(selection_.cons2);
        // Measured once cons2 has its text. The two texts are centred on x = 0 with a gap of 10:
        // widths 200 and 100 give left = -155 and put cons2 at 55, ending at 155.
        const double w1 = cons1->width(), w2 = cons2->width(), left = -(w1 + 10 + w2) / 2;
        cons1->setX(left);
        cons2->setX(left + w1 + 10);
        isSelect_ = {false, false, false, false};
        for (int k = 1; k <= 4; ++k) {
            View* f = work->child(QStringLiteral("frac%1").arg(k));
            const QString& text = selection_.fractions[k - 1];
            f->childAs<TextField>(u"num")->setText(text.section(QLatin1Char('/'), 0, 0));
            f->childAs<TextField>(u"deno")->setText(text.section(QLatin1Char('/'), 1, 1));
            // A new question starts unselected at once, whatever the last one showed.
            paintFraction(k, Palette::grey, Palette::band, 0);
            links_ << connect(f, &View::clicked, this, [this, k] { selectFrac53(k); });
        }
    } else {
        cross_ = ex53::choixCross(scene.random());
        ScenePrincipale::writeFractionSimple(work->child(u"f1"), QString::number(cross_.p), QString::number(cross_.q));
        ScenePrincipale::writeFractionSimple(work->child(u"f2"), QString::number(cross_.r), QString::number(cross_.s));
        // The tiles carry the four terms in random order, and product() later reads the numbers
        // back from these texts.
        std::vector<int> numbers{cross_.p, cross_.q, cross_.r, cross_.s};
        toolkit::randomize(scene.random(), numbers);
        for (int k = 0; k < 4; ++k)
            tiles_->tile(k)->childAs<TextField>(u"val")->setText(QString::number(numbers[size_t(k)]));
        tiles_->reset(0.5);
        for (int k = 0; k < 4; ++k)
            scene.tweens().to(tiles_->tile(k)->child(u"fond"), 0.5).tint(Palette::blue);
        // Every cross-product question starts on "non", the knob off in its own colour.
        View* slider = work->child(u"btradio01");
        // oui_ and the drawn slider are reset together, because verifCross53 reads only oui_.
        oui_ = false;
        scene.config->eteintRadio(slider);
        links_ << connect(slider, &View::pressed, this, [this] { switch53(); });
        // Replaces the products left in the two fields by the previous cross-product question.
        checkPositions53();
    }
    // Both kinds of question share this button, and verif53 sorts out which check to run.
    links_ << connect(work->child(u"correc.btValider"), &View::clicked, this, [this] { verif53(); });
}

void Exercise53::paintFraction(int k, const QColor& fond, const QColor& text, double seconds)
{
    View* f = scene.activite->child(QStringLiteral("frac%1").arg(k));
    auto paint = [&](View* part, const QColor& c) {
        // A fade still running on this part would otherwise go on and overwrite the new colour,
        // for instance after two quick clicks.
        scene.tweens().killTweensOf(part);
        if (seconds > 0)
            scene.tweens().to(part, seconds).tint(c);
        else
            part->setTint(c);
    };
    for (auto name : {u"fond_num", u"fond_deno"})
        paint(f->child(name), fond);
    for (auto name : {u"num", u"deno"})
        paint(f->child(name), text);
}

void Exercise53::selectFrac53(int k)
{
    isSelect_[k - 1] = !isSelect_[k - 1];
    if (isSelect_[k - 1])
        paintFraction(k, Palette::violet, Palette::white);
    else
        paintFraction(k, Palette::grey, Palette::band);
    // A third choice hides the button again until one is taken back.
    showCorrec(isSelect_.count(true) == 2);
}

// The side the knob is on decides the new answer: left of 0 the press means "oui", otherwise
// "non".
void Exercise53::switch53()
{
    View* slider = scene.activite->child(u"btradio01");
    oui_ = slider->child(u"bt")->x() < 0;
    if (oui_)
        scene.config->allumeRadioViolet(slider);
    else
        scene.config->eteintRadio(slider);
}

// Gives nullopt while either zone is empty, which tileIn reports as a negative index. The factors
// come from the text on the tiles.
std::optional<qint64> Exercise53::product(int zoneA, int zoneB) const
{
    const int a = tiles_->tileIn(zoneA), b = tiles_->tileIn(zoneB);
    if (a < 0 || b < 0)
        return std::nullopt;
    auto value = [this](int t) { return tiles_->tile(t)->childAs<TextField>(u"val")->text().toLongLong(); };
    return value(a) * value(b);
}

// Zones 1 and 2 feed the first product, zones 3 and 4 the second, and an incomplete pair shows
// "...". The button needs the four zones filled, not right numbers.
void Exercise53::checkPositions53()
{
    View* work = scene.activite;
    if (!work)
        return;
    auto show = [](std::optional<qint64> v) { return v ? QString::number(*v) : QStringLiteral("..."); };
    work->childAs<TextField>(u"val1")->setText(show(product(1, 2)));
    work->childAs<TextField>(u"val2")->setText(show(product(3, 4)));
    showCorrec(tiles_->allZonesHeld());
}

void Exercise53::verif53()
{
    // Unwiring first stops a second click on the button from concluding the question twice.
    disarm();
    if (scene.numQuestion % 2 == 1)
        verifSelection53();
    else
        verifCross53();
}

void Exercise53::verifSelection53()
{
    View* work = scene.activite;
    work->child(u"msg")->setVisible(false);
    // An equal fraction gets the right colour whether or not it was chosen, so the solution shows
    // after a wrong answer too. Only wrong choices turn red.
    for (int k = 1; k <= 4; ++k) {
        const bool equal = ex53::isEqual(selection_.reference, selection_.fractions[k - 1]);
        if (isSelect_[k - 1])
            paintFraction(k, equal ? Palette::fieldRight : Palette::red, Palette::white);
        else if (equal)
            paintFraction(k, Palette::fieldRight, Palette::white);
    }
    const bool right = ex53::verifSelection(selection_, isSelect_);
    View* correc = work->child(u"correc");
    if (right) {
        correc->gotoState(2);
    } else {
        // The state comes before the fields it shows. For 3/5 and 6/10, c1 to c4 receive 3, 5, 6
        // and 10.
        correc->gotoState(3);
        const QString other = ex53::correctionSelection(selection_);
        correc->childAs<TextField>(u"c1")->setText(selection_.reference.section(QLatin1Char('/'), 0, 0));
        correc->childAs<TextField>(u"c2")->setText(selection_.reference.section(QLatin1Char('/'), 1, 1));
        correc->childAs<TextField>(u"c3")->setText(other.section(QLatin1Char('/'), 0, 0));
        correc->childAs<TextField>(u"c4")->setText(other.section(QLatin1Char('/'), 1, 1));
    }
    concludeQuestion(right ? 1 : 0);
}

// Slider and products are judged and coloured separately, but the question is won only when both
// are right.
void Exercise53::verifCross53()
{
    View* work = scene.activite;
    tiles_->lock();
    const bool sliderOk = ex53::sliderRight(cross_, oui_);
    scene.tweens().to(work->child(u"btradio01.bt"), 0.3).tint(sliderOk ? Palette::fieldRight : Palette::red).ease(Ease::BackOut);
    const bool productsOk = ex53::productsRight(cross_, product(1, 2), product(3, 4));
    const bool right = sliderOk && productsOk;
    for (int k = 0; k < 4; ++k)
        scene.tweens().to(tiles_->tile(k)->child(u"fond"), 0.5).tint(productsOk ? Palette::fieldRight : Palette::red);
    View* correc = work->child(u"correc");
    if (right) {
        correc->gotoState(2);
    } else {
        correc->gotoState(4);
        correc->childAs<TextField>(u"conclusion")
            ->setText(cross_.equal
                          ? QStringLiteral("Les produits en croix étant égaux, les fractions A et B sont donc égales !")
                          : QStringLiteral("Les produits en croix ne sont pas égaux, les fractions A et B ne sont donc pas égales !"));
        // Listed in reading order of the two lines. For A = 15/20 and B = 47/60 the fields read
        // 15, 60, 900, then 20, 47, 940.
        const QList<qint64> c{cross_.p, cross_.s, cross_.P1(), cross_.q, cross_.r, cross_.P2()};
        for (int i = 0; i < 6; ++i)
            correc->childAs<TextField>(QStringLiteral("c%1").arg(i + 1))->setText(QString::number(c[i]));
    }
    concludeQuestion(right ? 1 : 0);
}

void Exercise53::teardownActivity()
{
    disarm();
    // tiles_ is null when makeActivity has not run.
    if (tiles_)
        tiles_->lock();
}
