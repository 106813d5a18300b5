/*
 * Follows the pointer by filtering the scene's events, which are passed on and never consumed.
 * begin notes the distance to the pointer and installs the filter, eventFilter hands positions to
 * follow, and a release, a lost grab or a deactivated window leads to finish.
 */
#include "platform/Drag.h"

#include "platform/View.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>

Drag::~Drag() { cancel(); }

void Drag::begin(View* item, const QRectF& bounds, View* pressedView)
{
    // The earlier drag reports its end even when the new one is then refused.
    if (item_)
        finish();
    if (!item || !item->scene() || !pressedView)
        return;
    item_ = item;
    bounds_ = bounds.normalized();
    const QPointF pressAt = pressedView->pressScenePos();
    const QPointF press = item->parentItem() ? item->parentItem()->mapFromScene(pressAt) : pressAt;
    // An item at x 100 pressed at 130 gives -30; the pointer at 150 then puts it at 120.
    offset_ = item->pos() - press;
    stage_ = item->scene();
    stage_->installEventFilter(this);
    lostLink_ = connect(pressedView, &View::grabLost, this, [this] { finish(); });
}

void Drag::cancel()
{
    disconnect(lostLink_);
    if (stage_)
        stage_->removeEventFilter(this);
    stage_ = nullptr;
    item_ = nullptr;
}

void Drag::finish()
{
    // State is cleared before the signal, so a slot of ended may begin a new drag. If a slot of
    // moved cancelled first, nothing is reported.
    QPointer<View> done = item_;
    cancel();
    if (done)
        emit ended(done);
}

void Drag::follow(const QPointF& scenePos)
{
    const QPointF at = item_->parentItem() ? item_->parentItem()->mapFromScene(scenePos) : scenePos;
    const QPointF p = at + offset_;
    item_->setPos(std::clamp(p.x(), bounds_.left(), bounds_.right()),
                  std::clamp(p.y(), bounds_.top(), bounds_.bottom()));
    emit moved(item_);
}

bool Drag::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != stage_)
        return false;
    // A view taken off the stage (its exercise left) is followed no more.
    if (!item_ || item_->scene() != stage_) {
        cancel();
        return false;
    }
    switch (e->type()) {
    case QEvent::GraphicsSceneMouseMove:
        follow(static_cast<QGraphicsSceneMouseEvent*>(e)->scenePos());
        break;
    case QEvent::GraphicsSceneMouseRelease:
        follow(static_cast<QGraphicsSceneMouseEvent*>(e)->scenePos());
        finish();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::TouchCancel:
        finish();
        break;
    default:
        break;
    }
    return false;
}
