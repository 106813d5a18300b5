/*
 * Runs a maze game in which the pupil walks from cell to cell through fractions equal to a drawn
 * one. The level screen leads to setExo55, which draws the maze and fractions and has
 * createGrille55 build the cells. Parcours holds the pupil's path and decides which cells may be
 * clicked; clicCase55 passes it each click, then recolours and rearms the cells to match. The exit
 * leads to checkSolLabyrinthe and one of two end screens, from which the pupil goes home, starts
 * again or, after a loss, sees the solution.
 */
#include "exercises/menu5/Exercise55.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/GameFrame.h"
#include "platform/Connections.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex55 {

// These sizes must agree with the texts in setMenu55: level 3 has 14, 10 and 12 here, and "10×14"
// with tables up to 12 there. A level other than 2 or 3 gets the smallest grid.
Grille grillePourNiveau(int niveau)
{
    switch (niveau) {
    case 2:
        return {10, 8, 10};
    case 3:
        return {14, 10, 12};
    default:
        return {8, 8, 10};
    }
}

namespace {
// A missing or unreadable term becomes 0 instead of failing.
std::pair<int, int> termes(const QString& fraction)
{
    const QStringList t = fraction.split(u'/');
    return {t.value(0).toInt(), t.value(1).toInt()};
}

QString texte(int n, int d) { return QStringLiteral("%1/%2").arg(n).arg(d); }
}  // namespace

QString choisisFraction55(Random& random, int niveau)
{
    const int haut = niveau == 1 ? 5 : 9;
    int a = 0, b = 0;
    // Lowest terms with both terms at least 2 keep the near misses of presqueEgales truly unequal.
    // From 2/4, for instance, 4/8 with 1 and 2 added would give 5/10, which equals 2/4. The test
    // also refuses a = b, whose gcd is a itself.
    do {
        a = int(toolkit::alea(random, 2, haut, 1, 0));
        b = int(toolkit::alea(random, 2, 9, 1, a));
    } while (toolkit::gcd(a, b) != 1);
    return texte(a, b);
}

// For 2/3 and m = 10 the list runs from 2/3 to 20/30 before the shuffle. The drawn fraction itself
// is in it, as k = 1.
std::vector<QString> fracEgalesDansTableau(Random& random, const QString& fraction, int m)
{
    const auto [a, b] = termes(fraction);
    std::vector<QString> list;
    for (int k = 1; k <= m; ++k)
        list.push_back(texte(k * a, k * b));
    toolkit::randomize(random, list);
    return list;
}

// Builds two sorts of distractor: multiples of a fraction whose terms are one off, then multiples
// of the true fraction with their terms shifted by one or two. For 3/4 the first sort gives 4/5,
// 8/10, 12/15 and the like, the second 7/9 or 6/9 around 6/8. Texts can occur twice, as 8/10 does
// here, and are not filtered.
std::vector<QString> presqueEgales(const QString& fraction, int m)
{
    const auto [a, b] = termes(fraction);
    std::vector<QString> list;
    for (int i = 1; i <= m; ++i)
        list.push_back(texte((a + 1) * i, (b + 1) * i));
    for (int i = 1; i <= m; ++i)
        list.push_back(texte(a * i, (b + 1) * i));
    for (int i = 1; i <= m; ++i)
        list.push_back(texte((a + 1) * i, b * i));
    // Lowering a term of 2 would give multiples of a fraction with a 1 in it, so this family and
    // the next need a term above 2.
    if (b > 2)
        for (int i = 1; i <= m; ++i)
            list.push_back(texte(a * i, (b - 1) * i));
    if (a > 2)
        for (int i = 1; i <= m; ++i)
            list.push_back(texte((a - 1) * i, b * i));
    // Starts at 2 because shifting the fraction itself by one is already covered by the families
    // above.
    for (int i = 2; i <= m; ++i) {
        const int n = a * i, d = b * i;
        for (const auto& [dn, dd] : {std::pair{1, 1}, {1, 0}, {0, 1}, {2, 2}, {2, 1}, {1, 2}})
            list.push_back(texte(n + dn, d + dd));
        if (a > 2) {
            list.push_back(texte(n - 1, d));
            list.push_back(texte(n - 1, d + 1));
            if (b > 2)
                list.push_back(texte(n - 1, d - 1));
        }
        if (b > 2) {
            list.push_back(texte(n, d - 1));
            list.push_back(texte(n + 1, d - 1));
        }
    }
    return list;
}

