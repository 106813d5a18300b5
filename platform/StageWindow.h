#pragma once

#include <QGraphicsView>

#include <functional>

// The window that shows the stage. The stage's size is read once, from the window's first usable
// size; any later size of the window only fits the stage into it: scaled evenly, centred, the
// margins in the stage's backdrop, presses and touches mapped through the same transform.
class StageWindow : public QGraphicsView {
    Q_OBJECT
public:
    // The smallest stage the layouts are made for (a 4:3 tablet).
    static constexpr QSize smallestStage{1024, 768};
    enum class Placement { FullScreen, Maximized, AsIs };

    explicit StageWindow(QWidget* parent = nullptr);

    // Shows the window, waits (at most waitMs) until it is on screen and returns the stage size.
    // When the system gives no usable size (nothing manages the window, or it is smaller than
    // the smallest stage the screen allows) the window takes the screen's available geometry.
    QSize open(Placement placement, int waitMs = 1000);
    void setStage(QGraphicsScene* stage);
    // The uniform scale of the stage in the window.
    double stageScale() const { return transform().m11(); }

    // How every view of the stage paints, the window's or an offscreen one.
    static void prepare(QGraphicsView& view);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void drawForeground(QPainter* p, const QRectF& rect) override;

private:
    bool usable(QSize size) const;
    void waitFor(const std::function<bool()>& done, int ms);
    void fit();
};
