/*
 * Runs a two-stage fraction exercise: the pupil drops prime tiles into boxes to decompose both
 * terms, then strikes factors out until the fraction is irreducible. The free functions at the top
 * draw the fraction, place the boxes and judge both answers without touching the scene; the class
 * methods carry their results to the views. Control goes from initExo52 to checkDecomp,
 * openSecondStage, verifierSimplification and newEx, each step armed by a click connected in an
 * earlier one. The rows arrayFactNum_ and arrayFactDeno_ are filled by the drops and read by both
 * checks, with 0 marking an empty box.
 */
#include "exercises/menu5/Exercise52.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/View.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex52 {

// Each exponent is int(next * 4) capped at 3, so a draw of exactly 1 would still stay in range.
// Exponents 2, 0, 1, 0 without a big prime give 4 × 5 = 20 with count 3. The largest possible
// product, about 176 million, fits an int.
Term drawTerm(Random& random)
{
    Term t;
    for (int p : {2, 3, 5, 7}) {
        const int e = std::min(3, int(random.next() * 4));
        for (int i = 0; i < e; ++i)
            t.value *= p;
        t.count += e;
    }
    static constexpr int big[] = {11, 13, 17, 19};
    const int p = big[std::min(3, int(random.next() * 4))];
    if (random.next() >= 0.5) {
        t.value *= p;
        ++t.count;
    }
    return t;
}

bool termFits(const Term& t, int numQuestion)
{
    // At least one factor rules out the value 1, which would leave a row without boxes; at most
    // five matches the five boxes of a row.
    return t.count >= 1 && t.count <= 5 && t.value <= 350 && (numQuestion > 2 || t.value <= 100);
}

std::pair<Term, Term> choixFraction(Random& random, int numQuestion)
{
    Term num;
    do
        num = drawTerm(random);
    while (!termFits(num, numQuestion));
    Term deno;
    do
        deno = drawTerm(random);
    // The numerator stays fixed while denominators are redrawn. Over 12, a draw of 4 is refused
    // because 12/4 is whole, 35 because nothing would simplify, and 18 passes with gcd 6.
    while (!termFits(deno, numQuestion) || num.value % deno.value == 0 || toolkit::gcd(num.value, deno.value) == 1 ||
           (num.count == 1 && deno.count == 1));
    return {num, deno};
}

// Boxes stand 120.05 apart, and a shorter row moves right by 60, half a step, for each box it
// lacks, which keeps it centred. With m = 5, a row of 3 starts at -389.45 + 120 = -269.45.
double boxX(int k, int count, int m) { return -389.45 + 120.05 * (k - 1) + 60 * (m - count); }

double traitWidth(int m) { return 570 - 120 * (5 - m); }

double traitX(int m)
{
    // Centred under the longer row, whose boxes' squares run from x + 44 to x + 131.
    const double left = boxX(1, m, m) + 44, right = boxX(m, m, m) + 131;
    return (left + right - traitWidth(m)) / 2;
}

QList<int> primeFactors(int n)
{
    QList<int> out;
    for (const std::string& f : toolkit::traiteFactor(toolkit::factor(n)))
        out << std::stoi(f);
    return out;
}

namespace {
// Sorting the pupil's row makes the order of the boxes irrelevant: 3, 2, 2 is accepted for 12. The
// comparison relies on primeFactors giving ascending primes with repeats.
bool rowRight(int term, QList<int> row)
{
    row.removeAll(0);
    std::sort(row.begin(), row.end());
    return row == primeFactors(term);
}
}  // namespace

// An empty box in either row gives 1 before anything is judged. Then 5 means both rows are right,
// 2 only the numerator, 3 only the denominator and 4 neither.
int checkDecomp(int numerator, int denominator, const QList<int>& numRow, const QList<int>& denoRow)
{
    if (numRow.contains(0) || denoRow.contains(0))
        return 1;
    const bool n = rowRight(numerator, numRow), d = rowRight(denominator, denoRow);
    if (n && d)
        return 5;
    if (n)
        return 2;
    return d ? 3 : 4;
}

