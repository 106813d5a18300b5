#include "platform/Backdrop.h"

#include <QPaintDevice>
#include <QPainter>

Backdrop::Backdrop(const QString& name, QGraphicsItem* parent) : Shape(name, parent)
{
    // Qt's device pixmap has alpha and is blended: this view keeps its own picture.
    setDeviceCache(false);
}

void Backdrop::paintContent(QPainter* p)
{
    const QTransform w = p->worldTransform();
    const QPaintDevice* target = p->device();
    if (!target || w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0) {
        Shape::paintContent(p);
        return;
    }
    const QRect screen(0, 0, target->width(), target->height());
    const QRect device = w.mapRect(contentRect()).toAlignedRect() & screen;
    if (device.isEmpty())
        return;
    // Over pixels it covers whole and opaquely nothing shows through: no alpha is kept there.
    const bool opaque = coversOpaquely(sceneTransform().inverted() * w, device);
    const Key key{w, device, tinted(Qt::black).rgb(), tinted(Qt::white).rgb(), parts().size(), target->devicePixelRatio(), opaque};
    if (cache_.isNull() || !(key == key_)) {
        const qreal ratio = target->devicePixelRatio();
        cache_ = QImage(device.size() * ratio, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(opaque ? Qt::black : Qt::transparent);
        QPainter q(&cache_);
        q.setWorldTransform(w * QTransform::fromTranslate(-device.x(), -device.y()));
        Shape::paintContent(&q);
        key_ = key;
    }
    p->save();
    p->resetTransform();
    p->drawImage(device.topLeft(), cache_);
    p->restore();
}
