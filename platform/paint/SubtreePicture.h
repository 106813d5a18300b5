#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>

class View;

namespace paint {

// A view's subtree drawn into `into` through `placement` (own units to its pixels): its own
// drawing and every shown descendant's with its shadow.
void drawSubtree(View& view, QImage& into, const QTransform& placement, QPainter::RenderHints hints);

// The picture a view keeps of its subtree, with the placement it was drawn through and whether a
// change beneath has made it stale since: the turned layer's and the still layer's.
class SubtreePicture {
public:
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    const QTransform& placement() const { return placement_; }
    bool stale() const { return stale_; }
    void setStale() { stale_ = true; }

    // Drawn anew, a picture of `size`.
    void redraw(View& view, QSize size, const QTransform& placement, QPainter::RenderHints hints);
    // `img`, drawn elsewhere through `placement`, becomes the picture.
    void adopt(QImage img, const QTransform& placement)
    {
        image_ = std::move(img);
        placement_ = placement;
        stale_ = false;
    }
    void drop()
    {
        image_ = QImage();
        stale_ = true;
    }

private:
    QImage image_;
    QTransform placement_;
    bool stale_ = true;
};

}  // namespace paint
