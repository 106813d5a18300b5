/*
 * The functions in ex61 choose a question and compute its answer and the geometry of its aid; the
 * Exercise61 methods below put them on screen. A run starts by shuffling four lists of fractions,
 * and each question then removes one entry from the front of a list, so lists_ shrinks as the run
 * goes on. setQuestion61 draws the question, writes its texts, builds the disc or grid and arms
 * the steppers and the keypad. valideRep61 stops both, compares the typed number with
 * question_.rep and reports 1 or 0 through concludeQuestion. The links kept in members are cut
 * before they are made again, so one press does not run a handler twice.
 */
#include "exercises/menu6/Exercise61.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/menu6/Menu6Keypad.h"
#include "platform/Connections.h"
#include "platform/Shape.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <cmath>

namespace ex61 {

// The kind's enum value is the index into the table, so the rows must stay in the order of Kind.
// The table is static, which keeps the returned reference valid after the call.
const KindInfo& info(Kind k)
{
    static const std::array<KindInfo, 5> table{{
        {60, QStringLiteral("À combien de minutes correspondent les "), QStringLiteral(" d'une heure ? "),
         QStringLiteral("minutes"), Aid::Disc, 0, 0},
        {24, QStringLiteral("À combien d'heures correspondent les "), QStringLiteral(" d'un jour ? "),
         QStringLiteral("heures"), Aid::Grid, 4, 6},
        {12, QStringLiteral("À combien de mois correspondent les "), QStringLiteral(" d'une année ? "),
         QStringLiteral("mois"), Aid::Grid, 3, 4},
        {100, QStringLiteral("Combien font les "), QStringLiteral(" de 100 ? "), QStringLiteral(" "), Aid::Grid, 2, 5},
        {360, QStringLiteral("Combien font les  "), QStringLiteral(" de 360 ? "), QStringLiteral(" "), Aid::Grid, 4, 9},
    }};
    return table[size_t(k)];
}

QString figureName(Aid a) { return a == Aid::Disc ? QStringLiteral("cercle") : QStringLiteral("rectangle"); }

// The argument is compared with the unit texts of the table in info, so a change of wording there
// must be repeated here. Number questions carry a single space as their unit and get a blank
// sentence.
QString c0(const QString& unite)
{
    if (unite == QLatin1String("minutes"))
        return QStringLiteral("Dans 1 heure, il y a 60 minutes.");
    if (unite == QLatin1String("heures"))
        return QStringLiteral("Dans 1 jour, il y a 24 heures.");
    if (unite == QLatin1String("mois"))
        return QStringLiteral("Dans 1 an, il y a 12 mois.");
    return QStringLiteral(" ");
}

namespace {
// Splits on single spaces and keeps empty parts: a doubled space in the text would add an empty
// entry, which fromEntry would turn into a question with b = 0 and rep = 0.
std::vector<QString> entries(const char* text)
{
    std::vector<QString> list;
    for (const QString& e : QString::fromLatin1(text).split(QLatin1Char(' ')))
        list.push_back(e);
    return list;
}

// Gives the writable form of listFor, so that the mapping from kind to list is written once. The
// cast is valid because `lists` itself is not const here.
std::vector<QString>& listOf(Lists& lists, Kind k) { return const_cast<std::vector<QString>&>(listFor(lists, k)); }

// Draws a kind of the range with alea's weights until its list can spare an entry, and takes
// that list's first entry.
Question draw(Random& random, Lists& lists, int last, Kind first)
{
    Kind k = first;
    do
        k = Kind(int(first) + int(toolkit::alea(random, 1, last, 1, 0)) - 1);
    while (listOf(lists, k).size() < 2);
    std::vector<QString>& list = listOf(lists, k);
    // The entry is copied before the erase, which destroys the element it came from. Taking it out
    // of the list keeps it from being asked again from that position.
    const QString entry = list.front();
    list.erase(list.begin());
    return fromEntry(k, entry);
}
}  // namespace

// Hours and months share one list, so an entry taken for a question on hours is gone for the
// questions on months too.
const std::vector<QString>& listFor(const Lists& lists, Kind k)
{
    switch (k) {
    case Kind::Minutes:
        return lists.l60;
    case Kind::Hours:
    case Kind::Months:
        return lists.l24;
    case Kind::Of100:
        return lists.l100;
    case Kind::Of360:
        break;
    }
    return lists.l360;
}

// The braces fill l60, l24, l100 and l360 in that order. Each denominator must divide the quantity
// of every kind using the list, since fromEntry divides integers: those of l24 have to divide both
// 24 and 12.
Lists tabledLists()
{
    return {entries("1/2 1/4 2/4 3/4 1/5 2/5 3/5 4/5 1/6 2/6 3/6 4/6 5/6"),
            entries("1/2 1/4 2/4 3/4 1/3 2/3 1/6 2/6 3/6 4/6 5/6"),
            entries("1/2 1/4 2/4 3/4 1/5 2/5 3/5 4/5 1/10 2/10 3/10 4/10 5/10 6/10 7/10 8/10 9/10 1/50 1/25"),
            entries("1/2 1/4 2/4 3/4 1/3 2/3 1/6 2/6 3/6 4/6 5/6 1/9 2/9 1/9 4/9 5/9 6/9 1/10 2/10 3/10 4/10 "
                    "5/10 6/10 7/10 8/10 9/10 1/12 6/12 1/36")};
}

Lists initArray(Random& random)
{
    // The lists are shuffled once here, which is why draw can simply take the front entry.
    Lists lists = tabledLists();
    for (auto* l : {&lists.l60, &lists.l24, &lists.l100, &lists.l360})
        toolkit::randomize(random, *l);
    return lists;
}

Question fromEntry(Kind k, const QString& entry)
{
    const QStringList terms = entry.split(QLatin1Char('/'));
    // value() yields an empty string for a missing term and toInt() makes it 0, so a malformed
    // entry gives zeros instead of an index out of range.
    Question q{k, entry, terms.value(0).toInt(), terms.value(1).toInt(), 0};
    // Multiplies before dividing: 3/4 of 60 is 180 / 4 = 45, whereas 3 / 4 in integers would
    // already be 0. A zero denominator gives 0.
    q.rep = q.b ? q.a * info(k).quantity / q.b : 0;
    return q;
}

Question choix61_1(Random& random, Lists& lists) { return draw(random, lists, 3, Kind::Minutes); }

Question choix61_2(Random& random, Lists& lists) { return draw(random, lists, 2, Kind::Of100); }

Question nextQuestion(Random& random, Lists& lists, int numQuestion, bool time, bool number)
{
    // With both kinds on, question 1 is about time, question 2 about numbers, and so on. With time
    // alone the parity is ignored; with time off, number questions are drawn whatever `number`
    // says.
    const bool timeNow = time && (!number || numQuestion % 2 == 1);
    return timeNow ? choix61_1(random, lists) : choix61_2(random, lists);
}

bool isRight(const QString& typed, int rep)
{
    bool ok = false;
    // Text that does not parse as an int leaves ok false and counts as wrong, even when rep is 0.
    const int n = typed.toInt(&ok);
    return ok && n == rep;
}

std::vector<Sector> sectors(int a, int b)
{
    std::vector<Sector> list;
    if (b <= 0 || a > b)
        return list;
    // For 1/4 the starts are -90, 0, 90 and 180 degrees, each with a sweep of 90, and k = 0 alone
    // is coloured. With a = 0 no sector is coloured, which is how the steppers ask for a blank
    // disc.
    for (int k = 0; k < b; ++k)
        list.push_back({-90.0 + k * 360.0 / b, 360.0 / b, k < a});
    return list;
}

std::vector<QPointF> arcPoints(double radius, double start, double sweep, int steps)
{
    if (std::abs(start) > 360)
        start = std::fmod(start, 360);
    if (std::abs(sweep) > 360)
        sweep = std::fmod(sweep, 360);
    // At least one step, because the loop divides by it.
    steps = std::max(1, steps);
    std::vector<QPointF> points{QPointF(0, 0)};
    for (int k = 0; k <= steps; ++k) {
        // Runs backwards from the far edge: with start -90, sweep 90 and 100 steps, k = 0 gives 0
        // degrees and k = 100 gives -90. With the centre in front, the list holds steps + 2
        // points.
        const double deg = start + sweep - k * sweep / steps;
        const double rad = deg * M_PI / 180.0;
        points.emplace_back(radius * std::cos(rad), radius * std::sin(rad));
    }
    return points;
}

std::vector<QRect> gridCells(double width, double height, int rows, int cols)
{
    std::vector<QRect> cells;
    if (rows <= 0 || cols <= 0)
        return cells;
    // Rounding the cell size down keeps whole units but can leave a strip uncovered at the right
    // and the bottom: a width of 100 in 9 columns gives cells of 11 and leaves 1 unit.
    const int w = int(std::floor(width / cols)), h = int(std::floor(height / rows));
    const int left = int(std::floor(-width / 2)), top = int(std::floor(-height / 2));
    // k counts along the rows: with 6 columns, k = 7 is column 1 of row 1, both counted from 0.
    for (int k = 0; k < rows * cols; ++k)
        cells.emplace_back(left + (k % cols) * w, top + (k / cols) * h, w, h);
    return cells;
}

std::optional<int> step(int value, bool plus, int min, int max)
{
    // Each direction tests its own limit: at 12 with a maximum of 12, plus gives nothing while
    // minus still gives 11.
    if (plus ? value >= max : value <= min)
        return std::nullopt;
    return value + (plus ? 1 : -1);
}

}  // namespace ex61

