#include "platform/View.h"

#include "platform/Picture.h"
#include "platform/Shape.h"
#include "platform/paint/KeptCoverage.h"
#include "platform/paint/LonePicture.h"
#include "platform/paint/Resample.h"
#include "platform/paint/ShadowPicture.h"
#include "platform/paint/StillLayer.h"
#include "platform/paint/TurnedLayer.h"
#include "platform/paint/UprightPicture.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace {

// Turned by 90 or 270 degrees on the device, scaled or not.
bool quarterTurned(const QTransform& t) { return std::abs(t.m11()) < 1e-9 && std::abs(t.m22()) < 1e-9; }

// The views that draw their subtree themselves, for the work a frame can do for them beforehand.
std::unordered_set<View*>& subtreeDrawers()
{
    // Never destroyed: a view may outlive the statics at exit.
    static auto* views = new std::unordered_set<View*>;
    return *views;
}

}  // namespace

View::View(const QString& name, QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Each view's drawing is kept as a device pixmap: moving or fading it is then one blit,
    // and only a change of its drawing, scale or turn draws it again.
    setCacheMode(DeviceCoordinateCache);
    setFlag(ItemSendsGeometryChanges, true);
    if (const View* p = parentView(); p && (p->drawsSubtree_ || p->drawnByAncestor_))
        applyLayering(true);
}

View::~View() { subtreeDrawers().erase(this); }

// ---------------------------------------------------------------------------------------- tree

void View::addChildView(View* child, std::initializer_list<int> states)
{
    child->states_.assign(states.begin(), states.end());
    child->setParentItem(this);
    for (int s : states)
        stateCount_ = std::max(stateCount_, s);
    if (!mouseChildren_)
        child->setMouseEnabled(false);
    child->applyVisibility();
    invalidateGeometry();
}

View* View::child(QStringView path) const
{
    const View* at = this;
    for (QStringView part : path.split(u'.')) {
        const View* found = nullptr;
        for (QGraphicsItem* item : at->childItems()) {
            auto* v = qobject_cast<View*>(item->toGraphicsObject());
            if (!v || v->objectName() != part)
                continue;
            if (!v->states_.empty() && std::find(v->states_.begin(), v->states_.end(), at->state_) == v->states_.end())
                continue;
            found = v;
            break;
        }
        if (!found)
            return nullptr;
        at = found;
    }
    return const_cast<View*>(at);
}

QList<View*> View::childViews() const
{
    QList<View*> out;
    for (QGraphicsItem* item : childItems())
        if (auto* v = qobject_cast<View*>(item->toGraphicsObject()))
            out.append(v);
    return out;
}

View* View::parentView() const
{
    return parentItem() ? qobject_cast<View*>(parentItem()->toGraphicsObject()) : nullptr;
}

// -------------------------------------------------------------------------------------- states

void View::gotoState(int n)
{
    state_ = n;
    stateCount_ = std::max(stateCount_, n);
    for (View* c : childViews())
        c->applyVisibility();
    if (onState)
        onState(*this, n);
    contentChanged();
}

void View::applyVisibility()
{
    bool inState = true;
    if (View* p = parentView(); p && !states_.empty())
        inState = std::find(states_.begin(), states_.end(), p->state_) != states_.end();
    QGraphicsItem::setVisible(userVisible_ && inState && !maskFor_);
}

void View::setVisible(bool v)
{
    if (v == userVisible_)
        return;  // a turning card is told its side at every frame: its picture stays
    userVisible_ = v;
    applyVisibility();
    if (View* p = parentView())
        p->invalidateGeometry();
}

// ------------------------------------------------------------------------------------ geometry

void View::setScaleX(double s) { sx_ = s; applyTransform(); }
void View::setScaleY(double s) { sy_ = s; applyTransform(); }
void View::setScaleXY(double sx, double sy) { sx_ = sx; sy_ = sy; applyTransform(); }
void View::setRotationDeg(double deg)
{
    const bool wasOdd = oddQuarterTurn();
    rot_ = deg;
    applyTransform();
    if (wasOdd != oddQuarterTurn())
        for (View* c : childViews())
            c->applyLayering(drawsSubtree_ || drawnByAncestor_);
}
void View::setRotationY(double deg) { rotY_ = deg; applyTransform(); }

