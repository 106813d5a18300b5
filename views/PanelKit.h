#pragma once

#include "views/Kit.h"

#include <functional>

// Pieces every exercise's panels and work views are made of.
namespace Kit {

// A configuration panel centred on its origin: a white card, a line that says what the
// exercise trains, the close button `btClose` at its top right and the validate button
// `btValider` at its foot. Returns the panel; `content` is the free band between the line and
// the validate button, in the panel's units, for the exercise's own choices.
View* configPanel(const QSizeF& size, const QString& description, QRectF* content = nullptr);

// A configuration panel of value toggles: the question-count box, the toggles `b1`... with
// `labels`, the all-button `bAll` (state 1 "all on" offer, state 2 "all off" offer) and the
// validate button inside the group `group` with its cover `noValide`, hidden.
View* togglePanel(const QSizeF& size, const QString& description, const QStringList& labels, const QString& group);

// A game's level screen centred on its origin: a white card `fond`, the title `titre` centred
// on its own origin at titleY so that it can drop into place, a description under it, the level
// box `boxNiveaux` with its text `txt_infoNiveau`, `btClose` and the validate button
// `btValider` ("C'est parti !").
View* gameLevelScreen(const QSizeF& size, double titleY, const QString& title, const QColor& titleColour,
                      const QString& description);

// A game's band, its origin at its top middle, `h` high and wide enough to span the widest
// stage once scaled to its height, with the chronometer `duree` in its frame `cadre` centred
// at chronoX. Returns the band for the game's own counts.
View* gameBand(double h, double chronoX);

// The end panel's row of buttons at y across a panel `width` wide: `btRefaire` (labelled
// `redo`), `btQuitter` and the result-code button `btqrcode`.
void endButtons(View* panel, double width, double y, const QString& redo);

// An answer field: its box `b<n>` with the text `t<n>` centred in it, both at `at`.
void answerField(View* parent, int n, const QPointF& at, const QSizeF& size, double px);
// An info bar with both counters and the folding settings panel `param` (its button `bt`); in
// state 2 a card of size `drop` hangs under the bar and `fill` adds its state-2 texts inside
// `free`, in the panel's units.
View* settingsInfoBar(const QSizeF& drop, const std::function<void(View& param, const QRectF& free)>& fill);

}  // namespace Kit
