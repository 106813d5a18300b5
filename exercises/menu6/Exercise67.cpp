#include "exercises/menu6/Exercise67.h"

#include "exercises/shared/DragTiles.h"
#include "platform/Connections.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ResultCodeWindow.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {
const std::array<QColor, 3> countColours{Palette::fieldRight, Palette::blue, Palette::violet};
const std::array<QColor, 4> operationColours{Palette::fieldRight, Palette::blue, Palette::violet, Palette::red};

void tintButton(ScenePrincipale& scene, View* b, const QColor& fond, const QColor& val, double seconds)
{
    if (seconds <= 0) {
        b->child(u"fond")->setTint(fond);
        b->child(u"val")->setTint(val);
        return;
    }
    scene.tweens().to(b->child(u"fond"), seconds).tint(fond);
    scene.tweens().to(b->child(u"val"), seconds).tint(val);
}

// A domino moves as one picture of itself, drawn once at the device size it has on a slot (a
// larger one would only cost memory reads at every frame of a slide): its texts and shapes stay,
// transparent, for what reads them. A transparent rim softens its edges when it is drawn turned.
void figeDomino(View* domino, double scale)
{
    const QRectF b = domino->localBounds();
    const double s = scale * qGuiApp->devicePixelRatio();
    constexpr int rim = 2;
    QImage img((b.size() * s).toSize() + QSize(2 * rim, 2 * rim), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.translate(rim, rim);
    p.scale(s, s);
    p.translate(-b.topLeft());
    domino->renderTree(&p);
    p.end();
    for (View* c : domino->childViews())
        c->setAlpha(0);
    auto* picture = domino->add(new Picture(img, QStringLiteral("rendu")));
    picture->setScaleXY(1 / s);
    picture->setPos(b.topLeft() - QPointF(rim, rim) / s);
}

void setNumber(View* domino, QStringView field, int n)
{
    if (auto* t = domino->childAs<TextField>(field))
        t->setText(QString::number(n));
}
}  // namespace

View* Exercise67::slot(int s) const { return piste_ ? piste_->child(QStringLiteral("domino%1").arg(s)) : nullptr; }

// ------------------------------------------------------------------------ configuration

void Exercise67::setMenu67()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* panel = makeView(QStringLiteral("Menu67"));
    panel->fitHeight((scene.ecranLarge ? 0.75 : 0.7) * H);
    if (panel->width() > 0.96 * W)
        panel->fitWidth(0.96 * W);
    panel->setPos(W / 2, H / 2);
    ScenePrincipale::shadow45(panel->child(u"fond"));
    scene.stage.add(panel);
    scene.menu = panel;

    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig67(); });
    panel->child(u"validation.noValide")->setVisible(false);
    panelLinks_ << connect(panel->child(u"validation.btValider"), &View::clicked, this, [this] { valideConfig67(); });
    flags_ = {1, 1, 0, 0};
    nombreRelatif = false;
    scene.options = {0, 14, QVariantList{1, 1, 0, 0}, false};

    for (int k = 1; k <= 3; ++k) {
        View* t = panel->child(QStringLiteral("t%1").arg(k));
        t->childAs<TextField>(u"val")->setText(QString::number(6 + 4 * k));
        panelLinks_ << connect(t, &View::pressed, this, [this](View* b) { selectDomino67(b); });
    }
    tintButton(scene, panel->child(u"t2"), Palette::blue, Palette::white, 0);

    static const QStringList noms{QStringLiteral("Additions"), QStringLiteral("Soustractions"),
                                  QStringLiteral("Multiplications"), QStringLiteral("Divisions")};
    for (int k = 1; k <= 4; ++k) {
        View* o = panel->child(QStringLiteral("o%1").arg(k));
        o->childAs<TextField>(u"val")->setText(noms[k - 1]);
        o->child(u"signe")->gotoState(2 * k - 1);
        o->setProperty("select", false);
        panelLinks_ << connect(o, &View::pressed, this, [this](View* b) { selectOperation67(b); });
    }
    for (int k = 1; k <= 2; ++k) {
        View* o = panel->child(QStringLiteral("o%1").arg(k));
        o->setProperty("select", true);
        o->child(u"signe")->gotoState(2 * k);
        tintButton(scene, o, operationColours[size_t(k - 1)], Palette::white, 0);
    }
    panelLinks_ << connect(panel->child(u"btradio01"), &View::pressed, this, [this](View* s) { switchRelatif67(s); });
}

