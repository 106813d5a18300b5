/*
 * Turns the typed texts of a row of answer boxes into fractions, colours and messages. refusal
 * must come back empty before a fraction is built, since the conversion to integers reads
 * unparsable text as 0. A verdict then either shows its alert and leaves the row unfrozen, or
 * freezes the row and tints its fields.
 */
#include "exercises/menu6/BoxCheck.h"

#include "platform/View.h"

#include <algorithm>

namespace boxcheck {

// An empty text counts as unfilled too, as none_of holds on an empty range.
bool champVide(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

namespace {

// A denominator that reads as 0 ("0", "00", "-0", nothing).
bool zeroDenom(const QString& text)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    const int v = text.toInt(&ok);
    // Text that is no integer, such as "...", leaves ok false and is not a zero here; champVide
    // catches it later.
    return ok && v == 0;
}

}  // namespace

Fraction fractionOf(const QString& n, const QString& d) { return Fraction(n.toInt(), d.toInt()); }

bool judgeOneFraction(const Box& b, const Fraction& f4, bool irreducibleAsked, const OneFractionTexts& texts,
                      bool last, QString& msg, std::vector<std::pair<QString, bool>>& fields)
{
    const Fraction f = fractionOf(b.num, b.deno);
    bool ok = f.isEqual(f4);
    if (!ok)
        msg = last ? texts.wrong : texts.intermediate;
    else if (irreducibleAsked && !f.isIrreductible()) {
        // An equal but reducible fraction is wrong as a whole: ok is cleared before the fields are
        // filled, so both get false.
        ok = false;
        msg = texts.notIrreducible;
    }
    fields = {{QStringLiteral("num"), ok}, {QStringLiteral("deno"), ok}};
    return ok;
}

// The denominators of the whole row are scanned before the unfilled fields, so a 0 in the second
// box is reported ahead of a blank in the first.
QString refusal(const std::vector<Box>& boxes)
{
    // A denominator 0 first, then an unfilled field.
    for (const Box& b : boxes)
        for (const QString* d : b.etape ? std::vector<const QString*>{&b.deno1, &b.deno2, &b.deno3}
                                        : std::vector<const QString*>{&b.deno})
            if (zeroDenom(*d))
                return QStringLiteral("0 au dénominateur, vraiment ? Corrige cette abomination ! ");
    for (const Box& b : boxes)
        for (const QString* t : b.etape ? std::vector<const QString*>{&b.num1, &b.deno1, &b.num2, &b.deno2, &b.num3,
                                                                      &b.deno3}
                                        : std::vector<const QString*>{&b.num, &b.deno})
            if (champVide(*t))
                return AnswerBoxes::incompleteAlert();
    return {};
}

std::vector<Box> typedBoxes(const AnswerBoxes& boxes)
{
    std::vector<Box> typed;
    for (const auto& v : boxes.boxes()) {
        auto t = [&boxes, &v](const char* name) { return boxes.text(v, QString::fromLatin1(name)); };
        // Aggregate initialisation: the values must follow the order of the members of Box.
        typed.push_back({v->property("modele").toString() == u"etape", t("num"), t("deno"), t("num1"), t("deno1"),
                         t("num2"), t("deno2"), t("num3"), t("deno3")});
    }
    return typed;
}

bool showVerdict(AnswerBoxes& boxes, const Verdict& v)
{
    if (!v.alert.isEmpty()) {
        boxes.setAlert(v.alert);
        return false;
    }
    boxes.freeze();
    const auto& list = boxes.boxes();
    // Stops at the shorter list, so a verdict without fields tints nothing.
    for (size_t i = 0; i < v.fields.size() && i < size_t(list.size()); ++i)
        for (const auto& [name, right] : v.fields[i])
            boxes.tint(list[qsizetype(i)], name, right);
    return true;
}

}  // namespace boxcheck
