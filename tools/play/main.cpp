// Runs a scenario on an offscreen stage, one action a line, and prints what it reads:
//   play [--size WxH] [--seed N] [--os NAME] [FILE|-]
// Actions: click PATH, clickat X Y, tap PATH, press PATH, release PATH, drag PATH X Y,
// dragat X1 Y1 X2 Y2 (from a stage point, for views that are no scene field), type PATH TEXT,
// advance MS, screen N (leaves home for that screen), shoot FILE.png (the stage rendered),
// grab FILE.png (the window's own paint, through the views' device pictures), print PATH, fields,
// views. Lines starting with # are comments.
#include "support/Driver.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

namespace {

// A press that no view takes is ordinary in a scenario: Qt Test's note about it is dropped.
QtMessageHandler previous = nullptr;

// Both parts of the text must match for a message to be dropped; all others go on to the handler
// that was there before.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.startsWith(QLatin1String("Mouse event")) && msg.contains(QLatin1String("not accepted")))
        return;
    // This is null until qInstallMessageHandler has returned, so a message arriving before then is
    // let go.
    if (previous)
        previous(type, ctx, msg);
}

int fail(int line, const QString& msg)
{
    std::fprintf(stderr, "line %d: %s\n", line, qPrintable(msg));
    return 2;
}

// Lists are written in brackets, nested ones by recursion, as in [1, 2, [3, 4]]. A value that
// QVariant cannot turn into a string prints as nothing.
QString printable(const QVariant& v)
{
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& e : v.toList())
            parts << printable(e);
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    return v.toString();
}

}  // namespace

