/*
 * Builds the third level's views by name through makeView, then asks which children exist in a
 * given state and measures where they stand. Shared functions create a view, map a child's bounds
 * into its root, fill the product box and write a correction row. They set contents first and lay
 * out last, because positions are computed from the widths the contents produce. Each test makes
 * its own views, so no test depends on what another left behind. The last one saves pictures, and
 * skips itself unless an environment variable names a folder.
 */
#include "exercises/menu6/Exercise64.h"
#include "exercises/menu6/Operations.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "shell/ScenePrincipale.h"
#include "views/Level3Views64.h"
#include "views/Palette.h"
#include "views/ViewFactory.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

// The views of exercise 64's third level, built in each state: their children, the product
// box's layout, texts that fit, and the correction's row for every question the level draws.
namespace {

// The caller owns the view. If it is lent to a scene it has to be taken out again before the scene
// is destroyed, as shot() does.
std::unique_ptr<View> make(const QString& name) { return std::unique_ptr<View>(makeView(name)); }

// Carries v's own rectangle through every transform up to root, so views with different parents
// can be compared in one coordinate system.
QRectF rectIn(View* root, View* v) { return v->mapRectToItem(root, v->localBounds()); }

// The width a slot holding n tiles must have.
double slotWidth(int n) { return n == 0 ? 96 : n * 54 + (n - 1) * 6 + 12; }

// A text fits when the field draws it at the pixel size its font asks for. The text has to be set
// before the call, and a path that leads to no TextField counts as not fitting.
bool fits(View* root, const QString& path)
{
    auto* t = root->childAs<TextField>(path);
    return t && t->drawnFont().pixelSize() == t->font().pixelSize();
}

// Expects four counts from 0 to 5, for b1 to b4 in that order. Tiles get 19 at odd places and 2 at
// even ones, so three tiles read 19, 2, 19.
void fill(View* box, const QList<int>& tiles)
{
    for (int k = 1; k <= 4; ++k) {
        View* s = box->child(QStringLiteral("b%1").arg(k));
        // State 1 is the empty slot and state n + 1 holds n tiles. The state comes before the
        // texts, since the tiles to write in exist only once it is set.
        s->gotoState(tiles[k - 1] + 1);
        for (int f = 1; f <= tiles[k - 1]; ++f)
            s->childAs<TextField>(QStringLiteral("f%1.facteur").arg(f))->setText(f % 2 ? QStringLiteral("19")
                                                                                         : QStringLiteral("2"));
    }
    // Runs after the loop because the place of a slot depends on the widths of the others in its
    // row.
    ProductBox64::layout(box);
}

// The correction's row laid out as the exercise does, from minus half its width.
double layoutRow(View* c)
{
    const QStringList row = {QStringLiteral("b1"), QStringLiteral("t1"), QStringLiteral("b2"), QStringLiteral("t2"),
                             QStringLiteral("b3")};
    // A first pass adds up the widths, as the starting point depends on all five. With widths 100,
    // 20, 300, 20 and 60 the total is 500 and the children go to -250, -150, -130, 170 and 190.
    double total = 0;
    for (const QString& n : row)
        total += c->child(n)->width();
    double x = -total / 2;
    for (const QString& n : row) {
        View* v = c->child(n);
        v->setX(x);
        // Each x is a left edge: the next child starts where this one ends, with no gap added.
        x += v->width();
    }
    return total;
}

// Writes the question, its factored form and the reduced result into b1, b2 and b3. The correction
// must be in state 2, the one where these children exist.
void writeSolution(View* c, const Operation& q)
{
    operations::writeFractionDouble63(c->child(u"b1"), q);
    const ex64::FactorLine line = ex64::factorLine64(q);
    ScenePrincipale::writeFractionSimple63(c->child(u"b2"), line.top, line.bottom);
    Fraction f4 = ex64::exactResult64(q);
    // Reduces before the two numbers are read, so 6/15 × 30/14, which is 180/210, is written as
    // 6/7.
    f4.reduce();
    ScenePrincipale::writeFractionSimple63(c->child(u"b3"), f4.getNumer(), f4.getDenom());
    // Comes last because the widths it adds up change with the texts just written.
    layoutRow(c);
}

// A view drawn alone on the stage's colour, `height` pixels high.
QImage shot(View* v, double height)
{
    QGraphicsScene scene;
    scene.addItem(v);
    // A view with a natural height of 130 is scaled by 2 for a picture 260 high; the 12 pixel
    // margin is added around that.
    v->setScaleXY(height / v->naturalHeight());
    const QRectF r = v->stageBounds().adjusted(-12, -12, 12, 12);
    QImage img(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the background is filled before anything is drawn.
    img.fill(QColor(0xEC, 0xEC, 0xF0));
    {
        // The inner block ends the painter before the image is returned.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&p, QRectF(img.rect()), r);
    }
    // The scene owns the items added to it and deletes them when it goes. Without this line the
    // view would be deleted here and once more by its owner.
    scene.removeItem(v);
    v->setScaleXY(1);
    return img;
}

}  // namespace

// Qt Test runs the private slots, and pairs a function ending in _data with the test of the same
// name: each row of data is one run of that test.
class TestLevel3Views64 : public QObject {
    Q_OBJECT
private slots:
    void children_data();
    void children();
    void productBoxLayout_data();
    void productBoxLayout();
    void tilesStrikeAndEmpty();
    void textsFit();
    void correctionRowFitsEveryQuestion();
    void shots();
};

void TestLevel3Views64::children_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("states");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("slotState");  // the third slot's, 0 to leave it
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList box = {"fond", "egal", "barreF", "b1", "b2", "b3", "b4", "s1", "s2"};
    // The slots are left in their first state, so a missing b1.f1 shows that the box starts with
    // no tiles.
    QTest::newRow("product box") << "BoiteProduit" << 1 << 1 << 0 << box << QStringList{"b1.f1"};
    // One row per tile count. For n = 3 the third slot goes to state 4: f1 to f3 must be there, f4
    // and f5 must not.
    for (int n = 1; n <= 5; ++n) {
        QStringList tiles, gone;
        for (int f = 1; f <= 5; ++f)
            (f <= n ? tiles : gone) << QStringLiteral("b3.f%1").arg(f);
        tiles << QStringLiteral("b3.f%1.facteur").arg(n);
        QTest::addRow("slot with %d tiles", n) << "BoiteProduit" << 1 << 1 << n + 1 << tiles << gone;
    }
    // The two states swap the background, fond for vide, and keep the number.
    QTest::newRow("label available") << "N64" << 2 << 1 << 0 << QStringList{"fond", "val"} << QStringList{"vide"};
    QTest::newRow("label used") << "N64" << 2 << 2 << 0 << QStringList{"vide", "val"} << QStringList{"fond"};
    QTest::newRow("continue") << "BtContinuer" << 1 << 1 << 0 << QStringList{"fond", "val"} << QStringList{};
    QTest::newRow("result box") << "BF64" << 1 << 1 << 0
                                << QStringList{"fond", "egal", "num", "deno", "fond_num", "fond_deno", "barre"}
                                << QStringList{"btPlus", "btMoins"};
    QTest::newRow("right answer") << "Correc64niv3" << 2 << 1 << 0 << QStringList{"fond", "bravo", "juste", "suite"}
                                  << QStringList{"msg", "b1", "b2", "b3", "t1", "t2"};
    QTest::newRow("solution") << "Correc64niv3" << 2 << 2 << 0
                              << QStringList{"msg",      "b1",       "b1.num1", "b1.signe", "b1.deno2", "b2.num",
                                             "b2.deno",  "b2.barre", "b3.num",  "b3.deno",  "t1",       "t2"}
                              << QStringList{"bravo", "juste"};
}

