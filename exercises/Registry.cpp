#include "exercises/Registry.h"

#include "exercises/menu2/Exercise12.h"
#include "exercises/menu2/Exercise13.h"
#include "exercises/menu4/Exercise21.h"
#include "shell/PendingExercise.h"

#include <functional>
#include <map>

namespace {
template <typename T>
std::unique_ptr<Exercise> make(ScenePrincipale& s) { return std::make_unique<T>(s); }

using Factory = std::unique_ptr<Exercise> (*)(ScenePrincipale&);
const std::map<QString, Factory>& factories()
{
    static const std::map<QString, Factory> table = {
        {QStringLiteral("Ex.12"), make<Exercise12>},
        {QStringLiteral("Ex.13"), make<Exercise13>},
        {QStringLiteral("Ex.21"), make<Exercise21>},
    };
    return table;
}
}  // namespace

std::unique_ptr<Exercise> makeExercise(const QString& idExo, ScenePrincipale& scene)
{
    const auto& table = factories();
    if (auto it = table.find(idExo); it != table.end())
        return it->second(scene);
    return std::make_unique<PendingExercise>(scene);
}
