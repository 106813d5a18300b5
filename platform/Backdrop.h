#pragma once

#include "platform/Shape.h"
#include "platform/View.h"

// A drawing behind a whole screen, opaque where it covers the device: it keeps its own device
// picture, without alpha over the pixels it covers whole, so that each frame copies that picture
// instead of blending it (at full HD the costliest blit of a frame).
class Backdrop : public Shape {
public:
    explicit Backdrop(const QString& name = {}, QGraphicsItem* parent = nullptr);

protected:
    void paintContent(QPainter* p) override;

private:
    // Its picture made anew through `at` (own units to the picture's pixels) over `ground`.
    void draw(const QTransform& at, Qt::GlobalColor ground);

    struct Key {
        QTransform at;
        QRect device;
        QRgb dark = 0, light = 0;  // the tint, read off black and white
        size_t parts = 0;
        qreal ratio = 1;
        bool opaque = false;
        bool operator==(const Key&) const = default;
    };
    QImage cache_;
    Key key_;
};
