#include "platform/StageWindow.h"
#include "shell/ScenePrincipale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmira"));

    Device device;
    Platform platform(device, std::random_device{}(), SoundBank::audioAvailable());

    // On Windows the whole screen; elsewhere the window the system gives. The stage keeps the
    // size read here for the whole run; the window fits it in whatever size it takes later.
    StageWindow window;
    window.setWindowTitle(QStringLiteral("Velmira"));
    const QSize size = window.open(device.isWindows() ? StageWindow::Placement::FullScreen
                                                      : StageWindow::Placement::Maximized);
    ScenePrincipale scene(platform, size);
    window.setStage(&scene.stage);

    // The one clock, ticked with the real elapsed time.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double ms = double(elapsed.nsecsElapsed()) / 1e6;
        elapsed.restart();
        platform.clock.advance(std::min(ms, 250.0));
    });
    ticker.start(1000 / 60);

    scene.start();
    return app.exec();
}
