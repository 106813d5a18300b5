/*
 * Builds lists of three or four numbers in increasing order and has them sorted by dragging tiles
 * into slots. setQuestion33 shuffles a list into tiles and draws the direction asked;
 * affecteValeur records what lands in each slot, and a frame poll uncovers the button once the
 * tiles are all in the slot row. verif33 then compares the recorded texts with the list, which
 * stays in increasing order throughout: the decreasing case is handled by reversing a copy.
 * Generated lists that a rewriting could put out of order are checked with exact ratios and drawn
 * again.
 */
#include "exercises/menu4/Exercise33.h"

#include "com/Toolkit/Toolkit.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex33 {

namespace {
// The default exclusion matters where a range starts at 0: the extra digit g is then 1 to 9, and
// the item rounded by choix33_3 is never the first.
int draw(Random& r, int a, int b, int excluded = 0) { return int(toolkit::alea(r, a, b, 1, excluded)); }

int power(int p)
{
    int v = 1;
    while (p-- > 0)
        v *= 10;
    return v;
}

QString frac(long long n, long long d) { return QStringLiteral("%1/%2").arg(n).arg(d); }

// A text as an exact ratio: a fraction, or a decimal with a comma (2,5 is 25/10).
struct Ratio {
    long long num = 0, den = 1;
};
// The digits on both sides of the comma are joined and the denominator counts the decimals: "1,5"
// gives 15/10 and "3" gives 3/1.
Ratio ratio(const QString& t)
{
    if (t.contains(QLatin1Char('/')))
        return {t.section(QLatin1Char('/'), 0, 0).toLongLong(), t.section(QLatin1Char('/'), 1, 1).toLongLong()};
    const QString whole = t.section(QLatin1Char(','), 0, 0), decimals = t.section(QLatin1Char(','), 1, 1);
    long long den = 1;
    for (qsizetype i = 0; i < decimals.size(); ++i)
        den *= 10;
    return {(whole + decimals).toLongLong(), den};
}
// Cross-multiplying keeps the comparison exact, where doubles could separate equal values. It
// needs positive denominators: 5/4 against 1,5 compares 5 × 10 = 50 with 15 × 4 = 60, so the first
// is smaller.
int compare(const Ratio& a, const Ratio& b)
{
    const long long l = a.num * b.den, r = b.num * a.den;
    return l < r ? -1 : l > r ? 1 : 0;
}

Liste reversed(Liste l)
{
    std::reverse(l.begin(), l.end());
    return l;
}
}  // namespace

// Item r gets g as an extra digit and the next power of ten: with p = 1, 7/10 and g = 3 become
// 73/100. The value rises by less than one unit of the old denominator, yet it can pass a
// neighbour: 11/10 turned into 114/100 overtakes another 11/10.
Liste kind2(int p, int a, int b, int c, int r, int g)
{
    Liste l;
    const std::array<int, 3> x{a, b, c};
    for (int i = 0; i < 3; ++i)
        l << (i + 1 == r ? frac(10LL * x[size_t(i)] + g, power(p + 1)) : frac(x[size_t(i)], power(p)));
    return l;
}

// With r = 1 and g = 4, the numerators 37, 80 and 150 give 374/1000, 80/100 and 15/10.
Liste kind3(int a, int b, int c, int r, int g)
{
    // For each r: which item goes over 1000 (+) and which over 10 (-); the third stays over 100.
    static constexpr std::array<std::array<char, 3>, 6> table{{
        {'+', '=', '-'}, {'-', '=', '+'}, {'+', '-', '='}, {'-', '+', '='}, {'=', '+', '-'}, {'=', '-', '+'},
    }};
    const std::array<int, 3> x{a, b, c};
    Liste l;
    for (size_t i = 0; i < 3; ++i) {
        switch (table[size_t(r - 1)][i]) {
        case '+': l << frac(10LL * x[i] + g, 1000); break;
        // The integer division drops the last digit, so the value can fall: 139/100 becomes 13/10,
        // below a neighbour at 133/100. choix33_1 then rejects the list.
        case '-': l << frac(x[i] / 10, 10); break;
        default: l << frac(x[i], 100); break;
        }
    }
    return l;
}

