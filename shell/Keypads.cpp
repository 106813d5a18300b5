#include "shell/Keypads.h"

#include "shell/ScenePrincipale.h"

Keypads::Keypads(ScenePrincipale& scene) : scene(scene) {}
