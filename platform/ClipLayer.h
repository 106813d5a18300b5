#pragma once

#include "platform/View.h"

// A holder whose children show only inside a rectangle of its own units (View::setMask clips
// a view's own drawing, not its children's). Presses outside the rectangle miss its children.
class ClipLayer : public View {
    Q_OBJECT
public:
    explicit ClipLayer(const QString& name = {}, QGraphicsItem* parent = nullptr);

    void setClipRect(const QRectF& r);
    QRectF clipRect() const { return clip_; }

    QRectF boundingRect() const override { return clip_; }
    QPainterPath shape() const override;

private:
    QRectF clip_;
};
