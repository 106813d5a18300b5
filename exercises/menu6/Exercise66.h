#pragma once

#include "shell/Exercise.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class Random;
class Shape;
class TextField;
class View;

// The fraction reversi: two players share an 8 × 8 board of whole numbers from 2 to 9; the
// band asks a fraction of a quantity and the player to move lays a token on a free cell that
// shows its value, turning the opponent's tokens it encloses. Every click on a free cell
// passes the turn; the game ends on a full board.
namespace ex66 {

inline constexpr int cote = 8;
// Owner of each cell, [column][row]: 0 free, 1 or 2 a player.
using Plateau = std::array<std::array<int, cote>, cote>;

// The 64 cell values, column by column (column 0 rows 0-7, then column 1, ...).
std::vector<int> valeursPlateau(Random& random);
// The value at a drawn index of the pool (its two ends half as likely), removed from it.
int tireValeur(Random& random, std::vector<int>& valeurs66);

// n/d of Q that gives the value: Q whole, n never d, numerator 1 at level 1.
struct Calcul {
    int n = 1, d = 2, q = 0;
};
Calcul findCalcul66(Random& random, int niveau, int valeur);

// The cells that the token just laid on (column, row) encloses in the eight directions, turned
// to that token's owner; returns them.
std::vector<QPoint> flipTokens(Plateau& board, int column, int row);
int compte(const Plateau& board, int joueur);
bool isGameOver(const Plateau& board);
// A count on two digits ("05", "64").
QString deuxChiffres(int n);
QString texteBilan(int compte1, int compte2);

}  // namespace ex66

// A fireworks dot: its picture, made once, and where it goes.
struct Particule {
    QImage sprite;
    double x = 0, y = 0, dx = 0, dy = 0;
};

class Exercise66 : public Exercise {
    Q_OBJECT
public:
    explicit Exercise66(ScenePrincipale& scene);
    void setMenu() override { setMenu66(); }

    // For the scenarios and the bench.
    int valeurInitiale() const { return valeurInitiale_; }
    int currentPlayer() const { return currentPlayer_; }
    const ex66::Plateau& board() const { return board_; }
    int valeurCase(int column, int row) const { return valeurs_[size_t(column)][size_t(row)]; }
    static QString nomCase(int column, int row);
    int particules() const { return int(particles.size()); }
    View* confetis() const;
    const ex66::Calcul& calcul() const { return calcul_; }

    // Player 1's and player 2's cell fill and ring.
    std::array<QColor, 2> couleurJ1, couleurJ2;

private:
    void setMenu66();
    void quitteConfig66();
    void valideConfig66();
    void afficheRegle66();
    void fermeRegle66();
    void endRulesWatch();
    void setExo66();
    void createReversi();
    int question66();
    void findCalcul66(int valeur);
    void cellClick(View* cell);
    void passeTour();
    void redrawBoard();
    void updateScore();
    void bilanExo66();
    void fireWorks(double x, double y);
    void createParticules();
    void onEnterFrameConfetis();
    void effaceConfetis();
    void removeConfetis();
    void stopFireworksTimer();
    void refaireExo66();
    void quitterExo66();
    void leaveEnd(bool redo);
    void quitterEnCoursExo66();
    void stopExo66();
    void unhookPlay();
    void fadeGameViews();
    void removeGameViews();
    void fadeOutGameToHome();

    ex66::Plateau board_{};
    std::array<std::array<int, ex66::cote>, ex66::cote> valeurs_{};
    std::array<std::array<QPointer<Shape>, ex66::cote>, ex66::cote> cells{};
    std::array<std::array<QPointer<TextField>, ex66::cote>, ex66::cote> valBoard{};
    std::vector<int> valeurs66;
    int currentPlayer_ = 1;
    int valeurInitiale_ = 0;
    ex66::Calcul calcul_;
    std::vector<Particule> particles;
    double w1 = 0, w2 = 0;
    QPointer<View> confetis_;  // the layer the dots are drawn on

    bool regleOuverte_ = false;
    std::uint64_t rulesClick_ = 0;
    QList<QMetaObject::Connection> panelLinks_, cellLinks_, endLinks_;
    QMetaObject::Connection quitLink_, confirmLink_;
};
