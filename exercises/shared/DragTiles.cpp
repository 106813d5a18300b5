/*
 * Moves views by pointer between their starting places and numbered zones, and makes draggable
 * copies from fixed sources. A press begins the shared drag; its end leads to dropHandler for a
 * tile or dropCopy for the copy, where the shown zones that meet the view's box are collected and
 * chooseZone picks among them. A tile then goes through slide, and checkPositions sends home what
 * the push-out rule names. A tile's zone is written at the release while its moving flag stays up
 * until the slide completes, so the two have to be read together.
 */
#include "exercises/shared/DragTiles.h"

#include "platform/Tween.h"
#include "platform/View.h"

#include <cmath>

DragTiles::DragTiles(Tweens& tweens, View* area, const QRectF& bounds, QObject* parent)
    : QObject(parent), tweens_(tweens), area_(area), bounds_(bounds)
{
    pushOut = [this](int id, int) { return standingNear(id); };
    chooseZone = [](int, const QList<int>& hits) { return hits.isEmpty() ? 0 : hits.first(); };
    connect(&drag_, &Drag::ended, this, [this](View* v) {
        // The copy is tested first, and copy_ is emptied before the drop is handled, so a source
        // can give another copy while this one is still sliding.
        if (v && v == copy_) {
            copy_ = nullptr;
            dropCopy(copySource_, v);
            return;
        }
        for (int i = 0; i < count(); ++i)
            if (tiles_[i].view == v)
                dropHandler(i);
    });
}

void DragTiles::setZones(const QList<View*>& zones)
{
    zones_.clear();
    for (View* z : zones)
        zones_ << z;
}

int DragTiles::addTile(View* tile)
{
    const int id = count();
    tiles_ << Tile{tile, tile->pos(), 0, false, {}};
    tile->setMouseChildren(false);
    arm(id);
    return id;
}

void DragTiles::arm(int id)
{
    Tile& t = tiles_[id];
    // Cutting the old link first leaves one link per tile: unlock on tiles already armed does not
    // make a press run dragHandler twice.
    disconnect(t.press);
    if (!t.view)
        return;
    t.press = connect(t.view, &View::pressed, this, [this, id] { dragHandler(id); });
    t.view->setHandCursor(true);
}

// Arms the tiles only; sources cut by lock get their press back in reset.
void DragTiles::unlock()
{
    for (int id = 0; id < count(); ++id)
        arm(id);
}

int DragTiles::addSource(View* source, std::function<View*(int id)> makeCopy)
{
    const int id = int(sources_.size());
    Source s{source, std::move(makeCopy), {}};
    s.press = connect(source, &View::pressed, this, [this, id] { dragCopy(id); });
    source->setMouseChildren(false);
    source->setHandCursor(true);
    sources_ << s;
    return id;
}

void DragTiles::dragCopy(int source)
{
    View* from = sources_[source].view;
    // One copy at a time: a second finger finds the sources busy.
    if (!from || !area_ || copy_ || (sourceReady && !sourceReady(source)))
        return;
    View* copy = sources_[source].makeCopy(source);
    area_->addChildView(copy);
    // Centred on the press, it keeps that place under the pointer.
    copy->setPos(area_->mapFromScene(from->pressScenePos()));
    copy->setZValue(++topZ_);
    copy_ = copy;
    copySource_ = source;
    drag_.begin(copy, bounds_, from);
}

void DragTiles::dropCopy(int source, View* copy)
{
    const QRectF r = rectInArea(copy);
    QList<int> hits;
    for (int z = 1; z <= zones_.size(); ++z) {
        View* zone = zones_[z - 1];
        if (zone && zone->isVisible() && r.intersects(rectInArea(zone)))
            hits << z;
    }
    int z = chooseZone(source, hits);
    // An answer outside 1 to the number of zones, or a zone whose view is gone, counts as 0: back
    // over the source.
    if (z < 1 || z > zones_.size() || !zones_[z - 1])
        z = 0;
    if (z && copyTakenAtOnce) {
        emit copyLanded(source, z, copy);
        return;
    }
    View* from = sources_[source].view;
    // A place given by zonePlace wins over the zone's centre. With the source gone there is
    // nowhere to return to, so the copy ends where it was released.
    const QPointF to = z ? (zonePlace ? zonePlace(z) : rectInArea(zones_[z - 1]).center())
                         : (from ? area_->mapFromItem(from, QPointF()) : copy->pos());
    ++copiesMoving_;
    // The copy may be deleted during its slide. The count still has to come down, or isDrop would
    // stay true; the signal goes out only with a living copy.
    QPointer<View> moving = copy;
    tweens_.to(copy, copySlideSeconds).x(to.x()).y(to.y()).ease(copyEase).onComplete([this, source, z, moving] {
        --copiesMoving_;
        if (moving)
            emit copyLanded(source, z, moving);
    });
}

void DragTiles::clear()
{
    cancelDrag();
    for (Tile& t : tiles_) {
        disconnect(t.press);
        if (t.view) {
            // The tween goes before its view: a slide's completion looks its tile up by id in
            // tiles_, which is emptied below.
            tweens_.killTweensOf(t.view);
            t.view->setParentItem(nullptr);
            delete t.view.data();
        }
    }
    tiles_.clear();
}

bool DragTiles::isDrop() const
{
    if (drag_.active() || copiesMoving_ > 0)
        return true;
    for (const Tile& t : tiles_)
        if (t.moving)
            return true;
    return false;
}

