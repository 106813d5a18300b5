/*
 * Moves view properties, or plain arrays of numbers, from one set of values to another over time.
 * A call adds a tween to a shared list, and the clock then drives update() with the current time
 * in milliseconds. That walk waits out each delay, lets begin() read the start values once, has
 * apply() write the eased state, and then runs the callbacks. Killing only marks a tween dead; the
 * end of update() is the one place that erases.
 */
#include "platform/Tween.h"

#include "platform/View.h"

#include <algorithm>

QEasingCurve easingCurve(Ease e)
{
    switch (e) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::BackIn: return QEasingCurve::InBack;
    case Ease::BackOut: return QEasingCurve::OutBack;
    case Ease::BackInOut: return QEasingCurve::InOutBack;
    case Ease::BounceIn: return QEasingCurve::InBounce;
    case Ease::BounceOut: return QEasingCurve::OutBounce;
    case Ease::ElasticIn: return QEasingCurve::InElastic;
    case Ease::ElasticOut: return QEasingCurve::OutElastic;
    case Ease::StrongIn: return QEasingCurve::InQuint;
    case Ease::StrongOut: return QEasingCurve::OutQuint;
    case Ease::StrongInOut: return QEasingCurve::InOutQuint;
    case Ease::QuadOut: return QEasingCurve::OutQuad;
    case Ease::QuadInOut: return QEasingCurve::InOutQuad;
    }
    return QEasingCurve::Linear;
}

// The five parts are set together, so apply() can test the alpha alone to know whether a shadow is
// tweened.
Tween& Tween::shadow(const Shadow& s)
{
    shadowAlpha_ = s.alpha;
    shadowBlur_ = s.blur;
    shadowDistance_ = s.distance;
    shadowAngle_ = s.angle;
    shadowColor_ = s.color;
    return *this;
}

Tweens::Tweens(Clock& clock) : clock_(clock)
{
    clock_.setAnimator([this](double now) { update(now); });
}

// The list never moves its elements, so the returned reference survives later additions, until
// update() erases the finished tween. Time counts from this call, not from the next frame. A
// negative duration becomes zero.
Tween& Tweens::to(View* target, double seconds)
{
    Tween& t = tweens_.emplace_back();
    t.target_ = target;
    t.startAt_ = clock_.now();
    t.duration_ = std::max(0.0, seconds * 1000.0);
    return t;
}

// Values are paired up to the shorter array: three starts and two ends give two ranges. With no
// pair, onValues is never called. The curve is linear unless ease() is chained.
Tween& Tweens::values(QObject* owner, std::vector<double> from, std::vector<double> to, double seconds,
                      std::function<void(const std::vector<double>&)> onValues)
{
    Tween& t = tweens_.emplace_back();
    t.owner_ = owner;
    t.startAt_ = clock_.now();
    t.duration_ = std::max(0.0, seconds * 1000.0);
    t.ease_ = QEasingCurve::Linear;
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i)
        t.values_.push_back({from[i], to[i]});
    t.onValues_ = std::move(onValues);
    return t;
}

// Marks without erasing, since a callback may call this while update() is walking the list. A
// tween killed this way doesn't run its onComplete.
void Tweens::killTweensOf(const QObject* target)
{
    for (Tween& t : tweens_)
        if (t.target_ == target || t.owner_ == target)
            t.dead_ = true;
}

void Tweens::killAll()
{
    for (Tween& t : tweens_)
        t.dead_ = true;
}

// Tweens still waiting for their delay count too; those whose object has been destroyed don't.
int Tweens::active() const
{
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) {
        return !t.dead_ && (t.target_ || t.owner_);
    }));
}

// Value tweens aren't seen here, as only the view target is compared, not the owner.
bool Tweens::isTweening(const QObject* target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const Tween& t) {
        return !t.dead_ && t.target_ == target;
    });
}

void Tweens::begin(Tween& t)
{
    t.started_ = true;
    View* v = t.target_;
    if (!v)
        return;
    // A newer tween takes over the properties it shares with older running ones.
    for (Tween& o : tweens_) {
        // A tween still in its delay keeps its properties and takes them over when it begins
        // itself. One stripped of them still runs to its end and calls its callbacks.
        if (&o == &t || o.target_ != v || !o.started_ || o.dead_)
            continue;
        if (t.x_) o.x_.reset();
        if (t.y_) o.y_.reset();
        if (t.width_) o.width_.reset();
        if (t.height_) o.height_.reset();
        if (t.scaleX_) o.scaleX_.reset();
        if (t.scaleY_) o.scaleY_.reset();
        if (t.alpha_) o.alpha_.reset();
        if (t.rotation_) o.rotation_.reset();
        if (t.rotationY_) o.rotationY_.reset();
        if (t.tint_ || t.removeTint_) { o.tint_.reset(); o.removeTint_ = false; }
    }
    // The zeros stand in for properties this tween doesn't set; apply() skips those.
    auto& s = t.s_;
    s.x = {v->x(), t.x_.value_or(0)};
    s.y = {v->y(), t.y_.value_or(0)};
    s.width = {v->width(), t.width_.value_or(0)};
    s.height = {v->height(), t.height_.value_or(0)};
    s.scaleX = {v->scaleX(), t.scaleX_.value_or(0)};
    s.scaleY = {v->scaleY(), t.scaleY_.value_or(0)};
    s.alpha = {v->alpha(), t.alpha_.value_or(0)};
    s.rotation = {v->rotationDeg(), t.rotation_.value_or(0)};
    s.rotationY = {v->rotationY(), t.rotationY_.value_or(0)};
    s.tintAmountFrom = v->tintAmount();
    // An untinted view starts at the new colour with amount 0, so only the strength grows and no
    // leftover colour shows.
    s.tintFrom = v->tintAmount() > 0 ? v->tintColor() : t.tint_.value_or(v->tintColor());
    s.tintTo = t.tint_.value_or(v->tintColor());
    s.tintAmountTo = t.tint_ ? 1.0 : 0.0;
    const Shadow& sh = v->shadow();
    const bool had = v->hasShadow();
    s.sAlpha = {had ? sh.alpha : 0.0, t.shadowAlpha_.value_or(0)};
    // Without a shadow, blur, distance and angle start at their final values, so the new shadow
    // fades in at its place instead of growing out of the view.
    s.sBlur = {had ? sh.blur : t.shadowBlur_.value_or(0), t.shadowBlur_.value_or(0)};
    s.sDist = {had ? sh.distance : t.shadowDistance_.value_or(0), t.shadowDistance_.value_or(0)};
    s.sAngle = {had ? sh.angle : t.shadowAngle_.value_or(0), t.shadowAngle_.value_or(0)};
    s.sColorFrom = had ? sh.color : t.shadowColor_.value_or(sh.color);
    s.sColorTo = t.shadowColor_.value_or(sh.color);
}

