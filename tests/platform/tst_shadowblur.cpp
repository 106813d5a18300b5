#include "platform/paint/ShadowBlur.h"
#include "platform/TextField.h"
#include "support/Driver.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

// A shadow's blur must be the three box blurs it stands for, to the last byte, whatever the size
// of the picture against the radius; its colour goes in through that alpha only; and it falls
// from every part of a view's drawing, its descendants' included.
class TestShadowBlur : public QObject {
    Q_OBJECT

private slots:
    void blurIsThreeBoxBlurs_data();
    void blurIsThreeBoxBlurs();
    void colourGoesThroughTheBlur_data();
    void colourGoesThroughTheBlur();
    void aPlacedSilhouetteIsItsPaddedPicture();
    void descendantsCastTheirShadow_data();
    void descendantsCastTheirShadow();
    void aLoneDrawingCastsItsOwnShadow();
};

namespace {

// The box blur as written plainly: each line copied, then each byte the window's sum over 2r+1.
void plainBlur(std::vector<uchar>& a, int w, int h, int r)
{
    const int win = 2 * r + 1;
    auto pass = [&](bool across) {
        const int n = across ? w : h, m = across ? h : w;
        std::vector<int> line(static_cast<size_t>(n));
        for (int j = 0; j < m; ++j) {
            auto at = [&](int i) -> uchar& { return across ? a[size_t(j * w + i)] : a[size_t(i * w + j)]; };
            for (int i = 0; i < n; ++i)
                line[size_t(i)] = at(i);
            for (int i = 0; i < n; ++i) {
                int sum = 0;
                for (int k = i - r; k <= i + r; ++k)
                    sum += (k >= 0 && k < n) ? line[size_t(k)] : 0;
                at(i) = uchar(sum / win);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

// The largest difference of a channel between the left half of `shown` and its right half, each
// holding a drawing of `drawn` at a scale of 1.3 from (20, 40) with its shadow, the drawings
// themselves left out.
int shadowsDiffer(const QImage& shown, const QRectF& drawn)
{
    QImage left = shown.copy(0, 0, 350, 400), right = shown.copy(350, 0, 350, 400);
    const QRectF covered(drawn.topLeft() * 1.3 + QPointF(20, 40), drawn.size() * 1.3);
    for (QImage* img : {&left, &right})
        QPainter(img).fillRect(covered.adjusted(-2, -2, 2, 2), Qt::black);
    int worst = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y), b = right.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

}  // namespace

void TestShadowBlur::blurIsThreeBoxBlurs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("solid");  // random bytes, or a solid block in the middle
    QTest::addColumn<int>("runs");    // rows repeat the one above in runs of up to this many
    QTest::addColumn<int>("along");   // bytes repeat the one before them in runs of up to this many
    QTest::newRow("one pixel") << QSize(1, 1) << 2 << false << 0 << 0;
    QTest::newRow("a row") << QSize(37, 1) << 3 << false << 0 << 0;
    QTest::newRow("a column") << QSize(1, 41) << 3 << false << 0 << 0;
    QTest::newRow("narrower than the window") << QSize(3, 5) << 4 << false << 0 << 0;
    QTest::newRow("a card") << QSize(130, 90) << 2 << true << 0 << 0;
    QTest::newRow("a large card, in bands") << QSize(900, 600) << 4 << true << 0 << 0;
    QTest::newRow("random, small radius") << QSize(97, 64) << 1 << false << 0 << 0;
    QTest::newRow("random, large radius") << QSize(120, 77) << 11 << false << 0 << 0;
    QTest::newRow("a window past the exact multiply") << QSize(150, 140) << 60 << false << 0 << 0;
    QTest::newRow("rows alike, runs about the window") << QSize(80, 120) << 3 << false << 10 << 0;
    QTest::newRow("rows alike, long runs") << QSize(60, 200) << 2 << false << 40 << 0;
    QTest::newRow("rows alike, in bands") << QSize(700, 400) << 4 << false << 20 << 0;
    QTest::newRow("random, in bands") << QSize(640, 480) << 3 << false << 0 << 0;
    QTest::newRow("runs along rows, about the window") << QSize(300, 40) << 3 << false << 0 << 9;
    QTest::newRow("runs along rows, long") << QSize(400, 30) << 4 << false << 0 << 120;
    QTest::newRow("runs along and down") << QSize(500, 300) << 2 << false << 30 << 60;
    QTest::newRow("rows alike, window taller than the picture") << QSize(50, 9) << 6 << false << 9 << 0;
}

void TestShadowBlur::blurIsThreeBoxBlurs()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    QFETCH(bool, solid);
    QFETCH(int, runs);
    QFETCH(int, along);
    const int w = size.width(), h = size.height();
    std::mt19937 rng(uint(w * 7919 + h * 31 + radius));
    std::vector<uchar> a(size_t(w * h));
    int left = 0;  // rows still to repeat the one above
    for (int y = 0; y < h; ++y) {
        if (left > 0 && y > 0) {
            std::copy_n(a.begin() + (y - 1) * w, w, a.begin() + y * w);
            --left;
            continue;
        }
        left = runs > 0 ? int(rng() % uint(runs)) : 0;
        int same = 0;  // bytes still to repeat the one before
        for (int x = 0; x < w; ++x) {
            const bool inside = x > w / 5 && x < 4 * w / 5 && y > h / 5 && y < 4 * h / 5;
            if (same-- > 0 && x > 0) {
                a[size_t(y * w + x)] = a[size_t(y * w + x - 1)];
                continue;
            }
            same = along > 0 ? int(rng() % uint(along)) : 0;
            // Runs along rows are clear or opaque half the time, as a drawing's are.
            const uint pick = along > 0 ? rng() % 4 : 3;
            a[size_t(y * w + x)] = uchar(solid ? (inside ? 255 : 0) : pick < 2 ? (pick == 0 ? 0 : 255) : rng() % 256);
        }
    }
    std::vector<uchar> expected = a;
    plainBlur(expected, w, h, radius);
    paint::blurAlpha(a.data(), w, h, radius);
    QCOMPARE(a, expected);
}

void TestShadowBlur::colourGoesThroughTheBlur_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("opaque grey") << QColor(190, 193, 197);
    QTest::newRow("half-clear grey") << QColor(190, 193, 197, 128);
    QTest::newRow("faint dark") << QColor(0x2E, 0x1F, 0x4C, 30);
}

void TestShadowBlur::colourGoesThroughTheBlur()
{
    QFETCH(QColor, colour);
    // A silhouette drawn in two colours, one half-clear: only its coverage makes the shadow,
    // and the colour lies on it as a painter lays it through the blurred alpha.
    QImage silhouette(60, 40, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter p(&silhouette);
        p.fillRect(QRect(10, 10, 20, 20), QColor(200, 30, 30));
        p.fillRect(QRect(30, 10, 20, 20), QColor(30, 30, 200, 128));
    }
    std::vector<uchar> alpha;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            alpha.push_back(uchar(qAlpha(silhouette.pixel(x, y))));
    plainBlur(alpha, 60, 40, 2);
    QImage expected(60, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            reinterpret_cast<QRgb*>(expected.scanLine(y))[x] = qRgba(0, 0, 0, alpha[size_t(y * 60 + x)]);
    {
        QPainter p(&expected);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(expected.rect(), colour);
    }
    QCOMPARE(paint::blurredShadow(silhouette, 2, colour), expected);
    // Made again, it is the same picture.
    QCOMPARE(paint::blurredShadow(silhouette, 2, colour), expected);
}

void TestShadowBlur::aPlacedSilhouetteIsItsPaddedPicture()
{
    // A silhouette placed in a larger picture, partly beyond its right and bottom edges, casts
    // the shadow of that picture drawn with the silhouette in it.
    QImage silhouette(40, 30, QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        QPainter p(&silhouette);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(2, 2, 36, 26), 8, 8);
    }
    const QSize size(48, 34);
    const QPoint at(12, 7);
    QImage padded(size, QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    QPainter(&padded).drawImage(at, silhouette);
    const QColor colour(0x50, 0x50, 0x60, 200);
    QCOMPARE(paint::blurredShadow(silhouette, 3, colour, size, at), paint::blurredShadow(padded, 3, colour));
}

void TestShadowBlur::descendantsCastTheirShadow_data()
{
    QTest::addColumn<QPointF>("tag");  // where a tag lies on the card, partly over its edge or not
    QTest::newRow("over the right edge") << QPointF(170, 40);
    QTest::newRow("over a rounded corner") << QPointF(-8, -8);
    QTest::newRow("inside the card") << QPointF(60, 40);
}

void TestShadowBlur::descendantsCastTheirShadow()
{
    QFETCH(QPointF, tag);
    // The same drawing twice: a card, a tag on it and a text, as three views, then with the card
    // and the tag as one shape. Their shadows are the same, but for the tag's antialiased edges,
    // which a shape of its own draws a little otherwise.
    Driver d({QSize(700, 400), 1, QStringLiteral("Linux")});
    const QRectF cardRect(0, 0, 220, 130), tagRect(QRectF(tag, QSizeF(70, 44)));
    const QColor card(240, 240, 250), ink(200, 80, 40);
    auto build = [&](bool apart, QPointF at) {
        auto* v = d.scene.stage.add(new View);
        auto* base = v->add(new Shape(QStringLiteral("fond")));
        base->addRoundedRect(cardRect, 24, card);
        if (apart)
            v->add(new Shape(QStringLiteral("tag")))->addRect(tagRect, ink);
        else
            base->addRect(tagRect, ink);
        auto* text = v->add(new TextField(QStringLiteral("label")));
        text->setAutoSize(true);
        text->setFontSize(30);
        text->setText(QStringLiteral("3/4"));
        text->setPos(20, 20);
        v->setShadow(Shadow{QColor(0x50, 0x50, 0x60), 0.8, 8, 45, 9});
        v->setPos(at);
        v->setScaleXY(1.3);
    };
    build(true, QPointF(20, 40));
    build(false, QPointF(370, 40));
    d.view.viewport()->repaint();
    const QImage shown = d.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(shadowsDiffer(shown, cardRect.united(tagRect)) <= 3, "the shadows differ");
}

void TestShadowBlur::aLoneDrawingCastsItsOwnShadow()
{
    // A card alone, then the same card held by a plain view that carries the shadow.
    Driver d({QSize(700, 400), 1, QStringLiteral("Linux")});
    const QRectF cardRect(0, 0, 220, 130);
    const Shadow shadow{QColor(0x50, 0x50, 0x60), 0.8, 8, 45, 9};
    auto* lone = d.scene.stage.add(new Shape(QStringLiteral("lone")));
    lone->addRoundedRect(cardRect, 24, QColor(240, 240, 250));
    auto* held = d.scene.stage.add(new View(QStringLiteral("held")));
    held->add(new Shape(QStringLiteral("fond")))->addRoundedRect(cardRect, 24, QColor(240, 240, 250));
    for (auto [v, x] : {std::pair<View*, double>{lone, 20}, {held, 370}}) {
        v->setShadow(shadow);
        v->setPos(x, 40);
        v->setScaleXY(1.3);
    }
    d.view.viewport()->repaint();
    const QImage shown = d.view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(shadowsDiffer(shown, cardRect) <= 3, "the shadows differ");
}

QTEST_MAIN(TestShadowBlur)
#include "tst_shadowblur.moc"
