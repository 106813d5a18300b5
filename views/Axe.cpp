#include "views/Axe.h"

#include "platform/Clock.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFontPx = 35;
constexpr double kDiscRadius = 25;
constexpr double kDragDiscAlpha = 0.35;

QPainterPath disc(double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), r, r);
    return p;
}
}  // namespace

Axe::Axe(Clock& clock, double width, double height, const QColor& backgroundColour, double thickness,
         const QColor& axisColour, bool isDemiDroite)
    : View(QStringLiteral("axe")),
      clock_(clock),
      width_(width),
      height_(height),
      epaisseur_(thickness),
      colorBackGround_(backgroundColour),
      colorAxe_(axisColour),
      isDemiDroite_(isDemiDroite)
{
    drawAxe();
    connect(&drag_, &Drag::ended, this, [this](View* v) {
        if (auto* p = qobject_cast<AxePoint*>(v))
            releasePoint(p);
    });
}

void Axe::drawAxe()
{
    still_ = add(new Shape(QStringLiteral("fond")));
    still_->addRoundedRect(QRectF(-40, 0, width_ + 80, height_), 15, colorBackGround_);
    const double y = lineY();
    still_->addRect(QRectF(0, y - epaisseur_ / 2, width_, epaisseur_), colorAxe_);
    QPainterPath arrow;
    arrow.moveTo(width_, y);
    arrow.lineTo(width_ - 10, y - 10);
    arrow.lineTo(width_ - 10, y + 10);
    arrow.closeSubpath();
    still_->addPath(arrow, colorAxe_);
    labels_ = add(new View(QStringLiteral("graduations")));
    labels_->setMouseEnabled(false);
}

TextField* Axe::metEnForme(TextField* field, const QColor& colour)
{
    field->setFontFamily(Fonts::ubuntu());
    field->setFontSize(kFontPx);
    field->setColor(colour);
    field->setAutoSize(true);
    field->setMouseEnabled(false);
    return field;
}

// A text on an opaque patch of the backdrop, its top-left at the origin.
View* Axe::textBlock(const QString& name, const QString& text, const QColor& colour)
{
    auto* block = new View(name);
    auto* t = new TextField(QStringLiteral("texte"));
    t->setText(text);
    metEnForme(t, colour);
    auto* back = block->add(new Shape(QStringLiteral("fond")));
    back->addRect(QRectF(0, 0, t->textWidth(), t->textHeight()), colorBackGround_);
    block->add(t);
    block->setMouseEnabled(false);
    return block;
}

double Axe::fractionHeight()
{
    constexpr double margin = 6;
    TextField term(QStringLiteral("terme"));
    term.setText(QStringLiteral("0"));
    metEnForme(&term, QColor(Qt::black));
    // The line runs at half the height; the fraction's top stands 10 under it.
    return 2 * (10 + 2 * term.textHeight() + margin);
}

void Axe::setGraduations(int nb, const QString& first, double step)
{
    grad_ = axe::graduate(width_, isDemiDroite_, nb, first, step);
    const double y = lineY();
    for (size_t i = 0; i < grad_.ticks.size(); ++i) {
        const axe::Tick& t = grad_.ticks[i];
        const double half = t.isLong ? 10 : 5;
        const double w = t.isLong ? epaisseur_ + 1 : epaisseur_;
        still_->addRect(QRectF(t.x - w / 2, y - half, w, 2 * half), colorAxe_);
        if (!t.isLong)
            continue;
        View* label = labels_->add(textBlock(QStringLiteral("grad%1").arg(i), t.label, colorAxe_));
        label->setPos(t.x - label->width() / 2, y + 12);
        gradLabels_.push_back(label);
    }
}

