/*
 * Turns an exercise identifier such as "Ex.21" into a newly built exercise. A static table pairs
 * the identifiers with function pointers, each an instantiation of one template for a concrete
 * class. makeExercise looks the identifier up and calls the function it finds, so an exercise is
 * constructed only when asked for. Adding an exercise takes its include and one row in the table.
 */
#include "exercises/Registry.h"

#include "exercises/menu2/Exercise11.h"
#include "exercises/menu2/Exercise14.h"
#include "exercises/menu3/Exercise71.h"
#include "exercises/menu3/Exercise72.h"
#include "exercises/menu3/Exercise73.h"
#include "exercises/menu3/Exercise76.h"
#include "exercises/menu2/Exercise12.h"
#include "exercises/menu2/Exercise13.h"
#include "exercises/menu4/Exercise21.h"
#include "exercises/menu4/Exercise22.h"
#include "exercises/menu4/Exercise23.h"
#include "exercises/menu4/Exercise32.h"
#include "exercises/menu4/Exercise34.h"
#include "exercises/menu4/Exercise35.h"
#include "exercises/menu5/Exercise51.h"
#include "exercises/menu5/Exercise52.h"
#include "exercises/menu5/Exercise53.h"
#include "exercises/menu5/Exercise54.h"
#include "exercises/menu6/Exercise61.h"
#include "exercises/menu6/Exercise62.h"
#include "exercises/menu6/Exercise63.h"
#include "exercises/menu6/Exercise64.h"
#include "exercises/menu6/Exercise66.h"
#include "exercises/menu6/Exercise67.h"
#include "exercises/menu5/Exercise55.h"
#include "exercises/menu3/Exercise74.h"
#include "exercises/menu3/Exercise75.h"
#include "exercises/menu3/Exercise77.h"
#include "exercises/menu3/Exercise78.h"
#include "exercises/menu4/Exercise31.h"
#include "exercises/menu4/Exercise33.h"
#include "exercises/menu4/Exercise24.h"
#include "exercises/menu5/Exercise56.h"

#include <functional>
#include <map>

namespace {
// Gives each exercise class a plain function of the same signature, which is what lets unrelated
// constructors sit in one table. T must derive from Exercise and be constructible from a
// ScenePrincipale&, or its row does not compile.
template <typename T>
std::unique_ptr<Exercise> make(ScenePrincipale& s) { return std::make_unique<T>(s); }

using Factory = std::unique_ptr<Exercise> (*)(ScenePrincipale&);
// The table is a local static: it is built on the first call, not at program start, and later
// calls reuse it.
const std::map<QString, Factory>& factories()
{
    // The map sorts by key, so the order of the rows has no effect. Keys must be unique: of two
    // rows with the same key only one would be kept, without any message.
    static const std::map<QString, Factory> table = {
        {QStringLiteral("Ex.11"), make<Exercise11>},
        {QStringLiteral("Ex.14"), make<Exercise14>},
        {QStringLiteral("Ex.12"), make<Exercise12>},
        {QStringLiteral("Ex.13"), make<Exercise13>},
        {QStringLiteral("Ex.21"), make<Exercise21>},
        {QStringLiteral("Ex.22"), make<Exercise22>},
        {QStringLiteral("Ex.23"), make<Exercise23>},
        {QStringLiteral("Ex.32"), make<Exercise32>},
        {QStringLiteral("Ex.34"), make<Exercise34>},
        {QStringLiteral("Ex.35"), make<Exercise35>},
        {QStringLiteral("Ex.51"), make<Exercise51>},
        {QStringLiteral("Ex.52"), make<Exercise52>},
        {QStringLiteral("Ex.53"), make<Exercise53>},
        {QStringLiteral("Ex.54"), make<Exercise54>},
        {QStringLiteral("Ex.61"), make<Exercise61>},
        {QStringLiteral("Ex.62"), make<Exercise62>},
        {QStringLiteral("Ex.63"), make<Exercise63>},
        {QStringLiteral("Ex.64"), make<Exercise64>},
        {QStringLiteral("Ex.55"), make<Exercise55>},
        {QStringLiteral("Ex.74"), make<Exercise74>},
        {QStringLiteral("Ex.75"), make<Exercise75>},
        {QStringLiteral("Ex.77"), make<Exercise77>},
        {QStringLiteral("Ex.78"), make<Exercise78>},
        {QStringLiteral("Ex.31"), make<Exercise31>},
        {QStringLiteral("Ex.33"), make<Exercise33>},
        {QStringLiteral("Ex.71"), make<Exercise71>},
        {QStringLiteral("Ex.72"), make<Exercise72>},
        {QStringLiteral("Ex.73"), make<Exercise73>},
        {QStringLiteral("Ex.76"), make<Exercise76>},
        {QStringLiteral("Ex.24"), make<Exercise24>},
        {QStringLiteral("Ex.56"), make<Exercise56>},
        {QStringLiteral("Ex.66"), make<Exercise66>},
        {QStringLiteral("Ex.67"), make<Exercise67>},
    };
    return table;
}
}  // namespace

// The caller owns the returned exercise, which is built with a reference to the scene.
std::unique_ptr<Exercise> makeExercise(const QString& idExo, ScenePrincipale& scene)
{
    const auto& table = factories();
    // The match is exact, case and dot included: "Ex.21" is found, "21" and "ex.21" are not.
    if (auto it = table.find(idExo); it != table.end())
        return it->second(scene);
    return nullptr;
}
