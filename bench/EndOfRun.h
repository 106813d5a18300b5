#pragma once

// The end of a run as the exercises leave it, at 1920x1080: header band, title, info bar and
// end panel. Shared by the count-up and the window-frame benchmarks.
#include "support/Driver.h"
#include "platform/Shape.h"
#include "shell/CounterServices.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

struct EndOfRun {
    EndOfRun() : d({QSize(1920, 1080), 7, QStringLiteral("Linux")})
    {
        ScenePrincipale& s = d.scene;
        s.largeurScene = 1920;
        s.hauteurScene = 1080;
        ScenePrincipale::screenClass(s.largeurScene, s.hauteurScene, s.ecranLarge, s.ecranXLarge);
        const double band = 0.19 * s.hauteurScene;
        auto* shape = new Shape(QStringLiteral("shapeMenu"));
        shape->addRect(QRectF(0, 0, s.largeurScene, band), Palette::band);
        s.shapeMenu = s.stage.add(shape);
        auto* title = new TextField(QStringLiteral("titreExo"));
        title->setAutoSize(true);
        title->setFontSize(60);
        title->setColor(Palette::grey);
        title->setText(QStringLiteral("Fraction quotient"));
        title->setPos(0.028 * s.largeurScene, 0.15 * band);
        s.titreExo = s.stage.add(title);
        View* infos = makeView(QStringLiteral("Infos52"));
        infos->fitHeight(95.0 / 145 * band);
        infos->setPos(s.largeurScene / 2, band);
        ScenePrincipale::shadow90(infos);
        s.infos = s.stage.add(infos);
        s.compteurs->resetCompteurs(infos);
    }

    // A new end panel for 10 right answers out of 10: five stars, the longest count-up.
    void newPanel()
    {
        ScenePrincipale& s = d.scene;
        s.removeField(s.finExo);
        d.advance(0);
        const double hauteur = s.hauteurScene - s.infos->y() - s.infos->height() / 2;
        View* fin = makeView(QStringLiteral("FinExo"));
        fin->fitHeight(0.8 * hauteur);
        fin->setPos(s.largeurScene / 2, s.infos->y() + s.infos->height() / 2 + hauteur / 2);
        s.finExo = s.stage.add(fin);
        s.score = 10;
        s.nbQuestions = 10;
        s.compteurs->afficheEtoileEtScore();
        started = d.platform->clock.now();
    }

    Driver d;
    double started = 0;
};