void TestLevel3Views64::children()
{
    QFETCH(QString, view);
    QFETCH(int, states);
    QFETCH(int, state);
    QFETCH(int, slotState);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    auto v = make(view);
    QCOMPARE(v->name(), view);
    QCOMPARE(v->stateCount(), states);
    v->gotoState(state);
    // Zero can mean "leave the slot alone" because states are counted from 1.
    if (slotState) {
        View* slot = v->child(u"b3");
        // Six states: empty, then one to five tiles.
        QCOMPARE(slot->stateCount(), 6);
        slot->gotoState(slotState);
    }
    // A dotted path goes through nested children, so b1.num1 is looked up inside b1. The path is
    // printed when the check fails.
    for (const QString& p : present)
        QVERIFY2(v->child(p), qPrintable(p));
    for (const QString& p : absent)
        QVERIFY2(!v->child(p), qPrintable(p));
}

void TestLevel3Views64::productBoxLayout_data()
{
    QTest::addColumn<QList<int>>("tiles");
    QTest::newRow("empty") << QList<int>{0, 0, 0, 0};
    QTest::newRow("one numerator") << QList<int>{1, 0, 0, 0};
    // The denominator sets the bar here: the rows measure 66 + 96 = 162 and 246 + 186 = 432, so
    // the bar is 482 long.
    QTest::newRow("wider denominator") << QList<int>{1, 4, 0, 3};
    QTest::newRow("mixed") << QList<int>{3, 1, 2, 5};
    QTest::newRow("full") << QList<int>{5, 5, 5, 5};
}

