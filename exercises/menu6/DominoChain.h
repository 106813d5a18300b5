#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Random;

// The rules of the domino chain on their own: the deal of a closed chain of operations, the
// two readings of the track (which slots hold a domino, and the chain read from domino 0), the
// dominoes' home places and the score of a try.
namespace ex67 {

// One domino of the deal: its operation as shown (never reduced) and its reduced result,
// denominator positive.
struct Domino {
    int num1 = 1, deno1 = 2, num2 = 1, deno2 = 3;
    QString ope;  // "add", "sous", "mul" or "div"
    int num3 = 0, deno3 = 1;
};

// The chosen operations, in the order "add", "sous", "mul", "div".
QStringList setOperations(const std::array<int, 4>& flags);
// One draw of every domino (results may repeat).
std::vector<Domino> choisirValeurs67(Random& random, int nbDominos, const QStringList& operateur, bool nombreRelatif);
// Two dominoes carry the same result.
bool checkDoublons67_2(const std::vector<Domino>& deal);
// Draws again, all dominoes at once, until every result differs.
std::vector<Domino> setValeurs67(Random& random, int nbDominos, const QStringList& operateur, bool nombreRelatif);
// The result shown on domino i: that of domino i - 1; domino 0 shows the last one's.
const Domino& resultatAffiche(const std::vector<Domino>& deal, int i);
QString signe(const QString& ope);

// Completeness: `touches[j]` lists the slots (1 to N) that domino j's target touches, j in
// the order of the home places.
struct Occupation {
    std::vector<int> dominoPlace;  // per domino: the highest slot it touches, 0 for none
    bool validation = false;       // every slot holds exactly one domino
    int nbDominosPlaces = 0;       // dominoes touching a slot
};
Occupation checkSituation(const std::vector<std::vector<int>>& touches, int nbSlots);
int compteOccurence(const std::vector<int>& list, int value);
// The gauge's width, 190 units when full.
double largeurJauge(int nbDominosPlaces, int nbDominos);

// The check: per slot, the deal number of the last domino (home order) whose target touches
// it, or -1 for an empty slot.
inline constexpr int caseVide = -1;
std::vector<int> lectureParCase(const std::vector<std::vector<int>>& touches, const std::vector<int>& nums, int nbSlots);
// Right only when the reading, turned to start at domino 0's slot, runs 0, 1, ..., N - 1; a
// reading without domino 0 or with an empty slot is wrong.
bool verification(const std::vector<int>& lecture);

// 100 less 20 for each try after the first.
int scoreEssai(int essai);
// The lose panel's line after a wrong try 1 to 3.
QString texteEssais(int essai);

// The home places' centres, k for the k-th domino of the shuffled array: the track's centre and
// size, one domino's size at its home scale and the band's height.
std::vector<QPointF> placesMaison(int nbDominos, QPointF centre, QSizeF piste, QSizeF domino, double bandeau);

}  // namespace ex67
