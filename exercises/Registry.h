#pragma once

#include "shell/Exercise.h"

#include <memory>

// The exercise of that identifier ("Ex.21"); one not built yet opens a panel that only
// leads back home.
std::unique_ptr<Exercise> makeExercise(const QString& idExo, ScenePrincipale& scene);
