#pragma once

#include "com/Toolkit/Toolkit.h"
#include "platform/Random.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The deal of a list of values over cells: items in order until two remain, then a shuffle and
// item 0, so that the last two items are never dealt before a shuffle. An empty list deals
// nothing.
template <typename T>
class Donne {
public:
    Donne(std::vector<T>& list, Random& random) : list_(list), random_(random) {}
    const T* suivant()
    {
        if (list_.empty())
            return nullptr;
        if (index_ + 2 < list_.size())
            return &list_[index_++];
        random_.shuffle(list_);
        index_ = 1;
        return &list_[0];
    }

private:
    std::vector<T>& list_;
    Random& random_;
    std::size_t index_ = 0;
};

// A grid of rows and columns with a random path from an entry in the first column to the
// last column: up, down or right, never three rights in a row, one straight run per column,
// so that the path is the only way along its cells. Knows nothing of what the cells show.
class Labyrinthe {
public:
    struct Cellule {
        int ligne = 0;
        int colonne = 0;
        bool operator==(const Cellule&) const = default;
    };
    using Case = std::array<int, 2>;  // [row, column]
    // A cell's value: the numbers 0 and 1 after construction, the dealt values after setValeurs.
    using Valeur = toolkit::Valeur;
    using Grille = std::vector<std::vector<Valeur>>;

    // No model below 2 rows or 1 column: one row cannot always reach the last column, and no
    // column holds no entry.
    static std::optional<Labyrinthe> creer(int lignes, int colonnes, Random& random);

    Cellule entree;
    std::vector<Cellule> chemin;

    int lignes() const { return lignes_; }
    int colonnes() const { return colonnes_; }
    Case getEntree() const { return {entree.ligne, entree.colonne}; }
    std::vector<Case> getChemin() const;
    // The grid itself: writing into it changes the model.
    Grille& getValeurs() { return grille_; }
    const Grille& getValeurs() const { return grille_; }
    // Above, below and right, in that order, whatever their values; none in the last column.
    std::vector<Case> trouveVoisins(Case c) const;
    // Every cell takes the next value of its list, path cells from the first; the lists are
    // reordered by their shuffles. With either list empty the grid stays as it is.
    void setValeurs(std::vector<Valeur>& valeursChemin, std::vector<Valeur>& autresValeurs);

    Cellule choisirValeurPremiereColonne();
    std::vector<Cellule> deplacementsAleatoiresJusquaDerniereColonne(Cellule depart);

    void afficherChemin(std::ostream& out) const;
    void afficherGrille(std::ostream& out) const;

    // The draws a walk may use before it starts over from a new entry.
    static constexpr int maxTirages = 1000;
    static inline const std::array<std::string, 3> directionsPossibles{"haut", "bas", "droite"};

private:
    Labyrinthe(int lignes, int colonnes, Random& random);

    static Grille creerGrille(int lignes, int colonnes);
    bool estMouvementValide(int ligne, int colonne, const std::string& mouvement, const std::string& dernier,
                            const std::string& avantDernier, int droitesDeSuite) const;
    std::optional<Cellule> deplacer(int ligne, int colonne, const std::string& mouvement) const;
    void marquer(const Cellule& c) { grille_[std::size_t(c.ligne)][std::size_t(c.colonne)] = Valeur(1); }

    int lignes_;
    int colonnes_;
    Random* random_;
    Grille grille_;
};
