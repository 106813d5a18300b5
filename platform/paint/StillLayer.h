#pragma once

#include "platform/paint/SubtreePicture.h"

#include <utility>
#include <vector>

namespace paint {

// On while a view asked for it (View::setStillLayer) draws its subtree itself and lies upright on
// the device: one picture of the subtree at whole device pixels, where a change in a descendant
// draws again only the part under the child of this view that holds it (a grid of cells then
// costs one blit a frame). Keeps the picture, each child's part of it, the parts gone stale and
// the pictures of the unchanged children drawn there again.
class StillLayer {
public:
    // Draws `view`'s subtree, whose bounds are `bounds`; false when it must be drawn some other
    // way (turned or too large).
    bool paint(QPainter* p, View& view, const QRectF& bounds);
    bool stale() const { return picture_.stale(); }
    void setStale() { picture_.setStale(); }
    // Drawn some other way meanwhile: made anew when it is drawn so again.
    void drop()
    {
        picture_.drop();
        staleParts_.clear();
    }

    // The view measures its children's parts (in its units) with its bounds.
    void clearParts()
    {
        parts_.clear();
        partPictures_.clear();
    }
    void addPart(View* child, const QRectF& bounds) { parts_.emplace_back(child, bounds); }
    // `child`, a child of `view`, changed: its part goes stale (from the parts measured when
    // `measured`). Returns the part.
    QRectF partStale(const View& view, const View* child, bool measured);

private:
    void refreshStaleParts(const QPainter* p, View& view);

    SubtreePicture picture_;  // its placement: own units to the picture's pixels
    std::vector<std::pair<View*, QRectF>> parts_;              // each child's bounds with its descendants'
    std::vector<std::pair<const View*, QRectF>> staleParts_;  // a child and its part
    std::vector<QImage> partPictures_;  // each child's own picture, once it has been drawn again
};

}  // namespace paint
