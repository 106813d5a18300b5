#include "platform/View.h"

#include "platform/ShadowPicture.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>
#include <QTouchEvent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <typeinfo>
#include <unordered_set>
#include <utility>

namespace {

double sceneScale(const QTransform& t) { return std::max(1e-3, std::hypot(t.m11(), t.m12())); }

// Turned by 90 or 270 degrees on the device, scaled or not.
bool uprightTurn(const QTransform& t) { return std::abs(t.m11()) < 1e-9 && std::abs(t.m22()) < 1e-9; }

// The views that draw their subtree themselves (turned, or one picture alone), for the work a
// frame can do for them beforehand.
std::unordered_set<View*>& layerViews()
{
    // Never destroyed: a view may outlive the statics at exit.
    static auto* views = new std::unordered_set<View*>;
    return *views;
}

// Two placements on the device that draw the same pixels: the stage's and the painter's ways
// of composing them differ in the last bits.
bool sameTransform(const QTransform& a, const QTransform& b)
{
    auto near = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return near(a.m11(), b.m11()) && near(a.m12(), b.m12()) && near(a.m21(), b.m21()) && near(a.m22(), b.m22()) &&
           near(a.dx(), b.dx()) && near(a.dy(), b.dy()) && a.isAffine() && b.isAffine();
}

}  // namespace

const QImage& FadedCopy::of(const QImage& img, double opacity)
{
    const int a = std::clamp(int(std::lround(opacity * 255)), 0, 255);
    if (a == 255)
        return img;
    if (a != alpha_ || img.cacheKey() != source_) {
        copy_ = img;
        copy_.detach();
        const int n = int(copy_.sizeInBytes());
        uchar* bits = copy_.bits();
        for (int i = 0; i < n; ++i)
            bits[i] = uchar((bits[i] * a + 127) / 255);
        alpha_ = a;
        source_ = img.cacheKey();
    }
    return copy_;
}

