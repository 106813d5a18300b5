#pragma once

#include "exercises/menu6/DominoChain.h"
#include "shell/Exercise.h"

#include <QList>
#include <QPointer>
#include <QSizeF>

#include <vector>

class DragTiles;
class Tween;
class View;

// The domino chain: a closed chain of operation dominoes to lay on the slots of a track, each
// operation followed by the domino that carries its result; four tries.
class Exercise67 : public Exercise {
    Q_OBJECT
public:
    using Exercise::Exercise;
    void setMenu() override { setMenu67(); }

    // For the scenarios: the deal, the dominoes in home order, the track and its slots.
    const std::vector<ex67::Domino>& deal() const { return deal_; }
    const QList<QPointer<View>>& dominoArray() const { return dominoArray_; }
    View* piste() const { return piste_; }
    View* slot(int s) const;
    int essai() const { return essai_; }
    const QString& statut() const { return statut_; }
    bool boutonActif() const { return boutonActif_; }
    View* btVerifier() const { return btVerifier_; }
    double coeff() const { return coeff_; }

private:
    void setMenu67();
    void selectDomino67(View* button);
    void selectOperation67(View* toggle);
    void switchRelatif67(View* slider);
    void checkvalidation67();
    void quitteConfig67();
    void valideConfig67();
    void disarmPanel();
    void affichePisteDomino();
    void createDomino();
    void placerDominos();
    std::vector<QPointF> homePlaces() const;
    // Back to its home place at its size there, upright.
    Tween& sendHome(View* domino, QPointF home, double seconds);
    // Where it would rest, the domino would hide the band or the quit button.
    bool coversControl(View* domino) const;
    void replaceDominos();
    void activeDominos();
    void desactiveDominos();
    void dragDomino(View* domino);
    void dropDomino(View* domino);
    void testCollisionDomino(View* domino);
    std::vector<std::vector<int>> touches() const;
    void checkSituation();
    void updateJaugeDomino();
    void retireBtVerifier(double seconds);
    void verification1();
    void verification();
    void gagne();
    void perdu();
    void nouvelEssai();
    void voirSolution();
    void disarmReplace();
    void placeEndPanel(View* panel);
    void quitterEnCoursExo67();
    void stopExo67();
    void fermetureExo();

    std::array<int, 4> flags_{1, 1, 0, 0};
    bool nombreRelatif = false;
    int nbDominos = 14;
    QStringList operateur;
    std::vector<ex67::Domino> deal_;
    QList<QPointer<View>> dominoArray_;
    QPointer<View> piste_;
    QPointer<View> plateau_;       // the dominoes' layer over the track, in stage pixels
    QPointer<DragTiles> tiles_;
    QPointer<View> btVerifier_;
    double coeff_ = 1;
    QSizeF home_;      // one domino at its home scale
    int nbDominosPlaces = 0;
    bool boutonActif_ = false;
    QString statut_;
    int essai_ = 1;
    bool closing_ = false;

    QList<QMetaObject::Connection> panelLinks_;
    QMetaObject::Connection replaceLink_, quitLink_, confirmLink_, checkLink_, endLink_;
};
