/*
 * Keeps a list of painted paths and draws them in the order they were added. The add methods all
 * end in addPath, which marks the bounds stale; contentRect works them out again when next asked.
 * A single opaque rectangle is recognised from its path and filled directly. Drawing on the spot
 * and drawing from a detached copy share paintParts and differ in when the tint is applied.
 */
#include "platform/Shape.h"

#include <QImage>
#include <QPainter>

void Shape::clear()
{
    parts_.clear();
    rectDirty_ = true;
    contentChanged();
    applyCacheMode();
}

Shape& Shape::addPath(const QPainterPath& path, const QColor& fill, const QColor& stroke, double strokeWidth, double alpha)
{
    parts_.push_back(Part{path, fill, stroke, strokeWidth, alpha});
    rectDirty_ = true;
    contentChanged();
    applyCacheMode();
    return *this;
}

Shape& Shape::addRect(const QRectF& r, const QColor& fill, double alpha)
{
    QPainterPath p;
    p.addRect(r);
    return addPath(p, fill, {}, 0, alpha);
}

Shape& Shape::addRoundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& stroke, double strokeWidth,
                             double alpha)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return addPath(p, fill, stroke, strokeWidth, alpha);
}

Shape& Shape::addEllipse(const QRectF& r, const QColor& fill, const QColor& stroke, double strokeWidth)
{
    QPainterPath p;
    p.addEllipse(r);
    return addPath(p, fill, stroke, strokeWidth);
}

QPainterPath Shape::outline() const
{
    QPainterPath out;
    for (const Part& part : parts_)
        if (part.fill.isValid())
            out.addPath(part.path);
    // With the odd-even rule, the overlap of two parts would become a hole in the outline.
    out.setFillRule(Qt::WindingFill);
    return out;
}

QColor Shape::soleColour() const
{
    if (parts_.empty())
        return {};
    const QColor fill = parts_.front().fill;
    // One differing fill, translucent part or visible stroke is enough for an invalid colour. A
    // white rectangle with a white ellipse gives white.
    for (const Part& part : parts_)
        if (part.fill != fill || part.alpha < 1 || (part.stroke.isValid() && part.strokeWidth > 0))
            return {};
    return fill.isValid() && fill.alpha() == 255 ? fill : QColor();
}

QRectF Shape::contentRect() const
{
    if (rectDirty_) {
        QRectF r;
        for (const Part& part : parts_) {
            QRectF b = part.path.boundingRect();
            // Half of a stroke lies outside its path: a width of 4 around 0..10 covers -2..12.
            if (part.stroke.isValid() && part.strokeWidth > 0)
                b.adjust(-part.strokeWidth / 2, -part.strokeWidth / 2, part.strokeWidth / 2, part.strokeWidth / 2);
            r = r.isNull() ? b : r.united(b);
        }
        rect_ = r;
        rectDirty_ = false;
    }
    return rect_;
}

// Only for a single part: paintParts fills this rectangle and returns, which would lose any
// further parts.
QRectF Shape::plainRect() const { return parts_.size() == 1 ? opaqueRect() : QRectF(); }

bool Shape::fillsCheaperThanBlit() const { return !plainRect().isEmpty(); }

QRectF Shape::opaqueRect() const
{
    // The first part drawn, when it is a plain rectangle of opaque paint.
    if (parts_.empty())
        return {};
    const Part& first = parts_.front();
    if (!first.fill.isValid() || first.fill.alpha() < 255 || first.alpha < 1)
        return {};
    // Four distinct corners joined by upright edges.
    const QPainterPath& path = first.path;
    // A closed rectangle is one move and four lines, the last back to the start.
    if (path.elementCount() != 5)
        return {};
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i), next = path.elementAt((i + 1) % 4);
        // Each edge must change exactly one coordinate: a slanted edge changes both and a
        // zero-length one neither. The modulo joins the fourth corner to the first.
        if ((i == 0) != e.isMoveTo() || (i > 0 && !e.isLineTo()) || (i < 4 && (e.x == next.x) == (e.y == next.y)))
            return {};
    }
    // Opposite corners must differ on both axes. This rejects paths that pass the edge test but
    // fold back on a line, such as x 0, 10, 20, 10, 0 at one height.
    const QPainterPath::Element a = path.elementAt(0), c = path.elementAt(2), back = path.elementAt(4);
    if (back.x != a.x || back.y != a.y || a.x == c.x || a.y == c.y)
        return {};
    return path.boundingRect();
}

void Shape::paintContent(QPainter* p) { paintParts(p, parts_, plainRect(), this); }

std::function<void(QPainter*)> Shape::detachedContent() const
{
    // The colours are tinted now and the parts copied, so the returned function never reads this
    // shape: later changes to its parts or tint do not reach it.
    std::vector<Part> parts = parts_;
    for (Part& part : parts) {
        if (part.fill.isValid())
            part.fill = tinted(part.fill);
        if (part.stroke.isValid())
            part.stroke = tinted(part.stroke);
    }
    // A path makes its device form and its bounds the first time it is drawn, and the copies
    // share them: made here, in a picture of one pixel, before a helper draws them.
    const QRectF plain = plainRect();
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter q(&probe);
    paintParts(&q, parts, plain, nullptr);
    // No tint is passed, as the copied colours already carry it and would be tinted twice.
    return [parts = std::move(parts), plain](QPainter* p) { paintParts(p, parts, plain, nullptr); };
}

void Shape::paintParts(QPainter* p, const std::vector<Part>& parts, const QRectF& plain, const Shape* tint)
{
    auto colour = [tint](const QColor& c) { return tint ? tint->tinted(c) : c; };
    p->setRenderHint(QPainter::Antialiasing);
    if (!plain.isEmpty()) {
        p->fillRect(plain, colour(parts.front().fill));
        return;
    }
    for (const Part& part : parts) {
        // A part's alpha multiplies the painter's opacity: 0.5 on a painter at 0.5 draws at 0.25.
        // The old value is put back so that the next part does not inherit it.
        const double old = p->opacity();
        if (part.alpha < 1)
            p->setOpacity(old * part.alpha);
        // Brush and pen are set for every part, even to none, or the previous part's would still
        // apply.
        p->setBrush(part.fill.isValid() ? QBrush(colour(part.fill)) : QBrush(Qt::NoBrush));
        p->setPen(part.stroke.isValid() && part.strokeWidth > 0 ? QPen(colour(part.stroke), part.strokeWidth) : QPen(Qt::NoPen));
        p->drawPath(part.path);
        p->setOpacity(old);
    }
}
