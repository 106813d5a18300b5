/*
 * Plays the user for the tests: it turns a dotted view path into a point on the stage and sends
 * mouse, touch or key events there through a real QGraphicsView. find() resolves the path,
 * reaches() tells whether another view lies on top, and settle() then handles posted events and
 * pending deletions, so a test can check the result at once. Between calls it remembers the
 * fingers held down and the last pointer position, which lets a gesture span several calls. When a
 * lookup or an input fails, error_ keeps the reason; a later success does not clear it, so read it
 * right after a failure.
 */
#include "support/Driver.h"

#include "platform/StageWindow.h"
#include "shell/ScreenTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Counts the touch events that reach the window: the window system drops a touch point that
// lies on no window (beyond the screen) without a word.
class Driver::TouchWitness : public QObject {
public:
    // Only the change across one commit matters: sendTouch() compares the value before and after.
    int seen = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: ++seen; break;
        default: break;
        }
        // The base class returns false, so the event goes on to the window: counting must not
        // swallow it.
        return QObject::eventFilter(watched, e);
    }
};

Driver::Driver() : Driver(Options{}) {}

// Each part is built on the one before: the platform takes the device, the scene takes the
// platform, and `scene` is a reference to what scenePtr owns.
Driver::Driver(Options o)
    : device(o.os),
      platform(std::make_unique<Platform>(device, o.seed, false)),
      scenePtr(std::make_unique<ScenePrincipale>(*platform, QSizeF(o.stage))),
      scene(*scenePtr),
      witness_(std::make_unique<TouchWitness>())
{
    view.setScene(&scene.stage);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setFixedSize(o.stage);
    StageWindow::prepare(view);  // paints as the window does
    // Pins the visible area to the stage. A view without its own rectangle follows the scene's,
    // which can grow when something is parked outside the stage, and scene points would then map
    // to other pixels.
    view.setSceneRect(QRectF(QPointF(0, 0), QSizeF(o.stage)));
    view.show();
    // Keys reach the stage only through the active window.
    QApplication::setActiveWindow(&view);
    // Has to come after show(), which creates the native window. The filter sits on the window and
    // not on the widget because touches arrive there first.
    view.windowHandle()->installEventFilter(witness_.get());
}

// Takes things down in the reverse order of use: the view lets go of the scene before the scene is
// deleted, and the scene goes while its platform still exists. The last line carries out deletions
// the scene left pending, as no event loop will do it.
Driver::~Driver()
{
    view.windowHandle()->removeEventFilter(witness_.get());
    view.setScene(nullptr);
    scenePtr.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts the whole scene and lets settleMs pass on the clock. Tests that place their own views do
// without it.
void Driver::start(double settleMs)
{
    scene.start();
    advance(settleMs);
}

// The part before the first dot names a scene field, the rest a descendant of it:
// "infos.compteur1.val" looks up `infos`, then asks it for "compteur1.val". Null means not found,
// with the reason in error_.
View* Driver::find(const QString& path) const
{
    const QString head = path.section(QLatin1Char('.'), 0, 0);
    const QString rest = path.section(QLatin1Char('.'), 1);
    View* root = scene.viewField(head);
    if (!root) {
        error_ = QStringLiteral("no scene field '%1'").arg(head);
        return nullptr;
    }
    if (rest.isEmpty())
        return root;
    View* v = root->child(rest);
    // The state is part of the message because which children a view has can depend on it.
    if (!v)
        error_ = QStringLiteral("'%1' has no child '%2' in state %3").arg(head, rest).arg(root->state());
    return v;
}

// Uses the middle of the shape and not the view's position, so it works whether a view's origin is
// its corner or its centre. The view must not be null.
QPointF Driver::centreOf(View* v) const
{
    return v->mapToScene(v->shape().boundingRect().center());
}

QPoint Driver::viewportPoint(const QPointF& scenePoint) const { return view.mapFromScene(scenePoint); }

// Walks the items under the point from the top down and returns the first visible view that
// accepts the left button and takes presses. Anything else is passed over, so a decoration on top
// does not hide a button.
View* Driver::hitAt(const QPointF& scenePoint) const
{
    for (QGraphicsItem* item : scene.stage.items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto* v = qobject_cast<View*>(item->toGraphicsObject());
        if (!v || !item->isVisible() || !(item->acceptedMouseButtons() & Qt::LeftButton))
            continue;
        if (v->takesPresses())
            return v;
    }
    return nullptr;
}

// Sends the events even when the target is covered, as a real press would land on whatever is on
// top. The result only tells whether the target, or a view above or below it in the same branch,
// was the one hit.
bool Driver::pressAt(View* target, const QString& path, bool doPress, bool doRelease)
{
    if (!target)
        return false;
    // A view can exist without being in a scene, and then it has no meaningful stage point to
    // press.
    if (!target->scene()) {
        error_ = QStringLiteral("'%1' is not on the stage").arg(path);
        return false;
    }
    QPointF at;
    const bool reached = reaches(target, path, at);
    const QPoint p = viewportPoint(at);
    if (doPress)
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
    if (doRelease)
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, p);
    settle();
    return reached;
}