namespace {

// Draws a picture turned or scaled. Its transparent rim, sampled smoothly, already softens the
// edges: antialiasing them as well would cost four times as much. A fading view's picture is
// faded once beforehand, since Qt's turned drawing at an opacity is the slower path. Qt's raster
// engine hands a fill of more than about a hundred spans to its helper threads, and waking them
// costs more than filling a view-sized picture: the picture goes in bands of device lines under
// that size (antialiased edges would make more spans of each band).
void drawTransformed(QPainter* p, const QRectF& target, const QImage& picture, bool smooth, FadedCopy& faded)
{
    constexpr int band = 64;
    const QTransform w = p->worldTransform();
    const QRect device = w.mapRect(target).toAlignedRect();
    const QImage& img = faded.of(picture, p->opacity());
    p->save();
    p->setOpacity(1);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    for (int y = device.top(); y <= device.bottom(); y += band) {
        p->save();
        p->resetTransform();
        p->setClipRect(QRect(device.left(), y, device.width(), band), Qt::IntersectClip);
        p->setWorldTransform(w);
        p->drawImage(target, img);
        p->restore();
    }
    p->restore();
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
    if (const View* p = parentView(); p && (p->layer_ || p->inLayer_))
        applyLayering(true);
}

// A one-colour drawing kept at whole device pixels: the pixels it covers fully and the ones it
// covers in part, refilled when its colour changes instead of drawn again.
struct View::Coverage {
    QTransform key;  // own units to the picture's pixels
    int hints = -1;
    QImage picture;  // in its last colour
    QRgb colour = 0;
    bool kept = false;  // drawn twice at this key: the picture is kept
    std::vector<std::pair<int, int>> solid;       // ranges of fully covered pixels
    std::vector<std::pair<int, uchar>> partial;  // a pixel and how much of it is covered
};

View::~View()
{
    if (lonePending_)
        finishLonePictures();  // no helper draws into a view that is gone
    layerViews().erase(this);
}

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
            c->applyLayering(layer_ || inLayer_);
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
    if (layer_ != (!inLayer_ && needsLayer()))
        applyLayering(inLayer_);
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
    if (layer_) {
        prepareGeometryChange();
        layerDirty_ = layerRectDirty_ = true;
        update();
    }
    if (shadowOn_ || !mouseChildren_) {
        shadowDirty_ = true;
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
            v->layerDirty_ = true;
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
    shadowOn_ = s.visible();
    shadowDirty_ = true;
    boundsDirty_ = true;
    update();
    if (layer_ != (!inLayer_ && needsLayer()))
        applyLayering(inLayer_);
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
    if (layer_)
        return layerBounds();
    return shadowOn_ || !mouseChildren_ ? localBounds() : contentRect();
}

QRectF View::shadowMargins() const
{
    if (!shadowOn_)
        return {};
    const double s = scene() ? sceneScale(sceneTransform()) : 1.0;
    const double m = (shadow_.blur * 2 + shadow_.distance + 2) / s;
    return QRectF(-m, -m, 2 * m, 2 * m);
}

void View::paintShadow(QPainter* p)
{
    const QTransform w = p->worldTransform();
    const double s = sceneScale(w);
    const QRectF rect = localBounds();
    if (rect.isEmpty())
        return;
    const int margin = int(std::ceil(shadow_.blur * 2)) + 1;
    if (shadowDirty_ || std::abs(s - shadowScale_) > 1e-3 || shadowCache_.isNull()) {
        const QSize size(int(std::ceil(rect.width() * s)) + 2 * margin, int(std::ceil(rect.height() * s)) + 2 * margin);
        if (size.width() > 8192 || size.height() > 8192)
            return;
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        if (!silhouetteFromLayer(p, s, rect, img, margin)) {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.translate(margin, margin);
            ip.scale(s, s);
            ip.translate(-rect.topLeft());
            renderSilhouette(&ip, img);
        }
        QColor c = shadow_.color;
        c.setAlphaF(float(std::clamp(shadow_.alpha, 0.0, 1.0)));
        shadowCache_ = ShadowPicture::make(std::move(img), std::max(1, int(std::lround(shadow_.blur / 2))), c);
        shadowScale_ = s;
        shadowDirty_ = false;
    }
    const double rad = shadow_.angle * M_PI / 180.0;
    const QPointF devOffset(std::cos(rad) * shadow_.distance, std::sin(rad) * shadow_.distance);
    if (w.type() <= QTransform::TxScale && std::abs(w.m11() - s) < 1e-3 && std::abs(w.m22() - s) < 1e-3) {
        // Not turned: a plain blit at whole device pixels, the painter's fastest path.
        const QPointF at = w.map(rect.topLeft()) + devOffset - QPointF(margin, margin);
        p->save();
        p->resetTransform();
        p->drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), shadowCache_);
        p->restore();
        return;
    }
    const QTransform inv = w.inverted();
    const QPointF offset = inv.map(devOffset) - inv.map(QPointF(0, 0));
    const QRectF target(rect.topLeft() - QPointF(margin / s, margin / s) + offset,
                        QSizeF(shadowCache_.width() / s, shadowCache_.height() / s));
    drawTransformed(p, target, shadowCache_, false, shadowFaded_);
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

