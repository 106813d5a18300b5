/*
 * Computes, draws and corrects units cut into equal parts, some of them coloured. The helpers at
 * the top work on numbers and text alone, Colouring holds the pupil's cut and marks without
 * touching a view, and Coloriage joins that model to a view. A click reaches Coloriage, which
 * changes the model first and the view next, reconnects the listeners when the cut or the number
 * of copies has changed, and runs changed_ last, so that the callback reads the new state. Model
 * indexes start at 0, the views' child names at 1.
 */
#include "exercises/menu2/Figures.h"

#include "platform/TextField.h"
#include "shell/ScenePrincipale.h"

#include <algorithm>
#include "platform/Connections.h"
#include "views/Kit.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace figures {

namespace {
const QColor readingColour{0xBD, 0xDE, 0x85};
constexpr double correctionAlpha = 0.75;
constexpr double tintSeconds = 0.3;

// The part counts from 1, as in "b3.fond" for the third, so callers holding a model index add 1. A
// null figure gives null.
View* partFill(View* figure, int part)
{
    return figure ? figure->child(QStringLiteral("b%1.fond").arg(part)) : nullptr;
}
}  // namespace

// ------------------------------------------------------------------------------ pure helpers

Kind kindFor(int q)
{
    // Adding 3 before the second modulo keeps a negative q in range: -1 % 3 is -1, which becomes
    // 2, a polygon.
    switch (((q % 3) + 3) % 3) {
    case 0: return Kind::Rectangle;
    case 1: return Kind::Disque;
    default: return Kind::Polygone;
    }
}

QString kindName(Kind k)
{
    switch (k) {
    case Kind::Rectangle: return QStringLiteral("rectangle");
    case Kind::Disque: return QStringLiteral("disque");
    case Kind::Polygone: break;
    }
    return QStringLiteral("polygone");
}

QString viewName(Kind k)
{
    switch (k) {
    case Kind::Rectangle: return QStringLiteral("Rec");
    case Kind::Disque: return QStringLiteral("Disque");
    case Kind::Polygone: break;
    }
    return QStringLiteral("Poly");
}

QString retrouveNom(int d)
{
    static const QStringList names{QStringLiteral("carré"),     QStringLiteral("triangle"), QStringLiteral("carré"),
                                   QStringLiteral("pentagone"), QStringLiteral("hexagone"), QStringLiteral("heptagone"),
                                   QStringLiteral("octogone"),  QStringLiteral("ennéagone"), QStringLiteral("décagone")};
    // The list starts at two parts, so d = 5 reads index 3, "pentagone". Outside 2 to 10, value()
    // returns an empty string.
    return names.value(d - 2);
}

int uniteState(Kind k)
{
    switch (k) {
    case Kind::Disque: return 1;
    case Kind::Rectangle: return 2;
    case Kind::Polygone: break;
    }
    return 3;
}

// d is read only for a polygon; 6 to 9 elide the article, while 10 gives "L'unité est le
// décagone".
QString uniteText(Kind k, int d, const QString& ending)
{
    if (k != Kind::Polygone)
        return QStringLiteral("L'unité est le ") + kindName(k) + ending;
    // Names that begin with a vowel take the elided article.
    const bool vowel = d >= 6 && d <= 9;
    return (vowel ? QStringLiteral("L'unité est l'") : QStringLiteral("L'unité est le ")) + retrouveNom(d) + ending;
}

std::vector<int> readingParts(int n, int d)
{
    std::vector<int> parts;
    // The strict comparison keeps a whole number from ending on an empty copy: 6/3 gives 3, 3 and
    // 7/3 gives 3, 3, 1. d must be positive, or n never comes down to it.
    while (n > d) {
        parts.push_back(d);
        n -= d;
    }
    parts.push_back(n);
    return parts;
}

// Cross-multiplied to stay in whole numbers: 6 coloured parts at 4 per copy match 3/2, since 6 * 2
// = 4 * 3.
bool colouringRight(int coloured, int perCopy, int n, int d) { return coloured * d == perCopy * n; }

