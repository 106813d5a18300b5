#pragma once

#include "exercises/menu6/BoxCheck.h"
#include "exercises/menu6/Operations.h"

#include <QString>

#include <vector>

// Operations and answer boxes of the operation exercises written as short texts in test tables.
namespace operationboxes {

// "n/d" a one-fraction box, "S:n1/d1,n2/d2,n3/d3" a step box; boxes separated by "|".
std::vector<boxcheck::Box> boxesOf(const QString& text);
// "a/b sign c/d", with blanks around the sign.
Operation operationOf(const QString& text);

}  // namespace operationboxes