bool View::silhouetteFromLayer(const QPainter* p, double s, const QRectF& rect, QImage& into, int margin)
{
    // A drawing of its own alone, drawn into the layer's picture at this very scale and place:
    // the shadow falls from that picture, a whole number of pixels aside.
    if (!layer_ || stillLayer_ || rotY_ != 0 || margin < 1 || !childItems().isEmpty() || uprightTurn(p->worldTransform()))
        return false;
    double alpha = 1;
    if (lonePicture(alpha) || layerScale(p->worldTransform()) != s || layerBounds() != rect || !makeLayerPicture(p, s, rect))
        return false;
    const int dx = margin - 1, w = std::min(layerCache_.width(), into.width() - dx);
    for (int y = 0; y < layerCache_.height() && y + dx < into.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(layerCache_.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(into.scanLine(y + dx)) + dx);
    return true;
}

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

void View::setStillLayer(bool on)
{
    stillLayer_ = on;
    staleParts_.clear();
    layerDirty_ = true;
    if (layer_ != (!inLayer_ && needsLayer()))
        applyLayering(inLayer_);
    update();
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
        applyLayering(p && (p->layer_ || p->inLayer_));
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

// ------------------------------------------------------------------------------------ painting

QRectF View::boundingRect() const
{
    QRectF r = paintedRect();
    if (hitMargin_ > 0)
        r.adjust(-hitMargin_, -hitMargin_, hitMargin_, hitMargin_);
    if (shadowOn_) {
        const QRectF m = shadowMargins();
        r.adjust(m.left(), m.top(), m.right() + std::abs(shadow_.distance), m.bottom() + std::abs(shadow_.distance));
    }
    // Whole device pixels wide and high: Qt sizes a device cache by rounding both edges, so a
    // fractional size would flip by a pixel as the view moves and redraw it at every flip.
    if (scene() && rot_ == 0 && rotY_ == 0 && !r.isEmpty()) {
        const QTransform t = sceneTransform();
        const double sx = std::max(1e-3, std::hypot(t.m11(), t.m12())), sy = std::max(1e-3, std::hypot(t.m21(), t.m22()));
        r.setWidth(std::ceil(r.width() * sx) / sx);
        r.setHeight(std::ceil(r.height() * sy) / sy);
    }
    return r;
}

bool View::coversOpaquely(const QTransform& view, const QRect& device) const
{
    if (!QGraphicsItem::isVisible() || effectiveOpacity() < 1 || mask_ || layer_ || inLayer_)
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

void View::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (inLayer_)
        return;
    if (shadowOn_)
        paintShadow(p);
    if (layer_) {
        if (stillLayer_ && p->opacity() < 1)
            renderTree(p, true);  // each descendant fades on its own, as when each draws itself
        else if (!stillLayer_ || !paintStillLayer(p))
            paintLayer(p);
        return;
    }
    if (mask_) {
        p->save();
        auto* m = qobject_cast<Shape*>(mask_.data());
        if (m)
            p->setClipPath(mapFromItem(m, m->outline()), Qt::IntersectClip);
        paintContent(p);
        p->restore();
        return;
    }
    paintContent(p);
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
    } else if (!drawnByStill_ || !paintRecoloured(p)) {
        paintContent(p);
    }
}

namespace {

// x * a / 255 on each channel, rounded as Qt's raster engine does.
uint byteMul(uint x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

}  // namespace

// The first drawing at a place is drawn; a second one keeps its coverage, and every later one
// only refills it in the colour of the moment.
bool View::paintRecoloured(QPainter* p)
{
    const QColor sole = soleColour();
    const QTransform w = p->worldTransform();
    const QRectF r = contentRect();
    if (!sole.isValid() || w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0 || r.isEmpty())
        return false;
    const QRectF device = w.mapRect(r);
    const QPoint origin(int(std::floor(device.left())) - 2, int(std::floor(device.top())) - 2);
    const QTransform key = w * QTransform::fromTranslate(-origin.x(), -origin.y());
    const int hints = int(p->renderHints());
    if (!coverage_)
        coverage_ = std::make_unique<Coverage>();
    Coverage& c = *coverage_;
    if (c.hints != hints || !sameTransform(c.key, key)) {
        c = Coverage{key, hints, {}, 0, false, {}, {}};
        return false;
    }
    const QRgb colour = tinted(sole).rgba();  // opaque
    if (!c.kept) {
        const QSize size(int(std::ceil(device.right())) + 2 - origin.x(), int(std::ceil(device.bottom())) + 2 - origin.y());
        if (size.width() > 4096 || size.height() > 4096)
            return false;
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p->renderHints());
            ip.setWorldTransform(key);
            paintContent(&ip);
        }
        const auto* bits = reinterpret_cast<const QRgb*>(img.constBits());
        const int n = int(img.sizeInBytes() / 4);
        for (int i = 0; i < n; ++i) {
            const int a = qAlpha(bits[i]);
            if (a == 255) {
                int e = i + 1;
                while (e < n && qAlpha(bits[e]) == 255)
                    ++e;
                c.solid.emplace_back(i, e);
                i = e - 1;
            } else if (a > 0) {
                c.partial.emplace_back(i, uchar(a));
            }
        }
        c.picture = img;
        c.colour = colour;
        c.kept = true;
    }
    if (c.colour != colour) {
        auto* bits = reinterpret_cast<QRgb*>(c.picture.bits());
        for (const auto& [b, e] : c.solid)
            std::fill(bits + b, bits + e, colour);
        for (const auto& [i, a] : c.partial)
            bits[i] = byteMul(colour, a);
        c.colour = colour;
    }
    p->resetTransform();
    p->drawImage(origin, c.picture);
    p->setWorldTransform(w);
    return true;
}

