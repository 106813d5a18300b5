#include "shell/ConfigServices.h"

#include "shell/ScenePrincipale.h"
#include "views/Palette.h"

ConfigServices::ConfigServices(ScenePrincipale& scene) : scene(scene) {}

void ConfigServices::fitLabel(TextField* field, const QRectF& rect)
{
    if (!field)
        return;
    const QSizeF line = field->firstLineSize();
    if (line.width() <= 0 || line.height() <= 0)
        return;
    field->setScaleXY(std::min(rect.width() / line.width(), rect.height() / line.height()));
}

void ConfigServices::setTitreConfig(const QString& text, const QColor& colour, const QColor& shadowColour)
{
    auto* t = new TextField(QStringLiteral("titreExo"));
    t->setAutoSize(true);
    t->setText(text);
    scene.formatTitre.color = colour;
    scene.formatTitre.applyTo(*t);
    t->setFontSize(60);
    scene.stage.add(t);
    ScenePrincipale::setShadow(t, shadowColour, 45);
    fitLabel(t, QRectF(0, 0, 0.75 * scene.largeurScene, 0.08 * scene.hauteurScene));
    t->setX(scene.largeurScene / 2 - t->width() / 2);
    const double panelTop = scene.menu ? scene.menu->y() - scene.menu->height() / 2 : 0;
    t->setY(panelTop / 2 - 0.55 * t->height());
    scene.titreExo = t;
}
