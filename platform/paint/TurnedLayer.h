#pragma once

#include "platform/paint/DeviceCopy.h"
#include "platform/paint/Resample.h"
#include "platform/paint/SubtreePicture.h"

#include <functional>
#include <optional>

namespace paint {

// On while a view turned, flipped or shadowed draws its subtree itself from one picture made at
// its scale on the device: a turn is then one resampling, where each descendant's device pixmap
// would be drawn again at every frame. Keeps that picture, the scale it was made at and its
// faded copy.
class TurnedLayer {
public:
    // Draws `view`'s subtree, whose bounds are `bounds`, at `scale` on the device.
    void paint(QPainter* p, View& view, const QRectF& bounds, double scale);
    // The picture of the subtree as paint() draws it, made now when stale (or taken from the
    // helper that made it ahead); null when too large.
    const QImage* picture(const QPainter* p, View& view, const QRectF& bounds, double scale);
    // Whether a paint at `scale` with `hints` would make its picture, none made ahead for it.
    bool wantsPicture(const QRectF& bounds, double scale, QPainter::RenderHints hints) const;
    // For a subtree that is its view's own drawing alone, `drawing` (which reads nothing of the
    // view): the job that makes the picture a paint at `scale` with `hints` would make, unless
    // it is made already.
    std::optional<HelperCopies::Job> jobFor(const std::function<void(QPainter*)>& drawing, const QRectF& bounds,
                                            double scale, QPainter::RenderHints hints);
    void setStale()
    {
        picture_.setStale();
        aheadFresh_ = false;
    }

private:
    // The size and placement of the picture of `bounds` at `scale`.
    struct Frame {
        QSize size;
        QTransform placement;
    };
    static std::optional<Frame> frameOf(const QRectF& bounds, double scale);
    bool madeAt(double scale) const;
    bool aheadMatches(const Frame& f, QPainter::RenderHints hints) const;

    SubtreePicture picture_;
    FadedCopy faded_;
    DeviceCopy ahead_;  // made by a helper for the frame being drawn
    QPainter::RenderHints aheadHints_;
    bool aheadFresh_ = false;  // nothing changed since it was asked for
};

}  // namespace paint