void DragTiles::lock()
{
    cancelDrag();
    for (Source& s : sources_)
        disconnect(s.press);
    for (Tile& t : tiles_) {
        disconnect(t.press);
        if (t.view)
            t.view->setHandCursor(false);
    }
}

void DragTiles::cancelDrag()
{
    drag_.cancel();
    // A copy held when the drag is called off goes with it.
    if (copy_)
        delete copy_.data();
    copy_ = nullptr;
}

void DragTiles::reset(double seconds)
{
    cancelDrag();
    for (int i = 0; i < int(sources_.size()); ++i) {
        disconnect(sources_[i].press);
        if (sources_[i].view)
            sources_[i].press = connect(sources_[i].view, &View::pressed, this, [this, i] { dragCopy(i); });
    }
    for (int i = 0; i < count(); ++i) {
        Tile& t = tiles_[i];
        if (!t.view)
            continue;
        // The former slide must not complete on a tile sent home, since it would clear the moving
        // flag or run checkPositions. The new slide has no follow-up, so a reset emits no settled.
        tweens_.killTweensOf(t.view);
        t.zone = 0;
        arm(i);
        slide(i, t.home, seconds);
    }
}

int DragTiles::tileIn(int zone) const
{
    for (int i = 0; i < count(); ++i)
        if (tiles_[i].zone == zone)
            return i;
    return -1;
}

QList<int> DragTiles::tenants(int zone, int except) const
{
    QList<int> out;
    for (int i = 0; i < count(); ++i)
        if (i != except && tiles_[i].zone == zone)
            out << i;
    return out;
}

bool DragTiles::allZonesHeld() const
{
    // A zone counts as held from the release on, while its tile is still sliding, so movement has
    // to be ruled out first.
    if (isDrop())
        return false;
    for (int z = 1; z <= zones_.size(); ++z)
        if (tileIn(z) < 0)
            return false;
    return true;
}

QRectF DragTiles::rectInArea(View* v) const { return area_->mapRectFromItem(v, v->localBounds()); }

void DragTiles::dragHandler(int id)
{
    View* v = tiles_[id].view;
    if (!v || !area_)
        return;
    // A tile caught on its way is held where it is.
    tweens_.killTweensOf(v);
    // The killed slide will not clear the flag itself. The zone is given up at the press, so
    // tileIn and tenants no longer count a held tile.
    tiles_[id].moving = false;
    tiles_[id].zone = 0;
    if (raiseOnPress)
        v->setZValue(++topZ_);
    drag_.begin(v, boundsOf ? boundsOf(id) : bounds_);
    if (centred)
        drag_.centreOnPointer();
    emit picked(id);
}

void DragTiles::dropHandler(int id)
{
    View* v = tiles_[id].view;
    if (!v || !area_)
        return;
    // A handler set here replaces the whole zone step: the tile keeps zone 0, nothing slides and
    // settled is not emitted unless the handler brings it about.
    if (dropped) {
        dropped(id);
        return;
    }
    const QRectF r = rectInArea(v);
    QList<int> hits;
    for (int z = 1; z <= zones_.size(); ++z) {
        View* zone = zones_[z - 1];
        if (zone && zone->isVisible() && r.intersects(rectInArea(zone)))
            hits << z;
    }
    const int z = chooseZone(id, hits);
    if (z < 1 || z > zones_.size() || !zones_[z - 1]) {
        finDrop(id);
        return;
    }
    // Newcomer and former tile share the zone until the slide ends. With tile 0 in zone 2 and tile
    // 3 dropped there, tileIn(2) still gives 0, and tenants(2, 3) gives the tile to push out.
    tiles_[id].zone = z;
    emit assigned(id, z);
    const QPointF to = zonePlace ? zonePlace(z) : rectInArea(zones_[z - 1]).center();
    slide(id, to, slideSeconds, [this, id, z] { checkPositions(id, z); });
}

QList<int> DragTiles::standingNear(int id) const
{
    QList<int> out;
    // The 5 applies to each axis and includes its edge: from (100, 50) a tile at (105, 45) is
    // near, one at (106, 50) is not.
    const QPointF at = tiles_[id].view->pos();
    for (int i = 0; i < count(); ++i) {
        const View* other = tiles_[i].view;
        if (i != id && other && std::abs(other->x() - at.x()) <= 5 && std::abs(other->y() - at.y()) <= 5)
            out << i;
    }
    return out;
}

// The pushed-out tiles lose their zone before settled goes out, so a listener already finds the
// newcomer alone there by the default rule; they are still moving, and each emits its own settled
// with zone 0 on arrival.
void DragTiles::checkPositions(int id, int zone)
{
    for (int i : pushOut(id, zone))
        finDrop(i);
    emit settled(id, zone);
}

void DragTiles::finDrop(int id)
{
    tiles_[id].zone = 0;
    slide(id, tiles_[id].home, slideSeconds, [this, id] { emit settled(id, 0); });
}

void DragTiles::slide(int id, const QPointF& to, double seconds, std::function<void()> then)
{
    tiles_[id].moving = true;
    tweens_.to(tiles_[id].view, seconds).x(to.x()).y(to.y()).onComplete([this, id, then] {
        // Cleared before the follow-up runs, so a listener to settled can see allZonesHeld true
        // when this was the last movement.
        tiles_[id].moving = false;
        if (then)
            then();
    });
}
