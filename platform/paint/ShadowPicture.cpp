#include "platform/paint/ShadowPicture.h"

#include "platform/View.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

namespace {

// Three passes of a box blur on the alpha channel approach a gaussian blur.
void blurAlpha(QImage& img, int radius)
{
    if (radius < 1)
        return;
    const int w = img.width(), h = img.height();
    const qsizetype stride = img.bytesPerLine();
    uchar* bits = img.bits();  // one detach, then raw access
    std::vector<int> line(std::max(w, h));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, m = horizontal ? h : w;
        for (int j = 0; j < m; ++j) {
            auto px = [&](int i) -> uchar& {
                const int x = horizontal ? i : j, y = horizontal ? j : i;
                return bits[y * stride + x * 4 + 3];
            };
            for (int i = 0; i < n; ++i)
                line[i] = px(i);
            int sum = 0;
            const int win = 2 * radius + 1;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < n) ? line[i] : 0;
            for (int i = 0; i < n; ++i) {
                px(i) = uchar(sum / win);
                const int out = i - radius, in = i + radius + 1;
                sum += (in < n ? line[in] : 0) - (out >= 0 ? line[out] : 0);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

}  // namespace

void ShadowPicture::paint(QPainter* p, View& view, const Shadow& shadow)
{
    const QTransform w = p->worldTransform();
    const double s = std::max(1e-3, std::hypot(w.m11(), w.m12()));
    const QRectF rect = view.localBounds();
    if (rect.isEmpty())
        return;
    const int margin = int(std::ceil(shadow.blur * 2)) + 1;
    if (stale_ || std::abs(s - scale_) > 1e-3 || picture_.isNull()) {
        const QSize size(int(std::ceil(rect.width() * s)) + 2 * margin, int(std::ceil(rect.height() * s)) + 2 * margin);
        if (size.width() > 8192 || size.height() > 8192)
            return;
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.translate(margin, margin);
            ip.scale(s, s);
            ip.translate(-rect.topLeft());
            view.renderTree(&ip);
        }
        blurAlpha(img, std::max(1, int(std::lround(shadow.blur / 2))));
        {
            QPainter ip(&img);
            ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QColor c = shadow.color;
            c.setAlphaF(float(std::clamp(shadow.alpha, 0.0, 1.0)));
            ip.fillRect(img.rect(), c);
        }
        picture_ = img;
        scale_ = s;
        stale_ = false;
    }
    const double rad = shadow.angle * M_PI / 180.0;
    const QPointF devOffset(std::cos(rad) * shadow.distance, std::sin(rad) * shadow.distance);
    if (w.type() <= QTransform::TxScale && std::abs(w.m11() - s) < 1e-3 && std::abs(w.m22() - s) < 1e-3) {
        // Not turned: a plain blit at whole device pixels, the painter's fastest path.
        const QPointF at = w.map(rect.topLeft()) + devOffset - QPointF(margin, margin);
        p->save();
        p->resetTransform();
        p->drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), picture_);
        p->restore();
        return;
    }
    const QTransform inv = w.inverted();
    const QPointF offset = inv.map(devOffset) - inv.map(QPointF(0, 0));
    const QRectF target(rect.topLeft() - QPointF(margin / s, margin / s) + offset,
                        QSizeF(picture_.width() / s, picture_.height() / s));
    drawTransformed(p, target, picture_, false, faded_);
}

}  // namespace paint