// cut_ is declared before marks_, so it is already clamped when it sizes the first copy. From here
// on there is at least one copy, and each copy holds exactly cut_ marks.
Colouring::Colouring(int cut) : cut_(std::clamp(cut, minCut, maxCut)), marks_(1, std::vector<bool>(size_t(cut_))) {}

void Colouring::setCut(int cut)
{
    // The range is not checked here: cutMore and cutLess test the limit before calling.
    cut_ = cut;
    for (auto& m : marks_)
        m.assign(size_t(cut_), false);
}

bool Colouring::cutMore()
{
    if (cut_ >= maxCut)
        return false;
    setCut(cut_ + 1);
    return true;
}

bool Colouring::cutLess()
{
    if (cut_ <= minCut)
        return false;
    setCut(cut_ - 1);
    return true;
}

bool Colouring::addCopy()
{
    if (copies() >= maxCopies)
        return false;
    // The new copy takes the current cut, which keeps all copies the same length.
    marks_.emplace_back(size_t(cut_), false);
    return true;
}

bool Colouring::removeCopy()
{
    if (copies() <= 1)
        return false;
    marks_.pop_back();
    return true;
}

// False has two meanings: the part was just cleared, or an index was out of range and nothing
// changed.
bool Colouring::toggle(int copy, int part)
{
    if (copy < 0 || copy >= copies() || part < 0 || part >= cut_)
        return false;
    const bool on = !marks_[size_t(copy)][size_t(part)];
    marks_[size_t(copy)][size_t(part)] = on;
    return on;
}

bool Colouring::marked(int copy, int part) const
{
    if (copy < 0 || copy >= copies() || part < 0 || part >= cut_)
        return false;
    return marks_[size_t(copy)][size_t(part)];
}

int Colouring::compteParts(int copy) const
{
    if (copy < 0 || copy >= copies())
        return 0;
    const auto& m = marks_[size_t(copy)];
    return int(std::count(m.begin(), m.end(), true));
}

int Colouring::coloured() const
{
    // The sum is a numerator over cut(), not over the parts of all copies: with a cut of 4, copies
    // holding 4 and 1 marks give 5, read as 5/4.
    int sum = 0;
    for (int i = 0; i < copies(); ++i)
        sum += compteParts(i);
    return sum;
}

// --------------------------------------------------------------------------------- placement

double spaceBelowBar(const ScenePrincipale& scene, double* top)
{
    // The bar's y is its middle. On a stage 800 high, a bar at 100 and 40 high gives a top of 120
    // and a space of 680. Without a bar, the space starts at 0.19 of the stage height.
    const double barY = scene.infos ? scene.infos->y() : 0.19 * scene.hauteurScene;
    const double barH = scene.infos ? scene.infos->height() : 0;
    if (top)
        *top = barY + barH / 2;
    return scene.hauteurScene - barY - barH / 2;
}

void placeBelowBar(ScenePrincipale& scene, View* v, double widthShare, double heightShare, double middleShare)
{
    double top = 0;
    const double F = spaceBelowBar(scene, &top);
    // The smaller scale wins, so neither share is exceeded. The floor of 1.0 avoids dividing by
    // zero for a view without size.
    const double k = std::min(widthShare * scene.largeurScene / std::max(1.0, v->naturalWidth()),
                              heightShare * F / std::max(1.0, v->naturalHeight()));
    v->setScaleXY(k);
    // Centred by what it shows: a figure without its cut buttons leans to one side.
    v->setPos(scene.largeurScene / 2 - k * v->localBounds().center().x(), top + middleShare * F);
}

namespace {
// Figures stand in the upper part of the space below the bar.
void placeFigure(ScenePrincipale& scene, View* v)
{
    // Both layouts start a height-limited figure, centred on its origin, 0.05 of the space below
    // the bar: 0.225 - 0.35 / 2 or 0.25 - 0.4 / 2.
    const bool large = scene.ecranLarge;
    placeBelowBar(scene, v, 0.9, large ? 0.35 : 0.4, large ? 0.225 : 0.25);
}
}  // namespace

void placeConsigne(ScenePrincipale& scene, View* consigne, double middle, double middleLarge)
{
    const bool large = scene.ecranLarge;
    placeBelowBar(scene, consigne, 0.95, large ? 0.45 : 0.4, large ? middleLarge : middle);
}