void View::applyTransform()
{
    QTransform t;
    t.rotate(rot_);
    if (rotY_ != 0)
        t.rotate(rotY_, Qt::YAxis);
    t.scale(sx_, sy_);
    setTransform(t);
    relayer();
    if (View* p = parentView())
        p->invalidateGeometry();
}

QRectF View::localBounds() const
{
    if (!boundsDirty_)
        return boundsCache_;
    QRectF r = contentRect();
    for (QGraphicsItem* item : childItems()) {
        auto* v = qobject_cast<View*>(item->toGraphicsObject());
        if (!v || !v->isVisibleTo(this))
            continue;
        const QRectF cb = v->localBounds();
        if (cb.isNull())
            continue;
        const QRectF mapped = v->mapRectToParent(cb);
        r = r.isNull() ? mapped : r.united(mapped);
    }
    boundsCache_ = r;
    boundsDirty_ = false;
    return r;
}

void View::setWidth(double w)
{
    const double n = naturalWidth();
    if (n > 0)
        setScaleX(w / n);
}

void View::setHeight(double h)
{
    const double n = naturalHeight();
    if (n > 0)
        setScaleY(h / n);
}

void View::fitHeight(double h)
{
    const double n = naturalHeight();
    if (n > 0)
        setScaleXY(h / n);
}

void View::fitWidth(double w)
{
    const double n = naturalWidth();
    if (n > 0)
        setScaleXY(w / n);
}

void View::invalidateGeometry()
{
    boundsDirty_ = true;
    if (drawsSubtree_) {
        prepareGeometryChange();
        subtreeRectDirty_ = true;
        subtreeStale();
        update();
    }
    if (shadowPicture_ || !mouseChildren_) {
        if (shadowPicture_)
            shadowPicture_->setStale();
        prepareGeometryChange();
        update();
    }
    if (View* p = parentView())
        p->invalidateGeometry();
}

void View::contentChanged()
{
    coverage_.reset();
    prepareGeometryChange();
    update();
    invalidateGeometry();
    if (maskFor_)
        maskFor_->update();
}

// ---------------------------------------------------------------------------------------- tint

void View::setTint(const QColor& c, double amount)
{
    tint_ = c;
    tintAmount_ = std::clamp(amount, 0.0, 1.0);
    if (drawnByStill_) {
        layerStale();  // the still layer draws this part again, and asks for it to be shown
        return;
    }
    update();
    // Children draw through this tint too.
    const QList<QGraphicsItem*> children = childItems();  // one list: both iterators from it
    std::vector<QGraphicsItem*> stack(children.begin(), children.end());
    while (!stack.empty()) {
        QGraphicsItem* it = stack.back();
        stack.pop_back();
        it->update();
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
            v->subtreeStale();
        for (QGraphicsItem* c2 : it->childItems())
            stack.push_back(c2);
    }
    layerStale();
}

QColor View::tinted(const QColor& c) const
{
    double r = c.redF(), g = c.greenF(), b = c.blueF();
    for (const View* v = this; v; v = v->parentView()) {
        if (v->tintAmount_ <= 0)
            continue;
        const double a = v->tintAmount_;
        r = r * (1 - a) + v->tint_.redF() * a;
        g = g * (1 - a) + v->tint_.greenF() * a;
        b = b * (1 - a) + v->tint_.blueF() * a;
    }
    QColor out = QColor::fromRgbF(float(r), float(g), float(b), c.alphaF());
    return out;
}

// -------------------------------------------------------------------------------------- shadow

void View::setShadow(const Shadow& s)
{
    prepareGeometryChange();
    shadow_ = s;
    if (!s.visible())
        shadowPicture_.reset();
    else if (shadowPicture_)
        shadowPicture_->setStale();
    else
        shadowPicture_ = std::make_unique<paint::ShadowPicture>();
    boundsDirty_ = true;
    update();
    relayer();
}

