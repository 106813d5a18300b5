/*
 * Builds the screens around a game from the stage's size, stores each view in the scene's matching
 * field, and takes them down again. Opening adds a view to the stage and starts its entrance;
 * closing fades, and only at the end of a tween removes the fields and shows screen 2.
 * openQuitButton measures the band it is given, so the band has to be fitted by openBand first.
 */
#include "exercises/shared/GameFrame.h"

#include "shell/ConfigServices.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <vector>

namespace gameframe {

View* openLevelScreen(ScenePrincipale& scene, const QString& view, const QColor& shadow, double titleY,
                      const QStringList& levelTexts, const std::function<void(View*)>& beforeFit)
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* panel = makeView(view);
    View* titre = panel->child(u"titre");
    titre->setY(0);
    titre->setAlpha(0);
    if (beforeFit)
        beforeFit(panel);
    // Height first, then width if needed: on a 1000 by 800 stage that is not wide the panel gets
    // 360 high, and if that makes it wider than 960 the width decides.
    panel->fitHeight((scene.ecranLarge ? 0.55 : 0.45) * H);
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, 0.55 * H);
    // The card carries the shadow: it never moves while the title bounces.
    ScenePrincipale::setShadow(panel->child(u"fond"), shadow, 45);
    titre->setY(-110);
    scene.stage.add(panel);
    scene.menu = panel;
    scene.tweens().to(titre, 0.6).alpha(1).y(titleY).ease(Ease::BounceOut);

    scene.arrayInfoNiveau = levelTexts;
    scene.niveau = 1;
    scene.config->initBoxNiveau();
    if (auto* info = panel->childAs<TextField>(u"txt_infoNiveau"))
        info->setText(scene.arrayInfoNiveau.value(0));
    return panel;
}

void closeLevelScreen(ScenePrincipale& scene)
{
    scene.config->deleteBoxNiveau();
    scene.tweens().to(scene.shapeMenu, 0.3).tint(QColor(0xF8, 0xF8, 0xF8));
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete([&scene] {
        scene.removeField(scene.menu);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}

View* openBand(ScenePrincipale& scene, const QString& view)
{
    View* band = makeView(view);
    band->fitHeight(0.1 * scene.hauteurScene);
    band->setPos(scene.largeurScene / 2, 0);
    band->setAlpha(0);
    scene.stage.add(band);
    scene.bandeau = band;
    scene.tweens().to(band, 0.3).alpha(1);
    return band;
}

View* openQuitButton(ScenePrincipale& scene, const View* band)
{
    // Placed by its top-left corner; the view itself is centred on its origin.
    View* quit = makeView(QStringLiteral("BtQuit"));
    const double W = scene.largeurScene, bandH = band->height();
    const double side = scene.ecranXLarge ? bandH : 0.8 * bandH;
    quit->setWidth(side);
    quit->setHeight(side);
    // With W 1000 and a band 100 high, the side is 80 and the centre (960, 50); on the widest
    // stages the side is 100 and the centre (900, 150).
    const QPointF corner = scene.ecranXLarge ? QPointF(W - 1.5 * side, bandH) : QPointF(W - side, (bandH - side) / 2);
    quit->setPos(corner + QPointF(side / 2, side / 2));
    scene.stage.add(quit);
    scene.btQuit = quit;
    return quit;
}

void fadeOutToHome(ScenePrincipale& scene, std::initializer_list<Field> fields)
{
    for (Field f : fields)
        scene.fadeOut(scene.*f);
    // The list is copied into a vector because an initializer_list's array does not live until the
    // tween ends. The members are read again then, so what each field holds at that moment is
    // removed.
    scene.tweens().to(scene.shapeMenu, 0.3).alpha(0).onComplete([&scene, shown = std::vector<Field>(fields)] {
        scene.removeField(scene.confirmQuit);
        scene.removeField(scene.fondTrans);
        for (Field f : shown)
            scene.removeField(scene.*f);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}

}  // namespace gameframe
