#pragma once

#include "platform/paint/DeviceCopy.h"

#include <QPainter>

#include <functional>
#include <optional>

namespace paint {

// On for a view whose own drawing Qt keeps as a device pixmap, from the frame that shows it for
// the first time (or changed): that pixmap's picture, made on a helper while the frame draws
// what lies beneath it, then copied into the pixmap when Qt asks the view to draw into it. It
// is Qt's own placement (the item's device bounds, rounded and a pixel wider), so the copy
// holds exactly the pixels the drawing would. Keeps the picture for the one frame it was made
// for.
class CachePicture {
public:
    // The job that draws `drawing` as Qt would into the pixmap of a view of `bounds` (own units)
    // drawn through `world` with `hints` on a device of `viewRect`, for frame `frame`; none
    // where Qt would keep only a part of the pixmap, or draw none.
    std::optional<HelperCopies::Job> jobFor(const std::function<void(QPainter*)>& drawing, const QRectF& bounds,
                                            const QTransform& world, const QRect& viewRect,
                                            QPainter::RenderHints hints, quint64 frame);
    // Copies the picture into Qt's pixmap that `p` draws on, when it was made for that pixmap in
    // frame `frame`; false when the drawing must be drawn.
    bool paint(QPainter* p, quint64 frame);

private:
    DeviceCopy copy_;
    QPainter::RenderHints hints_;
    quint64 frame_ = 0;
};

}  // namespace paint
