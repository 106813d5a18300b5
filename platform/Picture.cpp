/*
 * Draws a bitmap at one own unit per pixel, smoothed or not; a null image has an empty content
 * rectangle.
 */
#include "platform/Picture.h"

#include <QPainter>

Picture::Picture(const QImage& img, const QString& name, QGraphicsItem* parent) : View(name, parent), img_(img) {}

void Picture::setImage(const QImage& img)
{
    img_ = img;
    contentChanged();
}

void Picture::paintContent(QPainter* p)
{
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    p->drawImage(contentRect(), img_);
}