// Multiplying both terms by k leaves the value alone, so the order of the numerators is kept. With
// d = 4, numerators 3, 6, 10, 14, r = 4 and k = 3, the first and last are rewritten: 9/12, 6/4,
// 10/4, 42/12.
Liste level2(int d, const std::array<int, 4>& numerators, int r, int k)
{
    static constexpr std::array<std::array<int, 2>, 6> pairs{{{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}, {2, 4}}};
    const auto& chosen = pairs[size_t(r - 1)];
    Liste l;
    for (int i = 1; i <= 4; ++i) {
        const int n = numerators[size_t(i - 1)];
        const bool amplified = i == chosen[0] || i == chosen[1];
        l << (amplified ? frac(k * n, k * d) : frac(n, d));
    }
    return l;
}

// Rounds down to a multiple of one half by counting whole halves: 7/4 gives 14 / 4 = 3 halves,
// written 1,5, and 9/4 gives 4 halves, written 2. Suited to values that aren't negative.
QString arrondir33(const QString& fraction)
{
    const Ratio v = ratio(fraction);
    const long long halves = v.den > 0 ? 2 * v.num / v.den : 0;
    return halves % 2 == 0 ? QString::number(halves / 2) : QStringLiteral("%1,5").arg(halves / 2);
}

bool isOrdered(const Liste& list)
{
    for (qsizetype i = 1; i < list.size(); ++i) {
        const int c = compare(ratio(list[i - 1]), ratio(list[i]));
        // Equal values pass only when written alike, as their tiles are then interchangeable. 5/10
        // beside 0,5 is refused: isRight compares texts and would accept just one of the two
        // orders.
        if (c > 0 || (c == 0 && list[i - 1] != list[i]))
            return false;
    }
    return true;
}

namespace {
Liste drawKind1(Random& rnd)
{
    const int p = draw(rnd, 1, 3);
    const int a = draw(rnd, 1, 10), b = draw(rnd, 11, 21, a), c = draw(rnd, 21, 32);
    return {frac(a, power(p)), frac(b, power(p)), frac(c, power(p))};
}

Liste drawKind2(Random& rnd)
{
    const int p = draw(rnd, 1, 2);
    const int a = draw(rnd, 1, 11), b = draw(rnd, 11, 20), c = draw(rnd, 21, 31);
    const int r = draw(rnd, 1, 3);
    return kind2(p, a, b, c, r, draw(rnd, 0, 9));
}

Liste drawKind3(Random& rnd)
{
    const int a = draw(rnd, 11, 65), b = draw(rnd, 66, 133), c = draw(rnd, 134, 200);
    const int r = draw(rnd, 1, 6);
    return kind3(a, b, c, r, draw(rnd, 0, 9));
}
}  // namespace

Liste choix33_1(Random& random)
{
    // A rewritten item can meet or pass its neighbour: such a list is drawn again.
    Liste l;
    do {
        const int kind = draw(random, 1, 3);
        l = kind == 1 ? drawKind1(random) : kind == 2 ? drawKind2(random) : drawKind3(random);
    } while (!isOrdered(l));
    return l;
}

Liste choix33_2(Random& random)
{
    static constexpr std::array<int, 5> denominators{2, 3, 4, 5, 10};
    // The exclusion 1000 lies outside the range, so index 0, the denominator 2, can be drawn.
    const int d = denominators[size_t(toolkit::alea(random, 0, 4, 1, 1000))];
    // The four ranges don't overlap, so the list is strictly increasing and needs no isOrdered
    // check.
    const std::array<int, 4> n{draw(random, 1, 4), draw(random, 5, 8), draw(random, 9, 12), draw(random, 13, 16)};
    const int r = draw(random, 1, 6);
    return level2(d, n, r, draw(random, 2, 4));
}

Liste choix33_3(Random& random)
{
    Liste l;
    do {
        l = choix33_2(random);
        const int position = draw(random, 0, 3);
        // Rounding down can reach the item on the left: in tenths, 9/10 becomes 0,5 and falls
        // below 6/10, so the list is drawn again.
        l[position] = arrondir33(l[position]);
    } while (!isOrdered(l));
    return l;
}

