// The CPU cost of one frame of the end panel at 1920x1080 while its stars light up and its score
// counts up: the clock steps the tweens and the count-up, then the stage is painted into an image
// as the raster engine would. The same frame once everything has stopped is the baseline.
#include "EndOfRun.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

struct CountUp : EndOfRun {
    void frame()
    {
        d.platform->clock.advance(16.7);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        d.scene.stage.render(&p);
        benchmark::DoNotOptimize(image.constBits());
    }
    QImage image{1920, 1080, QImage::Format_ARGB32_Premultiplied};
};

// Stars and count-up: 1.8 s of frames, then a new panel.
void BM_CountUpFrame(benchmark::State& state)
{
    CountUp run;
    run.newPanel();
    for (auto _ : state) {
        if (run.d.platform->clock.now() - run.started > 1800) {
            state.PauseTiming();
            run.newPanel();
            state.ResumeTiming();
        }
        run.frame();
    }
}
BENCHMARK(BM_CountUpFrame)->Unit(benchmark::kMillisecond);

// The same screen once the panel has settled.
void BM_SettledEndPanelFrame(benchmark::State& state)
{
    CountUp run;
    run.newPanel();
    run.d.advance(2000);
    for (auto _ : state)
        run.frame();
}
BENCHMARK(BM_SettledEndPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
