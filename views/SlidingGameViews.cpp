#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <QPainter>

// The views of the two sliding-fraction games: their level screens, their game views (runway,
// boxes and labels, face, score, end panel) and the token NumberJ3. Game views are centred on
// their origin, 1100 x 700 units; tokens ride from x -415 to 475 at y -23, the boxes stand at
// x -323, -108, 108 and 323 and take the fall from y 200 to 263.

namespace {

const QColor tokenOrange{0xFE, 0x90, 0x65};
const QColor runwayGrey{0x5C, 0x5A, 0x67};
const Shadow stillShadow{Palette::shadowGrey, 0.9, 4, 90, 3};
const QSizeF gameSize(1100, 700);
constexpr double columns[4] = {-323, -108, 108, 323};

// The extent of a game view, drawn by nothing: a full-size transparent drawing would be
// blitted at every frame.
class Extent : public View {
public:
    explicit Extent(const QRectF& r) : View(QStringLiteral("cadre")), r_(r) { setDeviceCache(false); }

protected:
    QRectF contentRect() const override { return r_; }

private:
    QRectF r_;
};

// A numerator and a denominator over each other around the bar, centred on x 0.
void stackedTerms(View* v, const QString& top, const QString& bottom, const QString& topName,
                  const QString& bottomName, double px, double width, const QColor& colour)
{
    const QSizeF box(width, px * 1.15);
    v->add(Kit::label(topName, top, px, colour, box))->setPos(-width / 2, -box.height() - px * 0.1);
    const double thick = std::max(3.0, px * 0.09);
    v->add(new Shape(QStringLiteral("barre")))
        ->addRoundedRect(QRectF(-width * 0.32, -thick / 2, width * 0.64, thick), thick / 2, colour);
    v->add(Kit::label(bottomName, bottom, px, colour, box))->setPos(-width / 2, px * 0.1);
}

// A view drawn as one picture: its children keep their names and texts but draw only inside
// its own cached drawing, so that a moving token costs one blit, not one per piece.
class Flattened : public View {
public:
    void flatten()
    {
        for (View* c : childViews())
            c->setFlag(ItemHasNoContents, true);
        setMouseChildren(false);
    }

protected:
    bool drawsDescendants() const override { return true; }
    void paintContent(QPainter* p) override
    {
        const QTransform base = p->worldTransform();
        for (View* c : childViews()) {
            p->save();
            p->setWorldTransform(c->itemTransform(this) * base);
            c->renderTree(p);
            p->restore();
        }
    }
};

// The token: a rounded orange square, `val` over `val2`.
View* numberJ3()
{
    auto* v = new Flattened;
    const double side = 80;
    v->add(Kit::card(QStringLiteral("fond"), QSizeF(side, side), tokenOrange, 18))->setPos(-side / 2, -side / 2);
    stackedTerms(v, QString(), QString(), QStringLiteral("val"), QStringLiteral("val2"), 30, 74, Palette::white);
    v->flatten();
    return v;
}

// A level screen centred on its origin: title `titre`, a line of rules, the level buttons t1-t3
// (fond, val), `btGo` and `btClose`; `extra` adds what one game shows more.
View* levelScreen(const QString& title, const QString& rules, const std::function<void(View&)>& extra)
{
    auto* v = new View;
    const QSizeF size(1000, 700);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    Shape* card = v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    card->setPos(tl);
    card->setShadow(stillShadow);

    auto* titre = v->add(new View(QStringLiteral("titre")));
    const QSizeF titleBox(size.width() - 280, 80);
    titre->add(Kit::label(QStringLiteral("val"), title, 54, Palette::blue, titleBox))
        ->setPos(-titleBox.width() / 2, -titleBox.height() / 2);
    titre->setY(-250);

    v->add(Kit::paragraph(QStringLiteral("regle"), rules, 28, Palette::band, QSizeF(size.width() - 160, 80)))
        ->setPos(tl.x() + 80, -195);
    v->add(Kit::label(QStringLiteral("niveau"), QStringLiteral("Niveau"), 30, Palette::band, QSizeF(300, 40)))
        ->setPos(-150, -105);
    const QSizeF bt(110, 90);
    for (int n = 1; n <= 3; ++n) {
        View* t = v->add(new View(QStringLiteral("t%1").arg(n)));
        t->add(Kit::card(QStringLiteral("fond"), bt, Palette::grey, 24));
        t->add(Kit::label(QStringLiteral("val"), QString::number(n), 44, Palette::band, bt));
        t->setPos(-bt.width() / 2 + (n - 2) * 150, -60);
    }
    extra(*v);

    const double pad = 48, d = 84;
    v->add(Kit::roundButton(QStringLiteral("btClose"), d, Palette::red,
                            [](Shape& s, double dd) { Kit::iconCross(s, dd, Palette::white); }))
        ->setPos(size.width() / 2 - pad / 2 - d, tl.y() + pad / 2);
    const QSizeF go(300, 96);
    v->add(Kit::pillButton(QStringLiteral("btGo"), QStringLiteral("Jouer"), go, Palette::green))
        ->setPos(-go.width() / 2, size.height() / 2 - pad - go.height());
    return v;
}

View* menu24()
{
    return levelScreen(QStringLiteral("Fractions glissantes : encadrer"),
                       QStringLiteral("Glisse chaque fraction dans la boîte de son encadrement avant qu'elle ne "
                                      "sorte de la piste !"),
                       [](View& v) {
                           // `info` drops from y 0 to 38.7 when a level is chosen.
                           auto* info = v.add(new View(QStringLiteral("info")));
                           info->setStateCount(3);
                           const QStringList texts = {
                               QStringLiteral("Boîtes : inférieure à 1, entre 1 et 2, entre 2 et 3, supérieure à 3"),
                               QStringLiteral("Boîtes : inférieure à 0,5, entre 0,5 et 1, entre 1 et 2, supérieure à 2"),
                               QStringLiteral("Boîtes : inférieure à 0,5, entre 0,5 et 1, entre 1 et 1,5, entre 1,5 et 2"),
                           };
                           for (int s = 1; s <= 3; ++s)
                               info->add(Kit::paragraph(QStringLiteral("val"), texts[s - 1], 28, Palette::band,
                                                        QSizeF(820, 80)),
                                         {s})
                                   ->setPos(-410, 55);
                           info->setY(38.7);
                       });
}

View* menu39()
{
    return levelScreen(QStringLiteral("Fractions glissantes : fractions égales"),
                       QStringLiteral("Glisse chaque fraction dans la boîte de la fraction qui lui est égale avant "
                                      "qu'elle ne sorte de la piste !"),
                       [](View& v) {
                           v.add(Kit::paragraph(QStringLiteral("aide"),
                                                QStringLiteral("Plus tu ranges de fractions, plus elles vont vite."),
                                                28, Palette::grey, QSizeF(820, 60)))
                               ->setPos(-410, 110);
                       });
}

// The face: four states of growing alarm.
View* visage()
{
    auto* v = new View(QStringLiteral("visage"));
    v->setStateCount(4);
    const QColor skins[4] = {Palette::green, QColor(0xF2, 0xC1, 0x4E), Palette::orange, Palette::red};
    const double r = 52;
    for (int s = 1; s <= 4; ++s) {
        auto* f = v->add(new Shape(QStringLiteral("face")), {s});
        f->addEllipse(QRectF(-r, -r, 2 * r, 2 * r), skins[s - 1]);
        const double eye = s == 4 ? 10 : 7;
        f->addEllipse(QRectF(-20 - eye, -16 - eye, 2 * eye, 2 * eye), Palette::white);
        f->addEllipse(QRectF(20 - eye, -16 - eye, 2 * eye, 2 * eye), Palette::white);
        QPainterPath mouth;
        if (s == 4) {
            f->addEllipse(QRectF(-13, 10, 26, 26), Palette::white);
            continue;
        }
        const double bend = s == 1 ? 14 : s == 2 ? 0 : -12;  // a smile, flat, then turned down
        mouth.moveTo(-20, 20);
        mouth.quadTo(0, 20 + 2 * bend, 20, 20);
        f->addPath(Kit::stroked(mouth, 7), Palette::white);
    }
    return v;
}

// A game view; `label` fills one box label's states.
View* gameView(const QString& title, int labelStates, const std::function<void(View&, int)>& label)
{
    auto* v = new View;
    // The view's extent: its origin is its centre.
    v->add(new Extent(QRectF(-gameSize.width() / 2, -gameSize.height() / 2, gameSize.width(), gameSize.height())));

    // Header: the face, the title, the score, centred over the boxes; the top right corner
    // stays free for the quit button.
    auto* bureau = v->add(new View(QStringLiteral("bureau")));
    Shape* faceCard = bureau->add(Kit::card(QStringLiteral("fond"), QSizeF(150, 150), Palette::white, 30));
    faceCard->setPos(-75, -75);
    faceCard->setShadow(stillShadow);
    bureau->add(visage());
    bureau->setPos(-380, -240);
    v->add(Kit::label(QStringLiteral("titre"), title, 40, Palette::white, QSizeF(480, 60)))->setPos(-280, -270);
    Shape* scoreCard = v->add(Kit::card(QStringLiteral("carteScore"), QSizeF(200, 150), Palette::white, 30));
    scoreCard->setPos(230, -315);
    scoreCard->setShadow(stillShadow);
    v->add(Kit::label(QStringLiteral("titreScore"), QStringLiteral("Score"), 28, Palette::grey, QSizeF(200, 40)))
        ->setPos(230, -305);
    v->add(Kit::label(QStringLiteral("scoreT"), QStringLiteral("0"), 64, Palette::band, QSizeF(200, 90)))
        ->setPos(230, -265);

    // The runway and, under it, the boxes; `masque` covers both, so that a drop falls in view.
    v->add(Kit::card(QStringLiteral("piste"), QSizeF(1000, 116), runwayGrey, 58))->setPos(-470, -81);
    v->add(new Shape(QStringLiteral("masque")))->addRect(QRectF(-470, -81, 1000, 416), Palette::white);
    for (int i = 0; i < 4; ++i) {
        Shape* b = v->add(Kit::card(QStringLiteral("b%1").arg(i + 1), QSizeF(200, 170), Palette::white, 26));
        b->setPos(columns[i] - 100, 160);
        b->setShadow(stillShadow);
        auto* e = v->add(new View(QStringLiteral("etiquette%1").arg(i + 1)));
        e->setStateCount(labelStates);
        for (int s = 1; s <= labelStates; ++s)
            label(*e, s);
        e->setPos(columns[i], 100);
    }

    // The end panel, at its place at y 0.
    auto* bilan = v->add(new View(QStringLiteral("bilan")));
    const QSizeF size(720, 440);
    const QPointF tl(-size.width() / 2, -size.height() / 2);
    Shape* card = bilan->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40));
    card->setPos(tl);
    card->setShadow(stillShadow);
    bilan->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Partie terminée"), 52, Palette::red,
                          QSizeF(size.width() - 80, 70)))
        ->setPos(tl + QPointF(40, 30));
    bilan->add(Kit::paragraph(QStringLiteral("sortie"), QString(), 34, Palette::band, QSizeF(size.width() - 100, 100)))
        ->setPos(tl + QPointF(50, 110));
    bilan->add(Kit::label(QStringLiteral("titreScore"), QStringLiteral("Score :"), 36, Palette::grey, QSizeF(180, 60),
                          Qt::AlignRight | Qt::AlignVCenter))
        ->setPos(-190, 5);
    bilan->add(Kit::label(QStringLiteral("score"), QStringLiteral("0"), 48, Palette::blue, QSizeF(180, 60),
                          Qt::AlignLeft | Qt::AlignVCenter))
        ->setPos(10, 5);
    const QSizeF bt(260, 90);
    bilan->add(Kit::pillButton(QStringLiteral("bt01"), QStringLiteral("Niveaux"), bt, Palette::grey))
        ->setPos(-bt.width() - 20, size.height() / 2 - 40 - bt.height());
    bilan->add(Kit::pillButton(QStringLiteral("bt02"), QStringLiteral("Rejouer"), bt, Palette::green))
        ->setPos(20, size.height() / 2 - 40 - bt.height());
    return v;
}

