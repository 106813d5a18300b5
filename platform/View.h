#pragma once

#include "platform/paint/DeviceCopy.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTransform>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QTouchEvent;
class Picture;
namespace paint {
class KeptCoverage;
class LonePicture;
class ShadowPicture;
class StillLayer;
class TurnedLayer;
class UprightPicture;
}  // namespace paint

// A drop shadow drawn from a pre-blurred picture of the view (never a QGraphicsEffect, which
// re-blurs on every change). Blur and distance are in device pixels; the angle in degrees,
// 90 straight down, 45 down and right.
struct Shadow {
    QColor color{0xBE, 0xC1, 0xC5};
    double alpha = 1;
    double blur = 4;
    double angle = 45;
    double distance = 3;
    bool visible() const { return alpha > 0 && (blur > 0 || distance > 0); }
};

// A node of the display tree: made by name in views/, with named children, numbered states
// (from 1), width and height that scale it, alpha, a tint over its drawing and a shadow.
// It answers the mouse and touch only while something listens to it. How it is painted is
// decided in paint(); each way of painting keeps its state in its own unit (platform/paint/).
class View : public QGraphicsObject {
    Q_OBJECT
public:
    explicit View(const QString& name = {}, QGraphicsItem* parent = nullptr);
    ~View() override;

    QString name() const { return objectName(); }

    // --- Tree ---------------------------------------------------------------------------
    // Adds a child on top of its siblings; `states` lists the states it shows in (none: all).
    template <typename T>
    T* add(T* child, std::initializer_list<int> states = {})
    {
        addChildView(child, states);
        return child;
    }
    void addChildView(View* child, std::initializer_list<int> states = {});
    // A direct child by name, or a path of names ("validation.btValider"). Children that
    // belong to other states than the current one are not found.
    View* child(QStringView path) const;
    template <typename T>
    T* childAs(QStringView path) const { return qobject_cast<T*>(child(path)); }
    QList<View*> childViews() const;
    View* parentView() const;

    // --- States -------------------------------------------------------------------------
    void gotoState(int n);
    int state() const { return state_; }
    int stateCount() const { return stateCount_; }
    void setStateCount(int n) { stateCount_ = n; }
    // Runs after each state change (for drawings that change with the state).
    std::function<void(View&, int)> onState;

    // --- Geometry (in the parent's units) -----------------------------------------------
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScaleXY(double s) { setScaleXY(s, s); }
    void setScaleXY(double sx, double sy);
    double rotationDeg() const { return rot_; }
    void setRotationDeg(double deg);
    double rotationY() const { return rotY_; }
    void setRotationY(double deg);
    // Bounds of the drawing and of the children, in own units, untransformed.
    QRectF localBounds() const;
    // The same bounds where they stand on the stage.
    QRectF stageBounds() const { return mapRectToScene(localBounds()); }
    double naturalWidth() const { return localBounds().width(); }
    double naturalHeight() const { return localBounds().height(); }
    double width() const { return naturalWidth() * std::abs(sx_); }
    double height() const { return naturalHeight() * std::abs(sy_); }
    void setWidth(double w);
    void setHeight(double h);
    // Scales evenly so that the height becomes h (or the width w).
    void fitHeight(double h);
    void fitWidth(double w);
    double alpha() const { return opacity(); }
    void setAlpha(double a) { setOpacity(a); }

    // Visibility set by code; a child of another state stays hidden whatever this says.
    void setVisible(bool v);
    bool isVisible() const { return userVisible_; }

    // --- Tint ---------------------------------------------------------------------------
    void setTint(const QColor& c, double amount = 1);
    void removeTint() { setTint(tint_, 0); }
    QColor tintColor() const { return tint_; }
    double tintAmount() const { return tintAmount_; }
    // A colour of this view's drawing after its own tint and its ancestors'.
    QColor tinted(const QColor& c) const;

    // --- Shadow -------------------------------------------------------------------------
    void setShadow(const Shadow& s);
    const Shadow& shadow() const { return shadow_; }
    bool hasShadow() const { return shadowPicture_ != nullptr; }
    void clearShadow();

    // --- Mask: only the part of this drawing under the mask's drawing shows ----------------
    void setMask(View* mask);

    // --- Input --------------------------------------------------------------------------
    void setHandCursor(bool on);
    bool handCursor() const { return hand_; }
    // Off: a press anywhere on a child is a press of this view.
    void setMouseChildren(bool on);
    // Off: the view lets the mouse through to what lies beneath.
    void setMouseEnabled(bool on);
    bool mouseEnabled() const { return mouseOn_; }
    // On: the view takes every press made on it, listened to or not (veils).
    void setCatchesMouse(bool on) { catches_ = on; }
    // Extra margin around the drawing that still counts as a hit (large touch targets).
    void setHitMargin(double m);
    // Only presses inside this outline (own units) hit the view, not its whole bounding box:
    // slices of a disc overlap there. An empty path goes back to the box.
    void setHitPath(const QPainterPath& path);
    // Whether a press on the view would be taken now.
    bool takesPresses() const;
    // Where, on the stage, the last press that this view took began.
    QPointF pressScenePos() const { return pressScenePos_; }
    // On: touch points reach this view itself, and each one lifted inside it emits `tapped`,
    // even while other fingers are down elsewhere; the mouse events the system makes up from
    // a touch then press and click nothing, so that one tap counts once.
    void setTakesTouch(bool on);
    bool takesTouch() const { return touch_; }

