#pragma once

#include "platform/Random.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "shell/QuestionFlow.h"
#include "shell/SettingsPanel.h"

#include <QPointF>
#include <QRect>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Exercise 61, "Fraction d'une quantité ": a fraction of an hour, a day or a year (time
// questions) or of 100 or 360 (number questions), typed as a whole number; a disc or a grid
// that the pupil may colour and reshape stands beside it.
namespace ex61 {

// The five kinds of question; the first three are time questions.
enum class Kind { Minutes, Hours, Months, Of100, Of360 };

enum class Aid { Disc, Grid };

struct KindInfo {
    int quantity = 0;  // Q
    QString consigne1, consigne2, unite;
    Aid aid = Aid::Grid;
    int rows = 0, cols = 0;  // the grid's first sizes
};
const KindInfo& info(Kind k);
QString figureName(Aid a);  // "cercle" or "rectangle"
// The sentence on the unit shown with a wrong answer.
QString c0(const QString& unite);

// The four lists, as written before shuffling; minutes use l60, hours and months l24.
struct Lists {
    std::vector<QString> l60, l24, l100, l360;
};
// The list a kind takes its entries from.
const std::vector<QString>& listFor(const Lists& lists, Kind k);
Lists tabledLists();
Lists initArray(Random& random);  // filled afresh and shuffled

struct Question {
    Kind kind = Kind::Minutes;
    QString entry;  // the list entry, "a/b" as written
    int a = 0, b = 0;
    int rep = 0;  // a × Q / b
};
Question fromEntry(Kind k, const QString& entry);
// A time question (choix61_1) or a number question (choix61_2); each takes its list's first
// entry, redrawing its kind while that list holds fewer than two entries.
Question choix61_1(Random& random, Lists& lists);
Question choix61_2(Random& random, Lists& lists);
// Question numQuestion for the chosen kinds: with both, odd ones are time questions.
Question nextQuestion(Random& random, Lists& lists, int numQuestion, bool time, bool number);

// The typed digits read as a number (leading zeros do not count).
bool isRight(const QString& typed, int rep);

// --- The aids, in the drawing area's units, its origin at its centre ----------------------
struct Sector {
    double start = 0, sweep = 0;
    bool coloured = false;
};
// b sectors clockwise from twelve o'clock, the first a coloured; none when a > b.
std::vector<Sector> sectors(int a, int b);
// The polygon of one sector: from the centre, along the arc from its end back to its start in
// `steps` equal steps; angles beyond ±360 are first taken modulo 360.
std::vector<QPointF> arcPoints(double radius, double start, double sweep, int steps);
// Floor-sized cells filling the rows from the top, each row from the left.
std::vector<QRect> gridCells(double width, double height, int rows, int cols);
// A stepper press: the new value, or nothing at a limit.
std::optional<int> step(int value, bool plus, int min, int max);
inline constexpr int discMin = 2, gridMin = 1, stepMax = 12;

}  // namespace ex61

class Exercise61 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;

    const ex61::Question& question() const { return question_; }
    const ex61::Lists& lists() const { return lists_; }
    QString figureChoisie() const { return figureChoisie_; }
    // 1 when a sector or cell of the aid is coloured, 0 when not.
    static double fillAlpha(const Shape& fill);

protected:
    QString panelName() const override { return QStringLiteral("Menu61"); }
    QVariantList defaultOptions() const override;
    QString infosName() const override { return QStringLiteral("Infos61"); }
    void armPanel() override;
    void disarmPanel() override;
    void prepareQuestions() override { initArray61(); }
    View* makeActivity() override;
    void showQuestion() override { setQuestion61(); }
    void teardownActivity() override;

private:
    void changeOptions61(View* toggle);
    void checkvalidation61();
    void afficheParam61(View& param);
    bool flag(int i) const;
    void initArray61();
    void setQuestion61();
    void placeConsigne61();
    void drawAid();
    void drawFractionCirculaire(int a, int b);
    void drawFractionRectangulaireLC(int rows, int cols);
    void drawArc(const std::vector<QPointF>& points, bool coloured);
    void addCell(const QPainterPath& path, bool coloured);
    void toggleAlpha(Shape* fill);
    void videCible61();
    bool stepAndClear(View* button, int min);
    void changeVal61Disque(View* button);
    void changeVal61Rectangle(View* button);
    void armSteppers();
    void disarmSteppers();
    void valideRep61();
    View* child(QStringView path) const;

    ex61::Lists lists_;
    ex61::Question question_;
    QString figureChoisie_;
    SettingsPanel param_;
    QList<QMetaObject::Connection> panelLinks_;
    QList<QMetaObject::Connection> stepperLinks_;
    QMetaObject::Connection validateLink_;
};
