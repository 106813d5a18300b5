#include "platform/paint/KeptCoverage.h"

#include "platform/paint/DeviceCopy.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

// x * a / 255 on each channel, rounded as Qt's raster engine does.
uint byteMul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

}  // namespace

bool KeptCoverage::paint(QPainter* p, const QRectF& r, QRgb colour, const std::function<void(QPainter*)>& draw)
{
    const QTransform w = p->worldTransform();
    if (w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0 || r.isEmpty())
        return false;
    const QRectF device = w.mapRect(r);
    const QPoint origin(int(std::floor(device.left())) - 2, int(std::floor(device.top())) - 2);
    const QTransform key = w * QTransform::fromTranslate(-origin.x(), -origin.y());
    const int hints = int(p->renderHints());
    if (hints_ != hints || !samePlacement(key_, key)) {
        *this = KeptCoverage();
        key_ = key;
        hints_ = hints;
        return false;
    }
    if (!kept_) {
        const QSize size(int(std::ceil(device.right())) + 2 - origin.x(), int(std::ceil(device.bottom())) + 2 - origin.y());
        if (size.width() > 4096 || size.height() > 4096)
            return false;
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p->renderHints());
            ip.setWorldTransform(key);
            draw(&ip);
        }
        const auto* bits = reinterpret_cast<const QRgb*>(img.constBits());
        const int n = int(img.sizeInBytes() / 4);
        for (int i = 0; i < n; ++i) {
            const int a = qAlpha(bits[i]);
            if (a == 255) {
                int e = i + 1;
                while (e < n && qAlpha(bits[e]) == 255)
                    ++e;
                solid_.emplace_back(i, e);
                i = e - 1;
            } else if (a > 0) {
                partial_.emplace_back(i, uchar(a));
            }
        }
        picture_ = img;
        colour_ = colour;
        kept_ = true;
    }
    if (colour_ != colour) {
        auto* bits = reinterpret_cast<QRgb*>(picture_.bits());
        for (const auto& [b, e] : solid_)
            std::fill(bits + b, bits + e, colour);
        for (const auto& [i, a] : partial_)
            bits[i] = byteMul(colour, a);
        colour_ = colour;
    }
    p->resetTransform();
    p->drawImage(origin, picture_);
    p->setWorldTransform(w);
    return true;
}

}  // namespace paint
