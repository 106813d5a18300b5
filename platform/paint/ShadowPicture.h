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
    // Draws `view`'s shadow `s` beneath it, in its own units.
    void paint(QPainter* p, View& view, const Shadow& s);
    void setStale() { stale_ = true; }

private:
    QImage picture_;
    double scale_ = 0;
    bool stale_ = true;
    FadedCopy faded_;
};

}  // namespace paint