void View::renderChild(QPainter* p, View* child, bool shadows)
{
    const QTransform base = p->worldTransform();
    p->save();
    p->setWorldTransform(child->itemTransform(this) * base);
    p->setOpacity(p->opacity() * child->opacity());
    if (shadows && child->shadowOn_)
        child->paintShadow(p);
    child->renderTree(p, shadows);
    p->restore();
}

// -------------------------------------------------------------------------------------- layers

bool View::needsLayer() const
{
    // A quarter turn draws no picture of its own: a shadow of its own still wants one, under
    // which it fades with the view.
    const double quarters = rot_ / 90;
    if (stillLayer_ || rotY_ != 0 || shadowOn_ || std::abs(quarters - std::round(quarters)) > 1e-9)
        return true;
    // Qt keeps a device pixmap under a quarter turn only while nothing scales it, and makes it
    // anew at every frame otherwise: under such a turn each child keeps its own upright picture,
    // so that a child that changes at every frame (a growing card) draws only itself again.
    // A view of one picture draws it itself, one resampling whether it moves, turns or grows.
    const View* p = parentView();
    double alpha = 1;
    return (p && p->oddQuarterTurn()) || lonePicture(alpha);
}

bool View::oddQuarterTurn() const
{
    const double quarters = rot_ / 90;
    return std::abs(quarters - std::round(quarters)) <= 1e-9 && std::lround(quarters) % 2 != 0;
}

void View::applyLayering(bool insideLayer)
{
    const bool layer = !insideLayer && needsLayer();
    if (layer != layer_) {
        prepareGeometryChange();
        layer_ = layer;
        if (layer)
            layerViews().insert(this);
        else
            layerViews().erase(this);
        layerDirty_ = layerRectDirty_ = true;
        staleParts_.clear();
        if (!layer)
            layerCache_ = QImage();
    }
    if (insideLayer != inLayer_) {
        inLayer_ = insideLayer;
        update();
    }
    const View* drawer = inLayer_ ? parentView() : nullptr;
    while (drawer && !drawer->layer_)
        drawer = drawer->parentView();
    drawnByStill_ = drawer && drawer->stillLayer_;
    if (!drawnByStill_)
        coverage_.reset();
    applyUnseen();
    applyCacheMode();
    for (View* c : childViews())
        c->applyLayering(layer_ || inLayer_);
}

void View::applyCacheMode()
{
    // A plain holder draws nothing of its own: a device pixmap of it, as large as its children
    // when it takes their presses, would be a transparent blit at every frame.
    const bool plain = typeid(*this) == typeid(View);
    const CacheMode mode =
        layer_ || inLayer_ || plain || fillsCheaperThanBlit() || !deviceCache_ ? NoCache : DeviceCoordinateCache;
    if (cacheMode() != mode)
        setCacheMode(mode);
}

void View::setDeviceCache(bool on)
{
    deviceCache_ = on;
    applyCacheMode();
}