namespace {
// Marks an answer not yet typed. valideRep61 compares the field with this same text, so both must
// use the constant.
const QString kEmpty = QStringLiteral("...");

// A sector or a cell of an aid, up to twelve by twelve of them, hit where it is drawn: the
// sectors of a disc overlap over their bounding boxes.
class AidShape : public Shape {
public:
    using Shape::Shape;
    // An uncoloured fill is not painted at all (a transparent picture would still be blended at
    // every frame of a fade), yet it still takes its clicks.
    void setFill(const QPainterPath& path, double alpha)
    {
        clear();
        addPath(path, Palette::blue, {}, 0, alpha);
        setHitPath(path);
        setFlag(ItemHasNoContents, alpha <= 0);
    }
};
}  // namespace

// Index 1 holds the two flags, time questions then number questions, both on at first; flag() and
// changeOptions61 rely on that place.
QVariantList Exercise61::defaultOptions() const { return {0, QVariantList{1, 1}, 10}; }

View* Exercise61::child(QStringView path) const { return scene.activite ? scene.activite->child(path) : nullptr; }

// A missing list or index reads as 0 and so as off.
bool Exercise61::flag(int i) const { return scene.options.value(1).toList().value(i).toInt() == 1; }

// ------------------------------------------------------------------------ configuration

