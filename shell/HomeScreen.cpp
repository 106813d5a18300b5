#include "shell/HomeScreen.h"

#include "shell/ScenePrincipale.h"

HomeScreen::HomeScreen(ScenePrincipale& scene) : scene(scene) {}

void HomeScreen::build() { scene.addBtExit(); }

void HomeScreen::leave() { scene.removeBtExit(); }
