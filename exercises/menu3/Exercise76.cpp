/*
 * Shows a number as a sum of its non-zero places, a plain digit for the units and a drawn fraction
 * for the others, with the answer box to its right. setQuestion76 stores the sum's view in
 * scene.affichage before writeFraction76 adds terms to it, and arrayF_ remembers the terms so that
 * the next one can be placed after the last. suite76 has to run between two questions, or the new
 * sum would open with a plus sign.
 */
#include "exercises/menu3/Exercise76.h"

#include "exercises/menu3/DecimalAnswer.h"
#include "shell/ScenePrincipale.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

namespace ex76 {

std::vector<std::array<int, 2>> terms(const placevalue::Digits& digits)
{
    std::vector<std::array<int, 2>> out;
    int power = 1;
    for (int d : digits) {
        if (d != 0)
            out.push_back({d, power});
        // The power grows on zero digits too, so a skipped place still counts: 4, 0, 7 gives [4,
        // 1] and [7, 100].
        power *= 10;
    }
    return out;
}

}  // namespace ex76

View* Exercise76::makeActivity() { return makeView(QStringLiteral("Exo76")); }

QList<TextField*> Exercise76::answerFields() const
{
    QList<TextField*> out;
    for (auto name : {u"t1", u"t2"})
        if (auto* t = boite2_ ? boite2_->childAs<TextField>(name) : nullptr)
            out << t;
    return out;
}

void Exercise76::writeFraction76(const std::array<int, 2>& term)
{
    constexpr double px = 45;
    auto text = [](const QString& name, const QString& s) { return Kit::label(name, s, px, Palette::band); };
    auto* v = scene.affichage->add(new View(QStringLiteral("terme%1").arg(arrayF_.size() + 1)));
    double x0 = 0;
    TextField* plus = nullptr;
    // The first term has no plus sign and starts at 0; later ones begin after the sign's width.
    if (!arrayF_.isEmpty()) {
        plus = v->add(text(QStringLiteral("plus"), QStringLiteral(" + ")));
        x0 = plus->width();
    }
    auto* digit = v->add(text(QStringLiteral("chiffre"), QString::number(term[0])));
    if (term[1] == 1) {
        digit->setPos(x0, -5);
    } else {
        const double h = digit->height();
        auto* power = v->add(text(QStringLiteral("puissance"), decimalanswer::grouped(term[1])));
        const double w = std::max(digit->width(), power->width());
        v->add(Kit::card(QStringLiteral("barre"), QSizeF(w, 3), Palette::band, 0))->setPos(x0, 1.1 * h);
        digit->setPos(x0 + (w - digit->width()) / 2, 0);
        power->setPos(x0 + (w - power->width()) / 2, 1.2 * h);
        if (plus)
            plus->setY(1.1 * h - plus->height() / 2 - 5);
    }
    if (!arrayF_.isEmpty()) {
        const View* previous = arrayF_.last();
        // The new term starts at the right edge of the one before.
        v->setX(previous->x() + previous->width());
    }
    // Centres each term vertically on y = 0, whatever its height, so a bare digit and a fraction
    // share one middle line.
    arrayF_ << v;
    for (const auto& t : std::as_const(arrayF_))
        t->setY(-t->height() / 2);
}

void Exercise76::suite76()
{
    arrayF_.clear();
    scene.removeField(scene.affichage);
    if (boite2_)
        scene.remove(boite2_);
}

void Exercise76::setQuestion76()
{
    View* work = scene.activite;
    if (!work)
        return;
    auto* sum = new View(QStringLiteral("affichage"));
    work->addChildView(sum);
    scene.affichage = sum;
    for (const auto& term : ex76::terms(current()))
        writeFraction76(term);

    View* box = makeView(QStringLiteral("Rep76"));
    work->addChildView(box);
    boite2_ = box;
    // The box is sized from the finished sum, so this must follow the loop, and the box's width is
    // read only afterwards.
    box->fitHeight(1.15 * sum->height());

    // Sum and box centred together across the answer area, 100 units above the middle.
    const View* zone = work->child(u"zone");
    const double centre = zone ? zone->x() : 0;
    const double sumW = sum->width(), boxW = box->width();
    // The sum is placed by its left edge, the box by its middle. Around centre 0, a sum of 300 and
    // a box of 100 give x = -200 and x = 150, a span from -200 to 200.
    sum->setPos(centre - (sumW + boxW) / 2, -100);
    box->setPos(sum->x() + sumW + boxW / 2, -100);
}