// A row struck out entirely gives 1, and a box beyond the end of `struck` counts as unstruck.
qint64 product(const QList<int>& row, const QList<bool>& struck)
{
    qint64 p = 1;
    for (int i = 0; i < row.size(); ++i)
        if (!struck.value(i))
            p *= row[i];
    return p;
}

// Both tests are needed. For 12/18, leaving 6/9 keeps the value but has gcd 3; leaving 3/2 is
// irreducible but 12 × 2 differs from 18 × 3. Leaving 2/3 passes, since 12 × 3 = 18 × 2.
bool verifierSimplification(int numerator, int denominator, qint64 P, qint64 Q)
{
    return std::gcd(P, Q) == 1 && qint64(numerator) * Q == qint64(denominator) * P;
}

}  // namespace ex52

namespace {
const QRectF dragBounds(-560, -250, 1120, 520);
// Tile f_k carries primes[k - 1]. These eight cover every prime drawTerm can use, so each
// decomposition can be built.
constexpr int primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
constexpr double numY = -82.5, denoY = 16.5, messageY = 125, boxCentreY = 40;
}  // namespace

Exercise52::~Exercise52() = default;

void Exercise52::storeOptions()
{
    scene.options = {0, 0};
    scene.nbQuestions = 5;
}

void Exercise52::disarm(QList<QMetaObject::Connection>& links)
{
    disconnectAll(links);
}

// Zones 1 to 5 are the numerator boxes and 6 to 10 the denominator boxes, so zone 7 is deno_2.
View* Exercise52::box(int zone) const
{
    return scene.activite->child(zone <= 5 ? QStringLiteral("num_%1").arg(zone) : QStringLiteral("deno_%1").arg(zone - 5));
}

View* Exercise52::makeActivity()
{
    View* work = makeView(QStringLiteral("Exo52"));
    tiles_ = std::make_unique<DragTiles>(scene.tweens(), work, dragBounds);
    // The order of this list must agree with the numbering in box(): the numerator row first, then
    // the denominator row.
    QList<View*> zones;
    for (auto row : {QStringLiteral("num_%1"), QStringLiteral("deno_%1")})
        for (int k = 1; k <= 5; ++k)
            zones << work->child(row.arg(k) + QStringLiteral(".zoneMatch"));
    tiles_->setZones(zones);
    tiles_->zonePlace = [this](int zone) {
        View* b = box(zone);
        return b->pos() + QPointF(87.55, boxCentreY);
    };
    tiles_->chooseZone = [this](int source, const QList<int>& hits) { return releaseFacteurExo(source, hits); };
    for (int k = 1; k <= 8; ++k)
        tiles_->addSource(work->child(QStringLiteral("f_%1").arg(k)), [this, k](int) {
            View* loose = makeView(QStringLiteral("Facteur"));
            loose->setObjectName(QStringLiteral("fact_%1").arg(k));
            loose->childAs<TextField>(u"facteur")->setText(QString::number(primes[k - 1]));
            return loose;
        });
    // A copy dropped on no zone goes at once; otherwise it fades out, as the box already shows the
    // prime in its own text. The QPointer covers a copy destroyed before the fade ends.
    connect(tiles_.get(), &DragTiles::copyLanded, this, [this](int, int zone, View* copy) {
        if (!zone) {
            delete copy;
            return;
        }
        QPointer<View> c = copy;
        scene.tweens().to(copy, 0.3).alpha(0).onComplete([c] { delete c.data(); });
    });
    return work;
}

