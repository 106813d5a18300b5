#pragma once

#include "support/Driver.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

// Playing the table-toggle exercises: entering one from the home screen, typing on the work
// view's keypad, and the end of a run back to the home screen.
namespace togglerun {

// Opens `menu` and its exercise button `item` (md.bt0<item>), then waits for the panel.
void enterMenu(Driver& d, int menu, int item);
// Types the digits into the keypad's target field.
void typeDigits(Driver& d, const QString& digits, const QString& keypad = QStringLiteral("activite.clavier"));
// Fills the fields in order, tapping each but the first before typing.
void answer(Driver& d, const QStringList& fieldPaths, const QStringList& values,
            const QString& keypad = QStringLiteral("activite.clavier"));
// Presses the keypad's validate key and gives the answer `wait` ms: its correction is in after 400.
void validate(Driver& d, double wait = 400, const QString& keypad = QStringLiteral("activite.clavier"));
// Fills the fields (answer), then validates.
void answerAndValidate(Driver& d, const QStringList& fieldPaths, const QStringList& values, double wait = 400);
// The validate key pressed on an incomplete answer: it flashes dark red, no correction shows,
// and the flash is waited out.
void refusedByFlash(Driver& d, const QString& keypad = QStringLiteral("activite.clavier"));
// Answers the next questions with what `expected` gives for each, moving on after each.
void answerAll(Driver& d, int count, const QStringList& fieldPaths, const std::function<QStringList()>& expected);
// Menu 4's exercise `item` with 5 questions, validated by the panel's button at `validate`, at
// question 1.
void startFiveQuestions(Driver& d, int item, const QString& validate);
// From the panel: every toggle off by the all-button (the validate button covered), then only
// `toggles` (numbered from 1) on again, 5 questions validated in `group`, at question 1.
void chooseOnly(Driver& d, const QList<int>& toggles, const QString& group);
// The quit button during play, then the box's continue button: play goes on.
void continueQuitBox(Driver& d);
// The quit button during play, then the box's quit button: only the home screen stays.
void quitToHome(Driver& d);
// The end panel's quit button: only the home screen stays.
void quitEndPanel(Driver& d);
// From the last correction: the end panel's score, the result code, then redo with the panel's
// defaults and 10 questions back (the all-button in `allState`, 0 without one), and close it:
// only the home screen stays.
void endRedoAndClose(Driver& d, const QString& score, const QString& code, const QVariantList& defaults,
                     int allState = 2);

}  // namespace togglerun