void View::layerStale(const View* from)
{
    const View* below = from;  // the layer's child that holds the change
    for (View* v = this; v; below = v, v = v->parentView()) {
        if (!v->layer_)
            continue;
        if (v->stillLayer_ && below && !v->layerDirty_) {
            std::pair<const View*, QRectF> part{below, {}};
            if (!v->layerRectDirty_)  // the bounds measured for the picture still hold
                for (const auto& [child, bounds] : v->layerParts_)
                    if (child == below)
                        part.second = bounds;
            if (part.second.isNull())
                part.second = below->treeBounds(v);
            if (std::find(v->staleParts_.begin(), v->staleParts_.end(), part) == v->staleParts_.end())
                v->staleParts_.push_back(part);
            v->update(part.second);
        } else {
            v->layerDirty_ = true;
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

QRectF View::layerBounds() const
{
    if (!layerRectDirty_)
        return layerRect_;
    // The own drawing and every shown descendant with its shadow.
    QRectF r = contentRect();
    layerParts_.clear();
    partPictures_.clear();
    for (View* c : childViews()) {
        if (!c->isVisibleTo(this))
            continue;
        const QRectF b = c->treeBounds(this);
        layerParts_.emplace_back(c, b);
        r = r.isNull() ? b : r.united(b);
    }
    layerRect_ = r;
    layerRectDirty_ = false;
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
            if (c->shadowOn_ || c->mask_)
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

void View::paintLonePicture(QPainter* p, const Picture& pic, double alpha)
{
    if (lonePending_)
        finishLonePictures();
    const QImage& img = pic.image();
    const QRectF source(QPointF(0, 0), img.size());
    const QTransform t = pic.itemTransform(this) * p->worldTransform();
    const QRect device = t.mapRect(source).toAlignedRect();
    const QTransform at = t * QTransform::fromTranslate(-device.left(), -device.top());
    const bool still = sameTransform(at, layerAt_) && img.cacheKey() == layerSource_;
    layerAt_ = at;
    layerSource_ = img.cacheKey();
    const bool smoothEdges = p->testRenderHint(QPainter::Antialiasing);
    if (!loneCopyShows(at, img) || (still && smoothEdges && !loneSmoothEdges_)) {
        if (!still) {
            // Moved and not made beforehand: one resampling, straight onto the device.
            p->save();
            p->setWorldTransform(t);
            p->setOpacity(p->opacity() * alpha);
            drawTransformed(p, source, img, pic.smooth(), layerFaded_);
            p->restore();
            return;
        }
        // Lying still since the last frame: drawn as Qt draws a device pixmap, then a blit while
        // neither the picture nor its place within a pixel changes.
        makeLoneCopy(pic, at, device.size(), smoothEdges);
    }
    p->save();
    p->resetTransform();
    p->setOpacity(p->opacity() * alpha);
    p->drawImage(device.topLeft(), loneCopy_);
    p->restore();
}

bool View::loneCopyShows(const QTransform& at, const QImage& source) const
{
    return !loneCopy_.isNull() && loneSource_ == source.cacheKey() && sameTransform(at, loneAt_);
}

void View::makeLoneCopy(const Picture& pic, const QTransform& at, QSize size, bool smoothEdges)
{
    if (loneCopy_.size() != size)
        loneCopy_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    loneCopy_.fill(Qt::transparent);
    const QImage& img = pic.image();
    const QRectF source(QPointF(0, 0), img.size());
    {
        QPainter ip(&loneCopy_);
        ip.setTransform(at);
        if (smoothEdges) {
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setRenderHint(QPainter::SmoothPixmapTransform, pic.smooth());
            ip.drawImage(source, img);
        } else {
            // In bands, as straight onto the device: no helper thread of Qt's is woken.
            FadedCopy unfaded;
            drawTransformed(&ip, source, img, pic.smooth(), unfaded);
        }
    }
    loneAt_ = at;
    loneSource_ = img.cacheKey();
    loneSmoothEdges_ = smoothEdges;
}

// The helpers take jobs until none is left: a job is seen whole by whoever takes it, and the
// frame's own thread takes what is left when it waits.
struct View::LoneWork {
    struct Job {
        View* view;
        const Picture* picture;
        QTransform at;
        QSize size;
    };
    std::vector<Job> jobs;
    std::atomic<size_t> next;
    std::latch done;

    LoneWork(std::vector<Job> list, int helpers) : jobs(std::move(list)), done(helpers)
    {
        next.store(0, std::memory_order_release);
    }
    void work()
    {
        for (size_t i = next.fetch_add(1, std::memory_order_acq_rel); i < jobs.size();
             i = next.fetch_add(1, std::memory_order_acq_rel))
            jobs[i].view->makeLoneCopy(*jobs[i].picture, jobs[i].at, jobs[i].size, false);
    }
};

View::LoneWork* View::loneWork_ = nullptr;

void View::prepareLonePictures(const QGraphicsScene* scene, const QTransform& view, const QRect& device)
{
    finishLonePictures();
    std::vector<LoneWork::Job> jobs;
    for (View* v : layerViews()) {
        if (v->scene() != scene || !v->isVisible() || v->effectiveOpacity() <= 0)
            continue;
        double alpha = 1;
        const Picture* pic = v->lonePicture(alpha);
        if (!pic || pic->image().isNull())
            continue;
        const QImage& img = pic->image();
        const QTransform t = pic->sceneTransform() * view;
        const QRect shown = t.mapRect(QRectF(QPointF(0, 0), img.size())).toAlignedRect();
        if (!shown.intersects(device))
            continue;
        const QTransform at = t * QTransform::fromTranslate(-shown.left(), -shown.top());
        if (!v->loneCopyShows(at, img))
            jobs.push_back({v, pic, at, shown.size()});
    }
    // One alone is drawn straight onto the device, as it would be without this.
    if (jobs.size() < 2)
        return;
    // Only helpers free at once: the frame never waits for a thread busy elsewhere.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int wanted = std::min(int(jobs.size()), pool->maxThreadCount());
    auto* w = new LoneWork(std::move(jobs), wanted);
    int helpers = 0;
    while (helpers < wanted && pool->tryStart([w] {
        w->work();
        w->done.count_down();
    }))
        ++helpers;
    w->done.count_down(wanted - helpers);
    for (const LoneWork::Job& j : w->jobs)
        j.view->lonePending_ = true;
    loneWork_ = w;
    if (helpers == 0)
        finishLonePictures();  // no one to share with: made now, one after the other
}

void View::finishLonePictures()
{
    LoneWork* w = std::exchange(loneWork_, nullptr);
    if (!w)
        return;
    w->work();
    w->done.wait();
    for (const LoneWork::Job& j : w->jobs)
        j.view->lonePending_ = false;
    delete w;
}

bool View::paintStillLayer(QPainter* p)
{
    const QTransform w = p->worldTransform();
    if (w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0)
        return false;
    const QRectF r = layerBounds();
    if (r.isEmpty())
        return true;
    // The picture's pixels are the device's: it is drawn as the views would draw themselves,
    // and moving by whole pixels keeps it.
    const QRectF device = w.mapRect(r);
    const QPoint origin(int(std::floor(device.left())) - 1, int(std::floor(device.top())) - 1);
    const QSize size(int(std::ceil(device.right())) + 1 - origin.x(), int(std::ceil(device.bottom())) + 1 - origin.y());
    if (size.width() > 8192 || size.height() > 8192)
        return false;
    const QTransform toPicture = w * QTransform::fromTranslate(-origin.x(), -origin.y());
    const bool same = layerScale_ == 0 && layerCache_.size() == size && sameTransform(toPicture, stillDevice_);
    if (layerDirty_ || !same) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p->renderHints());
            ip.setWorldTransform(toPicture);
            renderTree(&ip, true);
        }
        layerCache_ = img;
        stillDevice_ = toPicture;
        layerScale_ = 0;
        layerDirty_ = false;
        staleParts_.clear();
    } else if (!staleParts_.empty()) {
        refreshStaleParts(p);
    }
    p->save();
    p->resetTransform();
    p->drawImage(origin, layerCache_);
    p->restore();
    return true;
}

// A stale part is cleared, then the children under it are drawn there again, clipped to it: the
// child that changed itself, its neighbours from pictures of their own, made once. A drawing
// covers no pixel outside its bounds' aligned rectangle.
void View::refreshStaleParts(const QPainter* p)
{
    auto pixels = [this](const QRectF& r) { return stillDevice_.mapRect(r).toAlignedRect(); };
    std::vector<std::pair<const View*, QRectF>> parts;
    parts.swap(staleParts_);
    layerBounds();  // the children's parts
    partPictures_.resize(layerParts_.size());
    std::vector<QRect> childPixels;
    childPixels.reserve(layerParts_.size());
    for (const auto& part : layerParts_)
        childPixels.push_back(pixels(part.second));
    std::vector<bool> changed(layerParts_.size(), false);
    for (const auto& part : parts)
        for (size_t i = 0; i < layerParts_.size(); ++i)
            if (layerParts_[i].first == part.first) {
                partPictures_[i] = QImage();
                changed[i] = true;
            }
    QPainter ip(&layerCache_);
    ip.setRenderHints(p->renderHints());
    for (const auto& part : parts) {
        const QRect hole = pixels(part.second) & layerCache_.rect();
        if (hole.isEmpty())
            continue;
        ip.resetTransform();
        ip.setClipRect(hole);
        ip.setCompositionMode(QPainter::CompositionMode_Source);
        ip.fillRect(hole, Qt::transparent);
        ip.setCompositionMode(QPainter::CompositionMode_SourceOver);
        ip.setWorldTransform(stillDevice_);
        renderOwn(&ip);
        for (size_t i = 0; i < layerParts_.size(); ++i) {
            if (!hole.intersects(childPixels[i]) || childPixels[i].isEmpty())
                continue;
            if (changed[i]) {
                ip.setWorldTransform(stillDevice_);
                renderChild(&ip, layerParts_[i].first, true);
                continue;
            }
            QImage& picture = partPictures_[i];
            if (picture.isNull()) {
                picture = QImage(childPixels[i].size(), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter cp(&picture);
                cp.setRenderHints(p->renderHints());
                cp.setWorldTransform(stillDevice_ * QTransform::fromTranslate(-childPixels[i].x(), -childPixels[i].y()));
                renderChild(&cp, layerParts_[i].first, true);
            }
            ip.resetTransform();
            ip.drawImage(childPixels[i].topLeft(), picture);
        }
    }
}

double View::layerScale(const QTransform& device) const
{
    // The view's scale on the device without its turn.
    bool invertible = false;
    const QTransform own = transform().inverted(&invertible);
    if (!invertible)
        return 0;
    const QTransform unturned = QTransform::fromScale(sx_, sy_) * own * device;
    return std::max({1e-3, std::hypot(unturned.m11(), unturned.m12()), std::hypot(unturned.m21(), unturned.m22())});
}

bool View::makeLayerPicture(const QPainter* p, double s, const QRectF& r)
{
    if (!layerDirty_ && std::abs(s - layerScale_) <= 1e-3 && !layerCache_.isNull())
        return true;
    const QSize size(int(std::ceil(r.width() * s)) + 2, int(std::ceil(r.height() * s)) + 2);
    if (size.width() > 8192 || size.height() > 8192)
        return false;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHints(p->renderHints());
        ip.translate(1, 1);
        ip.scale(s, s);
        ip.translate(-r.topLeft());
        renderTree(&ip, true);
    }
    layerCache_ = img;
    layerScale_ = s;
    layerLinear_ = QTransform();
    layerDirty_ = false;
    return true;
}

void View::paintLayer(QPainter* p)
{
    if (!staleParts_.empty()) {
        staleParts_.clear();
        layerDirty_ = true;
    }
    // A turned view that shows one picture only draws that picture itself: a picture of it
    // would be one more resampling at every change of scale.
    double alpha = 1;
    if (const Picture* pic = lonePicture(alpha)) {
        paintLonePicture(p, *pic, alpha);
        return;
    }
    const double s = layerScale(p->worldTransform());
    if (s == 0)
        return;
    const QRectF r = layerBounds();
    if (r.isEmpty())
        return;
    if (uprightTurn(p->worldTransform()) && !shadowOn_ && rotY_ == 0) {
        paintUprightLayer(p, r);
        return;
    }
    if (!makeLayerPicture(p, s, r)) {
        renderTree(p, true);  // too large a picture: drawn as it is, each frame
        return;
    }
    drawTransformed(p, QRectF(r.topLeft() - QPointF(1 / s, 1 / s), QSizeF(layerCache_.width() / s, layerCache_.height() / s)),
                    layerCache_, true, layerFaded_);
}

void View::paintUprightLayer(QPainter* p, const QRectF& r)
{
    // Made in the device's orientation at the device's scale, then only blitted while the view
    // moves: a quarter turn then costs what an upright view costs.
    const QTransform w = p->worldTransform();
    const QTransform linear(w.m11(), w.m12(), w.m21(), w.m22(), 0, 0);
    const QPointF origin = w.map(QPointF(0, 0));
    if (layerDirty_ || linear != layerLinear_ || layerCache_.isNull()) {
        const QRect device = w.mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (device.width() > 8192 || device.height() > 8192) {
            renderTree(p, true);
            return;
        }
        QImage img(device.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHints(p->renderHints());
            ip.setWorldTransform(w * QTransform::fromTranslate(-device.left(), -device.top()));
            renderTree(&ip, true);
        }
        layerCache_ = img;
        layerLinear_ = linear;
        layerScale_ = 0;
        layerOrigin_ = origin - QPointF(device.topLeft());
        layerDirty_ = false;
    }
    const QPointF at = origin - layerOrigin_;
    p->save();
    p->resetTransform();
    p->drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), layerCache_);
    p->restore();
}

