#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class ScenePrincipale;

// The numbered screens: 1 the start-up, 2 the home screen, the others one exercise each.
class ScreenTable {
public:
    enum class Backdrop { None, Pizza, Space, Shape };
    struct Row {
        int screen;
        QString idExo;
        Backdrop backdrop = Backdrop::None;
        QColor backdropColour = {};
        bool backdropTransparent = false;
        QString title = {};
        QColor titleColour = {};
        QColor shadowColour = {};
    };

    explicit ScreenTable(ScenePrincipale& scene) : scene(scene) {}

    static const std::vector<Row>& rows();
    static const Row* row(int screen);
    static const Row* rowFor(const QString& idExo);
    // The 25 primes from 2 to 97.
    static const std::vector<int>& smallPrimes();

    // A click handler that leaves the home screen for that screen.
    std::function<void()> toFrame(int screen);
    // Runs the script of an exercise screen; screens without a row run nothing.
    void enter(int screen);

private:
    void layBackdrop(const Row& r);
    ScenePrincipale& scene;
};