void TestLevel3Views64::productBoxLayout()
{
    QFETCH(QList<int>, tiles);
    auto box = make(QStringLiteral("BoiteProduit"));
    fill(box.get(), tiles);
    // A slot is 96 wide when empty, 66 with one tile and 306 with five, so the narrowest is not
    // the empty one.
    auto w = [&](int k) { return box->child(QStringLiteral("b%1").arg(k))->width(); };
    for (int k = 1; k <= 4; ++k)
        QVERIFY(std::abs(w(k) - slotWidth(tiles[k - 1])) < 0.01);
    // The bar follows the wider row of slots, plus 50 that has to take in the sign between them.
    // Four full slots give 612 + 50 = 662.
    const double L = std::max(w(1) + w(3), w(2) + w(4)) + 50;
    const QRectF bar = rectIn(box.get(), box->child(u"barreF"));
    QCOMPARE(bar.left(), 57.0);
    QCOMPARE(bar.width(), L);
    QCOMPARE(bar.height(), 4.0);
    // Both rows follow one rule: slot, sign, slot, centred together on 61 + L / 2. A slot's x is
    // its middle and a sign's x its left edge, hence the half widths added for slots alone.
    for (auto [a, s, b] : {std::tuple{"b1", "s1", "b3"}, std::tuple{"b2", "s2", "b4"}}) {
        View* va = box->child(QString::fromLatin1(a));
        View* vs = box->child(QString::fromLatin1(s));
        View* vb = box->child(QString::fromLatin1(b));
        const double T = va->width() + vs->width() + vb->width();
        QCOMPARE(va->x(), 61 + (L - T) / 2 + va->width() / 2);
        QCOMPARE(vs->x(), va->x() + va->width() / 2);
        QCOMPARE(vb->x(), vs->x() + vs->width() + vb->width() / 2);
        // Centred on their origins, the slots stand where the rule puts them, over the bar.
        const QRectF ra = rectIn(box.get(), va), rb = rectIn(box.get(), vb);
        QVERIFY(std::abs(ra.center().x() - va->x()) < 0.01);
        // The row's centre lies 4 to the right of the bar's, so the wider row stays over the bar
        // as long as its sign is at most 42 wide.
        QVERIFY(ra.left() >= bar.left() && rb.right() <= bar.right());
        QVERIFY(ra.right() <= vs->x() + 0.01 && rb.left() >= vs->x() + vs->width() - 0.01);
    }
    const QRectF fond = rectIn(box.get(), box->child(u"fond"));
    for (View* c : box->childViews())
        if (c->isVisible())
            QVERIFY2(fond.contains(rectIn(box.get(), c)), qPrintable(c->name()));
    // The rows lie apart, on either side of the bar.
    QVERIFY(rectIn(box.get(), box->child(u"b1")).bottom() < bar.top());
    QVERIFY(rectIn(box.get(), box->child(u"b2")).top() > bar.bottom());
    // Tiles inside their slot's card, side by side.
    for (int k = 1; k <= 4; ++k) {
        View* s = box->child(QStringLiteral("b%1").arg(k));
        const QRectF card = rectIn(s, s->child(u"fond"));
        // Starting from the card's left edge makes the first tile stand clear of the border; after
        // that each tile must begin strictly past the one before. An empty slot checks nothing
        // here.
        double right = card.left();
        for (int f = 1; f <= tiles[k - 1]; ++f) {
            const QRectF t = rectIn(s, s->child(QStringLiteral("f%1").arg(f)));
            QVERIFY(card.contains(t));
            QVERIFY(t.left() > right);
            right = t.right();
        }
    }
}

void TestLevel3Views64::tilesStrikeAndEmpty()
{
    auto box = make(QStringLiteral("BoiteProduit"));
    fill(box.get(), {3, 0, 0, 0});
    View* tile = box->child(u"b1.f2");
    QVERIFY(!tile->child(u"barre"));
    // State 2 is the struck tile, and the bar exists in that state alone.
    tile->gotoState(2);
    QVERIFY(tile->child(u"barre"));
    QVERIFY(rectIn(tile, tile->child(u"barre")).intersects(rectIn(tile, tile->child(u"fond"))));
    // An emptied slot gives its tiles back plain.
    box->child(u"b1")->gotoState(1);
    // State 3 holds two tiles, enough to bring f2 back. It is looked up again by its path, since
    // the slot had no f2 while it was empty.
    box->child(u"b1")->gotoState(3);
    QCOMPARE(box->child(u"b1.f2")->state(), 1);
}

