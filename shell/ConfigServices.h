#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>

class ScenePrincipale;
class TextField;
class View;

// What every configuration panel shares: the title, the question-count and level boxes and
// the on/off sliders.
class ConfigServices : public QObject {
    Q_OBJECT
public:
    explicit ConfigServices(ScenePrincipale& scene);

    void setTitreConfig(const QString& text, const QColor& colour, const QColor& shadowColour);
    static void fitLabel(TextField* field, const QRectF& rect);

    // The boxes of `menu`; arming again replaces the earlier arming.
    void initBoxQuestions();
    void deleteBoxQuestions();
    void initBoxNiveau();
    void deleteBoxNiveau();

    void allumeRadio(View* slider);
    // Switched on in violet rather than red.
    void allumeRadioViolet(View* slider);
    void eteintRadio(View* slider);
    // Toggles the pressed slider and stores its state in options[3] / options[4].
    void switchReductible(View* slider);
    void switchRelatife(View* slider);

    // The operation toggle bt0<flag> of the panel switched, options[1][flag - 1] with it; the
    // cover `validation.noValide` shows while no toggle is on.
    void changeFlag(int flag);
    void checkFlags();
    // Both toggles armed (their links added to `links`), the cover shown as the flags say.
    void armFlags(QList<QMetaObject::Connection>& links);

    // The colour of the first, second and third choice of a box (5 / 10 / 20 questions,
    // levels 1 / 2 / 3); invalid for any other rank.
    static QColor levelColour(int rank);

private:
    void choixNbQuestions(View* button);
    void choixNiveau(View* button);
    void toggleSlider(View* slider, int optionIndex);
    void switchOn(View* slider, const QColor& colour);
    void armBox(View* box, const QStringList& buttons, const QStringList& labels, void (ConfigServices::*handler)(View*),
                QList<QMetaObject::Connection>& connections);
    void tintChoice(View* box, const QStringList& buttons, View* chosen, const QColor& colour);
    static void disarm(QList<QMetaObject::Connection>& connections);

    ScenePrincipale& scene;
    QList<QMetaObject::Connection> boxQuestions_;
    QList<QMetaObject::Connection> boxNiveau_;
};
