#pragma once

#include "support/Driver.h"

#include <QString>
#include <QVariantList>

#include <functional>

// Playing the table-toggle exercises: entering one from the home screen, typing on the work
// view's keypad, and the end of a run back to the home screen.
namespace togglerun {

// Opens menu 3 and its exercise button `item` (md.bt0<item>), then waits for the panel.
void enterMenu3(Driver& d, int item);
// The same from menu 4.
void enterMenu4(Driver& d, int item);
// Types the digits into the keypad's target field.
void typeDigits(Driver& d, const QString& digits, const QString& keypad = QStringLiteral("activite.clavier"));
// Fills the fields in order, tapping each but the first before typing.
void answer(Driver& d, const QStringList& fieldPaths, const QStringList& values,
            const QString& keypad = QStringLiteral("activite.clavier"));
// Answers the next questions with what `expected` gives for each, moving on after each.
void answerAll(Driver& d, int count, const QStringList& fieldPaths, const std::function<QStringList()>& expected);
// The quit button during play, then the box's continue button: play goes on.
void continueQuitBox(Driver& d);
// The quit button during play, then the box's quit button: only the home screen stays.
void quitToHome(Driver& d);
// From the last correction: the end panel's score, the result code, then redo with the panel's
// defaults and 10 questions back, and close it: only the home screen stays.
void endRedoAndClose(Driver& d, const QString& score, const QString& code, const QVariantList& defaults);

}  // namespace togglerun
