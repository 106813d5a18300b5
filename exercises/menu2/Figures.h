#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class ScenePrincipale;
class View;

// The figures of menu 2: a unit (rectangle, disc or polygon) cut into equal parts, shown in
// one to three copies. Exercises 11 and 14 read, colour and correct fractions on them.
namespace figures {

enum class Kind { Rectangle, Disque, Polygone };

// Question q shows a rectangle when q mod 3 is 0, a disc when 1, a polygon when 2.
Kind kindFor(int q);
// "rectangle", "disque", "polygone".
QString kindName(Kind k);
// The single figure's view: "Rec", "Disque", "Poly".
QString viewName(Kind k);
// The polygon cut into d parts: a square for 2 and 4, else the polygon with d sides.
QString retrouveNom(int d);
// The unit picture's state: 1 disc, 2 rectangle, 3 polygon.
int uniteState(Kind k);
// "L'unité est le disque", "L'unité est l'octogone" ..., followed by the ending.
QString uniteText(Kind k, int d, const QString& ending);

// The fraction of a question.
struct Draw {
    int n = 0;
    int d = 0;
};

// The coloured parts of each copy that shows n/d: whole copies, then the rest.
std::vector<int> readingParts(int n, int d);
// Coloured parts over parts per copy equal n/d.
bool colouringRight(int coloured, int perCopy, int n, int d);

// The pupil's figure: one cut shared by one to three copies and a mark on each part. A change
// of cut clears every mark, an added copy comes uncoloured, a removed copy takes its marks
// with it: what is counted is what is shown.
class Colouring {
public:
    static constexpr int minCut = 2, maxCut = 10, maxCopies = 3;
    explicit Colouring(int cut = minCut);

    int cut() const { return cut_; }
    int copies() const { return int(marks_.size()); }
    // Each returns whether anything changed.
    bool cutMore();
    bool cutLess();
    bool addCopy();
    bool removeCopy();
    // Colours or clears a part (copy and part from 0); returns its new mark.
    bool toggle(int copy, int part);
    bool marked(int copy, int part) const;
    // The marked parts of one copy, and of all copies shown.
    int compteParts(int copy) const;
    int coloured() const;

private:
    void setCut(int cut);
    int cut_;
    std::vector<std::vector<bool>> marks_;
};

// The look of a part once coloured and once cleared.
struct PartLook {
    QColor coloured;
    double colouredAlpha = 1;
    QColor cleared;
    double clearedAlpha = 1;
};

// The height F of the stage below the info bar, and the top of that space.
double spaceBelowBar(const ScenePrincipale& scene, double* top = nullptr);
// Scales a view to fit widthShare of the stage and heightShare of F, centred across, its
// middle at middleShare of F below the info bar.
void placeBelowBar(ScenePrincipale& scene, View* v, double widthShare, double heightShare, double middleShare);
// An instruction view: 0.95 of the stage width and 0.4 of F (0.45 on a wide stage), its middle
// at middle (middleLarge) of F below the bar.
void placeConsigne(ScenePrincipale& scene, View* consigne, double middle, double middleLarge);
// The validate button of an instruction view: enabled and uncovered, or disabled under `cache`.
void setValidable(View* consigne, bool on);
// The unit picture and text of an instruction view.
void setUnite(View* consigne, Kind k, int d, const QString& ending);

// The copies of n/d side by side, each cut into d, its parts tinted; centred on its origin.
View* buildFraction(ScenePrincipale& scene, Kind k, int n, int d, const QColor& colour, double alpha);
// The reading figure, placed on the stage (not yet added).
View* buildReading(ScenePrincipale& scene, Kind k, int n, int d);

// A colouring figure on the stage: its buttons cut all copies at once and add or remove a
// copy, a click on a part colours or clears it; `changed` runs after every change.
class Coloriage : public QObject {
    Q_OBJECT
public:
    Coloriage(ScenePrincipale& scene, Kind k, int d, PartLook look, std::function<void()> changed,
              QObject* parent = nullptr);
    ~Coloriage() override;

    // The Rec3, Disque3 or Poly3 view, made here; the caller puts it on the stage and places it.
    View* view() const { return view_; }
    const Colouring& model() const { return model_; }
    void place();

    // The figure's buttons and parts stop listening.
    void stop();
    // After a wrong answer: the buttons go, the figure shrinks to half, rises by a quarter of
    // its height and fades to 0.5; then n/d, in blue on fresh copies, is given to `adopt` and
    // placed below it.
    void showCorrection(int n, int d, std::function<void(View*)> adopt);

    // Presses on the parts and buttons, for the views' listeners.
    void augmenteDecoupe();
    void diminueDecoupe();
    void addFigure();
    void removeFigure();
    void coloriePart(int copy, int part);

private:
    View* copy(int i) const;
    void arm();
    void disarm();
    void recut(bool more);
    // The parts of the copies from `from` on, as drawn, at once.
    void repaint(int from);

    ScenePrincipale& scene;
    Kind kind_;
    PartLook look_;
    std::function<void()> changed_;
    Colouring model_;
    QPointer<View> view_;
    QList<QMetaObject::Connection> links_;
};

}  // namespace figures