// Reads the options, opens the scenario, starts the driver, then runs the lines in order. The
// first error ends the run with code 2, so later lines never act on a stage that is not as they
// expect.
int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previous = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    Driver::Options o;
    QString file = QStringLiteral("-");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that takes a value is recognised only if an argument follows it. Given last,
        // it drops through to the unknown option error.
        if (a == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            // toInt gives 0 for text that is no number, so one test refuses "800x", "0x600" and
            // negative sizes alike.
            if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
                return fail(0, QStringLiteral("--size takes WIDTHxHEIGHT"));
            o.stage = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            o.seed = args[++i].toUInt();
        } else if (a == QLatin1String("--os") && i + 1 < args.size()) {
            o.os = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(0, QStringLiteral("unknown option %1").arg(a));
        } else {
            // A lone "-" also ends up here, as it lacks the second dash. If several files are
            // given, the last one counts.
            file = a;
        }
    }
    QFile in;
    if (file == QLatin1String("-")) {
        if (!in.open(stdin, QIODevice::ReadOnly))
            return fail(0, QStringLiteral("cannot read standard input"));
    } else {
        in.setFileName(file);
        if (!in.open(QIODevice::ReadOnly))
            return fail(0, QStringLiteral("cannot open %1").arg(file));
    }

    // Built after the application object and once all options are read, since it takes them in its
    // constructor.
    Driver d(o);
    d.start();
    QTextStream out(stdout);
    int lineNo = 0;
    while (!in.atEnd()) {
        // Blank lines and comments are counted too, so the number in an error is the line's place
        // in the scenario.
        ++lineNo;
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString action = line.section(QLatin1Char(' '), 0, 0);
        // Everything after the action, while path is its first word. For "type a.b 1 + 2" the path
        // is a.b and the text typed is "1 + 2", inner spaces kept.
        const QString arg = line.section(QLatin1Char(' '), 1).trimmed();
        const QString path = arg.section(QLatin1Char(' '), 0, 0);
        // Stays true for actions that report their own errors; those that return a result store it
        // here for the check after the chain.
        bool ok = true;
        if (action == QLatin1String("click"))
            ok = d.click(path);
        else if (action == QLatin1String("tap"))
            ok = d.tap(path);
        else if (action == QLatin1String("press"))
            ok = d.press(path);
        else if (action == QLatin1String("release"))
            ok = d.release(path);
        else if (action == QLatin1String("clickat")) {
            // A failed conversion gives 0, which is also a valid coordinate, so the flags are
            // needed to tell the two apart.
            bool okx = false, oky = false;
            const double x = arg.section(QLatin1Char(' '), 0, 0).toDouble(&okx);
            const double y = arg.section(QLatin1Char(' '), 1, 1).toDouble(&oky);
            if (!okx || !oky)
                return fail(lineNo, QStringLiteral("clickat takes X Y"));
            d.clickAt(QPointF(x, y));
        } else if (action == QLatin1String("drag")) {
            bool okx = false, oky = false;
            // Fields are separated by single spaces: two in a row make an empty field, which is
            // refused as no number.
            const double x = arg.section(QLatin1Char(' '), 1, 1).toDouble(&okx);
            const double y = arg.section(QLatin1Char(' '), 2, 2).toDouble(&oky);
            if (!okx || !oky)
                return fail(lineNo, QStringLiteral("drag takes PATH X Y"));
            ok = d.drag(path, QPointF(x, y));
        } else if (action == QLatin1String("dragat")) {
            QList<double> xy;
            for (const QString& n : arg.split(u' ', Qt::SkipEmptyParts)) {
                bool okn = false;
                xy << n.toDouble(&okn);
                if (!okn)
                    xy.clear();
            }
            if (xy.size() != 4)
                return fail(lineNo, QStringLiteral("dragat takes X1 Y1 X2 Y2"));
            // One press, one move straight to the end point and a release there, with no points in
            // between.
            d.pointerPress(QPointF(xy[0], xy[1]));
            d.pointerMove(QPointF(xy[2], xy[3]));
            d.pointerRelease(QPointF(xy[2], xy[3]));
        } else if (action == QLatin1String("type"))
            ok = d.type(path, arg.section(QLatin1Char(' '), 1));
        else if (action == QLatin1String("advance")) {
            bool okn = false;
            const double ms = arg.toDouble(&okn);
            // Zero is accepted; negative times are not.
            if (!okn || ms < 0)
                return fail(lineNo, QStringLiteral("advance takes a number of milliseconds"));
            d.advance(ms);
        } else if (action == QLatin1String("shoot")) {
            // The extension is tested first, so a wrong name stops the run before any file is
            // written.
            if (!arg.endsWith(QLatin1String(".png")) || !d.shoot(arg))
                return fail(lineNo, QStringLiteral("cannot write %1").arg(arg));
            out << "shot " << arg << Qt::endl;
        } else if (action == QLatin1String("grab")) {
            if (!arg.endsWith(QLatin1String(".png")) || !d.view.viewport()->grab().save(arg))
                return fail(lineNo, QStringLiteral("cannot write %1").arg(arg));
            out << "grabbed " << arg << Qt::endl;
        } else if (action == QLatin1String("print")) {
            // Looks the path up first, so an unknown one ends the run with the driver's error and
            // prints nothing.
            if (!d.find(path))
                return fail(lineNo, d.error());
            out << d.describe(path) << Qt::endl;
        } else if (action == QLatin1String("screen")) {
            bool okn = false;
            const int n = arg.toInt(&okn);
            if (!okn || n < 1)
                return fail(lineNo, QStringLiteral("screen takes a screen number"));
            d.showScreen(n);
        } else if (action == QLatin1String("fields")) {
            // The map is ordered by key, so the fields come out in the same order from one run to
            // the next.
            const QVariantMap f = d.scene.fields();
            for (auto it = f.begin(); it != f.end(); ++it)
                out << it.key() << " = " << printable(it.value()) << Qt::endl;
        } else if (action == QLatin1String("views")) {
            out << d.topViewNames().join(QStringLiteral(", ")) << Qt::endl;
        } else {
            return fail(lineNo, QStringLiteral("unknown action '%1'").arg(action));
        }
        // One place reports a failed click, tap, press, release, drag or type, with the driver's
        // own message.
        if (!ok)
            return fail(lineNo, d.error());
    }
    return 0;
}
