/*
 * Arms the keys of on-screen keypads and edits the text of scene.textCible as they are pressed.
 * The keypad variants build on each other: digits, then delete, then validate, then either comma
 * or minus, and each is switched off by its matching counterpart. A press finds its key's role in
 * the handler it was armed with, changes the target text if the rules allow, and flashes the key
 * to show acceptance or refusal. Without a target field the editing keys do nothing.
 */
#include "shell/Keypads.h"

#include "shell/ScenePrincipale.h"
#include "views/Palette.h"

namespace {
// Stands for an empty field. The handlers compare with it before looking at the length, so its
// three dots never count as typed characters.
const QString empty = QStringLiteral("...");
constexpr double holdSeconds = 0.3;
constexpr double backSeconds = 0.5;
}  // namespace

Keypads::Keypads(ScenePrincipale& scene) : scene(scene) {}

// -------------------------------------------------------------------------------------- arming

bool Keypads::isArmed(const View* key) const
{
    auto it = armed_.constFind(key);
    // A stored connection turns false once it is broken, so a leftover entry does not pass for an
    // armed key.
    return it != armed_.constEnd() && bool(*it);
}

void Keypads::arm(View* key, void (Keypads::*handler)(View*))
{
    // A connection that is gone (key removed or deleted) no longer counts: a new key made at
    // the same address is armed afresh.
    armed_.removeIf([](const auto& it) { return !it.value(); });
    if (isArmed(key))
        return;
    key->setHandCursor(true);
    // The key takes the mouse as a whole, so a press on its label or background counts as a press
    // on the key.
    key->setMouseChildren(false);
    armed_.insert(key, connect(key, &View::pressed, this, handler));
}

void Keypads::disarm(View* key)
{
    auto it = armed_.find(key);
    if (it == armed_.end())
        return;
    disconnect(*it);
    armed_.erase(it);
    key->setHandCursor(false);
}

void Keypads::armKey(View* keypad, QStringView name, void (Keypads::*handler)(View*))
{
    if (View* key = keypad ? keypad->child(name) : nullptr)
        arm(key, handler);
}

void Keypads::disarmKey(View* keypad, QStringView name)
{
    if (View* key = keypad ? keypad->child(name) : nullptr)
        disarm(key);
}

void Keypads::activeTouchesNum(View* keypad)
{
    if (!keypad)
        return;
    for (int d = 0; d <= 9; ++d) {
        View* key = keypad->child(QStringLiteral("t%1").arg(d));
        if (!key)
            continue;
        // Digit labels are written here, so the keypad's own texts need not be filled in.
        if (auto* val = key->childAs<TextField>(u"val"))
            val->setText(QString::number(d));
        arm(key, &Keypads::clickToucheNum);
    }
}

void Keypads::desactiveTouchesNum(View* keypad)
{
    for (int d = 0; d <= 9; ++d)
        disarmKey(keypad, QStringLiteral("t%1").arg(d));
}

void Keypads::activeClavierNum(View* keypad)
{
    // Base of the larger keypads. A key added to a variant needs its counterpart in the matching
    // desactive method, or it stays armed after the keypad is switched off.
    activeTouchesNum(keypad);
    armKey(keypad, u"tDelete", &Keypads::clickToucheDelete);
}

void Keypads::desactiveClavierNum(View* keypad)
{
    desactiveTouchesNum(keypad);
    disarmKey(keypad, u"tDelete");
}

void Keypads::activeClavierNum3(View* keypad)
{
    activeClavierNum(keypad);
    armKey(keypad, u"tValide", &Keypads::clickToucheValide);
}

void Keypads::desactiveClavierNum3(View* keypad)
{
    desactiveClavierNum(keypad);
    disarmKey(keypad, u"tValide");
}

void Keypads::activeClavierNum4(View* keypad)
{
    activeClavierNum3(keypad);
    if (auto* val = keypad ? keypad->childAs<TextField>(u"tVirgule.val") : nullptr)
        val->setText(QStringLiteral(","));
    armKey(keypad, u"tVirgule", &Keypads::clickToucheVirgule);
}

void Keypads::desactiveClavierNum4(View* keypad)
{
    desactiveClavierNum3(keypad);
    disarmKey(keypad, u"tVirgule");
}

