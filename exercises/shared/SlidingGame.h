#pragma once

#include "platform/Drag.h"
#include "platform/View.h"
#include "shell/Exercise.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class ClipLayer;
class Random;
class Timer;

// The pace and the rules that both sliding-fraction games share, without a scene.
namespace sliding {

// Seconds that token k (counted from 0) takes to cross the runway.
double crossingSeconds(int k);
// Milliseconds between tick j of the spawn timer (0: the start) and the next.
double gapAfterTickMs(int j);

// A token's fraction, not reduced.
struct Terms {
    int num = 0;
    int den = 1;
};

// Box columns on the runway, left to right, in the game view's units.
inline constexpr std::array<double, 4> objetCibleX{-323, -108, 108, 323};
// The box whose column stands at x, from 1; 0 for none.
int boxAt(double x);

}  // namespace sliding

// A sliding-fraction game: tokens slide along a runway, faster and more often, and the pupil
// drags each into one of four boxes before it leaves. A game configures the level screen,
// the labels, the draw and the box test.
class SlidingGame : public Exercise {
    Q_OBJECT
public:
    explicit SlidingGame(ScenePrincipale& scene);
    ~SlidingGame() override;
    void setMenu() override { openMenu(); }

    enum class Phase { Menu, Starting, Playing, Ending, EndPanel, Replaying, Leaving };
    Phase phase() const { return phase_; }

    // For the scenarios and the bench: what runs on the runway.
    const std::vector<QPointer<View>>& tabNumber() const { return tabNumber_; }
    View* copie() const { return arrayDragging_; }
    bool isDragging() const { return isDragging_; }
    int compteurNum() const { return compteurNum_; }

protected:
    virtual QString menuName() const = 0;
    virtual QString gameName() const = 0;
    // Label states of b1 to b4 at a level.
    virtual std::array<int, 4> etiquettes(int level) const = 0;
    // What the level screen shows or keeps beside the level buttons: when it opens (level 1)
    // and when a level is chosen.
    virtual void levelShown(View& menu, int level, bool opening) = 0;
    virtual sliding::Terms genereNombre(int level) = 0;
    // True for a right box (1 to 4); otherwise writes the end message into erreur.
    virtual bool testSiBonneBoite(int level, int box, const sliding::Terms& t, QString& erreur) const = 0;

private:
    void openMenu();
    void setLevel(int n);
    void disarmPanel();
    void quitteConfig();
    void goGame();
    void loadGame();
    void initGame();
    void restartTimer();
    void tick();
    void createNumber(double crossing);
    void moveNumber(View* token, double crossing);
    void suiviPosition(View* token);
    void dragNumber(View* token);
    void stopDragNumber(int index, View* copy);
    void dropInto(View* token, int box);
    void flyBack(View* token, View* copy);
    void endGameNoTime();
    void endGameErreur();
    void stopGame();
    void showBilan();
    void rejouer();
    void niveaux();
    void fermerJ();
    void freeze();
    void stopTimer();
    void removeCopy();
    void disarmEnd();
    View* tokenAt(int index) const;
    int level() const;

    Phase phase_ = Phase::Menu;
    QPointer<View> game_;
    QPointer<View> visage_;
    QPointer<ClipLayer> container_;
    std::vector<QPointer<View>> tabNumber_;
    QPointer<View> arrayDragging_;
    bool isDragging_ = false;
    int compteurNum_ = 0;
    int ticks_ = 0;
    int scoreT_ = 0;
    QString erreur_;
    Drag drag_;
    QList<QMetaObject::Connection> panelLinks_, endLinks_;
    QMetaObject::Connection quitLink_, dropLink_;
};
