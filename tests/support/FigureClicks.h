#pragma once

#include "support/Driver.h"

// Presses on the parts of the figures of menu 2, whose slices and triangles may not contain
// the centre of their bounding box: the press goes to the centroid of the part's own outline.
namespace figureclicks {

// Clicks the part (a path such as "affichage.figure2.b3"); false when it is missing or another
// view takes the press.
bool clickPart(Driver& d, const QString& path);

// The area of a view's hit outline, in its own units.
double area(const View* v);

}  // namespace figureclicks
