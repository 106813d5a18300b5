#pragma once

#include "exercises/shared/DragTiles.h"
#include "shell/QuestionFlow.h"
#include "support/Driver.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

// Steps every exercise scenario takes, through the driver.
namespace scenario {

// From the home screen, a menu of the app menu (bt0N) and one of its exercises (md.bt0N).
void openExercise(Driver& d, int menu, int exercise);
// From the home screen through a question panel: taps on its paths under `menu.` (each
// given 350 ms), the question count, the validation, then question 1, which waits for the
// info bar. Returns the exercise at question 1, or null.
QuestionFlow* startQuestions(Driver& d, int menu, int exercise, const QStringList& taps, int questions);
// From the home screen through a panel of the count only: the count, the validation, then
// question 1 of the exercise on `screen`, or null.
QuestionFlow* startCounted(Driver& d, int menu, int exercise, int screen, int questions);
// Opens the result-code window from the end panel, types the names and returns the text the
// QR code reads back; the window is closed again.
QString resultCode(Driver& d, const QString& nom, const QString& prenom);
// Touches an answer field and types a number on the signed keypad `clavier3`, its sign last.
void typeNumber(Driver& d, const QString& fieldPath, const QString& number);
// Only the home screen stands and nothing runs: no tween, clock call, frame callback or stage
// click. Fails the running test otherwise.
void verifyOnlyHomeLeft(Driver& d);

// Leaves during play: the quit button, then its confirmation.
void quitDuringPlay(Driver& d);
// The stage point at the centre of a view.
QPointF centreOf(Driver& d, const QString& path);
// Drops a tile of a drag-to-zone exercise on a zone and leaves while it slides there.
void quitMidSlide(Driver& d, const QString& tile, const QString& zone);
// Holds a tile of a drag-to-zone exercise half-way across the stage and stops the exercise
// there; the pointer is released only afterwards.
void stopMidDrag(Driver& d, const QString& tile, QuestionFlow& ex, const DragTiles& tiles);

// The stage sizes a layout must hold at, 4:3 to 21:9, each with its name.
const QList<QPair<QString, QSize>>& stages();
// A `stage` column for a data table, with one row a size of stages().
void addStageRows();

}  // namespace scenario
