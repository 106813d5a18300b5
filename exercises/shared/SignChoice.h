#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ScenePrincipale;
class View;

// Two fractions a/b and c/d and the sign the pupil puts between them, chosen on the work
// view's `selecteur` (bt01 "<", bt02 "=", bt03 ">") and shown in `comparaison`; both views
// count their states 1 none, 2 "<", 3 "=", 4 ">".
namespace signchoice {

struct Comparison {
    std::int64_t a = 0, b = 1, c = 0, d = 1;
};
// The state of the true sign, by cross products: a·d = c·b "=", a·d > c·b ">", else "<".
int trueState(const Comparison& q);
// The sign of a state ("<", "=", ">"), none for state 1.
QString signOf(int state);
// The question records as `fraction` holds them: [a, b, c, d].
QVariantList records(const std::vector<Comparison>& questions);
// The correction's texts by name.
using Texts = std::vector<std::pair<QString, QString>>;
// The work view's `correction` shown in its state, its texts written.
void showCorrection(View* work, int state, const Texts& texts);
// The message of a wrong sign.
extern const QString wrong;

}  // namespace signchoice

// The choice of the sign during one question: free to change until the validate button,
// covered by `cache` while nothing is chosen, takes it; then the choice is judged against
// the true sign and `comparaison` tinted green or red.
class SignChoice : public QObject {
    Q_OBJECT
public:
    explicit SignChoice(ScenePrincipale& scene);

    // Hides the correction, writes both fractions into frac1 and frac2 and opens the choice;
    // a press on btValider runs `onValidate`.
    void ask(View* work, const signchoice::Comparison& q, std::function<void()> onValidate);
    // The sign of state 2, 3 or 4 is chosen (select34, select35).
    void select(int state);
    int chosen() const { return chosen_; }
    // The answer taken: selector and validate button hidden, nothing listens any more; true
    // when the sign shown is the true one.
    bool take(const signchoice::Comparison& q);
    // Unhooks everything (a way out).
    void disarm();

private:
    ScenePrincipale& scene;
    View* child(QStringView name) const;
    QList<QMetaObject::Connection> links_;
    View* work_ = nullptr;
    int chosen_ = 1;
};
