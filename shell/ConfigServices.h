#pragma once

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

    void initBoxQuestions();
    void deleteBoxQuestions();
    void initBoxNiveau();
    void deleteBoxNiveau();

    void allumeRadio(View* slider);
    void eteintRadio(View* slider);
    // Toggles the pressed slider and stores its state in options[3] / options[4].
    void switchReductible(View* slider);
    void switchRelatife(View* slider);

private:
    void choixNbQuestions(View* button);
    void choixNiveau(View* button);
    void toggleSlider(View* slider, int optionIndex);

    ScenePrincipale& scene;
    QList<QMetaObject::Connection> boxQuestions_;
    QList<QMetaObject::Connection> boxNiveau_;
};
