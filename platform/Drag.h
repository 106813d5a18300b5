#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class View;

// A view following the pointer (mouse, or touch through its mouse events) from the press it
// just took: it keeps its distance to the pointer and its position, in its parent's units,
// stays inside `bounds` (a zero height keeps it on a line). A release anywhere on the stage,
// or the loss of the pointer grab, ends the drag.
class Drag : public QObject {
    Q_OBJECT
public:
    explicit Drag(QObject* parent = nullptr) : QObject(parent) {}
    ~Drag() override;

    // Starts from the press `item` took last; a drag already running ends first.
    void begin(View* item, const QRectF& bounds) { begin(item, bounds, item); }
    // Moves `item` from the press that `pressedView` took last (a copy dragged off the view
    // that was pressed); the loss of that view's grab ends the drag.
    void begin(View* item, const QRectF& bounds, View* pressedView);
    // Stops following without reporting an end (the owner tears down).
    void cancel();
    bool active() const { return item_ != nullptr; }
    View* item() const { return item_; }

signals:
    void moved(View* item);
    void ended(View* item);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void follow(const QPointF& scenePos);
    void finish();

    QPointer<View> item_;
    QPointer<QObject> stage_;
    QRectF bounds_;
    QPointF offset_;  // item position minus pointer, in the parent's units
    QMetaObject::Connection lostLink_;
};
