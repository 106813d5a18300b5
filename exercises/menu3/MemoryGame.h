#pragma once

#include "platform/Clock.h"
#include "shell/Exercise.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class Random;
class View;

// The rules the two memory games share: the deal, the grid and the points.
namespace memoire {

// A card record: état 1 the fraction N/D, état 2 the number e + n/d (d a power of ten).
struct Carte {
    int etat = 1;
    int N = 0, D = 1;
    int e = 0, n = 0, d = 1;
    bool operator==(const Carte&) const = default;
};

// Groups (a, b) drawn with one exclusion list, a before b, no value twice; each group gives
// two pairs. The records come shuffled, in the order of the grid.
std::vector<Carte> choixFractions(Random& random, int niveau);

struct Grille {
    int nbCards;
    int colonnes;
    double gap;      // in stage heights; whole pixels once on a stage
    double hauteur;  // a card's height in stage heights
};
Grille grillePourNiveau(int niveau);
int gapPixels(const Grille& g, double H);
// Card i's top middle on a W x H stage, for cards of that width.
QPointF placeCarte(int i, const Grille& g, double W, double H, double largeurCarte);

struct Bareme {
    int base;
    int essais;  // reference tries
    int temps;   // reference seconds
    int erreur;  // cost of an error
};
// Points of a finished game, never under 2000 per level.
int points(const Bareme& b, int niveau, double duree, int coups, int erreurs);

// The level screen's three descriptions.
QStringList niveauxTextes();

// What a card's face shows, as the comparisons read it: état 1 `num` over `deno`; état 2
// `entier`, `num` and `deno` (a mixed number) or `decimal` (a decimal writing).
struct Face {
    int etat = 1;
    QString num, deno, entier, decimal;
};

}  // namespace memoire

// One memory game: a level screen, a grid of face-down cards turned two by two, a band with
// the counts and the chronometer, points on the end panel. Each game says how its faces look
// and when two faces pair.
class MemoryGame : public Exercise {
    Q_OBJECT
public:
    struct Reglages {
        QString menu;     // the level screen's view
        QString carte;    // the card's view
        QString musique;
        std::array<memoire::Bareme, 3> baremes;
    };
    MemoryGame(ScenePrincipale& scene, Reglages reglages);
    void setMenu() override;

    // For the scenarios: the deal and the cards in the order of the grid.
    const std::vector<memoire::Carte>& cartes() const { return fraction_; }
    View* carte(int i) const;
    int nbCoups() const { return nbCoups_; }
    int nbErreurs() const { return nbErreurs_; }
    int nbPaires() const { return nbPaires_; }

protected:
    virtual void ecrireFace(View* face, const memoire::Carte& c) = 0;
    virtual bool compareCards(const memoire::Face& a, const memoire::Face& b) const = 0;
    // A fraction face: `num` over the bar `barre` over `deno`, centred on the face.
    static void ecrireFraction(View* face, int N, int D);
    static memoire::Face lireFace(const View* face);

private:
    void quitteConfig();
    void valideConfig();
    void dealCards();
    void drawAhead();
    void setExo();
    void cardDown(View* card);
    void flipSelf(View* card);
    void checkPaire(View* card);
    void flipSelf1(View* card);
    void turn(View* card, double delay, double seconds, std::function<void()> done);
    void unlockCards();
    void lockCards();
    void checkFin();
    void bilanExo();
    void refaireExo();
    void quitterExo();
    void leaveEnd(bool home);
    void quitterEnCoursExo();
    void stopExo();
    void removeCards();
    void fadeOutThen(const std::vector<View*>& views, std::function<void()> done);

    Reglages reglages_;
    QPointer<View> dealt_;  // the cards of the game to come, not shown yet
    Clock::Handle aheadCall_ = 0;  // draws them ahead, one a frame
    bool dealFrame_ = false;  // the deal's own frame is still to come
    std::vector<memoire::Carte> fraction_;
    std::vector<QPointer<View>> arrayF;
    std::vector<bool> trouvees_;
    std::vector<QPointer<View>> arrayFlip;
    int nbCards = 0;
    int nbClic = 0;
    int nbCoups_ = 0, nbErreurs_ = 0, nbPaires_ = 0;
    QList<QMetaObject::Connection> panelLinks_, endLinks_;
    QMetaObject::Connection quitLink_, confirmLink_;
};