void Exercise61::armPanel()
{
    for (auto name : {u"bt01", u"bt02"}) {
        View* t = scene.menu->child(name);
        t->setHandCursor(true);
        t->setMouseChildren(false);
        panelLinks_ << connect(t, &View::clicked, this, [this](View* v) { changeOptions61(v); });
    }
    scene.menu->child(u"validation.noValide")->setVisible(false);
}

void Exercise61::disarmPanel()
{
    disconnectAll(panelLinks_);
}

void Exercise61::changeOptions61(View* toggle)
{
    // The number is the fourth character of the name: "bt01" gives 1 and so flag 0, "bt02" gives
    // flag 1. Renaming the toggles would break this.
    const int number = toggle->name().mid(3, 1).toInt();
    QVariantList flags = scene.options.value(1).toList();
    // State 1 of a toggle means chosen and state 2 not chosen. The flag must change together with
    // the state, as it is the flag that setQuestion61 reads.
    const bool chosen = toggle->state() == 1;
    toggle->gotoState(chosen ? 2 : 1);
    flags[number - 1] = chosen ? 0 : 1;
    // toList() returned a copy, so the changed flags have to be stored back before
    // checkvalidation61 reads the options.
    scene.options[1] = flags;
    checkvalidation61();
}

void Exercise61::checkvalidation61()
{
    const int sum = scene.options.value(1).toList().value(0).toInt() + scene.options.value(1).toList().value(1).toInt();
    // The notice shows when both flags are 0, that is, when no kind of question is chosen.
    scene.menu->child(u"validation.noValide")->setVisible(sum == 0);
}

// ---------------------------------------------------------------------------------- the run

void Exercise61::initArray61() { lists_ = ex61::initArray(scene.random()); }

View* Exercise61::makeActivity()
{
    // The info bar is up by now: its settings panel works for the whole run.
    param_.arm(scene.stage, scene.infos, this, [this](View& p) { afficheParam61(p); });
    return makeView(QStringLiteral("Exo61"));
}

void Exercise61::afficheParam61(View& param)
{
    param.child(u"b1")->gotoState(flag(0) ? 1 : 2);
    param.child(u"b2")->gotoState(flag(1) ? 1 : 2);
}