std::vector<QString> fracPresqueEgalesDansTableau(Random& random, const QString& fraction, int m)
{
    std::vector<QString> list = presqueEgales(fraction, m);
    toolkit::randomize(random, list);
    return list;
}

// Column 0 of the view is kept free for the entry marker, so cells begin one width to the right.
// With cells of 50 by 40, row 2, column 0 lies at (50, 80).
QPointF placeCase(int i, int j, const QSizeF& cellule)
{
    return {cellule.width() + j * cellule.width(), i * cellule.height()};
}

// The path starts with the entry and never becomes empty, because toucher removes a cell only when
// armees offers it, and that takes more than one cell.
Parcours::Parcours(const Labyrinthe& labyrinthe) : labyrinthe_(labyrinthe), cases_{labyrinthe.getEntree()} {}

bool Parcours::contient(Case c) const { return std::find(cases_.begin(), cases_.end(), c) != cases_.end(); }

// Offers the neighbours of the last cell that are not yet on the path, plus the last cell itself
// so that the step can be undone. The entry alone cannot be removed.
std::vector<Case> Parcours::armees() const
{
    std::vector<Case> list;
    for (const Case& v : labyrinthe_.trouveVoisins(derniere()))
        if (!contient(v))
            list.push_back(v);
    if (cases_.size() > 1)
        list.push_back(derniere());
    return list;
}

// A click on the last cell takes it back, and one on an offered neighbour extends the path. Cells
// further back are refused, so the pupil retraces a path one step at a time.
Parcours::Effet Parcours::toucher(Case c)
{
    const std::vector<Case> armed = armees();
    if (std::find(armed.begin(), armed.end(), c) == armed.end())
        return Effet::Rien;
    if (c == derniere()) {
        cases_.pop_back();
        return Effet::Retrait;
    }
    cases_.push_back(c);
    return Effet::Ajout;
}

// True in whichever row the path meets the last column, so the exit showing does not tell the
// pupil that the path is right.
bool Parcours::sortieVisible() const { return derniere()[1] == labyrinthe_.colonnes() - 1; }

// The whole sequence must match, from the entry on: reaching the right last cell by a detour
// loses.
bool Parcours::estGagnant() const { return cases_ == labyrinthe_.getChemin(); }

}  // namespace ex55

// ------------------------------------------------------------------------------ the game

namespace {
const QColor backdropPink(0xFC, 0xBA, 0xE0);
const QColor panelShadow(0xA9, 0x7D, 0x96);
}  // namespace

QString Exercise55::nomCase(ex55::Case c) { return QStringLiteral("case%1_%2").arg(c[0]).arg(c[1]); }

// Cells are stored row by row: with 8 columns, row 2, column 3 is at index 19. The size test gives
// nullptr for a cell not built yet or already cleared.
View* Exercise55::cellule(ex55::Case c) const
{
    if (c[0] < 0 || c[0] >= hauteurLab || c[1] < 0 || c[1] >= largeurLab)
        return nullptr;
    const size_t k = size_t(c[0]) * size_t(largeurLab) + size_t(c[1]);
    return k < arrayF.size() ? arrayF[k].data() : nullptr;
}

// ---------------------------------------------------------------------------- level screen

void Exercise55::setMenu55()
{
    View* panel = gameframe::openLevelScreen(scene, QStringLiteral("Menu55"), panelShadow, -224,
                                             {QStringLiteral("Grille 8×8\nTables utilisées : de 2 à 10"),
                                              QStringLiteral("Grille 8×10\nTables utilisées : de 2 à 10"),
                                              QStringLiteral("Grille 10×14\nTables utilisées : de 2 à 12")});
    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig55(); });
    panelLinks_ << connect(panel->child(u"btValider"), &View::clicked, this, [this] { valideConfig55(); });
}

void Exercise55::quitteConfig55()
{
    disconnectAll(panelLinks_);
    gameframe::closeLevelScreen(scene);
}

void Exercise55::valideConfig55()
{
    // Unlinked before the fade, so that a second click during that half second cannot start a
    // second game.
    disconnectAll(panelLinks_);
    scene.config->deleteBoxNiveau();
    scene.tweens().to(scene.shapeMenu, 0.5).tint(Palette::band);
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.options = {0, scene.niveau};
        setExo55();
    });
}

// ------------------------------------------------------------------------------ the game

