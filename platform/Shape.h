#pragma once

#include "platform/View.h"

#include <vector>

// A vector drawing: filled and stroked paths in the view's own units.
class Shape : public View {
    Q_OBJECT
public:
    explicit Shape(const QString& name = {}, QGraphicsItem* parent = nullptr) : View(name, parent) {}

    struct Part {
        QPainterPath path;
        QColor fill;
        QColor stroke;
        double strokeWidth = 0;
        double alpha = 1;
    };
    void clear();
    Shape& addPath(const QPainterPath& path, const QColor& fill, const QColor& stroke = {}, double strokeWidth = 0,
                   double alpha = 1);
    Shape& addRect(const QRectF& r, const QColor& fill, double alpha = 1);
    Shape& addRoundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& stroke = {},
                          double strokeWidth = 0, double alpha = 1);
    Shape& addEllipse(const QRectF& r, const QColor& fill, const QColor& stroke = {}, double strokeWidth = 0);
    const std::vector<Part>& parts() const { return parts_; }
    // The union of the filled paths (used when this shape masks another view).
    QPainterPath outline() const;

protected:
    QRectF contentRect() const override;
    void paintContent(QPainter* p) override;
    std::function<void(QPainter*)> detachedContent() const override;
    QRectF opaqueRect() const override;
    QColor soleColour() const override;
    bool fillsCheaperThanBlit() const override;

private:
    // The one part, a plain opaque rectangle, or none.
    QRectF plainRect() const;
    // `parts` as paintContent draws them (`plain` their plain rectangle), in their colours
    // tinted by `tint` or, without one, as they are.
    static void paintParts(QPainter* p, const std::vector<Part>& parts, const QRectF& plain, const Shape* tint);

    std::vector<Part> parts_;
    mutable QRectF rect_;
    mutable bool rectDirty_ = true;
};
