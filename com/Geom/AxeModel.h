#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The geometry of a graduated line, apart from any drawing: where the graduations stand, what
// their labels say, how a point's abscissa text reads and where a released point settles.
namespace axe {

// floor(q), a quotient that lies less than `tolerance` below a whole number counting as that
// number: 0.7 / 0.1 is 6.999… in floating point, and means 7 steps.
long long wholeSteps(double q, double tolerance = 1e-6);

// k × step rounded to 3 decimals, a comma for the point, no trailing zeros ("0,02", "1").
QString labelText(double value);
// The shortest decimal text, with a point, that reads back as the same double.
QString valueText(double value);

struct Tick {
    double x = 0;
    bool isLong = false;
    QString label;  // long ticks only
};

struct Graduations {
    double width = 0;       // length of the line
    int nb = 0;             // intervals
    double pas = 0;         // value between two neighbouring graduations
    double espace = 0;      // distance between them
    double decalage = 0;    // x of graduation 0
    double valeurInitiale = 0;
    int period = 1;         // graduations between two labels
    std::vector<double> positions;  // x of graduation i
    std::vector<double> valeurs;    // value of graduation i, unrounded
    std::vector<Tick> ticks;
    double minX() const { return decalage; }
    // A dragged point stays between graduation 0 and width - 20 past it (on a line, 10 beyond
    // the last graduation).
    double maxX() const { return decalage + width - 20; }
};

// A line `width` long; `first` is the value of graduation 0 as a decimal text with a point.
Graduations graduate(double width, bool demiDroite, int nb, const QString& first, double step);

// How an abscissa text shows: a number ("0.7" reads 0,7) or a fraction ("7/4"; "3/1" shows 3
// without its bar).
struct Abscisse {
    double value = 0;
    bool isNumber = false;
    bool longMark = false;  // a whole number; a fraction never
    QString num, deno;      // deno empty: no bar
};
Abscisse readAbscisse(const QString& text);

double pointX(const Graduations& g, double value);

// Where a point released at x settles: the first graduation or midpoint within a quarter
// spacing, scanning from graduation 0; nothing when none is.
struct Snap {
    bool found = false;
    double x = 0;
    QString valeur;
};
Snap snap(const Graduations& g, double x);

// A text of a row, by its centre and width.
struct Span {
    double centre = 0;
    double width = 0;
    double left() const { return centre - width / 2; }
    double right() const { return centre + width / 2; }
};
struct RowLayout {
    std::vector<double> centres;  // of the point texts, in the order given
    std::vector<bool> fixedShown; // of the fixed texts, in the order given
};
// Where the texts of one row under (or over) the line stand. A point's text is centred on its
// point unless that overlaps another text of the row: it slides off a fixed text (a graduation
// label) by at most half its width, so that it still stands over its point, and the point
// texts spread apart from each other, all within [lo, hi]. A fixed text still overlapped is
// to be hidden.
RowLayout layRow(const std::vector<Span>& points, const std::vector<Span>& fixed, double lo, double hi);

// One frame of the settling: halfway to the target, and on it once within 1.
double easeStep(double x, double target);

}  // namespace axe