void Exercise55::setExo55()
{
    View* band = gameframe::openBand(scene, QStringLiteral("Bandeau55"));
    View* quit = gameframe::openQuitButton(scene, band);
    quitLink_ = connect(quit, &View::clicked, this, [this] { quitterEnCoursExo55(); });

    const ex55::Grille g = ex55::grillePourNiveau(scene.niveau);
    largeurLab = g.colonnes;
    hauteurLab = g.lignes;
    // The path is built from the maze, so it goes before the maze is replaced. createGrille55
    // makes the new one.
    parcours_.reset();
    labyrinthe_ = Labyrinthe::creer(hauteurLab, largeurLab, scene.random());
    fraction_ = ex55::choisisFraction55(scene.random(), scene.niveau);
    // Both lists must be ready before createGrille55, which deals the cell texts from them.
    arrayVal1 = ex55::fracEgalesDansTableau(scene.random(), fraction_, g.multiplicateur);
    arrayVal2 = ex55::fracPresqueEgalesDansTableau(scene.random(), fraction_, g.multiplicateur);
    createGrille55(hauteurLab, largeurLab);

    scene.start_chrono(band);
    scene.playSound(QStringLiteral("Music06"));
}

// Accepts a null cell, which lets callers pass the result of cellule unchecked. Zero seconds sets
// the colours at once.
void Exercise55::colourCell(View* c, const QColor& fond, const QColor& frac, double seconds)
{
    if (!c)
        return;
    View* f = c->child(u"fond");
    View* t = c->child(u"frac");
    if (seconds <= 0) {
        f->setTint(fond);
        t->setTint(frac);
        return;
    }
    scene.tweens().to(f, seconds).tint(fond);
    scene.tweens().to(t, seconds).tint(frac);
}

void Exercise55::createGrille55(int lignes, int colonnes)
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    auto* work = new View(QStringLiteral("activite"));
    // Hundreds of still cells, a few of which change colour at a time.
    work->setStillLayer(true);
    arrayF.clear();
    const auto& grilleValeurs = labyrinthe_->getValeurs();
    // Cells on the solution path draw from the equal fractions, the others from the near misses.
    Donne<QString> egales(arrayVal1, scene.random()), autres(arrayVal2, scene.random());
    QSizeF size;
    for (int i = 0; i < lignes; ++i) {
        for (int j = 0; j < colonnes; ++j) {
            View* c = makeView(QStringLiteral("CaseMaze"));
            c->setObjectName(nomCase({i, j}));
            size = QSizeF(c->width(), c->height());
            c->setPos(ex55::placeCase(i, j, size));
            const bool surChemin = grilleValeurs[size_t(i)][size_t(j)] == Labyrinthe::Valeur(1);
            c->setProperty("ref", QVariantList{i, j});
            // Marks the solution cells for afficheSol; "ref" is what refOf reads to find a clicked
            // cell's row and column.
            c->setProperty("id", surChemin ? 1 : 0);
            // When no text is handed out, parts stays empty and the cell is written with two empty
            // terms.
            const QString* text = (surChemin ? egales : autres).suivant();
            const auto parts = text ? text->split(u'/') : QStringList{};
            View* frac = c->child(u"frac");
            ScenePrincipale::writeFractionSimple(frac, parts.value(0), parts.value(1));
            frac->setX((size.width() - frac->child(u"barre")->width()) / 2);
            // Clicks land on the cell as a whole, which is the view that carries "ref" and the
            // handler.
            c->setMouseChildren(false);
            frac->setMouseChildren(false);  // its terms: the cell's too
            work->add(c);
            arrayF.push_back(c);
        }
    }
    // Needs the finished maze and must come before armerCases, which asks the path for the cells
    // to arm.
    parcours_.emplace(*labyrinthe_);
    const ex55::Case entree = labyrinthe_->getEntree();
    View* first = cellule(entree);
    // The entry is on the path from the start, so it has the colour of a chosen cell.
    colourCell(first, Palette::blue, Palette::white);
    work->add(makeView(QStringLiteral("CaseEntree")))->setPos(0, first->y());

    caseSortie = work->add(makeView(QStringLiteral("CaseSortie")));
    caseSortie->setMouseChildren(false);
    caseSortie->setHandCursor(true);
    // One column for the entry marker and then the cells: with 8 columns the exit stands at 9
    // widths, and the whole view is 10 wide. Its row is set in clicCase55.
    caseSortie->setPos(size.width() * (colonnes + 1), 0);
    caseSortie->setVisible(false);
    exitLink_ = connect(caseSortie, &View::clicked, this, [this] { checkSolLabyrinthe(); });

    armerCases();

    // Fitted with the exit's column, so that the exit shows on the stage when it appears.
    const QSizeF content(size.width() * (colonnes + 2), size.height() * lignes);
    const double bandH = scene.bandeau ? scene.bandeau->height() : 0.1 * H;
    // The tighter of the two directions sets the scale. On a 1000 by 700 stage with a 70 band,
    // content of 500 by 400 allows 1.9 across and about 1.5 down, so about 1.5 is used.
    const double k = std::min(0.95 * W / content.width(), 0.95 * (H - bandH) / content.height());
    work->setScaleXY(k);
    // Vertically the grid is centred in the space under the band: in that example (770 - 598.5) /
    // 2 puts its top at 85.75.
    work->setPos((W - k * content.width()) / 2, (H + bandH - k * content.height()) / 2);
    scene.stage.add(work);
    scene.activite = work;
}

