// One frame at 1920x1080 of the two moving pieces of menu 4's line and ordering exercises: the
// point P settling on a 27-interval line, and a box sliding into its slot. Goal: under 4 ms.
#include "exercises/menu4/Exercise31.h"
#include "exercises/menu4/Exercise33.h"
#include "support/Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
    int n = 0;
};

template <typename T>
T* enter(Driver& d, const QString& button, int level)
{
    d.start();
    d.click(QStringLiteral("menuApp.bt04"));
    d.advance(1000);
    d.click(button);
    d.advance(800);
    d.click(QStringLiteral("menu.boxNiveaux.n%1").arg(level));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(1500);
    QCoreApplication::processEvents();
    return static_cast<T*>(d.scene.exercice());
}

// whole: the full stage repainted; otherwise only what the view itself finds changed, as the
// window does between two frames.
void frame(Driver& d, bool whole)
{
    d.platform->clock.advance(Clock::frameMs);
    if (whole)
        d.view.viewport()->repaint();
    else
        QCoreApplication::processEvents();
}

void BM_FrameWhilePointEases(benchmark::State& state)
{
    // A seed whose first question places P on a line of eighths (27 intervals).
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        Driver d({QSize(1920, 1080), seed, QStringLiteral("Linux")});
        auto* ex = enter<Exercise31>(d, QStringLiteral("md.bt04"), 3);
        if (!ex || ex->row().intervals != 27)
            continue;
        AxePoint* p = ex->monAxe()->idPoint(QStringLiteral("P"));
        const auto& g = ex->monAxe()->graduations();
        bool right = false;
        PaintCounter paints;
        d.view.viewport()->installEventFilter(&paints);
        for (auto _ : state) {
            if (!ex->monAxe()->isEasing()) {
                state.PauseTiming();
                // Released halfway between two far graduations: it eases across the line.
                const QPointF from = p->mapToScene(p->shape().boundingRect().center());
                const double to = right ? g.positions[3] : g.positions[24];
                right = !right;
                d.pointerPress(from);
                d.pointerMove(from + QPointF(to - p->x(), 0), 1);
                d.pointerMove(from + QPointF(g.positions[12] - p->x(), 0), 1);
                d.pointerRelease(from + QPointF(to - p->x(), 0));
                state.ResumeTiming();
            }
            frame(d, state.range(0) != 0);
        }
        state.counters["paints"] = paints.n;
        return;
    }
    state.SkipWithError("no seed gives a line of eighths first");
}
BENCHMARK(BM_FrameWhilePointEases)->ArgName("whole")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FrameWhileBoxSlides(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 3, QStringLiteral("Linux")});
    auto* ex = enter<Exercise33>(d, QStringLiteral("md.bt07"), 2);
    DragTiles* tiles = ex->tiles();
    int slot = 1;
    PaintCounter paints;
    d.view.viewport()->installEventFilter(&paints);
    for (auto _ : state) {
        if (!tiles->isDrop()) {
            state.PauseTiming();
            // The first box, let go over the next slot: it slides there and pushes out its
            // tenant, or slides home from the slot it left.
            View* target = d.find(QStringLiteral("activite.boites.b%1").arg(slot));
            slot = slot % 4 + 1;
            d.grab(QStringLiteral("activite.boite0"));
            const QPointF to = target->mapToScene(target->localBounds().center()) + QPointF(40, 30);
            d.pointerMove(to, 1);
            d.pointerRelease(to);
            state.ResumeTiming();
        }
        frame(d, state.range(0) != 0);
    }
    state.counters["paints"] = paints.n;
}
BENCHMARK(BM_FrameWhileBoxSlides)->ArgName("whole")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
