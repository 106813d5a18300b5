#include "platform/Explosion.h"

#include "platform/Picture.h"
#include "platform/View.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int spriteSize = 256;

QImage radial(std::initializer_list<std::pair<double, QColor>> stops)
{
    QImage img(spriteSize, spriteSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(spriteSize / 2.0, spriteSize / 2.0);
    QRadialGradient g(c, spriteSize / 2.0);
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, spriteSize / 2.0, spriteSize / 2.0);
    return img;
}

QImage burn()
{
    QImage img = radial({{0, QColor(20, 12, 8, 200)}, {0.55, QColor(40, 24, 16, 150)}, {1, QColor(40, 24, 16, 0)}});
    // A ragged rim of soot, the same at every burst.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 10, 8, 90));
    for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * M_PI / 9, r = spriteSize * (0.28 + 0.06 * (k % 3));
        p.drawEllipse(QPointF(spriteSize / 2.0 + r * std::cos(a), spriteSize / 2.0 + r * std::sin(a)), spriteSize / 14.0,
                      spriteSize / 14.0);
    }
    return img;
}

// A moving particle: its sprite scaled to its size on the device, kept while that size nearly
// holds and blitted at whole pixels. The painter's own scaled drawing at an opacity takes its slow
// general path, several times the cost of that blit.
class MovingSprite : public Picture {
public:
    using Picture::Picture;

protected:
    void paintContent(QPainter* p) override
    {
        const QTransform w = p->worldTransform();
        const QRect at = w.mapRect(contentRect()).toRect();
        if (w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0 || at.width() > 2048 || at.height() > 2048) {
            Picture::paintContent(p);
            return;
        }
        if (at.isEmpty())
            return;
        // A soft gradient a few hundredths off its size shows no difference: the kept pixels
        // serve, centred where the particle is, until it has grown past that.
        const auto near = [](int kept, int now) { return std::abs(kept - now) <= std::max(2, now / 25); };
        if (scaled_.isEmpty() || !near(scaled_.width(), at.width()) || !near(scaled_.height(), at.height()))
            scaleTo(at.size());
        p->save();
        p->resetTransform();
        const QPoint from = at.topLeft() + QPoint((at.width() - scaled_.width()) / 2, (at.height() - scaled_.height()) / 2);
        p->drawImage(from, buffer_, QRect(QPoint(0, 0), scaled_));
        p->restore();
    }

private:
    // Nearest sampling at each pixel's centre, in 16.16 fixed point, into pixels this particle
    // keeps: room is made with some to spare, as a particle grows a little at every frame.
    void scaleTo(QSize size)
    {
        if (size.width() > buffer_.width() || size.height() > buffer_.height()) {
            const int side = std::max(size.width(), size.height()) * 3 / 2;
            pixels_.assign(size_t(side) * size_t(side), 0);
            buffer_ = QImage(reinterpret_cast<uchar*>(pixels_.data()), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
        }
        const QImage& src = image();
        const int sw = src.width(), sh = src.height(), stride = buffer_.width();
        const qint64 stepX = (qint64(sw) << 16) / size.width(), stepY = (qint64(sh) << 16) / size.height();
        std::array<int, 2048> column;
        for (int x = 0; x < size.width(); ++x)
            column[size_t(x)] = std::min(sw - 1, int(((2 * x + 1) * stepX) >> 17));
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(std::min(sh - 1, int(((2 * y + 1) * stepY) >> 17))));
            QRgb* row = pixels_.data() + size_t(y) * size_t(stride);  // written in place: no detach
            for (int x = 0; x < size.width(); ++x)
                row[x] = line[column[size_t(x)]];
        }
        scaled_ = size;
    }

    std::vector<QRgb> pixels_;
    QImage buffer_;  // over pixels_
    QSize scaled_;
};

}  // namespace

const QImage& Explosion::sprite(Sprite s)
{
    static const std::array<QImage, 4> sprites{
        burn(),
        radial({{0, QColor(255, 250, 220)}, {0.25, QColor(255, 214, 90)}, {0.6, QColor(245, 110, 40, 220)},
                {1, QColor(200, 40, 20, 0)}}),
        radial({{0, QColor(255, 255, 230)}, {0.4, QColor(255, 180, 60, 230)}, {1, QColor(230, 80, 30, 0)}}),
        radial({{0, QColor(255, 255, 255, 255)}, {0.3, QColor(255, 255, 240, 200)}, {1, QColor(255, 255, 220, 0)}}),
    };
    return sprites[size_t(s)];
}