void TestLevel3Views64::textsFit()
{
    auto label = make(QStringLiteral("N64"));
    label->childAs<TextField>(u"val")->setText(QStringLiteral("998"));
    // The loop ends on state 2, which the colour check after it relies on.
    for (int s : {1, 2}) {
        label->gotoState(s);
        QVERIFY(fits(label.get(), QStringLiteral("val")));
    }
    // The used label reads paler than the available one.
    QVERIFY(label->childAs<TextField>(u"val")->color() != Palette::white);

    auto box = make(QStringLiteral("BoiteProduit"));
    fill(box.get(), {5, 5, 5, 5});
    // The fifth tile has an odd place, so it holds 19, the longer of the two texts.
    QVERIFY(fits(box.get(), QStringLiteral("b4.f5.facteur")));
    QVERIFY(fits(box.get(), QStringLiteral("s1")));

    auto button = make(QStringLiteral("BtContinuer"));
    QVERIFY(fits(button.get(), QStringLiteral("val")));

    auto result = make(QStringLiteral("BF64"));
    for (auto f : {"num", "deno"}) {
        result->childAs<TextField>(QString::fromLatin1(f))->setText(QStringLiteral("-99"));
        QVERIFY(fits(result.get(), QString::fromLatin1(f)));
    }

    auto c = make(QStringLiteral("Correc64niv3"));
    // Done before the change to state 2, where bravo and juste no longer exist and msg appears.
    for (auto n : {"bravo", "juste", "suite"})
        QVERIFY(fits(c.get(), QString::fromLatin1(n)));
    c->gotoState(2);
    for (const QString& m : {QStringLiteral("Oups, ce n'est pas la bonne réponse ! "),
                             QStringLiteral("Non, ta fraction n'est pas irréductible ! ")}) {
        c->childAs<TextField>(u"msg")->setText(m);
        QVERIFY(fits(c.get(), QStringLiteral("msg")));
    }
    // Its proportions are those the exercise sizes it by.
    QVERIFY(std::abs(c->naturalWidth() / c->naturalHeight() - 369.0 / 138) < 0.01);
}

void TestLevel3Views64::correctionRowFitsEveryQuestion()
{
    auto c = make(QStringLiteral("Correc64niv3"));
    // The row's children exist in this state. The card, message and button are measured once, as
    // writing a row touches none of them.
    c->gotoState(2);
    const QRectF card = rectIn(c.get(), c->child(u"fond"));
    const QRectF msgBox = rectIn(c.get(), c->child(u"msg"));
    const QRectF suite = rectIn(c.get(), c->child(u"suite"));
    ex64::Settings s;
    s.niveau = 3;
    s.nbQuestions = 20;
    double widest = 0;
    int tooWide = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        Random r(seed);
        for (const Operation& q : ex64::chooseFraction64Niv3(r, s)) {
            writeSolution(c.get(), q);
            // Uniting with a null rectangle gives the other one back, so the first pass yields the
            // bounds of b1.
            QRectF row;
            for (auto n : {"b1", "t1", "b2", "t2", "b3"})
                row = row.united(rectIn(c.get(), c->child(QString::fromLatin1(n))));
            widest = std::max(widest, row.width());
            // At least 30 must stay free on both sides of the card. Rows that break this are
            // logged and counted, not failed at once, so one run lists them all before the count
            // is checked.
            if (row.left() < card.left() + 30 || row.right() > card.right() - 30) {
                ++tooWide;
                qInfo("%s / %s: %.0f", qPrintable(ex64::factorLine64(q).top), qPrintable(ex64::factorLine64(q).bottom),
                      row.width());
            }
            // A row that touches the message or the button stops the test at once.
            QVERIFY(row.top() > msgBox.bottom() && row.bottom() < suite.top());
            // The long fraction grows with its text: its bar spans its longer line.
            View* b2 = c->child(u"b2");
            QCOMPARE(b2->child(u"barre")->width(),
                     std::max(b2->child(u"num")->width(), b2->child(u"deno")->width()));
        }
    }
    qInfo("widest row: %.0f of %.0f", widest, card.width());
    QCOMPARE(tooWide, 0);
    // The question of the worked example.
    Operation q{QStringLiteral("×"), 6, 15, 30, 14};
    writeSolution(c.get(), q);
    QCOMPARE(c->childAs<TextField>(u"b2.num")->text(), QStringLiteral("2 × 3 × 2 × 3 × 5"));
    QCOMPARE(c->childAs<TextField>(u"b2.deno")->text(), QStringLiteral("3 × 5 × 2 × 7"));
    QVERIFY(c->child(u"t1")->x() > c->child(u"b1")->x() && c->child(u"b3")->x() > c->child(u"t2")->x());
}