View* game24()
{
    static const QStringList texts = {
        QStringLiteral("inférieure à 1"),   QStringLiteral("entre 1 et 2"),     QStringLiteral("entre 2 et 3"),
        QStringLiteral("inférieure à 0,5"), QStringLiteral("entre 0,5 et 1"),   QStringLiteral("supérieure à 3"),
        QStringLiteral("entre 1 et 1,5"),   QStringLiteral("entre 1,5 et 2"),   QStringLiteral("supérieure à 2"),
    };
    return gameView(QStringLiteral("Fractions glissantes : encadrer"), 9, [](View& e, int s) {
        e.add(Kit::label(QStringLiteral("val"), texts[s - 1], 27, Palette::white, QSizeF(200, 60)), {s})
            ->setPos(-100, -30);
    });
}

View* gameJ3()
{
    // State: the target shown, or none for the other fractions' label (state 6).
    static const std::map<int, std::pair<int, int>> targets = {{1, {1, 2}}, {3, {1, 4}}, {5, {3, 4}},
                                                               {7, {3, 5}}, {8, {2, 3}}, {9, {5, 7}}};
    return gameView(QStringLiteral("Fractions glissantes : fractions égales"), 9, [](View& e, int s) {
        auto* state = e.add(new View(QStringLiteral("val")), {s});
        const auto it = targets.find(s);
        if (it == targets.end()) {
            if (s == 6)
                state->add(Kit::label(QStringLiteral("autres"), QStringLiteral("Autres fractions"), 30, Palette::white,
                                      QSizeF(210, 60)))
                    ->setPos(-105, -30);
            return;
        }
        stackedTerms(state, QString::number(it->second.first), QString::number(it->second.second),
                     QStringLiteral("num"), QStringLiteral("deno"), 28, 60, Palette::white);
    });
}

}  // namespace

void registerSlidingGameViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu24"), menu24);
    f.add(QStringLiteral("Menu39"), menu39);
    f.add(QStringLiteral("Game24"), game24);
    f.add(QStringLiteral("GameJ3"), gameJ3);
    f.add(QStringLiteral("NumberJ3"), numberJ3);
}
