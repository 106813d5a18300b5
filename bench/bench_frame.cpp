// The cost of one full-stage frame at 1920x1080 as the window paints it: the clock steps the
// tweens, then the window repaints the whole stage through the view's own paint path. Reported
// per frame: the median wall time, the main thread's CPU time and the whole process's CPU time
// (the raster engine may hand parts of a frame to helper threads, which the main thread's CPU
// time alone hides).
#include "EndOfRun.h"
#include "views/Kit.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Endless motion as exercises make it: slides and fades for every view, and with `turning` a
// turn for one in four.
void animate(Driver& d, View* card, int i, bool turning)
{
    Tween& t = d.scene.tweens()
                   .to(card, 1.0)
                   .y(card->y() + (i % 2 ? 20 : -20))
                   .alpha(card->alpha() > 0.9 ? 0.6 : 1.0)
                   .ease(Ease::QuadInOut)
                   .onComplete([&d, card, i, turning] { animate(d, card, i, turning); });
    if (turning && i % 4 == 0)
        t.rotation(card->rotationDeg() + 90);
}

void addCards(Driver& d, int count, bool turning)
{
    for (int i = 0; i < count; ++i) {
        View* card = Kit::pillButton(QStringLiteral("card%1").arg(i), QString::number(i + 1), QSizeF(180, 90),
                                     i % 2 ? Palette::green : Palette::orange);
        card->setShadow(Shadow{});
        card->setPos(40 + (i % 8) * 230, 60 + (i / 8) * 190);
        d.scene.stage.add(card);
        animate(d, card, i, turning);
    }
}

// Frames of the whole stage, each timed on its own.
void frames(benchmark::State& state, Driver& d)
{
    QCoreApplication::processEvents();  // the window is shown and exposed
    d.view.viewport()->repaint();       // first drawings of the caches
    std::vector<double> wall;
    double cpu = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = processCpuMs();
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
        cpu += processCpuMs() - c0;
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(wall.begin(), wall.end());
    state.counters["wall_median_ms"] = wall.empty() ? 0 : wall[wall.size() / 2];
    state.counters["cpu_all_threads_ms"] = wall.empty() ? 0 : cpu / double(wall.size());
}

void BM_Frame(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    if (state.range(1))
        d.start();  // the home screen beneath
    addCards(d, int(state.range(0)), state.range(2) != 0);
    frames(state, d);
}
BENCHMARK(BM_Frame)->ArgNames({"views", "home", "turning"})
    ->Args({0, 1, 0})
    ->Args({40, 0, 0})
    ->Args({40, 0, 1})
    ->Args({40, 1, 1})
    ->Unit(benchmark::kMillisecond);

// The end panel once its stars and count-up have settled.
void BM_FrameSettledEndPanel(benchmark::State& state)
{
    EndOfRun run;
    run.newPanel();
    run.d.advance(2000);
    frames(state, run.d);
}
BENCHMARK(BM_FrameSettledEndPanel)->Unit(benchmark::kMillisecond);

}  // namespace