void Exercise67::selectDomino67(View* button)
{
    const int k = button->name().mid(1).toInt();
    for (int j = 1; j <= 3; ++j)
        if (j != k)
            tintButton(scene, scene.menu->child(QStringLiteral("t%1").arg(j)), Palette::grey, Palette::band, 0.3);
    scene.options[1] = 6 + 4 * k;
    tintButton(scene, button, countColours[size_t(k - 1)], Palette::white, 0.3);
}

void Exercise67::selectOperation67(View* toggle)
{
    const int k = toggle->name().mid(1).toInt();
    const bool on = toggle->property("select").toBool();
    toggle->setProperty("select", !on);
    toggle->child(u"signe")->gotoState(on ? 2 * k - 1 : 2 * k);
    flags_[size_t(k - 1)] = on ? 0 : 1;
    if (on)
        tintButton(scene, toggle, Palette::grey, Palette::band, 0.3);
    else
        tintButton(scene, toggle, operationColours[size_t(k - 1)], Palette::white, 0.3);
    scene.options[2] = QVariantList{flags_[0], flags_[1], flags_[2], flags_[3]};
    checkvalidation67();
}

void Exercise67::switchRelatif67(View* slider)
{
    nombreRelatif = slider->child(u"bt")->x() < 0;
    if (nombreRelatif)
        scene.config->allumeRadio(slider);
    else
        scene.config->eteintRadio(slider);
    scene.options[3] = nombreRelatif;
}

void Exercise67::checkvalidation67()
{
    const bool none = std::all_of(flags_.begin(), flags_.end(), [](int f) { return f == 0; });
    scene.menu->child(u"validation.noValide")->setVisible(none);
}

void Exercise67::disarmPanel() { disconnectAll(panelLinks_); }

void Exercise67::quitteConfig67()
{
    disarmPanel();
    if (scene.titreExo)
        scene.tweens().to(scene.titreExo, 0.3).alpha(0);
    scene.tweens().to(scene.menu, 0.3).alpha(0).onComplete([this] {
        scene.removeField(scene.titreExo);
        scene.removeField(scene.menu);
        scene.showScreen(2);
    });
}

void Exercise67::valideConfig67()
{
    disarmPanel();
    if (scene.titreExo)
        scene.tweens().to(scene.titreExo, 0.5).alpha(0);
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        const double W = scene.largeurScene, H = scene.hauteurScene;
        scene.removeField(scene.menu);
        scene.removeField(scene.titreExo);
        auto* back = new Shape(QStringLiteral("shapeMenu"));
        back->addRect(QRectF(0, 0, W, H), Palette::band);
        scene.stage.add(back);
        scene.shapeMenu = back;

        View* band = makeView(QStringLiteral("BandeauExo67"));
        band->fitHeight(0.1 * H);
        band->setPos(W / 2, 0);
        band->setAlpha(0);
        scene.stage.add(band);
        scene.bandeau = band;
        scene.tweens().to(band, 0.3).alpha(1);
        replaceLink_ = connect(band->child(u"btReplace"), &View::clicked, this, [this] { replaceDominos(); });
        essai_ = 1;
        band->childAs<TextField>(u"essais")->setText(QStringLiteral("1"));

        View* quit = makeView(QStringLiteral("BtQuit"));
        const double bandH = band->height();
        const double side = scene.ecranXLarge ? bandH : 0.75 * bandH;
        quit->setWidth(side);
        quit->setHeight(side);
        quit->setPos(scene.ecranXLarge ? QPointF(W - 1.5 * side, bandH) : QPointF(W - side, bandH / 2));
        scene.stage.add(quit);
        scene.btQuit = quit;
        quitLink_ = connect(quit, &View::clicked, this, [this] { quitterEnCoursExo67(); });

        nbDominosPlaces = 0;
        statut_.clear();
        closing_ = false;
        nbDominos = scene.options.value(1).toInt();
        affichePisteDomino();
        operateur = ex67::setOperations(flags_);
        deal_ = ex67::setValeurs67(scene.random(), nbDominos, operateur, nombreRelatif);
        createDomino();
        placerDominos();
        activeDominos();
        scene.start_chrono(band);
    });
}

