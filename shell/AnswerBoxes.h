#pragma once

#include "platform/Clock.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QVariantMap>

#include <functional>
#include <optional>

class ScenePrincipale;
class TextField;
class View;

// A question answered in a row of boxes: the first view of the row (what to work on), then
// one or more answer boxes filled on the signed keypad, step after step, under an instruction
// line that also shows alerts, on a pale panel. The exercise says which boxes, how many, how
// high the row stands and when a step may follow; it judges the answer itself.
class AnswerBoxes : public QObject {
    Q_OBJECT
public:
    // An answer box's kind: its view, its fields (each over a background "fond_" + its name),
    // the arrow labels of a division step (inside `passage`), and where its plus and minus
    // buttons stand when offered.
    struct Kind {
        QString view;
        QStringList fields;
        QStringList labels;
        double buttonX = 0;
        double passageX = 0;
        // The field selected when the box becomes the last again (the first field if none).
        QString reselect = {};
        // Set on each box of the kind as it is made.
        QVariantMap properties = {};
    };
    struct Setup {
        Kind kind;
        bool steps = false;      // plus and minus offered
        int maxBoxes = 1;        // with steps
        double rowHeight = 0.27;  // of the stage height
        bool tightPanel = false;  // the panel's smaller margins
        bool narrowPanel = false;  // smaller margins still, for a row that changes width
        // Without the keypad the row starts with nothing to type (openKeypad brings it).
        bool keypadAtStart = true;
        QString instruction;
        int maxChar = 4;
        // The refusal of a further step after the last box, or nothing.
        std::function<QString()> stepRule;
        // The first answer box's own kind, when it differs from the boxes added after it.
        std::optional<Kind> firstKind = {};
        QString addRefusal = QStringLiteral("Complète les champs avant d'ajouter une autre étape ! ");
        // What counts as a field not yet filled (by default the empty text alone).
        std::function<bool(const QString&)> unfilled = {};
    };
    static constexpr double parkedX = 100;
    static constexpr double alertMs = 2000;
    static constexpr double fadeSeconds = 0.5;
    static const QString emptyText;

    // `adopt` puts a view of the question on the stage and removes it with the question.
    AnswerBoxes(ScenePrincipale& scene, std::function<void(View*)> adopt);
    ~AnswerBoxes() override;

    // A new row: `first` leads it, one answer box follows, armed; the keypad and the
    // instruction line come with it.
    void begin(View* first, const Setup& setup);
    // The keypad under the row, armed, its validate key emitting validated.
    void openKeypad();
    // A box of the setup's kind after the last, armed, the row laid out again.
    View* appendBox();
    // The row scaled and centred again on its panel (after its content changed width).
    void centre();
    // A new instruction, the one alerts give way to.
    void setInstruction(const QString& text);
    // The question is judged: nothing answers any more; the keypad goes.
    void freeze();
    // Everything the question runs stops (the flow removes its views).
    void teardown();

    const QList<QPointer<View>>& boxes() const { return boxes_; }
    QString text(View* box, const QString& field) const;
    TextField* field(View* box, const QString& name) const;

    bool rechercheChampVide() const;
    // The alert for an answer with an empty field.
    static QString incompleteAlert()
    {
        return QStringLiteral("Complète tous les champs avant de valider la réponse ! ");
    }
    void setAlert(const QString& text);
    void addBox();
    void deleteBox();
    void select(TextField* field);
    void selectLabel(TextField* label);
    // The answer's colours.
    void tint(View* box, const QString& field, bool right);
    // Scales and centres a view in the free height under the row (the correction).
    void placeBelowRow(View* v, double share = 0.75);

    bool clicPassage() const { return clicPassage_; }

signals:
    void validated();

private:
    void arm(View* box);
    void unhook(View* box);
    void park(View* button, bool transparent);
    void unpark(View* button);
    void highlight(TextField* field, bool on);
    void highlightLabels(View* box, bool on);
    void unhighlightTarget();
    void syncLabels(View* box);
    void showLine(const QString& text, const QColor& colour);
    void endAlert();
    void placeLine();
    View* makeBox(int index, const Kind& kind);
    View* boxOf(const View* child) const;
    bool offersPlus(int count) const;
    const Kind& kindOf(const View* box) const;
    bool unfilled(const QString& text) const;

    ScenePrincipale& scene;
    std::function<void(View*)> adopt_;
    Setup setup_;
    QList<QPointer<View>> boxes_;
    QHash<const View*, QList<QMetaObject::Connection>> links_;
    QHash<const View*, Clock::Handle> frames_;
    QMetaObject::Connection validateLink_;
    Clock::Handle alert_ = 0;
    QString statut_;
    bool clicPassage_ = false;
    bool keypadArmed_ = false;
};
