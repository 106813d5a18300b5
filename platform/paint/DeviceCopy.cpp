#include "platform/paint/DeviceCopy.h"

#include "platform/paint/Resample.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <memory>
#include <utility>

namespace paint {

bool samePlacement(const QTransform& a, const QTransform& b)
{
    auto near = [](double x, double y) { return std::abs(x - y) < 1e-6; };
    return near(a.m11(), b.m11()) && near(a.m12(), b.m12()) && near(a.m21(), b.m21()) && near(a.m22(), b.m22()) &&
           near(a.dx(), b.dx()) && near(a.dy(), b.dy()) && a.isAffine() && b.isAffine();
}

DeviceCopy::~DeviceCopy()
{
    if (pending_)
        HelperCopies::finish();  // no helper draws into a copy that is gone
}

void DeviceCopy::reserve(QSize size)
{
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

QImage& DeviceCopy::remake(QSize size, const QTransform& at, qint64 source, bool smoothEdges)
{
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    at_ = at;
    source_ = source;
    smoothEdges_ = smoothEdges;
    return image_;
}

void DeviceCopy::copyOf(const QImage& img, bool smooth, const QTransform& at, QSize size, bool smoothEdges)
{
    QImage& into = remake(size, at, img.cacheKey(), smoothEdges);
    const QRectF source(QPointF(0, 0), img.size());
    QPainter ip(&into);
    ip.setTransform(at);
    if (smoothEdges) {
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        ip.drawImage(source, img);
    } else {
        // In bands, as straight onto the device: no helper thread of Qt's is woken.
        FadedCopy unfaded;
        drawTransformed(&ip, source, img, smooth, unfaded);
    }
}

void DeviceCopy::blit(QPainter* p, QPoint topLeft, double alpha) const
{
    p->save();
    p->resetTransform();
    p->setOpacity(p->opacity() * alpha);
    p->drawImage(topLeft, image_);
    p->restore();
}

namespace {

// A job is seen whole by whoever takes it: each is taken once, by a helper or by the frame's
// thread when it waits for it.
struct Work {
    enum State { Free, Taken, Done };
    std::vector<HelperCopies::Job> jobs;
    std::vector<std::atomic<int>> states;
    std::atomic<size_t> next;
    std::latch done;

    Work(std::vector<HelperCopies::Job> list, int helpers) : jobs(std::move(list)), states(jobs.size()), done(helpers)
    {
        for (auto& s : states)
            s.store(Free, std::memory_order_relaxed);
        next.store(0, std::memory_order_release);
    }
    // Makes job i unless someone has taken it.
    bool take(size_t i)
    {
        int free = Free;
        if (!states[i].compare_exchange_strong(free, Taken, std::memory_order_acq_rel))
            return false;
        jobs[i].make(*jobs[i].copy);
        states[i].store(Done, std::memory_order_release);
        states[i].notify_all();
        return true;
    }
    void work()
    {
        for (size_t i = next.fetch_add(1, std::memory_order_acq_rel); i < jobs.size();
             i = next.fetch_add(1, std::memory_order_acq_rel))
            take(i);
    }
    void waitFor(size_t i)
    {
        if (take(i))
            return;
        for (int s = states[i].load(std::memory_order_acquire); s != Done; s = states[i].load(std::memory_order_acquire))
            states[i].wait(s, std::memory_order_acquire);
    }
};

// The copies being made for the frame being drawn. Held by the helpers too: one may still be
// leaving the latch when the frame's thread is done waiting.
std::shared_ptr<Work> current;

}  // namespace

int startOnFreeHelpers(int wanted, const std::function<void()>& task)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    int started = 0;
    while (started < wanted && pool->tryStart(task))
        ++started;
    return started;
}

void inParts(int parts, const std::function<void(int)>& part)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int wanted = std::max(0, std::min(parts, pool->maxThreadCount()) - 1);
    // Held by the helpers too: one may still be leaving the latch when this returns.
    struct Parts {
        explicit Parts(int helpers) : done(helpers) {}
        std::atomic<int> next{0};
        std::latch done;
    };
    auto w = std::make_shared<Parts>(wanted);
    auto work = [&part, parts](Parts& on) {
        for (int i = on.next.fetch_add(1); i < parts; i = on.next.fetch_add(1))
            part(i);
    };
    const int helpers = startOnFreeHelpers(wanted, [w, work] {
        work(*w);
        w->done.count_down();
    });
    w->done.count_down(wanted - helpers);
    work(*w);
    w->done.wait();
}

HelperCopies::Job HelperCopies::copyJob(DeviceCopy* copy, const QImage& source, bool smooth, const QTransform& at,
                                        QSize size)
{
    copy->reserve(size);
    return {copy, [source, smooth, at, size](DeviceCopy& c) { c.copyOf(source, smooth, at, size, false); }};
}

void HelperCopies::start(std::vector<Job> jobs)
{
    finish();
    QThreadPool* pool = QThreadPool::globalInstance();
    const int wanted = std::min(int(jobs.size()), pool->maxThreadCount());
    auto w = std::make_shared<Work>(std::move(jobs), wanted);
    for (const Job& j : w->jobs)
        j.copy->pending_ = true;
    const int helpers = startOnFreeHelpers(wanted, [w] {
        w->work();
        w->done.count_down();
    });
    w->done.count_down(wanted - helpers);
    current = std::move(w);
    if (helpers == 0)
        finish();  // no one to share with: made now, one after the other
}

void HelperCopies::waitFor(const DeviceCopy& copy)
{
    if (!copy.pending_ || !current)
        return;
    for (size_t i = 0; i < current->jobs.size(); ++i)
        if (current->jobs[i].copy == &copy) {
            current->waitFor(i);
            return;
        }
}

void HelperCopies::finish()
{
    const std::shared_ptr<Work> w = std::exchange(current, nullptr);
    if (!w)
        return;
    w->work();
    w->done.wait();
    for (const Job& j : w->jobs)
        j.copy->pending_ = false;
}

}  // namespace paint
