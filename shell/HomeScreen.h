#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class ScenePrincipale;
class View;

// Screen 2: the app menu on the left, the title of the open menu and its right-hand panel.
class HomeScreen : public QObject {
    Q_OBJECT
public:
    explicit HomeScreen(ScenePrincipale& scene);

    // An exercise button of a menu's panel: `bt01` is button 1; it leads to that screen.
    struct ExerciseButton {
        int menu;
        int button;
        int screen;
    };
    static const std::vector<ExerciseButton>& exerciseButtons();
    // "bt01" for 1.
    static QString buttonName(int n);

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
    using Connections = std::vector<QMetaObject::Connection>;
    // Connects a click of that child of `parent` and remembers the connection.
    void arm(Connections& into, View* parent, const QString& child, std::function<void(View*)> handler);
    static void disarm(Connections& armed);
    void drawTip();
    // The middle of the stage's area right of the app menu.
    double rightAreaCentre() const;
    // Where the more-apps panel's top-left corner goes for it to be centred at that scale
    // (it is drawn from that corner, so it moves as it grows).
    QPointF moreCorner(double scale) const;

    ScenePrincipale& scene;
    Connections menuAppArmed_;
    std::map<int, Connections> panelArmed_;  // by menu
    Connections moreArmed_;
    double moreScale_ = 1;  // the more-apps panel's full size
};
