/*
 * Exercises timing, view geometry, text fitting and input, mostly by advancing a clock by hand so
 * that results do not depend on real time. The timing tests build a bare Clock, with Tweens where
 * needed, and those that need a scene or input go through a Driver. Tests of tweens and timers
 * also check what is left running, since work that outlives its view or timer would reach deleted
 * objects.
 */
#include "platform/Shape.h"
#include "support/Driver.h"
#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QTest>

// The clock, tweens, timers and views that everything else runs on.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void easingDelayAndCompletionOrder();
    void newerTweenTakesOverSharedProperty();
    void stoppingOneViewsTweensOrAll();
    void removingViewMidTweenStopsEverything();
    void timerReplacesItselfInsideItsTick();
    void timerWithTickCount();
    void deferredCallsRunInDueOrder();
    void stateChildrenAndPaths();
    void widthAndHeightScale();
    void tintComposesWithAncestors();
    void autoSizedTextFollowsItsText();
    // A text too large for its box is drawn at the largest size below its own that fits.
    void textShrinksToTheLargestSizeThatFits_data();
    void textShrinksToTheLargestSizeThatFits();
    void listenedViewsTakePresses();
    void tapsReachTheWholeStage_data();
    void tapsReachTheWholeStage();
    void stageClickIgnoresThePressThatArmedIt();
    void coverHidesWhatLiesBeneath_data();
    void coverHidesWhatLiesBeneath();
};

void TestPlatform::easingDelayAndCompletionOrder()
{
    Clock clock;
    Tweens tweens(clock);
    View a, b;
    QStringList order;
    tweens.to(&a, 0.5).x(100).ease(Ease::Linear).onComplete([&] { order << "a"; });
    tweens.to(&b, 0.2).x(100).delay(0.1).ease(Ease::Linear).onComplete([&] { order << "b"; });
    clock.advance(100);
    QCOMPARE(b.x(), 0.0);  // still in its delay
    // At 100 ms of 500 a linear run to 100 stands at 20. The margin of 4 units is 20 ms of travel,
    // which leaves room for time advancing in whole frames.
    QVERIFY(std::abs(a.x() - 20) < 4);
    clock.advance(150);
    QVERIFY(std::abs(a.x() - 50) < 4);
    // The delay is taken off first: (250 - 100) / 200 of the way gives 75. This tween moves 0.5
    // units per ms, so its margin of 9 is 18 ms.
    QVERIFY(std::abs(b.x() - 75) < 9);
    clock.advance(300);
    // b ends at 300 ms and a at 500 ms, both within the 550 ms elapsed, so completion follows the
    // end times and not the order of creation.
    QCOMPARE(order, (QStringList{"b", "a"}));
    QCOMPARE(a.x(), 100.0);
    QCOMPARE(tweens.active(), 0);

    // A back ease-out overshoots its target before settling on it.
    View c;
    double peak = 0;
    // The overshoot exists only between frames of the run, so the peak is gathered on each update;
    // the final x alone would not show it.
    tweens.to(&c, 0.5).x(100).ease(Ease::BackOut).onUpdate([&] { peak = std::max(peak, c.x()); });
    clock.advance(600);
    QVERIFY(peak > 100);
    QCOMPARE(c.x(), 100.0);
}

void TestPlatform::newerTweenTakesOverSharedProperty()
{
    Clock clock;
    Tweens tweens(clock);
    View v;
    tweens.to(&v, 1.0).alpha(0).x(50).ease(Ease::Linear);
    clock.advance(200);
    tweens.to(&v, 0.2).alpha(1).ease(Ease::Linear);
    // The newer tween ends at 400 ms and the older at 1000 ms. If the older one still wrote alpha,
    // it would leave 0 there at the end.
    clock.advance(1000);
    QCOMPARE(v.alpha(), 1.0);  // the older tween no longer drives alpha
    QCOMPARE(v.x(), 50.0);     // but still drove x to its end
}

