#pragma once

#include "support/Driver.h"

#include <QPointF>
#include <QString>

#include <functional>

// Playing the exercises answered with a sign (the selector's "<", "=", ">", then validate).
namespace signrun {

// The selector's button of a state: bt01 "<", bt02 "=", bt03 ">".
QString button(int state);
// The sign of that state chosen and validated; its correction is in after 400 ms.
void answer(Driver& d, int state);
// The next questions answered with the state `sign` gives for each, each correction left by a
// stage click at `next`.
void answerAll(Driver& d, int count, const std::function<int()>& sign, QPointF next);

}  // namespace signrun
