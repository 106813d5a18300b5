#include "platform/paint/ShadowBlur.h"

#include "platform/paint/DeviceCopy.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <utility>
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

// A picture's alpha, w bytes a row, where a row that repeats the one above it is kept once:
// the plain middle of a card is one row, blurred once, and a pass down leaves it as it is.
struct AlphaRows {
    int w = 0, h = 0;
    std::vector<uchar> bytes;  // the rows kept, w bytes each
    std::vector<int> rowOf;    // each row of the picture: the row kept for it

    AlphaRows(int w, int h) : w(w), h(h), rowOf(size_t(h)) {}
    // Made from `line(y, into)`, which writes the picture's row y, where `alike(y)` does not
    // tell that it repeats the row above.
    template <typename Line, typename Alike>
    static AlphaRows of(int w, int h, Line line, Alike alike)
    {
        AlphaRows a(w, h);
        std::vector<uchar> next(static_cast<size_t>(w));
        for (int y = 0; y < h; ++y) {
            if (y > 0 && alike(y)) {
                a.rowOf[size_t(y)] = a.rowOf[size_t(y - 1)];
                continue;
            }
            line(y, next.data());
            if (y > 0 && std::memcmp(next.data(), a.row(a.rowOf[size_t(y - 1)]), size_t(w)) == 0) {
                a.rowOf[size_t(y)] = a.rowOf[size_t(y - 1)];
                continue;
            }
            a.rowOf[size_t(y)] = a.add();
            std::memcpy(a.row(a.rowOf[size_t(y)]), next.data(), size_t(w));
        }
        return a;
    }
    int rows() const { return int(bytes.size() / size_t(std::max(1, w))); }
    uchar* row(int i) { return bytes.data() + qsizetype(i) * w; }
    const uchar* row(int i) const { return bytes.data() + qsizetype(i) * w; }
    int add()
    {
        bytes.resize(bytes.size() + size_t(w));
        return rows() - 1;
    }
    bool operator==(const AlphaRows& o) const { return w == o.w && h == o.h && rowOf == o.rowOf && bytes == o.bytes; }
    size_t hash() const { return qHashBits(bytes.data(), bytes.size(), qHashBits(rowOf.data(), rowOf.size() * sizeof(int))); }
    qsizetype sizeInBytes() const { return qsizetype(bytes.size() + rowOf.size() * sizeof(int)); }
};

// Passes with much to compute go in bands to the helpers; waking them costs more than a little.
int partsFor(qsizetype bytes) { return bytes >= 256 * 1024 ? 8 : 1; }

// The end of the run of bytes equal to row[i] from i on, within [i, w): eight at a time.
inline int runEnd(const uchar* row, int i, int w)
{
    const uchar v = row[i];
    std::uint64_t same = 0;
    std::memset(&same, v, sizeof same);
    int j = i + 1;
    for (std::uint64_t next = 0; j + 8 <= w; j += 8) {
        std::memcpy(&next, row + j, sizeof next);
        if (next != same)
            break;
    }
    while (j < w && row[j] == v)
        ++j;
    return j;
}

// The stretches [from, to) of a row that a pass across of radius r changes: those about each
// change of value, the row's ends included (zeros lie beyond); elsewhere a byte's whole window
// holds its own value. Empty when they would cover much of the row: it is then blurred whole.
bool changedStretches(const uchar* row, int w, int r, std::vector<std::pair<int, int>>& into)
{
    into.clear();
    int covered = 0;
    auto change = [&](int c) {  // the value changes between c - 1 and c
        const int from = std::max(0, c - r), to = std::min(w, c + r);
        if (!into.empty() && from <= into.back().second) {
            covered += std::max(0, to - into.back().second);
            into.back().second = std::max(into.back().second, to);
        } else {
            covered += to - from;
            into.emplace_back(from, to);
        }
        return covered <= w / 2;
    };
    if (row[0] != 0 && !change(0))
        return false;
    for (int i = 0; i < w;) {
        i = runEnd(row, i, w);
        if (i < w && !change(i))
            return false;
    }
    return row[w - 1] == 0 || change(w);
}