void Exercise52::initExo52()
{
    View* work = scene.activite;
    if (!work)
        return;
    // Links left from the previous question would make one click run a handler twice.
    disarm(stageLinks_);
    disarm(messageLinks_);
    disarm(strikeLinks_);
    View* check = work->child(u"btVerifDecomp");
    check->setEnabled(true);
    check->setY(0);
    check->setAlpha(1);
    View* message = work->child(u"verifEtape");
    // Running tweens are stopped before the view is parked, or they would go on moving it back
    // into sight.
    scene.tweens().killTweensOf(message);
    message->setAlpha(0);
    message->setY(-5000);
    View* simple = work->child(u"simplification");
    scene.tweens().killTweensOf(simple);
    simple->setX(5000);
    simple->setAlpha(0);

    const auto [num, deno] = ex52::choixFraction(scene.random(), scene.numQuestion);
    fraction_ = {num.value, deno.value};
    nbBoiteNum_ = num.count;
    nbBoiteDeno_ = deno.count;
    work->childAs<TextField>(u"num")->setText(QString::number(num.value));
    work->childAs<TextField>(u"deno")->setText(QString::number(deno.value));
    // The rows have one entry per box in use, and initPosExo reads the same counts, so both must
    // be set before it runs.
    arrayFactNum_ = QList<int>(nbBoiteNum_, 0);
    arrayFactDeno_ = QList<int>(nbBoiteDeno_, 0);
    initPosExo();

    for (int k = 1; k <= 8; ++k) {
        View* f = work->child(QStringLiteral("f_%1").arg(k));
        f->childAs<TextField>(u"facteur")->setText(QString::number(primes[k - 1]));
        f->setVisible(true);
    }
    work->child(u"facteursTxt")->setVisible(true);
    tiles_->reset(0);
    stageLinks_ << connect(check, &View::clicked, this, [this] { checkDecomp(); });
}

void Exercise52::initPosExo()
{
    View* work = scene.activite;
    work->child(u"cache")->setY(-5000);
    const int m = std::max(nbBoiteNum_, nbBoiteDeno_);
    for (auto [row, count, y] : {std::tuple{QStringLiteral("num_%1"), nbBoiteNum_, numY},
                                 std::tuple{QStringLiteral("deno_%1"), nbBoiteDeno_, denoY}}) {
        for (int k = 1; k <= 5; ++k) {
            View* b = work->child(row.arg(k));
            // State 1 is the unstruck look, state 2 the struck one; this clears the strikes of the
            // previous question.
            b->gotoState(1);
            b->childAs<TextField>(u"val")->setText(QString());
            b->child(u"mult")->setVisible(k > 1);
            b->setVisible(k <= count);
            b->setPos(k <= count ? QPointF(ex52::boxX(k, count, m), y) : QPointF(0, -5000));
        }
    }
    View* trait = work->child(u"trait");
    trait->setWidth(ex52::traitWidth(m));
    trait->setX(ex52::traitX(m));
}

// Fills every box hit in one row, the numerator winning when both are touched, and returns the
// last of them, or 0 for none. Hits 2, 3 and 7 fill boxes 2 and 3 and return 3. A filled box is
// overwritten, which is how a wrong prime gets replaced.
int Exercise52::releaseFacteurExo(int source, const QList<int>& hits)
{
    QList<int> num, deno;
    for (int z : hits)
        (z <= 5 ? num : deno) << z;
    const QList<int>& chosen = num.isEmpty() ? deno : num;
    const QString prime = QString::number(primes[source]);
    // The indexing needs zones within the current counts; unused boxes are parked at y = -5000,
    // far outside dragBounds.
    for (int z : chosen) {
        box(z)->childAs<TextField>(u"val")->setText(prime);
        if (z <= 5)
            arrayFactNum_[z - 1] = primes[source];
        else
            arrayFactDeno_[z - 6] = primes[source];
    }
    return chosen.isEmpty() ? 0 : chosen.last();
}

// States 1 to 5 come from the decomposition check, 6 and 7 from the simplification check. The
// message rises from y = 400 while fading in.
void Exercise52::showMessage(int state)
{
    View* message = scene.activite->child(u"verifEtape");
    scene.tweens().killTweensOf(message);
    message->gotoState(state);
    message->setY(400);
    message->setAlpha(0);
    scene.tweens().to(message, 0.4).y(messageY).alpha(1);
}

void Exercise52::closeMessage()
{
    View* message = scene.activite->child(u"verifEtape");
    scene.tweens().killTweensOf(message);
    message->setY(-5000);
    message->setAlpha(0);
}

