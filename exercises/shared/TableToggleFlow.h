#pragma once

#include "platform/Random.h"
#include "shell/QuestionFlow.h"
#include "shell/SettingsPanel.h"

#include <QColor>
#include <QStringList>

#include <vector>

class TextField;

// The panel's row of value toggles, its all-button and its cover, without a scene.
namespace tabletoggle {

class Toggles {
public:
    explicit Toggles(std::vector<int> flags = {});

    const std::vector<int>& flags() const { return flags_; }
    // The all-button's state: 2 with every toggle on, 1 with none, else as it was.
    int allState() const { return allState_; }
    // The validate button is covered while no toggle is on.
    bool cover() const;
    // Toggle k (from 1) switches; then the cover and the all-button follow.
    void select(int k);
    // From state 1 every toggle goes on, from state 2 every toggle goes off.
    void switchAll();

private:
    void follow();
    std::vector<int> flags_;
    int allState_ = 1;
};

// The values whose flag is 1, in toggle order, then shuffled; a flag missing at the end
// counts as off.
std::vector<int> recupDenos(Random& random, const std::vector<int>& flags, const std::vector<int>& values);
// Question i (from 0) takes the value at position i mod m of the shuffled list.
int cycled(const std::vector<int>& chosen, int i);
// The chosen values' texts in toggle order, each but the last toggle's followed by " ; ";
// when the last toggle is off, the trailing " ; " goes.
QString recupDenoString(const std::vector<int>& flags, const QStringList& texts);
// The flags as they travel in `options` ([0, flags, 10]).
std::vector<int> flagsOf(const QVariantList& options);
// Questions of a numerator n and a denominator d as `fraction` records them: "n/d".
template <typename Question>
QVariantList fractionRecords(const std::vector<Question>& questions)
{
    QVariantList out;
    for (const auto& q : questions)
        out << QStringLiteral("%1/%2").arg(q.n).arg(q.d);
    return out;
}

}  // namespace tabletoggle

// The flow of the exercises configured by a row of value toggles: the panel's toggles, the
// all-button and the cover, the flags in options = [0, flags, 10], and the info bar's settings
// panel that lists the chosen values all run long. The answer side is KeypadToggleFlow's.
class TableToggleFlow : public QuestionFlow {
    Q_OBJECT
public:
    using QuestionFlow::QuestionFlow;

    struct Toggle {
        QString label;  // also the value's text in the settings panel
        int value = 0;
        QColor on;
        int byDefault = 1;
    };
    struct Row {
        std::vector<Toggle> toggles;
        QString group;  // the validation group: validation, validation22, ...
    };

    std::vector<int> flags() const;
    // The chosen values, shuffled (RecupDenos).
    std::vector<int> recupDenos();

    void selectDeno(int k);
    void switchTables();

protected:
    virtual const Row& row() const = 0;
    // The settings panel's text; an exercise may word it otherwise.
    virtual QString recupDenoString() const;
    // Fills the opened settings panel; an exercise may show other content there.
    virtual void fillSettings(View& param);
    // Toggle k (from 1) of the panel, and how it shows on or off: by default `b<k>`, its
    // `fond` in its on colour or grey and its `val` white or in the band colour, over 0.3 s.
    virtual QString toggleName(int k) const;
    virtual void showToggle(View& toggle, int k, bool on);

    // The question records into `fraction`, after its placeholder at index 0.
    void storeQuestionList(const QVariantList& records);

    QVariantList defaultOptions() const override;
    void armPanel() override;
    void disarmPanel() override;
    bool canValidate() const override;
    void infoBarReady(View* infos) override;

private:
    void checkvalidation();
    void tintToggle(int k, bool on);
    View* toggleView(int k) const;
    View* group() const;

    tabletoggle::Toggles toggles_;
    QList<QMetaObject::Connection> toggleLinks_;
    SettingsPanel settings_;
};

namespace tabletoggle {
// recupDenos of the toggles' values.
std::vector<int> recupDenos(Random& random, const std::vector<int>& flags,
                            const std::vector<TableToggleFlow::Toggle>& toggles);
}  // namespace tabletoggle

// The table-toggle flow answered on the work view's keypad: one to three fields, the first
// the keypad's target, a tap on another making it the target; an answer with an empty field
// is refused by the validate key's flash; an answer taken shows the correction and its fields
// take no press until the next question.
class KeypadToggleFlow : public TableToggleFlow {
    Q_OBJECT
public:
    using TableToggleFlow::TableToggleFlow;

    struct Verdict {
        bool right = false;
        QString message;                 // shown in correction.msg when wrong
        std::vector<bool> fieldRight;    // one per field, for the tints of a wrong answer
        int wrongState = 2;              // the correction's state for a wrong answer
    };

    void switchChamps(View* field);
    void valideRep();

protected:
    // The limit of every field (maxChar), and whether it is set again at every question rather
    // than once after the first.
    virtual int answerLimit() const = 0;
    virtual bool limitEachQuestion() const { return false; }
    // A field with a limit of its own (0: the common one), set when it becomes the target.
    virtual int fieldLimit(int /*index*/) const { return 0; }
    // The answer fields of the question on show, in order.
    virtual QList<TextField*> answerFields() const;
    // Shows question numQuestion (its display only).
    virtual void askQuestion() = 0;
    virtual Verdict judge(const QStringList& typed) = 0;
    // The texts of a wrong answer's correction (state 2).
    virtual void writeCorrection(View& correction) = 0;

    // The keypad the answer is typed on, and how it is armed (digits, delete, validate).
    virtual View* keypad() const { return work(u"clavier"); }
    virtual void armKeypad(View* keypad);
    virtual void disarmKeypad(View* keypad);
    // Whether the typed answer may be checked; by default no field shows "...".
    virtual bool answerComplete(const QStringList& typed) const;

    View* work(QStringView child) const;

    void showQuestion() final;
    void teardownActivity() override;

private:
    void startAnswer();
    void unhookAnswer();

    QList<QMetaObject::Connection> fieldLinks_;
    QMetaObject::Connection validateLink_;
};
