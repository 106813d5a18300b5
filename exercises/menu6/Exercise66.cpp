/*
 * Runs a two-player Reversi game in which a cell is won by working out a fraction of a quantity.
 * The level screen leads to the board, a click on a free cell is judged against the value being
 * asked, and a full board brings the score panel and its fireworks, which lead back to the level
 * screen or home. The rules are free functions on a board; the class keeps parallel grids indexed
 * [column][row] for owners (0 free, 1 or 2 a player), values and views. The band must exist before
 * the board, and both before the first question.
 */
#include "exercises/menu6/Exercise66.h"

#include "com/Toolkit/Toolkit.h"
#include "exercises/shared/GameFrame.h"
#include "platform/Connections.h"
#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QPainter>

#include <algorithm>

namespace ex66 {

// The list is flat, one value per cell, and createReversi reads it back at x * cote + y. A draw of
// 0.5 gives int(4.0) + 2 = 6.
std::vector<int> valeursPlateau(Random& random)
{
    std::vector<int> list;
    list.reserve(cote * cote);
    for (int k = 0; k < cote * cote; ++k)
        list.push_back(int(random.next() * 8) + 2);
    return list;
}

// Draws without replacement: the value leaves the caller's list, so a number present three times
// can be asked three times. An empty list gives 0, which also keeps size() - 1 from wrapping
// round.
int tireValeur(Random& random, std::vector<int>& valeurs66)
{
    if (valeurs66.empty())
        return 0;
    const auto k = size_t(toolkit::alea(random, 0, double(valeurs66.size() - 1), 1, 1000));
    const int v = valeurs66[k];
    valeurs66.erase(valeurs66.begin() + std::ptrdiff_t(k));
    return v;
}

// Works backwards from the answer: q is chosen so that n/d of q equals valeur. At level 1 or below
// n is 1, so d = 4 and valeur = 6 give "1/4 of 24".
Calcul findCalcul66(Random& random, int niveau, int valeur)
{
    Calcul c;
    if (niveau <= 1) {
        c.n = 1;
        c.d = int(toolkit::alea(random, 2, 9, 1, 0));
        c.q = c.d * valeur;
        return c;
    }
    const int hautN = niveau == 2 ? 3 : 6, hautD = niveau == 2 ? 9 : 12;
    // Draws again until q is a whole number. With valeur 5, 3/4 is refused because 20 % 3 is 2;
    // with valeur 6 it passes, 24 / 3 = 8, and 3/4 of 8 is 6. A numerator of 1 passes for any
    // valeur.
    do {
        c.n = int(toolkit::alea(random, 1, hautN, 1, 0));
        c.d = int(toolkit::alea(random, 2, hautD, 1, c.n));
    } while ((c.d * valeur) % c.n != 0);
    c.q = c.d * valeur / c.n;
    return c;
}

// The token just played must already be on the board as 1 or 2, since its owner is read from
// there. The board is changed in place and the turned cells are returned; an empty result means
// that the move captured nothing, which the game accepts.
std::vector<QPoint> flipTokens(Plateau& board, int column, int row)
{
    const int joueur = board[size_t(column)][size_t(row)];
    const int adversaire = 3 - joueur;
    auto on = [](int x, int y) { return x >= 0 && x < cote && y >= 0 && y < cote; };
    std::vector<QPoint> turned;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            std::vector<QPoint> line;
            int x = column + dx, y = row + dy;
            // Walks over the opponent's tokens and stops on the first cell that is not one, or
            // past the edge. The bounds test has to come before the board is read.
            while (on(x, y) && board[size_t(x)][size_t(y)] == adversaire) {
                line.emplace_back(x, y);
                x += dx;
                y += dy;
            }
            // A run counts when it holds at least one token and ends on the player's own. With 1
            // at (0,0), 2 at (1,0) and (2,0), then 1 at (3,0), playing (0,0) turns the two in
            // between; a free cell or the edge at the end turns none.
            if (line.empty() || !on(x, y) || board[size_t(x)][size_t(y)] != joueur)
                continue;
            // Turning tokens at once does not disturb the directions still to be tried, as the
            // eight rays share no cell but the one played.
            for (const QPoint& p : line)
                board[size_t(p.x())][size_t(p.y())] = joueur;
            turned.insert(turned.end(), line.begin(), line.end());
        }
    return turned;
}

