#pragma once

#include "platform/Clock.h"
#include "platform/Tween.h"
#include "platform/View.h"

#include <QGraphicsScene>

#include <QPointer>

#include <functional>
#include <map>
#include <vector>

// The stage: the display tree's root, in stage pixels from the top-left corner.
class Stage : public QGraphicsScene {
    Q_OBJECT
public:
    Stage(Clock& clock, Tweens& tweens, QSizeF size, QObject* parent = nullptr);
    ~Stage() override;

    QSizeF size() const { return sceneRect().size(); }
    // Room for eight stages of device pictures of `pixels`: in Qt's pixmap cache (past its limit
    // the pixmaps evict one another and each frame draws every view again) and in picture memory
    // made ready. It only grows.
    static void reserveRoomFor(QSize pixels);

    // Adds a view on top of everything already on the stage.
    template <typename T>
    T* add(T* v)
    {
        addView(v);
        return v;
    }
    void addView(View* v);
    void bringToTop(View* v);
    // Removes a view from the stage: its tweens, its and its children's clock callbacks and
    // its listeners stop at once, and it is hidden; the object is deleted at the clock's next
    // step (or with the stage), not in the frame that shows what replaces it.
    void removeView(View* v);
    QList<View*> topViews() const;
    // Whether some window shows the stage and `cover` alone paints every pixel of `r` (stage
    // units) opaquely in each: what lies beneath it there is drawn, never seen.
    bool hides(const View* cover, const QRectF& r) const;

    // A click anywhere on the stage. It counts only when its press began after it was armed,
    // so the press that armed it (a validation) never also runs it.
    using ClickHandle = std::uint64_t;
    ClickHandle armStageClick(std::function<void()> handler);
    void disarmStageClick(ClickHandle h);
    int armedStageClicks() const { return int(stageClicks_.size()); }

protected:
    // The start of a frame: the pictures of the views that moved are set going on the helper
    // threads; the backdrop colour is not filled where a view already covers it with opaque
    // paint (a full-stage fill per frame, painted over at once).
    void drawBackground(QPainter* p, const QRectF& rect) override;
    // The end of a frame: the pictures made for it on the helper threads are all done.
    void drawForeground(QPainter* p, const QRectF& rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;

private:
    struct StageClick {
        std::uint64_t armedAfterPress;
        std::function<void()> handler;
    };
    Clock& clock_;
    std::vector<QPointer<View>> leaving_;  // removed, let go at the clock's next step
    Tweens& tweens_;
    double topZ_ = 0;
    std::uint64_t pressSerial_ = 0;
    std::uint64_t currentPress_ = 0;
    ClickHandle nextClick_ = 1;
    std::map<ClickHandle, StageClick> stageClicks_;
    std::vector<QPointer<View>> added_;  // the views added on top, in turn
};