// --------------------------------------------------------------------------------------- Shape

void Shape::clear()
{
    parts_.clear();
    rectDirty_ = true;
    contentChanged();
    applyCacheMode();
}

Shape& Shape::addPath(const QPainterPath& path, const QColor& fill, const QColor& stroke, double strokeWidth, double alpha)
{
    parts_.push_back(Part{path, fill, stroke, strokeWidth, alpha});
    rectDirty_ = true;
    contentChanged();
    applyCacheMode();
    return *this;
}

Shape& Shape::addRect(const QRectF& r, const QColor& fill, double alpha)
{
    QPainterPath p;
    p.addRect(r);
    return addPath(p, fill, {}, 0, alpha);
}

Shape& Shape::addRoundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& stroke, double strokeWidth,
                             double alpha)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return addPath(p, fill, stroke, strokeWidth, alpha);
}

Shape& Shape::addEllipse(const QRectF& r, const QColor& fill, const QColor& stroke, double strokeWidth)
{
    QPainterPath p;
    p.addEllipse(r);
    return addPath(p, fill, stroke, strokeWidth);
}

QPainterPath Shape::outline() const
{
    QPainterPath out;
    for (const Part& part : parts_)
        if (part.fill.isValid())
            out.addPath(part.path);
    out.setFillRule(Qt::WindingFill);
    return out;
}

