/*
 * Draws a view's subtree into an image, and remakes the kept picture together with the placement
 * it was drawn through.
 */
#include "platform/paint/SubtreePicture.h"

#include "platform/View.h"

namespace paint {

void drawSubtree(View& view, QImage& into, const QTransform& placement, QPainter::RenderHints hints)
{
    QPainter ip(&into);
    ip.setRenderHints(hints);
    ip.setWorldTransform(placement);
    view.renderTree(&ip, true);
}

void SubtreePicture::redraw(View& view, QSize size, const QTransform& placement, QPainter::RenderHints hints)
{
    // The subtree may leave pixels untouched, and a new image's memory is uninitialised until
    // filled.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    drawSubtree(view, img, placement, hints);
    image_ = img;
    placement_ = placement;
    stale_ = false;
}

}  // namespace paint