void View::clearShadow()
{
    Shadow none;
    none.alpha = 0;
    none.blur = 0;
    none.distance = 0;
    none.angle = 0;
    setShadow(none);
}

QRectF View::paintedRect() const
{
    if (drawsSubtree_)
        return subtreeBounds();
    return hasShadow() || !mouseChildren_ ? localBounds() : contentRect();
}

QRectF View::shadowMargins() const
{
    if (!hasShadow())
        return {};
    const double s = scene() ? paint::scaleOf(sceneTransform()) : 1.0;
    const double m = (shadow_.blur * 2 + shadow_.distance + 2) / s;
    return QRectF(-m, -m, 2 * m, 2 * m);
}

void View::setMask(View* mask)
{
    mask_ = mask;
    if (mask) {
        mask->maskFor_ = this;  // the mask's changes repaint this view
        mask->QGraphicsItem::setVisible(false);
    }
    update();
}

// --------------------------------------------------------------------------------------- input

void View::setHandCursor(bool on)
{
    hand_ = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void View::setMouseChildren(bool on)
{
    prepareGeometryChange();
    mouseChildren_ = on;
    for (View* c : childViews())
        c->setMouseEnabled(on);
    invalidateGeometry();
    applyCacheMode();
}

void View::setMouseEnabled(bool on)
{
    mouseOn_ = on;
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    applyUnseen();
}

void View::applyUnseen()
{
    // Drawn by a still layer and never pressed: Qt need not visit it when it paints, nor look
    // for it under the pointer.
    setFlag(ItemHasNoContents, drawnByStill_ && !mouseOn_ && !touch_);
}

void View::setHitMargin(double m)
{
    prepareGeometryChange();
    hitMargin_ = m;
    applyCacheMode();
}

bool View::takesPresses() const
{
    if (!mouseOn_ || !isEnabled() || !QGraphicsItem::isVisible())
        return false;
    if (catches_)
        return true;
    static const QMetaMethod p = QMetaMethod::fromSignal(&View::pressed);
    static const QMetaMethod r = QMetaMethod::fromSignal(&View::released);
    static const QMetaMethod c = QMetaMethod::fromSignal(&View::clicked);
    return isSignalConnected(p) || isSignalConnected(r) || isSignalConnected(c);
}

QVariant View::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A child that moves changes the bounds of every view around it.
    if (change == ItemPositionHasChanged) {
        if (View* p = parentView())
            p->invalidateGeometry();
    } else if (change == ItemOpacityHasChanged) {
        if (View* p = parentView())
            p->layerStale(this);  // a turned view's own fading is the painter's
    } else if (change == ItemParentHasChanged) {
        const View* p = parentView();
        applyLayering(p && (p->drawsSubtree_ || p->drawnByAncestor_));
    } else if (change == ItemChildRemovedChange || change == ItemChildAddedChange) {
        invalidateGeometry();
    }
    return QGraphicsObject::itemChange(change, value);
}

void View::setTakesTouch(bool on)
{
    touch_ = on;
    touchIds_.clear();
    setAcceptTouchEvents(on);
    applyUnseen();
}

bool View::touchEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!touch_)
            return false;
        touchPoints(static_cast<QTouchEvent*>(e));
        return true;
    default:
        return false;
    }
}

void View::touchPoints(QTouchEvent* e)
{
    e->accept();
    if (e->type() == QEvent::TouchCancel) {
        touchIds_.clear();
        return;
    }
    QPointer<View> self(this);
    for (const QEventPoint& p : e->points()) {
        const bool inside = shape().contains(mapFromScene(p.scenePosition()));
        if (p.state() == QEventPoint::Pressed && inside) {
            touchIds_.push_back(p.id());
        } else if (p.state() == QEventPoint::Released && std::erase(touchIds_, p.id()) && inside && isEnabled()) {
            emit tapped(this);
            if (!self)
                return;
        }
    }
}

void View::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    if (touch_ && e->source() != Qt::MouseEventNotSynthesized) {
        e->accept();  // the touch itself has been seen
        return;
    }
    if (!takesPresses() || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    e->accept();
    pressInside_ = true;
    pressScenePos_ = e->scenePos();
    emit pressed(this);
}