// Passing 0 as joueur counts the free cells, which is how isGameOver finds a full board.
int compte(const Plateau& board, int joueur)
{
    int n = 0;
    for (const auto& column : board)
        n += int(std::count(column.begin(), column.end(), joueur));
    return n;
}

bool isGameOver(const Plateau& board) { return compte(board, 0) == 0; }

// Pads to at least two digits: 7 gives "07", and a longer number is kept whole.
QString deuxChiffres(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString texteBilan(int compte1, int compte2)
{
    if (compte1 > compte2)
        return QStringLiteral("Le joueur 1 a gagné, bravo !");
    if (compte1 == compte2)
        return QStringLiteral("Egalité parfaite !");
    return QStringLiteral("Le joueur 2 a gagné, bravo !");
}

}  // namespace ex66

// ------------------------------------------------------------------------------ the game

namespace {
const QColor menuShadow(0x41, 0x40, 0x48);
constexpr double menuTitleY = -210;
const QColor endShadow(0x4C, 0x4A, 0x54);
const QColor boardBorder(0x48, 0x47, 0x50);
const QColor valueColour(0x63, 0x74, 0x44);
const QColor cellFill = Palette::fieldRight;
constexpr double cellUnits = 50;
constexpr double dotRadius = 5;

// Every fireworks dot drawn on one full-stage layer from its own picture: one item to repaint
// a frame, however many dots fly.
class ConfetisLayer : public View {
public:
    // Keeps a reference to the dots, not a copy: the vector must outlive the layer, and dots added
    // or moved later show at the next repaint.
    ConfetisLayer(const std::vector<Particule>& dots, QSizeF stage)
        : View(QStringLiteral("confetis")), dots_(dots), rect_(QPointF(0, 0), stage)
    {
        setMouseEnabled(false);
        setDeviceCache(false);  // redrawn every frame: a full-stage cache would cost more than it saves
    }

protected:
    QRectF contentRect() const override { return rect_; }
    void paintContent(QPainter* p) override
    {
        // A dot's x and y are its centre, hence the shift by the radius to the picture's corner.
        for (const Particule& d : dots_)
            p->drawImage(QPointF(d.x - dotRadius, d.y - dotRadius), d.sprite);
    }

private:
    const std::vector<Particule>& dots_;
    QRectF rect_;
};

// The dot is drawn once into its own small transparent picture, so a frame costs one image copy
// per dot and no antialiased drawing.
QImage dotSprite(const QColor& colour)
{
    QImage img(int(2 * dotRadius), int(2 * dotRadius), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(img.rect());
    return img;
}

// The square is in board coordinates: the cell views stay at the board's origin and their drawing
// carries the offset. The value text and the tokens are placed the same way.
QPainterPath carre(int x, int y)
{
    QPainterPath p;
    p.addRect(QRectF(x * cellUnits, y * cellUnits, cellUnits, cellUnits));
    return p;
}

using S = ScenePrincipale;
// What the game puts over the backdrop.
constexpr std::initializer_list<gameframe::Field> gameFields{&S::btQuit, &S::affichage, &S::activite,
                                                             &S::bandeau,  &S::finExo,    &S::fondTrans};
}  // namespace

// Each pair holds a token's two colours, in the order redrawBoard hands them to the ellipse.
Exercise66::Exercise66(ScenePrincipale& scene)
    : Exercise(scene), couleurJ1{Palette::blue, QColor(0x22, 0x99, 0xCC)}, couleurJ2{Palette::red, Palette::darkRed}
{
}

QString Exercise66::nomCase(int column, int row) { return QStringLiteral("case%1_%2").arg(column).arg(row); }

// Null until the first burst creates the layer, and again once removeConfetis has run.
View* Exercise66::confetis() const { return confetis_; }

// ---------------------------------------------------------------------------- level screen

void Exercise66::setMenu66()
{
    View* panel = gameframe::openLevelScreen(
        scene, QStringLiteral("Menu66"), menuShadow, menuTitleY,
        {QStringLiteral("Cycle 3\nFraction de numérateur 1"), QStringLiteral("Cycle 4\nNiveau facile"),
         QStringLiteral("Cycle 4\nNiveau difficile")},
        [](View* p) {
            // Fitted with its title in place and its rules folded away.
            p->child(u"titre")->setY(menuTitleY);
            View* regles = p->child(u"regles");
            regles->setVisible(false);
            regles->setAlpha(0);
            regles->setScaleXY(0.25);
        });
    // The panel is new and its rules are folded, so the flag starts again from false whatever the
    // last screen left.
    regleOuverte_ = false;
    panelLinks_ << connect(panel->child(u"btRegle"), &View::clicked, this, [this] { afficheRegle66(); });
    panelLinks_ << connect(panel->child(u"btClose"), &View::clicked, this, [this] { quitteConfig66(); });
    panelLinks_ << connect(panel->child(u"btValider"), &View::clicked, this, [this] { valideConfig66(); });
}

void Exercise66::afficheRegle66()
{
    View* regles = scene.menu ? scene.menu->child(u"regles") : nullptr;
    if (!regles || regleOuverte_)
        return;
    // Set before the rise begins, so a second press on the button during it is ignored.
    regleOuverte_ = true;
    regles->setScaleXY(0.25);
    regles->setVisible(true);
    // The stage click that closes the rules is armed once they are fully open, so the press that
    // opened them cannot close them too.
    scene.tweens().to(regles, 0.5).scale(1).alpha(1).ease(Ease::BackOut).onComplete([this] {
        rulesClick_ = scene.stage.armStageClick([this] { fermeRegle66(); });
    });
}

void Exercise66::fermeRegle66()
{
    View* regles = scene.menu ? scene.menu->child(u"regles") : nullptr;
    scene.stage.disarmStageClick(rulesClick_);
    rulesClick_ = 0;
    if (!regles)
        return;
    // The flag stays true until the fold is over; the rules button cannot start a new rise against
    // this one.
    scene.tweens().to(regles, 0.5).scale(0.25).alpha(0).ease(Ease::BackIn).onComplete([this, regles] {
        regles->setVisible(false);
        regleOuverte_ = false;
    });
}

// The level screen goes: its rules close with it.
void Exercise66::endRulesWatch()
{
    scene.stage.disarmStageClick(rulesClick_);
    rulesClick_ = 0;
    // A rise still running would arm a stage click at its end, and a fold would reach for a panel
    // that is being removed.
    if (View* regles = scene.menu ? scene.menu->child(u"regles") : nullptr)
        scene.tweens().killTweensOf(regles);
    regleOuverte_ = false;
}

void Exercise66::quitteConfig66()
{
    disconnectAll(panelLinks_);
    endRulesWatch();
    // After a replay the dots of the last game may still be fading over this screen, as
    // effaceConfetis takes longer than the return to it.
    removeConfetis();
    gameframe::closeLevelScreen(scene);
}

void Exercise66::valideConfig66()
{
    disconnectAll(panelLinks_);
    endRulesWatch();
    scene.config->deleteBoxNiveau();
    // The game is built when the fade ends, after the panel has left its scene field. The links
    // were cut first, so a second press during the fade cannot build it twice.
    scene.tweens().to(scene.menu, 0.5).alpha(0).onComplete([this] {
        scene.removeField(scene.menu);
        scene.options = {0, scene.niveau};
        setExo66();
    });
}

// ------------------------------------------------------------------------------ the game

void Exercise66::setExo66()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    View* band = makeView(QStringLiteral("Bandeau66"));
    band->fitHeight(0.14 * H);
    band->setPos((W - band->width()) / 2, 0);
    band->setAlpha(0);
    band->child(u"frac")->setAlpha(0);
    band->child(u"val")->setAlpha(0);
    scene.stage.add(band);
    scene.bandeau = band;
    scene.tweens().to(band, 0.3).alpha(1);

