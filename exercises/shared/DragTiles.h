#pragma once

#include "platform/Drag.h"
#include "platform/Tween.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>

class View;

// Tiles that the pupil drags into zones. A pressed tile follows the pointer inside `bounds`
// (in the area's units) and leaves its zone; at its release (anywhere, or a lost grab) the
// shown zones are tried in order, those whose bounding box meets the tile's are handed to the
// choice rule (by default the first takes it) and the chosen zone takes it in a slide; a tile
// that goes to no zone slides home. Once a tile has settled in a zone, the push-out rule sends
// tiles home (by default every other tile standing within 5 of it: the zone's former tile).
// A press on a sliding tile stops it where it is.
class DragTiles : public QObject {
    Q_OBJECT
public:
    DragTiles(Tweens& tweens, View* area, const QRectF& bounds, QObject* parent = nullptr);

    // Zones, numbered from 1 in the order given.
    void setZones(const QList<View*>& zones);
    // A tile, at home where it stands now; its id is its rank from 0.
    int addTile(View* tile);
    // A source of copies: a press makes a fresh copy over it (by makeCopy), dragged by its
    // centre while the source stays; at its release the zones it meets go to chooseZone (the
    // source's id standing for the tile), and the copy slides to the chosen zone's place or
    // back over its source, then copyLanded tells the exercise, which disposes of the copy.
    int addSource(View* source, std::function<View*(int id)> makeCopy);
    double copySlideSeconds = 0.4;
    Ease copyEase = Ease::BackOut;
    // Whether a press on that source makes a copy now (always, unless set).
    std::function<bool(int source)> sourceReady;
    // A zone takes a copy at its release, without a slide (copyLanded at once).
    bool copyTakenAtOnce = false;
    // Removes every tile from the area.
    void clear();
    // No tile takes a press any more (after the check); unlock arms them again.
    void lock();
    void unlock();

    // The tiles slide home, out of their zones, in that time; tiles and sources take presses again.
    void reset(double seconds);

    // The zone a released tile goes to, 0 for home, out of the zones it meets (in order).
    std::function<int(int tile, const QList<int>& hits)> chooseZone;
    // A pressed tile comes to the front; off, tiles keep their stacking order.
    bool raiseOnPress = true;
    // Where a tile taken by that zone stands, in the area's units; the zone's centre unless set.
    std::function<QPointF(int zone)> zonePlace;
    // The tiles to send home once `tile` has settled in `zone`.
    std::function<QList<int>(int tile, int zone)> pushOut;

    // For a game with rules of its own: a held tile's origin on the pointer, where it may go
    // (the area's units) from the moment it is picked up, and what its release does in place
    // of the zones.
    bool centred = false;
    std::function<QRectF(int tile)> boundsOf;
    std::function<void(int tile)> dropped;

    int count() const { return int(tiles_.size()); }
    View* tile(int id) const { return tiles_.value(id).view; }
    QPointF home(int id) const { return tiles_.value(id).home; }
    // The zone a tile stands in, 0 for none.
    int zoneOf(int id) const { return tiles_.value(id).zone; }
    // The tile a zone holds, -1 for none (the first, should several).
    int tileIn(int zone) const;
    // The tiles in that zone but `except`: a push-out rule where a zone holds one tile.
    QList<int> tenants(int zone, int except) const;
    // Every zone holds a tile and nothing moves.
    bool allZonesHeld() const;
    // A tile is held or on its way somewhere.
    bool isDrop() const;

    static constexpr double slideSeconds = 0.3;

signals:
    // A zone took a tile (at the release, before the slide).
    void assigned(int tile, int zone);
    // A press took a tile (out of its zone).
    void picked(int tile);
    // A tile ended its slide, into a zone or home (zone 0), its push-outs sent.
    void settled(int tile, int zone);
    // A copy of that source ended its slide, in the zone or back over its source (zone 0).
    void copyLanded(int source, int zone, View* copy);

private:
    struct Tile {
        QPointer<View> view;
        QPointF home;
        int zone = 0;
        bool moving = false;
        QMetaObject::Connection press;
    };
    void arm(int id);
    struct Source {
        QPointer<View> view;
        std::function<View*(int)> makeCopy;
        QMetaObject::Connection press;
    };
    void cancelDrag();
    void dragCopy(int source);
    void dropCopy(int source, View* copy);
    void dragHandler(int id);
    void dropHandler(int id);
    void checkPositions(int id, int zone);
    // Back to its place in the starting row, out of any zone.
    void finDrop(int id);
    void slide(int id, const QPointF& to, double seconds, std::function<void()> then = {});
    QRectF rectInArea(View* v) const;
    QList<int> standingNear(int id) const;

    Tweens& tweens_;
    QPointer<View> area_;
    QRectF bounds_;
    QList<QPointer<View>> zones_;
    QList<Tile> tiles_;
    QList<Source> sources_;
    QPointer<View> copy_;
    int copySource_ = -1;
    int copiesMoving_ = 0;
    Drag drag_;
    double topZ_ = 0;
};
