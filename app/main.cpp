#include "shell/ScenePrincipale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>
#include <QWindow>

#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmira"));

    Device device;
    Platform platform(device, std::random_device{}(), SoundBank::audioAvailable());

    QGraphicsView view;
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    view.setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setWindowTitle(QStringLiteral("Velmira"));
    // On Windows the whole screen; elsewhere the window the system gives. The stage keeps that
    // size for the whole run.
    if (device.isWindows())
        view.showFullScreen();
    else
        view.showMaximized();
    // The size is known once the window shows on screen.
    QElapsedTimer settle;
    settle.start();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()) && settle.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    QSize size = view.viewport()->size();
    if (size.width() < 320 || size.height() < 240)
        size = device.screenSize();
    ScenePrincipale scene(platform, size);
    view.setScene(&scene.stage);
    view.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));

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
