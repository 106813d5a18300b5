#include "platform/paint/StillLayer.h"

#include "platform/View.h"
#include "platform/paint/DeviceCopy.h"

#include <algorithm>
#include <cmath>

namespace paint {

bool StillLayer::paint(QPainter* p, View& view, const QRectF& r)
{
    const QTransform w = p->worldTransform();
    if (w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0)
        return false;
    if (r.isEmpty())
        return true;
    // The picture's pixels are the device's: it is drawn as the views would draw themselves,
    // and moving by whole pixels keeps it.
    const QRectF device = w.mapRect(r);
    const QPoint origin(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1);
    const QSize size(int(std::ceil(device.right())) + 1 - origin.x(), int(std::ceil(device.bottom())) + 1 - origin.y());
    if (tooLargeToKeep(size))
        return false;
    const QTransform toPicture = w * QTransform::fromTranslate(-origin.x(), -origin.y());
    const bool same = picture_.image().size() == size && samePlacement(toPicture, picture_.placement());
    if (picture_.stale() || !same) {
        picture_.redraw(view, size, toPicture, p->renderHints());
        staleParts_.clear();
    } else if (!staleParts_.empty()) {
        refreshStaleParts(p, view);
    }
    p->save();
    p->resetTransform();
    p->drawImage(origin, picture_.image());
    p->restore();
    return true;
}

QRectF StillLayer::partStale(const View& view, const View* child, bool measured)
{
    std::pair<const View*, QRectF> part{child, {}};
    if (measured)  // the bounds measured for the picture still hold
        for (const auto& [c, bounds] : parts_)
            if (c == child)
                part.second = bounds;
    if (part.second.isNull())
        part.second = child->treeBounds(&view);
    if (std::find(staleParts_.begin(), staleParts_.end(), part) == staleParts_.end())
        staleParts_.push_back(part);
    return part.second;
}

// A stale part is cleared, then the children under it are drawn there again, clipped to it: the
// child that changed itself, its neighbours from pictures of their own, made once. A drawing
// covers no pixel outside its bounds' aligned rectangle. The parts were measured with the bounds
// this frame draws.
void StillLayer::refreshStaleParts(const QPainter* p, View& view)
{
    const QTransform& toPicture = picture_.placement();
    auto pixels = [&toPicture](const QRectF& r) { return toPicture.mapRect(r).toAlignedRect(); };
    std::vector<std::pair<const View*, QRectF>> parts;
    parts.swap(staleParts_);
    partPictures_.resize(parts_.size());
    std::vector<QRect> childPixels;
    childPixels.reserve(parts_.size());
    for (const auto& part : parts_)
        childPixels.push_back(pixels(part.second));
    std::vector<bool> changed(parts_.size(), false);
    for (const auto& part : parts)
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].first == part.first) {
                partPictures_[i] = QImage();
                changed[i] = true;
            }
    QImage& picture = picture_.image();
    QPainter ip(&picture);
    ip.setRenderHints(p->renderHints());
    for (const auto& part : parts) {
        const QRect hole = pixels(part.second) & picture.rect();
        if (hole.isEmpty())
            continue;
        ip.resetTransform();
        ip.setClipRect(hole);
        ip.setCompositionMode(QPainter::CompositionMode_Source);
        ip.fillRect(hole, Qt::transparent);
        ip.setCompositionMode(QPainter::CompositionMode_SourceOver);
        ip.setWorldTransform(toPicture);
        view.renderOwn(&ip);
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (!hole.intersects(childPixels[i]) || childPixels[i].isEmpty())
                continue;
            if (changed[i]) {
                ip.setWorldTransform(toPicture);
                view.renderChild(&ip, parts_[i].first, true);
                continue;
            }
            QImage& own = partPictures_[i];
            if (own.isNull()) {
                own = QImage(childPixels[i].size(), QImage::Format_ARGB32_Premultiplied);
                own.fill(Qt::transparent);
                QPainter cp(&own);
                cp.setRenderHints(p->renderHints());
                cp.setWorldTransform(toPicture * QTransform::fromTranslate(-childPixels[i].x(), -childPixels[i].y()));
                view.renderChild(&cp, parts_[i].first, true);
            }
            ip.resetTransform();
            ip.drawImage(childPixels[i].topLeft(), own);
        }
    }
}

}  // namespace paint