    View* quit = makeView(QStringLiteral("BtQuit"));
    const double bandH = band->height();
    // The button follows the band's height: for a band of 140 its side is 100 on an extra-large
    // screen and 75 otherwise.
    const double side = scene.ecranXLarge ? bandH / 1.4 : 0.75 * bandH / 1.4;
    quit->setWidth(side);
    quit->setHeight(side);
    quit->setPos(scene.ecranXLarge ? QPointF(W - 1.5 * side, bandH) : QPointF(W - side, bandH / 2));
    scene.stage.add(quit);
    scene.btQuit = quit;
    quitLink_ = connect(quit, &View::clicked, this, [this] { quitterEnCoursExo66(); });

    // Order matters from here: the board fills the owners and the list of values, the score counts
    // the owners, and question66 draws from the list and writes into the band.
    createReversi();
    currentPlayer_ = 1;
    updateScore();
    band->child(u"coche")->setX(130);
    valeurInitiale_ = question66();

    View* tour = makeView(QStringLiteral("Tour66"));
    tour->gotoState(1);
    const double boardW = scene.activite->width();
    const double boardX = (W - boardW) / 2;
    // Limits the turn sign to 30% of the stage height and to 90% of one side margin, since 0.45 of
    // both margins together is 0.9 of one.
    tour->setScaleXY(std::min(0.3 * H / tour->naturalHeight(), 0.45 * (W - boardW) / tour->naturalWidth()));
    // The board's origin lies 5 units inside its border, so half the height less those 5 scaled
    // units is the middle of the bordered board.
    tour->setPos(boardX / 2, scene.activite->y() + (scene.activite->height() / 2 - 5 * scene.activite->scaleX()));
    scene.stage.add(tour);
    scene.affichage = tour;
}

