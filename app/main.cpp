#include "shell/ScenePrincipale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QScreen>
#include <QTimer>

#include <random>

namespace {

// The stage keeps the size the window was given at start; on Windows, the whole screen.
QSize stageSize(const Device& device)
{
    const QSize screen = device.screenSize();
    if (device.isWindows())
        return screen;
    QSize s(1280, 800);
    if (s.width() > screen.width() * 0.95 || s.height() > screen.height() * 0.9)
        s.scale(int(screen.width() * 0.95), int(screen.height() * 0.9), Qt::KeepAspectRatio);
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmira"));

    Device device;
    Platform platform(device, std::random_device{}(), SoundBank::audioAvailable());
    const QSize size = stageSize(device);
    ScenePrincipale scene(platform, size);

    QGraphicsView view(&scene.stage);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    view.setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setWindowTitle(QStringLiteral("Velmira"));
    view.setFixedSize(size);
    if (device.isWindows())
        view.showFullScreen();
    else
        view.show();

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
