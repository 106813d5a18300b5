#pragma once

#include "platform/paint/Resample.h"
#include "platform/paint/SubtreePicture.h"

namespace paint {

// On while a view turned, flipped or shadowed draws its subtree itself from one picture made at
// its scale on the device: a turn is then one resampling, where each descendant's device pixmap
// would be drawn again at every frame. Keeps that picture, the scale it was made at and its
// faded copy.
class TurnedLayer {
public:
    // Draws `view`'s subtree, whose bounds are `bounds`, at `scale` on the device.
    void paint(QPainter* p, View& view, const QRectF& bounds, double scale);
    // The picture of the subtree as paint() draws it, made now when stale; null when too large.
    const QImage* picture(const QPainter* p, View& view, const QRectF& bounds, double scale);
    void setStale() { picture_.setStale(); }

private:
    SubtreePicture picture_;
    FadedCopy faded_;
};

}  // namespace paint
