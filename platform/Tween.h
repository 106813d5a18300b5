#pragma once

#include "platform/Clock.h"

#include <QColor>
#include <QEasingCurve>
#include <QPointer>

#include <functional>
#include <list>
#include <optional>

class View;
struct Shadow;

// Easings by family and direction; "strong" is the quintic curve.
enum class Ease {
    Linear,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut,
    ElasticIn, ElasticOut,
    StrongIn, StrongOut, StrongInOut,
    QuadOut, QuadInOut,
};
QEasingCurve easingCurve(Ease e);

class Tweens;

// One tween, set up through chained calls right after Tweens::to(); its start values are read
// when its delay has passed, so chained setters can run in any order before the next frame.
class Tween {
public:
    Tween& x(double v) { x_ = v; return *this; }
    Tween& y(double v) { y_ = v; return *this; }
    Tween& width(double v) { width_ = v; return *this; }
    Tween& height(double v) { height_ = v; return *this; }
    Tween& scaleX(double v) { scaleX_ = v; return *this; }
    Tween& scaleY(double v) { scaleY_ = v; return *this; }
    Tween& scale(double v) { scaleX_ = v; scaleY_ = v; return *this; }
    Tween& alpha(double v) { alpha_ = v; return *this; }
    Tween& rotation(double degrees) { rotation_ = degrees; return *this; }
    Tween& rotationY(double degrees) { rotationY_ = degrees; return *this; }
    Tween& tint(QColor c) { tint_ = c; removeTint_ = false; return *this; }
    Tween& removeTint() { removeTint_ = true; tint_.reset(); return *this; }
    Tween& shadow(const Shadow& s);
    Tween& ease(Ease e) { ease_ = easingCurve(e); return *this; }
    Tween& delay(double seconds) { delay_ = seconds * 1000.0; return *this; }
    Tween& onUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }
    Tween& onComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }

private:
    friend class Tweens;
    struct Range { double from = 0, to = 0; };

    QPointer<View> target_;
    QPointer<QObject> owner_;  // for value tweens
    double startAt_ = 0, duration_ = 0, delay_ = 0;
    QEasingCurve ease_{QEasingCurve::OutQuad};
    bool started_ = false, dead_ = false;
    std::optional<double> x_, y_, width_, height_, scaleX_, scaleY_, alpha_, rotation_, rotationY_;
    std::optional<QColor> tint_;
    bool removeTint_ = false;
    std::optional<double> shadowAlpha_, shadowBlur_, shadowDistance_, shadowAngle_;
    std::optional<QColor> shadowColor_;
    // Value tweens (an array of values, a count-up).
    std::vector<Range> values_;
    std::function<void(const std::vector<double>&)> onValues_;

    struct Started {
        Range x, y, width, height, scaleX, scaleY, alpha, rotation, rotationY;
        QColor tintFrom, tintTo;
        double tintAmountFrom = 0, tintAmountTo = 0;
        Range sAlpha, sBlur, sDist, sAngle;
        QColor sColorFrom, sColorTo;
    } s_;
    std::function<void()> onUpdate_, onComplete_;
};

// Runs every tween on the clock's frames. Tweens of a view stop when the view is removed
// from the stage or destroyed; their callbacks then never run.
class Tweens : public QObject {
    Q_OBJECT
public:
    explicit Tweens(Clock& clock);

    // A tween of view properties over `seconds`.
    Tween& to(View* target, double seconds);
    // A tween of an array of values, from `from` to `to`, reported on every update.
    Tween& values(QObject* owner, std::vector<double> from, std::vector<double> to, double seconds,
                  std::function<void(const std::vector<double>&)> onValues);

    void killTweensOf(const QObject* target);
    void killAll();
    int active() const;
    // Whether a live tween moves this object.
    bool isTweening(const QObject* target) const;

private:
    void update(double now);
    void begin(Tween& t);
    void apply(Tween& t, double k);

    Clock& clock_;
    std::list<Tween> tweens_;
};
