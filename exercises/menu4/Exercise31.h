#pragma once

#include "platform/Random.h"
#include "shell/QuestionFlow.h"
#include "views/Axe.h"

#include <QPointer>
#include <QString>

#include <array>
#include <vector>

// Exercise 31: placing a point on a graduated line (odd questions) and reading the abscissa
// of a point as a fraction (even questions), at three levels: decimal, usual and any fractions.
namespace ex31 {

struct Row {
    int intervals = 0;
    int firstIndex = 0;  // value of graduation 0, in steps
    double step = 0;
    int target = 0;      // levels 1 and 2, in steps
    QString targetText;  // level 3, a/b
    int start = 0;       // where the movable point starts, in steps
};

// The three pools of a run, drawn afresh: element level - 1.
std::array<std::vector<Row>, 3> createQuestions(Random& random, int nbQuestions);

// The line's denominator: the nearest whole number to 1 / step.
int denominator(const Row& r);
// A level-1 line of fifths is written in tenths.
bool inTenths(int level, const Row& r);
// The value of graduation 0, as the line takes it.
QString firstText(const Row& r);
QString startText(const Row& r);
// The fraction to place, and the one shown in the correction of a reading.
std::array<QString, 2> shownFraction(int level, const Row& r);
// The abscissa of the fixed point of a reading question.
QString pointText(int level, const Row& r);
double expected(int level, const Row& r);

// A fraction text divided out, or a decimal text (a comma allowed), rounded to 8 decimals;
// not-a-number for what is neither, and for a zero denominator.
double convertToNumber(const QString& text);
bool placedRight(double answer, double expected);
bool readRight(double expected, const QString& num, const QString& deno);
// Where the red point marks a wrong placing: on the graduation at or left of the answer (on a
// level-1 line of fifths, at the answer's whole tenths).
QString redText(int level, const Row& r, double answer);
QString blueText(int level, const Row& r);

}  // namespace ex31

class Exercise31 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;

    int level() const;
    const std::vector<ex31::Row>& pool() const { return arrayGraduations_[size_t(level() - 1)]; }
    // The row of the question on screen.
    const ex31::Row& row() const;
    Axe* monAxe() const { return monAxe_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu31"); }
    QVariantList defaultOptions() const override { return {0, 1, 10}; }
    QString infosName() const override { return QStringLiteral("Infos11"); }
    QStringList levelTexts() const override;
    void prepareQuestions() override;
    View* makeActivity() override;
    double activityFadeSeconds() const override { return 0.3; }
    void showQuestion() override { setQuestion31(); }
    void teardownActivity() override;

private:
    void setQuestion31();
    void selectChamp31(View* field);
    void checkValide31();
    void verif31();
    void verif31_1();
    void unhookQuestion();
    View* correc() const;

    std::array<std::vector<ex31::Row>, 3> arrayGraduations_;
    QPointer<Axe> monAxe_;
    QList<QMetaObject::Connection> links_;
    quint64 poll_ = 0;
};
