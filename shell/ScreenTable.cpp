/*
 * Maps screen numbers to exercises and brings an exercise screen up. A fixed table gives the id,
 * backdrop and title for a screen; enter() looks the row up, lays the backdrop, builds the
 * exercise, has it set its menu, then writes the title. The results land in the ScenePrincipale
 * the table refers to: its stage, current exercise, idExo and pointer to the backdrop. The
 * backdrop goes first, so it is already in place when the exercise is built.
 */
#include "shell/ScreenTable.h"

#include "exercises/Registry.h"
#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/HomeScreen.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

namespace {
using B = ScreenTable::Backdrop;
const QColor titleGreen = Palette::green;
const QColor titleShadow = Palette::shadowGrey;

ScreenTable::Row titled(int screen, const char* id, const QString& title)
{
    return {screen, QString::fromLatin1(id), B::None, {}, false, title, titleGreen, titleShadow};
}

// A game row carries no title, so enter() leaves the title alone for it. Its backdrop covers the
// stage in one colour, or is laid with alpha 0 when transparent is true.
ScreenTable::Row game(int screen, const char* id, QColor colour, bool transparent)
{
    return {screen, QString::fromLatin1(id), B::Shape, colour, transparent, {}, {}, {}};
}
}  // namespace

const std::vector<ScreenTable::Row>& ScreenTable::rows()
{
    // Built once, on the first call, and const from then on, so the Row pointers that row() and
    // rowFor() hand out stay valid. Screen numbers have gaps: 9 and 14, for example, have no row.
    static const std::vector<Row> table = {
        titled(5, "Ex.11", QStringLiteral("Fractions et situations de partage")),
        {6, QStringLiteral("Ex.12"), B::Pizza},
        {7, QStringLiteral("Ex.13"), B::Space, {}, false, QStringLiteral("Ravud Udozudovi"), QColor(0xFFFFFF),
         QColor(0x2E1F4C)},
        titled(8, "Ex.14", QStringLiteral("Partages, fractions impropres et fractions mixtes")),
        titled(10, "Ex.21", QStringLiteral("Fraction quotient")),
        titled(11, "Ex.22", QStringLiteral("Décomposition d'une fraction")),
        titled(12, "Ex.23", QStringLiteral("Écriture décimale d'une fraction")),
        game(13, "Ex.24", Palette::band, true),
        titled(15, "Ex.31", QStringLiteral("Repérage sur une demi-droite graduée")),
        titled(16, "Ex.32", QStringLiteral("Encadrement par 2 entiers consécutifs")),
        titled(17, "Ex.33", QStringLiteral("Ranger par ordre croissant ou décroissant")),
        titled(18, "Ex.34", QStringLiteral("Comparaison de fractions (par rapport à l'unité)")),
        titled(19, "Ex.35", QStringLiteral("Comparaison de fractions (dénominateurs multiples)")),
        titled(25, "Ex.51", QStringLiteral("Simplifications (avec tables)")),
        titled(26, "Ex.52", QStringLiteral("Simplifications (avec décompositions)")),
        titled(27, "Ex.53", QStringLiteral("Fractions égales et produits en croix ")),
        titled(28, "Ex.54", QStringLiteral("Quatrième proportionnelle")),
        game(29, "Ex.55", QColor(0xFCBAE0), false),
        game(30, "Ex.56", Palette::band, true),
        titled(31, "Ex.71", QStringLiteral("Fractions décimales et fractions du cube unité")),
        titled(32, "Ex.72", QStringLiteral("Décomposition d'une fraction décimale")),
        titled(33, "Ex.73", QStringLiteral("Écrire sous la forme d'une fraction décimale")),
        titled(34, "Ex.74", QStringLiteral("Encadrement par 2 entiers consécutifs")),
        titled(35, "Ex.75", QStringLiteral("Fractions décimales et écritures décimales")),
        titled(36, "Ex.76", QStringLiteral("Écrire sous la forme d'une seule fraction décimale")),
        game(37, "Ex.77", Palette::band, false),
        game(38, "Ex.78", Palette::band, false),
        titled(40, "Ex.61", QStringLiteral("Fraction d'une quantité ")),
        titled(41, "Ex.62", QStringLiteral("Fraction d'un nombre")),
        titled(42, "Ex.63", QStringLiteral("Additions et soustractions")),
        titled(43, "Ex.64", QStringLiteral("Multiplications et divisions")),
        game(45, "Ex.66", Palette::band, false),
        titled(46, "Ex.67", QStringLiteral("Domino Fractions")),
    };
    return table;
}

