#pragma once

#include "exercises/shared/DragTiles.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QList>

#include <memory>

// Exercise 52: a fraction simplified in two stages, first the prime decompositions of both
// terms built with prime tiles, then the common factors struck out.
namespace ex52 {

// A term and its count of prime factors with multiplicity.
struct Term {
    int value = 1;
    int count = 0;
};
// 2, 3, 5, 7 to the powers 0 to 3, times 11, 13, 17 or 19 or not.
Term drawTerm(Random& random);
// A term passes: 1 to 5 factors, at most 350, at most 100 in questions 1 and 2.
bool termFits(const Term& t, int numQuestion);
// The fraction of that question: never whole, never coprime, never two primes.
std::pair<Term, Term> choixFraction(Random& random, int numQuestion);

// Where box k (from 1) of a row of `count` boxes stands when the longer row has m.
double boxX(int k, int count, int m);
double traitWidth(int m);
double traitX(int m);

// The primes of n, smallest first, with multiplicity.
QList<int> primeFactors(int n);
// The message after a decomposition check, 1 to 5; a row lists its boxes' primes, 0 for empty.
int checkDecomp(int numerator, int denominator, const QList<int>& numRow, const QList<int>& denoRow);
// The product of the primes left unstruck.
qint64 product(const QList<int>& row, const QList<bool>& struck);
// The rest is irreducible and equal to the fraction.
bool verifierSimplification(int numerator, int denominator, qint64 P, qint64 Q);

}  // namespace ex52

class Exercise52 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise52() override;

    const QList<int>& fraction() const { return fraction_; }
    const QList<int>& arrayFactNum() const { return arrayFactNum_; }
    const QList<int>& arrayFactDeno() const { return arrayFactDeno_; }
    int nbBoiteNum() const { return nbBoiteNum_; }
    int nbBoiteDeno() const { return nbBoiteDeno_; }
    DragTiles* tiles() const { return tiles_.get(); }

protected:
    QString panelName() const override { return QStringLiteral("Menu52"); }
    QVariantList defaultOptions() const override { return {0, 0}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    void storeOptions() override;
    double activityFadeSeconds() const override { return 0.3; }
    bool nextByStageClick() const override { return false; }
    View* makeActivity() override;
    void showQuestion() override { initExo52(); }
    void teardownActivity() override;

private:
    void initExo52();
    void initPosExo();
    // The zones a loose prime meets: numerator boxes first, else denominator boxes.
    int releaseFacteurExo(int source, const QList<int>& hits);
    void checkDecomp();
    void showMessage(int state);
    void closeMessage();
    void openSecondStage();
    void switchBarre2(View* box);
    void verifierSimplification();
    void newEx();
    View* box(int zone) const;
    void disarm(QList<QMetaObject::Connection>& links);

    QList<int> fraction_;
    QList<int> arrayFactNum_, arrayFactDeno_;
    int nbBoiteNum_ = 0, nbBoiteDeno_ = 0;
    std::unique_ptr<DragTiles> tiles_;
    QList<QMetaObject::Connection> stageLinks_, messageLinks_, strikeLinks_;
};