void View::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    if (touch_ && e->source() != Qt::MouseEventNotSynthesized)
        return;
    QPointer<View> self(this);
    const bool inside = pressInside_ && shape().contains(e->pos());
    pressInside_ = false;
    emit released(this);
    if (self && inside && takesPresses())
        emit clicked(this);
}

bool View::sceneEvent(QEvent* e)
{
    if (touchEvent(e))
        return true;
    // The release ends the press first; a grab still held here was taken away.
    if (e->type() == QEvent::UngrabMouse && pressInside_) {
        pressInside_ = false;
        emit grabLost(this);
    }
    return QGraphicsObject::sceneEvent(e);
}

// ----------------------------------------------------------------------------- bounds and hits

QRectF View::boundingRect() const
{
    QRectF r = paintedRect();
    if (hitMargin_ > 0)
        r.adjust(-hitMargin_, -hitMargin_, hitMargin_, hitMargin_);
    if (hasShadow()) {
        const QRectF m = shadowMargins();
        r.adjust(m.left(), m.top(), m.right() + std::abs(shadow_.distance), m.bottom() + std::abs(shadow_.distance));
    }
    // Whole device pixels wide and high: Qt sizes a device cache by rounding both edges, so a
    // fractional size would flip by a pixel as the view moves and redraw it at every flip. A view
    // its ancestor draws keeps no cache, and the ancestor keeps its bounds: a pixel measured while
    // it is shrunk to nothing would stay a thousand units once it has grown.
    if (scene() && !drawnByAncestor_ && rot_ == 0 && rotY_ == 0 && !r.isEmpty()) {
        const QTransform t = sceneTransform();
        const double sx = std::max(1e-3, std::hypot(t.m11(), t.m12())), sy = std::max(1e-3, std::hypot(t.m21(), t.m22()));
        r.setWidth(std::ceil(r.width() * sx) / sx);
        r.setHeight(std::ceil(r.height() * sy) / sy);
    }
    return r;
}

void View::setHitPath(const QPainterPath& path)
{
    prepareGeometryChange();
    hitPath_ = path;
}

QPainterPath View::shape() const
{
    if (!hitPath_.isEmpty())
        return hitPath_;
    QRectF r = mouseChildren_ ? contentRect() : localBounds();
    if (hitMargin_ > 0)
        r.adjust(-hitMargin_, -hitMargin_, hitMargin_, hitMargin_);
    QPainterPath path;
    path.addRect(r);
    return path;
}

// ------------------------------------------------------------------------------------ painting

// How this view is painted now, and why: the one place that chooses among the ways of painting
// (platform/paint/). Each way keeps its state in its own unit, held here only while it is on.
void View::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The ancestor that draws its subtree itself draws this view in its picture.
    if (drawnByAncestor_)
        return;
    if (shadowPicture_)
        paintShadow(p);
    // Its own drawing alone: Qt keeps it as a device pixmap or has it drawn afresh at each paint
    // (applyCacheMode says which).
    if (!drawsSubtree_) {
        renderOwn(p);
        return;
    }
    // It draws its subtree itself (shouldDrawSubtree says why).
    const QRectF bounds = subtreeBounds();
    if (still_) {
        // Fading: each descendant fades on its own, as when each draws itself.
        if (p->opacity() < 1) {
            renderTree(p, true);
            return;
        }
        // Upright on the device: one picture at the device's pixels, its stale parts drawn again.
        if (still_->paint(p, *this, bounds)) {
            turned_.reset();
            upright_.reset();
            lone_.reset();
            return;
        }
        still_->drop();
    }
    // One picture and nothing else: that picture itself, one resampling at every change of
    // scale where a picture of it would be two.
    double alpha = 1;
    if (const Picture* pic = lonePicture(alpha)) {
        turned_.reset();
        upright_.reset();
        if (!lone_)
            lone_ = std::make_unique<paint::LonePicture>();
        lone_->paint(p, *pic, pic->itemTransform(this) * p->worldTransform(), alpha);
        return;
    }
    lone_.reset();
    const double s = turnedScale(p->worldTransform());
    if (s == 0 || bounds.isEmpty())
        return;
    // A quarter turn on the device (under a quarter-turned ancestor), with no shadow or flip of
    // its own: a copy in the device's orientation, blitted while it moves.
    if (drawsUpright(p->worldTransform())) {
        turned_.reset();
        if (!upright_)
            upright_ = std::make_unique<paint::UprightPicture>();
        upright_->paint(p, *this, bounds);
        return;
    }
    // Turned, flipped or shadowed: one picture at the view's scale on the device, drawn turned.
    upright_.reset();
    if (!turned_)
        turned_ = std::make_unique<paint::TurnedLayer>();
    turned_->paint(p, *this, bounds, s);
}

