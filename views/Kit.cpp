/*
 * Builds the exercise views' widgets in code from View, Shape and TextField objects: cards,
 * buttons, text, keypads, choice boxes, sliders and pictograms. The builders return a freshly
 * allocated object, with named children such as "fond" and "val" through which later code can
 * reach a part to recolour or refill it. Larger widgets are put together from label(), card(),
 * key() and iconIn(). The icon functions draw into a Shape handed to them, in a square of side d
 * starting at the origin, and pass their lines through stroked() to get fillable outlines.
 */
#include "views/Kit.h"

#include "platform/Shape.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>

#include <memory>

namespace Kit {

TextField* label(const QString& name, const QString& text, double px, const QColor& color, const QSizeF& box,
                 Qt::Alignment align)
{
    auto* t = new TextField(name);
    t->setFontSize(px);
    t->setColor(color);
    t->setAlignment(align);
    // QSizeF::isEmpty() is true as soon as either side is zero or negative, so a box with a width
    // but no height also gives a self-sizing field.
    if (box.isEmpty())
        t->setAutoSize(true);
    else
        t->setBox(box);
    t->setText(text);
    return t;
}

Shape* card(const QString& name, const QSizeF& size, const QColor& color, double radius)
{
    auto* s = new Shape(name);
    reshapeCard(*s, size, color, radius);
    return s;
}

// Redraws an existing card in place, so whoever holds the Shape can change its size or colour
// without replacing it. The top left corner stays at the shape's own origin.
void reshapeCard(Shape& card, const QSizeF& size, const QColor& color, double radius)
{
    card.clear();
    card.addRoundedRect(QRectF(QPointF(0, 0), size), radius, color);
}

View* pillButton(const QString& name, const QString& text, const QSizeF& size, const QColor& color,
                 const QColor& textColor)
{
    auto* b = new View(name);
    // A radius of half the height turns both ends into half circles: a 200 by 50 button gets a
    // radius of 25.
    b->add(card(QStringLiteral("fond"), size, color, size.height() / 2));
    b->add(label(QStringLiteral("val"), text, size.height() * 0.42, textColor, size));
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

namespace {
// Greedy word wrap: as many words on each line as the width takes. French puts a space before
// ":", ";", "!" and "?", which must never begin a line: they stay with the word before.
QStringList wrapWords(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    // Line breaks in the text are kept, and an empty line between two of them comes out as an
    // empty line. Each piece is wrapped by itself.
    for (const QString& given : text.split(QLatin1Char('\n'))) {
        QStringList words;
        for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            static const QString tied = QStringLiteral(":;!?");
            // A lone mark is glued to the word before it, space included, so "Fini ?" is measured
            // and moved as one word. A mark that opens the piece has no word before it and stands
            // alone.
            if (!words.isEmpty() && word.size() == 1 && tied.contains(word[0]))
                words.last() += QLatin1Char(' ') + word;
            else
                words << word;
        }
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line lets a word wider than the width take a line of its own
            // instead of leaving a blank line before it. paragraph() notices such a word when it
            // measures the widest line.
            if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}
}  // namespace

// Fits the text to the box by trying sizes from px down in steps of 5%, wrapping again at each
// one. With px 40 and minPx 37 it tries 40, 38 and 37. At minPx the text is kept even if it still
// overflows, so minPx must be above zero for the loop to have a floor it can reach.
TextField* paragraph(const QString& name, const QString& text, double px, const QColor& color, const QSizeF& box,
                     Qt::Alignment align, double minPx)
{
    auto* t = label(name, QString(), px, color, box, align);
    for (double size = px;; size = std::max(minPx, size * 0.95)) {
        t->setFontSize(size);
        // The metrics must be taken after setFontSize(), since the wrapping depends on the font of
        // this pass.
        const QFontMetricsF fm(t->font());
        const QStringList lines = wrapWords(text, fm, box.width());
        double widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, fm.horizontalAdvance(l));
        t->setText(lines.join(QLatin1Char('\n')));
        // The width is checked as well as the height because a single long word can overflow
        // sideways while the lines fit in height.
        if (size <= minPx || (widest <= box.width() && fm.lineSpacing() * double(lines.size()) <= box.height()))
            break;
    }
    return t;
}

// The icon callback receives the full diameter and draws from the same origin as the disc, so its
// fractions of d are fractions of the button.
View* roundButton(const QString& name, double diameter, const QColor& color,
                  const std::function<void(Shape&, double)>& icon)
{
    auto* b = new View(name);
    auto* fond = b->add(new Shape(QStringLiteral("fond")));
    fond->addEllipse(QRectF(0, 0, diameter, diameter), color);
    auto* pict = b->add(new Shape(QStringLiteral("icone")));
    icon(*pict, diameter);
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

// Unlike pillButton(), this sets neither the hand cursor nor the mouse handling of its children.
// The caption starts white, and keyPlate() recolours it for pale keys.
View* key(const QString& name, const QString& text, const QSizeF& size, const QColor& color)
{
    auto* k = new View(name);
    k->add(card(QStringLiteral("fond"), size, color, std::min(size.width(), size.height()) * 0.22));
    k->add(label(QStringLiteral("val"), text, size.height() * 0.5, Palette::white, size));
    return k;
}

// The bar is centred on y = 0 and starts at x = 0; the two texts start empty, for the caller to
// fill and place across the bar. With px 40 the bar is 3.2 thick, the numerator sits at y = -54
// and the denominator at 4.8. Below px 25 the bar keeps its minimum thickness of 2.
View* fraction(const QString& name, double px, const QColor& color, double barWidth)
{
    auto* f = new View(name);
    auto* num = f->add(label(QStringLiteral("num"), QString(), px, color));
    auto* barre = f->add(new Shape(QStringLiteral("barre")));
    const double thick = std::max(2.0, px * 0.08);
    barre->addRoundedRect(QRectF(0, -thick / 2, barWidth, thick), thick / 2, color);
    auto* deno = f->add(label(QStringLiteral("deno"), QString(), px, color));
    num->setPos(0, -px * 1.35);
    deno->setPos(0, px * 0.12);
    return f;
}

// Turns a line into the outline of its stroke, which can then be filled with a plain colour. The
// stroke reaches w / 2 beyond the path on every side, round ends included: iconCross() draws from
// 0.32 to 0.68 with a width of 0.1 and so covers 0.27 to 0.73.
QPainterPath stroked(const QPainterPath& p, double w)
{
    QPainterPathStroker s;
    s.setWidth(w);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(p);
}

void iconCross(Shape& s, double d, const QColor& c)
{
    QPainterPath p;
    p.moveTo(d * 0.32, d * 0.32);
    p.lineTo(d * 0.68, d * 0.68);
    p.moveTo(d * 0.68, d * 0.32);
    p.lineTo(d * 0.32, d * 0.68);
    s.addPath(stroked(p, d * 0.1), c);
}

void iconCheck(Shape& s, double d, const QColor& c)
{
    QPainterPath p;
    p.moveTo(d * 0.28, d * 0.52);
    p.lineTo(d * 0.44, d * 0.68);
    p.lineTo(d * 0.73, d * 0.34);
    s.addPath(stroked(p, d * 0.1), c);
}

void iconArrow(Shape& s, double d, const QColor& c)
{
    QPainterPath p;
    p.moveTo(d * 0.22, d * 0.5);
    // The shaft stops at 0.76, just short of the tip at 0.78, so its round end stays within the
    // head.
    p.lineTo(d * 0.76, d * 0.5);
    p.moveTo(d * 0.54, d * 0.28);
    p.lineTo(d * 0.78, d * 0.5);
    p.lineTo(d * 0.54, d * 0.72);
    s.addPath(stroked(p, d * 0.12), c);
}

void iconPower(Shape& s, double d, const QColor& c)
{
    QPainterPath arc;
    const QRectF r(d * 0.27, d * 0.29, d * 0.46, d * 0.46);
    // Qt counts angles counterclockwise from three o'clock, so 300 degrees from 120 end at 60 and
    // leave a 60 degree gap at the top for the bar. Without arcMoveTo(), arcTo() would first draw
    // a line from the path's origin to the start of the arc.
    arc.arcMoveTo(r, 120);
    arc.arcTo(r, 120, 300);
    QPainterPath bar;
    bar.moveTo(d * 0.5, d * 0.22);
    bar.lineTo(d * 0.5, d * 0.5);
    s.addPath(stroked(arc, d * 0.085), c);
    s.addPath(stroked(bar, d * 0.085), c);
}

}  // namespace Kit

// ------------------------------------------------------------------ pieces of the exercise views

namespace Kit {

namespace {
const QColor trackColor{0xE4, 0xE3, 0xEA};
const QColor plateColor{0xE9, 0xE8, 0xEF};

// A pictogram centred in a box of the given size, drawn in a square of side d.
Shape* iconIn(const QSizeF& box, double d, const std::function<void(Shape&, double)>& icon)
{
    auto* s = new Shape(QStringLiteral("icone"));
    icon(*s, d);
    s->setPos(box.width() / 2 - d / 2, box.height() / 2 - d / 2);
    return s;
}
}  // namespace

// Moves the children, not the view, so that the middle of the content falls on the view's origin.
// It must run once all children are in place: one added later is not shifted.
View* centred(View* v)
{
    const QPointF c = v->localBounds().center();
    for (View* child : v->childViews())
        child->setPos(child->pos() - c);
    return v;
}

// Lays five orange stars, "s1" to "s5", over five pale slots, "g1" to "g5". The orange ones start
// at 0.4 of their size, so the slots show around them. Positions run from -124 to 124 in steps of
// 62, with the third star on the origin.
View* fiveStars()
{
    static const QColor slot{0xEC, 0xEB, 0xF1};
    auto* stars = new View(QStringLiteral("fiveStars"));
    const double starSize = 47, pitch = 62;
    for (int k = 1; k <= 5; ++k)
        stars->add(star(QStringLiteral("g%1").arg(k), starSize, slot))->setX((k - 3) * pitch);
    for (int k = 1; k <= 5; ++k) {
        Shape* s = stars->add(star(QStringLiteral("s%1").arg(k), starSize, Palette::orange));
        s->setX((k - 3) * pitch);
        s->setScaleXY(0.4);
    }
    return stars;
}

// The star is centred on its own origin, so setting its position places its middle.
Shape* star(const QString& name, double size, const QColor& color)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 0.5 : 1.0;
        // Ten points, 36 degrees apart, alternate between the outer and the inner radius. Since y
        // grows downwards, -90 degrees puts the first tip at the top.
        const double a = (-90 + 36 * i) * M_PI / 180;
        const QPointF at(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            p.moveTo(at);
        else
            p.lineTo(at);
    }
    p.closeSubpath();
    // Rounded tips: the outline stroked with round joins, the stroke inside the size.
    const double round = size * 0.12;
    const QRectF b = p.boundingRect();
    QTransform t;
    // QTransform applies the last call first: the path is centred, then scaled. The scaled box is
    // smaller than the size by one stroke width, which the stroke gives back. For size 47 the
    // stroke is 5.64, the inner star spans 41.36, and 2.82 on each side makes 47 again.
    t.scale((size - round) / b.width(), (size - round) / b.height());
    t.translate(-b.center().x(), -b.center().y());
    const QPainterPath inner = t.map(p);
    auto* s = new Shape(name);
    // The stroke covers just a band along the edge, so it is united with the inner star to fill
    // the middle.
    s->addPath(stroked(inner, round).united(inner), color);
    return s;
}

// A pill with its icon at the left and its text in the remaining width. At 200 by 50 the icon is
// 40 wide at x = 15, and the text box runs from 55 to 185. The width must exceed 1.4 times the
// height, or no room is left for the text.
View* iconButton(const QString& name, const QString& text, const QSizeF& size, const QColor& color,
                 const std::function<void(Shape&, double)>& icon)
{
    auto* b = new View(name);
    b->add(card(QStringLiteral("fond"), size, color, size.height() / 2));
    const double d = size.height() * 0.8;
    const double inset = size.height() * 0.3;
    auto* pict = b->add(iconIn(QSizeF(d, size.height()), d, icon));
    pict->setX(inset);
    const QSizeF box(size.width() - inset - d - inset, size.height());
    auto* val = b->add(label(QStringLiteral("val"), text, size.height() * 0.42, Palette::white, box));
    // Text width grows roughly in proportion to font size, so one scaling is enough: text 156 wide
    // in a box of 130 goes from 21 to 17.5.
    if (val->textWidth() > box.width())
        val->setFontSize(val->fontSize() * box.width() / val->textWidth());
    val->setX(inset + d);
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

// A ring centred on the view's origin: the coloured disc "roue" lies over the grey one, and the
// white "centre" covers the inside of both. "masque" is left empty here; what is drawn in it
// decides how much of "roue" shows.
View* counter(const QString& name)
{
    const double r = counterRadius;
    const QRectF disc(-r, -r, 2 * r, 2 * r);
    auto* c = new View(name);
    c->add(new Shape(QStringLiteral("fond")))->addEllipse(disc, trackColor);
    auto* roue = c->add(new Shape(QStringLiteral("roue")));
    roue->addEllipse(disc, Palette::counterEmpty);
    auto* masque = c->add(new Shape(QStringLiteral("masque")));
    roue->setMask(masque);
    const double hub = r * 0.74;
    c->add(new Shape(QStringLiteral("centre")))->addEllipse(QRectF(-hub, -hub, 2 * hub, 2 * hub), Palette::white);
    // The text box fits inside the white hub: for r = 50 the hub radius is 37, and the corners of
    // the 59.2 by 37 box are about 35 from the centre.
    const QSizeF box(hub * 1.6, hub);
    c->add(label(QStringLiteral("val"), QString(), r * 0.48, Palette::band, box))
        ->setPos(-box.width() / 2, -box.height() / 2);
    return c;
}

namespace {
// Keys laid on a plate, row by row; a slot's span counts columns, and a span of `rowsDown`
// rows makes a tall key.
struct Slot {
    // Serves as the key's view name and, without its first letter, as its caption: "t7" shows 7.
    // keyPlate() gives "tMoins", "tVirgule", "tDelete" and "tValide" a sign or an icon instead.
    QString name;
    int span = 1;
    int rowsDown = 1;
};

View* keyPlate(const QString& name, const std::vector<std::vector<Slot>>& rows, int columns)
{
    const QSizeF keySize(96, 80);
    const double gap = 12, pad = 16;
    auto* kp = new View(name);
    // Gaps lie between keys and the padding lies outside them: three columns and four rows give
    // 344 by 388. At least one row is expected.
    const QSizeF plate(2 * pad + columns * keySize.width() + (columns - 1) * gap,
                       2 * pad + double(rows.size()) * keySize.height() + double(rows.size() - 1) * gap);
    kp->add(card(QStringLiteral("plaque"), plate, plateColor, 28));
    for (size_t r = 0; r < rows.size(); ++r) {
        // Columns are counted afresh in every row, and nothing reserves the cells under a tall
        // key. A tall key must therefore stand at the end of its row, with the rows below it kept
        // shorter.
        int col = 0;
        for (const Slot& s : rows[r]) {
            // A key that spans several cells also takes the gaps between them: two columns make
            // 204, two rows 172.
            const QSizeF size(s.span * keySize.width() + (s.span - 1) * gap,
                              s.rowsDown * keySize.height() + (s.rowsDown - 1) * gap);
            const bool del = s.name == QLatin1String("tDelete"), ok = s.name == QLatin1String("tValide");
            QString text = s.name.mid(1);
            if (s.name == QLatin1String("tMoins"))
                text = QStringLiteral("\u00B1");
            else if (s.name == QLatin1String("tVirgule"))
                text = QStringLiteral(",");
            else if (del || ok)
                text.clear();
            View* k = kp->add(key(s.name, text, size, del ? Palette::red : ok ? Palette::fieldRight : Palette::white));
            // key() writes its caption in white, which would vanish on a white key.
            k->childAs<TextField>(u"val")->setColor(del || ok ? Palette::white : Palette::band);
            if (del || ok) {
                // Both icon functions have the same signature, so one pointer can hold either. The
                // lambda fixes the colour and leaves the two arguments that iconIn() passes.
                auto* icon = del ? iconBackspace : iconCheck;
                const double side = std::min(size.width(), size.height()) * 0.8;
                k->add(iconIn(size, side, [icon](Shape& sh, double d) { icon(sh, d, Palette::white); }));
            }
            // Half a gap on each side lets the margins of neighbouring keys meet without
            // overlapping.
            k->setHitMargin(gap / 2);
            k->setPos(pad + col * (keySize.width() + gap), pad + double(r) * (keySize.height() + gap));
            col += s.span;
        }
    }
    return centred(kp);
}
}  // namespace

View* keypad(const QString& name, bool withValidate, bool withComma, bool withMinus)
{
    // Rows of keys by name with their column spans, three columns wide; 0 takes what is left
    // of its row, and the delete key moves down when both extra keys are there.
    std::vector<std::vector<Slot>> rows;
    for (int first : {7, 4, 1})
        rows.push_back({{QStringLiteral("t%1").arg(first)}, {QStringLiteral("t%1").arg(first + 1)},
                        {QStringLiteral("t%1").arg(first + 2)}});
    std::vector<Slot> fourth, fifth;
    if (withMinus)
        fourth.push_back({QStringLiteral("tMoins")});
    if (withComma)
        fourth.push_back({QStringLiteral("tVirgule")});
    fourth.push_back({QStringLiteral("t0")});
    // The count includes 0 itself and must be taken before delete is added. With no extra key, 0
    // spans two columns beside delete; with one, it spans one; with both, the row is already full
    // and delete goes to the fifth row.
    fourth.back().span = std::max(1, 3 - int(fourth.size()));
    (fourth.size() < 3 ? fourth : fifth).push_back({QStringLiteral("tDelete")});
    if (withValidate)
        fifth.push_back({QStringLiteral("tValide")});
    if (!fifth.empty())
        fifth.back().span = 4 - int(fifth.size());
    rows.push_back(fourth);
    if (!fifth.empty())
        rows.push_back(fifth);
    return keyPlate(name, rows, 3);
}

// The second row has six keys for seven columns, which leaves the last column free for the tall
// validate key that starts in the first row.
View* wideSignedKeypad(const QString& name)
{
    auto digit = [](int n) { return Slot{QStringLiteral("t%1").arg(n)}; };
    return keyPlate(name,
                    {{digit(1), digit(2), digit(3), digit(4), digit(5), {QStringLiteral("tMoins")},
                      {QStringLiteral("tValide"), 1, 2}},
                     {digit(6), digit(7), digit(8), digit(9), digit(0), {QStringLiteral("tDelete")}}},
                    7);
}

namespace {
// A row of three coloured choices under a caption; each button lies under its label.
View* choiceBox(const QString& name, const QString& caption, const QStringList& buttons, const QStringList& labels,
                const QStringList& texts)
{
    const QSizeF chip(100, 76);
    const double gap = 18;
    const double w = 3 * chip.width() + 2 * gap;
    auto* box = new View(name);
    box->add(label(QStringLiteral("titre"), caption, 28, Palette::band, QSizeF(w, 40)));
    for (int i = 0; i < 3; ++i) {
        const QPointF at(i * (chip.width() + gap), 52);
        box->add(card(buttons[i], chip, Palette::grey, 22))->setPos(at);
        box->add(label(labels[i], texts[i], 38, Palette::white, chip))->setPos(at);
    }
    return centred(box);
}
}  // namespace

View* questionBox()
{
    return choiceBox(QStringLiteral("boxQuestions"), QStringLiteral("Nombre de questions"),
                     {QStringLiteral("q05"), QStringLiteral("q10"), QStringLiteral("q20")},
                     {QStringLiteral("t05"), QStringLiteral("t10"), QStringLiteral("t20")},
                     {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20")});
}

// The labels "t1" to "t3" have the same names as digit keys of keypad(), so a name identifies one
// of them just within its own box.
View* levelBox()
{
    return choiceBox(QStringLiteral("boxNiveaux"), QStringLiteral("Niveau"),
                     {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")},
                     {QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")},
                     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
}

// The field does its own wrapping at a fixed size of 26, whereas paragraph() breaks the lines
// itself and shrinks the text to fit.
TextField* levelInfo(const QSizeF& box, const QString& text)
{
    auto* t = label(QStringLiteral("txt_infoNiveau"), text, 26, Palette::band, box, Qt::AlignLeft | Qt::AlignVCenter);
    t->setWordWrap(true);
    return t;
}

View* slider(const QString& name)
{
    // The track is one height longer than the knob's travel, so at -sliderKnobX and sliderKnobX
    // the knob is centred in the rounded end. Its radius of 21 leaves 5 of track around it.
    const double h = 52, w = 2 * sliderKnobX + h;
    auto* s = new View(name);
    s->add(new Shape(QStringLiteral("fond")))->addRoundedRect(QRectF(-w / 2, -h / 2, w, h), h / 2, trackColor);
    const double knob = h / 2 - 5;
    auto* bt = s->add(new Shape(QStringLiteral("bt")));
    bt->addEllipse(QRectF(-knob, -knob, 2 * knob, 2 * knob), Palette::band);
    bt->setX(-sliderKnobX);
    s->setMouseChildren(false);
    s->setHandCursor(true);
    return s;
}

namespace {
// Shared by toggle() and toggleWidthFor(), so that the measured text has the size of the drawn
// one.
double toggleTextPx(double height) { return height * 0.42; }
}  // namespace

View* toggle(const QString& name, const QString& text, const QSizeF& size)
{
    auto* b = new View(name);
    b->add(card(QStringLiteral("fond"), size, Palette::white, size.height() * 0.3));
    b->add(label(QStringLiteral("val"), text, toggleTextPx(size.height()), Palette::white, size));
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

// Gives a width to pass to toggle() for the same height. The text gets 0.6 of the height as spare
// room: at height 50 it is measured at 21 px and 30 is added.
double toggleWidthFor(const QString& text, double height)
{
    // The probe joins no view, so it is owned here and freed on return.
    const std::unique_ptr<TextField> probe(label(QString(), text, toggleTextPx(height), Palette::white));
    return probe->naturalWidth() + height * 0.6;
}

// Draws a red line from the bottom left to the top right of the rectangle, in that rectangle's own
// coordinates. The ends are set in by 8 and their round caps reach 3.5 further, so the line stays
// inside a rectangle of ordinary size.
Shape* strike(const QString& name, const QRectF& over)
{
    auto* s = new Shape(name);
    QPainterPath line;
    line.moveTo(over.bottomLeft() + QPointF(8, -8));
    line.lineTo(over.topRight() + QPointF(-8, 8));
    s->addPath(stroked(line, 7), Palette::red);
    return s;
}

void iconBackspace(Shape& s, double d, const QColor& c)
{
    QPainterPath body;
    body.moveTo(d * 0.18, d * 0.5);
    body.lineTo(d * 0.36, d * 0.3);
    body.lineTo(d * 0.8, d * 0.3);
    body.lineTo(d * 0.8, d * 0.7);
    body.lineTo(d * 0.36, d * 0.7);
    // Closing the path gives the left point a round join like the other corners, rather than two
    // separate line ends.
    body.closeSubpath();
    QPainterPath cross;
    cross.moveTo(d * 0.49, d * 0.41);
    cross.lineTo(d * 0.66, d * 0.59);
    cross.moveTo(d * 0.66, d * 0.41);
    cross.lineTo(d * 0.49, d * 0.59);
    s.addPath(stroked(body, d * 0.065), c);
    s.addPath(stroked(cross, d * 0.065), c);
}

void iconQr(Shape& s, double d, const QColor& c)
{
    // Three finder squares and a few modules: reads as a QR code at any size.
    const double m = d * 0.07;
    auto finder = [&](double x, double y) {
        QPainterPath ring;
        ring.addRoundedRect(QRectF(x, y, 5 * m, 5 * m), m * 0.8, m * 0.8);
        ring.addRect(QRectF(x + m, y + m, 3 * m, 3 * m));
        // Under the odd-even rule the inner rectangle counts as a hole, which leaves a frame one
        // module thick.
        ring.setFillRule(Qt::OddEvenFill);
        s.addPath(ring, c);
        s.addRect(QRectF(x + 1.8 * m, y + 1.8 * m, 1.4 * m, 1.4 * m), c);
    };
    // The second finder starts six modules on: five for the first and one of space. The drawing
    // thus runs from 0.15 to 0.92 of d.
    const double o = d * 0.15, far = o + 6 * m;
    finder(o, o);
    finder(far, o);
    finder(o, far);
    // These are column and row numbers, from 0 to 4, in the corner that has no finder square.
    for (const auto& [i, j] : {std::pair{0, 0}, {2, 0}, {1, 1}, {3, 1}, {0, 2}, {2, 3}, {4, 3}, {1, 4}, {3, 4}})
        s.addRect(QRectF(far + i * m, far + j * m, m, m), c);
}

void iconSettings(Shape& s, double d, const QColor& c)
{
    // Three slider lines with their knobs.
    for (int i = 0; i < 3; ++i) {
        // The lines lie at 0.32, 0.5 and 0.68 of d. The middle knob sits to the right and the
        // outer two to the left.
        const double y = d * (0.32 + 0.18 * i);
        QPainterPath line;
        line.moveTo(d * 0.26, y);
        line.lineTo(d * 0.74, y);
        s.addPath(stroked(line, d * 0.06), c);
        const double kx = d * (i == 1 ? 0.6 : 0.4);
        s.addEllipse(QRectF(kx - d * 0.06, y - d * 0.06, d * 0.12, d * 0.12), c);
    }
}

}  // namespace Kit
