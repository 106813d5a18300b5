#include "exercises/menu3/Exercise73.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/Exercise72.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex73 {

Digits drawDigits(Random& random, const std::vector<int>& flags)
{
    Digits d{};
    for (int& digit : d)
        digit = int(toolkit::alea(random, 1, 9, 1, 0));
    int s = 0;
    for (size_t k = 0; k < 4; ++k) {
        const bool on = k < flags.size() && flags[k] == 1;
        s += on ? 1 : 0;
        if (!on)
            d[k + 1] = 0;
    }
    const double r = random.next();
    int z = 0;
    switch (s) {
    case 2: z = r > 0.5 ? 1 : 0; break;
    case 3: z = r > 0.7 ? 2 : 1; break;
    case 4: z = r > 0.6 ? 3 : 2; break;
    default: break;
    }
    while (z > 0) {
        const auto p = size_t(toolkit::alea(random, 0, 4, 1, 1000));
        if (d[p] != 0) {
            d[p] = 0;
            --z;
        }
    }
    return d;
}

std::vector<Digits> choixFractions(Random& random, const std::vector<int>& flags, int count)
{
    std::vector<Digits> list;
    if (toolkit::arraySomme(flags) == 0)
        return list;
    for (int i = 0; i < count; ++i)
        list.push_back(drawDigits(random, flags));
    return list;
}

QStringList phrases(const Digits& digits)
{
    static const std::array<const char*, 5> names{" unit\u00E9", " dixi\u00E8me", " centi\u00E8me", " milli\u00E8me",
                                                  " dix-milli\u00E8me"};
    QStringList out;
    for (size_t i = 0; i < digits.size(); ++i)
        if (digits[i] != 0)
            out << QString::number(digits[i]) + QString::fromUtf8(names[i]) + (digits[i] > 1 ? QStringLiteral("s") : QString());
    return out;
}

toolkit::DecimalFraction reference(const Digits& digits) { return toolkit::fromPlaceDigits({digits.begin(), digits.end()}); }

KeypadToggleFlow::Verdict judge(const Digits& digits, const QStringList& typed)
{
    return decimalanswer::judge(typed, reference(digits), {10, 100, 1000, 10000});
}

QStringList correctionTexts(const Digits& digits)
{
    QStringList out;
    for (int d : digits)
        out << QString::number(d);
    const auto ref = reference(digits);
    return out << decimalanswer::grouped(ref.num) << decimalanswer::grouped(ref.den);
}

}  // namespace ex73

const TableToggleFlow::Row& PlaceValueFlow::row() const
{
    static const Row r{ex72::powersOfTen(), QStringLiteral("validation")};
    return r;
}

const ex73::Digits& PlaceValueFlow::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

void PlaceValueFlow::prepareQuestions()
{
    questions_ = ex73::choixFractions(scene.random(), flags(), int(scene.nbQuestions));
    QVariantList records;
    for (const auto& d : questions_)
        records.append(QVariant(QVariantList{d[0], d[1], d[2], d[3], d[4]}));
    storeQuestionList(records);
}

void PlaceValueFlow::writeCorrection(View& correction)
{
    const QStringList texts = ex73::correctionTexts(current());
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (auto* t = correction.childAs<TextField>(QStringLiteral("t%1").arg(i + 1)))
            t->setText(texts[i]);
}

QStringList Exercise73::setPhrase73()
{
    QStringList lines = ex73::phrases(current());
    std::vector<QString> shuffled(lines.begin(), lines.end());
    toolkit::randomize(scene.random(), shuffled);
    return {shuffled.begin(), shuffled.end()};
}

View* Exercise73::makeActivity() { return makeView(QStringLiteral("Exo73")); }

void Exercise73::setQuestion73()
{
    auto* phrase = scene.activite ? scene.activite->childAs<TextField>(u"phrase") : nullptr;
    if (!phrase)
        return;
    QString text;
    for (const QString& line : setPhrase73())
        text += line + u'\n';
    phrase->setText(text);
}
