/*
 * Draws a proportionality table, hides one cell and checks which known value the pupil uses as
 * divisor. The ex54 functions work on cell numbers 1 to 4, while tiles count from 0 and zones from
 * 1, so each crossing between them needs its offset. setQuestion54 fills the table and tiles, the
 * drag signals show or hide the validate button through checkPositions54, and verif54 locks the
 * tiles, marks the answer and concludes the question.
 */
#include "exercises/menu5/Exercise54.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/View.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace ex54 {

const std::array<LabelPair, 9>& labelPairs()
{
    static const std::array<LabelPair, 9> pairs = {{
        {QStringLiteral("Quantité achetée"), QStringLiteral("Prix à payer (€)")},
        {QStringLiteral("Durée (min)"), QStringLiteral("Prix à payer (€)")},
        {QStringLiteral("Nombre de personnes"), QStringLiteral("Prix à payer (€)")},
        {QStringLiteral("Nombre d'objets"), QStringLiteral("Masse (kg)")},
        {QStringLiteral("Distance parcourue (km)"), QStringLiteral("Quantité d'essence (L)")},
        {QStringLiteral("Masse(kg)"), QStringLiteral("Aire (cm²)")},
        {QStringLiteral("Quantité de lait (mL)"), QStringLiteral("Quantité de farine (g)")},
        {QStringLiteral("Quantité de beurre (g)"), QStringLiteral("Quantité de sucre (g)")},
        {QStringLiteral("Distance parcourue (km)"), QStringLiteral("Durée (min)")},
    }};
    return pairs;
}

LabelPair choixLabel(Random& random)
{
    std::vector<LabelPair> list(labelPairs().begin(), labelPairs().end());
    toolkit::randomize(random, list);
    return list.front();
}

// With k=2.5, a=24, b=30 the table is 24, 60, 30, 75, and 24 × 75 = 60 × 30 = 1800. The other
// layout, 75, 30, 60, 24, keeps the same equality with rows and columns exchanged.
Question choixQuestion54(Random& random)
{
    Question q;
    std::tie(q.label1, q.label2) = choixLabel(random);
    int a = int(toolkit::alea(random, 20, 50, 1, 0));
    int b = int(toolkit::alea(random, 20, 50, 1, a));
    const double k = toolkit::alea(random, 2, 8, 0.5, 0);
    // Halves are exact in a double, so this test is reliable. Doubling a draw of 10 to 25 keeps a
    // and b in 20 to 50 and makes them even; hence a / 2, not a, goes into the second draw.
    if (k != std::floor(k)) {
        a = 2 * int(toolkit::alea(random, 10, 25, 1, 0));
        b = 2 * int(toolkit::alea(random, 10, 25, 1, a / 2));
    }
    const int ka = int(std::lround(k * a)), kb = int(std::lround(k * b));
    if (random.next() > 0.5)
        q.val = {a, ka, b, kb};
    else
        q.val = {kb, b, ka, a};
    return q;
}

int valeurInitiale(Random& random) { return int(toolkit::alea(random, 1, 4, 1, 0)); }

// hidden = 2 gives 1, 3, 4. The argument must be 1 to 4: with another value no cell is skipped and
// the fourth would not fit in the array.
std::array<int, 3> tileCells(int hidden)
{
    std::array<int, 3> out{};
    int n = 0;
    for (int c = 1; c <= 4; ++c)
        if (c != hidden)
            out[size_t(n++)] = c;
    return out;
}

// For hidden = 2 the opposite cell is 3, and among the shown cells 1, 3, 4 it has index 1. The
// result is -1 only for a hidden cell outside 1 to 4.
int rightTile(int hidden)
{
    // The opposite cell of 1 is 4, of 2 is 3: its rank among the shown cells.
    const int opposite = 5 - hidden;
    const auto cells = tileCells(hidden);
    for (int i = 0; i < 3; ++i)
        if (cells[size_t(i)] == opposite)
            return i;
    return -1;
}

// The two factors need no check, as their order does not change the product. The first test keeps
// an empty zone, a negative index, from matching a -1 from rightTile. Comparing indexes is enough
// while a and b differ: equal numbers then sit only in opposite cells, never on the divisor and a
// factor at once.
bool verif54(int hidden, int tileOnDivisor) { return tileOnDivisor >= 0 && tileOnDivisor == rightTile(hidden); }

// In the table 24, 60, 30, 75 with cell 2 hidden, this gives "24 × 75" and "30", and 1800 / 30 is
// the missing 60.
Correction correction(const Question& q, int hidden)
{
    auto cell = [&](int c) { return QString::number(q.val[size_t(c - 1)]); };
    const bool outer = hidden == 1 || hidden == 4;
    // Outer hidden cell: the inner ones multiply; inner hidden cell: the outer ones.
    const QString product = outer ? cell(2) + QStringLiteral(" × ") + cell(3) : cell(1) + QStringLiteral(" × ") + cell(4);
    return {product, cell(5 - hidden)};
}

}  // namespace ex54

