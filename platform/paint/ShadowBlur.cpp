#include "platform/paint/ShadowBlur.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <cstdint>
#include <functional>
#include <latch>
#include <list>
#include <memory>
#include <vector>

namespace {

// sum / win for every sum a window of bytes can make, as a multiply and a shift that the
// compiler spreads over vector lanes; false from exact() for windows too wide for it.
struct Divider {
    explicit Divider(int win) : win(std::uint32_t(win)), mul((std::uint32_t(1) << 24) / std::uint32_t(win) + 1)
    {
        for (std::uint32_t n = 0; n <= 255u * this->win && fast; ++n)
            fast = (n * mul) >> 24 == n / this->win;
    }
    std::uint32_t win, mul;
    bool fast = true;
};

template <bool Fast>
inline uchar divide(std::uint32_t sum, const Divider& div)
{
    return uchar(Fast ? (sum * div.mul) >> 24 : sum / div.win);
}

// Which rows repeat the row above them, and which of those a pass leaves as they are. Rows
// alike blur across alike, and a row amid a run of rows alike as tall as the window blurs down
// to itself: the plain middle of a card then costs copies only. Marks may miss rows alike
// (those are blurred as any other), never mark rows that differ.
struct Rows {
    std::vector<uchar> alike;  // the row equals the one above it
    std::vector<uchar> kept;   // down, the row stays as it is

    Rows(const uchar* a, int w, int h) : alike(size_t(h), 0), kept(size_t(h), 0)
    {
        for (int y = 1; y < h; ++y)
            alike[size_t(y)] = std::memcmp(a + qsizetype(y) * w, a + qsizetype(y - 1) * w, size_t(w)) == 0;
    }
    // Whether rows [a, b] all lie within the picture and equal each other.
    bool run(int a, int b, const std::vector<int>& lastBreak) const
    {
        return a >= 0 && b < int(alike.size()) && lastBreak[size_t(b)] <= a;
    }
    // Before a pass down of radius r: what it keeps, and which of its rows come out alike.
    void down(int r)
    {
        const int h = int(alike.size());
        std::vector<int> lastBreak(static_cast<size_t>(h));  // the first row of the run each row is in
        for (int y = 0; y < h; ++y)
            lastBreak[size_t(y)] = y > 0 && alike[size_t(y)] ? lastBreak[size_t(y - 1)] : y;
        std::vector<uchar> after(static_cast<size_t>(h), 0);
        for (int y = 0; y < h; ++y) {
            kept[size_t(y)] = run(y - r, y + r, lastBreak);
            // Both windows' sums are of the same rows when the two together make one run.
            after[size_t(y)] = y > 0 && run(y - 1 - r, y + r, lastBreak);
        }
        alike.swap(after);
    }
    // The rows a pass must compute, of w bytes each.
    qsizetype work(const std::vector<uchar>& skipped, int w) const
    {
        return qsizetype(std::count(skipped.begin(), skipped.end(), uchar(0))) * w;
    }
};

// One pass along rows [y0, y1): each byte becomes the mean of the 2r+1 around it, those beyond
// the row's ends counting as 0. Through each row's running total, so that the middle of the
// row is one subtraction a byte. A row alike the one above copies its result.
template <bool Fast>
void across(const uchar* src, uchar* dst, int w, int y0, int y1, int r, const Divider& div,
            const std::vector<uchar>& alike)
{
    std::vector<std::uint32_t> total(size_t(w) + 1);
    std::uint32_t* t = total.data();
    for (int y = y0; y < y1; ++y) {
        const uchar* s = src + qsizetype(y) * w;
        uchar* d = dst + qsizetype(y) * w;
        if (y > y0 && alike[size_t(y)]) {
            std::memcpy(d, d - w, size_t(w));
            continue;
        }
        for (int i = 0; i < w; ++i)
            t[i + 1] = t[i] + s[i];
        // t[b] - t[a]: the bytes from a to b - 1.
        const int head = std::min(w, r), tail = std::max(head, w - r - 1);
        for (int i = 0; i < head; ++i)
            d[i] = divide<Fast>(t[std::min(w, i + r + 1)], div);
        for (int i = head; i < tail; ++i)
            d[i] = divide<Fast>(t[i + r + 1] - t[i - r], div);
        for (int i = tail; i < w; ++i)
            d[i] = divide<Fast>(t[std::min(w, i + r + 1)] - t[std::max(0, i - r)], div);
    }
}

// The same down columns [x0, x1), all the columns of a row at once; a kept row is copied.
template <bool Fast>
void down(const uchar* src, uchar* dst, int w, int h, int x0, int x1, int r, const Divider& div,
          const std::vector<uchar>& kept)
{
    const int n = x1 - x0;
    std::vector<std::uint32_t> sums(size_t(n), 0);
    std::uint32_t* sum = sums.data();
    src += x0;
    dst += x0;
    auto row = [&](int y) { return src + qsizetype(y) * w; };
    bool summed = false;  // sum holds the window of the row about to be written
    for (int y = 0; y < h; ++y) {
        uchar* d = dst + qsizetype(y) * w;
        if (kept[size_t(y)]) {
            std::memcpy(d, row(y), size_t(n));
            summed = false;
            continue;
        }
        if (!summed) {
            std::fill(sum, sum + n, 0u);
            for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k) {
                const uchar* s = row(k);
                for (int x = 0; x < n; ++x)
                    sum[x] += s[x];
            }
            summed = true;
        }
        for (int x = 0; x < n; ++x)
            d[x] = divide<Fast>(sum[x], div);
        if (y + r + 1 < h) {
            const uchar* in = row(y + r + 1);
            for (int x = 0; x < n; ++x)
                sum[x] += in[x];
        }
        if (y - r >= 0) {
            const uchar* out = row(y - r);
            for (int x = 0; x < n; ++x)
                sum[x] -= out[x];
        }
    }
}

