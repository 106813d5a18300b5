#pragma once

#include "platform/paint/DeviceCopy.h"

#include <QPointF>
#include <QRectF>

class View;

namespace paint {

// On for a child of a view turned by 90° or 270°, itself quarter-turned on the device, with no
// shadow or flip of its own. Qt keeps a device pixmap under a quarter turn only while nothing
// scales it, and makes it anew at every frame otherwise: each such child keeps a device copy of
// its subtree made in the device's orientation at the device's scale, then only blitted while
// the view moves, so that a child that changes at every frame (a growing card) draws only itself
// again. Keeps the copy, the turn and scale it was made for, and where the view's origin falls
// in it.
class UprightPicture {
public:
    // Draws `view`'s subtree, whose bounds are `bounds`.
    void paint(QPainter* p, View& view, const QRectF& bounds);
    void setStale() { stale_ = true; }

private:
    DeviceCopy copy_;
    QTransform linear_;
    QPointF origin_;
    bool stale_ = true;
};

}  // namespace paint
