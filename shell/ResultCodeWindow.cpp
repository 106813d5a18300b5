#include "shell/ResultCodeWindow.h"

#include "shell/ScenePrincipale.h"

ResultCodeWindow::ResultCodeWindow(ScenePrincipale& scene) : scene(scene) {}
