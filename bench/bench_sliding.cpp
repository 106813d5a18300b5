// The sliding-fraction game at its densest: one frame at 1920x1080 near the 78th tick, with
// the tokens riding, one growing, one falling into its box and a copy under the pointer, all
// with their shadows; and one frame of the red tint over the frozen runway.
#include "exercises/menu4/Exercise24.h"
#include "support/Driver.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

QPointF boxCentre(View* game, int box) { return game->mapToScene(QPointF(sliding::objetCibleX[size_t(box - 1)], 245)); }

int rightBox(View* token)
{
    const sliding::Terms t{token->property("num").toInt(), token->property("den").toInt()};
    for (int b = 1; b <= 4; ++b) {
        QString erreur;
        if (ex24::testSiBonneBoite24(1, b, t, erreur))
            return b;
    }
    return 1;
}

View* oldestRiding(SlidingGame* g)
{
    for (const auto& t : g->tabNumber())
        if (t && t->y() < 100 && t->width() > 79)
            return t;
    return nullptr;
}

int ridingCount(SlidingGame* g)
{
    int n = 0;
    for (const auto& t : g->tabNumber())
        n += t && t->y() < 100;
    return n;
}

void dropIn(Driver& d, View* token, int box)
{
    d.pointerPress(token->mapToScene(QPointF(0, 0)));
    d.pointerMove(boxCentre(d.find(QStringLiteral("game")), box), 2);
    d.pointerRelease(boxCentre(d.find(QStringLiteral("game")), box));
}

// A pupil who sorts every token just before it leaves, up to the 78th tick; then, right after
// a tick, one token dropped (right or wrong) and another one taken.
SlidingGame* peak(Driver& d, bool wrongDrop)
{
    d.start();
    d.click(QStringLiteral("menuApp.bt04"));
    d.advance(1000);
    d.click(QStringLiteral("md.bt09"));
    d.advance(800);
    d.click(QStringLiteral("menu.btGo"));
    d.advance(400);
    auto* g = qobject_cast<SlidingGame*>(d.scene.exercice());
    if (!g)
        return nullptr;
    while (g->compteurNum() < 79 && g->phase() == SlidingGame::Phase::Playing) {
        d.advance(100);
        if (View* t = oldestRiding(g); t && t->x() > 440)
            dropIn(d, t, rightBox(t));
    }
    const int made = g->compteurNum();
    while (g->compteurNum() == made)
        d.advance(Clock::frameMs);
    View* oldest = oldestRiding(g);
    if (!oldest)
        return nullptr;
    dropIn(d, oldest, wrongDrop ? rightBox(oldest) % 4 + 1 : rightBox(oldest));
    if (wrongDrop) {
        d.advance(520);  // the fall, then the tint begins
        return g;
    }
    View* taken = oldestRiding(g);
    d.pointerPress(taken->mapToScene(QPointF(0, 0)));
    d.pointerMove(taken->mapToScene(QPointF(0, 120)), 2);
    return g;
}

void frames(benchmark::State& state, Driver& d, SlidingGame* g)
{
    QCoreApplication::processEvents();
    // The app has drawn every frame so far: the shadows of what stands are blurred already.
    d.view.viewport()->repaint();
    state.counters["riding"] = ridingCount(g);
    QPoint p = d.view.mapFromScene(g->copie() ? g->copie()->scenePos() : QPointF(960, 540));
    for (auto _ : state) {
        p += QPoint(3, -2);
        QMouseEvent move(QEvent::MouseMove, p, d.view.viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(d.view.viewport(), &move);
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
}

void BM_DensestRunway(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 5, QStringLiteral("Linux")});
    SlidingGame* g = peak(d, false);
    if (!g || g->phase() != SlidingGame::Phase::Playing || !g->copie()) {
        state.SkipWithError("the runway did not fill");
        return;
    }
    frames(state, d, g);
}
// The growth and the fall last about 18 frames from here.
BENCHMARK(BM_DensestRunway)->Iterations(18)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_RedTint(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 5, QStringLiteral("Linux")});
    SlidingGame* g = peak(d, true);
    if (!g || g->phase() != SlidingGame::Phase::Ending) {
        state.SkipWithError("the game did not end");
        return;
    }
    frames(state, d, g);
}
BENCHMARK(BM_RedTint)->Iterations(16)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
