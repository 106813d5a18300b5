// The CPU cost of one frame of the menu-2 games at 1920x1080: ten shuttles exploding over the
// dashboard, and the duel as its ten cards grow. Goal: under 4 ms a frame.
#include "platform/Explosion.h"
#include "support/Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void paintFrame(Driver& d)
{
    d.platform->clock.advance(Clock::frameMs);
    d.view.viewport()->repaint();
}

// From home into a game of menu 2 (its button in the menu panel), then as the pupil starts it.
void openGame(Driver& d, const QString& button)
{
    d.start();
    d.click(QStringLiteral("menuApp.bt02"));
    d.advance(800);
    d.click(QStringLiteral("md.") + button);
    d.advance(800);
}

void prepare(Driver&)
{
    QCoreApplication::processEvents();  // the window is shown and exposed
}

void BM_TenShuttlesExploding(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    openGame(d, QStringLiteral("bt03"));
    d.click(QStringLiteral("menu.boxNiveaux.n3"));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(4000);  // the dashboard in, the ten shuttles faded in
    prepare(d);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            // A fresh burst in every shuttle, each second (none: the same stage at rest).
            state.PauseTiming();
            for (int i = 0; i < 10; ++i)
                if (View* v = d.find(QStringLiteral("navette%1").arg(i))) {
                    for (View* c : v->childViews())
                        if (c->name() == QLatin1String("particule"))
                            delete c;
                    v->setMouseChildren(true);
                    if (state.range(0))
                        Explosion::start(v, QPointF(0, 0), 240, d.platform->clock, d.platform->random);
                }
            state.ResumeTiming();
        }
        paintFrame(d);
    }
}
BENCHMARK(BM_TenShuttlesExploding)->ArgName("bursts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DuelCardsGrowing(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    openGame(d, QStringLiteral("bt02"));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(6200);  // the countdown, then the first pizza
    prepare(d);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            // The ten cards grow again with their elastic ease, as at each pizza.
            state.PauseTiming();
            for (int z : {1, 2})
                for (int k = 1; k <= 5; ++k)
                    if (View* c = d.find(QStringLiteral("zone%1.f%2").arg(z).arg(k))) {
                        c->setScaleXY(0.1);
                        d.scene.tweens().to(c, z == 1 ? 1.0 : 0.5).scale(0.9).alpha(1).ease(Ease::ElasticOut);
                    }
            state.ResumeTiming();
        }
        paintFrame(d);
    }
}
BENCHMARK(BM_DuelCardsGrowing)->Unit(benchmark::kMillisecond);

}  // namespace
