// The CPU cost of one frame of a stage full of shadowed, tweened views at 1920x1080: the clock
// steps the tweens, then the stage is painted into an image as the raster engine would.
#include "support/Driver.h"
#include "views/Kit.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Endless motion as exercises make it: slides and fades for every view, a turn for one in four.
void animate(Driver& d, View* card, int i)
{
    Tween& t = d.scene.tweens()
                   .to(card, 1.0)
                   .y(card->y() + (i % 2 ? 20 : -20))
                   .alpha(card->alpha() > 0.9 ? 0.6 : 1.0)
                   .ease(Ease::QuadInOut)
                   .onComplete([&d, card, i] { animate(d, card, i); });
    if (i % 4 == 0)
        t.rotation(card->rotationDeg() + 90);
}

void BM_FrameOfShadowedTweenedViews(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    d.start();
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        View* card = Kit::pillButton(QStringLiteral("card%1").arg(i), QString::number(i + 1), QSizeF(180, 90),
                                     i % 2 ? Palette::green : Palette::orange);
        card->setShadow(Shadow{});
        card->setPos(40 + (i % 8) * 230, 60 + (i / 8) * 190);
        d.scene.stage.add(card);
        animate(d, card, i);
    }
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        d.platform->clock.advance(Clock::frameMs);
        QPainter p(&frame);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        d.scene.stage.render(&p);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FrameOfShadowedTweenedViews)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
