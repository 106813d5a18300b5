// The fraction maze: making a level-3 game's model and lists, and one frame of its grid at
// 1920x1080 while the hidden path's cells change colour.
#include "com/Labyrinthe/Labyrinthe.h"
#include "exercises/menu5/Exercise55.h"
#include "support/Driver.h"
#include "views/Palette.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_NewLevel3Maze(benchmark::State& state)
{
    // Seeded once, outside the loop: each pass carries on the same sequence, so passes work on
    // different mazes while a new run of the program starts from the same seed.
    Random random(3);
    for (auto _ : state) {
        auto lab = Labyrinthe::creer(10, 14, random);
        const QString f = ex55::choisisFraction55(random, 3);
        auto equal = ex55::fracEgalesDansTableau(random, f, 12);
        auto others = ex55::fracPresqueEgalesDansTableau(random, f, 12);
        Donne<QString> e(equal, random), o(others, random);
        int dealt = 0;
        // Every cell takes one text from the list its value selects, so the dealing is timed along
        // with the making; the summed lengths give DoNotOptimize a result that depends on all of
        // it.
        for (const auto& row : lab->getValeurs())
            for (const auto& v : row)
                dealt += (v == Labyrinthe::Valeur(1) ? e : o).suivant()->size();
        benchmark::DoNotOptimize(dealt);
    }
}
BENCHMARK(BM_NewLevel3Maze)->Unit(benchmark::kMicrosecond);

// The solution's green fades in over the hidden path, again and again.
void tintLoop(Driver& d, View* cell, bool green)
{
    const QColor fond = green ? Palette::fieldRight : Palette::grey;
    d.scene.tweens().to(cell->child(u"frac"), 0.5).tint(green ? Palette::white : Palette::band);
    // Only this tween restarts the loop, as both last 0.5 s. The callback holds the driver by
    // reference and the cell by pointer, so both must outlive the tween.
    d.scene.tweens().to(cell->child(u"fond"), 0.5).tint(fond).onComplete([&d, cell, green] {
        tintLoop(d, cell, !green);
    });
}

void BM_FrameOfLevel3Solution(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    d.start();
    d.click(QStringLiteral("menuApp.bt05"));
    d.advance(1000);
    d.click(QStringLiteral("md.bt05"));
    d.advance(800);
    d.click(QStringLiteral("menu.boxNiveaux.n3"));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(800);
    auto* ex = qobject_cast<Exercise55*>(d.scene.exercice());
    if (!ex) {
        state.SkipWithError("the maze did not start");
        return;
    }
    if (state.range(0))
        for (const auto& c : ex->labyrinthe()->getChemin())
            tintLoop(d, ex->cellule(c), true);
    // Handles what the clicks and new tweens left pending, so that the first timed frame does not
    // pay for it.
    QCoreApplication::processEvents();
    for (auto _ : state) {
        d.platform->clock.advance(Clock::frameMs);
        // repaint() paints before it returns, so the whole viewport is timed even with tints at 0.
        d.view.viewport()->repaint();
    }
}
BENCHMARK(BM_FrameOfLevel3Solution)->ArgName("tints")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