void Exercise66::createReversi()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    auto* work = new View(QStringLiteral("activite"));
    work->add(new Shape(QStringLiteral("bordure")))
        ->addRect(QRectF(-5, -5, ex66::cote * cellUnits + 10, ex66::cote * cellUnits + 10), boardBorder);
    scene.formatTitre.color = valueColour;
    const std::vector<int> tirees = ex66::valeursPlateau(scene.random());
    // The list is held twice: this copy shrinks with each question, while tirees stays whole to
    // fill the cells.
    valeurs66 = tirees;
    cellLinks_.clear();
    for (int x = 0; x < ex66::cote; ++x)
        for (int y = 0; y < ex66::cote; ++y) {
            board_[size_t(x)][size_t(y)] = 0;
            const int v = tirees[size_t(x * ex66::cote + y)];
            valeurs_[size_t(x)][size_t(y)] = v;
            auto* cell = work->add(new Shape(nomCase(x, y)));
            cell->addPath(carre(x, y), cellFill, Palette::grey, 2);
            cell->setHandCursor(true);
            // Clicks on the number must reach the cell itself, because cellClick reads refx and
            // refy from the view it is given.
            cell->setMouseChildren(false);
            cell->setProperty("refx", x);
            cell->setProperty("refy", y);
            auto* t = cell->add(new TextField(QStringLiteral("val")));
            scene.formatTitre.applyTo(*t);
            t->setFontSize(20);
            t->setAutoSize(true);
            t->setText(QString::number(v));
            t->setShadow(Shadow{Palette::darkGreen, 1, 4, 45, 2});
            t->setPos(x * cellUnits + 24 - t->naturalWidth() / 2, y * cellUnits + 25 - t->naturalHeight() / 2);
            t->setMouseEnabled(false);
            cells[size_t(x)][size_t(y)] = cell;
            valBoard[size_t(x)][size_t(y)] = t;
            cellLinks_ << connect(cell, &View::clicked, this, [this](View* c) { cellClick(c); });
        }
    const double side = ex66::cote * cellUnits + 10;
    const double bandH = scene.bandeau ? scene.bandeau->height() : 0.14 * H;
    // The scale is the smaller of two fits, 90% of the height below the band and 70% of the stage
    // width, with the border counted in side.
    const double k = std::min(0.9 * (H - bandH) / side, 0.7 * W / side);
    work->setScaleXY(k);
    // The 5 * k makes up for the border, which starts at -5: the bordered square is what gets
    // centred, not the grid's origin.
    work->setPos((W - k * side) / 2 + 5 * k, (H + bandH - k * side) / 2 + 5 * k);
    // One picture of the board; a move draws again only the cells it turned.
    work->setStillLayer(true);
    scene.stage.add(work);
    scene.activite = work;
}

