#include "platform/Backdrop.h"

#include "platform/paint/DeviceCopy.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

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
        draw(w * QTransform::fromTranslate(-device.x(), -device.y()), opaque ? Qt::black : Qt::transparent);
        key_ = key;
    }
    p->save();
    p->resetTransform();
    p->drawImage(device.topLeft(), cache_);
    p->restore();
}

void Backdrop::draw(const QTransform& at, Qt::GlobalColor ground)
{
    // A whole screen of fills is the costliest drawing of a screen's first frame: in bands of
    // rows, on the helpers too. Whole rows of device pixels apart, each band draws what the
    // whole picture would hold there.
    const int rows = cache_.height();
    const int bands = cache_.devicePixelRatio() == 1 && cache_.sizeInBytes() >= qsizetype(1) << 20 ? 8 : 1;
    const int band = (rows + bands - 1) / bands;
    const auto drawing = detachedContent();
    uchar* bits = cache_.bits();
    paint::inParts(bands, [&](int i) {
        const int from = i * band, to = std::min(rows, from + band);
        if (from >= to)
            return;
        QImage part(bits + qsizetype(from) * cache_.bytesPerLine(), cache_.width(), to - from, cache_.bytesPerLine(),
                    cache_.format());
        part.setDevicePixelRatio(cache_.devicePixelRatio());
        part.fill(ground);
        QPainter q(&part);
        q.setWorldTransform(at * QTransform::fromTranslate(0, -from));
        drawing(&q);
    });
}
