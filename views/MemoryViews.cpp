#include "platform/Shape.h"
#include "views/Builders.h"
#include "views/PanelKit.h"
#include "views/ViewFactory.h"

#include <QPainter>

#include <cmath>
#include <future>
#include <memory>

// The views of the two memory games: their level screens, the band, the cards and the end
// panel.

namespace {

const QColor titleViolet{0x7B, 0x5C, 0xC9};
const QColor pillDark{0x5C, 0x5A, 0x67};
const QColor faceInk{0x4A, 0x48, 0x56};
const QSizeF sideSize(168, 224);

void clipBackPatterns();

View* menuMemory(const QString& title, const QString& description)
{
    clipBackPatterns();  // while the pupil chooses a level
    return Kit::gameLevelScreen(QSizeF(1000, 600), -210, title, titleViolet, description);
}

View* menu77()
{
    return menuMemory(QStringLiteral("Le mémo des nombres mixtes"),
                      QStringLiteral("Retourne les cartes deux par deux : associe chaque fraction décimale "
                                     "au même nombre écrit avec sa partie entière."));
}

View* menu78()
{
    return menuMemory(QStringLiteral("Le mémo des écritures décimales"),
                      QStringLiteral("Retourne les cartes deux par deux : associe chaque fraction décimale "
                                     "à son écriture décimale."));
}

// The band: the counts stand left of the middle, the chronometer right of it, clear of the
// quit button at the stage's right end.
View* bandeau77()
{
    const double h = 100;
    View* v = Kit::gameBand(h, 230);
    const QSizeF pill(150, 84);
    auto count = [&](const QString& name, const QString& caption, double centreX) {
        const QPointF at(centreX - pill.width() / 2, (h - pill.height()) / 2);
        v->add(Kit::card(name + QStringLiteral("Cadre"), pill, pillDark, 22))->setPos(at);
        v->add(Kit::label(name + QStringLiteral("Titre"), caption, 20, Palette::grey, QSizeF(pill.width(), 28)))
            ->setPos(at + QPointF(0, 6));
        v->add(Kit::label(name, QStringLiteral("0"), 40, Palette::white, QSizeF(pill.width(), 48)))
            ->setPos(at + QPointF(0, 32));
    };
    count(QStringLiteral("coups"), QStringLiteral("Coups"), -500);
    count(QStringLiteral("erreurs"), QStringLiteral("Erreurs"), -330);
    count(QStringLiteral("paires"), QStringLiteral("Paires"), -160);
    return v;
}

// One side of a card, drawn from a picture of its children made once: a turning card then
// costs a transformed blit a frame, never a new layout of its texts. The picture is made again
// when the game says the side changed (contentChanged) or when it is shown larger than drawn.
class CardSide : public View {
public:
    CardSide(const QString& name, const QRectF& rect) : View(name), rect_(rect) {}

    void contentChanged() override
    {
        picture_ = QImage();
        View::contentChanged();
    }

    // Its children only describe the drawing; the stage never paints them itself.
    void seal()
    {
        const QList<QGraphicsItem*> children = childItems();
        std::vector<QGraphicsItem*> stack(children.begin(), children.end());
        while (!stack.empty()) {
            QGraphicsItem* it = stack.back();
            stack.pop_back();
            it->setFlag(ItemHasNoContents);
            for (QGraphicsItem* c : it->childItems())
                stack.push_back(c);
        }
    }

protected:
    QRectF contentRect() const override { return rect_; }
    bool drawsDescendants() const override { return !drawing_; }
    void paintContent(QPainter* p) override
    {
        if (drawing_)
            return;
        // The vertical scale: a turn about the vertical axis leaves it as it is. Drawn at the
        // scale shown, so that a card lying still is a plain blit; a found pair's growth is
        // drawn from the same picture.
        const QTransform w = p->worldTransform();
        const double s = std::max(0.05, std::hypot(w.m21(), w.m22()));
        if (picture_.isNull() || s > pictureScale_ * 1.3 || s < pictureScale_ / 1.3)
            draw(std::min(s, 8.0));
        p->setRenderHint(QPainter::SmoothPixmapTransform, w.type() > QTransform::TxTranslate);
        p->drawImage(rect_, picture_);
    }

private:
    void draw(double scale)
    {
        const QSize size(int(std::ceil(rect_.width() * scale)), int(std::ceil(rect_.height() * scale)));
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        QPainter ip(&picture_);
        ip.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        ip.scale(scale, scale);
        ip.translate(-rect_.topLeft());
        drawing_ = true;
        renderTree(&ip);
        drawing_ = false;
        pictureScale_ = scale;
    }