// The list plus the value being asked match the values on the free cells, number for number. A
// right answer takes one such cell before the next draw, so a question in play has at least one
// cell that answers it.
int Exercise66::question66()
{
    const int v = ex66::tireValeur(scene.random(), valeurs66);
    findCalcul66(v);
    return v;
}

void Exercise66::findCalcul66(int valeur)
{
    View* band = scene.bandeau;
    calcul_ = ex66::findCalcul66(scene.random(), scene.niveau, valeur);
    View* frac = band->child(u"frac");
    auto* val = band->childAs<TextField>(u"val");
    frac->setAlpha(0);
    val->setAlpha(0);
    ScenePrincipale::writeFractionSimple(frac, calcul_.n, calcul_.d);
    val->setText(QStringLiteral(" de %1").arg(calcul_.q));
    const double fracW = frac->child(u"barre")->width();
    // Centres fraction and text as one group on x = 257. With widths 40 and 60 the fraction starts
    // at 207 and the text at 247, ending at 307. Both must be written before they are measured.
    frac->setX(257 - (fracW + val->naturalWidth()) / 2);
    val->setX(frac->x() + fracW);
    scene.tweens().to(frac, 1).alpha(1);
    scene.tweens().to(val, 1).alpha(1);
}

void Exercise66::cellClick(View* cell)
{
    const int x = cell->property("refx").toInt(), y = cell->property("refy").toInt();
    // A click on a taken cell costs nothing: the turn and the question stay as they are.
    if (board_[size_t(x)][size_t(y)] != 0)
        return;
    // Compares values, not cells, so any free cell showing the right number is accepted. After a
    // wrong choice the same question goes to the other player, as valeurInitiale_ is not drawn
    // again.
    if (valeurs_[size_t(x)][size_t(y)] != valeurInitiale_) {
        scene.playSound(QStringLiteral("Erreur02"));
        passeTour();
        return;
    }
    scene.playSound(QStringLiteral("Success02"));
    // The token goes down before flipTokens, which reads the player from this cell; the redraw and
    // the score then need the turned board.
    board_[size_t(x)][size_t(y)] = currentPlayer_;
    ex66::flipTokens(board_, x, y);
    redrawBoard();
    updateScore();
    // Tested before the next question: on a full board the list is empty and the draw would give
    // 0.
    if (ex66::isGameOver(board_)) {
        scene.bandeau->child(u"coche")->setVisible(false);
        scene.affichage->setVisible(false);
        bilanExo66();
        return;
    }
    valeurInitiale_ = question66();
    passeTour();
}

void Exercise66::passeTour()
{
    // Swaps the players: 3 - 1 = 2 and 3 - 2 = 1.
    currentPlayer_ = 3 - currentPlayer_;
    scene.bandeau->child(u"coche")->setX(currentPlayer_ == 1 ? 130 : 358);
    View* tour = scene.affichage;
    const double boardX = scene.activite->x() - 5 * scene.activite->scaleX();
    const double boardW = scene.activite->width();
    tour->setAlpha(0);
    // Places the sign in the middle of the left or right margin. With a board 600 wide at boardX =
    // 200 on a stage of 1000, that is 100 or 600 + 300 = 900.
    tour->setX(currentPlayer_ == 1 ? boardX / 2 : boardW + 1.5 * boardX);
    tour->gotoState(currentPlayer_);
    scene.tweens().to(tour, 0.5).alpha(1);
}

void Exercise66::redrawBoard()
{
    for (int x = 0; x < ex66::cote; ++x)
        for (int y = 0; y < ex66::cote; ++y) {
            const int owner = board_[size_t(x)][size_t(y)];
            Shape* cell = cells[size_t(x)][size_t(y)];
            if (owner == 0 || !cell)
                continue;
            const auto& colours = owner == 1 ? couleurJ1 : couleurJ2;
            // Clearing removes the square as well, so it is drawn again under the token. Each
            // owned cell is redrawn, turned or not; free cells keep their number.
            cell->clear();
            cell->addPath(carre(x, y), cellFill, Palette::grey, 2);
            const QPointF c(x * cellUnits + 25, y * cellUnits + 25);
            cell->addEllipse(QRectF(c - QPointF(20, 20), QSizeF(40, 40)), colours[0], colours[1], 3);
            valBoard[size_t(x)][size_t(y)]->setAlpha(0);
        }
}