// ------------------------------------------------------------------------------- playing

void Exercise55::activeCaseByRef(ex55::Case c)
{
    View* v = cellule(c);
    // A cell already armed is left alone. A second connection would make one click add the cell
    // and then take it back.
    if (!v || armed_.count(c))
        return;
    v->setHandCursor(true);
    armed_[c] = connect(v, &View::clicked, this, [this](View* cell) { clicCase55(cell); });
}

void Exercise55::desactiveCaseByRef(ex55::Case c)
{
    auto it = armed_.find(c);
    if (it == armed_.end())
        return;
    disconnect(it->second);
    if (View* v = cellule(c))
        v->setHandCursor(false);
    armed_.erase(it);
}

void Exercise55::disarmCells()
{
    // Each call erases the entry it is given, so the loop takes the first one afresh instead of
    // holding an iterator.
    while (!armed_.empty())
        desactiveCaseByRef(armed_.begin()->first);
}

// The armed cells are exactly those the pupil's path offers.
void Exercise55::armerCases()
{
    // Works by difference: a cell offered both before and after the step keeps its connection.
    // Stale cells are listed first because erasing from armed_ while iterating over it would
    // invalidate the iterator.
    const std::vector<ex55::Case> wanted = parcours_->armees();
    std::vector<ex55::Case> stale;
    for (const auto& entry : armed_)
        if (std::find(wanted.begin(), wanted.end(), entry.first) == wanted.end())
            stale.push_back(entry.first);
    for (const ex55::Case& c : stale)
        desactiveCaseByRef(c);
    for (const ex55::Case& c : wanted)
        activeCaseByRef(c);
}

ex55::Case Exercise55::refOf(const View* cellule)
{
    const QVariantList ref = cellule->property("ref").toList();
    return {ref.value(0).toInt(), ref.value(1).toInt()};
}

void Exercise55::clicCase55(View* c)
{
    const ex55::Case ref = refOf(c);
    // The path decides first and the display follows its answer, so the colours cannot drift from
    // cases().
    switch (parcours_->toucher(ref)) {
    case ex55::Parcours::Effet::Rien:
        return;
    case ex55::Parcours::Effet::Ajout:
        colourCell(c, Palette::blue, Palette::white);
        break;
    case ex55::Parcours::Effet::Retrait:
        colourCell(c, Palette::grey, Palette::band);
        break;
    }
    armerCases();
    // The exit follows the last cell's row, and hides again when the pupil steps back from the
    // last column.
    const bool sortie = parcours_->sortieVisible();
    if (sortie)
        caseSortie->setY(cellule(parcours_->derniere())->y());
    caseSortie->setVisible(sortie);
}

void Exercise55::checkSolLabyrinthe()
{
    // Cells and exit are cut off before judging, so the path can no longer change and the result
    // is given once.
    disarmCells();
    disconnect(exitLink_);
    caseSortie->setHandCursor(false);
    caseSortie->setVisible(false);
    scene.stop_chrono(scene.bandeau);
    scene.channel2.stop();
    if (parcours_->estGagnant())
        afficheWinMase();
    else
        affichePerduMaze();
}

// ------------------------------------------------------------------------------- the end

void Exercise55::afficheFenFinMaze(int state)
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* end = makeView(QStringLiteral("FinExoMaze"));
    end->fitHeight((scene.ecranLarge ? 0.7 : 0.6) * H);
    // Height is fitted first; on a narrow stage the width limit then takes over.
    if (end->width() > 0.96 * W)
        end->fitWidth(0.96 * W);
    end->setPos(W / 2, H / 2);
    end->setAlpha(0);
    end->gotoState(state);
    scene.stage.add(end);
    // Set before returning, because affichePerduMaze looks up its extra button through
    // scene.finExo.
    scene.finExo = end;
    scene.tweens().to(end, 0.3).alpha(1);
    endLinks_ << connect(end->child(u"btQuitter"), &View::clicked, this, [this] { quitterMaze(); });
    endLinks_ << connect(end->child(u"btRefaire"), &View::clicked, this, [this] { refaireMaze(); });
}

