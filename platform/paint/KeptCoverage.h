#pragma once

#include "platform/paint/DeviceCopy.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace paint {

// On for a view drawn by a still layer whose drawing is one opaque colour (a cell's card): the
// first drawing at a place is drawn; a second one keeps its coverage at whole device pixels, and
// every later one only refills it in the colour of the moment. A drawing known to be drawn again
// (a layer fading in) can have it kept by a helper before its first drawing. Keeps the pixels it
// covers fully, those it covers in part, and the picture in its last colour.
class KeptCoverage {
public:
    // Draws the drawing of `rect` (own units) in `colour` (opaque, tints applied); `draw` paints
    // it as it is. False when it was not drawn here.
    bool paint(QPainter* p, const QRectF& rect, QRgb colour, const std::function<void(QPainter*)>& draw);
    // Whether a paint through `device` with `hints` finds no coverage kept.
    bool wants(const QTransform& device, QPainter::RenderHints hints, const QRectF& rect) const;
    // The job that keeps the coverage of `drawing` (which reads nothing of the view, drawn in
    // `colour`) as a paint through `device` with `hints` would keep it, unless it is kept already.
    std::optional<HelperCopies::Job> jobFor(const QTransform& device, QPainter::RenderHints hints, const QRectF& rect,
                                            QRgb colour, std::function<void(QPainter*)> drawing);

private:
    // The device rectangle of `rect` through `w` and its picture's top-left pixel.
    struct Place {
        QPoint origin;
        QSize size;
        QTransform key;
    };
    static std::optional<Place> placeOf(const QTransform& w, const QRectF& rect);
    // Starts over at `key`, nothing kept.
    void reset(const QTransform& key, int hints);
    // Draws `draw` (in `colour`) into a picture of `size` through the key and keeps its coverage.
    void keep(QSize size, const std::function<void(QPainter*)>& draw, QRgb colour);

    QTransform key_;  // own units to the picture's pixels
    int hints_ = -1;
    QImage picture_;  // in its last colour
    QRgb colour_ = 0;
    bool kept_ = false;  // drawn twice at this key, or made ahead: the picture is kept
    std::vector<std::pair<int, int>> solid_;       // ranges of fully covered pixels
    std::vector<std::pair<int, uchar>> partial_;  // a pixel and how much of it is covered
    // Marks the job a helper may be doing on the members above; gone first, it waits for it.
    DeviceCopy ahead_;
};

}  // namespace paint
