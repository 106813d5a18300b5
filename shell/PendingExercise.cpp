/*
 * Puts up a single panel whose btClose button fades it out and then returns to screen 2, clearing
 * the title, the band and the second background on the way.
 */
#include "shell/PendingExercise.h"

#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

void PendingExercise::setMenu()
{
    View* panel = makeView(QStringLiteral("MenuBientot"));
    panel->fitHeight((scene.ecranLarge ? 0.8 : 0.7) * scene.hauteurScene);
    if (panel->width() > 0.9 * scene.largeurScene)
        panel->fitWidth(0.9 * scene.largeurScene);
    panel->setPos(scene.largeurScene / 2, (scene.ecranLarge ? 0.55 : 0.5) * scene.hauteurScene);
    scene.stage.add(panel);
    scene.menu = panel;
    if (View* close = panel->child(u"btClose"))
        connect(close, &View::clicked, this, [this] { this->close(); });
}

void PendingExercise::close()
{
    // The button stops listening before the fade starts, so a second press within those 0.3
    // seconds cannot queue the removals and the change of screen twice.
    if (View* b = scene.menu ? scene.menu->child(u"btClose") : nullptr)
        b->disconnect(this);
    auto done = [this] {
        scene.removeField(scene.titreExo);
        scene.removeField(scene.menu);
        scene.removeField(scene.shapeMenu);
        scene.removeField(scene.background2);
        scene.showScreen(2);
    };
    if (scene.titreExo)
        scene.tweens().to(scene.titreExo, 0.3).alpha(0);
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete(done);
}
