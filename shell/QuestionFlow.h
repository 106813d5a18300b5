#pragma once

#include "platform/Stage.h"
#include "shell/Exercise.h"

#include <QList>
#include <QPointer>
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
    // The work view, made but not yet on the stage; none for exercises that build their views
    // with each question (addQuestionView).
    virtual View* makeActivity() { return nullptr; }
    // Shows question numQuestion in the work view and arms its controls.
    virtual void showQuestion() = 0;
    // Unhooks what the work view's controls listen to, before it goes.
    virtual void teardownActivity() {}
    // Controls of the panel beyond the question box and the two buttons.
    virtual void armPanel() {}
    virtual void disarmPanel() {}
    // How long the work view takes to fade in at the start of the run.
    virtual double activityFadeSeconds() const { return 0.6; }
    // Whether the success counter moves after a wrong answer too.
    virtual bool rateAfterWrongAnswer() const { return true; }
    // The first question waits until the info bar has slid in.
    virtual bool questionAfterInfoBar() const { return false; }
    // The level box's texts, one per level, set before the box is armed.
    virtual QStringList levelTexts() const { return {}; }
    // What the result code records, written when the panel is validated: with a level box,
    // [0, niveau, nbQuestions]; without, the options as the panel left them.
    virtual void storeOptions();
    // The panel's height and the height of its centre, as shares of the stage height.
    struct PanelPlace {
        double height;
        double centreY;
    };
    virtual PanelPlace panelPlace() const;
    // The title's scale once it moves into the band.
    virtual double titleScaleInBand() const { return 0.8; }
    // The info bar is on the stage (still sliding in): arm what it holds.
    virtual void infoBarReady(View*) {}
    // Whether the panel's choices allow a run; a validation they do not allow does nothing.
    virtual bool canValidate() const { return true; }
    // A click has moved on from the question on show, before the next one or the end.
    virtual void leaveQuestion() {}
    // After a checked answer a click on the stage moves on; else the exercise calls suite().
    virtual bool nextByStageClick() const { return true; }

    // --- What the flow offers an exercise -------------------------------------------------
    // After a checked answer: the quit button hides, the points count, the success counter
    // shows the rate, and from nextDelayMs on a click anywhere moves on, never the press
    // that validated.
    void concludeQuestion(double points, double nextDelayMs = 300);
    // A view of the current question only (a figure, an instruction, a correction): put on the
    // stage, and removed at the next question and on every way out.
    template <typename T>
    T* addQuestionView(T* v)
    {
        addQuestionViewImpl(v);
        return v;
    }
    void clearQuestionViews();
    double bandHeight() const;

private:
    void addQuestionViewImpl(View* v);
    void placePanel(View* panel);
    void disarmConfig();
    void disarmEnd();
    void armNext();
    void leaveEnd(bool redo);

    QList<QPointer<View>> questionViews_;
    QList<QMetaObject::Connection> panelLinks_;
    QList<QMetaObject::Connection> endLinks_;
    QMetaObject::Connection quitLink_;
    QMetaObject::Connection confirmLink_;
    Stage::ClickHandle nextClick_ = 0;
};
