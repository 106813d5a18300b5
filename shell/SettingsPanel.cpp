/*
 * Ties the press of an info bar's button to the folding of its panel, with at most one connection
 * alive per object.
 */
#include "shell/SettingsPanel.h"

#include "platform/Stage.h"
#include "platform/View.h"

void SettingsPanel::arm(Stage& stage, View* infos, QObject* owner, Fill fill)
{
    disarm();
    View* bt = infos ? infos->child(u"param.bt") : nullptr;
    if (!bt)
        return;
    bt->setHandCursor(true);
    // A weak pointer, because the connection lasts as long as owner and may outlive the bar; a
    // press then does nothing.
    QPointer<View> bar(infos);
    link_ = QObject::connect(bt, &View::pressed, owner, [&stage, bar, fill = std::move(fill)] {
        if (bar)
            toggle(stage, *bar, fill);
    });
}

void SettingsPanel::disarm()
{
    QObject::disconnect(link_);
    link_ = {};
}

void SettingsPanel::toggle(Stage& stage, View& infos, const Fill& fill)
{
    View* param = infos.child(u"param");
    if (!param)
        return;
    if (param->state() == 1) {
        param->gotoState(2);
        stage.bringToTop(&infos);
        if (fill)
            fill(*param);
    } else {
        param->gotoState(1);
    }
}