QColor Shape::soleColour() const
{
    if (parts_.empty())
        return {};
    const QColor fill = parts_.front().fill;
    for (const Part& part : parts_)
        if (part.fill != fill || part.alpha < 1 || (part.stroke.isValid() && part.strokeWidth > 0))
            return {};
    return fill.isValid() && fill.alpha() == 255 ? fill : QColor();
}

QRectF Shape::contentRect() const
{
    if (rectDirty_) {
        QRectF r;
        for (const Part& part : parts_) {
            QRectF b = part.path.boundingRect();
            if (part.stroke.isValid() && part.strokeWidth > 0)
                b.adjust(-part.strokeWidth / 2, -part.strokeWidth / 2, part.strokeWidth / 2, part.strokeWidth / 2);
            r = r.isNull() ? b : r.united(b);
        }
        rect_ = r;
        rectDirty_ = false;
    }
    return rect_;
}

QRectF Shape::plainRect() const { return parts_.size() == 1 ? opaqueRect() : QRectF(); }

bool Shape::fillsCheaperThanBlit() const { return !plainRect().isEmpty(); }

QRectF Shape::opaqueRect() const
{
    // The first part drawn, when it is a plain rectangle of opaque paint.
    if (parts_.empty())
        return {};
    const Part& first = parts_.front();
    if (!first.fill.isValid() || first.fill.alpha() < 255 || first.alpha < 1)
        return {};
    // Four distinct corners joined by upright edges.
    const QPainterPath& path = first.path;
    if (path.elementCount() != 5)
        return {};
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element e = path.elementAt(i), next = path.elementAt((i + 1) % 4);
        if ((i == 0) != e.isMoveTo() || (i > 0 && !e.isLineTo()) || (i < 4 && (e.x == next.x) == (e.y == next.y)))
            return {};
    }
    const QPainterPath::Element a = path.elementAt(0), c = path.elementAt(2), back = path.elementAt(4);
    if (back.x != a.x || back.y != a.y || a.x == c.x || a.y == c.y)
        return {};
    return path.boundingRect();
}

void Shape::paintContent(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing);
    if (const QRectF r = plainRect(); !r.isEmpty()) {
        p->fillRect(r, tinted(parts_.front().fill));
        return;
    }
    for (const Part& part : parts_) {
        const double old = p->opacity();
        if (part.alpha < 1)
            p->setOpacity(old * part.alpha);
        p->setBrush(part.fill.isValid() ? QBrush(tinted(part.fill)) : QBrush(Qt::NoBrush));
        p->setPen(part.stroke.isValid() && part.strokeWidth > 0 ? QPen(tinted(part.stroke), part.strokeWidth) : QPen(Qt::NoPen));
        p->drawPath(part.path);
        p->setOpacity(old);
    }
}

// ------------------------------------------------------------------------------------- Picture

Picture::Picture(const QImage& img, const QString& name, QGraphicsItem* parent) : View(name, parent), img_(img) {}

void Picture::setImage(const QImage& img)
{
    img_ = img;
    contentChanged();
}

void Picture::paintContent(QPainter* p)
{
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    p->drawImage(contentRect(), img_);
}
