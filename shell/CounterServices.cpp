#include "shell/CounterServices.h"

#include "shell/ScenePrincipale.h"

CounterServices::CounterServices(ScenePrincipale& scene) : scene(scene) {}