namespace {
// The factor isn't clamped: a back or elastic curve may give 1.1, and 0 to 100 then reaches 110.
double lerp(double a, double b, double k) { return a + (b - a) * k; }
QColor mix(const QColor& a, const QColor& b, double k)
{
    // The result is opaque; the alphas of both colours are dropped.
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), k)), float(lerp(a.greenF(), b.greenF(), k)),
                            float(lerp(a.blueF(), b.blueF(), k)));
}
}  // namespace

void Tweens::apply(Tween& t, double k)
{
    const double e = t.ease_.valueForProgress(k);
    if (!t.values_.empty()) {
        std::vector<double> vals;
        vals.reserve(t.values_.size());
        for (const auto& r : t.values_)
            vals.push_back(lerp(r.from, r.to, e));
        if (t.onValues_)
            t.onValues_(vals);
        return;
    }
    View* v = t.target_;
    if (!v)
        return;
    const auto& s = t.s_;
    if (t.x_) v->setX(lerp(s.x.from, s.x.to, e));
    if (t.y_) v->setY(lerp(s.y.from, s.y.to, e));
    // Both axes go in one call, so the view rebuilds its transform once; an axis that isn't
    // tweened keeps its current scale.
    if (t.scaleX_ || t.scaleY_)
        v->setScaleXY(t.scaleX_ ? lerp(s.scaleX.from, s.scaleX.to, e) : v->scaleX(),
                      t.scaleY_ ? lerp(s.scaleY.from, s.scaleY.to, e) : v->scaleY());
    // Width and height are set through the scale, so after the step above they win over a scale
    // tweened on the same axis.
    if (t.width_) v->setWidth(lerp(s.width.from, s.width.to, e));
    if (t.height_) v->setHeight(lerp(s.height.from, s.height.to, e));
    if (t.alpha_) v->setAlpha(lerp(s.alpha.from, s.alpha.to, e));
    if (t.rotation_) v->setRotationDeg(lerp(s.rotation.from, s.rotation.to, e));
    if (t.rotationY_) v->setRotationY(lerp(s.rotationY.from, s.rotationY.to, e));
    if (t.tint_ || t.removeTint_) {
        // The tinted colour moves from the old tint to the new one; a removal fades it out.
        const QColor c = t.tint_ ? mix(s.tintFrom, s.tintTo, e) : s.tintFrom;
        v->setTint(c, lerp(s.tintAmountFrom, s.tintAmountTo, e));
    }
    if (t.shadowAlpha_) {
        Shadow sh;
        sh.alpha = lerp(s.sAlpha.from, s.sAlpha.to, e);
        sh.blur = lerp(s.sBlur.from, s.sBlur.to, e);
        sh.distance = lerp(s.sDist.from, s.sDist.to, e);
        sh.angle = lerp(s.sAngle.from, s.sAngle.to, e);
        sh.color = mix(s.sColorFrom, s.sColorTo, e);
        v->setShadow(sh);
    }
}

void Tweens::update(double now)
{
    // Callbacks may add tweens (appended, and first stepped next frame) or kill any.
    size_t count = tweens_.size();
    // Counting down from the size at entry leaves out tweens appended by callbacks; appending to a
    // list keeps the iterator valid.
    for (auto it = tweens_.begin(); count > 0; ++it, --count) {
        Tween& t = *it;
        if (t.dead_ || (!t.target_ && !t.owner_)) {
            t.dead_ = true;
            continue;
        }
        const double begin_ = t.startAt_ + t.delay_;
        if (now < begin_)
            continue;
        if (!t.started_)
            begin(t);
        // A zero duration goes straight to the end and avoids dividing by zero. Started at 1000
        // with a delay of 200 and a duration of 500, a tween at 1450 has k = 250 / 500 = 0.5.
        const double k = t.duration_ <= 0 ? 1.0 : std::clamp((now - begin_) / t.duration_, 0.0, 1.0);
        apply(t, k);
        // The values callback run by apply() may have killed this tween.
        if (t.dead_)
            continue;
        auto upd = t.onUpdate_;
        if (upd)
            upd();
        if (k >= 1.0 && !t.dead_) {
            // Marked before the callback runs, so that onComplete already finds this tween
            // inactive and can start the next one on the same view.
            t.dead_ = true;
            auto done = std::move(t.onComplete_);
            if (done)
                done();
        }
    }
    tweens_.remove_if([](const Tween& t) { return t.dead_; });
}
