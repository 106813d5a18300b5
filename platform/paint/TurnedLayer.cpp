/*
 * Keeps one upright picture of a view's subtree and draws it through the painter's transform, so a
 * turn at the same scale needs no new picture. jobFor can have the next picture drawn ahead into a
 * second copy; picture adopts that copy if placement, size and hints match, and otherwise redraws
 * on the spot.
 */
#include "platform/paint/TurnedLayer.h"

#include "platform/View.h"

#include <cmath>

namespace paint {

std::optional<TurnedLayer::Frame> TurnedLayer::frameOf(const QRectF& r, double s)
{
    // With a pixel of rim around it, at the scale it is drawn at: the placement's own scale.
    const QSize size(int(std::ceil(r.width() * s)) + 2, int(std::ceil(r.height() * s)) + 2);
    if (tooLargeToKeep(size))
        return std::nullopt;
    // The bounds' top-left lands on pixel (1, 1); bounds of 100 by 50 at scale 1.5 give a picture
    // of 152 by 77.
    QTransform placement;
    placement.translate(1, 1);
    placement.scale(s, s);
    placement.translate(-r.left(), -r.top());
    return Frame{size, placement};
}

bool TurnedLayer::aheadMatches(const Frame& f, QPainter::RenderHints hints) const
{
    return aheadFresh_ && ahead_.shows(f.placement, 0) && ahead_.image().size() == f.size && aheadHints_ == hints;
}

bool TurnedLayer::madeAt(double s) const
{
    return !picture_.stale() && std::abs(s - picture_.placement().m11()) <= 1e-3 && !picture_.isNull();
}

const QImage* TurnedLayer::picture(const QPainter* p, View& view, const QRectF& r, double s)
{
    if (!madeAt(s)) {
        const std::optional<Frame> f = frameOf(r, s);
        if (!f)
            return nullptr;
        // A helper may still be drawing the copy, so the wait comes before its placement and size
        // are read.
        HelperCopies::waitFor(ahead_);
        if (aheadMatches(*f, p->renderHints()))
            picture_.adopt(ahead_.take(), f->placement);
        else
            picture_.redraw(view, f->size, f->placement, p->renderHints());
        aheadFresh_ = false;
    }
    return &picture_.image();
}

bool TurnedLayer::wantsPicture(const QRectF& r, double s, QPainter::RenderHints hints) const
{
    if (madeAt(s))
        return false;
    const std::optional<Frame> f = frameOf(r, s);
    return f && !aheadMatches(*f, hints);
}

std::optional<HelperCopies::Job> TurnedLayer::jobFor(const std::function<void(QPainter*)>& drawing, const QRectF& r,
                                                     double s, QPainter::RenderHints hints)
{
    if (!wantsPicture(r, s, hints))
        return std::nullopt;
    const std::optional<Frame> f = frameOf(r, s);
    aheadHints_ = hints;
    aheadFresh_ = true;
    ahead_.reserve(f->size);
    // The job can run after this returns, so it holds the drawing, frame and hints by value, but
    // ahead_ by address: the layer must outlive it.
    return HelperCopies::Job{&ahead_, [drawing, f = *f, hints](DeviceCopy& c) {
                                 QImage& into = c.remake(f.size, f.placement, 0, false);
                                 QPainter ip(&into);
                                 ip.setRenderHints(hints);
                                 ip.setWorldTransform(f.placement);
                                 drawing(&ip);
                             }};
}

void TurnedLayer::paint(QPainter* p, View& view, const QRectF& r, double s)
{
    const QImage* img = picture(p, view, r, s);
    if (!img) {
        view.renderTree(p, true);  // too large a picture: drawn as it is, each frame
        return;
    }
    // One picture pixel is 1 / s units, so the rim reaches that far outside the bounds: half a
    // unit at scale 2.
    drawTransformed(p, QRectF(r.topLeft() - QPointF(1 / s, 1 / s), QSizeF(img->width() / s, img->height() / s)), *img,
                    true, faded_);
}

}  // namespace paint