void Exercise61::setQuestion61()
{
    if (!scene.activite)
        return;
    // The previous question's sectors or cells must go before drawAid, which adds its shapes
    // without removing what is there.
    videCible61();
    child(u"correction")->setVisible(false);
    question_ = ex61::nextQuestion(scene.random(), lists_, scene.numQuestion, flag(0), flag(1));
    const ex61::KindInfo& k = ex61::info(question_.kind);
    figureChoisie_ = ex61::figureName(k.aid);
    qobject_cast<TextField*>(child(u"consigne1"))->setText(k.consigne1);
    qobject_cast<TextField*>(child(u"consigne2"))->setText(k.consigne2);
    qobject_cast<TextField*>(child(u"unite"))->setText(k.unite);
    View* config = child(u"config");
    // State 1 carries the disc's single stepper and state 2 the grid's two. armSteppers reads this
    // state back to choose its handler, so it has to be set first.
    config->gotoState(k.aid == ex61::Aid::Disc ? 1 : 2);
    if (k.aid == ex61::Aid::Disc) {
        config->childAs<TextField>(u"ns1.val")->setText(QString::number(question_.b));
    } else {
        config->childAs<TextField>(u"ns1.val")->setText(QString::number(k.rows));
        config->childAs<TextField>(u"ns2.val")->setText(QString::number(k.cols));
    }
    drawAid();
    armSteppers();
    // Must follow the writing of both texts, because the row is laid out from their widths.
    placeConsigne61();

    auto* t1 = qobject_cast<TextField*>(child(u"t1"));
    t1->setText(kEmpty);
    t1->setTint(Palette::band);
    scene.textCible = t1;
    View* keypad = child(u"clavier");
    keypad->setVisible(true);
    // The old validation link is cut before the new one is made; otherwise one press would check
    // the answer twice.
    disconnect(validateLink_);
    validateLink_ = menu6::armKeypad(scene, keypad, this, [this] { valideRep61(); });
}

void Exercise61::placeConsigne61()
{
    View* frac = child(u"frac");
    // The fraction is written before its width is measured.
    ScenePrincipale::writeFractionSimple(frac, question_.a, question_.b);
    View* c1 = child(u"consigne1");
    View* c2 = child(u"consigne2");
    // The 10 stands for the two gaps of 5, and the row is centred on 0. With widths 200, 40 and
    // 50, L is 300 and the parts start at -150, 55 and 100, ending at 150.
    const double L = c1->width() + c2->width() + frac->width() + 10;
    c1->setX(-L / 2);
    frac->setX(c1->x() + c1->width() + 5);
    c2->setX(frac->x() + frac->width() + 5);
}

// -------------------------------------------------------------------------------- the aids

void Exercise61::drawAid()
{
    const ex61::KindInfo& k = ex61::info(question_.kind);
    if (k.aid == ex61::Aid::Disc)
        drawFractionCirculaire(question_.a, question_.b);
    else
        drawFractionRectangulaireLC(k.rows, k.cols);
}

void Exercise61::drawFractionCirculaire(int a, int b)
{
    View* cible = child(u"cible");
    // Half of the shorter side, so that the whole disc fits in the drawing area.
    const double radius = std::min(cible->naturalWidth(), cible->naturalHeight()) / 2;
    for (const ex61::Sector& s : ex61::sectors(a, b))
        drawArc(ex61::arcPoints(radius, s.start, s.sweep, 100), s.coloured);
}

void Exercise61::drawArc(const std::vector<QPointF>& points, bool coloured)
{
    QPainterPath p;
    // Needs at least one point. arcPoints puts the centre first, so closing the path draws the
    // sector's second straight edge.
    p.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    p.closeSubpath();
    addCell(p, coloured);
}

void Exercise61::drawFractionRectangulaireLC(int rows, int cols)
{
    View* cible = child(u"cible");
    for (const QRect& r : ex61::gridCells(cible->naturalWidth(), cible->naturalHeight(), rows, cols)) {
        QPainterPath p;
        p.addRect(r);
        addCell(p, false);
    }
}

// A sector or a cell: the fill that takes the clicks, coloured or not, and its outline above.
// The fill's own drawing carries its alpha: a view at opacity 0 would take no clicks.
void Exercise61::addCell(const QPainterPath& path, bool coloured)
{
    View* cible = child(u"cible");
    auto* fill = cible->add(new AidShape(QStringLiteral("fill")));
    fill->setFill(path, coloured ? 1 : 0);
    fill->setHandCursor(true);
    connect(fill, &View::clicked, this, [this](View* v) { toggleAlpha(qobject_cast<Shape*>(v)); });
    auto* outline = cible->add(new Shape(QStringLiteral("outline")));
    outline->addPath(path, {}, Palette::band, 1, 0.75);
    // The outline lies above its fill and would otherwise catch the clicks meant for it.
    outline->setMouseEnabled(false);
}

