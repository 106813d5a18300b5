#pragma once

#include <QImage>
#include <QTransform>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace paint {

// On for a view drawn by a still layer whose drawing is one opaque colour (a cell's card): the
// first drawing at a place is drawn; a second one keeps its coverage at whole device pixels, and
// every later one only refills it in the colour of the moment. Keeps the pixels it covers fully,
// those it covers in part, and the picture in its last colour.
class KeptCoverage {
public:
    // Draws the drawing of `rect` (own units) in `colour` (opaque, tints applied); `draw` paints
    // it as it is. False when it was not drawn here.
    bool paint(QPainter* p, const QRectF& rect, QRgb colour, const std::function<void(QPainter*)>& draw);

private:
    QTransform key_;  // own units to the picture's pixels
    int hints_ = -1;
    QImage picture_;  // in its last colour
    QRgb colour_ = 0;
    bool kept_ = false;  // drawn twice at this key: the picture is kept
    std::vector<std::pair<int, int>> solid_;       // ranges of fully covered pixels
    std::vector<std::pair<int, uchar>> partial_;  // a pixel and how much of it is covered
};

}  // namespace paint
