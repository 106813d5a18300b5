// The memory games: one frame at 1920x1080 of a level-3 grid of 20 cards, still, then while
// two cards turn and a found pair grows and dims.
#include "exercises/menu3/MemoryGame.h"
#include "support/Driver.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// A card turning for ever, as a try turns it and turns it back.
void turnLoop(Driver& d, View* card)
{
    const double to = card->rotationY() > 89 ? 0 : 180;
    d.scene.tweens().to(card, 0.6).rotationY(to).ease(Ease::BackOut).onUpdate([card] {
        const bool face = card->rotationY() > 89;
        card->child(u"face")->setVisible(face);
        card->child(u"dos")->setVisible(!face);
    }).onComplete([&d, card] { turnLoop(d, card); });
}

// A found pair's rise and fall, again and again.
void pairLoop(Driver& d, View* card, double s, double y)
{
    d.scene.tweens().to(card, 0.6).scale(1.2 * s).y(y - card->height() / 10).alpha(1).ease(Ease::StrongInOut);
    d.scene.tweens().to(card, 0.6).delay(0.6).scale(s).y(y).alpha(0.6).ease(Ease::StrongInOut).onComplete(
        [&d, card, s, y] { pairLoop(d, card, s, y); });
}

void BM_FrameOfMemoryGrid(benchmark::State& state)
{
    Driver d({QSize(1920, 1080), 7, QStringLiteral("Linux")});
    d.start();
    d.click(QStringLiteral("menuApp.bt03"));
    d.advance(1000);
    d.click(QStringLiteral("md.bt0%1").arg(state.range(0) == 77 ? 7 : 8));
    d.advance(1200);
    d.click(QStringLiteral("menu.boxNiveaux.n3"));
    d.click(QStringLiteral("menu.btValider"));
    d.advance(800);
    auto* ex = qobject_cast<MemoryGame*>(d.scene.exercice());
    if (!ex || !ex->carte(19)) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (int i : {12, 13}) {
        View* c = ex->carte(i);
        c->setRotationY(180);
        c->child(u"face")->setVisible(true);
        c->child(u"dos")->setVisible(false);
        if (state.range(1))
            pairLoop(d, c, c->scaleY(), c->y());
    }
    if (state.range(1)) {
        turnLoop(d, ex->carte(0));
        turnLoop(d, ex->carte(7));
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
    }
}
BENCHMARK(BM_FrameOfMemoryGrid)
    ->ArgNames({"game", "moving"})
    ->Args({77, 0})
    ->Args({77, 1})
    ->Args({78, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
