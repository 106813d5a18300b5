#pragma once

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <vector>

class Picture;
class View;

// A burst of fire started at a point of a view: a burn mark that stays, a large fireball,
// small fireballs and a flash, all children of that view so that they move and fade with it.
// One step a frame off the clock grows, moves and fades the particles; it stops once only the
// burn mark is left, or once the view has faded out or is gone. The sprites are drawn once for
// the whole run.
class Explosion : public QObject {
    Q_OBJECT
public:
    // Sprites shared by every burst (and by other effects made of fire and light).
    enum class Sprite { Burn, Fireball, Spark, Flash };
    static const QImage& sprite(Sprite s);

    // Starts at once; `size` is the burst's reach in the host's units. The object belongs to
    // the host and goes with it.
    static Explosion* start(View* host, const QPointF& at, double size, Clock& clock, Random& random);

    bool running() const { return frame_ != 0; }
    int particleCount() const { return int(particles_.size()); }
    void stop();
    // One step of every particle; called by the clock once a frame.
    void step(double dtMs);

private:
    Explosion(View* host, Clock& clock);
    struct Particle {
        QPointer<Picture> view;
        QPointF velocity;  // host units per second
        double growth = 0;  // scale per second
        double fade = 0;   // alpha per second
        double delay = 0;  // ms before it shows
        bool stays = false;
    };
    void add(Sprite s, const QPointF& at, double scale, const Particle& motion, double alpha);

    QPointer<View> host_;
    Clock& clock_;
    Clock::Handle frame_ = 0;
    double last_ = 0;
    std::vector<Particle> particles_;
};
