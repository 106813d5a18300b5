#pragma once

#include "shell/ScenePrincipale.h"

#include <QGraphicsView>
#include <QEventPoint>
#include <QPointingDevice>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

// Plays the application as a pupil would: the real scene on an offscreen view of a chosen size,
// a fixed seed, a manual clock, presses through real hit testing, and reads of what shows. After
// each step the posted events (paints, queued calls) are delivered, as the application's loop
// does. Touches go through the window: the offscreen screen must hold the whole stage
// (tests/support/offscreen-screen.json), and a touch that reaches no window fails its step.
// Paths start at a scene field: "menu.btValider", "activite.clavier10.t3", "menuApp.bt04".
class Driver {
public:
    struct Options {
        QSize stage{1024, 768};
        std::uint32_t seed = 1;
        QString os = QStringLiteral("Linux");
    };
    Driver();
    explicit Driver(Options o);
    ~Driver();

    FakeDevice device;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<ScenePrincipale> scenePtr;
    ScenePrincipale& scene;
    QGraphicsView view;

    // Start-up and the home screen's first animations.
    void start(double settleMs = 1000);

    View* find(const QString& path) const;
    // The view that a press at the view's centre would reach, or null.
    View* hitAt(const QPointF& scenePoint) const;
    // Presses and releases at the centre of the view, by mouse or by one finger; false (with
    // error()) when the path does not exist or something else takes the press (a veil, another
    // view), and for a touch when it reaches no window.
    bool click(const QString& path);
    bool tap(const QString& path);
    // A finger put down on a view (by touch point id) and lifted later, while other fingers
    // stay where they are: two players at once. With mouseEcho, the lift is followed by the
    // mouse press and release that some systems make up from a touch.
    bool touchDown(const QString& path, int id);
    bool touchUp(int id, bool mouseEcho = false);
    bool press(const QString& path);
    bool release(const QString& path);
    bool clickAt(const QPointF& scenePoint);
    bool drag(const QString& path, const QPointF& to);
    // The pointer by hand, in stage pixels, for drags that end elsewhere than they went: each
    // move is followed by one frame.
    void pointerPress(const QPointF& at);
    void pointerMove(const QPointF& to, int steps = 6);
    void pointerRelease(const QPointF& at);
    // Presses the view's centre; false when something else takes the press.
    bool grab(const QString& path);
    // The view holding the pointer loses it without a release (another grab).
    void loseGrab();
    // A drag by one finger from the view's centre to `to`.
    bool touchDrag(const QString& path, const QPointF& to);
    // Types text into an input field (it gets the focus first).
    bool type(const QString& path, const QString& text);

    // Leaves the home screen for a numbered screen, as a menu button does.
    void showScreen(int n);

    // Moves the clock on frame by frame, then delivers the posted events and lets deleted views go.
    void advance(double ms);

    QString text(const QString& path) const;
    int state(const QString& path) const;
    bool visible(const QString& path) const;  // on stage, shown, and all ancestors shown
    QRectF bounds(const QString& path) const;  // on the stage, in stage pixels
    QString describe(const QString& path) const;


    QImage render() const;
    bool shoot(const QString& file) const;
    // Renders to $VELMIRA_SHOTS/<name>-<width>x<height>.png when that variable names a folder:
    // the screens of a scenario, to look at.
    void shootIfAsked(const QString& name) const;

    QString error() const { return error_; }

    // What runs: views on stage, tweens, clock callbacks.
    int tweensRunning() const;
    int callsPending() const;
    int frameCallbacks() const;
    QStringList topViewNames() const;

private:
    class TouchWitness;
    // What the application's loop does between two steps.
    void settle();
    bool pressAt(View* target, const QString& path, bool doPress, bool doRelease);
    // Whether a press at the target's centre (`at`) reaches it; error() says why not.
    bool reaches(View* target, const QString& path, QPointF& at);
    QPoint viewportPoint(const QPointF& scenePoint) const;
    // False (with error()) when the touch reached no window.
    bool sendTouch(int id, QEventPoint::State state, const QPointF& at);
    QPointF centreOf(View* v) const;
    mutable QString error_;
    std::unique_ptr<TouchWitness> witness_;
    QPointingDevice* touch_ = nullptr;
    std::optional<QTest::QTouchEventWidgetSequence> touchSequence_;  // remembers where held fingers are
    QPoint pointer_;  // where the last pointer event was, in viewport pixels
    std::map<int, QPointF> fingers_;  // touch points held down, on the stage
};
