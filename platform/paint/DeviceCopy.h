#pragma once

#include <QImage>
#include <QTransform>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace paint {

// Whether a picture of `size` is too large to keep: such a drawing is drawn as it is instead.
inline bool tooLargeToKeep(QSize size) { return size.width() > 8192 || size.height() > 8192; }

// Two placements on the device that draw the same pixels: the stage's and the painter's ways of
// composing them differ in the last bits.
bool samePlacement(const QTransform& a, const QTransform& b);

// One picture as the device shows it: its pixels are the device's, made through one placement
// (its source's units to its pixels), so that while the placement holds it is drawn by one blit
// at whole pixels. The lone picture keeps one of its picture, each upright child of a
// quarter-turned view one of its subtree, and the turned layer the one a helper drew ahead (its
// placement then being the layer's own, not the device's). A helper thread may be making it for
// the frame being drawn (HelperCopies): it is then pending, and it waits for the helper before
// it goes.
class DeviceCopy {
public:
    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    ~DeviceCopy();

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    // Made from the picture of cache key `source` (0 for a drawing of views) through `at`.
    bool shows(const QTransform& at, qint64 source) const
    {
        return !image_.isNull() && source_ == source && samePlacement(at, at_);
    }
    // Whether its edges were drawn antialiased.
    bool smoothEdges() const { return smoothEdges_; }
    // Leaves it empty: its picture, once made.
    QImage take() { return std::exchange(image_, QImage()); }

    // Takes the memory of a picture of `size` on this thread, the frame's, for a helper to draw
    // into: the frame's heap holds pages already touched, a helper's own heap fresh ones.
    void reserve(QSize size);
    // A transparent picture of `size` to draw `source` into through `at` (its memory stays while
    // its size does).
    QImage& remake(QSize size, const QTransform& at, qint64 source, bool smoothEdges);
    // `img` drawn through `at` into a copy of `size`, its edges antialiased or not: the main
    // thread's or a helper's work, touching nothing but this copy.
    void copyOf(const QImage& img, bool smooth, const QTransform& at, QSize size, bool smoothEdges);
    // Drawn untransformed, its top-left pixel at `topLeft`, at the painter's opacity times `alpha`.
    void blit(QPainter* p, QPoint topLeft, double alpha = 1) const;

private:
    friend class HelperCopies;
    QImage image_;
    QTransform at_;
    qint64 source_ = 0;
    bool smoothEdges_ = false;
    bool pending_ = false;
};

// Starts `task` on up to `wanted` threads of Qt's global pool, those free at once (never one
// busy elsewhere, which the caller would wait for); returns how many took it.
int startOnFreeHelpers(int wanted, const std::function<void()>& task);

// Runs part(0) ... part(parts - 1) on this thread and on the helpers free at once; returns when
// all are done.
void inParts(int parts, const std::function<void(int)>& part);

// Device copies made on Qt's global thread pool while the frame's own thread draws what lies
// beneath them: the helpers take jobs until none is left, and the frame's thread takes what is
// left when it waits. One frame's work at a time.
class HelperCopies {
public:
    // `make` draws `copy` and reads nothing the frame's thread may change meanwhile.
    struct Job {
        DeviceCopy* copy;
        std::function<void(DeviceCopy&)> make;
    };
    // A copy of `source` drawn through `at` into a picture of `size` (DeviceCopy::copyOf).
    static Job copyJob(DeviceCopy* copy, const QImage& source, bool smooth, const QTransform& at, QSize size);
    // Hands the jobs to the helpers free at once (never a thread busy elsewhere), after the
    // last frame's work is done; with none free they are made now, one after the other.
    static void start(std::vector<Job> jobs);
    // Waits for `copy` alone, making it here if no helper has begun it.
    static void waitFor(const DeviceCopy& copy);
    // Waits for the jobs begun, taking those no helper has begun.
    static void finish();
};

}  // namespace paint
