// The first frames of every screen, as a pupil opens it from the home screen: its entry, its
// panel up to the validation, the first question (or the game in play, its level chosen), and
// the way home. One frame is the clock's step, whatever a press did just before it, and one
// full-stage repaint as the window paints it; a press that the event loop paints at once (as
// the window's loop paints it) is a frame of its own, its work and its paint. Each screen runs
// in a process of its own, so that no screen's first drawings profit from another's.
//
//   bench_firstframes [--size WxH] [--seed N] [--runs N] [--screens 10,25,...] [--frames]
//
// Reports per screen the worst frame (the median over the runs of each run's worst) with its
// step, and the frames over 8 ms and over 4 ms by step. --frames lists every frame over 4 ms.
#include "support/Driver.h"

#include "shell/HomeScreen.h"
#include "shell/ScreenTable.h"

#include <QApplication>
#include <QProcess>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

namespace {

enum Step { Entry, Panel, Start, Home, stepCount };
const std::array<const char*, stepCount> stepNames = {"entry", "panel", "question", "home"};

struct Route {
    int screen;
    int menu;      // the app menu's button
    int button;    // the exercise's button in that menu
    QStringList taps;  // panel choices before the validation (a level, a count)
};

// The screens by menu, as the home screen lists them; a game gets its second level (the
// shuttles their third, whose countdown ends the game). tools/renders/screens.txt shoots the
// same routes: change both together.
const std::vector<Route>& routes()
{
    static const std::vector<Route> table = [] {
        const std::map<int, QStringList> taps = {
            {5, {"boxNiveaux.n2"}},  {7, {"boxNiveaux.n3"}},  {37, {"boxNiveaux.n2"}}, {38, {"boxNiveaux.n2"}},
            {15, {"boxNiveaux.n2"}}, {17, {"boxNiveaux.n2"}}, {13, {"t2"}},            {29, {"boxNiveaux.n2"}},
            {30, {"t2"}},            {41, {"boxNiveaux.n2"}}, {45, {"boxNiveaux.n2"}},
        };
        std::vector<Route> out;
        for (const HomeScreen::ExerciseButton& b : HomeScreen::exerciseButtons()) {
            const auto t = taps.find(b.screen);
            out.push_back({b.screen, b.menu, b.button, t == taps.end() ? QStringList() : t->second});
        }
        return out;
    }();
    return table;
}

// The panels' validate buttons, in their groups where they have one.
const QStringList validations = {"menu.validation.btValider",   "menu.validation22.btValider",
                                 "menu.validation32.btValider", "menu.validation51.btValider",
                                 "menu.validation72.btValider", "menu.btValider",
                                 "menu.btGo"};

struct Frame {
    Step step;
    double ms;
    double at;  // ms into the step
};

// Counts the window's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return QObject::eventFilter(watched, e);
    }
};

class Walk {
public:
    explicit Walk(QSize stage, quint32 seed) : d({stage, seed, QStringLiteral("Linux")})
    {
        d.view.viewport()->installEventFilter(&painted);
    }
    ~Walk() { d.view.viewport()->removeEventFilter(&painted); }

    // One frame: what the pupil did, the clock's step, the repaint, the views let go. A press
    // that the event loop painted at once, as the window's loop does, is a frame of its own
    // before the clock's.
    void frame(const std::function<void()>& action = {})
    {
        auto t0 = std::chrono::steady_clock::now();
        if (action) {
            const int before = painted.paints;
            action();
            if (painted.paints > before) {
                record(t0);
                t0 = std::chrono::steady_clock::now();
            }
        }
        d.platform->clock.advance(Clock::frameMs);
        d.view.viewport()->repaint();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        record(t0);
        stepMs += Clock::frameMs;
    }
    void record(std::chrono::steady_clock::time_point since)
    {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
        if (measuring)
            frames.push_back({step, ms, stepMs});
    }
    void framesFor(double ms)
    {
        for (double t = 0; t < ms; t += Clock::frameMs)
            frame();
    }
    // A press on a named view as the frame's action; false when nothing takes it.
    bool press(const QString& path)
    {
        if (!d.find(path))
            return false;
        bool ok = false;
        frame([&] { ok = d.click(path); });
        return ok;
    }
    void begin(Step s)
    {
        step = s;
        stepMs = 0;
        measuring = true;
    }
    bool quitShows() const { return d.scene.btQuit && d.visible(QStringLiteral("btQuit")) && d.scene.btQuit->takesPresses(); }
    QString run(const Route& r);

