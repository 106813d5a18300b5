/*
 * Holds the stage and the state shared by the exercises and services, and decides which screen is
 * on show. start sets sizes, fonts and defaults through startUp, then showScreen either releases
 * the exercise and builds the home screen, for 2, or hands the number to the screen table. startUp
 * must come before any layout, because it fills largeurScene and hauteurScene, from which views
 * are sized and placed. The rest are helpers the exercises call: chronometer, sounds, veils,
 * shadows, fractions and access to fields by name.
 */
#include "shell/ScenePrincipale.h"

#include "platform/Shape.h"
#include "shell/ConfigServices.h"
#include "shell/CounterServices.h"
#include "shell/Exercise.h"
#include "shell/HomeScreen.h"
#include "shell/Keypads.h"
#include "shell/ResultCodeWindow.h"
#include "shell/ScreenTable.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <cmath>

ScenePrincipale::ScenePrincipale(Platform& platform, QSizeF stageSize, QObject* parent)
    : QObject(parent), platform(platform), stage(platform.clock, platform.tweens, stageSize)
{
    // Each service receives the scene while it is still being built, so its constructor may only
    // use members that are ready by then, as ResultCodeWindow does with registerViewField.
    screens = std::make_unique<ScreenTable>(*this);
    home = std::make_unique<HomeScreen>(*this);
    config = std::make_unique<ConfigServices>(*this);
    compteurs = std::make_unique<CounterServices>(*this);
    claviers = std::make_unique<Keypads>(*this);
    resultCode = std::make_unique<ResultCodeWindow>(*this);
    const char* names[] = {"menu", "shapeMenu", "btQuit", "infos", "activite", "affichage", "finExo",
                           "confirmQuit", "bandeau", "fondTrans", "btExit", "background2"};
    // Names and pointers are paired by position: a new entry must go at the same index in both
    // arrays.
    QPointer<View>* views[] = {&menu, &shapeMenu, &btQuit, &infos, &activite, &affichage, &finExo,
                               &confirmQuit, &bandeau, &fondTrans, &btExit, &background2};
    // The getter keeps the address of the QPointer, not the view, so it returns what the field
    // holds at the time of the call, or null once that view is deleted.
    for (size_t i = 0; i < std::size(names); ++i)
        registerViewField(QString::fromLatin1(names[i]), [p = views[i]] { return p->data(); });
    registerViewField(QStringLiteral("titreExo"), [this] { return titreExo.data(); });
    registerViewField(QStringLiteral("shape"), [this] { return shape.data(); });
    registerViewField(QStringLiteral("textCible"), [this] { return textCible.data(); });
    registerViewField(QStringLiteral("affichageC"), [this] { return affichageC.data(); });
    registerViewField(QStringLiteral("consigne"), [this] { return consigne.data(); });
    registerViewField(QStringLiteral("clavier3"), [this] { return clavier3.data(); });
    registerViewField(QStringLiteral("consigne51"), [this] { return consigne51.data(); });
    registerViewField(QStringLiteral("correction"), [this] { return correction.data(); });
}

ScenePrincipale::~ScenePrincipale()
{
    // Exercises hold views of the stage: they go first.
    exercice_.reset();
    stage.clear();
}

// ------------------------------------------------------------------------------------ start-up

void ScenePrincipale::screenClass(double width, double height, bool& large, bool& xlarge)
{
    // 1024 by 768 gives 1.33 and sets neither flag, 1600 by 900 gives 1.78 and sets only large,
    // 2000 by 1000 sets both. A height of 0 counts as ratio 0 instead of dividing by zero.
    const double r = height > 0 ? width / height : 0;
    large = r >= 1.5;
    xlarge = r > 1.8;
}

void ScenePrincipale::start()
{
    startUp();
    showScreen(2);
}