void TestPlatform::stoppingOneViewsTweensOrAll()
{
    Clock clock;
    Tweens tweens(clock);
    View a, b, c;
    int done = 0;
    for (View* v : {&a, &b, &c})
        tweens.to(v, 0.5).x(100).onComplete([&] { ++done; });
    clock.advance(100);
    tweens.killTweensOf(&a);
    clock.advance(600);
    QCOMPARE(done, 2);
    // A killed tween leaves its property where it was: x neither jumps to the end nor returns to
    // the start, and its completion does not run. The two completions counted are those of b and
    // c.
    const double stoppedAt = a.x();
    QVERIFY(stoppedAt > 0 && stoppedAt < 100);
    tweens.to(&a, 0.5).x(0).onComplete([&] { ++done; });
    tweens.to(&b, 0.5).x(0).onComplete([&] { ++done; });
    clock.advance(100);
    // Both new tweens are 100 ms into their 500, so the count staying at 2 shows that killAll runs
    // no completion either.
    tweens.killAll();
    clock.advance(600);
    QCOMPARE(done, 2);
    QCOMPARE(tweens.active(), 0);
    QVERIFY(b.x() > 0 && b.x() < 100);
}

void TestPlatform::removingViewMidTweenStopsEverything()
{
    Driver d;
    auto* v = d.scene.stage.add(new View(QStringLiteral("v")));
    int updates = 0, completions = 0, frames = 0, calls = 0;
    d.scene.tweens().to(v, 1.0).x(100).onUpdate([&] { ++updates; }).onComplete([&] { ++completions; });
    // The view is passed as owner of the frame callback and the delayed call. That tie is what
    // lets its removal cancel both, although neither is a tween.
    d.platform->clock.onFrame(v, [&] { ++frames; });
    d.platform->clock.callLater(500, v, [&] { ++calls; });
    d.advance(100);
    const int updatesBefore = updates, framesBefore = frames;
    QPointer<View> guard(v);
    // Removal comes at 100 ms, before the tween's end at 1000 ms and the call due at 500 ms. The
    // 2000 ms that follow would therefore expose either one if it survived.
    d.scene.remove(v);
    d.advance(2000);
    QCOMPARE(updates, updatesBefore);
    QCOMPARE(frames, framesBefore);
    QCOMPARE(completions, 0);
    QCOMPARE(calls, 0);
    QVERIFY(guard.isNull());
    QCOMPARE(d.tweensRunning(), 0);
    QCOMPARE(d.callsPending(), 0);
    QCOMPARE(d.frameCallbacks(), 0);
}

void TestPlatform::timerReplacesItselfInsideItsTick()
{
    Clock clock;
    std::unique_ptr<Timer> myTimer;
    int firstTicks = 0, secondTicks = 0;
    myTimer = std::make_unique<Timer>(clock, 100);
    myTimer->onTick = [&] {
        ++firstTicks;
        auto next = std::make_unique<Timer>(clock, 50);
        next->onTick = [&] { ++secondTicks; };
        next->start();
        // The new timer is started before this move, which leaves next empty. The assignment stays
        // the last statement because the old timer owns the onTick being run, and nothing captured
        // is used after it.
        myTimer = std::move(next);  // deletes the ticking timer from inside its own tick
    };
    myTimer->start();
    clock.advance(100);
    QCOMPARE(firstTicks, 1);
    clock.advance(200);
    QCOMPARE(firstTicks, 1);
    // The replacement starts at 100 ms and ticks at 150, 200, 250 and 300 ms, which gives 4.
    QCOMPARE(secondTicks, 4);
    QCOMPARE(myTimer->currentCount(), 4);
}

void TestPlatform::timerWithTickCount()
{
    Clock clock;
    Timer t(clock, 1000, 3);
    int ticks = 0, completes = 0;
    t.onTick = [&] { ++ticks; };
    t.onComplete = [&] { ++completes; };
    t.start();
    // Ten seconds would hold ten ticks of 1000 ms; the count of 3 ends the run, fires onComplete
    // once and leaves no call pending.
    clock.advance(10000);
    QCOMPARE(ticks, 3);
    QCOMPARE(completes, 1);
    QVERIFY(!t.running());
    QCOMPARE(clock.pendingCalls(), 0);
}

void TestPlatform::deferredCallsRunInDueOrder()
{
    Clock clock;
    QStringList order;
    clock.callLater(30, nullptr, [&] { order << "30"; });
    clock.callLater(10, nullptr, [&] {
        order << "10";
        // The nested delay counts from the due time of the call being run: 10 + 5 = 15, inside the
        // step to 16. Counted from the end of the step it would be due at 21 and miss the first
        // comparison.
        clock.callLater(5, nullptr, [&] { order << "15"; });  // due inside the same step
    });
    const auto cancelled = clock.callLater(20, nullptr, [&] { order << "20"; });
    clock.cancel(cancelled);
    clock.advance(16);
    QCOMPARE(order, (QStringList{"10", "15"}));
    clock.advance(16);
    QCOMPARE(order, (QStringList{"10", "15", "30"}));
}

