/*
 * The character limit is set before the keypad is activated; the link has the owner as context, so
 * it ends with the owner.
 */
#include "exercises/menu6/Menu6Keypad.h"

#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"

namespace menu6 {

QMetaObject::Connection armKeypad(ScenePrincipale& scene, View* keypad, QObject* owner, std::function<void()> validate)
{
    scene.maxChar = 3;
    scene.claviers->activeClavierNum3(keypad);
    return QObject::connect(keypad->child(u"tValide"), &View::pressed, owner,
                            [validate = std::move(validate)] { validate(); });
}

}  // namespace menu6
