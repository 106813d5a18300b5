/*
 * Drives a run from the configuration panel to the end panel, keeping its views and counters in
 * the shared scene and asking virtual hooks for what differs between exercises. setMenu leads to
 * valideConfig, which builds the band and calls setExo; from there setQuestion, concludeQuestion
 * and suite go round until numQuestion reaches nbQuestions, and bilanExo closes the run. Many
 * steps hand over when a fade or a clock delay ends, so that views are removed once they are
 * invisible. Before such a fade the controls of the stage being left are disarmed.
 */
#include "shell/QuestionFlow.h"

#include "platform/Connections.h"
#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ResultCodeWindow.h"
#include "shell/ScenePrincipale.h"
#include "shell/ScreenTable.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

QuestionFlow::~QuestionFlow()
{
    // armStageClick gets no owner, only a lambda that captures this, so the handle has to be given
    // back before the object goes.
    if (nextClick_)
        scene.stage.disarmStageClick(nextClick_);
}

double QuestionFlow::bandHeight() const { return 0.19 * scene.hauteurScene; }

// ----------------------------------------------------------------------------- configuration

QuestionFlow::PanelPlace QuestionFlow::panelPlace() const
{
    return scene.ecranLarge ? PanelPlace{0.8, 0.55} : PanelPlace{0.7, 0.5};
}

void QuestionFlow::placePanel(View* panel)
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    const PanelPlace place = panelPlace();
    // The height decides the size; the width takes over only past 96% of the stage. On a stage
    // 1000 wide, a panel wider than 960 is fitted back to 960.
    panel->fitHeight(place.height * H);
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, place.centreY * H);
}

void QuestionFlow::setMenu()
{
    View* panel = makeView(panelName());
    placePanel(panel);
    scene.stage.add(panel);
    scene.menu = panel;
    // The defaults go in before the boxes and armPanel run, so that what those set is not
    // overwritten.
    scene.options = defaultOptions();
    if (panel->child(u"boxQuestions"))
        scene.config->initBoxQuestions();
    if (panel->child(u"boxNiveaux")) {
        // An exercise without texts of its own leaves arrayInfoNiveau as it was.
        if (const QStringList texts = levelTexts(); !texts.isEmpty())
            scene.arrayInfoNiveau = texts;
        scene.config->initBoxNiveau();
    }
    armPanel();
    if (View* b = panel->child(u"btClose"))
        panelLinks_ << connect(b, &View::clicked, this, [this] { quitteConfig(); });
    // The validate button may sit on the panel itself or inside one of these groups. A group that
    // exists wins over the panel's own button, and the last one found wins over the others.
    View* valider = panel->child(u"btValider");
    for (auto name : {u"validation", u"validation22", u"validation32", u"validation51", u"validation72"}) {
        View* group = panel->child(name);
        if (!group)
            continue;
        valider = group->child(u"btValider");
        // While it shows, the cover over the button takes the press.
        if (View* cover = group->child(u"noValide"))
            cover->setCatchesMouse(true);
    }
    if (valider)
        panelLinks_ << connect(valider, &View::clicked, this, [this] { valideConfig(); });
}

void QuestionFlow::disarmConfig()
{
    // The boxes are released under the same tests that set them up in setMenu, so the panel must
    // still be in scene.menu here.
    disconnectAll(panelLinks_);
    if (scene.menu && scene.menu->child(u"boxQuestions"))
        scene.config->deleteBoxQuestions();
    if (scene.menu && scene.menu->child(u"boxNiveaux"))
        scene.config->deleteBoxNiveau();
    disarmPanel();
}

void QuestionFlow::quitteConfig()
{
    disarmConfig();
    scene.fadeOut(scene.titreExo, 0.3);
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.titreExo);
        scene.removeField(scene.menu);
        // This comes last because going to screen 2 makes the scene let go of its exercise.
        scene.showScreen(2);
    });
}

