#include "com/Geom/AxeModel.h"

#include "com/NumberText.h"

#include <charconv>
#include <cmath>

namespace axe {

long long wholeSteps(double q, double tolerance)
{
    const double up = std::ceil(q);
    return up - q < tolerance ? static_cast<long long>(up) : static_cast<long long>(std::floor(q));
}

QString labelText(double value)
{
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
    g.espace = (width - (demiDroite ? 20 : 30)) / std::max(1, nb);
    g.decalage = demiDroite ? 0 : 10;
    const double F = readText(first);
    g.valeurInitiale = F;
    long long m = step > 0 ? wholeSteps(1 / step) : 1;
    if (m == 100 || m == 1000)
        m = 10;
    g.period = int(std::max(1LL, m));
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

double easeStep(double x, double target)
{
    const double next = (x + target) / 2;
    return std::abs(next - target) < 1 ? target : next;
}

}  // namespace axe
