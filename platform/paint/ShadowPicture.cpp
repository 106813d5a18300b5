/*
 * Keeps a blurred, coloured picture of a view's silhouette and draws it displaced by the shadow's
 * angle and distance. When the kept picture no longer serves, paint remakes it from a ready image
 * of the view's own drawing, or else by rendering the silhouette, then blits it or draws it
 * through the transform. Blur, margin and distance count in device pixels, whatever the view's
 * scale.
 */
#include "platform/paint/ShadowPicture.h"

#include "platform/View.h"
#include "platform/paint/DeviceCopy.h"
#include "platform/paint/Resample.h"
#include "platform/paint/ShadowBlur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

bool ShadowPicture::stale(const QTransform& device) const
{
    // Only the scale is compared here, so a change of colour, blur or bounds needs setStale to
    // show.
    return stale_ || std::abs(scaleOf(device) - scale_) > 1e-3 || picture_.isNull();
}

void ShadowPicture::paint(QPainter* p, View& view, const Shadow& shadow, const Own& own)
{
    const QTransform w = p->worldTransform();
    const double s = scaleOf(w);
    const QRectF rect = view.localBounds();
    if (rect.isEmpty())
        return;
    // Room for the blur to spread: a blur of 10 gives a margin of 21 and a radius of 5, whose
    // three passes reach 15 pixels.
    const int margin = int(std::ceil(shadow.blur * 2)) + 1;
    if (stale(w)) {
        const QSize size(int(std::ceil(rect.width() * s)) + 2 * margin, int(std::ceil(rect.height() * s)) + 2 * margin);
        if (tooLargeToKeep(size))
            return;
        QColor c = shadow.color;
        c.setAlphaF(float(std::clamp(shadow.alpha, 0.0, 1.0)));
        const int radius = std::max(1, int(std::lround(shadow.blur / 2)));
        // Scale and bounds must be exactly equal, as the pixels are reused without resampling.
        if (own.image && own.scale == s && own.bounds == rect) {
            // The layer's picture has a pixel of rim where the shadow has its margin.
            picture_ = blurredShadow(*own.image, radius, c, size, QPoint(margin - 1, margin - 1));
        } else {
            QImage img(size, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.translate(margin, margin);
            ip.scale(s, s);
            ip.translate(-rect.topLeft());
            view.renderSilhouette(&ip, img);
            ip.end();
            picture_ = blurredShadow(img, radius, c);
        }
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
    // The offset is fixed on the device, so it is taken back to the view's units; subtracting the
    // mapped origin drops the translation.
    const QTransform inv = w.inverted();
    const QPointF offset = inv.map(devOffset) - inv.map(QPointF(0, 0));
    const QRectF target(rect.topLeft() - QPointF(margin / s, margin / s) + offset,
                        QSizeF(picture_.width() / s, picture_.height() / s));
    drawTransformed(p, target, picture_, false, faded_);
}

}  // namespace paint
