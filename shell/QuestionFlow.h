#pragma once

#include "platform/Stage.h"
#include "shell/Exercise.h"

#include <QList>
#include <QVariantList>

class View;

// The standard question flow, written once: configuration panel, header band and quit button,
// info bar with its two counters, questions one by one with immediate correction, end panel
// with stars and score, redo, home, and the quit confirmation during play. An exercise supplies
// its panel, its questions, its check and its correction.
class QuestionFlow : public Exercise {
    Q_OBJECT
public:
    using Exercise::Exercise;
    ~QuestionFlow() override;

    // The configuration entry: makes, places and arms the panel.
    void setMenu() override;

    // The steps, in the order a run takes them.
    void quitteConfig();
    void valideConfig();
    void setExo();
    void setQuestion();
    void suite();
    void bilanExo();
    void refaireExo();
    void quitterExo();
    void quitterEnCoursExo();
    void stopExo();

protected:
    // --- What each exercise supplies ----------------------------------------------------
    virtual QString panelName() const = 0;
    virtual QVariantList defaultOptions() const = 0;
    virtual QString infosName() const = 0;
    // Draws the whole question list when the run starts (most exercises).
    virtual void prepareQuestions() {}
    // The work view, made but not yet on the stage.
    virtual View* makeActivity() = 0;
    // Shows question numQuestion in the work view and arms its controls.
    virtual void showQuestion() = 0;
    // Unhooks what the work view's controls listen to, before it goes.
    virtual void teardownActivity() {}
    // Controls of the panel beyond the question box and the two buttons.
    virtual void armPanel() {}
    virtual void disarmPanel() {}
    // The level box's texts, one per level, set before the box is armed.
    virtual QStringList levelTexts() const { return {}; }
    // What the result code records, written when the panel is validated: with a level box,
    // [0, niveau, nbQuestions]; without, the options as the panel left them.
    virtual void storeOptions();

    // --- What the flow offers an exercise -------------------------------------------------
    // After a checked answer: the quit button hides, the points count, the success counter
    // shows the rate, and a click anywhere moves on once the validating press is over.
    void concludeQuestion(double points);
    double bandHeight() const;

private:
    void placePanel(View* panel);
    void disarmConfig();
    void disarmEnd();
    void armNext();
    void leaveEnd(bool redo);
    void fadeOut(View* v, double seconds);

    QList<QMetaObject::Connection> panelLinks_;
    QList<QMetaObject::Connection> endLinks_;
    QMetaObject::Connection quitLink_;
    QMetaObject::Connection confirmLink_;
    Stage::ClickHandle nextClick_ = 0;
};
