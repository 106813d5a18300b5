#pragma once

#include "exercises/shared/SlidingGame.h"

#include <QString>

#include <array>

class Random;

// Game 24, "Fractions glissantes : encadrer": each fraction goes into the box of the interval
// it lies in (between integers or halves).
namespace ex24 {

// Label states of b1 to b4 at each level (level 2's last box: "supérieure à 2").
std::array<int, 4> etiquettes(int level);
// A fraction that lies strictly inside one box of the level, never on a bound.
sliding::Terms genereNombre24(Random& random, int level);
// True when box (1 to 4) takes n/d at that level; otherwise erreur gets the end message.
bool testSiBonneBoite24(int level, int box, const sliding::Terms& t, QString& erreur);

}  // namespace ex24

class Exercise24 : public SlidingGame {
    Q_OBJECT
public:
    using SlidingGame::SlidingGame;

protected:
    QString menuName() const override { return QStringLiteral("Menu24"); }
    QString gameName() const override { return QStringLiteral("Game24"); }
    std::array<int, 4> etiquettes(int level) const override { return ex24::etiquettes(level); }
    void levelShown(View& menu, int level, bool opening) override;
    sliding::Terms genereNombre(int level) override;
    bool testSiBonneBoite(int level, int box, const sliding::Terms& t, QString& erreur) const override
    {
        return ex24::testSiBonneBoite24(level, box, t, erreur);
    }
};