// A null instruction view, or one lacking either child, is accepted and that step skipped.
void setValidable(View* consigne, bool on)
{
    if (View* b = consigne ? consigne->child(u"btValider") : nullptr)
        b->setEnabled(on);
    if (View* c = consigne ? consigne->child(u"cache") : nullptr)
        c->setVisible(!on);
}

void setUnite(View* consigne, Kind k, int d, const QString& ending)
{
    if (View* u = consigne->child(u"unite")) {
        u->gotoState(uniteState(k));
        // Cuts start at 2 and states at 1, hence d - 1 here and wherever a figure's cut is shown.
        if (View* p = k == Kind::Polygone ? u->child(u"polygone") : nullptr)
            p->gotoState(d - 1);
    }
    if (auto* t = consigne->childAs<TextField>(u"consigneT"))
        t->setText(uniteText(k, d, ending));
}

// ------------------------------------------------------------------------- fixed fractions

View* buildFraction(ScenePrincipale& scene, Kind k, int n, int d, const QColor& colour, double alpha)
{
    auto* box = new View;
    const std::vector<int> parts = readingParts(n, d);
    // Centres of the copies, in copy widths: steps of 1.25 leave a gap of a quarter width. With
    // three entries, n must not exceed 3d.
    static constexpr double offsets[] = {0.5, 1.75, 3};
    for (size_t i = 0; i < parts.size(); ++i) {
        View* c = box->add(makeView(viewName(k)));
        c->setObjectName(QStringLiteral("figure%1").arg(i + 1));
        c->gotoState(d - 1);
        c->setX(offsets[i] * c->naturalWidth());
        for (int p = 1; p <= parts[i]; ++p)
            scene.tweens().to(partFill(c, p), tintSeconds).tint(colour).alpha(alpha);
    }
    return Kit::centred(box);
}

View* buildReading(ScenePrincipale& scene, Kind k, int n, int d)
{
    View* v = buildFraction(scene, k, n, d, readingColour, 1);
    placeFigure(scene, v);
    return v;
}

// ------------------------------------------------------------------------ colouring figure

Coloriage::Coloriage(ScenePrincipale& scene, Kind k, int d, PartLook look, std::function<void()> changed,
                     QObject* parent)
    : QObject(parent), scene(scene), kind_(k), look_(look), changed_(std::move(changed)),
      model_(k == Kind::Polygone ? d : Colouring::minCut)
{
    // A rectangle or disc ignores d and starts at the smallest cut; a polygon takes d, which the
    // model clamps to 2 to 10.
    view_ = makeView(viewName(k) + QLatin1Char('3'));
    copy(0)->gotoState(model_.cut() - 1);
    if (k == Kind::Polygone) {
        // The polygon's cut is fixed by its number of sides.
        for (auto name : {u"btPlus", u"btMoins"}) {
            // Disabling matters as well as hiding: arm() connects enabled buttons only, so this
            // must come before it.
            view_->child(name)->setEnabled(false);
            view_->child(name)->setVisible(false);
        }
    }
    arm();
}

// Only the connections end here; the view is not deleted.
Coloriage::~Coloriage() { disarm(); }

View* Coloriage::copy(int i) const { return view_ ? view_->child(QStringLiteral("figure%1").arg(i + 1)) : nullptr; }

void Coloriage::place()
{
    if (view_)
        placeFigure(scene, view_);
}

void Coloriage::arm()
{
    // Old connections go first: a part connected twice would be toggled twice by one click and end
    // as it began.
    disarm();
    if (!view_)
        return;
    auto onClick = [this](QStringView name, void (Coloriage::*handler)()) {
        if (View* b = view_->child(name); b && b->isEnabled())
            links_ << connect(b, &View::clicked, this, handler);
    };
    onClick(u"btPlus", &Coloriage::augmenteDecoupe);
    onClick(u"btMoins", &Coloriage::diminueDecoupe);
    // Add is left unconnected at three copies and remove at one, so each change in the number of
    // copies must call arm() again.
    if (model_.copies() < Colouring::maxCopies)
        onClick(u"btAdd", &Coloriage::addFigure);
    if (model_.copies() > 1)
        onClick(u"btRemove", &Coloriage::removeFigure);
    for (int i = 0; i < model_.copies(); ++i)
        for (int p = 0; p < model_.cut(); ++p)
            if (View* part = copy(i)->child(QStringLiteral("b%1").arg(p + 1))) {
                part->setHandCursor(true);
                links_ << connect(part, &View::clicked, this, [this, i, p] { coloriePart(i, p); });
            }
}