void TestPlatform::stateChildrenAndPaths()
{
    View root(QStringLiteral("root"));
    auto* group = root.add(new View(QStringLiteral("validation")));
    auto* bt = group->add(new View(QStringLiteral("btValider")));
    auto* one = root.add(new View(QStringLiteral("bt01")), {1});
    // Two children share a name but belong to different states, so a lookup by name gives the one
    // of the current state. The root begins in state 1, which is why the first is found before any
    // gotoState.
    auto* two = root.add(new View(QStringLiteral("bt01")), {2, 3});
    QCOMPARE(root.child(u"validation.btValider"), bt);
    QCOMPARE(root.child(u"bt01"), one);
    root.gotoState(2);
    QCOMPARE(root.child(u"bt01"), two);
    QVERIFY(!one->QGraphicsItem::isVisible());
    QVERIFY(two->QGraphicsItem::isVisible());
    QCOMPARE(root.child(u"validation.nothing"), nullptr);
    // Code that hides a child keeps it hidden across state changes.
    two->setVisible(false);
    // State 3 is also in this child's list, so the state change by itself would give no reason to
    // hide it; only the earlier setVisible(false) does.
    root.gotoState(3);
    QVERIFY(!two->QGraphicsItem::isVisible());
}

void TestPlatform::widthAndHeightScale()
{
    auto* s = new Shape(QStringLiteral("s"));
    s->addRect(QRectF(-50, -20, 100, 40), Qt::red);
    // Setting the width scales that axis alone: 300 over a natural 100 is a factor of 3, and the
    // height stays 40.
    s->setWidth(300);
    QCOMPARE(s->width(), 300.0);
    QCOMPARE(s->height(), 40.0);
    // fitHeight sets one factor for both axes, 80 / 40 = 2, replacing the earlier horizontal 3, so
    // the width becomes 200.
    s->fitHeight(80);
    QCOMPARE(s->width(), 200.0);
    QCOMPARE(s->height(), 80.0);
    View parent;
    parent.add(s);
    // Bounds are in the parent's coordinates and include the child's scale: the left edge at -50
    // times 2 gives -100.
    QCOMPARE(parent.localBounds().left(), -100.0);
    s->setPos(100, 0);  // a child that moves moves its parent's bounds
    QCOMPARE(parent.width(), 200.0);
    QCOMPARE(parent.localBounds().left(), 0.0);
    auto* far = parent.add(new Shape(QStringLiteral("far")));
    far->addRect(QRectF(0, 0, 10, 10), Qt::red);
    far->setPos(400, 0);
    // The bounds now run from 0 to the far child's right edge, 400 + 10.
    QCOMPARE(parent.width(), 410.0);
    far->setParentItem(nullptr);  // a child that leaves takes its place with it
    delete far;
    QCOMPARE(parent.width(), 200.0);
}

void TestPlatform::tintComposesWithAncestors()
{
    View parent;
    auto* child = parent.add(new View);
    const QColor own(0, 0, 0);
    QCOMPARE(child->tinted(own), own);
    child->setTint(QColor(255, 0, 0), 1);
    QCOMPARE(child->tinted(own).rgb(), QColor(255, 0, 0).rgb());
    child->setTint(QColor(255, 0, 0), 0.5);
    // Half of 255 mixed with half of 0 is 127.5, which rounds up to 128.
    QCOMPARE(child->tinted(own).red(), 128);
    child->removeTint();
    QCOMPARE(child->tinted(own), own);
    // A tint over a view with several children reaches all of them.
    auto* second = parent.add(new View);
    parent.setTint(QColor(0, 0, 255), 1);
    QCOMPARE(child->tinted(own).rgb(), QColor(0, 0, 255).rgb());
    QCOMPARE(second->tinted(own).rgb(), QColor(0, 0, 255).rgb());
}

