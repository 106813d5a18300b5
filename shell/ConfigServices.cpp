/*
 * Links the controls of a configuration panel, found by name in scene.menu, to the scene's
 * settings nbQuestions, niveau and options, and sets the title above the panel. For questions and
 * levels, an init call stores a default and arms the buttons, a press stores the choice and tints
 * it, and the matching delete call cuts the links. Sliders write their state into options[3] or
 * options[4], while the two flags share a list at options[1]. A control missing from the panel is
 * passed over.
 */
#include "shell/ConfigServices.h"

#include "shell/ScenePrincipale.h"
#include "views/Kit.h"
#include "views/Palette.h"

namespace {
// In rank order: the place in the list plus one picks the colour, so q20, third, gets
// levelColour(3).
const QStringList questionButtons{QStringLiteral("q05"), QStringLiteral("q10"), QStringLiteral("q20")};
const QStringList questionLabels{QStringLiteral("t05"), QStringLiteral("t10"), QStringLiteral("t20")};
const QStringList levelButtons{QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")};
const QStringList levelLabels{QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")};
constexpr double tintSeconds = 0.3;
}  // namespace

ConfigServices::ConfigServices(ScenePrincipale& scene) : scene(scene) {}

QColor ConfigServices::levelColour(int rank)
{
    switch (rank) {
    case 1: return Palette::green;
    case 2: return Palette::orange;
    case 3: return Palette::red;
    default: return {};
    }
}

// ------------------------------------------------------------------------------------- title

void ConfigServices::fitLabel(TextField* field, const QRectF& rect)
{
    if (!field)
        return;
    const QSizeF line = field->firstLineSize();
    if (line.width() <= 0 || line.height() <= 0)
        return;
    // One ratio for both directions keeps the proportions: a line of 400 by 50 in 300 by 60 gives
    // min(0.75, 1.2) = 0.75. A small line is enlarged in the same way.
    field->setScaleXY(std::min(rect.width() / line.width(), rect.height() / line.height()));
}

void ConfigServices::setTitreConfig(const QString& text, const QColor& colour, const QColor& shadowColour)
{
    auto* t = new TextField(QStringLiteral("titreExo"));
    t->setAutoSize(true);
    t->setText(text);
    scene.formatTitre.color = colour;
    scene.formatTitre.applyTo(*t);
    // Set after applyTo(), so that 60 holds whatever size the format carries, and before
    // fitLabel(), which measures the result.
    t->setFontSize(60);
    ScenePrincipale::setShadow(t, shadowColour, 45);
    scene.stage.add(t);
    fitLabel(t, QRectF(0, 0, 0.75 * scene.largeurScene, 0.08 * scene.hauteurScene));
    t->setX(scene.largeurScene / 2 - t->width() / 2);
    const double panelTop = scene.menu ? scene.menu->y() - scene.menu->height() / 2 : 0;
    // With the panel's top at 120 and a title 40 high, y is 60 - 22 = 38, a little above the
    // middle of the free space.
    t->setY(panelTop / 2 - 0.55 * t->height());
    scene.titreExo = t;
}

// ------------------------------------------------------------------------------------- boxes

void ConfigServices::armBox(View* box, const QStringList& buttons, const QStringList& labels,
                            void (ConfigServices::*handler)(View*), QList<QMetaObject::Connection>& connections)
{
    // Arming a panel again would otherwise call the handler twice for one press.
    disarm(connections);
    for (const QString& name : buttons) {
        if (View* b = box->child(name)) {
            b->setHandCursor(true);
            connections << connect(b, &View::pressed, this, handler);
        }
    }
    // A press on a label reaches the button under it.
    for (const QString& name : labels)
        if (View* l = box->child(name))
            l->setMouseEnabled(false);
}

void ConfigServices::disarm(QList<QMetaObject::Connection>& connections)
{
    for (const auto& c : connections)
        disconnect(c);
    connections.clear();
}

void ConfigServices::tintChoice(View* box, const QStringList& buttons, View* chosen, const QColor& colour)
{
    for (const QString& name : buttons)
        if (View* b = box->child(name))
            scene.tweens().to(b, tintSeconds).tint(b == chosen ? colour : Palette::grey);
}

void ConfigServices::initBoxQuestions()
{
    View* box = scene.menu ? scene.menu->child(u"boxQuestions") : nullptr;
    // Set before the test, so a panel without this box still gets 10 questions; q10 is tinted
    // below to agree.
    scene.nbQuestions = 10;
    if (!box)
        return;
    armBox(box, questionButtons, questionLabels, &ConfigServices::choixNbQuestions, boxQuestions_);
    if (View* q10 = box->child(u"q10"))
        q10->setTint(levelColour(2));
}

void ConfigServices::choixNbQuestions(View* button)
{
    // The number follows the first letter: q05 gives 05, read as 5.
    const int count = button->name().mid(1).toInt();
    scene.nbQuestions = count;
    tintChoice(button->parentView(), questionButtons, button, levelColour(int(questionButtons.indexOf(button->name())) + 1));
}

void ConfigServices::deleteBoxQuestions() { disarm(boxQuestions_); }

void ConfigServices::initBoxNiveau()
{
    View* box = scene.menu ? scene.menu->child(u"boxNiveaux") : nullptr;
    scene.niveau = 1;
    if (!box)
        return;
    armBox(box, levelButtons, levelLabels, &ConfigServices::choixNiveau, boxNiveau_);
    if (View* n1 = box->child(u"n1"))
        n1->setTint(levelColour(1));
    // A panel that leaves its level note blank shows level 1's note from the start.
    auto* info = scene.menu->childAs<TextField>(u"txt_infoNiveau");
    if (info && info->text().isEmpty()) {
        // value() gives an empty text when the scene has no such note, here as in choixNiveau().
        info->setText(scene.arrayInfoNiveau.value(0));
        info->setTint(levelColour(1));
    }
}

void ConfigServices::choixNiveau(View* button)
{
    scene.niveau = button->name().mid(1).toInt();
    const QColor colour = levelColour(scene.niveau);
    tintChoice(button->parentView(), levelButtons, button, colour);
    auto* info = scene.menu ? scene.menu->childAs<TextField>(u"txt_infoNiveau") : nullptr;
    if (!info)
        return;
    info->setAlpha(0);
    // Levels count from 1 and notes from 0, so level 3 reads note 2. The text changes while
    // transparent, then fades in with its colour.
    info->setText(scene.arrayInfoNiveau.value(scene.niveau - 1));
    scene.tweens().to(info, tintSeconds).tint(colour).alpha(1);
}

void ConfigServices::deleteBoxNiveau() { disarm(boxNiveau_); }

// ----------------------------------------------------------------------------------- sliders

void ConfigServices::allumeRadio(View* slider) { switchOn(slider, Palette::red); }

void ConfigServices::allumeRadioViolet(View* slider) { switchOn(slider, Palette::violet); }

void ConfigServices::switchOn(View* slider, const QColor& colour)
{
    View* knob = slider ? slider->child(u"bt") : nullptr;
    if (!knob)
        return;
    // The knob rests at +sliderKnobX when on and at -sliderKnobX when off; toggleSlider() reads
    // the sign.
    scene.tweens().to(knob, tintSeconds).x(Kit::sliderKnobX).ease(Ease::StrongOut);
    scene.tweens().to(knob, tintSeconds).tint(colour).ease(Ease::BackOut);
}

void ConfigServices::eteintRadio(View* slider)
{
    View* knob = slider ? slider->child(u"bt") : nullptr;
    if (!knob)
        return;
    scene.tweens().to(knob, tintSeconds).x(-Kit::sliderKnobX).ease(Ease::StrongOut);
    scene.tweens().to(knob, tintSeconds).tint(Palette::band).ease(Ease::BackOut);
}

void ConfigServices::toggleSlider(View* slider, int optionIndex)
{
    View* knob = slider ? slider->child(u"bt") : nullptr;
    if (!knob)
        return;
    // The knob's position is the state, even halfway through a slide.
    const bool on = knob->x() < 0;
    if (on)
        allumeRadio(slider);
    else
        eteintRadio(slider);
    // Fills the gap with zeros so that the index exists: from size 2, option 3 needs two more
    // entries.
    while (scene.options.size() <= optionIndex)
        scene.options.append(0);
    scene.options[optionIndex] = on;
}

void ConfigServices::switchReductible(View* slider) { toggleSlider(slider, 3); }

void ConfigServices::switchRelatife(View* slider) { toggleSlider(slider, 4); }

// ------------------------------------------------------------------------------ two toggles

void ConfigServices::changeFlag(int flag)
{
    View* toggle = scene.menu ? scene.menu->child(QStringLiteral("bt0%1").arg(flag)) : nullptr;
    if (!toggle)
        return;
    QVariantList flags = scene.options.value(1).toList();
    const bool on = toggle->state() == 1;
    toggle->gotoState(on ? 2 : 1);
    // State 1 of a toggle is on and state 2 off. `flags` is a copy, written back below, and
    // options[1] must already hold both flags, since indexing doesn't lengthen the list.
    flags[flag - 1] = on ? 0 : 1;
    scene.options[1] = flags;
    checkFlags();
}

void ConfigServices::armFlags(QList<QMetaObject::Connection>& links)
{
    // The links go to the caller's list, and the caller has to cut them before arming again, or
    // one click would toggle twice.
    for (int flag = 1; flag <= 2; ++flag)
        if (View* t = scene.menu ? scene.menu->child(QStringLiteral("bt0%1").arg(flag)) : nullptr) {
            t->setHandCursor(true);
            t->setMouseChildren(false);
            links << connect(t, &View::clicked, this, [this, flag] { changeFlag(flag); });
        }
    checkFlags();
}

void ConfigServices::checkFlags()
{
    const QVariantList flags = scene.options.value(1).toList();
    // The cover shows only when both flags are 0, a missing flag counting as 0. armFlags() calls
    // this too, so the cover is right before the first click.
    if (View* cover = scene.menu ? scene.menu->child(u"validation.noValide") : nullptr)
        cover->setVisible(flags.value(0).toInt() + flags.value(1).toInt() == 0);
}
