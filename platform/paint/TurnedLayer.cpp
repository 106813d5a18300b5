#include "platform/paint/TurnedLayer.h"

#include "platform/View.h"

#include <cmath>

namespace paint {

const QImage* TurnedLayer::picture(const QPainter* p, View& view, const QRectF& r, double s)
{
    // With a pixel of rim around it, at the scale it is drawn at: the placement's own scale.
    if (picture_.stale() || std::abs(s - picture_.placement().m11()) > 1e-3 || picture_.isNull()) {
        const QSize size(int(std::ceil(r.width() * s)) + 2, int(std::ceil(r.height() * s)) + 2);
        if (size.width() > 8192 || size.height() > 8192)
            return nullptr;
        QTransform placement;
        placement.translate(1, 1);
        placement.scale(s, s);
        placement.translate(-r.left(), -r.top());
        picture_.redraw(view, size, placement, p->renderHints());
    }
    return &picture_.image();
}

void TurnedLayer::paint(QPainter* p, View& view, const QRectF& r, double s)
{
    const QImage* img = picture(p, view, r, s);
    if (!img) {
        view.renderTree(p, true);  // too large a picture: drawn as it is, each frame
        return;
    }
    drawTransformed(p, QRectF(r.topLeft() - QPointF(1 / s, 1 / s), QSizeF(img->width() / s, img->height() / s)), *img,
                    true, faded_);
}

}  // namespace paint
