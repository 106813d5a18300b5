#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Shape.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/View.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <map>
#include <memory>

class ConfigServices;
class CounterServices;
class Exercise;
class HomeScreen;
class Keypads;
class ResultCodeWindow;
class ScreenTable;

// The format of titles: a font and a colour, recoloured before each use.
struct TextFormat {
    QString font;
    QColor color;
    void applyTo(TextField& t) const
    {
        t.setFontFamily(font);
        t.setColor(color);
    }
};

// The platform services the scene runs on, made by the app or by the test driver.
struct Platform {
    Platform(Device& device, std::uint32_t seed, bool sound)
        : device(device), random(seed), tweens(clock), sounds(sound)
    {
    }
    Device& device;
    Random random;
    Clock clock;
    Tweens tweens;
    SoundBank sounds;
};

// The one object at the root of the display tree: the stage, the screen on show and every
// piece of state that outlives one operation.
class ScenePrincipale : public QObject {
    Q_OBJECT
public:
    ScenePrincipale(Platform& platform, QSizeF stageSize, QObject* parent = nullptr);
    ~ScenePrincipale() override;

    Platform& platform;
    Stage stage;
    Clock& clock() { return platform.clock; }
    Tweens& tweens() { return platform.tweens; }
    Random& random() { return platform.random; }
    Device& device() { return platform.device; }

    // --- Screens ------------------------------------------------------------------------
    // Screen 1 runs the start-up and moves on to screen 2 by itself.
    void start();
    void showScreen(int n);
    int screen() const { return screen_; }
    Exercise* exercice() const { return exercice_.get(); }
    void setExercise(std::unique_ptr<Exercise> e);

    // --- Shell services ---------------------------------------------------------------------
    std::unique_ptr<ScreenTable> screens;
    std::unique_ptr<HomeScreen> home;
    std::unique_ptr<ConfigServices> config;
    std::unique_ptr<CounterServices> compteurs;
    std::unique_ptr<Keypads> claviers;
    std::unique_ptr<ResultCodeWindow> resultCode;

    // --- Shared fields --------------------------------------------------------------------
    double largeurScene = 0;
    double hauteurScene = 0;
    bool ecranLarge = false;
    bool ecranXLarge = false;

    QString idExo;
    QVariantList options;
    double nbQuestions = 10;
    int numQuestion = 0;
    double score = 0;
    int niveau = 0;
    QStringList arrayInfoNiveau;
    double level = 1;
    QVariantList fraction;
    QVariantList arrayF;
    QPointer<TextField> textCible;
    int maxChar = 2;
    // The shared timer; it belongs to whoever started it (the chronometer's to its view).
    QPointer<Timer> myTimer;
    double duree = 0;
    std::vector<double> arrayPoints;
    QString myFont;
    TextFormat formatTitre;
    SoundChannel channel;   // effects
    SoundChannel channel2;  // music
    double volumeAdjust = 0.25;
    QString nom, prenom;

    QPointer<View> menu;
    QPointer<TextField> titreExo;
    QPointer<View> shapeMenu;
    QPointer<View> btQuit;
    QPointer<View> infos;
    QPointer<View> activite;
    QPointer<View> affichage;
    QPointer<View> affichageC;  // a correction figure under the pupil's
    QPointer<View> consigne;    // the instruction view of a question
    QPointer<View> finExo;
    QPointer<View> confirmQuit;
    QPointer<View> bandeau;
    QPointer<View> fondTrans;
    QPointer<Shape> shape;  // the pale panel behind the answer boxes
    QPointer<View> clavier3;         // the keypad of a row of answer boxes
    QPointer<TextField> consigne51;  // the instruction line over that row
    QPointer<View> correction;       // the correction of a question
    QPointer<View> btExit;
    QPointer<View> background2;  // the picture behind games 12 and 13

    // --- Start-up and exit ----------------------------------------------------------------
    static void screenClass(double width, double height, bool& large, bool& xlarge);
    void addBtExit();
    void removeBtExit();
    void exitAppli();

    // --- Chronometer, sounds, veils, shadows, fractions -------------------------------------
    void start_chrono(View* view);
    void stop_chrono(View* view);
    QString formatTime(double seconds);
    void playSound(const QString& name);
    View* addFondTrans();
    View* addFondTransSpecial(const QColor& colour, double alpha);
    static void shadow90(View* target);
    static void shadow45(View* target);
    static void setShadow(View* target, const QColor& colour, double angle);
    static void shadowNull(View* target);
    static void writeFractionSimple(View* view, const QVariant& numerator, const QVariant& denominator);
    static void writeFractionSimple63(View* view, const QVariant& numerator, const QVariant& denominator);
    void addShapeCalcul();
    void addShapeCalcul2();
    void addShapeCalcul3();

    // --- Helpers of every exercise --------------------------------------------------------
    // Removes a view from the stage with everything that runs on it; clears nothing else.
    void remove(View* v) { stage.removeView(v); }
    // Fades a view out, if there is one; it stays on the stage.
    void fadeOut(View* v, double seconds = 0.3);
    // Removes the view held in a field, then clears the field.
    template <typename T>
    void removeField(QPointer<T>& field)
    {
        if (field)
            stage.removeView(field);
        field = nullptr;
    }

    // Views and values by field name, for the scenario driver and tools/play.
    void registerViewField(const QString& name, std::function<View*()> get);
    View* viewField(const QString& name) const;
    QVariantMap fields() const;
    void registerValueField(const QString& name, std::function<QVariant()> get);

private:
    void startUp();
    void writeChrono(View* view);

    int screen_ = 0;
    std::unique_ptr<Exercise> exercice_;
    QHash<QString, std::function<View*()>> viewFields_;
    QHash<QString, std::function<QVariant()>> valueFields_;
    std::map<const View*, Clock::Handle> chronoFrames_;  // the time shown on each band
    void placeShapeCalcul(double left, double top, double extraWidth, double extraHeight);
};