// -------------------------------------------------------------------------- the deal

void Exercise67::affichePisteDomino()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* p = makeView(QStringLiteral("piste_%1").arg(nbDominos));
    const bool petit = nbDominos == 10;
    const double hs = petit ? (scene.ecranLarge ? 0.65 : 0.7) : (scene.ecranLarge ? 0.85 : 0.9);
    const double ws = petit ? 0.9 : 0.98;
    coeff_ = std::min(hs * H / p->naturalHeight(), ws * W / p->naturalWidth());
    p->setScaleXY(coeff_);
    // Its ring, slots and numbers never change: one picture of them, one blit a frame.
    p->setStillLayer(true);
    const double bandH = scene.bandeau->height();
    const double cy = petit ? 0.98 * H - p->height() / 2 : (H + bandH) / 2;
    p->setPos(W / 2, cy);
    p->setAlpha(0);
    scene.stage.add(p);
    piste_ = p;
    scene.tweens().to(p, 1).alpha(1);
}

void Exercise67::createDomino()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    dominoArray_.clear();
    plateau_ = scene.stage.add(new View(QStringLiteral("dominos")));
    for (int i = 0; i < nbDominos; ++i) {
        const ex67::Domino& m = deal_[size_t(i)];
        View* d = makeView(QStringLiteral("Domino"));
        d->setObjectName(QStringLiteral("domi_%1").arg(i));
        d->childAs<TextField>(u"id")->setText(QString());
        d->setProperty("num", i);
        setNumber(d, u"num1", m.num1);
        setNumber(d, u"deno1", m.deno1);
        setNumber(d, u"num2", m.num2);
        setNumber(d, u"deno2", m.deno2);
        auto* op = d->childAs<TextField>(u"operateur");
        op->setText(ex67::signe(m.ope));
        if (m.ope == u"mul")
            op->setY(op->y() - 3);
        const ex67::Domino& shown = ex67::resultatAffiche(deal_, i);
        setNumber(d, u"num3", shown.num3);
        if (shown.deno3 == 1) {
            d->childAs<TextField>(u"deno3")->setText(QString());
            View* n3 = d->child(u"num3");
            n3->setY(n3->y() + 14);
            d->child(u"barre")->setVisible(false);
        } else {
            setNumber(d, u"deno3", shown.deno3);
        }
        figeDomino(d, coeff_);
        d->setScaleXY(0.8 * coeff_);
        home_ = QSizeF(d->width(), d->height());
        d->setPos(W / 2, nbDominos < 15 ? H / 2 : H / 2 + 1.5 * home_.height());
        d->setMouseChildren(false);
        plateau_->add(d);
        dominoArray_ << d;
    }
    std::vector<QPointer<View>> order(dominoArray_.begin(), dominoArray_.end());
    scene.random().shuffle(order);
    dominoArray_ = QList<QPointer<View>>(order.begin(), order.end());

    // The shared tiles carry a domino; where it lands is the game's own rule.
    tiles_ = new DragTiles(scene.tweens(), plateau_, QRectF(0, 0, W, H), this);
    tiles_->centred = true;
    tiles_->boundsOf = [this, W, H](int id) {
        View* d = tiles_->tile(id);
        const double hw = std::min(d->sceneBoundingRect().width() / 2, W / 2);
        const double hh = std::min(d->sceneBoundingRect().height() / 2, H / 2);
        return QRectF(QPointF(hw, hh), QPointF(W - hw, H - hh));
    };
    connect(tiles_, &DragTiles::picked, this, [this](int id) { dragDomino(tiles_->tile(id)); });
    tiles_->dropped = [this](int id) { dropDomino(tiles_->tile(id)); };
    for (View* d : std::as_const(dominoArray_))
        tiles_->addTile(d);
    tiles_->lock();
}

