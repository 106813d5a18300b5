#pragma once

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

#include <functional>

class ScenePrincipale;
class View;

// The two circular counters of the info bar, the end panel's stars and count-up, and the
// quit confirmation.
class CounterServices : public QObject {
    Q_OBJECT
public:
    explicit CounterServices(ScenePrincipale& scene);

    static void initCompteur(View* counter, const QColor& colour);
    void setIndexCompteur(View* counter, double rate, const QColor& colour, bool asPercent);
    static QColor chooseColor(double rate);
    // Both counters of an info bar to their start: hidden wheels, "0%" and "0/" nbQuestions.
    void resetCompteurs(View* infoBar);
    void setCompteurToDefaut();
    // The pie over rate x 360 degrees from twelve o'clock, clockwise, in one-degree steps.
    static QPainterPath piePath(double rate);

    // score -> rounded percentage, stars lit one by one, the percentage counted up.
    void afficheEtoileEtScore();
    static int percentage(double score, double nbQuestions);
    static int starCount(int percent);
    // Writes the value being counted up, once a frame.
    void affichePoints();
    // Ends the count-up and writes the final percentage.
    void stopAffichage();

    void openConfirmQuit();
    // The same, with its btQuitter hooked to `quit`; `link` holds the hook and loses any earlier one.
    void openConfirmQuit(QMetaObject::Connection& link, QObject* context, std::function<void()> quit);
    // Its btContinuer: closes the box and the veil.
    void closeConfirmQuit();
    void setCloseConfirmQuit();

private:
    ScenePrincipale& scene;
    quint64 countUpFrame_ = 0;
    QMetaObject::Connection continuer_;
    QPointer<View> closingVeil_;  // the veil of a box sliding away
};