    // Something this view or a child draws has changed (text, state, tint): the shadow and
    // the cached bounds are made again.
    virtual void contentChanged();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // --- Painting: paint() chooses the way, platform/paint/ holds each ----------------------
    // On: the view draws its descendants from one picture kept at whole device pixels, and a
    // change in a descendant (tint, colour, opacity) draws again only the part of the picture
    // under the child of this view that holds it: many children of which few change at a time
    // (a grid of cells) then cost one blit a frame.
    void setStillLayer(bool on);
    // Off: the view draws itself at every paint instead of from a device pixmap, for drawings
    // that change at every frame or that keep pictures of their own.
    void setDeviceCache(bool on);

    // Whether this view's drawing alone paints every pixel of `device` opaquely, drawn through
    // `view` (the window's transform from the stage).
    bool coversOpaquely(const QTransform& view, const QRect& device) const;

    // Before a frame of `scene` drawn through `view` with `hints`, for the views that show
    // within `device`: those drawn from one picture alone that moved, turned or grew since they
    // were last drawn get their picture as the device shows it made anew on the helper threads;
    // those drawn from their turned layer, with no children, get that layer's picture made there
    // when it is stale (shown for the first time, or changed); and the one-colour descendants of
    // a still layer that fades get their coverage kept there. The helpers take these in the
    // order the stage paints them, while the frame draws what lies beneath; each view waits for
    // its own picture when it is drawn.
    static void preparePictures(const QGraphicsScene* scene, const QTransform& view, const QRect& device,
                                QPainter::RenderHints hints);
    // Waits for the pictures being made for this frame (the end of a frame calls it), taking
    // those no helper has begun.
    static void finishPictures();

    // How this view is painted now, and why: the one place that chooses the way.
    void paint(QPainter* p, const QStyleOptionGraphicsItem* opt, QWidget* w) override;

    // --- Drawing the tree (for views that draw a subtree, and the ways of painting) ----------
    // Paints this view's own drawing and its descendants' in its own units; with `shadows` the
    // descendants' shadows too (never its own).
    void renderTree(QPainter* p, bool shadows = false);
    // The own drawing alone, through its mask or from its kept coverage.
    void renderOwn(QPainter* p);
    // `child`'s subtree in this view's units, at its opacity, with its shadow when `shadows`.
    void renderChild(QPainter* p, View* child, bool shadows);
    // This view's drawing and its descendants' as a shadow sees them, into `into`: only the
    // coverage counts, so a descendant that would fall on pixels already opaque is left out.
    void renderSilhouette(QPainter* p, const QImage& into);
    // This view's drawing and its shown descendants' with their shadows, in the units of `into`.
    QRectF treeBounds(const View* into) const;

signals:
    void pressed(View* v);
    void released(View* v);
    void clicked(View* v);
    // The pointer grab that a press gave this view ended without a release (another grab,
    // a cancelled touch).
    void grabLost(View* v);
    void tapped(View* v);

protected:
    // The view's own drawing, in its own units.
    virtual QRectF contentRect() const { return {}; }
    virtual void paintContent(QPainter*) {}
    // A rectangle of the own drawing painted opaquely whatever lies beneath (own units).
    virtual QRectF opaqueRect() const { return {}; }
    // True when the own drawing already holds the descendants' (one picture of them): they are
    // then never drawn apart from it, in a turned ancestor's picture or a shadow either.
    virtual bool drawsDescendants() const { return false; }
    // The one opaque colour the own drawing is made of, before tints, if it has only one: a
    // still layer then keeps its coverage and refills it when the tint changes.
    virtual QColor soleColour() const { return {}; }
    // The own drawing as paintContent draws it, holding copies of all it reads, so that a helper
    // thread may draw it while the view lives on; empty for a drawing that cannot be drawn so.
    virtual std::function<void(QPainter*)> detachedContent() const { return {}; }
    // Whether the own drawing is text, drawn from fonts.
    virtual bool drawsText() const { return false; }
    // True when the own drawing is cheaper to paint afresh at each frame than to blit from a
    // device picture (a plain opaque rectangle: a fill only writes its pixels, a blit reads them
    // as well).
    virtual bool fillsCheaperThanBlit() const { return false; }
    // Keeps a device picture of the own drawing or not, after anything that decides it changed.
    void applyCacheMode();

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // The turned view that draws this one (or this one itself) must draw its picture again;
    // `from`, a child of this view, names where the change lies when it is that child's own.
    void layerStale(const View* from = nullptr);
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    bool sceneEvent(QEvent* e) override;

private:
    // Touch points for a view that takes them: true when the event was one.
    bool touchEvent(QEvent* e);
    void touchPoints(QTouchEvent* e);