void QuestionFlow::storeOptions()
{
    // The result code skips element 0: level 2 with 10 questions is stored as 0, 2, 10 and written
    // as "2,10".
    if (scene.menu && scene.menu->child(u"boxNiveaux"))
        scene.options = {0, scene.niveau, scene.nbQuestions};
}

void QuestionFlow::valideConfig()
{
    // A refused press returns before anything is disarmed, so the panel stays usable for another
    // try.
    if (!canValidate())
        return;
    storeOptions();
    disarmConfig();
    scene.fadeOut(scene.titreExo, 0.5);
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        const double W = scene.largeurScene, band = bandHeight();

        auto* header = new Shape(QStringLiteral("shapeMenu"));
        header->addRect(QRectF(0, 0, W, band), Palette::band);
        header->setAlpha(0);
        scene.stage.add(header);
        scene.shapeMenu = header;
        scene.tweens().to(header, 0.3).alpha(1);

        View* quit = makeView(QStringLiteral("BtQuit"));
        // On a stage 1000 high the band is 190, which makes the button 76 by 76, its x one button
        // width in from the right edge.
        quit->setWidth(0.4 * band);
        quit->setHeight(0.4 * band);
        quit->setPos(W - quit->width(), band / 2);
        scene.stage.add(quit);
        scene.btQuit = quit;
        quitLink_ = connect(quit, &View::clicked, this, [this] { quitterEnCoursExo(); });

        // The title was only faded out, not removed with the menu, and is used again here inside
        // the band.
        if (TextField* t = scene.titreExo) {
            t->setPos(0.028 * W, 0.15 * band);
            // The factor multiplies the scale the title already has, so it must be applied once
            // per title: a second pass at 0.8 would leave 0.64.
            const double k = titleScaleInBand();
            t->setScaleXY(t->scaleX() * k, t->scaleY() * k);
            scene.formatTitre.color = Palette::grey;
            scene.formatTitre.applyTo(*t);
            scene.tweens().to(t, 0.3).alpha(1);
            ScenePrincipale::shadowNull(t);
            // The band joined the stage after the title, which therefore has to be raised above
            // it.
            scene.stage.bringToTop(t);
        }
        setExo();
    });
}

// ------------------------------------------------------------------------------------ the run

void QuestionFlow::setExo()
{
    const double W = scene.largeurScene, H = scene.hauteurScene, band = bandHeight();
    prepareQuestions();

    View* infos = makeView(infosName());
    infos->setAlpha(0);
    infos->fitHeight(band * 95.0 / 145.0);
    // The bar starts half a band too low and slides up to y = band. The layout below then counts
    // only infoH / 2 of it as lying under the band.
    infos->setPos(W / 2, 1.5 * band);
    scene.stage.add(infos);
    scene.infos = infos;
    // A bar with a level shows it from the start.
    if (infos->child(u"niv"))
        scene.compteurs->setCompteurToDefaut();
    else
        scene.compteurs->resetCompteurs(infos);
    ScenePrincipale::shadow90(infos);
    scene.tweens().to(infos, 0.5).alpha(1).y(band);
    infoBarReady(infos);

    scene.score = 0;
    scene.numQuestion = 0;

    if (View* work = makeActivity()) {
        const double infoH = infos->height();
        // With H 1000, band 190 and infoH 120 the centre is at 655. That leaves 345 below and 405
        // above, so the last limit on the height is 0.98 * 690, about 676, tighter than the 712.5
        // of the first.
        const double centreY = (H + band + infoH) / 2;
        // The floor of 1.0, here and for the width, keeps a view without a natural size from
        // causing a division by zero.
        const double naturalH = std::max(1.0, work->naturalHeight());
        double k = std::min(0.96 * W / std::max(1.0, work->naturalWidth()),
                            0.95 * (H - band - infoH / 2) / naturalH);
        // Centred that low, the view must still end above the stage's bottom edge.
        k = std::min(k, 0.98 * 2 * std::min(H - centreY, centreY - band - infoH / 2) / naturalH);
        work->setScaleXY(k);
        work->setPos(W / 2, centreY);
        work->setAlpha(0);
        scene.stage.add(work);
        scene.activite = work;
        scene.tweens().to(work, activityFadeSeconds()).alpha(1);
    }

    // The 500 ms match the bar's 0.5 second slide. The call is scheduled under this, which lets
    // stopExo cancel it.
    if (questionAfterInfoBar())
        scene.clock().callLater(500, this, [this] { setQuestion(); });
    else
        setQuestion();
}

