#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ScenePrincipale;
class View;

// Screen 2: the app menu on the left, the title of the open menu and its right-hand panel.
class HomeScreen : public QObject {
    Q_OBJECT
public:
    explicit HomeScreen(ScenePrincipale& scene);

    // The script of screen 2.
    void build();
    // What leaving for an exercise screen removes (steps 1 to 4 of toFrame).
    void leave();

    void addMenuApp(int menu);
    void setTitreMenu(int menu);
    void addMenuDroite(int menu);
    void chargeMenu(View* button);
    void activeListenerMenuApp();
    void desactiveListenerMenuApp();
    void activeListenerMenu(int menu);
    void desactiveListenerMenu(int menu);
    void envoieMail();
    void envoieTwitter();
    void envoieMastodon();
    void addMore();
    void goSiteRuvo(View* card);
    void quitteMoreAppli();

    int idLastMenu = 1;
    int nbTips = 11;
    bool hasTitre = false;
    bool hasMenuDroite = false;
    QPointer<View> menuApp;
    QPointer<View> titre;
    QPointer<View> md;
    QPointer<View> showMore;

private:
    ScenePrincipale& scene;
};
