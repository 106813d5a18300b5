#include "platform/paint/Resample.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

const QImage& FadedCopy::of(const QImage& img, double opacity)
{
    const int a = std::clamp(int(std::lround(opacity * 255)), 0, 255);
    if (a == 255)
        return img;
    if (a != alpha_ || img.cacheKey() != source_) {
        copy_ = img;
        copy_.detach();
        const int n = int(copy_.sizeInBytes());
        uchar* bits = copy_.bits();
        for (int i = 0; i < n; ++i)
            bits[i] = uchar((bits[i] * a + 127) / 255);
        alpha_ = a;
        source_ = img.cacheKey();
    }
    return copy_;
}

// Antialiasing the edges as well would cost four times as much. A fading view's picture is
// faded once beforehand, since Qt's turned drawing at an opacity is the slower path. Qt's raster
// engine hands a fill of more than about a hundred spans to its helper threads, and waking them
// costs more than filling a view-sized picture: the picture goes in bands of device lines under
// that size (antialiased edges would make more spans of each band).
void drawTransformed(QPainter* p, const QRectF& target, const QImage& picture, bool smooth, FadedCopy& faded)
{
    constexpr int band = 64;
    const QTransform w = p->worldTransform();
    const QRect device = w.mapRect(target).toAlignedRect();
    const QImage& img = faded.of(picture, p->opacity());
    p->save();
    p->setOpacity(1);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    for (int y = device.top(); y <= device.bottom(); y += band) {
        p->save();
        p->resetTransform();
        p->setClipRect(QRect(device.left(), y, device.width(), band), Qt::IntersectClip);
        p->setWorldTransform(w);
        p->drawImage(target, img);
        p->restore();
    }
    p->restore();
}

}  // namespace paint