    QRectF rect_;
    QImage picture_;
    double pictureScale_ = 0;
    bool drawing_ = false;
};

const QRectF sideRect(-sideSize.width() / 2, 0, sideSize.width(), sideSize.height());
// The card as drawn on its side, room left under it for its flat shadow.
const QRectF cardRect = sideRect.adjusted(2, 2, -2, -6);

// A flat shadow under the card, a little down: cards never carry a blurred one.
void drawCardBackground(Shape* bg, const QColor& colour)
{
    bg->addRoundedRect(cardRect.translated(0, 4), 18, QColor(0x3A, 0x38, 0x44), {}, 0, 0.35);
    bg->addRoundedRect(cardRect, 18, colour);
}

void sideBackground(View* side, const QColor& colour)
{
    drawCardBackground(side->add(new Shape(QStringLiteral("fond"))), colour);
}

// The ten back designs: a colour and a pattern each, clipped to the card.
const std::array<QColor, 10> backColours{
    Palette::blue,   Palette::orange, Palette::green,          Palette::violet, Palette::red,
    QColor(0x4D, 0xB6, 0xAC), QColor(0x48, 0xC0, 0x85), QColor(0xE8, 0x6A, 0xA6), QColor(0x3F, 0x8E, 0xD8), QColor(0xE0, 0xA8, 0x30)};

QPainterPath drawBackPattern(int design)
{
    const QRectF& r = cardRect;
    QPainterPath p;
    const int kind = (design - 1) % 5;
    const double step = 28;
    for (double x = r.left() - r.height(); x < r.right() + r.height(); x += step) {
        for (double y = r.top(); y < r.bottom() + step; y += step) {
            switch (kind) {
            case 0:  // dots
                p.addEllipse(QPointF(x + r.height() + step / 2, y), 5, 5);
                break;
            case 1:  // diamonds
                p.moveTo(x + r.height(), y - 7);
                p.lineTo(x + r.height() + 7, y);
                p.lineTo(x + r.height(), y + 7);
                p.lineTo(x + r.height() - 7, y);
                p.closeSubpath();
                break;
            case 2:  // small squares
                p.addRect(QRectF(x + r.height() - 4, y - 4, 8, 8));
                break;
            case 3:  // rings
                p.addEllipse(QPointF(x + r.height(), y), 9, 9);
                p.addEllipse(QPointF(x + r.height(), y), 5, 5);
                break;
            default:
                break;
            }
        }
        if (kind == 4) {  // diagonal stripes
            QPainterPath band;
            band.moveTo(x, r.bottom());
            band.lineTo(x + 10, r.bottom());
            band.lineTo(x + 10 + r.height(), r.top());
            band.lineTo(x + r.height(), r.top());
            band.closeSubpath();
            p.addPath(band);
        }
    }
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(14, 14, -14, -14), 10, 10);
    return p.intersected(clip);
}

// Every card of a game shows the same back: each design's pattern is clipped once, one after
// the other on a thread of their own from the moment a game's panel is made, so that the frame
// that deals the cards does not wait for them.
std::array<std::shared_future<QPainterPath>, backColours.size()>& backPatterns()
{
    static std::array<std::shared_future<QPainterPath>, backColours.size()> clipped;
    return clipped;
}

void clipBackPatterns()
{
    static std::future<void> clipping;
    if (clipping.valid())
        return;
    auto promises = std::make_shared<std::array<std::promise<QPainterPath>, backColours.size()>>();
    for (size_t i = 0; i < promises->size(); ++i)
        backPatterns()[i] = (*promises)[i].get_future().share();
    clipping = std::async(std::launch::async, [promises] {
        for (size_t i = 0; i < promises->size(); ++i)
            (*promises)[i].set_value(drawBackPattern(int(i + 1)));
    });
}

const QPainterPath& backPattern(int design)
{
    clipBackPatterns();
    return backPatterns()[size_t(design - 1)].get();
}

