#pragma once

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

// A titled band: a strip with a title, as headers of panels use.
View* band(const QString& name, const QString& title, const QSizeF& size, const QColor& color);

// Pictograms for round buttons.
void iconCross(Shape& s, double d, const QColor& c);
void iconCheck(Shape& s, double d, const QColor& c);
void iconPower(Shape& s, double d, const QColor& c);

}  // namespace Kit
