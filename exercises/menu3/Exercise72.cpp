/*
 * Supplies the denominators, messages, field limits and display format that DecompositionFlow uses
 * for fractions over powers of ten. The current denominator sets both the work view's state and
 * the length allowed in the fraction fields.
 */
#include "exercises/menu3/Exercise72.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "exercises/menu3/PowersOfTen.h"
#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

using decimalanswer::grouped;

namespace ex72 {

const decomposition::Rules& rules()
{
    static const decomposition::Rules r{
        {10, 100, 1000, 10000},
        {QStringLiteral("Non : Tu ne peux pas diviser par 0 !!"),
         QStringLiteral("Ta fraction n'est pas une fraction d\u00E9cimale !"),
         QStringLiteral("Ta fraction n'est pas inf\u00E9rieure \u00E0 1 !"),
         QStringLiteral("Oups ! La r\u00E9ponse n'est pas correcte....")}};
    return r;
}

// Counts the zeros of a power of ten: 1000 has four digits and gives 3.
int stateFor(int d) { return int(std::to_string(d).size()) - 1; }

int fractionLimit(int d) { return int(grouped(d).size()); }

}  // namespace ex72

const TableToggleFlow::Row& Exercise72::row() const
{
    static const Row r{powersoften::toggles(), QStringLiteral("validation72")};
    return r;
}

View* Exercise72::makeActivity() { return makeView(QStringLiteral("Exo72")); }

// Index 0 is the integer, limited to two characters.
int Exercise72::fieldLimit(int index) const { return index == 0 ? 2 : ex72::fractionLimit(current().d); }

void Exercise72::setQuestion72()
{
    // The state is set before the shared flow asks its question on this view.
    scene.activite->gotoState(ex72::stateFor(current().d));
    DecompositionFlow::askQuestion();
}

QString Exercise72::shown(std::int64_t value) const { return grouped(value); }