std::vector<Liste> createQuestions(Random& random, int level, int count)
{
    std::vector<Liste> out;
    for (int i = 0; i < count; ++i)
        out.push_back(level == 3 ? choix33_3(random) : level == 2 ? choix33_2(random) : choix33_1(random));
    return out;
}

// placed is read from the first slot to the last. A slot never filled holds an empty text, which
// matches no number of the list.
bool isRight(const Liste& placed, const Liste& list, bool decreasing)
{
    const Liste increasing = decreasing ? reversed(placed) : placed;
    toolkit::Liste a, b;
    for (const QString& s : increasing)
        a.push_back(s.toStdString());
    for (const QString& s : list)
        b.push_back(s.toStdString());
    return toolkit::arrayEgal(a, b);
}

// True when the numbers are perfectly sorted but against the signs shown, which earns its own
// message in the correction.
bool isReversed(const Liste& placed, const Liste& list, bool decreasing)
{
    return placed == (decreasing ? list : reversed(list));
}

Liste solution(const Liste& list, bool decreasing) { return decreasing ? reversed(list) : list; }

}  // namespace ex33

namespace {
constexpr double rowY = 40, slotY = -145;
const QRectF dragBounds(-445, -240, 890, 365);
}  // namespace

Exercise33::~Exercise33() = default;

QStringList Exercise33::levelTexts() const
{
    return {QStringLiteral("Fractions décimales"),
            QStringLiteral("Fractions simples (maîtrise des fractions égales recommandée) "),
            QStringLiteral("Fractions et nombres en écriture décimale (maîtrise des fractions égales recommandée) ")};
}

void Exercise33::prepareQuestions()
{
    arrayQuest33_ = ex33::createQuestions(scene.random(), std::clamp(scene.niveau, 1, 3), int(scene.nbQuestions));
}

View* Exercise33::makeActivity()
{
    View* work = makeView(QStringLiteral("Exo33"));
    // The tiles are tied to this work view, so a new activity gets a new DragTiles and a new
    // connection.
    tiles_ = std::make_unique<DragTiles>(scene.tweens(), work, dragBounds);
    connect(tiles_.get(), &DragTiles::assigned, this, &Exercise33::affecteValeur);
    return work;
}

// Slots count from 1, and a number outside the list is ignored. The text comes from the property
// that fillBox stored on the tile, so a tile has to be filled before it can be dropped.
void Exercise33::affecteValeur(int boxRank, int slot)
{
    if (slot >= 1 && slot <= arrayRep33_.size())
        arrayRep33_[slot - 1] = tiles_->tile(boxRank)->property("texte").toString();
}

// Serves both the tiles and the boxes of the correction. State 2 shows a decimal in a single
// field, state 1 a fraction.
void Exercise33::fillBox(View* box, const QString& text)
{
    box->setProperty("texte", text);
    if (!text.contains(QLatin1Char('/'))) {
        box->gotoState(2);
        box->childAs<TextField>(u"num")->setText(text);
        return;
    }
    box->gotoState(1);
    View* f = box->child(u"frac");
    ScenePrincipale::writeFractionSimple(f, text.section(QLatin1Char('/'), 0, 0), text.section(QLatin1Char('/'), 1, 1));
    // Centres the fraction on the box's origin: a bar 50 wide is put at -25.
    f->setX(-f->child(u"barre")->width() / 2);
}