void TestPlatform::autoSizedTextFollowsItsText()
{
    View parent;
    auto* t = parent.add(new TextField(QStringLiteral("t")));
    t->setAutoSize(true);
    t->setFontSize(30);
    t->setText(QStringLiteral("1"));
    const double one = t->width();
    QVERIFY(one > 0);
    QCOMPARE(parent.width(), one);
    t->setText(QStringLiteral("111"));
    QVERIFY(t->width() > 2.5 * one);
    QCOMPARE(parent.width(), t->width());
    const double three = t->width();
    t->setFontSize(60);
    // Doubling the font size should about double the width; the bound of 1.8 leaves room for font
    // metrics that do not scale exactly.
    QVERIFY(t->width() > 1.8 * three);
    const double line = t->height();
    t->setText(QStringLiteral("1\n1"));
    QCOMPARE(t->height(), 2 * line);
}

void TestPlatform::textShrinksToTheLargestSizeThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("fits as it is") << QStringLiteral("3/4") << QSizeF(200, 80) << 40 << false;
    QTest::newRow("a little too wide") << QStringLiteral("Valider") << QSizeF(150, 80) << 48 << false;
    QTest::newRow("far too wide") << QStringLiteral("Simplifications (avec tables)") << QSizeF(180, 60) << 60 << false;
    QTest::newRow("too tall for two lines") << QStringLiteral("12\n345") << QSizeF(300, 70) << 50 << false;
    QTest::newRow("wrapped") << QStringLiteral("Range les fractions dans l'ordre croissant") << QSizeF(260, 120) << 44
                             << true;
    // No size can fit a box 4 high, so this row reaches the floor of 5 pixels that the test
    // accepts as drawn even though it overflows.
    QTest::newRow("nothing fits") << QStringLiteral("Fractions décimales et écritures décimales") << QSizeF(20, 4) << 30
                                  << false;
}

void TestPlatform::textShrinksToTheLargestSizeThatFits()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, box);
    QFETCH(int, size);
    QFETCH(bool, wrap);
    TextField t(QStringLiteral("t"));
    t.setFontSize(size);
    t.setBox(box);
    t.setWordWrap(wrap);
    t.setText(text);
    // Measures the text independently of the field, changing only the pixel size of its font, with
    // half a pixel allowed for rounding.
    auto fits = [&](int px) {
        QFont f = t.font();
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (wrap) {
            // The height is left practically unbounded so that the text wraps by width alone. The
            // width is still checked afterwards, because a single long word can stick out of the
            // box.
            const QRectF r = fm.boundingRect(QRectF(QPointF(0, 0), QSizeF(box.width(), 1e6)),
                                             int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), text);
            return r.width() <= box.width() + 0.5 && r.height() <= box.height() + 0.5;
        }
        double w = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            w = std::max(w, fm.horizontalAdvance(line));
        return w <= box.width() + 0.5 && fm.height() * double(lines.size()) <= box.height() + 0.5;
    };
    const int drawn = t.drawnFont().pixelSize();
    QVERIFY(drawn <= size);
    QVERIFY(fits(drawn) || drawn == 5);
    // Each size from the drawn one up to the requested one must fail to fit, which proves the
    // drawn size is the largest. When the text is drawn at its own size, the loop has nothing to
    // check.
    for (int px = drawn + 1; px <= size; ++px)
        QVERIFY2(!fits(px), qPrintable(QString::number(px)));
}

void TestPlatform::listenedViewsTakePresses()
{
    Driver d;
    d.start();
    auto* b = d.scene.stage.add(new Shape(QStringLiteral("b")));
    b->addRect(QRectF(100, 100, 200, 100), Qt::blue);
    d.scene.registerViewField(QStringLiteral("b"), [b] { return b; });
    QVERIFY(!d.click(QStringLiteral("b")));  // nobody listens: the press passes
    int clicks = 0, presses = 0;
    auto c1 = QObject::connect(b, &View::clicked, [&] { ++clicks; });
    QObject::connect(b, &View::pressed, [&] { ++presses; });
    QVERIFY(d.click(QStringLiteral("b")));
    // A mouse click and a touch tap each give one press and one click, hence 2 of both.
    QVERIFY(d.tap(QStringLiteral("b")));
    QCOMPARE(clicks, 2);
    QCOMPARE(presses, 2);
    // A veil on top takes the press.
    d.scene.addFondTrans();
    QVERIFY(!d.click(QStringLiteral("b")));
    QCOMPARE(clicks, 2);
}

void TestPlatform::tapsReachTheWholeStage_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::addColumn<bool>("reached");
    QTest::newRow("4:3") << QSize(1024, 768) << true;
    QTest::newRow("21:9") << QSize(2560, 1080) << true;
    QTest::newRow("4:3, large") << QSize(2048, 1536) << true;
    // Larger than the tests' offscreen screen (3840x2160): the touch lands on no window.
    QTest::newRow("beyond the screen") << QSize(4000, 2200) << false;
}

