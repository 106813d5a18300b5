#pragma once

#include "platform/paint/Resample.h"

class View;
struct Shadow;

namespace paint {

// On while a view has a shadow: a pre-blurred picture of its drawing and its descendants', made
// at its scale on the device and coloured (never a QGraphicsEffect, which blurs again at every
// change). Keeps that picture, the scale it was made at and its faded copy.
class ShadowPicture {
public:
    // A picture of the view's own drawing alone, as its turned layer keeps it: drawn through
    // translate(1, 1), scale(scale), translate(-bounds.topLeft()).
    struct Own {
        const QImage* image = nullptr;
        double scale = 0;
        QRectF bounds;
    };
    // Draws `view`'s shadow `s` beneath it, in its own units; from `own` where that is the same
    // drawing at the same scale, a whole number of pixels aside.
    void paint(QPainter* p, View& view, const Shadow& s, const Own& own);
    void setStale() { stale_ = true; }
    // Whether the picture must be made again for a paint through `device`.
    bool stale(const QTransform& device) const;

private:
    QImage picture_;
    double scale_ = 0;
    bool stale_ = true;
    FadedCopy faded_;
};

}  // namespace paint
