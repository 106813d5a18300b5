#pragma once

#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "views/Palette.h"

// The small kit every view is composed of, so that all views look like one application.
// Sizes are in the view's own units; callers scale the whole view to the stage.
namespace Kit {

// A text in the embedded font. A box of zero size fits the text.
TextField* label(const QString& name, const QString& text, double px, const QColor& color,
                 const QSizeF& box = {}, Qt::Alignment align = Qt::AlignCenter);

// A flat card with rounded corners.
Shape* card(const QString& name, const QSizeF& size, const QColor& color, double radius = 24);
// The card's drawing made again at `size` (a card that must grow once its content is laid).
void reshapeCard(Shape& card, const QSizeF& size, const QColor& color, double radius = 24);

// A button: a rounded background `fond` with its label `val`; a press anywhere on it is a
// press of the button.
View* pillButton(const QString& name, const QString& text, const QSizeF& size, const QColor& color,
                 const QColor& textColor = Palette::white);

// A round button with a pictogram drawn by `icon` in a square of the button's diameter.
View* roundButton(const QString& name, double diameter, const QColor& color,
                  const std::function<void(Shape&, double)>& icon);

// A keypad key: background `fond` and label `val`.
View* key(const QString& name, const QString& text, const QSizeF& size, const QColor& color);

// A fraction: `num` over the bar `barre` over `deno`, the bar's left end at x 0.
View* fraction(const QString& name, double px, const QColor& color, double barWidth = 60);

// A text broken into lines that fit the box's width, its size lowered from px (never under
// minPx) until the lines also fit the box's height; aligned in the box.
TextField* paragraph(const QString& name, const QString& text, double px, const QColor& color, const QSizeF& box,
                     Qt::Alignment align = Qt::AlignCenter, double minPx = 10);

// The outline of a path drawn with round caps and joins, as a fillable path (pictograms).
QPainterPath stroked(const QPainterPath& p, double width);

// Pictograms for round buttons.
void iconCross(Shape& s, double d, const QColor& c);
void iconCheck(Shape& s, double d, const QColor& c);
void iconPower(Shape& s, double d, const QColor& c);
// An arrow pointing right.
void iconArrow(Shape& s, double d, const QColor& c);

// --- Pieces of the exercise views ----------------------------------------------------------
// Exercise views have their origin at their centre: this moves a view's children so that the
// centre of what it draws is at its origin.
View* centred(View* v);

// A five-pointed star centred on its origin, exactly `size` wide and high (so that a tween of
// its width and height grows it evenly).
Shape* star(const QString& name, double size, const QColor& color);

// The stars of an end panel, centred on their origin: five grey slots `g1`-`g5` under the
// stars `s1`-`s5`, which grow over them as they light up.
View* fiveStars();

// A pill button with a pictogram on the left of its label (`fond`, `icone`, `val`).
View* iconButton(const QString& name, const QString& text, const QSizeF& size, const QColor& color,
                 const std::function<void(Shape&, double)>& icon);

// A circular counter centred on its origin: the wheel `roue` (radius 90), masked by the
// drawing `masque` (empty: the wheel starts hidden), and the text `val` in a hub.
inline constexpr double counterRadius = 90;
View* counter(const QString& name);

// A keypad centred on its origin: digit keys t0-t9 and tDelete, and on demand tValide, tVirgule
// and tMoins; every key has its background `fond` and its label `val`.
View* keypad(const QString& name, bool withValidate, bool withComma = false, bool withMinus = false);
// The signed keypad in two low rows (digits, tMoins, tDelete) and a tall tValide, for a
// keypad that lies under a row of answer boxes.
View* wideSignedKeypad(const QString& name);

// The question-count box `boxQuestions`: buttons q05, q10, q20 under their labels t05, t10, t20.
View* questionBox();
// The level box `boxNiveaux`: buttons n1, n2, n3 under their labels t1, t2, t3.
View* levelBox();
// The level description `txt_infoNiveau` that stands beside the level box.
TextField* levelInfo(const QSizeF& box, const QString& text);

// An on/off slider centred on its origin: a track and its knob `bt`, at x -sliderKnobX when
// off (as drawn) and +sliderKnobX when on.
inline constexpr double sliderKnobX = 24;
View* slider(const QString& name);

// A toggle: its background `fond` and its label `val`, both drawn white for the owner to tint;
// a press anywhere on it is a press of the toggle.
View* toggle(const QString& name, const QString& text, const QSizeF& size);
// The width a toggle `height` high needs for `text` at its own text size, margins included.
double toggleWidthFor(const QString& text, double height);

// The red stroke that strikes a factor out, corner to corner over `over`.
Shape* strike(const QString& name, const QRectF& over);

void iconBackspace(Shape& s, double d, const QColor& c);
void iconQr(Shape& s, double d, const QColor& c);
void iconSettings(Shape& s, double d, const QColor& c);

}  // namespace Kit