void Keypads::activeClavierMoins(View* keypad)
{
    activeClavierNum3(keypad);
    armKey(keypad, u"tMoins", &Keypads::clickToucheMoins);
}

void Keypads::desactiveClavierMoins(View* keypad)
{
    desactiveClavierNum3(keypad);
    disarmKey(keypad, u"tMoins");
}

// ------------------------------------------------------------------------------------ the keys

void Keypads::clickToucheNum(View* key)
{
    TextField* t = scene.textCible;
    if (!t)
        return;
    // The digit is the key's name without its first letter: t7 types 7. With maxChar 3, the mark
    // becomes 7, then 72, then 725, and a fourth digit is refused with a red flash.
    const QString digit = key->name().mid(1);
    const QString s = t->text();
    if (s == empty)
        t->setText(digit);
    else if (s.size() < scene.maxChar)
        t->setText(s + digit);
    else
        return refuse(key);
    accept(key);
}

void Keypads::clickToucheDelete(View* key)
{
    TextField* t = scene.textCible;
    if (!t)
        return;
    const QString s = t->text();
    if (s == empty)
        return;
    // Deleting the last character brings the mark back instead of an empty text: 12, then 1, then
    // the mark.
    t->setText(s.size() <= 1 ? empty : s.chopped(1));
    flashBack(key, Palette::darkRed, Palette::red);
}

void Keypads::clickToucheVirgule(View* key)
{
    TextField* t = scene.textCible;
    if (!t)
        return;
    const QString s = t->text();
    // A comma needs a digit or sign before it and may occur once; otherwise the press is ignored
    // without a flash. Only a full field is shown as a refusal.
    if (s == empty || s.contains(u','))
        return;
    if (s.size() >= scene.maxChar)
        return refuse(key);
    t->setText(s + u',');
    accept(key);
}

void Keypads::clickToucheMoins(View* key)
{
    TextField* t = scene.textCible;
    if (!t)
        return;
    QString s = t->text();
    // A sign cannot be typed first: the mark is refused, as is a text already at maxChar.
    // Otherwise the key toggles, so 12 becomes -12 and then 12 again.
    if (s == empty || s.size() >= scene.maxChar)
        return refuse(key);
    // A lone sign taken away leaves an empty field, which shows the empty mark.
    const QString next = s.contains(u'-') ? QString(s).remove(u'-') : u'-' + s;
    // A lone sign arises when -5 loses its digit through the delete key.
    t->setText(next.isEmpty() ? empty : next);
    accept(key);
}

// Only the flash happens here; the answer is neither read nor checked by this handler.
void Keypads::clickToucheValide(View* key) { flashBack(key, Palette::darkGreen, Palette::fieldRight); }

void Keypads::refuseValidation(View* keypad)
{
    // Starts from dark red but fades to the same colour as an accepted press, so the key looks
    // ready again afterwards.
    if (View* key = keypad ? keypad->child(u"tValide") : nullptr)
        flashBack(key, Palette::darkRed, Palette::fieldRight);
}

// ------------------------------------------------------------------------------------- flashes

void Keypads::accept(View* key) { allumeTouche(key, Palette::fieldRight, Palette::white); }

void Keypads::refuse(View* key) { allumeTouche(key, Palette::red, Palette::white); }

void Keypads::allumeTouche(View* key, const QColor& backColour, const QColor& textColour)
{
    // A new press restarts the flash from its start.
    for (const auto& [part, colour] : {std::pair{u"fond", backColour}, std::pair{u"val", textColour}}) {
        View* v = key->child(part);
        if (!v)
            continue;
        // A fade still pending from the previous press would otherwise strip the new tint too
        // early.
        scene.tweens().killTweensOf(v);
        v->setTint(colour);
        // The colour holds for 0.3 s and fades over 0.5 s, back to the untinted look.
        scene.tweens().to(v, backSeconds).delay(holdSeconds).removeTint();
    }
}

void Keypads::flashBack(View* key, const QColor& pressed, const QColor& own)
{
    View* fond = key->child(u"fond");
    if (!fond)
        return;
    // Unlike allumeTouche, this ends on a given tint rather than on none, for keys such as delete
    // and validate whose background has a colour of its own. The label is left alone.
    scene.tweens().killTweensOf(fond);
    fond->setTint(pressed);
    scene.tweens().to(fond, backSeconds).delay(holdSeconds).tint(own);
}