void ScenePrincipale::startUp()
{
    // Loading comes first because myFont, and through it formatTitre, is taken from these fonts
    // further down.
    Fonts::load();
    largeurScene = stage.size().width();
    hauteurScene = stage.size().height();
    screenClass(largeurScene, hauteurScene, ecranLarge, ecranXLarge);
    channel = SoundChannel();
    channel2 = SoundChannel();
    options.clear();
    fraction.clear();
    maxChar = 2;
    level = 1;
    nom.clear();
    prenom.clear();
    myFont = Fonts::mulish();
    formatTitre = TextFormat{myFont, Palette::titleGreen};
    screen_ = 1;
}

void ScenePrincipale::showScreen(int n)
{
    // The number is stored before the screen is built, so code that runs during the build already
    // reads the new one.
    screen_ = n;
    if (n == 2) {
        setExercise(nullptr);
        home->build();
        return;
    }
    screens->enter(n);
}

void ScenePrincipale::setExercise(std::unique_ptr<Exercise> e)
{
    // The exercise that is left may still be on the call stack.
    if (exercice_)
        exercice_.release()->deleteLater();
    // The previous exercise is deleted only once control is back in the event loop, so for a
    // moment it can exist beside the new one.
    exercice_ = std::move(e);
}

void ScenePrincipale::addBtExit()
{
    // A button already in place is kept, so repeated calls do not stack several of them.
    if (!device().isWindows() || btExit)
        return;
    btExit = makeView(QStringLiteral("BtExit"));
    btExit->fitHeight(0.08 * hauteurScene);
    // This comes down to 1.15 button widths from the right edge and 0.15 button heights from the
    // top: a 64 by 64 button on a stage 1280 wide gets x 1206.4 and y 9.6.
    btExit->setPos(largeurScene - 0.65 * btExit->width() - btExit->width() / 2,
                   0.65 * btExit->height() - btExit->height() / 2);
    shadow45(btExit);
    connect(btExit, &View::clicked, this, [this] { exitAppli(); });
    stage.add(btExit.data());
}

void ScenePrincipale::removeBtExit()
{
    if (!device().isWindows())
        return;
    removeField(btExit);
}

void ScenePrincipale::exitAppli() { device().quit(); }

// --------------------------------------------------------------------------------- chronometer

void ScenePrincipale::start_chrono(View* view)
{
    // A new timer; one already in the field stays with its owner.
    myTimer = new Timer(clock(), 1000, 0, view ? static_cast<QObject*>(view) : this);
    myTimer->start();
    if (!view)
        return;
    // Starting again on the same view replaces its frame callback, so the time is never written
    // twice per frame for it.
    clock().cancel(chronoFrames_[view]);
    // The QPointer turns null if the view is deleted, and writeChrono then returns at once.
    chronoFrames_[view] = clock().onFrame(view, [this, v = QPointer<View>(view)] { writeChrono(v); });
}

void ScenePrincipale::writeChrono(View* view)
{
    if (!view)
        return;
    // The timer ticks every 1000 ms, which is why its count can be read as seconds; without a
    // timer the field shows 00:00.
    if (auto* t = view->childAs<TextField>(u"duree"))
        t->setText(formatTime(myTimer ? myTimer->currentCount() : 0));
}

void ScenePrincipale::stop_chrono(View* view)
{
    // The time is written once more before the timer stops, so the field ends on the final count.
    // A null view skips the writing but still stops the timer.
    writeChrono(view);
    if (myTimer)
        myTimer->stop();
    // find is used rather than [], which would add an entry for a view that was never timed.
    if (auto it = chronoFrames_.find(view); it != chronoFrames_.end()) {
        clock().cancel(it->second);
        chronoFrames_.erase(it);
    }
}

