#pragma once

#include <QObject>

class ScenePrincipale;

// One exercise or game, made by the screen table when its screen is shown and dropped when
// the home screen comes back. Its configuration entry opens its panel.
class Exercise : public QObject {
    Q_OBJECT
public:
    explicit Exercise(ScenePrincipale& scene) : scene(scene) {}
    // Makes, places and arms the configuration panel in `menu`.
    virtual void setMenu() = 0;

protected:
    ScenePrincipale& scene;
};
