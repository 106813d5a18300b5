/*
 * Keeps the views in stacking order, paints the backdrop, and runs stage-wide clicks. Each added
 * or raised view takes the next z from one rising counter. Removal has two steps: a view is
 * silenced and taken off the scene at once, then waits in a list that the clock's housekeeper
 * empties. Clicks rely on a press counter, which tells handlers armed before a press from those
 * armed during it.
 */
#include "platform/Stage.h"

#include "platform/paint/PictureMemory.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <utility>

Stage::Stage(Clock& clock, Tweens& tweens, QSizeF size, QObject* parent)
    : QGraphicsScene(parent), clock_(clock), tweens_(tweens)
{
    setSceneRect(QRectF(QPointF(0, 0), size));
    setItemIndexMethod(QGraphicsScene::NoIndex);  // most views move
    setBackgroundBrush(QColor(0xF6, 0xF6, 0xF8));
    // Every view keeps its drawing as a device pixmap: a work view and the bands over it already
    // need more than Qt's 10 MB at full HD.
    reserveRoomFor(size.toSize());
    // The list is emptied before the loop, so a view removed meanwhile starts a new list instead
    // of changing the one being walked. Views deleted elsewhere read as null and are skipped.
    clock_.setHousekeeper([this] {
        for (const QPointer<View>& gone : std::exchange(leaving_, {}))
            if (gone)
                gone->deleteLater();
    });
}

Stage::~Stage()
{
    // The housekeeper captures this stage, so it is cleared before the stage goes. The waiting
    // views have left the scene, whose destructor would not delete them.
    clock_.setHousekeeper({});
    for (const QPointer<View>& gone : leaving_)
        delete gone.data();
}

void Stage::reserveRoomFor(QSize pixels)
{
    // Four bytes a pixel: 1920 x 1080 gives 8100 KB, so the cache limit becomes at least 64800 KB.
    // The pixmap cache counts in KB, the picture memory here in bytes.
    const qint64 kb = qint64(pixels.width()) * pixels.height() * 4 / 1024;
    QPixmapCache::setCacheLimit(int(std::max<qint64>(QPixmapCache::cacheLimit(), 8 * kb)));
    paint::reservePictureMemory(8 * kb * 1024);
}

void Stage::addView(View* v)
{
    if (v->scene() != this)
        addItem(v);
    v->setZValue(++topZ_);
    // Adding a view again moves it to the end of the list rather than listing it twice; entries of
    // deleted views are dropped on the way.
    std::erase_if(added_, [v](const QPointer<View>& a) { return !a || a == v; });
    added_.emplace_back(v);
}

void Stage::drawBackground(QPainter* p, const QRectF& rect)
{
    const QRect device = p->worldTransform().mapRect(rect).toAlignedRect();
    View::preparePictures(this, p->worldTransform(), device, p->renderHints());
    // A removed view stays listed until it is deleted and a later add prunes it, hence the test
    // that it is still on this stage.
    for (const QPointer<View>& v : added_)
        if (v && !v->parentItem() && v->scene() == this && v->coversOpaquely(p->worldTransform(), device))
            return;
    QGraphicsScene::drawBackground(p, rect);
}

void Stage::drawForeground(QPainter* p, const QRectF& rect)
{
    View::finishPictures();
    QGraphicsScene::drawForeground(p, rect);
}

void Stage::bringToTop(View* v)
{
    if (v && v->scene() == this && !v->parentItem())
        v->setZValue(++topZ_);
}

void Stage::removeView(View* v)
{
    if (!v)
        return;
    std::vector<QGraphicsItem*> stack{v};
    while (!stack.empty()) {
        QGraphicsItem* it = stack.back();
        stack.pop_back();
        if (QGraphicsObject* o = it->toGraphicsObject()) {
            tweens_.killTweensOf(o);
            clock_.cancelAllOf(o);
            o->disconnect();
            o->blockSignals(true);
        }
        for (QGraphicsItem* c : it->childItems())
            stack.push_back(c);
    }
    v->QGraphicsItem::setVisible(false);
    if (v->scene())
        v->scene()->removeItem(v);
    // A view that was in no scene skips the removal above; this still frees it from its parent,
    // which would otherwise delete it too.
    v->setParentItem(nullptr);
    // Let go at the clock's next step, not in the frame that shows what replaces it: a screen
    // left is a few hundred views.
    leaving_.emplace_back(v);
}

bool Stage::hides(const View* cover, const QRectF& r) const
{
    const QList<QGraphicsView*> windows = views();
    // The test for no windows is needed because all_of is true of an empty list.
    return cover && !windows.isEmpty() && std::all_of(windows.begin(), windows.end(), [&](const QGraphicsView* w) {
               const QTransform t = w->viewportTransform();
               return cover->coversOpaquely(t, t.mapRect(r).toAlignedRect());
           });
}

QList<View*> Stage::topViews() const
{
    QList<View*> out;
    for (QGraphicsItem* it : items())
        if (!it->parentItem())
            if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
                out.append(v);
    // Bottom first, as they are stacked: addView and bringToTop give each its own z.
    std::stable_sort(out.begin(), out.end(), [](View* a, View* b) { return a->zValue() < b->zValue(); });
    return out;
}

Stage::ClickHandle Stage::armStageClick(std::function<void()> handler)
{
    const ClickHandle h = nextClick_++;
    // Armed during press 5, a handler stores 5: the release of press 5 fails 5 < 5, that of press
    // 6 passes.
    stageClicks_.emplace(h, StageClick{pressSerial_, std::move(handler)});
    return h;
}

void Stage::disarmStageClick(ClickHandle h) { stageClicks_.erase(h); }

void Stage::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    currentPress_ = ++pressSerial_;
    QGraphicsScene::mousePressEvent(e);
}

void Stage::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    // Items get the release first, so a handler they arm here carries the current press number and
    // waits for the next click.
    QGraphicsScene::mouseReleaseEvent(e);
    const std::uint64_t press = currentPress_;
    currentPress_ = 0;
    if (press == 0)
        return;
    // Handlers may arm or disarm others, which would upset a walk over the map itself, so the due
    // handles are collected first and each is looked up again.
    std::vector<ClickHandle> due;
    for (const auto& [h, c] : stageClicks_)
        if (c.armedAfterPress < press)
            due.push_back(h);
    for (ClickHandle h : due) {
        auto it = stageClicks_.find(h);
        if (it == stageClicks_.end())
            continue;  // disarmed by an earlier handler
        // A copy, since a handler that disarms itself destroys the stored one while running.
        // Running does not disarm it.
        auto fn = it->second.handler;
        fn();
    }
}
