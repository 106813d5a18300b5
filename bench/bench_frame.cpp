// The CPU cost of one frame of a stage full of shadowed, tweened views at 1920x1080, alone and
// over the home screen: the clock steps the tweens, then the window repaints the stage.
#include "support/Driver.h"
#include "views/Kit.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct PaintCounter : QObject {
    explicit PaintCounter(int* n) : n(n) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++*n;
        return false;
    }
    int* n;
};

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

void BM_FrameOfShadowedTweenedViews(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    if (state.range(1))
        d.start();  // the home screen beneath
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        View* card = Kit::pillButton(QStringLiteral("card%1").arg(i), QString::number(i + 1), QSizeF(180, 90),
                                     i % 2 ? Palette::green : Palette::orange);
        card->setShadow(Shadow{});
        card->setPos(40 + (i % 8) * 230, 60 + (i / 8) * 190);
        d.scene.stage.add(card);
        animate(d, card, i, state.range(2) != 0);
    }
    // A frame as the window paints it when everything moves: the whole stage, through the view's
    // own paint path and the views' cached drawings.
    d.view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QCoreApplication::processEvents();  // the window is shown and exposed
    int painted = 0;
    d.view.viewport()->installEventFilter(new PaintCounter(&painted));
    for (auto _ : state) {
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
    state.counters["paints"] = painted;
}
BENCHMARK(BM_FrameOfShadowedTweenedViews)->ArgNames({"views", "home", "turning"})
    ->Args({40, 0, 0})
    ->Args({40, 0, 1})
    ->Args({0, 1, 0})
    ->Args({40, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
