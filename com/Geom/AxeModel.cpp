/*
 * Works out the numbers and texts of a graduated line, without drawing anything. graduate turns a
 * width, a first value and a step into a Graduations, which pointX reads to go from a value to an
 * x, and snap to go from an x back to a value. The functions keep no state between calls, so that
 * structure must be passed along unchanged. Beside them, layRow spreads texts along a row and
 * easeStep moves an x toward its target.
 */
#include "com/Geom/AxeModel.h"

#include "com/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace axe {

// Rounds down, unless q is just under a whole number through rounding error: 0.3 / 0.1 gives
// 2.9999999999999996, which must count as 3 steps and not 2.
long long wholeSteps(double q, double tolerance)
{
    const double up = std::ceil(q);
    return up - q < tolerance ? static_cast<long long>(up) : static_cast<long long>(std::floor(q));
}

QString labelText(double value)
{
    // Three decimals are always written, so the trimming stops at the point at the latest: 100
    // goes "100.000", "100.", "100" and keeps its own zeros.
    QString s = QString::number(std::round(value * 1000) / 1000, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString valueText(double value)
{
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // and 400 characters hold any of them in fixed notation.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

namespace {
double readText(const QString& text) { return numbertext::readNumber(text.toStdString()); }
}  // namespace

Graduations graduate(double width, bool demiDroite, int nb, const QString& first, double step)
{
    Graduations g;
    g.width = width;
    g.nb = nb;
    g.pas = step;
    // 20 units stay free at the right end, and 10 at the left unless it is a half-line: a width of
    // 630 with 6 intervals gives ticks at 10, 110, up to 610.
    g.espace = (width - (demiDroite ? 20 : 30)) / std::max(1, nb);
    g.decalage = demiDroite ? 0 : 10;
    const double F = readText(first);
    g.valeurInitiale = F;
    // Steps per unit, hence the distance between long ticks: 4 for a step of 0.25. Hundredths and
    // thousandths get a long tick every ten steps, and a step above 1 ends with a period of 1, all
    // ticks long.
    long long m = step > 0 ? wholeSteps(1 / step) : 1;
    if (m == 100 || m == 1000)
        m = 10;
    g.period = int(std::max(1LL, m));
    // Ticks are counted from zero, not from the left end, so the long ones fall on whole units:
    // from 0.5 by 0.25, k starts at 2 and the third tick, 1, is long.
    const long long k0 = step > 0 ? wholeSteps(F / step) : 0;
    for (int i = 0; i <= nb; ++i) {
        const long long k = k0 + i;
        Tick t;
        t.x = g.decalage + i * g.espace;
        t.isLong = k % g.period == 0;
        if (t.isLong)
            t.label = labelText(double(k) * step);
        g.ticks.push_back(t);
        g.positions.push_back(t.x);
        g.valeurs.push_back(F + step * i);
    }
    return g;
}

Abscisse readAbscisse(const QString& text)
{
    Abscisse a;
    const double n = readText(text);
    if (!std::isnan(n)) {
        a.value = n;
        a.isNumber = true;
        a.longMark = std::abs(n - std::round(n)) < 1e-6;
        a.num = QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
        return a;
    }
    // Not a plain number, so read as a fraction: "3/4" gives 0.75 with both terms kept, while
    // "5/1" leaves deno unset. value(1) returns an empty string when there is no slash, where
    // indexing would be out of range.
    const QStringList parts = text.split(QLatin1Char('/'));
    a.num = parts.value(0);
    const QString second = parts.value(1);
    a.value = readText(a.num) / readText(second);
    if (second != QLatin1String("1"))
        a.deno = second;
    return a;
}

double pointX(const Graduations& g, double value)
{
    return g.pas != 0 ? g.decalage + (value - g.valeurInitiale) * g.espace / g.pas : g.decalage;
}

Snap snap(const Graduations& g, double x)
{
    // Graduations and midpoints lie half an interval apart, so windows of a quarter on each side
    // meet without overlapping and the first match is the only one. With espace 100, the tick at
    // 110 takes 85 to 135, ends excluded.
    const double window = g.espace / 4;
    for (int i = 0; i <= g.nb && i < int(g.positions.size()); ++i) {
        if (std::abs(x - g.positions[size_t(i)]) < window)
            return {true, g.positions[size_t(i)], valueText(g.valeurs[size_t(i)])};
        if (i < g.nb) {
            const double mid = (g.positions[size_t(i)] + g.positions[size_t(i) + 1]) / 2;
            if (std::abs(x - mid) < window)
                return {true, mid, valueText((g.valeurs[size_t(i)] + g.valeurs[size_t(i) + 1]) / 2)};
        }
    }
    return {};
}

namespace {
constexpr double kGap = 10;  // between two texts of a row, so that they read apart

bool overlaps(double l1, double r1, const Span& b) { return l1 < b.right() + kGap && b.left() < r1 + kGap; }

// Slides a text off the fixed texts it overlaps, by the smaller move that frees it, when that
// move is within half its width and the bounds and overlaps nothing else fixed.
double offFixed(const Span& s, const std::vector<Span>& fixed, double lo, double hi)
{
    auto freeAt = [&](double c) {
        if (c - s.width / 2 < lo || c + s.width / 2 > hi)
            return false;
        for (const Span& f : fixed)
            if (overlaps(c - s.width / 2, c + s.width / 2, f))
                return false;
        return true;
    };
    if (freeAt(s.centre))
        return s.centre;
    std::vector<double> tries;
    for (const Span& f : fixed) {
        if (!overlaps(s.left(), s.right(), f))
            continue;
        // The extra 0.01 keeps rounding from making the moved text still count as overlapping.
        tries.push_back(f.left() - kGap - s.width / 2 - 0.01);
        tries.push_back(f.right() + kGap + s.width / 2 + 0.01);
    }
    std::sort(tries.begin(), tries.end(),
              [&](double a, double b) { return std::abs(a - s.centre) < std::abs(b - s.centre); });
    // Nearest first, so the first that fits is the smallest move. If none fits, the text stays put
    // and layRow hides the fixed text it ends up covering.
    for (double c : tries)
        if (std::abs(c - s.centre) <= s.width / 2 && freeAt(c))
            return c;
    return s.centre;
}
}  // namespace

RowLayout layRow(const std::vector<Span>& points, const std::vector<Span>& fixed, double lo, double hi)
{
    RowLayout out;
    // Runs of texts laid side by side, each run where its texts' wished centres put it on
    // average; two runs that overlap become one, and the runs stay within the bounds.
    std::vector<double> wish(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        wish[i] = offFixed(points[i], fixed, lo, hi);
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wish[a] < wish[b]; });
    struct Run {
        std::vector<size_t> items;
        double left = 0, width = 0;
    };
    auto place = [&](Run& r) {
        double sum = 0, offset = 0;
        for (size_t i : r.items) {
            // Where the run would start if this text alone had its wish; the mean is the
            // compromise. Two texts 20 wide both wishing 100 ask for 90 and 60, so the run starts
            // at 75 and they are centred on 85 and 115.
            sum += wish[i] - offset - points[i].width / 2;
            offset += points[i].width + kGap;
        }
        r.width = offset - kGap;
        r.left = sum / double(r.items.size());
    };
    std::vector<Run> runs;
    for (size_t i : order) {
        runs.push_back({{i}});
        place(runs.back());
        // A merged run is placed afresh and may now reach the one before it, hence a loop and not
        // a single test.
        while (runs.size() > 1 && runs[runs.size() - 2].left + runs[runs.size() - 2].width + kGap > runs.back().left) {
            Run& a = runs[runs.size() - 2];
            a.items.insert(a.items.end(), runs.back().items.begin(), runs.back().items.end());
            runs.pop_back();
            place(a);
        }
    }
    out.centres.assign(points.size(), 0);
    double floor = lo;
    for (const Run& r : runs) {
        // The inner max keeps clamp's bounds in order when the room left is too small; the row
        // then runs past hi rather than overlapping itself.
        double left = std::clamp(r.left, floor, std::max(floor, hi - r.width));
        floor = left + r.width + kGap;
        for (size_t i : r.items) {
            out.centres[i] = left + points[i].width / 2;
            left += points[i].width + kGap;
        }
    }

    out.fixedShown.assign(fixed.size(), true);
    // Tested on the final centres, since merging and clamping can push a text back over a fixed
    // one.
    for (size_t f = 0; f < fixed.size(); ++f)
        for (size_t i = 0; i < points.size(); ++i)
            if (overlaps(out.centres[i] - points[i].width / 2, out.centres[i] + points[i].width / 2, fixed[f]))
                out.fixedShown[f] = false;
    return out;
}

double easeStep(double x, double target)
{
    // Halves the distance at each call and lands once less than 1 remains: from 0 to 10 it gives
    // 5, 7.5, 8.75, then 10.
    const double next = (x + target) / 2;
    return std::abs(next - target) < 1 ? target : next;
}

}  // namespace axe