bool Driver::click(const QString& path) { return pressAt(find(path), path, true, true); }
bool Driver::press(const QString& path) { return pressAt(find(path), path, true, false); }
// The release goes to the named view's centre as it is now, whatever was pressed before, so press
// on one view and release on another plays a pointer that slid off.
bool Driver::release(const QString& path) { return pressAt(find(path), path, false, true); }

// Makes no check of what lies under the point, so the true it returns says nothing about a hit.
bool Driver::clickAt(const QPointF& scenePoint)
{
    const QPoint p = viewportPoint(scenePoint);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, p);
    settle();
    return true;
}

bool Driver::reaches(View* target, const QString& path, QPointF& at)
{
    at = centreOf(target);
    View* hit = hitAt(at);
    // A hit on a child counts, such as the label inside a button, and so does a hit on a parent
    // that takes the press for the target. `at` is filled in either way.
    const bool reached = hit && (hit == target || target->isAncestorOf(hit) || hit->isAncestorOf(target));
    if (!reached)
        error_ = hit ? QStringLiteral("'%1' is covered by '%2'").arg(path, hit->name())
                     : QStringLiteral("'%1' does not take presses").arg(path);
    return reached;
}

// Uses finger 0. Like click(), it touches even a covered target and returns false for it. If the
// press reaches no window, no release is sent.
bool Driver::tap(const QString& path)
{
    View* target = find(path);
    if (!target)
        return false;
    QPointF at;
    const bool reached = reaches(target, path, at);
    if (!sendTouch(0, QEventPoint::Pressed, at) || !sendTouch(0, QEventPoint::Released, at))
        return false;
    return reached;
}

// Every touch goes through the window, as a tablet's does: the window system finds the window
// under each point, and the view hands the points to the stage. The fingers held down elsewhere
// come along as stationary points.
bool Driver::sendTouch(int id, QEventPoint::State state, const QPointF& at)
{
    if (!touch_)
        touch_ = QTest::createTouchDevice();
    // One sequence stays open across calls so that a second finger can join the first. The false
    // turns off automatic sending, which leaves commit() below to send all points together.
    if (!touchSequence_)
        touchSequence_.emplace(QTest::touchEvent(view.viewport(), touch_, false));
    // A touch event describes every finger on the glass, so those that did not move have to be
    // listed too, or they would be absent from the event.
    for (const auto& finger : fingers_)
        if (finger.first != id)
            touchSequence_->stationary(finger.first);
    const QPoint p = viewportPoint(at);
    switch (state) {
    case QEventPoint::Pressed: touchSequence_->press(id, p); break;
    case QEventPoint::Released: touchSequence_->release(id, p); break;
    default: touchSequence_->move(id, p); break;
    }
    if (state == QEventPoint::Released)
        fingers_.erase(id);
    else
        fingers_[id] = at;
    // Compared after the commit: if the count has not moved, no touch event came to the window and
    // the point fell outside it.
    const int seen = witness_->seen;
    touchSequence_->commit();
    settle();
    if (witness_->seen == seen) {
        if (state == QEventPoint::Pressed)
            fingers_.erase(id);  // never came down
        const QPoint global = view.viewport()->mapToGlobal(p);
        const QRect screen = view.screen() ? view.screen()->geometry() : QRect();
        error_ = QStringLiteral("a touch at %1,%2 on the screen reached no window (the screen is %3x%4)")
                     .arg(global.x())
                     .arg(global.y())
                     .arg(screen.width())
                     .arg(screen.height());
        // The finger's entry is gone after a lost press, so touchDown() accepts the same id again.
        return false;
    }
    return true;
}

