/*
 * Keeps a one-colour drawing as an image plus lists of its covered pixels, so that a colour change
 * rewrites those pixels without drawing again. paint and jobFor both turn a transform into a
 * Place, whose key decides whether the kept picture still fits. A new key goes through reset, then
 * keep fills the picture and lists, on this thread or in a job that paint waits for.
 */
#include "platform/paint/KeptCoverage.h"

#include "platform/paint/DeviceCopy.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

// x * a / 255 on each channel, rounded as Qt's raster engine does.
uint byteMul(uint x, uint a)
{
    // Two channels are scaled in one multiplication, each with 16 bits of room. For 255 at a =
    // 128: 32640 + 127 + 128 = 32895, and shifted by 8 that is 128.
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// A coverage is kept for a drawing up to 4096 pixels a side; a larger one is drawn as it is.
bool tooLargeToCover(QSize size) { return size.width() > 4096 || size.height() > 4096; }

}  // namespace

std::optional<KeptCoverage::Place> KeptCoverage::placeOf(const QTransform& w, const QRectF& r)
{
    // Turned, sheared or mirrored placements get no Place, so paint returns false for them.
    if (w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0 || r.isEmpty())
        return std::nullopt;
    const QRectF device = w.mapRect(r);
    // Two spare pixels on each side take edge pixels: a device span of 10.3 to 20.6 gives origin 8
    // and width 15.
    const QPoint origin(int(std::floor(device.left())) - 2, int(std::floor(device.top())) - 2);
    const QSize size(int(std::ceil(device.right())) + 2 - origin.x(), int(std::ceil(device.bottom())) + 2 - origin.y());
    return Place{origin, size, w * QTransform::fromTranslate(-origin.x(), -origin.y())};
}

void KeptCoverage::reset(const QTransform& key, int hints)
{
    key_ = key;
    hints_ = hints;
    picture_ = QImage();
    kept_ = false;
    solid_.clear();
    partial_.clear();
}

void KeptCoverage::keep(QSize size, const std::function<void(QPainter*)>& draw, QRgb colour)
{
    if (picture_.size() != size)
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    QImage& img = picture_;
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHints(QPainter::RenderHints(hints_));
        ip.setWorldTransform(key_);
        draw(&ip);
    }
    const auto* bits = reinterpret_cast<const QRgb*>(img.constBits());
    const int n = int(img.sizeInBytes() / 4);
    // Indices run through the whole image, as 32-bit rows have no padding, so a run may cross
    // rows. Alphas 0, 255, 255, 128 give the range (1, 3), its end excluded, and the partial pixel
    // (3, 128). Both lists are appended to, so reset must have emptied them.
    for (int i = 0; i < n; ++i) {
        const int a = qAlpha(bits[i]);
        if (a == 255) {
            int e = i + 1;
            while (e < n && qAlpha(bits[e]) == 255)
                ++e;
            solid_.emplace_back(i, e);
            i = e - 1;
        } else if (a > 0) {
            partial_.emplace_back(i, uchar(a));
        }
    }
    colour_ = colour;
    kept_ = true;
}

bool KeptCoverage::wants(const QTransform& device, QPainter::RenderHints hints, const QRectF& rect) const
{
    const auto place = placeOf(device, rect);
    return place && !tooLargeToCover(place->size) && !(kept_ && hints_ == int(hints) && samePlacement(key_, place->key));
}

std::optional<HelperCopies::Job> KeptCoverage::jobFor(const QTransform& device, QPainter::RenderHints hints,
                                                      const QRectF& rect, QRgb colour,
                                                      std::function<void(QPainter*)> drawing)
{
    // The job writes kept_ and the lists, so wants may look at them only once it is done.
    HelperCopies::waitFor(ahead_);
    if (!wants(device, hints, rect))
        return std::nullopt;
    const auto place = placeOf(device, rect);
    reset(place->key, int(hints));
    // Its memory taken here, on the frame's thread, for the helper to draw into.
    picture_ = QImage(place->size, QImage::Format_ARGB32_Premultiplied);
    // The job fills this object's own picture_ and ignores the copy it is handed; ahead_ only lets
    // others wait for it.
    return HelperCopies::Job{&ahead_, [this, size = place->size, colour, drawing = std::move(drawing)](DeviceCopy&) {
                                 keep(size, drawing, colour);
                             }};
}

bool KeptCoverage::paint(QPainter* p, const QRectF& r, QRgb colour, const std::function<void(QPainter*)>& draw)
{
    HelperCopies::waitFor(ahead_);
    const QTransform w = p->worldTransform();
    const auto place = placeOf(w, r);
    if (!place)
        return false;
    const int hints = int(p->renderHints());
    // A first paint at a new key only records it; the next one with the same key and hints gets
    // past here to keep.
    if (hints_ != hints || !samePlacement(key_, place->key)) {
        reset(place->key, hints);
        return false;
    }
    if (!kept_) {
        if (tooLargeToCover(place->size))
            return false;
        keep(place->size, draw, colour);
    }
    // Only listed pixels are rewritten, the rest being transparent already. byteMul on an opaque
    // colour gives the premultiplied value the format needs.
    if (colour_ != colour) {
        auto* bits = reinterpret_cast<QRgb*>(picture_.bits());
        for (const auto& [b, e] : solid_)
            std::fill(bits + b, bits + e, colour);
        for (const auto& [i, a] : partial_)
            bits[i] = byteMul(colour, a);
        colour_ = colour;
    }
    p->resetTransform();
    p->drawImage(place->origin, picture_);
    p->setWorldTransform(w);
    return true;
}

}  // namespace paint