namespace {
const QRectF dragBounds(0, -183, 512, 300);
}  // namespace

Exercise54::~Exercise54() = default;

void Exercise54::storeOptions() { scene.options = {0, 0}; }

View* Exercise54::makeActivity()
{
    View* work = makeView(QStringLiteral("Exo54"));
    tiles_ = std::make_unique<DragTiles>(scene.tweens(), work, dragBounds);
    // The order fixes the zone numbers: z3 is the divisor zone that verif54 reads with tileIn(3).
    tiles_->setZones({work->child(u"z1"), work->child(u"z2"), work->child(u"z3")});
    // A zone holds one tile: the one it held goes home.
    tiles_->pushOut = [this](int tile, int zone) { return tiles_->tenants(zone, tile); };
    for (int i = 0; i < 3; ++i) {
        View* b = work->child(QStringLiteral("b%1").arg(i + 1));
        b->setPos(homeX[size_t(i)], homeY);
        b->setProperty("id", i + 1);
        tiles_->addTile(b);
    }
    connect(tiles_.get(), &DragTiles::picked, this, [this] { checkPositions54(); });
    connect(tiles_.get(), &DragTiles::settled, this, [this] { checkPositions54(); });
    return work;
}

void Exercise54::setQuestion54()
{
    View* work = scene.activite;
    if (!work)
        return;
    arrayF_ = ex54::choixQuestion54(scene.random());
    View* correc = work->child(u"correc");
    correc->setVisible(false);
    // Back to the first state before btValider is looked up below, since the last question left
    // the panel in a correction state.
    correc->gotoState(1);
    work->childAs<TextField>(u"label1")->setText(arrayF_.label1);
    work->childAs<TextField>(u"label2")->setText(arrayF_.label2);
    valeurInitiale_ = ex54::valeurInitiale(scene.random());
    for (int c = 1; c <= 4; ++c)
        work->childAs<TextField>(QStringLiteral("val%1").arg(c))
            ->setText(c == valeurInitiale_ ? QStringLiteral("?") : QString::number(arrayF_.val[size_t(c - 1)]));
    const auto cells = ex54::tileCells(valeurInitiale_);
    // Cells count from 1 and val from 0, hence the -1. Tile i shows the cell that rightTile ranks
    // at i, so both must go through tileCells.
    for (int i = 0; i < 3; ++i)
        tiles_->tile(i)->childAs<TextField>(u"val")->setText(QString::number(arrayF_.val[size_t(cells[size_t(i)] - 1)]));
    tiles_->reset(0.5);
    tintTiles(Palette::blue);
    // Drops the link of a question that ended without validation, so that one click runs verif54
    // once.
    disconnect(verifLink_);
    verifLink_ = connect(correc->child(u"btValider"), &View::clicked, this, [this] { verif54(); });
}

void Exercise54::tintTiles(const QColor& c)
{
    for (int i = 0; i < tiles_->count(); ++i)
        scene.tweens().to(tiles_->tile(i)->child(u"fond"), 0.5).tint(c);
}

// Runs when a tile is picked up as well as when it settles, so the button goes away as soon as a
// zone is emptied.
void Exercise54::checkPositions54()
{
    if (scene.activite)
        scene.activite->child(u"correc")->setVisible(tiles_->allZonesHeld());
}

void Exercise54::verif54()
{
    // Cut before the marking, so that another click cannot conclude the question again.
    disconnect(verifLink_);
    tiles_->lock();
    View* correc = scene.activite->child(u"correc");
    // The ex54 prefix is needed: inside the class, verif54 alone names this method.
    const bool right = ex54::verif54(valeurInitiale_, tiles_->tileIn(3));
    if (right) {
        correc->gotoState(2);
        tintTiles(Palette::fieldRight);
    } else {
        tintTiles(Palette::red);
        // The panel enters the correction state before val1 and val2 are filled. These are fields
        // of the panel, not the table cells of the same name.
        correc->gotoState(3);
        const ex54::Correction c = ex54::correction(arrayF_, valeurInitiale_);
        correc->childAs<TextField>(u"val1")->setText(c.product);
        correc->childAs<TextField>(u"val2")->setText(c.divisor);
    }
    concludeQuestion(right ? 1 : 0);
}

void Exercise54::teardownActivity()
{
    disconnect(verifLink_);
    if (tiles_)
        tiles_->lock();
}