void Exercise66::updateScore()
{
    View* band = scene.bandeau;
    band->childAs<TextField>(u"score1")->setText(ex66::deuxChiffres(ex66::compte(board_, 1)));
    band->childAs<TextField>(u"score2")->setText(ex66::deuxChiffres(ex66::compte(board_, 2)));
}

// ------------------------------------------------------------------------------- the end

void Exercise66::bilanExo66()
{
    const double W = scene.largeurScene, H = scene.hauteurScene;
    // Comes first, so that neither the board nor the quit button can act under the end panel.
    unhookPlay();
    scene.fadeOut(scene.btQuit);
    scene.addFondTrans()->setAlpha(0.25);
    scene.playSound(QStringLiteral("Win01"));

    View* end = makeView(QStringLiteral("FinReversi"));
    const double bandH = scene.bandeau->height();
    const double h = H - bandH / 2;
    // Fitted by height, then by width if that leaves it wider than 96% of the stage.
    end->fitHeight((scene.ecranLarge ? 0.55 : 0.5) * h);
    if (end->width() > 0.96 * W)
        end->fitWidth(0.96 * W);
    end->setPos(W / 2, bandH / 2 + h / 2);
    ScenePrincipale::setShadow(end->child(u"fond"), endShadow, 45);
    end->childAs<TextField>(u"textBilan")->setText(ex66::texteBilan(ex66::compte(board_, 1), ex66::compte(board_, 2)));
    scene.stage.add(end);
    scene.finExo = end;
    fireWorks(W / 2, end->y());
    endLinks_ << connect(end->child(u"btRefaire"), &View::clicked, this, [this] { refaireExo66(); });
    endLinks_ << connect(end->child(u"btQuitter"), &View::clicked, this, [this] { quitterExo66(); });
}

void Exercise66::fireWorks(double x, double y)
{
    // The starting point is kept in members because the bursts are made later, from the timer's
    // ticks.
    w1 = x;
    w2 = y;
    stopFireworksTimer();
    // Having this object as parent is the mark by which stopFireworksTimer knows the timer in the
    // scene's shared field as its own.
    auto* timer = new Timer(scene.clock(), 1000, 8, this);
    timer->onTick = [this] { createParticules(); };
    scene.myTimer = timer;
    timer->start();
}

void Exercise66::createParticules()
{
    // The first burst creates the layer and hooks the frame callback to it; later bursts add dots
    // to the same layer and raise it again above the end panel.
    if (!confetis_) {
        confetis_ = new ConfetisLayer(particles, QSizeF(scene.largeurScene, scene.hauteurScene));
        scene.stage.add(confetis_.data());
        scene.clock().onFrame(confetis_, [this] { onEnterFrameConfetis(); });
    }
    scene.stage.bringToTop(confetis_);
    Random& r = scene.random();
    for (int k = 0; k < 100; ++k) {
        // The number has no alpha bits, but fromRgb ignores them and gives an opaque colour.
        const auto rgb = QRgb(r.next() * 0xFFFFFF);
        Particule p;
        p.sprite = dotSprite(QColor::fromRgb(rgb));
        p.x = w1;
        p.y = w2;
        const double s = 8 + 8 * r.next();
        // Spreads the speed evenly around zero, within half of s either way: s = 12 and a draw of
        // 0.75 give 9 - 6 = 3.
        p.dx = s * r.next() - s / 2;
        p.dy = s * r.next() - s / 2;
        particles.push_back(std::move(p));
    }
}

