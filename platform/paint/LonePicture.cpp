#include "platform/paint/LonePicture.h"

#include "platform/Picture.h"

#include <QPainter>

namespace paint {

namespace {

// Where a picture shown through `t` falls on the device, and its placement in those pixels.
struct OnDevice {
    QRect rect;
    QTransform at;
};

OnDevice onDevice(const QImage& img, const QTransform& t)
{
    const QRect rect = t.mapRect(QRectF(QPointF(0, 0), img.size())).toAlignedRect();
    return {rect, t * QTransform::fromTranslate(-rect.left(), -rect.top())};
}

}  // namespace

void LonePicture::paint(QPainter* p, const Picture& pic, const QTransform& toDevice, double alpha)
{
    HelperCopies::waitFor(copy_);
    const QImage& img = pic.image();
    const auto [device, at] = onDevice(img, toDevice);
    const bool still = samePlacement(at, lastAt_) && img.cacheKey() == lastSource_;
    lastAt_ = at;
    lastSource_ = img.cacheKey();
    const bool smoothEdges = p->testRenderHint(QPainter::Antialiasing);
    if (!copy_.shows(at, img.cacheKey()) || (still && smoothEdges && !copy_.smoothEdges())) {
        if (!still) {
            // Moved and not made beforehand: one resampling, straight onto the device.
            p->save();
            p->setWorldTransform(toDevice);
            p->setOpacity(p->opacity() * alpha);
            drawTransformed(p, QRectF(QPointF(0, 0), img.size()), img, pic.smooth(), faded_);
            p->restore();
            return;
        }
        // Nothing to show: a copy of no pixels would be no picture to paint on.
        if (device.isEmpty())
            return;
        // Lying still since the last frame: drawn as Qt draws a device pixmap, then a blit while
        // neither the picture nor its place within a pixel changes.
        copy_.copyOf(img, pic.smooth(), at, device.size(), smoothEdges);
    }
    copy_.blit(p, device.topLeft(), alpha);
}

std::optional<HelperCopies::Job> LonePicture::jobFor(const Picture& pic, const QTransform& toDevice, const QRect& device)
{
    const QImage& img = pic.image();
    if (img.isNull())
        return std::nullopt;
    const auto [shown, at] = onDevice(img, toDevice);
    // A rectangle of no width still "intersects" one that holds its edge.
    if (shown.isEmpty() || !shown.intersects(device) || copy_.shows(at, img.cacheKey()))
        return std::nullopt;
    return HelperCopies::copyJob(&copy_, img, pic.smooth(), at, shown.size());
}

}  // namespace paint