// ------------------------------------------------------------------------- home places

void Exercise67::placerDominos()
{
    if (boutonActif_)
        retireBtVerifier(0.2);
    const auto places = homePlaces();
    for (int k = 0; k < dominoArray_.size() && k < int(places.size()); ++k) {
        View* d = dominoArray_[k];
        scene.tweens().killTweensOf(d);
        sendHome(d, places[size_t(k)], 1);
    }
    nbDominosPlaces = 0;
    updateJaugeDomino();
}

std::vector<QPointF> Exercise67::homePlaces() const
{
    return ex67::placesMaison(nbDominos, piste_->pos(), QSizeF(piste_->width(), piste_->height()), home_,
                              scene.bandeau->height());
}

Tween& Exercise67::sendHome(View* domino, QPointF home, double seconds)
{
    return scene.tweens()
        .to(domino, seconds)
        .x(home.x())
        .y(home.y())
        .rotation(0)
        .scale(0.8 * coeff_)
        .ease(Ease::BackOut);
}

bool Exercise67::coversControl(View* domino) const
{
    // At rest it shrinks back to its home scale about its centre.
    const QPointF c = domino->scenePos();
    const QRectF now = domino->sceneBoundingRect();
    const double k = 0.8 * coeff_ / std::max(1e-6, domino->scaleX());
    const QRectF rest(c + (now.topLeft() - c) * k, now.size() * k);
    for (View* control : {scene.bandeau.data(), scene.btQuit.data()})
        if (control && rest.intersects(control->stageBounds()))
            return true;
    return false;
}

void Exercise67::replaceDominos() { placerDominos(); }

// ---------------------------------------------------------------------------- dragging

void Exercise67::activeDominos()
{
    if (tiles_)
        tiles_->unlock();
}

void Exercise67::desactiveDominos()
{
    if (tiles_)
        tiles_->lock();
}

// Picked up, it grows to the track's own scale.
void Exercise67::dragDomino(View* domino) { scene.tweens().to(domino, 0.5).scale(coeff_).ease(Ease::ElasticOut); }

// The drop is judged on the next display frame, once.
void Exercise67::dropDomino(View* domino)
{
    auto handle = std::make_shared<Clock::Handle>(0);
    *handle = scene.clock().onFrame(domino, [this, domino, handle] {
        scene.clock().cancel(*handle);
        testCollisionDomino(domino);
    });
}

std::vector<std::vector<int>> Exercise67::touches() const
{
    std::vector<std::vector<int>> list;
    for (View* d : dominoArray_) {
        std::vector<int> touched;
        const QRectF cible = d ? d->child(u"cible")->sceneBoundingRect() : QRectF();
        for (int s = 1; s <= nbDominos; ++s)
            if (View* v = slot(s); v && cible.intersects(v->sceneBoundingRect()))
                touched.push_back(s);
        list.push_back(std::move(touched));
    }
    return list;
}

