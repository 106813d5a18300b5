#pragma once

#include "com/Labyrinthe/Labyrinthe.h"
#include "shell/Exercise.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class View;

// The fraction maze: a grid of fractions where a hidden path from the entry to the last
// column shows fractions equal to one chosen fraction and every other cell a near miss.
namespace ex55 {

using Case = Labyrinthe::Case;

struct Grille {
    int colonnes;        // largeurLab
    int lignes;          // hauteurLab
    int multiplicateur;  // the largest k of the equal fractions k·a / k·b
};
Grille grillePourNiveau(int niveau);

// An irreducible fraction "a/b", a ≠ b: a from 2 to 5 at level 1, 2 to 9 above; b from 2 to 9.
QString choisisFraction55(Random& random, int niveau);
// k·a / k·b for k from 1 to m, never reduced, shuffled.
std::vector<QString> fracEgalesDansTableau(Random& random, const QString& fraction, int m);
// Fractions close to a/b but never equal to it, in their groups' order, then shuffled.
std::vector<QString> presqueEgales(const QString& fraction, int m);
std::vector<QString> fracPresqueEgalesDansTableau(Random& random, const QString& fraction, int m);

// Where cell [i, j] of a grid of cells of that size stands: one cell's width right of the
// entry marker, columns a cell's width apart and rows a cell's height apart.
QPointF placeCase(int i, int j, const QSizeF& cellule);

// The pupil's path from the entry: each tap on an armed cell extends it or takes back its last
// cell. The entry is never taken back.
class Parcours {
public:
    explicit Parcours(const Labyrinthe& labyrinthe);

    enum class Effet { Rien, Ajout, Retrait };
    Effet toucher(Case c);
    const std::vector<Case>& cases() const { return cases_; }
    Case derniere() const { return cases_.back(); }
    bool contient(Case c) const;
    // The neighbours of the last cell not yet taken, and the last cell unless it is the entry.
    std::vector<Case> armees() const;
    // The exit shows while the last cell lies in the last column.
    bool sortieVisible() const;
    // Won when the path is the hidden one, cell by cell.
    bool estGagnant() const;

private:
    const Labyrinthe& labyrinthe_;
    std::vector<Case> cases_;
};

}  // namespace ex55

class Exercise55 : public Exercise {
    Q_OBJECT
public:
    using Exercise::Exercise;
    void setMenu() override { setMenu55(); }

    // For the scenarios: the hidden path, the pupil's path and the cells' views.
    const std::optional<Labyrinthe>& labyrinthe() const { return labyrinthe_; }
    const ex55::Parcours* parcours() const { return parcours_ ? &*parcours_ : nullptr; }
    const QString& fraction() const { return fraction_; }
    View* cellule(ex55::Case c) const;
    static QString nomCase(ex55::Case c);

private:
    void setMenu55();
    void quitteConfig55();
    void valideConfig55();
    void setExo55();
    void createGrille55(int lignes, int colonnes);
    void clicCase55(View* cellule);
    void activeCaseByRef(ex55::Case c);
    void desactiveCaseByRef(ex55::Case c);
    void armerCases();
    static ex55::Case refOf(const View* cellule);
    void checkSolLabyrinthe();
    void afficheFenFinMaze(int state);  // 1 lost, 2 won
    void affichePerduMaze();
    void afficheWinMase();
    void quitterMaze();
    void refaireMaze();
    void leaveEnd(bool redo);
    void afficherMaze();
    void afficheSol();
    void quitterMaze2();
    void fadeOutToHome();
    void quitterEnCoursExo55();
    void stopExo55();
    void disarmCells();
    void colourCell(View* cellule, const QColor& fond, const QColor& frac, double seconds = 0);

    int largeurLab = 0;
    int hauteurLab = 0;
    std::optional<Labyrinthe> labyrinthe_;
    std::optional<ex55::Parcours> parcours_;  // refers to the maze: goes first
    QString fraction_;
    std::vector<QString> arrayVal1, arrayVal2;
    std::vector<QPointer<View>> arrayF;  // row by row
    QPointer<View> caseSortie;
    std::map<ex55::Case, QMetaObject::Connection> armed_;
    QList<QMetaObject::Connection> panelLinks_, endLinks_;
    QMetaObject::Connection quitLink_, confirmLink_, exitLink_;
};
