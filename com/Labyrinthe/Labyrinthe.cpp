/*
 * Builds a grid of 0s with a random path of 1s from the first column to the last, and can then
 * replace those marks with dealt values. Construction does the path work: it draws an entry, then
 * walks, marking each accepted cell and appending it to the path. The path list and the marks
 * describe the same cells and restart together. Dealing values overwrites the marks, so from then
 * on the path list tells where the path runs.
 */
#include "com/Labyrinthe/Labyrinthe.h"

#include <algorithm>
#include <cmath>

std::optional<Labyrinthe> Labyrinthe::creer(int lignes, int colonnes, Random& random)
{
    if (lignes < 2 || colonnes < 1)
        return std::nullopt;
    return Labyrinthe(lignes, colonnes, random);
}

// The generator is kept by address and used again by setValeurs, so it must outlive the model.
Labyrinthe::Labyrinthe(int lignes, int colonnes, Random& random)
    : lignes_(lignes), colonnes_(colonnes), random_(&random), grille_(creerGrille(lignes, colonnes))
{
    entree = choisirValeurPremiereColonne();
    // The walk appends only the cells it moves to, so the entry has to be in the list first.
    chemin = {entree};
    chemin = deplacementsAleatoiresJusquaDerniereColonne(entree);
}

Labyrinthe::Grille Labyrinthe::creerGrille(int lignes, int colonnes)
{
    return Grille(std::size_t(lignes), std::vector<Valeur>(std::size_t(colonnes), Valeur(0)));
}

Labyrinthe::Cellule Labyrinthe::choisirValeurPremiereColonne()
{
    // With 4 rows a draw of 0.6 gives floor(2.4), row 2.
    const int ligne = std::min(lignes_ - 1, int(std::floor(random_->next() * lignes_)));
    const Cellule c{ligne, 0};
    marquer(c);
    return c;
}

std::vector<Labyrinthe::Cellule> Labyrinthe::deplacementsAleatoiresJusquaDerniereColonne(Cellule depart)
{
    Cellule courante = depart;
    std::string dernier, avantDernier;
    int droitesDeSuite = 0;
    int tirages = 0;
    while (courante.colonne < colonnes_ - 1 && tirages < maxTirages) {
        std::string mouvement;
        bool valide = false;
        do {
            mouvement = directionsPossibles[std::size_t(std::min(2.0, std::floor(random_->next() * 3)))];
            ++tirages;
            valide = estMouvementValide(courante.ligne, courante.colonne, mouvement, dernier, avantDernier,
                                        droitesDeSuite);
        } while (!valide && tirages < maxTirages);
        // The budget covers the whole walk, not one step, and a valid move on the last draw is
        // dropped too. The fresh grid wipes the old marks, and the new entry may differ from
        // depart.
        if (tirages >= maxTirages) {
            grille_ = creerGrille(lignes_, colonnes_);
            entree = choisirValeurPremiereColonne();
            chemin = {entree};
            courante = entree;
            dernier.clear();
            avantDernier.clear();
            droitesDeSuite = 0;
            tirages = 0;
            continue;
        }
        // The count is stale after an up or down move, but the next right restarts it at 1.
        if (mouvement == "droite")
            droitesDeSuite = dernier == "droite" ? droitesDeSuite + 1 : 1;
        avantDernier = dernier;
        dernier = mouvement;
        courante = *deplacer(courante.ligne, courante.colonne, mouvement);
        marquer(courante);
        chemin.push_back(courante);
    }
    return chemin;
}

// After an up or down move, right is accepted while columns remain; after two rights, at least one
// vertical move is, given 2 rows or more. So a walk always has a valid move to draw.
bool Labyrinthe::estMouvementValide(int ligne, int colonne, const std::string& mouvement, const std::string& dernier,
                                    const std::string& avantDernier, int droitesDeSuite) const
{
    if ((mouvement == "haut" && ligne == 0) || (mouvement == "bas" && ligne == lignes_ - 1) ||
        (mouvement == "droite" && colonne == colonnes_ - 1))
        return false;
    if (mouvement == "droite" && dernier == "droite" && droitesDeSuite >= 2)
        return false;
    // Down, right, up would come back beside the path: (1,0), (2,0), (2,1), (1,1) puts the last
    // cell next to the first, a shortcut. After two rights the columns no longer touch, so two
    // moves back is far enough.
    if (mouvement == "haut" && (dernier == "bas" || avantDernier == "bas"))
        return false;
    if (mouvement == "bas" && (dernier == "haut" || avantDernier == "haut"))
        return false;
    return true;
}

std::optional<Labyrinthe::Cellule> Labyrinthe::deplacer(int ligne, int colonne, const std::string& mouvement) const
{
    if (mouvement == "haut")
        return Cellule{ligne > 0 ? ligne - 1 : ligne, colonne};
    if (mouvement == "bas")
        return Cellule{ligne < lignes_ - 1 ? ligne + 1 : ligne, colonne};
    if (mouvement == "droite")
        return Cellule{ligne, colonne < colonnes_ - 1 ? colonne + 1 : colonne};
    return std::nullopt;
}

std::vector<Labyrinthe::Case> Labyrinthe::getChemin() const
{
    std::vector<Case> pairs;
    pairs.reserve(chemin.size());
    for (const Cellule& c : chemin)
        pairs.push_back({c.ligne, c.colonne});
    return pairs;
}

std::vector<Labyrinthe::Case> Labyrinthe::trouveVoisins(Case c) const
{
    const auto [ligne, colonne] = c;
    if (colonne >= colonnes_ - 1)
        return {};
    std::vector<Case> voisins;
    if (ligne > 0)
        voisins.push_back({ligne - 1, colonne});
    if (ligne < lignes_ - 1)
        voisins.push_back({ligne + 1, colonne});
    voisins.push_back({ligne, colonne + 1});
    return voisins;
}

void Labyrinthe::setValeurs(std::vector<Valeur>& valeursChemin, std::vector<Valeur>& autresValeurs)
{
    if (valeursChemin.empty() || autresValeurs.empty())
        return;
    // Here chemin is a dealer and hides the member of that name. suivant() returns null only for
    // an empty list, excluded above.
    Donne<Valeur> chemin(valeursChemin, *random_), autres(autresValeurs, *random_);
    for (auto& ligne : grille_)
        for (Valeur& v : ligne)
            v = *(v == Valeur(1) ? chemin : autres).suivant();
}

namespace {
void ecrire(std::ostream& out, const toolkit::Valeur& v)
{
    if (const auto* n = std::get_if<double>(&v))
        out << *n;
    else
        out << std::get<std::string>(v);
}
}  // namespace

void Labyrinthe::afficherChemin(std::ostream& out) const
{
    for (const Cellule& c : chemin)
        out << "Ligne : " << c.ligne << ", Colonne : " << c.colonne << '\n';
}

void Labyrinthe::afficherGrille(std::ostream& out) const
{
    for (const auto& ligne : grille_) {
        for (const Valeur& v : ligne) {
            ecrire(out, v);
            out << '\t';
        }
        out << '\n';
    }
}
