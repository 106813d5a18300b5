#pragma once

#include <QColor>
#include <QObject>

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
    void setCompteurToDefaut();

    // score -> rounded percentage, stars lit one by one, the percentage counted up.
    void afficheEtoileEtScore();
    static int percentage(double score, double nbQuestions);
    static int starCount(int percent);

    void openConfirmQuit();
    void setCloseConfirmQuit();

private:
    void affichePoints();
    void stopAffichage();

    ScenePrincipale& scene;
    quint64 countUpFrame_ = 0;
};