AxePoint* Axe::addPoint(const QString& abscissa, const QString& name, const QColor& colour, bool nameVisible,
                        bool abscissaVisible)
{
    const axe::Abscisse a = axe::readAbscisse(abscissa);
    auto* p = new AxePoint(QStringLiteral("point") + name);
    p->nom = name;
    p->valeur = abscissa;
    p->colorPoint = colour;
    p->nomVisible = nameVisible;
    p->abscisseVisible = abscissaVisible;

    auto* mark = p->add(new Shape(QStringLiteral("marque")));
    const double half = a.isNumber && a.longMark ? 10 : 5;
    const double w = epaisseur_ + 1;
    mark->addRect(QRectF(-w / 2, -half, w, 2 * half), colour);

    View* label1 = p->add(textBlock(QStringLiteral("label1") + name, name, colour));
    label1->setPos(-label1->width() / 2, -10 - label1->height());

    auto* label2 = p->add(new View(QStringLiteral("label2") + name));
    label2->setMouseEnabled(false);
    View* num = label2->add(textBlock(QStringLiteral("num"), a.num, colour));
    if (a.deno.isEmpty()) {
        num->setPos(-num->width() / 2, 10);
    } else {
        View* deno = label2->add(textBlock(QStringLiteral("deno"), a.deno, colour));
        const double barW = std::max(num->width(), deno->width());
        const double numH = num->height();
        num->setPos(-num->width() / 2, 10);
        deno->setPos(-deno->width() / 2, 10 + numH);
        // One patch under the whole fraction, so that a graduation label behind it never
        // shows between its terms.
        auto* back = label2->add(new Shape(QStringLiteral("fond")));
        back->addRect(QRectF(-barW / 2, 10, barW, numH + deno->height()), colorBackGround_);
        back->setZValue(-1);
        auto* bar = label2->add(new Shape(QStringLiteral("barre")));
        bar->addRect(QRectF(-barW / 2, 10 + numH - w / 2, barW, w), colour);
    }
    label1->setVisible(nameVisible);
    label2->setVisible(abscissaVisible);
    p->label1 = label1;
    p->label2 = label2;

    add(p);
    p->setPos(axe::pointX(grad_, a.value), lineY());
    p->setZValue(++topZ_);
    arrayPoints << p;
    arrayLabel1 << label1;
    arrayLabel2 << label2;
    layLabels();
    return p;
}

void Axe::addMobilePoint(const QString& abscissa, const QString& name, const QColor& colour, bool nameVisible,
                         bool abscissaVisible)
{
    addPoint(abscissa, name, colour, nameVisible, abscissaVisible);
    setMobilePoint(name);
}

void Axe::setMobilePoint(const QString& name)
{
    AxePoint* p = idPoint(name);
    if (!p || p->disc)
        return;
    p->disc = p->add(new Shape(QStringLiteral("disque")));
    p->disc->addPath(disc(kDiscRadius), p->colorPoint, {}, 0, 0);
    // A press on the mark, the disc or a label is a press of the point.
    p->setMouseChildren(false);
    p->setHandCursor(true);
    connect(p, &View::pressed, this, [this, p] { pressPoint(p); });
}

AxePoint* Axe::idPoint(const QString& name) const
{
    const QString wanted = QStringLiteral("point") + name;
    for (View* v : childViews())
        if (v->name() == wanted)
            if (auto* p = qobject_cast<AxePoint*>(v))
                return p;
    return nullptr;
}

QList<AxePoint*> Axe::pointsNamed(const QString& name) const
{
    QList<AxePoint*> out;
    for (AxePoint* p : arrayPoints)
        if (p->nom == name)
            out << p;
    return out;
}

void Axe::removePoint(const QString& name)
{
    for (AxePoint* p : pointsNamed(name)) {
        if (drag_.item() == p)
            drag_.cancel();
        if (easing_ == p)
            stopEasing();
        const qsizetype i = arrayPoints.indexOf(p);
        arrayPoints.removeAt(i);
        arrayLabel1.removeAt(i);
        arrayLabel2.removeAt(i);
        p->disconnect(this);
        p->setParentItem(nullptr);
        delete p;
    }
    layLabels();
}

void Axe::removeAllPoints()
{
    QStringList names;
    for (AxePoint* p : arrayPoints)
        if (!names.contains(p->nom))
            names << p->nom;
    for (const QString& n : names)
        removePoint(n);
}

void Axe::showLabel(const QString& name, View* AxePoint::*label, bool on)
{
    for (AxePoint* p : pointsNamed(name))
        (p->*label)->setVisible(on);
    layLabels();
}

