/*
 * Draws sets of base-ten pieces, shows them as pictures and checks the decimal fraction typed for
 * them. choixFractions71 fills questions_ before any question is asked; setQuestion71, the verdict
 * and writeCorrection then all read the same entry through current(). Counts keep one order
 * throughout: cubes, plates, bars, small cubes, which serve as units, tenths, hundredths and
 * thousandths.
 */
#include "exercises/menu3/Exercise71.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/PowersOfTen.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex71 {

// The cubes are counted too, so one chosen table normally gives 2.
int compteValNonNulles(const Counts& counts)
{
    return int(std::count_if(counts.begin(), counts.end(), [](int c) { return c != 0; }));
}

void annule1valeur(Random& random, Counts& counts)
{
    // Draws again until it meets a non-zero count: with {2, 0, 4, 0}, indexes 1 and 3 are refused
    // and the bars are zeroed. With nothing left to zero, the loop would not end.
    for (;;) {
        const auto i = size_t(toolkit::alea(random, 1, 3, 1, 0));
        if (counts[i] != 0) {
            counts[i] = 0;
            return;
        }
    }
}

// Draws all four counts, zeroes those whose table was not chosen, then thins out the rest
// according to how many kinds remain. Each branch leaves at least one piece besides the cubes,
// provided a table was chosen.
Counts drawCounts(Random& random, const std::vector<int>& tables)
{
    Counts c{int(toolkit::alea(random, 1, 3, 1, 0)), int(toolkit::alea(random, 1, 5, 1, 0)),
             int(toolkit::alea(random, 1, 8, 1, 0)), int(toolkit::alea(random, 1, 9, 1, 0))};
    const std::array<int, 3> table{10, 100, 1000};
    // Table i governs count i + 1, since index 0 holds the cubes: without 100 in the tables, the
    // bars go to 0.
    for (size_t i = 0; i < 3; ++i)
        if (std::find(tables.begin(), tables.end(), table[i]) == tables.end())
            c[i + 1] = 0;
    auto redrawCubes = [&] { c[0] = int(toolkit::alea(random, 1, 2, 1, 0)); };
    const double r = random.next();
    switch (compteValNonNulles(c)) {
    // One table chosen: the cubes either stay beside its pieces or go.
    case 2:
        if (r > 0.5)
            c[0] = 0;
        break;
    case 3:
        // Two tables chosen: above 0.8 a single kind of piece remains, above 0.5 the cubes and one
        // kind, otherwise all three with the cubes drawn afresh from a smaller range.
        if (r > 0.8) {
            c[0] = 0;
            annule1valeur(random, c);
        } else if (r > 0.5) {
            annule1valeur(random, c);
        } else {
            redrawCubes();
        }
        break;
    case 4:
        // Three tables chosen: above 0.8 two kinds remain, either without cubes or with them;
        // above 0.5 the cubes and two others; otherwise all four.
        if (r > 0.8) {
            if (random.next() > 0.5) {
                c[0] = 0;
                annule1valeur(random, c);
            } else {
                annule1valeur(random, c);
                annule1valeur(random, c);
            }
        } else if (r > 0.5) {
            annule1valeur(random, c);
            redrawCubes();
        } else {
            redrawCubes();
        }
        break;
    default:
        break;
    }
    return c;
}

std::vector<Counts> choixFractions(Random& random, const std::vector<int>& flags, int count)
{
    const std::vector<int> tables = powersoften::recupDenos(random, flags);
    std::vector<Counts> list;
    // With no table there is nothing to ask, so the list stays empty whatever the count.
    for (int i = 0; i < count && !tables.empty(); ++i)
        list.push_back(drawCounts(random, tables));
    return list;
}

// The counts act as decimal digits: {2, 3, 0, 0} gives 23/10 and {1, 0, 4, 0} gives 104/100.
toolkit::DecimalFraction reference(const Counts& counts) { return toolkit::fromPlaceDigits({counts.begin(), counts.end()}); }

KeypadToggleFlow::Verdict judge(const Counts& counts, const QStringList& typed)
{
    return decimalanswer::judge(typed, reference(counts), {10, 100, 1000});
}

QString pieceText(int count, const QString& singular, const QString& plural)
{
    // No space is added here: the words passed in bring their own, as in " cube".
    return QString::number(count) + (count < 2 ? singular : plural);
}

}  // namespace ex71

const TableToggleFlow::Row& Exercise71::row() const
{
    static const Row r{[] {
                           auto t = powersoften::toggles();
                           // Exercise 72 keeps all the shared toggles; here the last one is
                           // dropped. The row is built once, on the first call.
                           t.pop_back();
                           return t;
                       }(),
                       QStringLiteral("validation")};
    return r;
}

// Question numbers start at 1, and questions_ must already be filled.
const ex71::Counts& Exercise71::current() const { return questions_[size_t(scene.numQuestion - 1)]; }

void Exercise71::choixFractions71()
{
    questions_ = ex71::choixFractions(scene.random(), flags(), int(scene.nbQuestions));
    QVariantList records;
    for (const auto& c : questions_)
        records.append(QVariant(QVariantList{c[0], c[1], c[2], c[3]}));
    storeQuestionList(records);
}

View* Exercise71::makeActivity() { return makeView(QStringLiteral("Exo71")); }

void Exercise71::setQuestion71()
{
    const ex71::Counts& counts = current();
    static const std::array<const char16_t*, 4> names{u"c1", u"c10", u"c100", u"c1000"};
    View* plates = work(u"c10");
    const double gap = plates ? plates->width() / 10 : 0;
    View* first = work(u"c1");
    double x = first ? first->x() : 0;
    for (size_t i = 0; i < names.size(); ++i) {
        View* pic = work(names[i]);
        if (!pic)
            continue;
        // A count is also the picture's state; 0 has none, so state 1 is set and the picture
        // hidden.
        pic->gotoState(counts[i] == 0 ? 1 : counts[i]);
        pic->setVisible(counts[i] != 0);
        if (counts[i] == 0)
            continue;
        // Only visible pictures move x on, so a missing kind leaves no hole. The bars, at index 2,
        // take 1.2 times their width.
        pic->setX(x);
        x += pic->width() * (i == 2 ? 1.2 : 1.0) + gap;
    }
}

void Exercise71::writeCorrection(View& correction)
{
    const ex71::Counts& c = current();
    auto set = [&](QStringView path, const QString& text) {
        if (auto* t = correction.childAs<TextField>(path))
            t->setText(text);
    };
    set(u"nbCube", QString::number(c[0]));
    set(u"nb", ex71::pieceText(c[0], QStringLiteral(" cube"), QStringLiteral(" cubes")));
    set(u"d.num", QString::number(c[1]));
    set(u"d.nb", ex71::pieceText(c[1], QStringLiteral(" plaque"), QStringLiteral(" plaques")));
    set(u"c.num", QString::number(c[2]));
    set(u"c.nb", ex71::pieceText(c[2], QStringLiteral(" barre"), QStringLiteral(" barres")));
    set(u"m.num", QString::number(c[3]));
    set(u"m.nb", ex71::pieceText(c[3], QStringLiteral(" petit cube"), QStringLiteral(" petits cubes")));
    // The same reference as in the verdict, so the correction shows the terms the fields were
    // marked against.
    const auto ref = ex71::reference(c);
    set(u"num", decimalanswer::grouped(ref.num));
    set(u"deno", decimalanswer::grouped(ref.den));
}