void View::relayer()
{
    if (drawsSubtree_ != (!drawnByAncestor_ && shouldDrawSubtree()))
        applyLayering(drawnByAncestor_);
}

bool View::shouldDrawSubtree() const
{
    // A still layer, a flip, a turn by other than quarters, or a shadow of its own (under which
    // the view fades with its picture): the descendants' device pixmaps would each be drawn again
    // at every frame. A quarter turn draws no picture of its own.
    const double quarters = rot_ / 90;
    if (stillLayer_ || rotY_ != 0 || hasShadow() || std::abs(quarters - std::round(quarters)) > 1e-9)
        return true;
    // Qt keeps a device pixmap under a quarter turn only while nothing scales it: each child of
    // a quarter-turned view keeps its own upright picture. A view of one picture draws it itself.
    const View* p = parentView();
    double alpha = 1;
    return (p && p->oddQuarterTurn()) || lonePicture(alpha);
}

void View::applyCacheMode()
{
    // A plain holder draws nothing of its own: a device pixmap of it, as large as its children
    // when it takes their presses, would be a transparent blit at every frame.
    const bool plain = typeid(*this) == typeid(View);
    const CacheMode mode = drawsSubtree_ || drawnByAncestor_ || plain || fillsCheaperThanBlit() || !deviceCache_
                               ? NoCache
                               : DeviceCoordinateCache;
    if (cacheMode() != mode)
        setCacheMode(mode);
}

void View::setDeviceCache(bool on)
{
    deviceCache_ = on;
    applyCacheMode();
}

void View::setStillLayer(bool on)
{
    stillLayer_ = on;
    applyStillLayer();
    subtreeStale();
    relayer();
    update();
}

void View::applyStillLayer()
{
    const bool on = drawsSubtree_ && stillLayer_;
    if (on == bool(still_))
        return;
    still_.reset(on ? new paint::StillLayer : nullptr);
    subtreeRectDirty_ = true;  // its children's parts are measured with the bounds
}

