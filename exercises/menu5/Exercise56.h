#pragma once

#include "exercises/shared/SlidingGame.h"

#include <QString>

#include <array>

class Random;

// The game shown as "Ex.56", "Fractions glissantes : fractions égales": each fraction goes
// into the box of the target it equals (at levels 1 and 2 the last box takes the others).
namespace ex56 {

std::array<int, 4> etiquettes(int level);
// The targets of b1 to b4 at a level; {0, 0} for the box of the other fractions.
std::array<sliding::Terms, 4> cibles(int level);
// A target times m (2 to 10), or at levels 1 and 2 a fraction below 1 equal to no target.
sliding::Terms genereNombre39(Random& random, int level);
bool testSiBonneBoite39(int level, int box, const sliding::Terms& t, QString& erreur);

}  // namespace ex56

class Exercise56 : public SlidingGame {
    Q_OBJECT
public:
    using SlidingGame::SlidingGame;

protected:
    QString menuName() const override { return QStringLiteral("Menu39"); }
    QString gameName() const override { return QStringLiteral("GameJ3"); }
    std::array<int, 4> etiquettes(int level) const override { return ex56::etiquettes(level); }
    void levelShown(View& menu, int level, bool opening) override;
    sliding::Terms genereNombre(int level) override;
    bool testSiBonneBoite(int level, int box, const sliding::Terms& t, QString& erreur) const override
    {
        return ex56::testSiBonneBoite39(level, box, t, erreur);
    }
};
