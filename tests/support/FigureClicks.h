#pragma once

#include "support/Driver.h"

// Playing the figure exercises of menu 2 through the driver.
namespace figureclicks {

// Clicks a part ("affichage.figure2.b3") at the centroid of its own outline: a slice or a
// triangle may not hold the centre of its bounding box. False when it is missing or another
// view takes the press.
bool clickPart(Driver& d, const QString& path);

// The area of a view's hit outline, in its own units.
double area(const View* v);

// Colours `parts` parts, a whole copy at a time, after adding copies up to `copies` and
// cutting up to `cut` parts.
void colour(Driver& d, int parts, int cut, int copies);

// A click on the stage that moves on to the next question.
void nextQuestion(Driver& d);

}  // namespace figureclicks
