#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class ScenePrincipale;
class View;

// What the games with a level screen and a top band share: the level screen put in `menu`
// with its title dropping into place and its level box armed, the band faded in at the top and
// the quit button at the band's right end.
namespace gameframe {

// The panel 0.45 H high (0.55 H on wide stages), centred at 0.55 H, its card shadowed; its
// title falls from y −110 to titleY while fading in. Level 1 is chosen, its text shown.
// The panel is fitted with its title at 0, after `beforeFit` has readied its parts.
View* openLevelScreen(ScenePrincipale& scene, const QString& view, const QColor& shadow, double titleY,
                      const QStringList& levelTexts, const std::function<void(View*)>& beforeFit = {});
// Closing the level screen: the backdrop whitens as the panel fades, then home.
void closeLevelScreen(ScenePrincipale& scene);
// The band 0.1 H high at the top of the stage, fading in.
View* openBand(ScenePrincipale& scene, const QString& view);
// A square of 0.8 × the band's height centred on it at the stage's right end; on the widest
// stages the band's height, under the band, half its width from the edge.
View* openQuitButton(ScenePrincipale& scene, const View* band);

// The scene's fields a game shows over its backdrop.
using Field = QPointer<View> ScenePrincipale::*;
// Leaving a game for the home screen: `fields` fade out with the backdrop in 0.3 s; then they,
// the quit box (it may still be sliding away), the veil and the backdrop go, and home shows.
void fadeOutToHome(ScenePrincipale& scene, std::initializer_list<Field> fields);

}  // namespace gameframe
