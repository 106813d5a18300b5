/*
 * Has a view's drawing made as an image by a helper and uses it once, in the frame it was made
 * for. jobFor fixes the device rectangle and records hints and frame number; paint waits for that
 * job, checks the records against the painter it gets, then copies the image or returns false so
 * that the caller draws.
 */
#include "platform/paint/CachePicture.h"

#include <QPaintDevice>

namespace paint {

std::optional<HelperCopies::Job> CachePicture::jobFor(const std::function<void(QPainter*)>& drawing,
                                                      const QRectF& bounds, const QTransform& world,
                                                      const QRect& viewRect, QPainter::RenderHints hints,
                                                      quint64 frame)
{
    if (copy_.pending())
        return std::nullopt;
    // As QGraphicsScene places an item's device pixmap.
    const QRect device = world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
    // A picture partly outside the view passes up to 1.2 times the view's size: in a view 1000
    // wide, a width of 1200 passes and 1201 does not.
    if (device.isEmpty() || !viewRect.intersects(device) ||
        (!viewRect.contains(device) &&
         (viewRect.width() * 1.2 < device.width() || viewRect.height() * 1.2 < device.height())))
        return std::nullopt;
    const QTransform at = world * QTransform::fromTranslate(-device.left(), -device.top());
    hints_ = hints;
    frame_ = frame;
    return HelperCopies::Job{&copy_, [drawing, at, size = device.size(), hints](DeviceCopy& c) {
                                 QImage& into = c.remake(size, at, 0, false);
                                 QPainter ip(&into);
                                 ip.setRenderHints(hints);
                                 ip.setWorldTransform(at);
                                 drawing(&ip);
                             }};
}

bool CachePicture::paint(QPainter* p, quint64 frame)
{
    // Comes before any read of copy_, which a helper may still be writing.
    HelperCopies::waitFor(copy_);
    const QPaintDevice* pixmap = p->device();
    const bool made = frame == frame_ && pixmap && pixmap->devType() == QInternal::Pixmap &&
                      copy_.shows(p->worldTransform(), 0) && p->renderHints() == hints_ &&
                      copy_.image().size() == QSize(pixmap->width(), pixmap->height());
    if (made) {
        // Onto Qt's pixmap, cleared: the pixels themselves.
        p->save();
        p->resetTransform();
        p->drawImage(QPoint(0, 0), copy_.image());
        p->restore();
    }
    // Waiting leaves the copy pending until HelperCopies::finish; until then the image stays here
    // and jobFor declines.
    if (!copy_.pending())
        copy_.take();
    return made;
}

}  // namespace paint
