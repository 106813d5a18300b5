#include "platform/StageWindow.h"

#include "platform/Stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>

StageWindow::StageWindow(QWidget* parent) : QGraphicsView(parent)
{
    prepare(*this);
    setAlignment(Qt::AlignCenter);
}

void StageWindow::prepare(QGraphicsView& view)
{
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No smooth sampling for the window itself: the views' cached pixmaps are drawn at whole
    // device pixels, where it changes nothing but sends every blit through the raster engine's
    // slow general path (split over helper threads for tall ones). Views that draw a picture
    // turned or scaled ask for it themselves.
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view.setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // The stage's backdrop covers every pixel: the widget's own fill under it would only be
    // painted over.
    view.viewport()->setAutoFillBackground(false);
    view.viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

bool StageWindow::usable(QSize size) const
{
    const QScreen* s = screen();
    const QSize avail = s ? s->availableGeometry().size() : smallestStage;
    return size.width() >= std::min(smallestStage.width(), avail.width()) &&
           size.height() >= std::min(smallestStage.height(), avail.height());
}

void StageWindow::waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
}

QSize StageWindow::open(Placement placement, int waitMs)
{
    switch (placement) {
    case Placement::FullScreen: showFullScreen(); break;
    case Placement::Maximized: showMaximized(); break;
    case Placement::AsIs: show(); break;
    }
    // A window manager may maximise the window a moment after it shows.
    waitFor([this] { return windowHandle() && windowHandle()->isExposed() && usable(viewport()->size()); }, waitMs);
    QSize size = viewport()->size();
    if (usable(size) || !screen())
        return size;
    // Nothing placed the window, or too small a place: the whole available screen, which is the
    // full screen where no window manager keeps panels.
    const QRect avail = screen()->availableGeometry();
    setWindowState(Qt::WindowNoState);
    setGeometry(avail);
    waitFor([this, avail] { return viewport()->size() == avail.size(); }, waitMs);
    size = viewport()->size();
    // A window refused its size still shows the whole stage, fitted.
    return usable(size) ? size : avail.size();
}

void StageWindow::setStage(QGraphicsScene* stage)
{
    setScene(stage);
    if (stage)
        setSceneRect(stage->sceneRect());
    fit();
}

void StageWindow::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    fit();
}

void StageWindow::fit()
{
    const QRectF stage = sceneRect();
    const QSize vp = viewport()->size();
    if (!scene() || stage.isEmpty() || vp.isEmpty())
        return;
    const double s = std::min(vp.width() / stage.width(), vp.height() / stage.height());
    setTransform(QTransform::fromScale(s, s));
    centerOn(stage.center());
    // A window that shows the stage larger needs the stage's room in its own pixels.
    if (s > 1)
        Stage::reserveRoomFor(vp);
}

void StageWindow::drawForeground(QPainter* p, const QRectF& rect)
{
    // Views parked outside the stage (about to slide in) stay out of the margins.
    const QRectF stage = sceneRect();
    if (stage.contains(rect))
        return;
    QPainterPath margins;
    margins.addRect(rect);
    QPainterPath inside;
    inside.addRect(stage);
    p->fillPath(margins.subtracted(inside), scene()->backgroundBrush());
}
