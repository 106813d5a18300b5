// The board games of menu 6: one frame at 1920x1080 while the reversi's fireworks are at
// their peak, and one while the 18 dominoes of the largest chain move home.
#include "exercises/menu6/Exercise66.h"
#include "exercises/menu6/Exercise67.h"
#include "support/Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// From the home screen to one of menu 6's games, a choice made on its panel (none: the
// defaults) and validated.
void openGame(Driver& d, const QString& game, const QString& option, const QString& validate)
{
    d.start();
    d.click(QStringLiteral("menuApp.bt06"));
    d.advance(1000);
    d.click(game);
    d.advance(1000);
    if (!option.isEmpty())
        d.click(option);
    d.click(validate);
    d.advance(1700);
}

// Plays right moves only, until the board is full.
bool playReversi(Driver& d, Exercise66& ex)
{
    for (int move = 0; move < 64; ++move) {
        bool played = false;
        for (int x = 0; x < 8 && !played; ++x)
            for (int y = 0; y < 8 && !played; ++y)
                if (ex.board()[size_t(x)][size_t(y)] == 0 && ex.valeurCase(x, y) == ex.valeurInitiale())
                    played = d.click(QStringLiteral("activite.") + Exercise66::nomCase(x, y));
        if (!played)
            return false;
    }
    return true;
}

void BM_FrameOfFireworksPeak(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 11, QStringLiteral("Linux")});
    openGame(d, QStringLiteral("md.bt07"), {}, QStringLiteral("menu.btValider"));
    auto* ex = qobject_cast<Exercise66*>(d.scene.exercice());
    if (!ex || !playReversi(d, *ex)) {
        state.SkipWithError("the reversi did not reach its end");
        return;
    }
    d.advance(4500);  // five bursts out, the first ones still falling
    state.counters["dots"] = ex->particules();
    if (!state.range(0))
        ex->confetis()->setVisible(false);  // the same frame without its dots
    QCoreApplication::processEvents();
    for (auto _ : state) {
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
}
// One second of frames: the dots stay near their peak.
BENCHMARK(BM_FrameOfFireworksPeak)->ArgName("dots")->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

// Every domino laid on its slot, then all of them sent home: each measured frame is one of a
// whole slide home (turning, shrinking and moving), after which they are laid on their slots
// again, unmeasured. Without moving: the same screen with the dominoes lying on their slots.
void BM_FrameOf18DominoesGoingHome(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 12, QStringLiteral("Linux")});
    openGame(d, QStringLiteral("md.bt06"), QStringLiteral("menu.t3"), QStringLiteral("menu.validation.btValider"));
    auto* ex = qobject_cast<Exercise67*>(d.scene.exercice());
    if (!ex || ex->dominoArray().size() != 18) {
        state.SkipWithError("the domino chain did not start");
        return;
    }
    struct Laid {
        View* domino;
        QPointF at;
        double turn, scale;
    };
    std::vector<Laid> laid;
    for (View* dom : ex->dominoArray()) {
        const QPointF to = ex->slot(dom->property("num").toInt() + 1)->scenePos();
        d.pointerPress(dom->scenePos());
        d.pointerMove(to);
        d.pointerRelease(to);
        d.advance(700);
        laid.push_back({dom, dom->pos(), dom->rotationDeg(), dom->scaleX()});
    }
    auto layOnSlots = [&] {
        for (const Laid& l : laid) {
            d.scene.tweens().killTweensOf(l.domino);
            l.domino->setPos(l.at);
            l.domino->setRotationDeg(l.turn);
            l.domino->setScaleXY(l.scale);
        }
    };
    QCoreApplication::processEvents();
    constexpr int slideFrames = 60;  // the slide home lasts one second
    int frame = 0;
    for (auto _ : state) {
        if (state.range(0) && frame++ % slideFrames == 0) {
            state.PauseTiming();
            layOnSlots();
            d.click(QStringLiteral("bandeau.btReplace"));
            state.ResumeTiming();
        }
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
}
BENCHMARK(BM_FrameOf18DominoesGoingHome)->ArgName("moving")->Arg(0)->Arg(1)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
