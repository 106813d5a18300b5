// The CPU cost of one frame of exercise 61's work view fading in at 1920x1080 with its largest
// grid, 12 x 12 cells of two shapes each: the clock steps the fade, then the window repaints.
// Goal: under 4 ms.
#include "support/Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_Exo61FadeInWithGrid12x12(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 1, QStringLiteral("Linux")});
    d.start();
    // Number questions only: every question draws a grid.
    const bool entered = d.click(QStringLiteral("menuApp.bt06")) && (d.advance(1000), true) &&
                         d.click(QStringLiteral("md.bt01")) && (d.advance(500), true) &&
                         d.click(QStringLiteral("menu.bt01")) && d.click(QStringLiteral("menu.validation.btValider"));
    d.advance(1500);
    for (const QString& stepper : {QStringLiteral("ns1"), QStringLiteral("ns2")})
        for (int k = 0; k < 12 && d.text(QStringLiteral("activite.config.%1.val").arg(stepper)) != QLatin1String("12"); ++k)
            d.click(QStringLiteral("activite.config.%1.btPlus").arg(stepper));
    View* work = d.scene.activite;
    View* cible = d.find(QStringLiteral("activite.cible"));
    if (!entered || !work || !cible || cible->childViews().size() != 1 + 2 * 144) {
        state.SkipWithError("could not reach a 12 x 12 grid");
        return;
    }
    QCoreApplication::processEvents();  // the window is shown and exposed

    Clock& clock = d.platform->clock;
    double started = 0;
    auto fadeIn = [&] {
        work->setAlpha(0);
        d.scene.tweens().to(work, 0.6).alpha(1);
        started = clock.now();
    };
    fadeIn();
    for (auto _ : state) {
        if (clock.now() - started >= 600) {
            state.PauseTiming();
            fadeIn();
            state.ResumeTiming();
        }
        clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
    state.counters["cells"] = 144;
}
BENCHMARK(BM_Exo61FadeInWithGrid12x12)->Unit(benchmark::kMillisecond);

}  // namespace