bool Driver::touchDown(const QString& path, int id)
{
    View* target = find(path);
    // An id can be down only once; it has to be lifted with touchUp() before it is used again.
    if (!target || fingers_.count(id))
        return false;
    QPointF at;
    const bool reached = reaches(target, path, at);
    // The touch is sent before `reached` is looked at. On a covered target this returns false, yet
    // the finger is down and still needs a touchUp().
    return sendTouch(id, QEventPoint::Pressed, at) && reached;
}

bool Driver::touchUp(int id, bool mouseEcho)
{
    auto it = fingers_.find(id);
    if (it == fingers_.end())
        return false;
    // A copy, because sendTouch() erases the finger's entry and the echo below still needs the
    // point.
    const QPointF at = it->second;
    if (!sendTouch(id, QEventPoint::Released, at))
        return false;
    if (mouseEcho) {
        // The mouse events some systems make up from a touch, marked as coming from it.
        const QPointF p = viewportPoint(at);
        const QPointF global = view.viewport()->mapToGlobal(p);
        QMouseEvent press(QEvent::MouseButtonPress, p, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                          Qt::MouseEventSynthesizedBySystem, touch_);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                            Qt::MouseEventSynthesizedBySystem, touch_);
        QApplication::sendEvent(view.viewport(), &press);
        QApplication::sendEvent(view.viewport(), &release);
        settle();
    }
    return true;
}

// Moves in eight steps with one frame of clock time after each, so code that follows the pointer
// frame by frame gets to run. It does not check whether the view is covered.
bool Driver::drag(const QString& path, const QPointF& to)
{
    View* target = find(path);
    if (!target)
        return false;
    const QPoint from = viewportPoint(centreOf(target));
    const QPoint dest = viewportPoint(to);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplied before divided because QPoint rounds to whole pixels. Over 4 pixels, step 4
        // is 16 / 8 = 2; dividing first would round 0.5 to 1 and already arrive at 4.
        const QPoint p = from + (dest - from) * i / steps;
        // A move has no button of its own but reports the left one as held, which is what makes it
        // a drag and not a hover.
        QMouseEvent move(QEvent::MouseMove, p, view.viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        advance(Clock::frameMs);
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, dest);
    settle();
    return true;
}

void Driver::pointerPress(const QPointF& at)
{
    // Kept as the starting point of the next pointerMove(). pointerPress(), pointerMove() and
    // pointerRelease() split a drag so that a test can check the stage in between.
    pointer_ = viewportPoint(at);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pointer_);
    settle();
}

void Driver::pointerMove(const QPointF& to, int steps)
{
    const QPoint from = pointer_, dest = viewportPoint(to);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (dest - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, p, view.viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        advance(Clock::frameMs);
    }
    pointer_ = dest;
}

void Driver::pointerRelease(const QPointF& at)
{
    pointer_ = viewportPoint(at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pointer_);
    settle();
}

bool Driver::grab(const QString& path)
{
    View* target = find(path);
    if (!target)
        return false;
    const bool ok = pressAt(target, path, true, false);
    // The centre is read again after the press, so if the view moved in response, the next
    // pointerMove() starts from its new place.
    pointer_ = viewportPoint(centreOf(target));
    return ok;
}

void Driver::loseGrab()
{
    // Takes the mouse away from the item holding it without a release event, as an interruption
    // would. Nothing happens when no item holds it.
    if (QGraphicsItem* g = scene.stage.mouseGrabberItem())
        g->ungrabMouse();
    settle();
}

bool Driver::touchDrag(const QString& path, const QPointF& to)
{
    View* target = find(path);
    if (!target)
        return false;
    const QPointF from = centreOf(target);
    if (!sendTouch(0, QEventPoint::Pressed, from))
        return false;
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // Steps are computed in stage coordinates and rounded only in sendTouch(). The drag stops
        // at the first point that reaches no window.
        if (!sendTouch(0, QEventPoint::Updated, from + (to - from) * i / steps))
            return false;
        advance(Clock::frameMs);
    }
    return sendTouch(0, QEventPoint::Released, to);
}