// Renders at two sizes, for the eye: VELMIRA_SHOTS=<folder>.
void TestLevel3Views64::shots()
{
    const QString dir = qEnvironmentVariable("VELMIRA_SHOTS");
    if (dir.isEmpty())
        QSKIP("VELMIRA_SHOTS not set");
    auto save = [&](View* v, const QString& name) {
        // Gives files such as l3-row-90.png and l3-row-260.png. The folder has to exist, because
        // saving an image does not create it.
        for (double h : {90.0, 260.0})
            QVERIFY(shot(v, h).save(QStringLiteral("%1/l3-%2-%3.png").arg(dir, name).arg(int(h))));
    };
    auto box = make(QStringLiteral("BoiteProduit"));
    save(box.get(), QStringLiteral("box-empty"));
    fill(box.get(), {2, 0, 3, 0});
    // Tiles are struck after fill, which is what creates them.
    box->child(u"b3.f2")->gotoState(2);
    save(box.get(), QStringLiteral("box-half"));
    fill(box.get(), {5, 3, 1, 5});
    box->child(u"b1.f1")->gotoState(2);
    box->child(u"b2.f1")->gotoState(2);
    save(box.get(), QStringLiteral("box-full"));
    auto label = make(QStringLiteral("N64"));
    label->childAs<TextField>(u"val")->setText(QStringLiteral("462"));
    save(label.get(), QStringLiteral("label-1"));
    label->gotoState(2);
    save(label.get(), QStringLiteral("label-2"));
    auto button = make(QStringLiteral("BtContinuer"));
    save(button.get(), QStringLiteral("continue"));
    auto result = make(QStringLiteral("BF64"));
    save(result.get(), QStringLiteral("result"));
    // A question's row as the exercise lays it out, with its labels under it.
    {
        auto row = std::make_unique<View>();
        View* boite1 = row->add(makeView(QStringLiteral("BoiteDouble")));
        const Operation q{QStringLiteral("×"), 462, 105, 30, 539};
        operations::writeFractionDouble63(boite1, q);
        boite1->setPos(0, 100);
        View* boite2 = row->add(makeView(QStringLiteral("BoiteProduit")));
        boite2->setX(boite1->x() + boite1->width());
        // Four and three tiles match 462 = 2 × 3 × 7 × 11 and 105 = 3 × 5 × 7, though the tiles
        // themselves still read 19 and 2.
        fill(boite2, {4, 3, 0, 0});
        View* boite3 = row->add(makeView(QStringLiteral("BF64")));
        boite3->setX(boite2->x() + boite2->width());
        // Taken before the labels are added, so their size and distance are measured from the
        // boxes alone.
        const double h = row->naturalHeight();
        for (int i = 1; i <= 4; ++i) {
            View* l = row->add(makeView(QStringLiteral("N64")));
            l->childAs<TextField>(u"val")->setText(QString::number(i == 1 ? q.a : i == 2 ? q.b : i == 3 ? q.c : q.d));
            l->fitHeight(0.45 * h);
            // For i = 1 to 4 the offsets from the middle are -2.5, -1, 0.5 and 2 label widths. The
            // label is sized first because its width is used here.
            l->setPos(row->naturalWidth() / 2 + 1.5 * l->width() * (i - 2) - l->width(), 1.6 * h);
            // The first two numbers, whose tiles are placed, show as used.
            l->gotoState(i < 3 ? 2 : 1);
        }
        save(row.get(), QStringLiteral("row"));
    }
    auto c = make(QStringLiteral("Correc64niv3"));
    save(c.get(), QStringLiteral("correc-1"));
    c->gotoState(2);
    c->childAs<TextField>(u"msg")->setText(QStringLiteral("Non, ta fraction n'est pas irréductible ! "));
    // A long row: multiplied out, this division has nine prime factors over six, and it reduces to
    // 270/323.
    writeSolution(c.get(), Operation{QStringLiteral("÷"), 684, 722, 969, 855});
    save(c.get(), QStringLiteral("correc-2"));
}

// The test class is declared in a .cpp file, so the code moc generates for it is included below;
// without it the class would not link.
QTEST_MAIN(TestLevel3Views64)
#include "tst_level3views64.moc"