    void applyTransform();
    void applyVisibility();
    void invalidateGeometry();
    QRectF shadowMargins() const;
    QRectF paintedRect() const;  // own drawing plus the children a shadow covers
    void paintShadow(QPainter* p);
    // Whether, drawing its subtree itself through `device` and neither as a still layer nor from
    // one picture alone, it draws a copy of it in the device's orientation (quarter-turned on the
    // device, under a quarter-turned ancestor).
    bool drawsUpright(const QTransform& device) const;
    // Whether, drawing its subtree itself through `device`, it draws it from its turned layer
    // (paint()'s last way) rather than as a still layer, one picture alone or an upright copy.
    bool drawsFromTurnedLayer(const QTransform& device) const;
    // The view's scale on `device` without its turn, as its turned layer is drawn; 0 when its
    // transform cannot be undone.
    double turnedScale(const QTransform& device) const;

    // --- How this view is painted (paint() chooses; see there) ----------------------------------
    // Whether it draws its subtree itself rather than each descendant drawing itself, and why.
    bool shouldDrawSubtree() const;
    // Draws its subtree itself or not, as shouldDrawSubtree says now.
    void relayer();
    // Draws its subtree itself or not, inside a view that does (`insideLayer`) or not, then the
    // same for its descendants: the ways of painting that go off drop their state.
    void applyLayering(bool insideLayer);
    void applyStillLayer();
    void applyUnseen();
    bool oddQuarterTurn() const;  // by 90 or 270 degrees
    // The own drawing and every shown descendant's with its shadow, when it draws its subtree.
    QRectF subtreeBounds() const;
    // The pictures of its subtree it keeps must be drawn again.
    void subtreeStale();
    // The one picture this subtree shows when nothing else in it draws (with the opacity of
    // the views between), or null.
    const Picture* lonePicture(double& opacity) const;
    bool paintKeptCoverage(QPainter* p);
    // The jobs preparePictures hands the helpers for this view (see there), counting in `lones`
    // those of a lone picture.
    void jobsFor(const QTransform& view, const QRect& device, QPainter::RenderHints hints,
                 std::vector<paint::HelperCopies::Job>& jobs, int& lones);
    // For `layer`, a still layer that fades, drawn through `view` with `hints`: the jobs that
    // keep the coverage of the descendants of one colour under this view that have none kept.
    void keepCoverageAhead(const View* layer, const QTransform& view, QPainter::RenderHints hints,
                           std::vector<paint::HelperCopies::Job>& jobs);

    int state_ = 1;
    int stateCount_ = 1;
    std::vector<int> states_;  // the states this view shows in (empty: all)
    bool userVisible_ = true;
    double sx_ = 1, sy_ = 1, rot_ = 0, rotY_ = 0;
    QColor tint_{Qt::white};
    double tintAmount_ = 0;
    Shadow shadow_;
    mutable QRectF boundsCache_;
    mutable bool boundsDirty_ = true;
    mutable QRectF subtreeRect_;
    mutable bool subtreeRectDirty_ = true;
    QPointer<View> mask_;
    QPointer<View> maskFor_;  // the view this one masks
    bool hand_ = false, mouseChildren_ = true, mouseOn_ = true, catches_ = false;
    double hitMargin_ = 0;
    QPainterPath hitPath_;
    bool pressInside_ = false;
    QPointF pressScenePos_;
    bool touch_ = false;
    std::vector<int> touchIds_;  // the points pressed inside, still down

    // Ways of painting: what was asked, what the tree makes of it, and a handle to the state of
    // each way that is on for this view.
    bool deviceCache_ = true;
    bool stillLayer_ = false;
    bool drawsSubtree_ = false;     // in one of the ways below
    bool drawnByAncestor_ = false;  // an ancestor draws its subtree, this view with it
    bool drawnByStill_ = false;     // ... and that ancestor is a still layer
    std::unique_ptr<paint::ShadowPicture> shadowPicture_;  // while it has a shadow
    std::unique_ptr<paint::StillLayer> still_;        // a still layer that draws its subtree
    std::unique_ptr<paint::LonePicture> lone_;        // showing one picture alone
    std::unique_ptr<paint::UprightPicture> upright_;  // upright under a quarter-turned ancestor
    std::unique_ptr<paint::TurnedLayer> turned_;      // turned, flipped or shadowed
    std::unique_ptr<paint::KeptCoverage> coverage_;   // one colour, drawn by a still layer
};
