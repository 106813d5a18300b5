#pragma once

#include "platform/Random.h"
#include "shell/Exercise.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <vector>

class View;

// The pizza duel: two players face to face, a pizza with some parts gone, five cards each; the
// first to tap the card of the fraction gone scores, a wrong card costs a point, ten points win.
namespace ex12 {

// A card: a fraction, or the whole number 1 (no denominator, no bar).
struct Card {
    int num = 0, deno = 1;
    bool whole = false;
    QString text() const;
    bool operator==(const Card&) const = default;
};

// The fifteen sizes of a game, 9 never among them.
std::vector<int> sizes();
// The sizes shuffled once for the game; pizza k (from 0) is order[k % 15].
std::vector<int> shuffledSizes(Random& random);
// n for a pizza of N parts: the whole pizza (n = N) at most once a game, marked in count1.
int drawN(Random& random, int N, int& count1);
// The five cards: the answer first, then the four near misses.
std::array<Card, 5> genereFractionsPizza(Random& random, int N, int n);
// A card of numerator a over b (an empty denominator reads 1) is right when a x N = n x b.
bool isRight(int a, int b, int N, int n);
// A player's points after a tap: one more when right (at most 10), one less when wrong (never
// below 0).
int pointsAfter(int points, bool right);

}  // namespace ex12

class Exercise12 : public Exercise {
    Q_OBJECT
public:
    explicit Exercise12(ScenePrincipale& scene);

    void setMenu() override { setMenu12(); }

    // Read by the tests.
    int idPizza = 0;  // N
    int num = 0;      // n
    int count = 0;
    int count1 = 0;
    int score_1 = 0, score_2 = 0;
    std::vector<int> deno1;
    std::array<ex12::Card, 5> arrayF{}, arrayF1{}, arrayF2{};
    View* card(int zone, int k) const;

private:
    void setMenu12();
    void quitteConfig12();
    void valideConfig12();
    void setExo12();
    void waiting(View* clip);
    void finWaiting();
    void demarreExo12();
    void setQuestion12();
    void genereFractionsPizza();
    // afficheFracPizza1 and afficheFracPizza2: shuffles, writes, grows and arms one zone's cards.
    void afficheFracPizza(int zone);
    void armCards(int zone);
    void disarmCards();
    // A tap or a click on a card (touchPizza and touchPizzaPC are one judgement).
    void touchPizza(View* card);
    void finJeuPizza();
    void removeGame();
    void refaireEx12();
    void finEx12();
    void quitteEnCoursEx12();
    void stopExo12();
    void unhook(QList<QMetaObject::Connection>& links);
    View* zone(int z) const { return z == 1 ? zone1.data() : zone2.data(); }

    QPointer<View> fondTrans2, pizza, zone1, zone2, score1, score2, btAgain, clip1, clip2;
    QList<QPointer<View>> waits_;
    bool quitting_ = false;
    QList<QMetaObject::Connection> panelLinks_, cardLinks_, endLinks_;
    QMetaObject::Connection quitLink_, confirmLink_;
};
