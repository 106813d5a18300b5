#pragma once

#include "exercises/shared/DragTiles.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QStringList>

#include <array>

#include <memory>
#include <vector>

// Exercise 33: three or four numbers on boxes, dragged into a row of slots in increasing or
// decreasing order. Level 1 decimal fractions, level 2 fractions of one denominator (two of
// them amplified), level 3 the same with one number written as a decimal.
namespace ex33 {

// Each list is the increasing order of its values, as the check takes it.
using Liste = QStringList;

// Level 1, kind 2: a/10^p, b/10^p, c/10^p, item r (from 1) rewritten (10x + g)/10^(p+1).
Liste kind2(int p, int a, int b, int c, int r, int g);
// Level 1, kind 3: over 100, one item given a digit g over 1000 and another cut to tenths, by r.
Liste kind3(int a, int b, int c, int r, int g);
// Level 2: numerators over d, the two items that r picks amplified by k.
Liste level2(int d, const std::array<int, 4>& numerators, int r, int k);
// x/y rounded down to a multiple of one half, with a comma ("9/4" gives "2", "7/2" "3,5").
QString arrondir33(const QString& fraction);

Liste choix33_1(Random& random);
Liste choix33_2(Random& random);
Liste choix33_3(Random& random);
// The questions of a run at that level.
std::vector<Liste> createQuestions(Random& random, int level, int count);

// Values never decrease, and equal values come only as identical texts.
bool isOrdered(const Liste& list);
// The slots read left to right, checked against the list in the asked direction.
bool isRight(const Liste& placed, const Liste& list, bool decreasing);
// The pupil ordered them the other way round.
bool isReversed(const Liste& placed, const Liste& list, bool decreasing);
// The solution as it reads from left to right.
Liste solution(const Liste& list, bool decreasing);

}  // namespace ex33

class Exercise33 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise33() override;

    const std::vector<ex33::Liste>& questions() const { return arrayQuest33_; }
    bool decreasing() const { return decreasing_; }
    const QStringList& arrayRep33() const { return arrayRep33_; }
    DragTiles* tiles() const { return tiles_.get(); }

protected:
    QString panelName() const override { return QStringLiteral("Menu33"); }
    QVariantList defaultOptions() const override { return {0, 1, 10}; }
    QString infosName() const override { return QStringLiteral("Infos11"); }
    QStringList levelTexts() const override;
    bool rateAfterWrongAnswer() const override { return false; }
    void prepareQuestions() override;
    View* makeActivity() override;
    void showQuestion() override { setQuestion33(); }
    void teardownActivity() override;

private:
    void setQuestion33();
    // The text of the box of that rank becomes the answer's entry for that slot.
    void affecteValeur(int boxRank, int slot);
    void checkValide33();
    void verif33();
    void afficheCorrection33();
    void stopQuestion();
    static void fillBox(View* box, const QString& text);

    std::vector<ex33::Liste> arrayQuest33_;
    QStringList arrayRep33_;
    std::unique_ptr<DragTiles> tiles_;
    bool decreasing_ = false;
    QMetaObject::Connection verifierLink_;
    quint64 poll_ = 0;
};
