#include "views/Builders.h"

#include "platform/Backdrop.h"
#include "platform/Shape.h"
#include "views/Kit.h"
#include "views/ViewFactory.h"

#include <QPainterPath>

namespace {

// The exit button of the home screen (Windows only): a round red button with a power sign.
View* btExit()
{
    auto* v = Kit::roundButton(QStringLiteral("bt"), 100, Palette::red,
                               [](Shape& s, double d) { Kit::iconPower(s, d, Palette::white); });
    return v;
}

// The pizza duel's table: a checked cloth, centred on its origin.
View* backPizza()
{
    auto* v = new Backdrop;
    const QSizeF size(1600, 1000);
    const double cell = 100;
    v->addRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), QColor(0xFB, 0xF1, 0xE4));
    // The checks in one fill: where two meet at a corner their coverage adds up, and a painter
    // fills many rows at once far faster than it fills each check apart.
    QPainterPath checks;
    for (int i = 0; i * cell < size.width(); ++i)
        for (int j = 0; j * cell < size.height(); ++j)
            if ((i + j) % 2 == 0)
                checks.addRect(QRectF(-size.width() / 2 + i * cell, -size.height() / 2 + j * cell, cell, cell));
    v->addPath(checks, QColor(0xE8, 0x8A, 0x6F), {}, 0, 0.35);
    return v;
}

// The space-shuttle game's sky: night blue with scattered stars, its origin at its left middle.
View* backSpace()
{
    auto* v = new Backdrop;
    const QSizeF size(2400, 2100);  // tall enough to cover the stage at every shape
    v->addRect(QRectF(0, -size.height() / 2, size.width(), size.height()), QColor(0x1B, 0x14, 0x3A));
    // A fixed scatter: the same sky at every start.
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 380; ++i) {
        const double r = 1.5 + 3.5 * next() * next();
        const QPointF c(next() * size.width(), (next() - 0.5) * size.height());
        v->addEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), QColor(0xFF, 0xFF, 0xFF, int(120 + 135 * next())));
    }
    return v;
}

}  // namespace

void registerShellViews(ViewFactory& f)
{
    f.add(QStringLiteral("BtExit"), btExit);
    f.add(QStringLiteral("BackPizza"), backPizza);
    f.add(QStringLiteral("BackSpace"), backSpace);
}