bool Driver::type(const QString& path, const QString& text)
{
    auto* field = qobject_cast<TextField*>(find(path));
    if (!field || !field->isInput()) {
        error_ = QStringLiteral("'%1' is not an input field").arg(path);
        return false;
    }
    view.setFocus();
    // The click gives the field the focus inside the scene, while setFocus() gives it to the view.
    // Keys need both, because the view passes them to the scene's focused item.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, viewportPoint(centreOf(field)));
    // Key events with their text, so that accented letters arrive as typed.
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(view.viewport(), &press);
        QApplication::sendEvent(view.viewport(), &release);
    }
    settle();
    return true;
}

void Driver::showScreen(int n)
{
    // toFrame(n) only returns the action; the second pair of brackets runs it.
    scene.screens->toFrame(n)();
    settle();
}

void Driver::advance(double ms)
{
    // Goes through the platform's clock, so tweens and delayed calls get their time without the
    // test having to wait.
    platform->clock.advance(ms);
    settle();
}

void Driver::settle()
{
    // Comes first because a handler run here may ask for a deletion, which the next call then
    // carries out.
    QCoreApplication::processEvents();
    // Views deleted later while no event loop runs wait for an explicit call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Driver::text(const QString& path) const
{
    auto* t = qobject_cast<TextField*>(find(path));
    // An empty string can mean an empty field, a view that is not a text field or a path that was
    // not found. A missing view likewise gives state 0 and an empty rectangle from the methods
    // below.
    return t ? t->text() : QString();
}

int Driver::state(const QString& path) const
{
    View* v = find(path);
    return v ? v->state() : 0;
}

bool Driver::visible(const QString& path) const
{
    View* v = find(path);
    if (!v || !v->scene())
        return false;
    // Visibility and opacity are checked up to the top view, since a transparent parent hides its
    // children. Being covered by another view or lying outside the stage does not count as hidden.
    for (QGraphicsItem* i = v; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    return true;
}

QRectF Driver::bounds(const QString& path) const
{
    View* v = find(path);
    return v ? v->stageBounds() : QRectF();
}

QString Driver::describe(const QString& path) const
{
    View* v = find(path);
    if (!v)
        return QStringLiteral("%1: %2").arg(path, error_);
    const QRectF b = bounds(path);
    QString s = QStringLiteral("%1: state %2/%3, %4, alpha %5, bounds %6,%7 %8x%9")
                    .arg(path)
                    .arg(v->state())
                    .arg(v->stateCount())
                    .arg(visible(path) ? QStringLiteral("visible") : QStringLiteral("hidden"))
                    .arg(v->alpha(), 0, 'f', 2)
                    .arg(b.x(), 0, 'f', 1)
                    .arg(b.y(), 0, 'f', 1)
                    .arg(b.width(), 0, 'f', 1)
                    .arg(b.height(), 0, 'f', 1);
    if (auto* t = qobject_cast<TextField*>(v))
        s += QStringLiteral(", text \"%1\"").arg(t->text());
    return s;
}

QImage Driver::render() const
{
    // The image has the size of the stage, one pixel per unit, so stage coordinates are valid
    // pixel positions. Anything outside the stage is cut off.
    const QSizeF size = scene.stage.size();
    QImage img(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(scene.stage.backgroundBrush().color());
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.stage.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return img;
}

// The image format follows from the file's ending. False means it could not be written.
bool Driver::shoot(const QString& file) const { return render().save(file); }

void Driver::shootIfAsked(const QString& name) const
{
    // Without this environment variable no picture is written. With it, the stage size becomes
    // part of the name: "menu" on a 1024 by 768 stage gives menu-1024x768.png in that directory.
    const QString dir = qEnvironmentVariable("VELMIRA_SHOTS");
    if (dir.isEmpty())
        return;
    const QSize size = scene.stage.size().toSize();
    shoot(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(size.width()).arg(size.height()));
}

// These three count separate kinds of pending work. The stage is at rest only when all are zero.
int Driver::tweensRunning() const { return platform->tweens.active(); }
int Driver::callsPending() const { return platform->clock.pendingCalls(); }
int Driver::frameCallbacks() const { return platform->clock.frameCallbacks(); }

QStringList Driver::topViewNames() const
{
    QStringList out;
    // Lists only the views placed directly on the stage, not their children, so comparing two
    // lists shows what was added or left behind.
    for (View* v : scene.stage.topViews())
        out.append(v->name());
    return out;
}
