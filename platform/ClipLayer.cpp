#include "platform/ClipLayer.h"

ClipLayer::ClipLayer(const QString& name, QGraphicsItem* parent) : View(name, parent)
{
    // Nothing of its own to draw: no cached picture either.
    setDeviceCache(false);
    setFlag(ItemClipsChildrenToShape, true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void ClipLayer::setClipRect(const QRectF& r)
{
    prepareGeometryChange();
    clip_ = r.normalized();
    update();
}

QPainterPath ClipLayer::shape() const
{
    QPainterPath p;
    p.addRect(clip_);
    return p;
}