Explosion::Explosion(View* host, Clock& clock) : QObject(host), host_(host), clock_(clock) {}

void Explosion::add(Sprite s, const QPointF& at, double scale, const Particle& motion, double alpha)
{
    // A moving particle changes every frame: a device cache would be drawn twice. The burn
    // mark never changes and keeps its cache.
    Picture* pic = motion.stays ? new Picture(sprite(s), QStringLiteral("particule")) : new MovingSprite(sprite(s), QStringLiteral("particule"));
    if (!motion.stays)
        pic->setDeviceCache(false);
    // Soft gradients drawn no larger than the sprite: plain sampling shows no steps, at a
    // fraction of the cost of smooth sampling.
    pic->setSmooth(false);
    pic->setMouseEnabled(false);
    host_->add(pic);
    pic->setScaleXY(scale);
    pic->setPos(at - QPointF(spriteSize, spriteSize) * scale / 2);
    pic->setAlpha(motion.delay > 0 ? 0 : alpha);
    Particle p = motion;
    p.view = pic;
    particles_.push_back(p);
}

Explosion* Explosion::start(View* host, const QPointF& at, double size, Clock& clock, Random& random)
{
    if (!host)
        return nullptr;
    auto* e = new Explosion(host, clock);
    // The host's bounds now change every frame: a cached picture of it would be made anew each time.
    host->setDeviceCache(false);
    const double unit = size / spriteSize;
    auto rnd = [&random](double a, double b) { return a + (b - a) * random.next(); };
    e->add(Sprite::Burn, at, 0.6 * unit, Particle{{}, {}, 0, 0, 0, true}, 1);
    e->add(Sprite::Fireball, at, 0.45 * unit, Particle{{}, {}, 0.8, 1.4, 0, false}, 1);
    for (int k = 0; k < 10; ++k) {
        const double a = rnd(0, 2 * M_PI), speed = rnd(0.4, 1.3) * size;
        e->add(Sprite::Spark, at, rnd(0.15, 0.3) * unit,
               Particle{{}, QPointF(std::cos(a), std::sin(a)) * speed, rnd(0.1, 0.5), rnd(1.2, 2.2), rnd(0, 120), false}, 1);
    }
    e->add(Sprite::Flash, at, 0.7 * unit, Particle{{}, {}, 1.0, 5, 0, false}, 1);
    e->last_ = clock.now();
    e->frame_ = clock.onFrame(e, [e] { e->step(e->clock_.now() - e->last_); });
    return e;
}

void Explosion::step(double dtMs)
{
    last_ = clock_.now();
    const double dt = dtMs / 1000.0;
    // Nothing shows once the host has faded out (or gone): the burst may stop there.
    if (!host_ || host_->alpha() <= 0) {
        stop();
        return;
    }
    for (auto it = particles_.begin(); it != particles_.end();) {
        Picture* v = it->view;
        if (!v) {
            it = particles_.erase(it);
            continue;
        }
        if (it->stays) {
            ++it;
            continue;
        }
        if (it->delay > 0) {
            it->delay -= dtMs;
            if (it->delay <= 0)
                v->setAlpha(1);
            ++it;
            continue;
        }
        const double s0 = v->scaleX();
        const double s1 = s0 * (1 + it->growth * dt);
        const QPointF centre = v->pos() + QPointF(spriteSize, spriteSize) * s0 / 2 + it->velocity * dt;
        v->setScaleXY(s1);
        v->setPos(centre - QPointF(spriteSize, spriteSize) * s1 / 2);
        it->velocity *= std::max(0.0, 1 - 1.5 * dt);  // the air slows them
        const double a = v->alpha() - it->fade * dt;
        if (a <= 0) {
            // A faded particle leaves the tree; the burn mark never does.
            delete v;
            it = particles_.erase(it);
            continue;
        }
        v->setAlpha(a);
        ++it;
    }
    // Only what stays is left: nothing more to move.
    if (std::all_of(particles_.begin(), particles_.end(), [](const Particle& p) { return p.stays; }))
        stop();
}

void Explosion::stop()
{
    clock_.cancel(frame_);
    frame_ = 0;
}
