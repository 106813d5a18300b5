#pragma once

#include "exercises/shared/DragTiles.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QString>

#include <array>
#include <memory>
#include <utility>

// Exercise 54: a two-by-two proportionality table with one cell hidden; the pupil drags the
// three known values onto two factor zones and a divisor zone.
namespace ex54 {

using LabelPair = std::pair<QString, QString>;

// The quantities a table may compare, label1 then label2.
const std::array<LabelPair, 9>& labelPairs();
LabelPair choixLabel(Random& random);

// The table: label1 names val1 and val3, label2 val2 and val4; val1 × val4 = val2 × val3.
struct Question {
    QString label1, label2;
    std::array<int, 4> val{};
};
// k goes from 2 to 8 by halves; a half k takes a and b even, so that every cell is whole.
Question choixQuestion54(Random& random);
// The hidden cell, 1 to 4; the inner cells twice as often as the outer ones.
int valeurInitiale(Random& random);
// The cells (1 to 4) the tiles b1, b2, b3 show, in cell order.
std::array<int, 3> tileCells(int hidden);
// The tile (0 for b1) that must lie on the divisor zone: the cell opposite the hidden one.
int rightTile(int hidden);
bool verif54(int hidden, int tileOnDivisor);
// The correction: the two factors joined by " × ", and the divisor.
struct Correction {
    QString product, divisor;
};
Correction correction(const Question& q, int hidden);

}  // namespace ex54

class Exercise54 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise54() override;

    const ex54::Question& arrayF() const { return arrayF_; }
    int valeurInitiale() const { return valeurInitiale_; }
    DragTiles* tiles() const { return tiles_.get(); }

    // Tile homes and the rectangle a dragged tile stays in, in the work view's units.
    static constexpr std::array<double, 3> homeX{137, 266, 395};
    static constexpr double homeY = -120;

protected:
    QString panelName() const override { return QStringLiteral("Menu54"); }
    QVariantList defaultOptions() const override { return {0, 10}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    void storeOptions() override;
    double activityFadeSeconds() const override { return 0.3; }
    bool rateAfterWrongAnswer() const override { return false; }
    View* makeActivity() override;
    void showQuestion() override { setQuestion54(); }
    void teardownActivity() override;

private:
    void setQuestion54();
    // Shows the validate button when every zone holds a tile and nothing moves.
    void checkPositions54();
    void verif54();
    void tintTiles(const QColor& c);

    ex54::Question arrayF_;
    int valeurInitiale_ = 1;
    std::unique_ptr<DragTiles> tiles_;
    QMetaObject::Connection verifLink_;
};