double Exercise61::fillAlpha(const Shape& fill) { return fill.parts().empty() ? 0 : fill.parts().front().alpha; }

void Exercise61::toggleAlpha(Shape* fill)
{
    auto* cell = static_cast<AidShape*>(fill);
    cell->setFill(cell->parts().front().path, 1 - fillAlpha(*cell));
}

void Exercise61::videCible61()
{
    View* cible = child(u"cible");
    if (!cible)
        return;
    QList<View*> kids = cible->childViews();
    // Removes views from the last back to the second and keeps the first child. Shapes added by
    // addCell come after that child, so they all go.
    while (kids.size() > 1)
        scene.remove(kids.takeLast());
}

void Exercise61::armSteppers()
{
    disarmSteppers();
    View* config = child(u"config");
    const bool disc = config->state() == 1;
    for (auto name : {u"ns1.btPlus", u"ns1.btMoins", u"ns2.btPlus", u"ns2.btMoins"}) {
        View* b = config->child(name);
        // A button that config does not have in its current state is skipped, which lets both
        // states share one list of names.
        if (!b)
            continue;
        stepperLinks_ << connect(b, &View::clicked, this, [this, disc](View* v) {
            disc ? changeVal61Disque(v) : changeVal61Rectangle(v);
        });
    }
}

void Exercise61::disarmSteppers()
{
    disconnectAll(stepperLinks_);
}

// The stepper of a pressed button moves within its limits; the area is cleared for a redraw.
bool Exercise61::stepAndClear(View* button, int min)
{
    auto* val = button->parentView()->childAs<TextField>(u"val");
    const auto next = ex61::step(val->text().toInt(), button->name() == QLatin1String("btPlus"), min, ex61::stepMax);
    if (!next)
        return false;
    videCible61();
    val->setText(QString::number(*next));
    return true;
}

void Exercise61::changeVal61Disque(View* button)
{
    // Passing 0 as the numerator draws every new sector uncoloured, so reshaping the disc does not
    // give away the fraction.
    if (stepAndClear(button, ex61::discMin))
        drawFractionCirculaire(0, child(u"config")->childAs<TextField>(u"ns1.val")->text().toInt());
}

void Exercise61::changeVal61Rectangle(View* button)
{
    if (!stepAndClear(button, ex61::gridMin))
        return;
    // Either stepper may have moved, so rows and columns are both read again from their fields.
    View* config = child(u"config");
    drawFractionRectangulaireLC(config->childAs<TextField>(u"ns1.val")->text().toInt(),
                                config->childAs<TextField>(u"ns2.val")->text().toInt());
}

// -------------------------------------------------------------------------------- the check

void Exercise61::valideRep61()
{
    auto* t1 = qobject_cast<TextField*>(child(u"t1"));
    View* keypad = child(u"clavier");
    if (!t1 || !keypad)
        return;
    if (t1->text() == kEmpty) {
        // Nothing has been disconnected yet at this point, so the pupil can go on typing and
        // validate again.
        scene.claviers->refuseValidation(keypad);
        return;
    }
    // The aid stays clickable; only its steppers stop.
    disarmSteppers();
    disconnect(validateLink_);
    keypad->setVisible(false);

    const bool right = ex61::isRight(t1->text(), question_.rep);
    View* correction = child(u"correction");
    correction->setVisible(true);
    correction->gotoState(right ? 1 : 2);
    scene.tweens().to(t1, 0.3).tint(right ? Palette::fieldRight : Palette::red);
    if (!right) {
        const ex61::KindInfo& k = ex61::info(question_.kind);
        const QString texts[] = {ex61::c0(k.unite), QString::number(question_.a), QString::number(question_.b),
                                 QString::number(k.quantity), QString::number(question_.rep)};
        // The texts fill c0 to c4 in array order: unit sentence, numerator, denominator, quantity,
        // answer. They are written after gotoState has chosen the wrong-answer state, where they
        // are shown.
        for (int i = 0; i < 5; ++i)
            correction->childAs<TextField>(QStringLiteral("c%1").arg(i))->setText(texts[i]);
    }
    concludeQuestion(right ? 1 : 0);
}

void Exercise61::teardownActivity()
{
    disarmSteppers();
    disconnect(validateLink_);
    // child() gives null once the work view is gone, so the keypad is tested before it is
    // released.
    if (View* keypad = child(u"clavier"))
        scene.claviers->desactiveClavierNum3(keypad);
}