void Exercise33::setQuestion33()
{
    View* work = scene.activite;
    if (!work)
        return;
    // The old click and poll go first, since the poll reads the tiles that are cleared next.
    stopQuestion();
    tiles_->clear();
    const ex33::Liste& list = arrayQuest33_[size_t(scene.numQuestion - 1)];
    const int n = int(list.size());
    View* boites = work->child(u"boites");
    boites->gotoState(n == 3 ? 1 : 2);
    QList<View*> zones;
    for (int i = 1; i <= n; ++i)
        zones << boites->child(QStringLiteral("b%1").arg(i));
    tiles_->setZones(zones);

    std::vector<QString> shuffled(list.begin(), list.end());
    toolkit::randomize(scene.random(), shuffled);
    // Width of a row of 135-wide boxes with gaps of 25, hence the pitch of 160 below. Three boxes
    // take 455, so the row starts at -227.5 and the box positions are -160, 0 and 160.
    const double L = 135.0 * n + 25.0 * (n - 1);
    for (int i = 0; i < n; ++i) {
        View* box = makeView(QStringLiteral("Boite33"));
        box->setObjectName(QStringLiteral("boite%1").arg(i));
        fillBox(box, shuffled[size_t(i)]);
        work->add(box);
        box->setPos(-L / 2 + box->width() / 2 + 160.0 * i, rowY);
        tiles_->addTile(box);
    }
    decreasing_ = scene.random().next() >= 0.5;
    for (int i = 1; i < n; ++i)
        boites->childAs<TextField>(QStringLiteral("s%1").arg(i))->setText(decreasing_ ? QStringLiteral(">") : QStringLiteral("<"));

    // One empty answer per slot, so nothing from the previous question can be judged.
    arrayRep33_ = QStringList(n, QString());
    View* c = work->child(u"correc");
    c->gotoState(1);
    verifierLink_ = connect(c->child(u"btVerifier"), &View::clicked, this, [this] { verif33(); });
    work->child(u"cache")->setVisible(true);
    poll_ = scene.clock().onFrame(this, [this] { checkValide33(); });
}

void Exercise33::checkValide33()
{
    View* work = scene.activite;
    if (!work)
        return;
    // The button stays covered while isDrop() holds or while a tile is more than 2 away from the
    // slot row. The margin tolerates a tile that isn't exactly on it.
    bool placed = !tiles_->isDrop();
    for (int i = 0; placed && i < tiles_->count(); ++i)
        placed = std::abs(tiles_->tile(i)->y() - slotY) <= 2;
    work->child(u"cache")->setVisible(!placed);
}

// Also called before the first question, when there is no connection to cut and poll_ is still 0.
void Exercise33::stopQuestion()
{
    disconnect(verifierLink_);
    if (poll_)
        scene.clock().cancel(poll_);
    poll_ = 0;
}

void Exercise33::verif33()
{
    // Polling and clicks stop and the tiles are locked before judging, so the recorded answers
    // can't change under the correction.
    stopQuestion();
    tiles_->lock();
    const ex33::Liste& list = arrayQuest33_[size_t(scene.numQuestion - 1)];
    const bool right = ex33::isRight(arrayRep33_, list, decreasing_);
    if (right)
        scene.activite->child(u"correc")->gotoState(2);
    else
        afficheCorrection33();
    concludeQuestion(right ? 1 : 0, 500);
}

void Exercise33::afficheCorrection33()
{
    View* c = scene.activite->child(u"correc");
    c->gotoState(3);
    const ex33::Liste& list = arrayQuest33_[size_t(scene.numQuestion - 1)];
    const int n = int(list.size());
    // These boxes belong to the correction panel: the learner's own tiles stay where they were
    // placed, for comparison.
    View* boites = c->child(u"boites");
    boites->gotoState(n == 3 ? 1 : 2);
    const ex33::Liste sol = ex33::solution(list, decreasing_);
    for (int i = 1; i <= n; ++i) {
        fillBox(boites->child(QStringLiteral("b%1").arg(i)), sol[i - 1]);
        if (i < n)
            boites->childAs<TextField>(QStringLiteral("s%1").arg(i))->setText(decreasing_ ? QStringLiteral(">") : QStringLiteral("<"));
    }
    c->childAs<TextField>(u"retour")
        ->setText(ex33::isReversed(arrayRep33_, list, decreasing_)
                      ? QStringLiteral("Attention, tu n'as pas rangé les nombres dans l'ordre demandé !")
                      : QStringLiteral("Non, il y a des erreurs ! Voici la solution :"));
}

void Exercise33::teardownActivity()
{
    // tiles_ is null if no activity was ever made, whereas the click and the poll can be dropped
    // in either case.
    stopQuestion();
    if (tiles_)
        tiles_->lock();
}
