#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The one source of time. Deferred calls, timer ticks, tweens and per-frame callbacks all run
// off it, one at a time. The app advances it from a 60 Hz timer with the real elapsed time;
// tests advance it by hand, so every animation is replayable.
class Clock : public QObject {
    Q_OBJECT
public:
    using Handle = std::uint64_t;
    static constexpr double frameMs = 1000.0 / 60.0;

    double now() const { return now_; }

    // Moves time forward in steps of at most one frame: each step first runs the deferred calls
    // that fall due, in the order of their due time, then the animators (tweens), then the
    // per-frame callbacks.
    void advance(double ms);

    // A callback run once every frame until cancelled or until its owner is destroyed.
    Handle onFrame(QObject* owner, std::function<void()> fn);
    // A callback run once, delayMs from now, unless cancelled first or its owner is gone.
    Handle callLater(double delayMs, QObject* owner, std::function<void()> fn);
    void cancel(Handle h);
    // Forgets every call and frame callback owned by that object.
    void cancelAllOf(const QObject* owner);

    // The tween engine steps here, before the per-frame callbacks.
    void setAnimator(std::function<void(double now)> animator) { animator_ = std::move(animator); }
    // Run at the start of each step, before the calls that fall due: the stage lets go there of
    // the views it took away during the frame before.
    void setHousekeeper(std::function<void()> housekeeper) { housekeeper_ = std::move(housekeeper); }

    // What is still scheduled: tests check that nothing outlives an exercise.
    int pendingCalls() const;
    int frameCallbacks() const;

private:
    struct Entry {
        QPointer<QObject> owner;
        bool owned = false;
        std::function<void()> fn;
    };
    bool alive(const Entry& e) const { return !e.owned || e.owner; }
    void step(double dt);

    double now_ = 0;
    Handle next_ = 1;
    std::multimap<std::pair<double, Handle>, Entry> calls_;
    std::map<Handle, Entry> frames_;
    std::function<void(double)> animator_;
    std::function<void()> housekeeper_;
};

// A timer with a period and an optional tick count (0 ticks for ever), on the clock.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(Clock& clock, double periodMs, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    bool running() const { return pending_ != 0; }
    int currentCount() const { return count_; }
    double delay() const { return period_; }

    // Run after each tick; the timer may be deleted from inside it.
    std::function<void()> onTick;
    std::function<void()> onComplete;

private:
    void schedule();
    void fire();

    Clock& clock_;
    double period_;
    int repeat_;
    int count_ = 0;
    Clock::Handle pending_ = 0;
};
