/*
 * Turns a row of on/off toggles into the list of values an exercise draws from, then takes and
 * marks the answers typed on a keypad. The panel side keeps a working copy of the flags in
 * toggles_ and writes it to scene.options[1] after a press; the draw, the validation test and the
 * settings text read the flags back from options. On the answer side, showQuestion displays a
 * question and hooks its fields, a tap moves the keypad's target in scene.textCible, and valideRep
 * judges the texts, shows the correction and concludes the question.
 */
#include "exercises/shared/TableToggleFlow.h"

#include "com/Toolkit/Toolkit.h"
#include "platform/Connections.h"
#include "shell/Keypads.h"
#include "shell/ScenePrincipale.h"
#include "views/Palette.h"

#include <algorithm>
#include <numeric>

namespace tabletoggle {

Toggles::Toggles(std::vector<int> flags) : flags_(std::move(flags))
{
    // At opening, every toggle on shows state 2, anything else state 1.
    allState_ = !flags_.empty() && toolkit::arraySomme(flags_) == std::int64_t(flags_.size()) ? 2 : 1;
}

bool Toggles::cover() const { return toolkit::arraySomme(flags_) == 0; }

// A mixed row leaves allState_ alone, so the all-button goes on offering the same move. From
// {1,1,1} in state 2, switching one off gives a sum of 2 out of 3: the state stays 2 and the next
// switchAll turns the rest off.
void Toggles::follow()
{
    const std::int64_t on = toolkit::arraySomme(flags_);
    // Tested before the full case, so an empty row, where 0 equals the size too, gets state 1.
    if (on == 0)
        allState_ = 1;
    else if (on == std::int64_t(flags_.size()))
        allState_ = 2;
}

void Toggles::select(int k)
{
    // A number outside the row changes nothing, neither a flag nor the all-button's state.
    if (k < 1 || k > int(flags_.size()))
        return;
    int& f = flags_[size_t(k - 1)];
    f = f == 0 ? 1 : 0;
    follow();
}

void Toggles::switchAll()
{
    // The target comes from allState_, not from the flags, so a mixed row goes wholly on or wholly
    // off according to the last uniform state it was in.
    const int to = allState_ == 1 ? 1 : 0;
    std::fill(flags_.begin(), flags_.end(), to);
    allState_ = to == 1 ? 2 : 1;
}

std::vector<int> recupDenos(Random& random, const std::vector<int>& flags, const std::vector<int>& values)
{
    std::vector<int> chosen;
    for (size_t i = 0; i < values.size(); ++i)
        if (i < flags.size() && flags[i] == 1)
            chosen.push_back(values[i]);
    toolkit::randomize(random, chosen);
    return chosen;
}

std::vector<int> recupDenos(Random& random, const std::vector<int>& flags,
                            const std::vector<TableToggleFlow::Toggle>& toggles)
{
    std::vector<int> values;
    for (const TableToggleFlow::Toggle& t : toggles)
        values.push_back(t.value);
    return recupDenos(random, flags, values);
}

// With {7,3,5}, question 4 takes position 4 mod 3 = 1, the value 3. An empty list gives 0, which
// also avoids a modulo by zero.
int cycled(const std::vector<int>& chosen, int i)
{
    return chosen.empty() ? 0 : chosen[size_t(i) % chosen.size()];
}

// With texts 2, 3, 4 and flags {1,1,0}, the loop builds "2 ; 3 ; " and the end is chopped to "2 ;
// 3". With {1,0,1} the last text adds no separator and the result is "2 ; 4".
QString recupDenoString(const std::vector<int>& flags, const QStringList& texts)
{
    QString out;
    const qsizetype last = texts.size() - 1;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (size_t(i) >= flags.size() || flags[size_t(i)] != 1)
            continue;
        out += texts[i];
        if (i != last)
            out += QStringLiteral(" ; ");
    }
    if (last >= 0 && (size_t(last) >= flags.size() || flags[size_t(last)] != 1) && out.endsWith(QStringLiteral(" ; ")))
        out.chop(3);
    return out;
}

// Options with fewer than two entries give an empty list, which the readers here treat as every
// toggle off.
std::vector<int> flagsOf(const QVariantList& options)
{
    std::vector<int> out;
    if (options.size() > 1)
        for (const QVariant& v : options[1].toList())
            out.push_back(v.toInt());
    return out;
}

}  // namespace tabletoggle

namespace {
const QString kEmpty = QStringLiteral("...");

QVariantList asList(const std::vector<int>& flags)
{
    QVariantList out;
    for (int f : flags)
        out << f;
    return out;
}
}  // namespace

// ------------------------------------------------------------------------------------ panel