void Exercise67::testCollisionDomino(View* domino)
{
    const QRectF cible = domino->child(u"cible")->sceneBoundingRect();
    View* taken = nullptr;
    for (int s = 1; s <= nbDominos; ++s)
        if (View* v = slot(s); v && cible.intersects(v->sceneBoundingRect()))
            taken = v;
    scene.tweens().killTweensOf(domino);
    if (taken) {
        const QPointF at = taken->scenePos();
        scene.tweens()
            .to(domino, 0.5)
            .x(at.x())
            .y(at.y())
            .rotation(taken->property("tourne").toDouble())
            .scale(coeff_)
            .onComplete([this] { checkSituation(); });
        return;
    }
    // Over the band or the quit button it would take their clicks: it goes home instead.
    const qsizetype k = dominoArray_.indexOf(domino);
    if (k >= 0 && coversControl(domino)) {
        const auto places = homePlaces();
        if (size_t(k) < places.size()) {
            sendHome(domino, places[size_t(k)], 0.5).onComplete([this] { checkSituation(); });
            return;
        }
    }
    scene.tweens().to(domino, 0.3).rotation(0).scale(0.8 * coeff_).onComplete([this] { checkSituation(); });
}

// ------------------------------------------------------------------------- the reading

void Exercise67::checkSituation()
{
    if (closing_)
        return;
    const ex67::Occupation o = ex67::checkSituation(touches(), nbDominos);
    nbDominosPlaces = o.nbDominosPlaces;
    updateJaugeDomino();
    if (o.validation && !boutonActif_) {
        View* b = makeView(QStringLiteral("btValide"));
        // Drawn at a domino's scale: it grows with the track.
        const double k = (nbDominos > 14 ? 0.4 : 0.5) * coeff_;
        b->setScaleXY(0);
        const QPointF c = piste_->pos();
        b->setPos(c.x(), nbDominos < 15 ? c.y() : c.y() + 0.075 * scene.largeurScene);
        scene.stage.add(b);
        btVerifier_ = b;
        boutonActif_ = true;
        scene.tweens().to(b, 0.2).scale(k).onComplete([this, b] {
            checkLink_ = connect(b, &View::clicked, this, [this] { verification1(); });
        });
    } else if (!o.validation && boutonActif_) {
        retireBtVerifier(0.2);
    }
}

void Exercise67::retireBtVerifier(double seconds)
{
    disconnect(checkLink_);
    boutonActif_ = false;
    QPointer<View> b = btVerifier_;
    btVerifier_ = nullptr;
    if (b)
        scene.tweens().to(b, seconds).scale(0).onComplete([this, b] { scene.remove(b); });
}

void Exercise67::updateJaugeDomino()
{
    if (View* j = scene.bandeau ? scene.bandeau->child(u"jauge") : nullptr) {
        scene.tweens().to(j, 0.3).scaleX(ex67::largeurJauge(nbDominosPlaces, nbDominos) / j->naturalWidth());
    }
}

// ---------------------------------------------------------------------------- the check

void Exercise67::verification1()
{
    disconnect(checkLink_);
    scene.tweens().to(btVerifier_, 0.4).scale(0).ease(Ease::BackIn).onComplete([this] { verification(); });
}

void Exercise67::verification()
{
    if (closing_)
        return;
    desactiveDominos();
    std::vector<int> nums;
    for (View* d : std::as_const(dominoArray_))
        nums.push_back(d ? d->property("num").toInt() : ex67::caseVide);
    const auto lecture = ex67::lectureParCase(touches(), nums, nbDominos);
    if (ex67::verification(lecture))
        gagne();
    else
        perdu();
}

void Exercise67::disarmReplace()
{
    disconnect(replaceLink_);
    if (View* b = scene.bandeau ? scene.bandeau->child(u"btReplace") : nullptr) {
        b->setAlpha(0);
        b->setHandCursor(false);
    }
}

void Exercise67::placeEndPanel(View* panel)
{
    const double ph = piste_->height();
    const double share = nbDominos == 10 ? 0.45 : nbDominos == 14 ? 0.4 : 0.31;
    panel->fitHeight(share * ph);
    panel->setPos(piste_->pos() + QPointF(0, nbDominos == 18 ? ph / 6 : 0));
    scene.stage.add(panel);
    scene.finExo = panel;
}