bool View::coversOpaquely(const QTransform& view, const QRect& device) const
{
    if (!QGraphicsItem::isVisible() || effectiveOpacity() < 1 || mask_ || drawsSubtree_ || drawnByAncestor_)
        return false;
    const QRectF own = opaqueRect();
    const QTransform t = sceneTransform() * view;
    if (own.isEmpty() || t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    // Only the pixels the drawing covers whole: its antialiased edges let the backdrop through.
    const QRectF d = t.mapRect(own);
    const QPoint from(int(std::ceil(d.left() - 1e-6)), int(std::ceil(d.top() - 1e-6)));
    const QPoint to(int(std::floor(d.right() + 1e-6)) - 1, int(std::floor(d.bottom() + 1e-6)) - 1);
    return QRect(from, to).contains(device);
}

void View::paintShadow(QPainter* p)
{
    // A view that draws nothing but its own drawing, through its turned layer: its shadow falls
    // from that layer's picture, made first, rather than from a second drawing of it.
    paint::ShadowPicture::Own own;
    if (shadowPicture_->stale(p->worldTransform()) && rotY_ == 0 && childItems().isEmpty() &&
        drawsFromTurnedLayer(p->worldTransform())) {
        const double s = turnedScale(p->worldTransform());
        const QRectF bounds = subtreeBounds();
        if (s > 0 && !bounds.isEmpty()) {
            if (!turned_)
                turned_ = std::make_unique<paint::TurnedLayer>();
            own = {turned_->picture(p, *this, bounds, s), s, bounds};
        }
    }
    shadowPicture_->paint(p, *this, shadow_, own);
}

bool View::drawsUpright(const QTransform& device) const { return quarterTurned(device) && !hasShadow() && rotY_ == 0; }

bool View::drawsFromTurnedLayer(const QTransform& device) const
{
    double alpha = 1;
    return drawsSubtree_ && !stillLayer_ && !lonePicture(alpha) && !drawsUpright(device);
}

double View::turnedScale(const QTransform& device) const
{
    bool invertible = false;
    const QTransform own = transform().inverted(&invertible);
    if (!invertible)
        return 0;
    const QTransform unturned = QTransform::fromScale(sx_, sy_) * own * device;
    return std::max({1e-3, std::hypot(unturned.m11(), unturned.m12()), std::hypot(unturned.m21(), unturned.m22())});
}

namespace {

// Whether every pixel of `r` that lies in `img` is opaque: drawing over them as a view draws
// leaves their alpha as it is.
bool opaqueWithin(const QImage& img, const QRect& r)
{
    const QRect in = r & img.rect();
    for (int y = in.top(); y <= in.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = in.left(); x <= in.right(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

}  // namespace

void View::renderSilhouette(QPainter* p, const QImage& into)
{
    renderOwn(p);
    if (drawsDescendants())
        return;
    const QTransform base = p->worldTransform();
    for (QGraphicsItem* item : childItems()) {
        auto* v = qobject_cast<View*>(item->toGraphicsObject());
        if (!v || !v->isVisibleTo(this) || v->opacity() <= 0)
            continue;
        const QTransform t = v->itemTransform(this) * base;
        // A pixel of margin for antialiased edges, and one more.
        if (opaqueWithin(into, t.mapRect(v->localBounds()).toAlignedRect().adjusted(-2, -2, 2, 2)))
            continue;
        p->save();
        p->setWorldTransform(t);
        p->setOpacity(p->opacity() * v->opacity());
        v->renderSilhouette(p, into);
        p->restore();
    }
}

void View::renderTree(QPainter* p, bool shadows)
{
    renderOwn(p);
    if (drawsDescendants())
        return;
    for (QGraphicsItem* item : childItems()) {
        auto* v = qobject_cast<View*>(item->toGraphicsObject());
        if (v && v->isVisibleTo(this) && v->opacity() > 0)
            renderChild(p, v, shadows);
    }
}

void View::renderOwn(QPainter* p)
{
    if (mask_) {
        p->save();
        if (auto* m = qobject_cast<Shape*>(mask_.data()))
            p->setClipPath(mapFromItem(m, m->outline()), Qt::IntersectClip);
        paintContent(p);
        p->restore();
    } else if (!drawnByStill_ || !paintKeptCoverage(p)) {
        paintContent(p);
    }
}

bool View::paintKeptCoverage(QPainter* p)
{
    const QColor sole = soleColour();
    if (!sole.isValid())
        return false;
    if (!coverage_)
        coverage_ = std::make_unique<paint::KeptCoverage>();
    return coverage_->paint(p, contentRect(), tinted(sole).rgba(), [this](QPainter* ip) { paintContent(ip); });
}

void View::renderChild(QPainter* p, View* child, bool shadows)
{
    const QTransform base = p->worldTransform();
    p->save();
    p->setWorldTransform(child->itemTransform(this) * base);
    p->setOpacity(p->opacity() * child->opacity());
    if (shadows && child->shadowPicture_)
        child->paintShadow(p);
    child->renderTree(p, shadows);
    p->restore();
}

// -------------------------------------------------------------------------- drawing the subtree

bool View::oddQuarterTurn() const
{
    const double quarters = rot_ / 90;
    return std::abs(quarters - std::round(quarters)) <= 1e-9 && std::lround(quarters) % 2 != 0;
}

void View::applyLayering(bool insideLayer)
{
    const bool draws = !insideLayer && shouldDrawSubtree();
    if (draws != drawsSubtree_) {
        prepareGeometryChange();
        drawsSubtree_ = draws;
        if (draws)
            subtreeDrawers().insert(this);
        else
            subtreeDrawers().erase(this);
        subtreeRectDirty_ = true;
        turned_.reset();
        upright_.reset();
        lone_.reset();
        still_.reset();
        applyStillLayer();
    }
    if (insideLayer != drawnByAncestor_) {
        drawnByAncestor_ = insideLayer;
        update();
    }
    const View* drawer = drawnByAncestor_ ? parentView() : nullptr;
    while (drawer && !drawer->drawsSubtree_)
        drawer = drawer->parentView();
    drawnByStill_ = drawer && drawer->stillLayer_;
    if (!drawnByStill_)
        coverage_.reset();
    applyUnseen();
    applyCacheMode();
    for (View* c : childViews())
        c->applyLayering(drawsSubtree_ || drawnByAncestor_);
}

void View::subtreeStale()
{
    if (turned_)
        turned_->setStale();
    if (upright_)
        upright_->setStale();
    if (still_)
        still_->setStale();
}

void View::layerStale(const View* from)
{
    const View* below = from;  // the drawing view's child that holds the change
    for (View* v = this; v; below = v, v = v->parentView()) {
        if (!v->drawsSubtree_)
            continue;
        if (v->still_ && below && !v->still_->stale()) {
            v->update(v->still_->partStale(*v, below, !v->subtreeRectDirty_));
        } else {
            v->subtreeStale();
            v->update();
        }
        return;
    }
}

QRectF View::treeBounds(const View* into) const
{
    QRectF r = mapRectToItem(into, boundingRect());
    std::vector<const View*> stack{this};
    while (!stack.empty()) {
        const View* at = stack.back();
        stack.pop_back();
        for (View* c : at->childViews()) {
            if (!c->isVisibleTo(this))
                continue;
            const QRectF b = c->mapRectToItem(into, c->boundingRect());
            r = r.isNull() ? b : r.united(b);
            stack.push_back(c);
        }
    }
    return r;
}

QRectF View::subtreeBounds() const
{
    if (!subtreeRectDirty_)
        return subtreeRect_;
    // The own drawing and every shown descendant with its shadow.
    QRectF r = contentRect();
    if (still_)
        still_->clearParts();
    for (View* c : childViews()) {
        if (!c->isVisibleTo(this))
            continue;
        const QRectF b = c->treeBounds(this);
        if (still_)
            still_->addPart(c, b);
        r = r.isNull() ? b : r.united(b);
    }
    subtreeRect_ = r;
    subtreeRectDirty_ = false;
    return r;
}

const Picture* View::lonePicture(double& opacity) const
{
    if (!contentRect().isEmpty() || drawsDescendants())
        return nullptr;
    const Picture* found = nullptr;
    std::vector<std::pair<const View*, double>> stack{{this, 1.0}};
    while (!stack.empty()) {
        const auto [at, alpha] = stack.back();
        stack.pop_back();
        for (View* c : at->childViews()) {
            if (!c->isVisibleTo(this) || c->opacity() <= 0)
                continue;
            if (c->hasShadow() || c->mask_)
                return nullptr;
            if (auto* pic = qobject_cast<const Picture*>(c); pic && !found && c->childItems().isEmpty()) {
                found = pic;
                opacity = alpha * c->opacity();
            } else if (typeid(*c) == typeid(View)) {
                stack.emplace_back(c, alpha * c->opacity());
            } else {
                return nullptr;
            }
        }
    }
    return found;
}

namespace {

// Where a view lies in the order the stage paints: its top-level view's place, then its place
// among its siblings at each level down. Helpers take the pictures of the frame in this order.
std::vector<double> paintOrder(const QGraphicsItem* item)
{
    std::vector<double> at;
    for (; item->parentItem(); item = item->parentItem())
        at.push_back(double(item->parentItem()->childItems().indexOf(item)));
    at.push_back(item->zValue());
    std::reverse(at.begin(), at.end());
    return at;
}

}  // namespace

void View::preparePictures(const QGraphicsScene* scene, const QTransform& view, const QRect& device,
                           QPainter::RenderHints hints)
{
    paint::HelperCopies::finish();
    // Each view's jobs, with its place in the painting order.
    struct Jobs {
        const View* view;
        std::vector<paint::HelperCopies::Job> jobs;
    };
    std::vector<Jobs> all;
    size_t count = 0;
    int lones = 0;
    for (View* v : subtreeDrawers()) {
        if (v->scene() != scene || !v->QGraphicsItem::isVisible() || v->effectiveOpacity() <= 0)
            continue;
        Jobs mine{v, {}};
        v->jobsFor(view, device, hints, mine.jobs, lones);
        if (!mine.jobs.empty()) {
            count += mine.jobs.size();
            all.push_back(std::move(mine));
        }
    }
    // One lone picture alone is drawn straight onto the device, as it would be without this.
    if (count < 2 && !(count == 1 && lones == 0))
        return;
    std::vector<std::pair<std::vector<double>, size_t>> order;
    for (size_t i = 0; i < all.size(); ++i)
        order.emplace_back(paintOrder(all[i].view), i);
    std::sort(order.begin(), order.end());
    std::vector<paint::HelperCopies::Job> jobs;
    jobs.reserve(count);
    for (const auto& [at, i] : order)
        std::move(all[i].jobs.begin(), all[i].jobs.end(), std::back_inserter(jobs));
    paint::HelperCopies::start(std::move(jobs));
}

void View::jobsFor(const QTransform& view, const QRect& device, QPainter::RenderHints hints,
                   std::vector<paint::HelperCopies::Job>& jobs, int& lones)
{
    const QTransform toDevice = sceneTransform() * view;
    if (still_ && effectiveOpacity() < 1) {
        if (toDevice.mapRect(subtreeBounds()).intersects(device))
            keepCoverageAhead(this, view, hints, jobs);
        return;
    }
    double alpha = 1;
    if (const Picture* pic = lonePicture(alpha)) {
        if (!lone_)
            lone_ = std::make_unique<paint::LonePicture>();
        if (auto job = lone_->jobFor(*pic, pic->sceneTransform() * view, device)) {
            jobs.push_back(std::move(*job));
            ++lones;
        }
        return;
    }
    if (!childItems().isEmpty() || mask_ || !drawsFromTurnedLayer(toDevice))
        return;
    const double s = turnedScale(toDevice);
    const QRectF bounds = subtreeBounds();
    if (s == 0 || (turned_ && !turned_->wantsPicture(bounds, s, hints)) || !toDevice.mapRect(bounds).intersects(device))
        return;
    const auto drawing = detachedContent();
    if (!drawing)
        return;
    if (!turned_)
        turned_ = std::make_unique<paint::TurnedLayer>();
    if (auto job = turned_->jobFor(drawing, bounds, s, hints))
        jobs.push_back(std::move(*job));
}

void View::keepCoverageAhead(const View* layer, const QTransform& view, QPainter::RenderHints hints,
                             std::vector<paint::HelperCopies::Job>& jobs)
{
    // A still layer that fades has its descendants draw themselves at every frame: those of one
    // colour keep their coverage from the first, made on the helpers. Not a text: a helper loads
    // its fonts anew, slower than the frame's thread draws it.
    for (View* c : childViews()) {
        if (!c->isVisibleTo(layer) || c->opacity() <= 0)
            continue;
        const QColor sole = c->drawnByStill_ && !c->mask_ && !c->drawsText() ? c->soleColour() : QColor();
        if (sole.isValid()) {
            if (!c->coverage_)
                c->coverage_ = std::make_unique<paint::KeptCoverage>();
            const QTransform toDevice = c->sceneTransform() * view;
            const QRectF rect = c->contentRect();
            if (c->coverage_->wants(toDevice, hints, rect))
                if (auto drawing = c->detachedContent())
                    if (auto job = c->coverage_->jobFor(toDevice, hints, rect, c->tinted(sole).rgba(), std::move(drawing)))
                        jobs.push_back(std::move(*job));
        }
        if (!c->drawsDescendants())
            c->keepCoverageAhead(layer, view, hints, jobs);
    }
}

void View::finishPictures() { paint::HelperCopies::finish(); }
