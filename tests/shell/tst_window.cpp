#include "platform/Shape.h"
#include "platform/StageWindow.h"
#include "shell/HomeScreen.h"
#include "shell/ScenePrincipale.h"

#include <QPointingDevice>
#include <QScreen>
#include <QTest>

// The application's window on the offscreen platform: the stage size it gives at start-up and
// the fit of that stage into any later size, down to the presses.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void tooSmallAWindowTakesTheAvailableScreen();
    void laterSizesFitTheStage_data();
    void laterSizesFitTheStage();
};

namespace {

const QColor backdrop(0xF6, 0xF6, 0xF8);

QColor pixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

bool near(QColor a, QColor b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

void TestWindow::tooSmallAWindowTakesTheAvailableScreen()
{
    // What a bare X server gives: the view's own default size, nothing maximised.
    StageWindow window;
    window.resize(256, 192);
    const QSize size = window.open(StageWindow::Placement::AsIs);
    const QSize avail = window.screen()->availableGeometry().size();
    QCOMPARE(size, avail);
    QCOMPARE(window.viewport()->size(), avail);
}

void TestWindow::laterSizesFitTheStage_data()
{
    QTest::addColumn<QSize>("later");
    QTest::newRow("same size") << QSize(1024, 768);
    QTest::newRow("wider: margins left and right") << QSize(1400, 600);
    QTest::newRow("narrower: margins above and below") << QSize(512, 700);
    QTest::newRow("twice as large") << QSize(2048, 1536);
}

void TestWindow::laterSizesFitTheStage()
{
    QFETCH(QSize, later);
    FakeDevice device;
    Platform platform(device, 1, false);
    StageWindow window;
    window.resize(1024, 768);
    const QSize stageSize = window.open(StageWindow::Placement::AsIs);
    QCOMPARE(stageSize, QSize(1024, 768));
    ScenePrincipale scene(platform, stageSize);
    window.setStage(&scene.stage);
    scene.start();
    platform.clock.advance(1000);

    // A view parked off the stage, as one about to slide in.
    auto* parked = scene.stage.add(new Shape(QStringLiteral("parked")));
    parked->addRect(QRectF(-400, 0, 390, 768), Qt::red);
    parked->addRect(QRectF(0, -400, 1024, 390), Qt::red);

    window.resize(later);
    QTRY_COMPARE(window.viewport()->size(), later);
    // The stage keeps its size and layout.
    QCOMPARE(scene.stage.size(), QSizeF(1024, 768));
    QCOMPARE(scene.largeurScene, 1024.0);
    QCOMPARE(scene.hauteurScene, 768.0);

    const double s = std::min(later.width() / 1024.0, later.height() / 768.0);
    const QPointF offset((later.width() - s * 1024) / 2, (later.height() - s * 768) / 2);
    QCOMPARE(window.stageScale(), s);
    const auto drawnAt = [&](QPointF stagePoint) { return (offset + s * stagePoint).toPoint(); };
    QVERIFY((window.mapFromScene(QPointF(0, 0)) - drawnAt({0, 0})).manhattanLength() <= 1);
    QVERIFY((window.mapFromScene(QPointF(1024, 768)) - drawnAt({1024, 768})).manhattanLength() <= 1);

    // Margins in the backdrop, with nothing of the parked view in them.
    if (offset.x() >= 4)
        QVERIFY(near(pixelAt(window.viewport(), QPoint(int(offset.x() / 2), later.height() / 2)), backdrop));
    if (offset.y() >= 4)
        QVERIFY(near(pixelAt(window.viewport(), QPoint(later.width() / 2, int(offset.y() / 2))), backdrop));

    // A press where a menu button is drawn reaches it, by mouse and by touch.
    View* menuApp = scene.viewField(QStringLiteral("menuApp"));
    QVERIFY(menuApp);
    auto centre = [&](const char* name) {
        View* b = menuApp->child(QString::fromLatin1(name));
        return b->mapToScene(b->shape().boundingRect().center());
    };
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, drawnAt(centre("bt04")));
    QCOMPARE(scene.home->idLastMenu, 4);
    platform.clock.advance(1000);
    QPointingDevice* touch = QTest::createTouchDevice();
    QTest::touchEvent(window.viewport(), touch).press(0, drawnAt(centre("bt03")));
    QTest::touchEvent(window.viewport(), touch).release(0, drawnAt(centre("bt03")));
    QCoreApplication::processEvents();
    QCOMPARE(scene.home->idLastMenu, 3);

    window.setScene(nullptr);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