QString ScenePrincipale::formatTime(double seconds)
{
    duree = seconds;
    // Written as a negation so that NaN is caught along with negative values. duree has already
    // taken the raw number by then.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        return QStringLiteral("00:00");
    // Far beyond any run, but never past what the integer holds.
    const long long s = static_cast<long long>(std::floor(std::min(seconds, 1e15)));
    // 3725 seconds split into 1, 2 and 5 and give "01:02:05"; 65.9 is floored to 65 and gives
    // "01:05", as hours appear only from one hour on.
    const long long h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
    auto two = [](long long v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return h > 0 ? two(h) + u':' + two(m) + u':' + two(sec) : two(m) + u':' + two(sec);
}

// -------------------------------------------------------------------------------------- sounds

void ScenePrincipale::playSound(const QString& name)
{
    // The tests run in this order, so a name containing both words is treated as music and loops.
    if (name.contains(QLatin1String("Music"))) {
        // A new music stops the one before it: a 100-loop track could not be stopped otherwise.
        channel2.stop();
        channel2 = platform.sounds.play(name, volumeAdjust, 100);
    } else if (name.contains(QLatin1String("Boum"))) {
        channel2 = platform.sounds.play(name, volumeAdjust, 0);
    } else {
        // Other sounds use their own channel at full volume: they ignore volumeAdjust and leave
        // channel2 alone.
        channel = platform.sounds.play(name, 1.0, 0);
    }
}

// --------------------------------------------------------------------------------------- veils

View* ScenePrincipale::addFondTrans() { return addFondTransSpecial(Palette::grey, 0.4); }

View* ScenePrincipale::addFondTransSpecial(const QColor& colour, double alpha)
{
    auto* veil = new Shape(QStringLiteral("fondTrans"));
    veil->addRect(QRectF(0, 0, largeurScene, hauteurScene), colour);
    veil->setAlpha(alpha);
    // The veil takes the presses itself, so the views beneath it do not react while it is up.
    veil->setCatchesMouse(true);
    stage.add(veil);
    // The field now points to the new veil and the former pointer is lost; a caller that still
    // needs it must save it first, as openQR does.
    fondTrans = veil;
    return veil;
}

// ------------------------------------------------------------------------------------- shadows

void ScenePrincipale::shadow90(View* target)
{
    // A null target is accepted by all the shadow helpers, so a caller can pass a field that may
    // be empty.
    if (target)
        target->setShadow(Shadow{Palette::shadowGrey, 1, 4, 90, 3});
}

void ScenePrincipale::shadow45(View* target)
{
    if (target)
        target->setShadow(Shadow{Palette::shadowGrey, 1, 4, 45, 3});
}

void ScenePrincipale::setShadow(View* target, const QColor& colour, double angle)
{
    if (target)
        target->setShadow(Shadow{colour, 1, 4, angle, 3});
}

void ScenePrincipale::shadowNull(View* target)
{
    if (target)
        target->clearShadow();
}

// ----------------------------------------------------------------------------------- fractions

namespace {
QString termText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    const double d = v.toDouble();
    // Whole values go through an integer because QString::number on a double keeps six significant
    // digits: 1234567 would come out as "1.23457e+06". The bound of 1e15 keeps the cast within
    // range, and 2.5 stays "2.5".
    return d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(static_cast<long long>(d)) : QString::number(d);
}
}  // namespace

void ScenePrincipale::writeFractionSimple(View* view, const QVariant& numerator, const QVariant& denominator)
{
    if (!view)
        return;
    auto* num = view->childAs<TextField>(u"num");
    auto* deno = view->childAs<TextField>(u"deno");
    View* barre = view->child(u"barre");
    // All three parts are needed; if one is missing, nothing is written at all.
    if (!num || !deno || !barre)
        return;
    // Auto-size is switched on before the texts go in, because the widths measured below must be
    // those of the new texts.
    num->setAutoSize(true);
    deno->setAutoSize(true);
    num->setText(termText(numerator));
    deno->setText(termText(denominator));
    // The bar takes the wider term and the other is centred on it: with widths 20 and 50 the bar
    // is 50, num goes to x 15 and deno to 0.
    const double w = std::max(num->width(), deno->width());
    barre->setWidth(w);
    num->setX(w / 2 - num->width() / 2);
    deno->setX(w / 2 - deno->width() / 2);
}