// One pass across every kept row, in place: each byte becomes the mean of the 2r+1 around it,
// those beyond the row's ends counting as 0. Through each row's running total, so that the
// middle of the row is one subtraction a byte; a row of long runs (a card's) only about their
// ends, a running sum along each stretch.
template <bool Fast>
void across(AlphaRows& a, int r, const Divider& div)
{
    const int w = a.w, n = a.rows(), parts = partsFor(qsizetype(n) * w), band = (n + parts - 1) / parts;
    paint::inParts(parts, [&](int part) {
        std::vector<std::uint32_t> total(size_t(w) + 1);
        std::uint32_t* t = total.data();
        std::vector<uchar> copy(static_cast<size_t>(w));
        std::vector<std::pair<int, int>> stretches;
        for (int k = part * band; k < std::min(n, (part + 1) * band); ++k) {
            uchar* d = a.row(k);
            if (changedStretches(d, w, r, stretches)) {
                std::memcpy(copy.data(), d, size_t(w));
                const uchar* s = copy.data();
                auto at = [&](int j) -> std::uint32_t { return j >= 0 && j < w ? s[j] : 0u; };
                for (const auto& [from, to] : stretches) {
                    std::uint32_t sum = 0;
                    for (int j = from - r; j <= from + r; ++j)
                        sum += at(j);
                    d[from] = divide<Fast>(sum, div);
                    for (int i = from + 1; i < to; ++i) {
                        sum += at(i + r);
                        sum -= at(i - r - 1);
                        d[i] = divide<Fast>(sum, div);
                    }
                }
                continue;
            }
            for (int i = 0; i < w; ++i)
                t[i + 1] = t[i] + d[i];
            // t[b] - t[a]: the bytes from a to b - 1.
            const int head = std::min(w, r), tail = std::max(head, w - r - 1);
            for (int i = 0; i < head; ++i)
                d[i] = divide<Fast>(t[std::min(w, i + r + 1)], div);
            for (int i = head; i < tail; ++i)
                d[i] = divide<Fast>(t[i + r + 1] - t[i - r], div);
            for (int i = tail; i < w; ++i)
                d[i] = divide<Fast>(t[std::min(w, i + r + 1)] - t[std::max(0, i - r)], div);
        }
    });
}

// The same pass down the columns, into a new set of rows: a row whose whole window is one kept
// row (within the picture) stays that row; the others are summed, column bands to the helpers.
template <bool Fast>
AlphaRows down(const AlphaRows& in, int r, const Divider& div)
{
    const int w = in.w, h = in.h;
    AlphaRows out(w, h);
    std::vector<int> summed;  // the rows of the picture whose window is summed
    // The first row of the picture in the same run of one kept row as each row.
    std::vector<int> runStart(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        runStart[size_t(y)] = y > 0 && in.rowOf[size_t(y)] == in.rowOf[size_t(y - 1)] ? runStart[size_t(y - 1)] : y;
    bool sameAbove = false;
    for (int y = 0; y < h; ++y) {
        const bool same = y - r >= 0 && y + r < h && runStart[size_t(y + r)] <= y - r;
        if (same && sameAbove) {  // both windows lie in one run
            out.rowOf[size_t(y)] = out.rowOf[size_t(y - 1)];
            continue;
        }
        out.rowOf[size_t(y)] = out.add();
        if (same)
            std::memcpy(out.row(out.rowOf[size_t(y)]), in.row(in.rowOf[size_t(y)]), size_t(w));
        else
            summed.push_back(y);
        sameAbove = same;
    }
    const int parts = partsFor(qsizetype(summed.size()) * w);
    const int cols = ((w + parts - 1) / parts + 15) / 16 * 16;
    paint::inParts(parts, [&](int part) {
        const int x0 = std::min(w, part * cols), n = std::min(w, (part + 1) * cols) - x0;
        std::vector<std::uint32_t> sums(size_t(std::max(0, n)), 0);
        std::uint32_t* sum = sums.data();
        auto line = [&](int y) { return in.row(in.rowOf[size_t(y)]) + x0; };
        int last = -2;  // the row whose window `sum` holds
        for (int y : summed) {
            if (y != last + 1) {
                std::fill(sum, sum + n, 0u);
                for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k) {
                    const uchar* s = line(k);
                    for (int x = 0; x < n; ++x)
                        sum[x] += s[x];
                }
            } else {
                // The window moves down a row.
                if (y + r < h) {
                    const uchar* s = line(y + r);
                    for (int x = 0; x < n; ++x)
                        sum[x] += s[x];
                }
                if (y - r - 1 >= 0) {
                    const uchar* s = line(y - r - 1);
                    for (int x = 0; x < n; ++x)
                        sum[x] -= s[x];
                }
            }
            last = y;
            uchar* d = out.row(out.rowOf[size_t(y)]) + x0;
            for (int x = 0; x < n; ++x)
                d[x] = divide<Fast>(sum[x], div);
        }
    });
    return out;
}

