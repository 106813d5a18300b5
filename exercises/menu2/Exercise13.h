#pragma once

#include "platform/Random.h"
#include "shell/Exercise.h"

#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <vector>

class View;

// The space-shuttle game: shuttles carry cut figures, the dashboard shows one fraction at a
// time, and the pupil clicks the shuttle of equal value.
namespace ex13 {

struct Frac {
    int n = 0, d = 1;
    bool operator==(const Frac&) const = default;
};
bool sameValue(const Frac& a, const Frac& b);

int maxNavettes(int niveau);
// The pools of a level, in their order.
const std::vector<std::vector<Frac>>& pools(int niveau);

struct Draw {
    std::vector<Frac> arrayF;          // shuttle i carries arrayF[i]
    std::vector<Frac> arrayF_shuffle;  // the order of the targets
};
// Each pool shuffled; one pick from each at level 1, two from level 2; the picks shuffled, and
// shuffled again for the targets.
Draw choixFraction(Random& random, int niveau);

// The target as the dashboard shows it: as drawn at level 1, reduced from level 2.
Frac targetDisplay(const Frac& target, int niveau);
// The shuttle is right when n x (shown denominator) = d x (shown numerator).
bool isRight(const Frac& shuttle, const Frac& shown);

// The box a shuttle is fitted into, and its place, on a stage of that size.
QSizeF fitBox(int niveau, double W, double H);
QPointF position(int niveau, int i, double W, double H);

// A row of shuttles: its centre line, how far its shuttles reach above and below it, and how
// far those under the ship reach above it (none: negative).
struct Row {
    double y = 0, above = 0, below = 0, aboveShip = -1;
};
// Moves the rows down from their places only as far as they must to stand `gap` clear of the
// ship's bottom `top` and of each other, and returns the scale (at most 1) the shuttles take
// about their centres so that the last row still ends `gap` above `bottom`.
double clearRows(std::vector<Row>& rows, double top, double bottom, double gap);

// A hit claims the first unclaimed target (index `claimed`): when that target has another
// value, the first later target of the shuttle's value is moved there, so that the targets
// left always match the shuttles left. False when no unclaimed target has that value.
bool claim(std::vector<Frac>& order, int claimed, const Frac& value);

}  // namespace ex13

class Exercise13 : public Exercise {
    Q_OBJECT
public:
    explicit Exercise13(ScenePrincipale& scene);

    void setMenu() override { setMenu13(); }

    // Read by the tests.
    int maxNavettes = 0;
    int countNavettes = 0;
    int count = 0;
    bool chargement = false;
    int repeat = 0;
    std::vector<ex13::Frac> arrayF, arrayF_shuffle;
    bool over() const { return over_; }
    int flying() const { return flying_; }
    View* navette(int i) const;

private:
    struct Navette {
        QPointer<View> view;
        ex13::Frac f;
        QMetaObject::Connection link;
    };

    void setMenu13();
    void quitteConfig13();
    void valideConfig13();
    void disarmConfig13();
    void setExo13();
    void choixFraction13();
    void placeNavettes();
    void clearOfShip();
    void colorieNavette(View* shuttle, const ex13::Frac& f);
    void afficheCible();
    void selectNavette(int i);
    void arrivee(int i);
    void perdu();
    void exploseNavette(int i);
    void delay(std::function<void()> fn, double ms = 350);
    void setTimer13();
    void timerHandler13();
    void completeHandler13();
    void pauseTimer();
    void resumeTimer();
    void releaseTimer();
    void afficheFenFin13(bool won);
    void finJeu13();
    void quitter13() { leaveEnd(false); }
    void refaire13() { leaveEnd(true); }
    // Both end-panel buttons: the clean-up, the panel, dashboard and ship fading out; then
    // home, or the level screen again over the same sky.
    void leaveEnd(bool redo);
    void setJauge(const QString& path, double width);

    std::vector<Navette> navettes_;
    QPointer<View> clip1, clip2;
    QRectF shipRect_;          // the ship once slid in
    double fieldBottom_ = 0;   // the dashboard's top once slid in
    QList<QMetaObject::Connection> links_;
    int claimed_ = 0;  // targets taken by hits, flown or flying
    int flying_ = 0;   // hit shuttles still on their way
    bool over_ = false;
};
