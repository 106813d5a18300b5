// Start-up to the first painted frame of the home screen, offscreen: prints the milliseconds
// from entering main to the end of that frame. Time the whole process from outside as well.
#include "shell/ScenePrincipale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QElapsedTimer t;
    t.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeDevice device;
    Platform platform(device, 1, false);
    const QSize size(1920, 1080);
    ScenePrincipale scene(platform, size);
    QGraphicsView view(&scene.stage);
    view.setFixedSize(size);
    view.show();
    scene.start();
    platform.clock.advance(Clock::frameMs);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&frame);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.stage.render(&p);
    p.end();
    std::printf("first frame of the home screen after %.1f ms\n", double(t.nsecsElapsed()) / 1e6);
    return 0;
}