void Axe::afficheAbscissePoint(const QString& name) { showLabel(name, &AxePoint::label2, true); }
void Axe::cacheAbscissePoint(const QString& name) { showLabel(name, &AxePoint::label2, false); }
void Axe::afficheNomPoint(const QString& name) { showLabel(name, &AxePoint::label1, true); }
void Axe::cacheNomPoint(const QString& name) { showLabel(name, &AxePoint::label1, false); }

void Axe::replacePoint(const QString& name, const QString& newName, QColor colour)
{
    const AxePoint* first = idPoint(name);
    if (!first)
        return;
    // Copied before the points go: the arguments may be the first point's own fields.
    const QString valeur = first->valeur;
    const bool nameShown = first->nomVisible, abscissaShown = first->abscisseVisible;
    removePoint(name);
    addPoint(valeur, newName, colour, nameShown, abscissaShown);
}

void Axe::changeColorPoint(const QString& name, const QColor& colour) { replacePoint(name, name, colour); }

void Axe::changeNomPoint(const QString& name, const QString& newName)
{
    if (const AxePoint* p = idPoint(name))
        replacePoint(name, newName, p->colorPoint);
}

void Axe::setImmobilePoint(const QString& name)
{
    if (const AxePoint* p = idPoint(name))
        replacePoint(name, name, p->colorPoint);
}

// ------------------------------------------------------------------------------------ dragging

void Axe::pressPoint(AxePoint* p)
{
    // A press ends the settling of the last release: the pointer leads from here.
    stopEasing();
    p->setZValue(++topZ_);
    p->disc->clear();
    p->disc->addPath(disc(kDiscRadius), p->colorPoint, {}, 0, kDragDiscAlpha);
    p->label2->setVisible(false);
    layLabels();
    drag_.begin(p, QRectF(grad_.minX(), lineY(), grad_.maxX() - grad_.minX(), 0));
}

void Axe::releasePoint(AxePoint* p)
{
    p->disc->clear();
    p->disc->addPath(disc(kDiscRadius), p->colorPoint, {}, 0, 0);
    p->label2->setVisible(p->abscisseVisible);
    layLabels();
    const axe::Snap s = axe::snap(grad_, p->x());
    if (!s.found)
        return;
    p->valeur = s.valeur;
    easing_ = p;
    easeTarget_ = s.x;
    easeFrame_ = clock_.onFrame(this, [this] {
        if (!easing_) {
            stopEasing();
            return;
        }
        const double x = axe::easeStep(easing_->x(), easeTarget_);
        easing_->setX(x);
        if (x == easeTarget_) {
            stopEasing();
            layLabels();
        }
    });
}

void Axe::stopEasing()
{
    if (easeFrame_)
        clock_.cancel(easeFrame_);
    easeFrame_ = 0;
    easing_ = nullptr;
}

// The points' names, and their abscissas, keep clear of each other and of the graduation
// labels, within the backdrop.
void Axe::layLabels()
{
    constexpr double margin = 5;
    const double lo = -40 + margin, hi = width_ + 40 - margin;
    std::vector<axe::Span> grads;
    for (const View* g : gradLabels_)
        grads.push_back({g->x() + g->width() / 2, g->width()});
    for (const bool names : {true, false}) {
        std::vector<AxePoint*> shown;
        std::vector<axe::Span> spans;
        for (AxePoint* p : std::as_const(arrayPoints)) {
            const View* label = names ? p->label1 : p->label2;
            if (!label->isVisible())
                continue;
            shown.push_back(p);
            spans.push_back({p->x(), label->width()});
        }
        const axe::RowLayout row = axe::layRow(spans, names ? std::vector<axe::Span>{} : grads, lo, hi);
        for (size_t i = 0; i < shown.size(); ++i) {
            const double dx = row.centres[i] - shown[i]->x();
            if (names)
                shown[i]->label1->setX(dx - shown[i]->label1->width() / 2);
            else
                shown[i]->label2->setX(dx);
        }
        if (!names)
            for (size_t f = 0; f < gradLabels_.size(); ++f)
                gradLabels_[f]->setVisible(row.fixedShown[f]);
    }
}