// The quit button stays on the stage here, unlike after a win, since afficherMaze gives it a new
// use.
void Exercise55::affichePerduMaze()
{
    scene.addFondTransSpecial(Palette::band, 0.75);
    afficheFenFinMaze(1);
    endLinks_ << connect(scene.finExo->child(u"btSolution"), &View::clicked, this, [this] { afficherMaze(); });
    scene.playSound(QStringLiteral("Fail01"));
}

void Exercise55::afficheWinMase()
{
    disconnect(quitLink_);
    // The button fades out on its own from here. Clearing scene.btQuit first keeps leaveEnd from
    // handling it again, and the QPointer turns null if the view is destroyed before the fade
    // ends.
    QPointer<View> quit = scene.btQuit;
    scene.btQuit = nullptr;
    scene.tweens().to(quit, 0.3).alpha(0).onComplete([this, quit]() mutable { scene.removeField(quit); });
    scene.addFondTransSpecial(Palette::band, 0.25);
    afficheFenFinMaze(2);
    scene.playSound(QStringLiteral("Win01"));
}

// The steps are nested in completion handlers because each needs the previous fade to be over.
// Without redo the way leads home; with it the grid and band fade next, then the level screen
// opens.
void Exercise55::leaveEnd(bool redo)
{
    disconnectAll(endLinks_);
    disconnect(quitLink_);
    scene.fadeOut(scene.btQuit);
    scene.fadeOut(scene.fondTrans);
    scene.tweens().to(scene.finExo, 0.3).alpha(0).onComplete([this, redo] {
        scene.removeField(scene.btQuit);
        scene.removeField(scene.fondTrans);
        scene.removeField(scene.finExo);
        if (!redo) {
            fadeOutToHome();
            return;
        }
        scene.fadeOut(scene.bandeau);
        scene.tweens().to(scene.shapeMenu, 0.5).tint(backdropPink);
        scene.tweens().to(scene.activite, 0.3).alpha(0).onComplete([this] {
            scene.removeField(scene.activite);
            scene.removeField(scene.bandeau);
            // Done once the grid has left the stage: path first, then the maze it was built from,
            // then the list of cell views.
            parcours_.reset();
            labyrinthe_.reset();
            arrayF.clear();
            setMenu55();
        });
    });
}

void Exercise55::quitterMaze() { leaveEnd(false); }

void Exercise55::refaireMaze() { leaveEnd(true); }

void Exercise55::afficherMaze()
{
    disconnectAll(endLinks_);
    disconnect(quitLink_);
    // With the game over, the button leads straight home with no confirmation.
    quitLink_ = connect(scene.btQuit, &View::clicked, this, [this] { quitterMaze2(); });
    scene.fadeOut(scene.fondTrans);
    scene.tweens().to(scene.finExo, 0.3).alpha(0).onComplete([this] { afficheSol(); });
}

void Exercise55::afficheSol()
{
    scene.removeField(scene.fondTrans);
    scene.removeField(scene.finExo);
    // The pupil's path loses its colour first, so that wrong cells do not stay blue beside the
    // solution shown next.
    for (const ex55::Case& c : parcours_->cases())
        colourCell(cellule(c), Palette::grey, Palette::band);
    scene.playSound(QStringLiteral("Win01"));
    for (const auto& c : arrayF)
        if (c && c->property("id").toInt() == 1)
            colourCell(c, Palette::fieldRight, Palette::white, 0.5);
}

void Exercise55::quitterMaze2()
{
    disconnect(quitLink_);
    fadeOutToHome();
}

// The last step of every way home: what is left of the game fades out, then goes.
void Exercise55::fadeOutToHome()
{
    using S = ScenePrincipale;
    gameframe::fadeOutToHome(scene, {&S::activite, &S::bandeau, &S::btQuit});
}

// -------------------------------------------------------------------------- quit in play

void Exercise55::quitterEnCoursExo55()
{
    // Nothing in the game is stopped yet; that happens in stopExo55, once the pupil confirms.
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo55(); });
}

void Exercise55::stopExo55()
{
    disconnect(confirmLink_);
    scene.channel2.stop();
    scene.compteurs->setCloseConfirmQuit();
    scene.stop_chrono(scene.bandeau);
    // The grid stays visible while it fades out, so its cells and exit are unlinked to ignore
    // clicks until it is gone.
    disarmCells();
    disconnect(exitLink_);
    disconnect(quitLink_);
    fadeOutToHome();
}