void Exercise66::onEnterFrameConfetis()
{
    const double bottom = scene.hauteurScene + dotRadius;
    // Only where the dots were and where they go is painted again.
    double left = w1, right = w1, top = w2, low = w2;
    auto cover = [&](const Particule& p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        low = std::max(low, p.y);
    };
    // Each dot is covered before and after its step, so its old picture is wiped and its new one
    // painted. Gravity adds 0.1 to dy per frame: a dot starting at -2 climbs for about 20 frames.
    for (auto it = particles.rbegin(); it != particles.rend(); ++it) {
        cover(*it);
        it->x += it->dx;
        it->y += it->dy;
        it->dy += 0.1;
        cover(*it);
    }
    // Runs after the covering pass, so the last place of a dropped dot is still repainted. Dots
    // that leave by the sides stay in the list until they fall below the stage.
    std::erase_if(particles, [bottom](const Particule& p) { return p.y > bottom; });
    // An empty list between two bursts is not the end: the layer goes once the timer has stopped
    // too. Nothing may use it after the removal, hence the return.
    if (particles.empty() && !(scene.myTimer && scene.myTimer->running())) {
        removeConfetis();
        return;
    }
    if (confetis_)
        confetis_->update(QRectF(left, top, right - left, low - top).adjusted(-dotRadius - 1, -dotRadius - 1,
                                                                             dotRadius + 1, dotRadius + 1));
}

// The dots fade out while they fall, and go with their layer once faded.
void Exercise66::effaceConfetis()
{
    if (!confetis_)
        return;
    scene.tweens().to(confetis_, 2).alpha(0).onComplete([this] { removeConfetis(); });
}

// Can be called again with no layer left, as when a fade ends after the level screen has already
// removed it.
void Exercise66::removeConfetis()
{
    particles.clear();
    if (confetis_)
        scene.remove(confetis_);  // its frame callback goes with it
    confetis_ = nullptr;
}

void Exercise66::stopFireworksTimer()
{
    // The scene's timer field may hold another owner's timer, which is left running.
    if (scene.myTimer && scene.myTimer->parent() == this) {
        scene.myTimer->stop();
        scene.myTimer->deleteLater();
        scene.myTimer = nullptr;
    }
}

// Both ways out cut the buttons first, so one press counts, and stop the timer, so no burst builds
// a new layer behind the exit.
void Exercise66::leaveEnd(bool redo)
{
    disconnectAll(endLinks_);
    stopFireworksTimer();
    if (!redo) {
        removeConfetis();
        fadeOutGameToHome();
        return;
    }
    // On a replay the dots go on falling and fading over the level screen while the game's views
    // are taken away beneath them.
    effaceConfetis();
    fadeGameViews();
    // This tween times the change of screen: the views are removed at its end, before the new
    // level screen is opened.
    scene.tweens().to(scene.finExo, 0.3).alpha(0).onComplete([this] {
        removeGameViews();
        setMenu66();
    });
}

void Exercise66::refaireExo66() { leaveEnd(true); }

void Exercise66::quitterExo66() { leaveEnd(false); }

// -------------------------------------------------------------------------- quit in play

// The board and the quit button answer no more: a tear-down runs once.
void Exercise66::unhookPlay()
{
    disconnectAll(cellLinks_);
    disconnect(quitLink_);
    for (const auto& column : cells)
        for (Shape* c : column)
            if (c)
                c->setHandCursor(false);
    if (scene.btQuit)
        scene.btQuit->setHandCursor(false);
}

void Exercise66::quitterEnCoursExo66()
{
    // Opening the quit box leaves the board hooked; play is undone in stopExo66, once the player
    // confirms.
    scene.compteurs->openConfirmQuit(confirmLink_, this, [this] { stopExo66(); });
}

void Exercise66::stopExo66()
{
    // The confirm link is cut before anything fades, so a second press cannot start the exit
    // again.
    disconnect(confirmLink_);
    unhookPlay();
    scene.compteurs->setCloseConfirmQuit();
    fadeOutGameToHome();
}

// What the game put over the backdrop fades out together.
void Exercise66::fadeGameViews()
{
    for (gameframe::Field f : gameFields)
        scene.fadeOut(scene.*f);
}

void Exercise66::removeGameViews()
{
    // The quit box may still be rising: nothing of the game stays.
    scene.removeField(scene.confirmQuit);
    for (gameframe::Field f : gameFields)
        scene.removeField(scene.*f);
}

void Exercise66::fadeOutGameToHome() { gameframe::fadeOutToHome(scene, gameFields); }