void ScenePrincipale::writeFractionSimple63(View* view, const QVariant& numerator, const QVariant& denominator)
{
    if (!view)
        return;
    // The size is set before the texts are written, since the bar's width and the centring depend
    // on it.
    for (auto n : {u"num", u"deno"})
        if (auto* t = view->childAs<TextField>(n))
            t->setFontSize(44);
    writeFractionSimple(view, numerator, denominator);
}

void ScenePrincipale::placeShapeCalcul(double left, double top, double extraWidth, double extraHeight)
{
    if (!affichage)
        return;
    if (!shape)
        shape = new Shape(QStringLiteral("shape"));
    // The same shape is reused for each call, so the former rectangle is cleared or the two would
    // overlap.
    shape->clear();
    // With addShapeCalcul's values, a display at 200, 100 measuring 300 by 60 gets a rectangle at
    // 160, 70 measuring 380 by 110: margins of 40 on both sides, 30 above and 20 below.
    shape->addRoundedRect(QRectF(affichage->x() - left, affichage->y() - top, affichage->width() + extraWidth,
                                 affichage->height() + extraHeight),
                          12.5, Palette::grey, {}, 0, 0.1);
    stage.add(shape.data());
    // The rectangle has just been put on the stage, so the display is raised again to stay in
    // front of it.
    stage.bringToTop(affichage);
}

void ScenePrincipale::addShapeCalcul() { placeShapeCalcul(40, 30, 80, 50); }

// The margins are uneven here: 20 on the left, 40 on the right, 15 above and 10 below.
void ScenePrincipale::addShapeCalcul2() { placeShapeCalcul(20, 15, 60, 25); }

void ScenePrincipale::addShapeCalcul3() { placeShapeCalcul(20, 15, 40, 25); }

// -------------------------------------------------------------------------------- field access

void ScenePrincipale::registerViewField(const QString& name, std::function<View*()> get)
{
    // Registering a name again replaces its getter.
    viewFields_.insert(name, std::move(get));
}

void ScenePrincipale::registerValueField(const QString& name, std::function<QVariant()> get)
{
    valueFields_.insert(name, std::move(get));
}

View* ScenePrincipale::viewField(const QString& name) const
{
    auto it = viewFields_.find(name);
    // Null means either an unknown name or a known field that is empty just now; the caller cannot
    // tell which.
    return it == viewFields_.end() ? nullptr : it.value()();
}

QVariantMap ScenePrincipale::fields() const
{
    QVariantMap m{
        {QStringLiteral("screen"), screen_},
        {QStringLiteral("largeurScene"), largeurScene},
        {QStringLiteral("hauteurScene"), hauteurScene},
        {QStringLiteral("ecranLarge"), ecranLarge},
        {QStringLiteral("ecranXLarge"), ecranXLarge},
        {QStringLiteral("idExo"), idExo},
        {QStringLiteral("options"), options},
        {QStringLiteral("nbQuestions"), nbQuestions},
        {QStringLiteral("numQuestion"), numQuestion},
        {QStringLiteral("score"), score},
        {QStringLiteral("niveau"), niveau},
        {QStringLiteral("level"), level},
        {QStringLiteral("maxChar"), maxChar},
        {QStringLiteral("duree"), duree},
        {QStringLiteral("nom"), nom},
        {QStringLiteral("prenom"), prenom},
    };
    // Registered values are inserted last, so one that shares a name with an entry above replaces
    // it. Each getter is called now, which makes the map a snapshot.
    for (auto it = valueFields_.begin(); it != valueFields_.end(); ++it)
        m.insert(it.key(), it.value()());
    return m;
}

void ScenePrincipale::fadeOut(View* v, double seconds)
{
    // Only the opacity changes: the view stays on the stage until its field is removed, which is
    // left to the caller.
    if (v)
        tweens().to(v, seconds).alpha(0);
}
