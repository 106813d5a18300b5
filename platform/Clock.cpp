/*
 * Cuts elapsed time into steps of at most one frame and runs the scheduled callbacks from inside
 * them. callLater and onFrame file their entries under handles drawn from one counter; step takes
 * each due call out of its map, and copies each frame callback, before running it, so callbacks
 * may schedule and cancel freely. Timer sits on top of callLater: it holds one pending call at a
 * time and files the next when that one fires.
 */
#include "platform/Clock.h"

#include <algorithm>

void Clock::advance(double ms)
{
    // advance(40) makes steps of 16.67, 16.67 and 6.67 ms, so frame callbacks run three times.
    // Zero or negative time runs nothing.
    while (ms > 0) {
        const double dt = std::min(ms, frameMs);
        step(dt);
        ms -= dt;
    }
}

void Clock::step(double dt)
{
    const double end = now_ + dt;
    if (housekeeper_)
        housekeeper_();
    // Calls scheduled while firing may themselves fall due inside this step.
    while (!calls_.empty() && calls_.begin()->first.first <= end + 1e-6) {
        auto it = calls_.begin();
        // Inside a call the time is its due time, not the end of the step: a 5 ms timer ticks at
        // 5, 10 and 15 within one step of 16.67 ms.
        now_ = std::max(now_, it->first.first);
        // Taken out before it runs: fn may change calls_, and cancelling its own handle then finds
        // nothing.
        Entry e = std::move(it->second);
        calls_.erase(it);
        if (alive(e))
            e.fn();
    }
    now_ = end;
    if (animator_)
        animator_(now_);
    // Walks a copy of the handles, as callbacks may add or erase entries: one added now waits for
    // the next step, one cancelled meanwhile is skipped.
    std::vector<Handle> ids;
    ids.reserve(frames_.size());
    for (const auto& [id, e] : frames_)
        ids.push_back(id);
    for (Handle id : ids) {
        auto it = frames_.find(id);
        if (it == frames_.end())
            continue;
        if (!alive(it->second)) {
            frames_.erase(it);
            continue;
        }
        auto fn = it->second.fn;  // the callback may cancel itself
        fn();
    }
}

Clock::Handle Clock::onFrame(QObject* owner, std::function<void()> fn)
{
    const Handle h = next_++;
    frames_.emplace(h, Entry{owner, owner != nullptr, std::move(fn)});
    return h;
}

Clock::Handle Clock::callLater(double delayMs, QObject* owner, std::function<void()> fn)
{
    const Handle h = next_++;
    // The handle in the key keeps calls due at the same time in the order they were scheduled.
    calls_.emplace(std::make_pair(now_ + std::max(0.0, delayMs), h), Entry{owner, owner != nullptr, std::move(fn)});
    return h;
}

void Clock::cancel(Handle h)
{
    if (h == 0)
        return;
    if (frames_.erase(h))
        return;
    // Ordered by due time, so a handle has to be searched for one by one.
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
        if (it->first.second == h) {
            calls_.erase(it);
            return;
        }
    }
}

void Clock::cancelAllOf(const QObject* owner)
{
    std::erase_if(frames_, [owner](const auto& kv) { return kv.second.owner == owner; });
    std::erase_if(calls_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

int Clock::pendingCalls() const
{
    return int(std::count_if(calls_.begin(), calls_.end(), [this](const auto& kv) { return alive(kv.second); }));
}

int Clock::frameCallbacks() const
{
    return int(std::count_if(frames_.begin(), frames_.end(), [this](const auto& kv) { return alive(kv.second); }));
}

Timer::Timer(Clock& clock, double periodMs, int repeatCount, QObject* parent)
    : QObject(parent), clock_(clock), period_(periodMs), repeat_(repeatCount)
{
}

Timer::~Timer() { clock_.cancel(pending_); }

void Timer::start()
{
    if (!running())
        schedule();
}

void Timer::stop()
{
    clock_.cancel(pending_);
    pending_ = 0;
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::schedule()
{
    pending_ = clock_.callLater(period_, this, [this] { fire(); });
}

void Timer::fire()
{
    // The clock has already dropped this call. The next one is filed before onTick runs, so that
    // stop() inside the callback cancels it.
    pending_ = 0;
    ++count_;
    const bool done = repeat_ > 0 && count_ >= repeat_;
    if (!done)
        schedule();
    // Nothing of this object is touched after the callbacks: they may delete it.
    if (done) {
        // Both are copied before either runs, since the first may delete the timer that holds
        // them.
        auto tick = onTick;
        auto complete = onComplete;
        if (tick)
            tick();
        if (complete)
            complete();
        return;
    }
    auto tick = onTick;
    if (tick)
        tick();
}
