/*
 * Turns the digits of the current question into a written statement, one line per non-zero place,
 * and puts it in the activity's "phrase" field. setQuestion73 gets the lines from setPhrase73,
 * which shuffles them again on each call, so two calls for one question can give two orders.
 */
#include "exercises/menu3/Exercise73.h"

#include "shell/ScenePrincipale.h"
#include "views/ViewFactory.h"

#include <algorithm>

namespace ex73 {

QStringList phrases(const placevalue::Digits& digits)
{
    // fromUtf8 needs these narrow strings compiled as UTF-8. Index 0 is the units, and the digits
    // may not outnumber the names.
    static const std::array<const char*, 5> names{" unit\u00E9", " dixi\u00E8me", " centi\u00E8me", " milli\u00E8me",
                                                  " dix-milli\u00E8me"};
    QStringList out;
    for (size_t i = 0; i < digits.size(); ++i)
        if (digits[i] != 0)
            out << QString::number(digits[i]) + QString::fromUtf8(names[i]) + (digits[i] > 1 ? QStringLiteral("s") : QString());
    return out;
}

}  // namespace ex73

QStringList Exercise73::setPhrase73()
{
    QStringList lines = ex73::phrases(current());
    std::vector<QString> shuffled(lines.begin(), lines.end());
    toolkit::randomize(scene.random(), shuffled);
    return {shuffled.begin(), shuffled.end()};
}

View* Exercise73::makeActivity() { return makeView(QStringLiteral("Exo73")); }

void Exercise73::setQuestion73()
{
    auto* phrase = scene.activite ? scene.activite->childAs<TextField>(u"phrase") : nullptr;
    if (!phrase)
        return;
    QString text;
    for (const QString& line : setPhrase73())
        text += line + u'\n';
    phrase->setText(text);
}