    Driver d;
    PaintCounter painted;
    std::vector<Frame> frames;
    Step step = Entry;
    double stepMs = 0;
    bool measuring = false;
};

QString Walk::run(const Route& r)
{
    QCoreApplication::processEvents();  // the window is shown and exposed
    frame([&] { d.scene.start(); });
    framesFor(1000);
    if (!press(QStringLiteral("menuApp.") + HomeScreen::buttonName(r.menu)))
        return QStringLiteral("no menu %1").arg(r.menu);
    framesFor(1000);

    begin(Entry);
    if (!press(QStringLiteral("md.") + HomeScreen::buttonName(r.button)))
        return QStringLiteral("no button %1 in menu %2").arg(r.button).arg(r.menu);
    if (d.scene.screen() != r.screen)
        return QStringLiteral("screen %1 instead of %2").arg(d.scene.screen()).arg(r.screen);
    framesFor(1200);

    begin(Panel);
    for (const QString& t : r.taps) {
        if (!press(QStringLiteral("menu.") + t))
            return QStringLiteral("no panel choice %1").arg(t);
        framesFor(350);
    }
    const auto valid = std::find_if(validations.begin(), validations.end(), [&](const QString& p) { return d.find(p); });
    if (valid == validations.end() || !press(*valid))
        return QStringLiteral("no validation");
    for (int i = 0; i < 120 && d.scene.menu; ++i)
        frame();
    if (d.scene.menu)
        return QStringLiteral("the panel stays");

    // The first question, or the game in play: a game may count down before its quit button
    // shows, and the shuttles' game has none, only its end panel.
    begin(Start);
    framesFor(3000);
    for (int i = 0; i < 1200 && !quitShows() && !d.scene.finExo; ++i)
        frame();
    if (!quitShows() && d.scene.finExo)
        framesFor(1500);  // the end panel in

    begin(Home);
    if (quitShows()) {
        if (!press(QStringLiteral("btQuit")))
            return QStringLiteral("no quit button");
        framesFor(400);
        // The sliding games leave at once.
        if (d.scene.confirmQuit && !press(QStringLiteral("confirmQuit.btQuitter")))
            return QStringLiteral("no quit confirmation");
    } else if (!d.scene.finExo || !press(QStringLiteral("finExo.btQuitter"))) {
        return QStringLiteral("no way home");
    }
    framesFor(1500);
    if (d.scene.screen() != 2 || d.scene.exercice())
        return QStringLiteral("not home");
    return {};
}

struct Figures {
    std::array<double, stepCount> worst{};
    std::array<double, stepCount> worstAt{};
    std::array<int, stepCount> over8{}, over4{};
};

// One screen in this process: a line per step, "step worst at over8 over4".
int runOne(QSize stage, quint32 seed, int screen, bool list)
{
    const auto r = std::find_if(routes().begin(), routes().end(), [&](const Route& x) { return x.screen == screen; });
    if (r == routes().end())
        return 2;
    Walk w(stage, seed);
    const QString err = w.run(*r);
    if (!err.isEmpty()) {
        std::printf("error %s\n", qPrintable(err));
        return 1;
    }
    Figures f;
    for (const Frame& fr : w.frames) {
        if (fr.ms > f.worst[fr.step]) {
            f.worst[fr.step] = fr.ms;
            f.worstAt[fr.step] = fr.at;
        }
        f.over8[fr.step] += fr.ms > 8;
        f.over4[fr.step] += fr.ms > 4;
        if (list && fr.ms > 4)
            std::printf("frame %s %.0f %.2f\n", stepNames[fr.step], fr.at, fr.ms);
    }
    for (int s = 0; s < stepCount; ++s)
        std::printf("step %d %.3f %.0f %d %d\n", s, f.worst[s], f.worstAt[s], f.over8[s], f.over4[s]);
    return 0;
}