const ScreenTable::Row* ScreenTable::row(int screen)
{
    for (const Row& r : rows())
        if (r.screen == screen)
            return &r;
    return nullptr;
}

const ScreenTable::Row* ScreenTable::rowFor(const QString& idExo)
{
    for (const Row& r : rows())
        if (r.idExo == idExo)
            return &r;
    return nullptr;
}

const std::vector<int>& ScreenTable::smallPrimes()
{
    static const std::vector<int> primes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                            43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
    return primes;
}

std::function<void()> ScreenTable::toFrame(int screen)
{
    // The handler captures this and reads scene.home only when it runs, so the table must outlive
    // it. The home screen is left before showScreen() changes the screen.
    return [this, screen] {
        scene.home->leave();
        scene.showScreen(screen);
    };
}

void ScreenTable::layBackdrop(const Row& r)
{
    switch (r.backdrop) {
    case B::None:
        return;
    case B::Pizza: {
        View* back = makeView(QStringLiteral("BackPizza"));
        // The larger ratio makes the picture cover the stage, overflowing in one direction if the
        // proportions differ: 1000 x 500 on a 1024 x 768 stage gives max(1.024, 1.536), so k =
        // 1.536. The floor of 1.0 keeps an empty picture from dividing by zero.
        const double k = std::max(scene.largeurScene / std::max(1.0, back->naturalWidth()),
                                  scene.hauteurScene / std::max(1.0, back->naturalHeight()));
        back->setScaleXY(k);
        // The view's origin need not be the middle of its drawing, so the scaled centre is
        // subtracted. With that picture drawn from (0, 0), the centre is (768, 384) and the
        // position (-256, 0).
        const QPointF centre = back->localBounds().center() * k;
        back->setPos(scene.largeurScene / 2 - centre.x(), scene.hauteurScene / 2 - centre.y());
        scene.stage.add(back);
        scene.background2 = back;
        return;
    }
    case B::Space: {
        View* back = makeView(QStringLiteral("BackSpace"));
        back->fitWidth(1.2 * scene.largeurScene);
        back->setPos(0, scene.hauteurScene / 2);
        scene.stage.add(back);
        scene.background2 = back;
        return;
    }
    case B::Shape: {
        auto* s = new Shape(QStringLiteral("shapeMenu"));
        s->addRect(QRectF(0, 0, scene.largeurScene, scene.hauteurScene), r.backdropColour);
        s->setAlpha(r.backdropTransparent ? 0 : 1);
        scene.stage.add(s);
        scene.shapeMenu = s;
        return;
    }
    }
}

void ScreenTable::enter(int screen)
{
    const Row* r = row(screen);
    if (!r)
        return;
    layBackdrop(*r);
    // For these two rows idExo holds the new id before the exercise is built and its menu set; for
    // the others this method writes it only on its last line.
    const bool idFirst = r->idExo == QLatin1String("Ex.24") || r->idExo == QLatin1String("Ex.56");
    if (idFirst)
        scene.idExo = r->idExo;
    // The argument is evaluated first, so the new exercise is constructed while the scene still
    // holds the previous one.
    scene.setExercise(makeExercise(r->idExo, scene));
    if (scene.exercice())
        scene.exercice()->setMenu();
    if (!r->title.isEmpty())
        scene.config->setTitreConfig(r->title, r->titleColour, r->shadowColour);
    scene.idExo = r->idExo;
}
