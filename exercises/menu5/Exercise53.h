#pragma once

#include "exercises/shared/DragTiles.h"
#include "platform/Random.h"
#include "shell/QuestionFlow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Exercise 53: odd questions select the two fractions a cross-product equality makes equal;
// even ones build the cross products of two fractions with number tiles and say whether
// they are equal.
namespace ex53 {

// A selection question: the reference, then the four fractions in display order, and the
// equality that names them.
struct Selection {
    QString reference;
    QStringList fractions;
    QString cons2;
};
// The equality a × d = b × c written in the order of that rank (0 to 3).
QString cons2Text(int a, int b, int c, int d, int order);
// The reference and the four fractions (unshuffled) that r chooses, with c = ka, d = kb.
Selection fractionsFor(int a, int b, int c, int d, double r);
Selection choixSelection(Random& random);

// A cross-product question: A = p/q, B = r/s.
struct Cross {
    bool equal = false;
    int p = 0, q = 0, r = 0, s = 0;
    qint64 P1() const { return qint64(p) * s; }
    qint64 P2() const { return qint64(q) * r; }
};
// From x/y: the second fraction xk/yk, or one term off by e; A and B in the order r2 gives.
Cross crossFor(int x, int y, int k, double r1, double r2, int e);
Cross choixCross(Random& random);

// p/q equals n/d by cross products.
bool isEqual(const QString& reference, const QString& fraction);
// Both selected fractions (exactly two) equal the reference.
bool verifSelection(const Selection& s, const QList<bool>& selected);
// The fraction shown equal to the reference with another numerator (the last in display order).
QString correctionSelection(const Selection& s);
// Right products: both the cross product when A = B; else each one of the two cross products.
bool productsRight(const Cross& c, std::optional<qint64> val1, std::optional<qint64> val2);
bool sliderRight(const Cross& c, bool oui);

}  // namespace ex53

class Exercise53 : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;
    ~Exercise53() override;

    const ex53::Selection& selection() const { return selection_; }
    const ex53::Cross& cross() const { return cross_; }
    DragTiles* tiles() const { return tiles_.get(); }
    bool oui() const { return oui_; }
    const QList<bool>& isSelect() const { return isSelect_; }

protected:
    QString panelName() const override { return QStringLiteral("Menu53"); }
    QVariantList defaultOptions() const override { return {0, 10}; }
    QString infosName() const override { return QStringLiteral("Infos52"); }
    void storeOptions() override;
    double activityFadeSeconds() const override { return 0.3; }
    bool rateAfterWrongAnswer() const override { return false; }
    View* makeActivity() override;
    void showQuestion() override { setQuestion53(); }
    void teardownActivity() override;

private:
    void setQuestion53();
    void selectFrac53(int k);
    void paintFraction(int k, const QColor& fond, const QColor& text, double seconds = 0.3);
    void switch53();
    // Re-reads the tiles on the zones: the products and the validate button.
    void checkPositions53();
    std::optional<qint64> product(int zoneA, int zoneB) const;
    void showCorrec(bool complete);
    void verif53();
    void verifSelection53();
    void verifCross53();
    void disarm();

    ex53::Selection selection_;
    ex53::Cross cross_;
    QList<bool> isSelect_;
    bool oui_ = false;
    std::unique_ptr<DragTiles> tiles_;
    QList<QMetaObject::Connection> links_;
};
