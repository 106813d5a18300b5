/*
 * Draws a subtree into a device copy when that copy is stale, missing or made under another turn
 * or scale, then blits it where the view's origin now falls.
 */
#include "platform/paint/UprightPicture.h"

#include "platform/View.h"
#include "platform/paint/SubtreePicture.h"

#include <cmath>

namespace paint {

void UprightPicture::paint(QPainter* p, View& view, const QRectF& r)
{
    const QTransform w = p->worldTransform();
    const QTransform linear(w.m11(), w.m12(), w.m21(), w.m22(), 0, 0);
    const QPointF origin = w.map(QPointF(0, 0));
    if (stale_ || linear != linear_ || copy_.isNull()) {
        const QRect device = w.mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (tooLargeToKeep(device.size())) {
            view.renderTree(p, true);
            return;
        }
        const QTransform at = w * QTransform::fromTranslate(-device.left(), -device.top());
        drawSubtree(view, copy_.remake(device.size(), at, 0, false), at, p->renderHints());
        linear_ = linear;
        origin_ = origin - QPointF(device.topLeft());
        stale_ = false;
    }
    // Right after a remake this is the device rectangle's top left; a later move shifts it,
    // rounded to whole pixels.
    const QPointF at = origin - origin_;
    copy_.blit(p, QPoint(int(std::lround(at.x())), int(std::lround(at.y()))));
}

}  // namespace paint