void QuestionFlow::addQuestionViewImpl(View* v)
{
    scene.stage.add(v);
    // The list holds QPointers, so a view deleted elsewhere reads as null here instead of
    // dangling.
    questionViews_ << v;
}

void QuestionFlow::clearQuestionViews()
{
    for (auto& v : questionViews_)
        scene.removeField(v);
    questionViews_.clear();
}

void QuestionFlow::setQuestion()
{
    // setExo leaves the number at 0 and it goes up before showQuestion, so the hook sees 1 for the
    // first question.
    ++scene.numQuestion;
    if (scene.infos)
        scene.compteurs->setIndexCompteur(scene.infos->child(u"compteur1"), scene.numQuestion / scene.nbQuestions,
                                          Palette::blue, false);
    // The old views must go first, since showQuestion adds the new ones to the same list.
    clearQuestionViews();
    showQuestion();
}

void QuestionFlow::concludeQuestion(double points, double nextDelayMs)
{
    if (scene.btQuit) {
        scene.btQuit->setEnabled(false);
        scene.btQuit->setVisible(false);
    }
    scene.score += points;
    // The rate is the points so far over the questions shown, this one included; setQuestion has
    // already raised the divisor to at least 1.
    const double rate = scene.score / scene.numQuestion;
    if (scene.infos && (points > 0 || rateAfterWrongAnswer()))
        scene.compteurs->setIndexCompteur(scene.infos->child(u"compteur2"), rate, CounterServices::chooseColor(rate),
                                          true);
    // The press that validated is still down: only a later press moves on.
    if (nextByStageClick())
        scene.clock().callLater(nextDelayMs, this, [this] { armNext(); });
}

void QuestionFlow::armNext()
{
    // Only one handle is kept. Overwriting a live one would leave a click that can no longer be
    // disarmed, and a single press could then call suite twice.
    if (nextClick_)
        scene.stage.disarmStageClick(nextClick_);
    nextClick_ = scene.stage.armStageClick([this] { suite(); });
}

void QuestionFlow::suite()
{
    scene.stage.disarmStageClick(nextClick_);
    // Zero marks the handle as given back, so neither armNext, stopExo nor the destructor returns
    // it again.
    nextClick_ = 0;
    leaveQuestion();
    // numQuestion counts the question just finished: with 10 questions, the tenth answer makes 10
    // < 10 fail and the run ends.
    if (scene.numQuestion < scene.nbQuestions) {
        setQuestion();
        if (scene.btQuit) {
            scene.btQuit->setEnabled(true);
            scene.btQuit->setVisible(true);
        }
        return;
    }
    // The band, the title and the info bar are left out of these fades: they stay around the end
    // panel until leaveEnd removes them.
    scene.fadeOut(scene.btQuit, 0.3);
    for (const auto& v : std::as_const(questionViews_))
        scene.fadeOut(v, 0.3);
    scene.fadeOut(scene.activite, 0.3);
    // The delay equals the 0.3 second fades. teardownActivity comes first because it unhooks
    // controls of a work view that must still exist.
    scene.clock().callLater(300, this, [this] {
        teardownActivity();
        clearQuestionViews();
        scene.removeField(scene.activite);
        disconnect(quitLink_);
        scene.removeField(scene.btQuit);
        bilanExo();
    });
}

// ---------------------------------------------------------------------------------- the end

