#pragma once

#include "support/Driver.h"

#include <QString>

// Playing the table-toggle exercises: entering one from the home screen, typing on the work
// view's keypad, reading the result code, and checking that only the home screen is left.
namespace togglerun {

// Opens menu 3 and its exercise button `item` (md.bt0<item>), then waits for the panel.
void enterMenu3(Driver& d, int item);
// Types the digits into the keypad's target field.
void typeDigits(Driver& d, const QString& digits, const QString& keypad = QStringLiteral("activite.clavier"));
// Fills the fields in order, tapping each but the first before typing.
void answer(Driver& d, const QStringList& fieldPaths, const QStringList& values,
            const QString& keypad = QStringLiteral("activite.clavier"));
// Types a name in the result-code window of the end panel and decodes the code shown.
QString resultCode(Driver& d);
// True when the home screen alone is on the stage and nothing of the run still runs.
bool onlyHome(Driver& d);

}  // namespace togglerun
