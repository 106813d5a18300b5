#pragma once

#include "shell/ScenePrincipale.h"

// The games of this menu make views that the scene holds no field for: the scenario driver
// reaches them by a field name that looks the view up on the stage by its own name, so that
// nothing points into a game once it is gone.
inline void registerStageField(ScenePrincipale& scene, const QString& field, const QString& viewName)
{
    scene.registerViewField(field, [&scene, viewName]() -> View* {
        for (View* v : scene.stage.topViews())
            if (v->name() == viewName)
                return v;
        return nullptr;
    });
}
