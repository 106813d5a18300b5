#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

class QPainter;

namespace paint {

// A picture with its alpha scaled, made again only when the picture or the alpha changes: a
// turned picture drawn at full opacity takes the raster engine's faster path.
class FadedCopy {
public:
    const QImage& of(const QImage& img, double opacity);

private:
    QImage copy_;
    qint64 source_ = 0;
    int alpha_ = -1;
};

// How much a transform scales along its first axis, never quite zero.
inline double scaleOf(const QTransform& t) { return std::max(1e-3, std::hypot(t.m11(), t.m12())); }

// Draws `picture` into `target` (the painter's units) turned or scaled, at the painter's opacity
// through `faded`, without antialiased edges: its transparent rim already softens them.
void drawTransformed(QPainter* p, const QRectF& target, const QImage& picture, bool smooth, FadedCopy& faded);

}  // namespace paint