void QuestionFlow::bilanExo()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* end = makeView(QStringLiteral("FinExo"));
    const double infoY = scene.infos ? scene.infos->y() : bandHeight();
    const double infoH = scene.infos ? scene.infos->height() : 0;
    // The room left under the info bar: with H 1000, infoY 190 and infoH 120 it is 750, so a wide
    // screen gets a panel 600 high centred at 625.
    const double hauteur = H - infoY - infoH / 2;
    end->fitHeight((scene.ecranLarge ? 0.8 : 0.75) * hauteur);
    if (end->width() > 0.96 * W)
        end->fitWidth(0.96 * W);
    end->setPos(W / 2, infoY + infoH / 2 + hauteur / 2);
    scene.stage.add(end);
    scene.finExo = end;
    scene.compteurs->afficheEtoileEtScore();
    if (View* b = end->child(u"btRefaire"))
        endLinks_ << connect(b, &View::clicked, this, [this] { refaireExo(); });
    if (View* b = end->child(u"btQuitter"))
        endLinks_ << connect(b, &View::clicked, this, [this] { quitterExo(); });
    if (View* b = end->child(u"btqrcode"))
        endLinks_ << connect(b, &View::clicked, this, [this] { scene.resultCode->openQR(); });
}

void QuestionFlow::disarmEnd()
{
    disconnectAll(endLinks_);
}

void QuestionFlow::leaveEnd(bool redo)
{
    // Both ways out disarm first, so a second press during the fade cannot start another exit.
    disarmEnd();
    scene.fadeOut(scene.finExo, 0.3);
    scene.fadeOut(scene.titreExo, 0.3);
    scene.fadeOut(scene.shapeMenu, 0.3);
    scene.tweens().to(scene.infos, 0.3).alpha(0).onComplete([this, redo] {
        scene.removeField(scene.finExo);
        // The title goes even for a redo: it was shrunk and recoloured for the band, and
        // setTitreConfig is called for the panel's title below.
        scene.removeField(scene.titreExo);
        scene.removeField(scene.shapeMenu);
        scene.removeField(scene.infos);
        if (!redo) {
            scene.showScreen(2);
            return;
        }
        // The panel again, under its title.
        setMenu();
        // Without a row for this exercise, or with an empty title in it, the panel comes back
        // untitled.
        if (const ScreenTable::Row* r = ScreenTable::rowFor(scene.idExo); r && !r->title.isEmpty())
            scene.config->setTitreConfig(r->title, r->titleColour, r->shadowColour);
    });
}

void QuestionFlow::refaireExo() { leaveEnd(true); }

void QuestionFlow::quitterExo() { leaveEnd(false); }

// ------------------------------------------------------------------------------ quit in play

void QuestionFlow::quitterEnCoursExo()
{
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo(); });
}

void QuestionFlow::stopExo()
{
    // Nothing the run had scheduled (a first question, a move to the next) outlives it.
    scene.clock().cancelAllOf(this);
    // The stage click is not one of the clock's tasks, so the cancellation above does not reach
    // it.
    if (nextClick_)
        scene.stage.disarmStageClick(nextClick_);
    nextClick_ = 0;
    disconnect(confirmLink_);
    scene.compteurs->setCloseConfirmQuit();
    teardownActivity();
    disconnect(quitLink_);
    for (View* v : {scene.activite.data(), scene.infos.data(), static_cast<View*>(scene.titreExo.data()),
                    scene.btQuit.data()})
        scene.fadeOut(v, 0.3);
    for (const auto& v : std::as_const(questionViews_))
        scene.fadeOut(v, 0.3);
    // The band carries the clean-up because valideConfig makes it for every run, whereas a work
    // view may not exist.
    scene.tweens().to(scene.shapeMenu, 0.3).alpha(0).onComplete([this] {
        // The box may still be sliding away: nothing of the run stays over the home screen.
        scene.removeField(scene.confirmQuit);
        scene.removeField(scene.fondTrans);
        clearQuestionViews();
        scene.removeField(scene.activite);
        scene.removeField(scene.infos);
        scene.removeField(scene.titreExo);
        scene.removeField(scene.btQuit);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}