void Coloriage::disarm()
{
    disconnectAll(links_);
}

void Coloriage::stop() { disarm(); }

void Coloriage::repaint(int from)
{
    for (int i = from; i < model_.copies(); ++i)
        for (int p = 0; p < model_.cut(); ++p) {
            View* fill = partFill(copy(i), p + 1);
            // A tint still running would go on colouring the part after the reset.
            scene.tweens().killTweensOf(fill);
            fill->removeTint();
            fill->setAlpha(1);
        }
}

void Coloriage::recut(bool more)
{
    // At a cut of 2 or 10 the model may refuse; then nothing is redrawn and changed_ does not run.
    if (!(more ? model_.cutMore() : model_.cutLess()))
        return;
    for (int i = 0; i < model_.copies(); ++i)
        copy(i)->gotoState(model_.cut() - 1);
    // The model has just dropped all its marks, so every copy must lose its colours too.
    repaint(0);
    arm();
    changed_();
}

void Coloriage::augmenteDecoupe() { recut(true); }

void Coloriage::diminueDecoupe() { recut(false); }

void Coloriage::addFigure()
{
    if (!model_.addCopy())
        return;
    // The view's state is its number of copies; the added copy then takes the shared cut.
    view_->gotoState(model_.copies());
    copy(model_.copies() - 1)->gotoState(model_.cut() - 1);
    // The new copy shows as drawn, whatever an earlier copy in its place showed.
    repaint(model_.copies() - 1);
    arm();
    place();
    changed_();
}

void Coloriage::removeFigure()
{
    if (!model_.removeCopy())
        return;
    // No repaint is needed, as the remaining copies keep their marks and colours.
    view_->gotoState(model_.copies());
    arm();
    place();
    changed_();
}

void Coloriage::coloriePart(int i, int p)
{
    const bool on = model_.toggle(i, p);
    View* fill = partFill(copy(i), p + 1);
    // A second click within 0.3 s would otherwise leave two tweens pulling the fill towards
    // different looks.
    scene.tweens().killTweensOf(fill);
    scene.tweens()
        .to(fill, tintSeconds)
        .tint(on ? look_.coloured : look_.cleared)
        .alpha(on ? look_.colouredAlpha : look_.clearedAlpha);
    changed_();
}

void Coloriage::showCorrection(int n, int d, std::function<void(View*)> adopt)
{
    disarm();
    for (auto name : {u"btPlus", u"btMoins", u"btAdd", u"btRemove"})
        if (View* b = view_->child(name))
            b->setVisible(false);
    // Height before shrinking: a figure 200 high rises by 50 and ends 100 high, and the correction
    // is then fitted to 125.
    const double h = view_->height();
    const double shrunk = view_->scaleX() / 2;
    // Without its buttons the copies alone stay, centred across.
    scene.tweens()
        .to(view_, 0.3)
        .scale(shrunk)
        .x(scene.largeurScene / 2 - shrunk * view_->localBounds().center().x())
        .y(view_->y() - h / 4)
        .alpha(0.5)
        .onComplete([this, n, d, adopt] {
            View* c = buildFraction(scene, kind_, n, d, Palette::blue, correctionAlpha);
            adopt(c);
            const double own = 1.25 * view_->height();
            c->fitHeight(own);
            if (c->width() > 0.95 * scene.largeurScene)
                c->fitWidth(0.95 * scene.largeurScene);
            // The height is read after both fits, since the width limit may have reduced it. The
            // factor 1.1 leaves a gap of 0.05 of the correction's height under the pupil's figure.
            c->setPos(scene.largeurScene / 2, view_->y() + view_->height() / 2 + 1.1 * c->height() / 2);
        });
}

}  // namespace figures
