#pragma once

#include <QMetaObject>

#include <functional>

class QObject;
class ScenePrincipale;
class View;

namespace menu6 {

// Arms a keypad with a validate key for answers of up to three digits; a press on tValide
// runs `validate`. The returned link is the caller's to remove.
QMetaObject::Connection armKeypad(ScenePrincipale& scene, View* keypad, QObject* owner, std::function<void()> validate);

}  // namespace menu6