// Runs part(0) ... part(parts - 1) on this thread and on the helper threads free at once.
void shared(int parts, const std::function<void(int)>& part)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int wanted = std::max(0, std::min(parts, pool->maxThreadCount()) - 1);
    // Held by the helpers too: one may still be leaving the latch when this returns.
    struct Work {
        explicit Work(int helpers) : done(helpers) {}
        std::atomic<int> next{0};
        std::latch done;
    };
    auto w = std::make_shared<Work>(wanted);
    auto work = [&part, parts](Work& on) {
        for (int i = on.next.fetch_add(1); i < parts; i = on.next.fetch_add(1))
            part(i);
    };
    int helpers = 0;
    while (helpers < wanted && pool->tryStart([w, work] {
        work(*w);
        w->done.count_down();
    }))
        ++helpers;
    w->done.count_down(wanted - helpers);
    work(*w);
    w->done.wait();
}

template <bool Fast>
void blur(uchar* alpha, int w, int h, int r, const Divider& div)
{
    std::vector<uchar> tmp(size_t(w) * size_t(h));
    Rows rows(alpha, w, h);
    // Passes with much to compute in bands, of rows across and of columns down, a band a helper.
    auto partsFor = [](qsizetype work) { return work >= 128 * 1024 ? 8 : 1; };
    for (int k = 0; k < 3; ++k) {
        const int acrossParts = partsFor(rows.work(rows.alike, w));
        const int band = (h + acrossParts - 1) / acrossParts;
        shared(acrossParts, [&](int i) {
            across<Fast>(alpha, tmp.data(), w, i * band, std::min(h, (i + 1) * band), r, div, rows.alike);
        });
        rows.down(r);
        const int downParts = partsFor(rows.work(rows.kept, w));
        const int cols = ((w + downParts - 1) / downParts + 15) / 16 * 16;
        shared(downParts, [&](int i) {
            down<Fast>(tmp.data(), alpha, w, h, std::min(w, i * cols), std::min(w, (i + 1) * cols), r, div, rows.kept);
        });
    }
}

}  // namespace