void Exercise67::gagne()
{
    scene.stop_chrono(scene.bandeau);
    statut_ = QStringLiteral("gagne");
    disarmReplace();
    View* panel = makeView(QStringLiteral("Clip_gagne"));
    panel->childAs<TextField>(u"duree")->setText(scene.bandeau->childAs<TextField>(u"duree")->text());
    placeEndPanel(panel);
    scene.score = ex67::scoreEssai(essai_);
    scene.nbQuestions = 100;
    scene.compteurs->afficheEtoileEtScore();
    endLink_ = connect(panel->child(u"btqrcode"), &View::clicked, this, [this] { scene.resultCode->openQR(); });
}

void Exercise67::perdu()
{
    statut_ = QStringLiteral("perdu");
    View* panel = makeView(QStringLiteral("Clip_perdu"));
    if (essai_ < 4) {
        panel->gotoState(1);
        panel->childAs<TextField>(u"nbEssais")->setText(ex67::texteEssais(essai_));
        placeEndPanel(panel);
        endLink_ = connect(panel->child(u"btNouvelEssai"), &View::clicked, this, [this] { nouvelEssai(); });
        return;
    }
    scene.stop_chrono(scene.bandeau);
    panel->gotoState(2);
    disarmReplace();
    placeEndPanel(panel);
    endLink_ = connect(panel->child(u"btVoirSolution"), &View::clicked, this, [this] { voirSolution(); });
}

void Exercise67::nouvelEssai()
{
    disconnect(endLink_);
    activeDominos();
    scene.removeField(scene.finExo);
    statut_.clear();
    ++essai_;
    scene.bandeau->childAs<TextField>(u"essais")->setText(QString::number(essai_));
}

void Exercise67::voirSolution()
{
    disconnect(endLink_);
    scene.finExo->child(u"btVoirSolution")->setVisible(false);
    for (View* d : std::as_const(dominoArray_)) {
        View* s = slot(d->property("num").toInt() + 1);
        scene.tweens().killTweensOf(d);
        scene.tweens()
            .to(d, 0.5)
            .x(s->scenePos().x())
            .y(s->scenePos().y())
            .rotation(s->property("tourne").toDouble());
    }
}

// ----------------------------------------------------------------------------- leaving

void Exercise67::quitterEnCoursExo67()
{
    if (closing_)
        return;
    if (statut_ == u"gagne" || essai_ == 4) {
        fermetureExo();
        return;
    }
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo67(); });
}

void Exercise67::stopExo67()
{
    disconnect(confirmLink_);
    scene.compteurs->setCloseConfirmQuit();
    fermetureExo();
}

// The tear-down runs once: the press that starts it unhooks the quit button, the check
// button and the dominoes.
void Exercise67::fermetureExo()
{
    if (closing_)
        return;
    closing_ = true;
    disconnect(quitLink_);
    disconnect(replaceLink_);
    disconnect(endLink_);
    scene.stop_chrono(scene.bandeau);
    for (View* v : {scene.bandeau.data(), scene.shapeMenu.data(), scene.btQuit.data()})
        scene.fadeOut(v, 0.2);
    if (boutonActif_)
        retireBtVerifier(0.2);
    if (scene.finExo)
        scene.tweens().to(scene.finExo, 0.2).scale(0);
    desactiveDominos();
    const QPointF centre = piste_ ? piste_->pos() : QPointF();
    for (View* d : std::as_const(dominoArray_))
        if (d) {
            scene.tweens().killTweensOf(d);
            scene.tweens().to(d, 0.2).rotation(720).scale(0).x(centre.x()).y(centre.y());
        }
    scene.tweens().to(piste_, 0.5).alpha(0).onComplete([this] {
        scene.remove(plateau_);
        plateau_ = nullptr;
        dominoArray_.clear();
        scene.remove(btVerifier_);
        btVerifier_ = nullptr;
        scene.remove(piste_);
        piste_ = nullptr;
        scene.removeField(scene.finExo);
        scene.removeField(scene.confirmQuit);
        scene.removeField(scene.fondTrans);
        scene.removeField(scene.btQuit);
        scene.removeField(scene.bandeau);
        scene.removeField(scene.shapeMenu);
        scene.showScreen(2);
    });
}