int runAll(const QStringList& args, const std::vector<int>& screens, int runs, bool list)
{
    std::printf("%-6s %-6s %9s  %-8s %6s  %s\n", "screen", "id", "worst ms", "step", "at ms",
                "over 8 ms (entry panel question home)   over 4 ms");
    double overall = 0;
    int screensOver8 = 0;
    for (int screen : screens) {
        std::vector<Figures> got;
        QString err;
        for (int k = 0; k < runs; ++k) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), args + QStringList{"--one", QString::number(screen)});
            p.waitForFinished(-1);
            Figures f;
            for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> w = line.split(' ');
                if (w.value(0) == "error")
                    err = QString::fromUtf8(line);
                if (list && w.value(0) == "frame")
                    std::printf("  %d: %s\n", screen, line.constData());
                if (w.value(0) != "step" || w.size() < 6)
                    continue;
                const int s = w[1].toInt();
                f.worst[s] = w[2].toDouble();
                f.worstAt[s] = w[3].toDouble();
                f.over8[s] = w[4].toInt();
                f.over4[s] = w[5].toInt();
            }
            if (p.exitCode() != 0 && err.isEmpty())
                err = QStringLiteral("exit %1").arg(p.exitCode());
            got.push_back(f);
        }
        const ScreenTable::Row* row = ScreenTable::row(screen);
        const QString id = row ? row->idExo : QString();
        if (!err.isEmpty()) {
            std::printf("%-6d %-6s %s\n", screen, qPrintable(id), qPrintable(err));
            continue;
        }
        // The median run by its worst frame gives the step and counts.
        std::sort(got.begin(), got.end(), [](const Figures& a, const Figures& b) {
            return *std::max_element(a.worst.begin(), a.worst.end()) < *std::max_element(b.worst.begin(), b.worst.end());
        });
        const Figures& m = got[got.size() / 2];
        const int s = int(std::max_element(m.worst.begin(), m.worst.end()) - m.worst.begin());
        overall = std::max(overall, m.worst[s]);
        screensOver8 += m.worst[s] > 8;
        std::printf("%-6d %-6s %9.2f  %-8s %6.0f  %5d %5d %5d %5d   %5d %5d %5d %5d\n", screen, qPrintable(id),
                    m.worst[s], stepNames[s], m.worstAt[s], m.over8[0], m.over8[1], m.over8[2], m.over8[3], m.over4[0],
                    m.over4[1], m.over4[2], m.over4[3]);
        std::fflush(stdout);
    }
    std::printf("worst of all %.2f ms; screens with a frame over 8 ms: %d of %zu\n", overall, screensOver8,
                screens.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QSize stage(1920, 1080);
    quint32 seed = 7;
    int runs = 3, one = 0;
    bool list = false;
    std::vector<int> screens;
    QStringList passOn;  // what the process of each screen is told
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString v = args.value(i + 1);
        if (a == u"--size") {
            stage = QSize(v.section(u'x', 0, 0).toInt(), v.section(u'x', 1, 1).toInt());
            passOn << a << v;
            ++i;
        } else if (a == u"--seed") {
            seed = v.toUInt();
            passOn << a << v;
            ++i;
        } else if (a == u"--runs") {
            runs = std::max(1, v.toInt());
            ++i;
        } else if (a == u"--screens") {
            for (const QString& s : v.split(u','))
                screens.push_back(s.toInt());
            ++i;
        } else if (a == u"--one") {
            one = v.toInt();
            ++i;
        } else if (a == u"--frames") {
            list = true;
            passOn << a;
        } else {
            std::fprintf(stderr, "usage: bench_firstframes [--size WxH] [--seed N] [--runs N] [--screens A,B] [--frames]\n");
            return 2;
        }
    }
    if (one)
        return runOne(stage, seed, one, list);
    if (screens.empty())
        for (const Route& r : routes())
            screens.push_back(r.screen);
    return runAll(passOn, screens, runs, list);
}