namespace paint {

void blurAlpha(uchar* alpha, int w, int h, int radius)
{
    if (radius < 1 || w <= 0 || h <= 0)
        return;
    const Divider div(2 * radius + 1);
    if (div.fast)
        blur<true>(alpha, w, h, radius, div);
    else
        blur<false>(alpha, w, h, radius, div);
}

namespace {

// The shadows made lately, the last used last, within a budget of bytes.
struct Made {
    QSize size;
    int radius;
    QRgb colour;
    size_t hash;
    std::vector<uchar> alpha;  // the silhouette's
    QImage picture;
    qsizetype bytes() const { return qsizetype(alpha.size()) + picture.sizeInBytes(); }
};

// The colour laid through each alpha as the painter lays a solid fill through what lies
// beneath (which keeps only its alpha), for the last colour asked.
const std::array<QRgb, 256>& colouring(const QColor& colour)
{
    static QRgb last = 0;
    static std::array<QRgb, 256> table{};
    static bool any = false;
    if (!any || last != colour.rgba()) {
        QImage ramp(256, 1, QImage::Format_ARGB32_Premultiplied);
        auto* line = reinterpret_cast<QRgb*>(ramp.scanLine(0));
        for (int a = 0; a < 256; ++a)
            line[a] = qRgba(0, 0, 0, a);
        {
            QPainter p(&ramp);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(ramp.rect(), colour);
        }
        std::copy(line, line + 256, table.begin());
        last = colour.rgba();
        any = true;
    }
    return table;
}

constexpr qsizetype budget = 32 * 1024 * 1024;  // a few panels, their buttons and the home screen
std::list<Made> made;
qsizetype madeBytes = 0;

// The silhouette's alpha, packed.
std::vector<uchar> alphaOf(const QImage& img)
{
    const int w = img.width(), h = img.height();
    std::vector<uchar> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* a = alpha.data() + qsizetype(y) * w;
        for (int x = 0; x < w; ++x)
            a[x] = uchar(qAlpha(line[x]));
    }
    return alpha;
}

const Made* kept(const QSize& size, int radius, QRgb colour, size_t hash, const std::vector<uchar>& alpha)
{
    for (auto it = made.begin(); it != made.end(); ++it)
        if (it->hash == hash && it->size == size && it->radius == radius && it->colour == colour &&
            it->alpha == alpha) {
            made.splice(made.end(), made, it);
            return &*it;
        }
    return nullptr;
}

void keep(Made m)
{
    if (m.bytes() > budget)
        return;
    madeBytes += m.bytes();
    made.push_back(std::move(m));
    while (madeBytes > budget) {
        madeBytes -= made.front().bytes();
        made.pop_front();
    }
}

// The blur of `alpha` into `img`, coloured through `through`.
void blurInto(QImage& img, std::vector<uchar>& alpha, int radius, const std::array<QRgb, 256>& through)
{
    const int w = img.width(), h = img.height();
    blurAlpha(alpha.data(), w, h, radius);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const uchar* a = alpha.data() + qsizetype(y) * w;
        for (int x = 0; x < w; ++x)
            line[x] = through[a[x]];
    }
}

}  // namespace

QImage blurredShadow(QImage silhouette, int radius, const QColor& colour)
{
    QImage img = std::move(silhouette).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<uchar> alpha = alphaOf(img);
    const size_t hash = qHashBits(alpha.data(), alpha.size());
    if (const Made* m = kept(img.size(), radius, colour.rgba(), hash, alpha))
        return m->picture;
    Made m{img.size(), radius, colour.rgba(), hash, alpha, {}};
    blurInto(img, alpha, radius, colouring(colour));
    m.picture = img;
    keep(std::move(m));
    return img;
}

}  // namespace paint