View* dos()
{
    auto* side = new CardSide(QStringLiteral("dos"), sideRect);
    side->setStateCount(10);
    auto* bg = side->add(new Shape(QStringLiteral("fond")));
    auto* motif = side->add(new Shape(QStringLiteral("motif")));
    const double d = 78;
    side->add(new Shape(QStringLiteral("pastille")))
        ->addEllipse(QRectF(-d / 2, sideSize.height() / 2 - d / 2, d, d), Palette::white);
    side->add(Kit::label(QStringLiteral("val"), QStringLiteral("1"), 38, Palette::band, QSizeF(d, d)))
        ->setPos(-d / 2, sideSize.height() / 2 - d / 2);
    // Drawn for the state shown only: the game sets one design for all its cards.
    side->onState = [bg, motif](View&, int design) {
        design = std::clamp(design, 1, 10);
        const QColor c = backColours[size_t(design - 1)];
        bg->clear();
        drawCardBackground(bg, c);
        motif->clear();
        motif->addPath(backPattern(design), c.lighter(125));
    };
    side->onState(*side, 1);
    side->seal();
    return side;
}

// State 1 of a face: a fraction, `num` over `barre` over `deno`, centred by the game.
void fractionState(View* face)
{
    const double px = 46, mid = sideSize.height() / 2;
    face->add(Kit::label(QStringLiteral("num"), QString(), px, faceInk), {1})->setY(mid - px * 1.35);
    face->add(new Shape(QStringLiteral("barre")), {1})->addRoundedRect(QRectF(0, mid - 2.5, 60, 5), 2.5, faceInk);
    face->add(Kit::label(QStringLiteral("deno"), QString(), px, faceInk), {1})->setY(mid + px * 0.12);
}

View* faceOf(const std::function<void(View*)>& secondState)
{
    auto* face = new CardSide(QStringLiteral("face"), sideRect);
    face->setStateCount(2);
    sideBackground(face, Palette::white);
    fractionState(face);
    secondState(face);
    face->seal();
    return face;
}

// A card with two sides, its origin at its top middle so that it turns about its middle.
View* cardWith(View* face)
{
    auto* v = new View;
    v->add(face);
    v->add(dos());
    v->setMouseChildren(false);
    v->setHandCursor(true);
    return v;
}

// State 2: a mixed number, laid out by the game (`entier`, `plus`, `num` over `trait` over `deno`).
View* card()
{
    return cardWith(faceOf([](View* face) {
        const double px = 32, mid = sideSize.height() / 2;
        face->add(Kit::label(QStringLiteral("entier"), QString(), 46, faceInk), {2})->setY(mid - 30);
        face->add(Kit::label(QStringLiteral("plus"), QStringLiteral("+"), 40, faceInk), {2})->setY(mid - 27);
        face->add(Kit::label(QStringLiteral("num"), QString(), px, faceInk), {2})->setY(mid - px * 1.35);
        face->add(new Shape(QStringLiteral("trait")), {2})->addRoundedRect(QRectF(0, mid - 2, 60, 4), 2, faceInk);
        face->add(Kit::label(QStringLiteral("deno"), QString(), px, faceInk), {2})->setY(mid + px * 0.12);
    }));
}

// State 2: a decimal writing in one text.
View* card78()
{
    return cardWith(faceOf([](View* face) {
        const QSizeF box(sideSize.width() - 16, 80);
        face->add(Kit::label(QStringLiteral("decimal"), QString(), 50, faceInk, box), {2})
            ->setPos(-box.width() / 2, sideSize.height() / 2 - box.height() / 2);
    }));
}

// The end panel, centred on its origin: the points counted up, then three choices.
View* finExoMemory()
{
    const QSizeF size(600, 420);
    auto* v = new View;
    // A still card: its shadow is blurred once.
    v->add(Kit::card(QStringLiteral("fond"), size, Palette::white, 40))
        ->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
    v->add(Kit::label(QStringLiteral("titre"), QStringLiteral("Bravo, toutes les paires sont trouvées !"), 34,
                      Palette::green, QSizeF(size.width() - 60, 50)))
        ->setPos(30, 30);
    v->add(Kit::label(QStringLiteral("legende"), QStringLiteral("Tes points"), 28, Palette::grey,
                      QSizeF(size.width(), 40)))
        ->setY(104);
    v->add(Kit::label(QStringLiteral("scoreT"), QStringLiteral("0"), 96, Palette::band, QSizeF(440, 120)))
        ->setPos(80, 150);

    Kit::endButtons(v, size.width(), 324, QStringLiteral("Rejouer"));
    return Kit::centred(v);
}

}  // namespace

void registerMemoryViews(ViewFactory& f)
{
    f.add(QStringLiteral("Menu77"), menu77);
    f.add(QStringLiteral("Menu78"), menu78);
    f.add(QStringLiteral("Bandeau77"), bandeau77);
    f.add(QStringLiteral("Card"), card);
    f.add(QStringLiteral("Card78"), card78);
    f.add(QStringLiteral("FinExoMemory"), finExoMemory);
}