void TestPlatform::tapsReachTheWholeStage()
{
    QFETCH(QSize, stage);
    QFETCH(bool, reached);
    Driver d({stage, 1, QStringLiteral("Linux")});
    auto* b = d.scene.stage.add(new Shape(QStringLiteral("b")));
    // The target sits in the bottom right corner, 20 short of both edges. On the 4000 x 2200 stage
    // it spans x from 3900 to 3980, wholly past a screen 3840 wide.
    b->addRect(QRectF(stage.width() - 100, stage.height() - 100, 80, 80), Qt::blue);
    d.scene.registerViewField(QStringLiteral("b"), [b] { return b; });
    int clicks = 0;
    QObject::connect(b, &View::clicked, [&] { ++clicks; });
    QCOMPARE(d.tap(QStringLiteral("b")), reached);
    QCOMPARE(clicks, reached ? 1 : 0);
    if (!reached)
        QVERIFY2(d.error().contains(QLatin1String("reached no window")), qPrintable(d.error()));
}

void TestPlatform::stageClickIgnoresThePressThatArmedIt()
{
    Driver d;
    auto* b = d.scene.stage.add(new Shape(QStringLiteral("b")));
    b->addRect(QRectF(0, 0, 100, 100), Qt::blue);
    d.scene.registerViewField(QStringLiteral("b"), [b] { return b; });
    int moves = 0;
    Stage::ClickHandle h = 0;
    QObject::connect(b, &View::pressed, [&] { h = d.scene.stage.armStageClick([&] { ++moves; }); });
    QVERIFY(d.click(QStringLiteral("b")));
    QCOMPARE(moves, 0);  // the press that armed it does not count
    // The first handler is released before h is overwritten; otherwise it would stay armed and the
    // next click would count twice.
    d.scene.stage.disarmStageClick(h);
    h = d.scene.stage.armStageClick([&] { ++moves; });
    // This point lies outside the 100 x 100 shape, so its pressed handler does not run and arm
    // another click.
    d.clickAt(QPointF(500, 500));
    QCOMPARE(moves, 1);
    d.scene.stage.disarmStageClick(h);
    d.clickAt(QPointF(500, 500));
    QCOMPARE(moves, 1);
}

void TestPlatform::coverHidesWhatLiesBeneath_data()
{
    QTest::addColumn<QRectF>("cover");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QRectF>("beneath");
    QTest::addColumn<bool>("hidden");
    const QRectF stage(0, 0, 1024, 768);
    QTest::newRow("the whole stage") << stage << 1.0 << stage << true;
    QTest::newRow("part of it, under a part") << QRectF(100, 100, 400, 300) << 1.0 << QRectF(150, 150, 100, 100) << true;
    // The cover ends at x = 1023 while the area beneath runs to 1024, so a single uncovered column
    // is enough for it not to be hidden.
    QTest::newRow("a pixel short") << stage.adjusted(0, 0, -1, 0) << 1.0 << stage << false;
    // Even 0.99 lets something through, so a view hides what is beneath only at full alpha.
    QTest::newRow("fading") << stage << 0.99 << stage << false;
}

// What an opaque view covers in the window is drawn there and never seen.
void TestPlatform::coverHidesWhatLiesBeneath()
{
    QFETCH(QRectF, cover);
    QFETCH(double, alpha);
    QFETCH(QRectF, beneath);
    QFETCH(bool, hidden);
    Driver d({QSize(1024, 768), 1, QStringLiteral("Linux")});
    auto* c = d.scene.stage.add(new Shape(QStringLiteral("c")));
    c->addRect(cover, Qt::blue);
    c->setAlpha(alpha);
    QCOMPARE(d.scene.stage.hides(c, beneath), hidden);
    // No window shows a stage of its own: nothing is drawn there at all.
    Stage alone(d.platform->clock, d.platform->tweens, QSizeF(1024, 768));
    auto* own = alone.add(new Shape(QStringLiteral("own")));
    own->addRect(cover, Qt::blue);
    // Shape and area are the same as above, so in the rows that expect hiding, only the lack of a
    // window can turn the answer to false.
    QVERIFY(!alone.hides(own, beneath));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
