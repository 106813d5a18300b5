#pragma once

#include "platform/View.h"

#include <QImage>

// A bitmap drawn at a given size in own units (the QR code, pictures made in code).
class Picture : public View {
    Q_OBJECT
public:
    explicit Picture(const QImage& img = {}, const QString& name = {}, QGraphicsItem* parent = nullptr);
    void setImage(const QImage& img);
    void setSmooth(bool on)
    {
        smooth_ = on;
        update();
        layerStale();
    }
    const QImage& image() const { return img_; }
    bool smooth() const { return smooth_; }

protected:
    QRectF contentRect() const override { return QRectF(QPointF(0, 0), img_.size()); }
    void paintContent(QPainter* p) override;

private:
    QImage img_;
    bool smooth_ = true;
};
