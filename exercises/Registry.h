#pragma once

#include "shell/Exercise.h"

#include <memory>

// The exercise of that identifier ("Ex.21"), or null for an unknown one.
std::unique_ptr<Exercise> makeExercise(const QString& idExo, ScenePrincipale& scene);