QVariantList TableToggleFlow::defaultOptions() const
{
    // One flag per toggle, in row order: the panel finds toggle k's flag at index k - 1.
    std::vector<int> flags;
    for (const Toggle& t : row().toggles)
        flags.push_back(t.byDefault);
    return {0, asList(flags), 10};
}

QString TableToggleFlow::toggleName(int k) const { return QStringLiteral("b%1").arg(k); }

View* TableToggleFlow::toggleView(int k) const { return scene.menu ? scene.menu->child(toggleName(k)) : nullptr; }

View* TableToggleFlow::group() const { return scene.menu ? scene.menu->child(row().group) : nullptr; }

void TableToggleFlow::tintToggle(int k, bool on)
{
    if (View* b = toggleView(k))
        showToggle(*b, k, on);
}

void TableToggleFlow::showToggle(View& toggle, int k, bool on)
{
    scene.tweens().to(toggle.child(u"fond"), 0.3).tint(on ? row().toggles[size_t(k - 1)].on : Palette::grey);
    scene.tweens().to(toggle.child(u"val"), 0.3).tint(on ? Palette::white : Palette::band);
}

void TableToggleFlow::armPanel()
{
    // Rebuilt from options at each arming, so the panel opens on the choice stored there.
    toggles_ = tabletoggle::Toggles(flags());
    const auto& list = row().toggles;
    for (int k = 1; k <= int(list.size()); ++k) {
        View* b = toggleView(k);
        if (!b)
            continue;
        if (auto* val = b->childAs<TextField>(u"val"))
            val->setText(list[size_t(k - 1)].label);
        b->setHandCursor(true);
        b->setMouseChildren(false);
        toggleLinks_ << connect(b, &View::pressed, this, [this, k] { selectDeno(k); });
        tintToggle(k, toggles_.flags()[size_t(k - 1)] == 1);
    }
    if (View* all = scene.menu->child(u"bAll")) {
        all->gotoState(toggles_.allState());
        all->setHandCursor(true);
        all->setMouseChildren(false);
        toggleLinks_ << connect(all, &View::pressed, this, [this] { switchTables(); });
    }
    if (View* g = group())
        if (View* cover = g->child(u"noValide"))
            cover->setVisible(toggles_.cover());
}

// Without this, arming again on the same views would add a second handler, and one press would
// flip a toggle twice, back to where it was.
void TableToggleFlow::disarmPanel()
{
    disconnectAll(toggleLinks_);
}

void TableToggleFlow::checkvalidation()
{
    // Stored at once, because canValidate and the draw read options, not toggles_. The list must
    // already have an index 1, as defaultOptions gives it.
    scene.options[1] = asList(toggles_.flags());
    if (View* g = group())
        if (View* cover = g->child(u"noValide"))
            cover->setVisible(toggles_.cover());
    if (View* all = scene.menu ? scene.menu->child(u"bAll") : nullptr)
        all->gotoState(toggles_.allState());
}

void TableToggleFlow::selectDeno(int k)
{
    toggles_.select(k);
    tintToggle(k, toggles_.flags()[size_t(k - 1)] == 1);
    checkvalidation();
}

void TableToggleFlow::switchTables()
{
    toggles_.switchAll();
    for (int k = 1; k <= int(toggles_.flags().size()); ++k)
        tintToggle(k, toggles_.flags()[size_t(k - 1)] == 1);
    checkvalidation();
}

std::vector<int> TableToggleFlow::flags() const { return tabletoggle::flagsOf(scene.options); }

bool TableToggleFlow::canValidate() const { return toolkit::arraySomme(flags()) > 0; }

// Each call shuffles afresh from the scene's generator, so questions that cycle through the list
// must share one result.
std::vector<int> TableToggleFlow::recupDenos() { return tabletoggle::recupDenos(scene.random(), flags(), row().toggles); }

// Replaces the whole list. The entry at index 0 shifts the records so that they count from 1: the
// second record sits at index 2.
void TableToggleFlow::storeQuestionList(const QVariantList& records)
{
    scene.fraction = QVariantList{QStringLiteral("15/4")} + records;
}

// ---------------------------------------------------------------------------- settings panel

QString TableToggleFlow::recupDenoString() const
{
    QStringList texts;
    for (const Toggle& t : row().toggles)
        texts << t.label;
    return tabletoggle::recupDenoString(flags(), texts);
}

void TableToggleFlow::fillSettings(View& param)
{
    if (auto* val = param.childAs<TextField>(u"val"))
        val->setText(recupDenoString());
}

void TableToggleFlow::infoBarReady(View* infos)
{
    // The text is built when the callback runs, from the flags in options at that moment.
    settings_.arm(scene.stage, infos, this, [this](View& param) { fillSettings(param); });
}

// ------------------------------------------------------------------------------ keypad side

View* KeypadToggleFlow::work(QStringView child) const
{
    return scene.activite ? scene.activite->child(child) : nullptr;
}