template <bool Fast>
AlphaRows blur(AlphaRows a, int r, const Divider& div)
{
    for (int k = 0; k < 3; ++k) {
        across<Fast>(a, r, div);
        a = down<Fast>(a, r, div);
    }
    return a;
}

AlphaRows blurred(AlphaRows a, int radius)
{
    if (radius < 1 || a.w <= 0 || a.h <= 0)
        return a;
    const Divider div(2 * radius + 1);
    return div.fast ? blur<true>(std::move(a), radius, div) : blur<false>(std::move(a), radius, div);
}

}  // namespace

namespace paint {

void blurAlpha(uchar* alpha, int w, int h, int radius)
{
    if (w <= 0 || h <= 0)
        return;
    const AlphaRows a = blurred(AlphaRows::of(
                                    w, h, [&](int y, uchar* into) { std::memcpy(into, alpha + qsizetype(y) * w, size_t(w)); },
                                    [](int) { return false; }),
                                radius);
    for (int y = 0; y < h; ++y)
        std::memcpy(alpha + qsizetype(y) * w, a.row(a.rowOf[size_t(y)]), size_t(w));
}

namespace {

// The shadows made lately, the last used last, within a budget of bytes.
struct Made {
    size_t hash;
    int radius;
    QRgb colour;
    AlphaRows silhouette;
    QImage picture;
    qsizetype bytes() const { return silhouette.sizeInBytes() + picture.sizeInBytes(); }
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

const Made* kept(size_t hash, int radius, QRgb colour, const AlphaRows& silhouette)
{
    for (auto it = made.begin(); it != made.end(); ++it)
        if (it->hash == hash && it->radius == radius && it->colour == colour && it->silhouette == silhouette) {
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

// The picture of `a` coloured through `through`: a row alike the one above copies it.
QImage coloured(const AlphaRows& a, const std::array<QRgb, 256>& through)
{
    QImage img(a.w, a.h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        if (y > 0 && a.rowOf[size_t(y)] == a.rowOf[size_t(y - 1)]) {
            std::memcpy(line, img.constScanLine(y - 1), size_t(a.w) * sizeof(QRgb));
            continue;
        }
        const uchar* alpha = a.row(a.rowOf[size_t(y)]);
        for (int x = 0; x < a.w; ++x)
            line[x] = through[alpha[x]];
    }
    return img;
}

}  // namespace

QImage blurredShadow(const QImage& silhouette, int radius, const QColor& colour, QSize size, QPoint at)
{
    if (size.isEmpty())
        size = silhouette.size();
    const QImage src = silhouette.format() == QImage::Format_ARGB32_Premultiplied ||
                               silhouette.format() == QImage::Format_ARGB32
                           ? silhouette
                           : silhouette.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The silhouette's alpha where it lies in the picture, transparent around it.
    const int x0 = std::clamp(at.x(), 0, size.width()), x1 = std::clamp(at.x() + src.width(), 0, size.width());
    auto inside = [&](int y) { return y - at.y() >= 0 && y - at.y() < src.height(); };
    AlphaRows alpha = AlphaRows::of(
        size.width(), size.height(),
        [&](int y, uchar* into) {
            std::memset(into, 0, size_t(size.width()));
            if (!inside(y))
                return;
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y()));
            for (int x = x0; x < x1; ++x)
                into[x] = uchar(qAlpha(line[x - at.x()]));
        },
        // Rows of the silhouette alike (a card's middle) are read once.
        [&](int y) {
            if (inside(y) != inside(y - 1))
                return false;
            return !inside(y) || std::memcmp(src.constScanLine(y - at.y()), src.constScanLine(y - 1 - at.y()),
                                             size_t(src.width()) * sizeof(QRgb)) == 0;
        });
    const size_t hash = alpha.hash();
    if (const Made* m = kept(hash, radius, colour.rgba(), alpha))
        return m->picture;
    const QImage picture = coloured(blurred(alpha, radius), colouring(colour));
    keep(Made{hash, radius, colour.rgba(), std::move(alpha), picture});
    return picture;
}

}  // namespace paint
