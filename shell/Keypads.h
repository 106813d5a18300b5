#pragma once

#include <QColor>
#include <QHash>
#include <QObject>

class ScenePrincipale;
class View;

// The on-screen keypads: they write into the scene's textCible, up to maxChar characters.
// Arming twice adds each handler once; disarming removes exactly what arming added.
class Keypads : public QObject {
    Q_OBJECT
public:
    explicit Keypads(ScenePrincipale& scene);

    void activeClavierNum(View* keypad);
    void activeClavierNum3(View* keypad);
    void activeClavierNum4(View* keypad);
    void activeClavierMoins(View* keypad);
    void desactiveClavierNum(View* keypad);
    void desactiveClavierNum3(View* keypad);
    void desactiveClavierNum4(View* keypad);
    void desactiveClavierMoins(View* keypad);
    void activeTouchesNum(View* keypad);
    void desactiveTouchesNum(View* keypad);

    // The key handlers, run on mouse-down.
    void clickToucheNum(View* key);
    void clickToucheDelete(View* key);
    void clickToucheVirgule(View* key);
    void clickToucheMoins(View* key);
    void clickToucheValide(View* key);

    void allumeTouche(View* key, const QColor& backColour, const QColor& textColour);
    // The refusal of an incomplete answer, shown on the validate key.
    void refuseValidation(View* keypad);

    // Whether the key is armed now.
    bool isArmed(const View* key) const;

private:
    void arm(View* key, void (Keypads::*handler)(View*));
    void disarm(View* key);
    void armKey(View* keypad, QStringView name, void (Keypads::*handler)(View*));
    void disarmKey(View* keypad, QStringView name);
    void flashBack(View* key, const QColor& pressed, const QColor& own);
    void accept(View* key);
    void refuse(View* key);

    ScenePrincipale& scene;
    QHash<const View*, QMetaObject::Connection> armed_;
};