// Absent names are skipped, so an index is a position among the fields found, not the number in
// the name: without t1, t2 has index 0.
QList<TextField*> KeypadToggleFlow::answerFields() const
{
    QList<TextField*> out;
    for (auto name : {u"t1", u"t2", u"t3"})
        if (auto* t = qobject_cast<TextField*>(work(name)))
            out << t;
    return out;
}

void KeypadToggleFlow::showQuestion()
{
    if (View* c = work(u"correction"))
        c->setVisible(false);
    if (View* m = work(u"msg"))
        m->setVisible(true);
    // The question is displayed before startAnswer looks up the fields, since an exercise may
    // choose them by the question on show.
    askQuestion();
    if (limitEachQuestion() || scene.numQuestion == 1)
        scene.maxChar = answerLimit();
    startAnswer();
}

void KeypadToggleFlow::startAnswer()
{
    // Drops the links of the previous question first; otherwise one press could run its handler
    // twice.
    unhookAnswer();
    const QList<TextField*> fields = answerFields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        TextField* t = fields[i];
        t->setText(kEmpty);
        scene.tweens().to(t, 0.3).tint(i == 0 ? Palette::blue : Palette::fieldInactive);
        fieldLinks_ << connect(t, &View::pressed, this, [this](View* v) { switchChamps(v); });
    }
    if (!fields.isEmpty()) {
        scene.textCible = fields.first();
        // Runs after showQuestion has set the common limit, so the first field's own limit wins.
        if (const int own = fieldLimit(0); own > 0)
            scene.maxChar = own;
    }
    if (View* kp = keypad()) {
        kp->setVisible(true);
        armKeypad(kp);
        if (View* ok = kp->child(u"tValide"))
            validateLink_ = connect(ok, &View::pressed, this, [this] { valideRep(); });
    }
}

void KeypadToggleFlow::unhookAnswer()
{
    disconnectAll(fieldLinks_);
    disconnect(validateLink_);
}

void KeypadToggleFlow::switchChamps(View* field)
{
    const QList<TextField*> fields = answerFields();
    const auto index = fields.indexOf(qobject_cast<TextField*>(field));
    // A view that is not an answer field of this question leaves the target and the tints as they
    // are.
    if (index < 0)
        return;
    scene.textCible = fields[index];
    for (qsizetype i = 0; i < fields.size(); ++i)
        scene.tweens().to(fields[i], 0.3).tint(i == index ? Palette::blue : Palette::band);
    if (const int own = fieldLimit(int(index)); own > 0)
        scene.maxChar = own;
}

void KeypadToggleFlow::valideRep()
{
    const QList<TextField*> fields = answerFields();
    QStringList typed;
    for (TextField* t : fields)
        typed << t->text();
    // A refused answer returns before anything is unhooked or hidden, so the pupil can complete it
    // and validate again.
    if (!answerComplete(typed)) {
        scene.claviers->refuseValidation(keypad());
        return;
    }
    if (View* m = work(u"msg"))
        m->setVisible(false);
    // Once taken, the answer's fields keep the correction's colours until the next question.
    unhookAnswer();
    if (View* kp = keypad())
        kp->setVisible(false);

    const Verdict v = judge(typed);
    View* correction = work(u"correction");
    if (correction) {
        correction->setVisible(true);
        correction->gotoState(v.right ? 1 : v.wrongState);
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // A right verdict colours every field as right, whatever fieldRight holds. For a wrong
        // one, a field beyond the end of fieldRight counts as wrong: {true} with two fields tints
        // the second red.
        const bool ok = v.right || (size_t(i) < v.fieldRight.size() && v.fieldRight[size_t(i)]);
        scene.tweens().to(fields[i], 0.3).tint(ok ? Palette::fieldRight : Palette::red);
    }
    if (!v.right && correction) {
        if (auto* msg = correction->childAs<TextField>(u"msg"))
            msg->setText(v.message);
        writeCorrection(*correction);
    }
    // Comes last, once the tints and the correction's texts are in place; the result passed on is
    // 1 for right, 0 for wrong.
    concludeQuestion(v.right ? 1 : 0);
}

void KeypadToggleFlow::armKeypad(View* kp) { scene.claviers->activeClavierNum3(kp); }

void KeypadToggleFlow::disarmKeypad(View* kp) { scene.claviers->desactiveClavierNum3(kp); }

// Compares whole texts with the placeholder that startAnswer writes: {"3", "..."} is refused,
// {"3", "4"} passes.
bool KeypadToggleFlow::answerComplete(const QStringList& typed) const { return !typed.contains(kEmpty); }

void KeypadToggleFlow::teardownActivity()
{
    // The activity may be left in mid-question, with the field and validate links still live.
    unhookAnswer();
    if (View* kp = keypad())
        disarmKeypad(kp);
}