void Exercise52::checkDecomp()
{
    // The check button stays unarmed while a message shows; after a wrong answer, closing the
    // message arms it again.
    disarm(stageLinks_);
    disarm(messageLinks_);
    View* work = scene.activite;
    const int state = ex52::checkDecomp(fraction_[0], fraction_[1], arrayFactNum_, arrayFactDeno_);
    showMessage(state);
    View* message = work->child(u"verifEtape");
    View* check = work->child(u"btVerifDecomp");
    if (state < 5) {
        messageLinks_ << connect(message, &View::clicked, this, [this, check] {
            disarm(messageLinks_);
            closeMessage();
            stageLinks_ << connect(check, &View::clicked, this, [this] { checkDecomp(); });
        });
        return;
    }
    check->setEnabled(false);
    scene.tweens().to(check, 0.4).alpha(0);
    // The rows must not change from here on, since the second stage multiplies what they hold.
    tiles_->lock();
    messageLinks_ << connect(message, &View::clicked, this, [this] { openSecondStage(); });
}

void Exercise52::openSecondStage()
{
    disarm(messageLinks_);
    closeMessage();
    View* work = scene.activite;
    work->child(u"facteursTxt")->setVisible(false);
    for (int k = 1; k <= 8; ++k)
        work->child(QStringLiteral("f_%1").arg(k))->setVisible(false);
    // Only boxes in use are visible, so the hidden ones get no strike link.
    for (int z = 1; z <= 10; ++z) {
        View* b = box(z);
        if (b->isVisible())
            strikeLinks_ << connect(b->child(u"zoneMatch"), &View::clicked, this, [this, b] { switchBarre2(b); });
    }
    View* cache = work->child(u"cache");
    cache->setY(140);
    stageLinks_ << connect(cache->child(u"btVerifier"), &View::clicked, this, [this] { verifierSimplification(); });
}

void Exercise52::switchBarre2(View* b)
{
    b->gotoState(b->state() == 2 ? 1 : 2);
}

void Exercise52::verifierSimplification()
{
    QList<bool> numStruck, denoStruck;
    for (int k = 1; k <= nbBoiteNum_; ++k)
        numStruck << (box(k)->state() == 2);
    for (int k = 1; k <= nbBoiteDeno_; ++k)
        denoStruck << (box(k + 5)->state() == 2);
    const qint64 P = ex52::product(arrayFactNum_, numStruck), Q = ex52::product(arrayFactDeno_, denoStruck);
    // After a failed check the verify button and the strikes stay live, so this can run again with
    // message 6 still open; its old closing link has to go first.
    disarm(messageLinks_);
    if (!ex52::verifierSimplification(fraction_[0], fraction_[1], P, Q)) {
        showMessage(6);
        messageLinks_ << connect(scene.activite->child(u"verifEtape"), &View::clicked, this, [this] {
            disarm(messageLinks_);
            closeMessage();
        });
        return;
    }
    showMessage(7);
    // Once the answer is right, neither the strikes nor the verify button may respond, so the
    // question is concluded once. The message has no closing link now, and btNewEx inside it leads
    // on.
    disarm(stageLinks_);
    disarm(strikeLinks_);
    concludeQuestion(1);
    View* work = scene.activite;
    View* trait = work->child(u"trait");
    View* simple = work->child(u"simplification");
    ScenePrincipale::writeFractionSimple(simple, QString::number(P), QString::number(Q));
    // A little clear of the bar's end, so the result does not touch the last box.
    const double end = trait->x() + trait->width() + 24;
    simple->setX(end + 200);
    scene.tweens().to(simple, 0.2).x(end).alpha(1);
    stageLinks_ << connect(work->child(u"verifEtape.btNewEx"), &View::clicked, this, [this] { newEx(); });
}

void Exercise52::newEx()
{
    View* work = scene.activite;
    work->child(u"cache")->setY(-5000);
    scene.tweens().killTweensOf(work->child(u"simplification"));
    scene.tweens().killTweensOf(work->child(u"verifEtape"));
    disarm(stageLinks_);
    suite();
}

void Exercise52::teardownActivity()
{
    disarm(stageLinks_);
    disarm(messageLinks_);
    disarm(strikeLinks_);
    // The tiles exist only once makeActivity has run, so teardown may find none.
    if (tiles_)
        tiles_->lock();
}
