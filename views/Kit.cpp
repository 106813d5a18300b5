#include "views/Kit.h"

#include <QPainterPathStroker>

namespace Kit {

TextField* label(const QString& name, const QString& text, double px, const QColor& color, const QSizeF& box,
                 Qt::Alignment align)
{
    auto* t = new TextField(name);
    t->setFontSize(px);
    t->setColor(color);
    t->setAlignment(align);
    if (box.isEmpty())
        t->setAutoSize(true);
    else
        t->setBox(box);
    t->setText(text);
    return t;
}

Shape* card(const QString& name, const QSizeF& size, const QColor& color, double radius)
{
    auto* s = new Shape(name);
    s->addRoundedRect(QRectF(QPointF(0, 0), size), radius, color);
    return s;
}

View* pillButton(const QString& name, const QString& text, const QSizeF& size, const QColor& color,
                 const QColor& textColor)
{
    auto* b = new View(name);
    b->add(card(QStringLiteral("fond"), size, color, size.height() / 2));
    b->add(label(QStringLiteral("val"), text, size.height() * 0.42, textColor, size));
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

View* roundButton(const QString& name, double diameter, const QColor& color,
                  const std::function<void(Shape&, double)>& icon)
{
    auto* b = new View(name);
    auto* fond = b->add(new Shape(QStringLiteral("fond")));
    fond->addEllipse(QRectF(0, 0, diameter, diameter), color);
    auto* pict = b->add(new Shape(QStringLiteral("icone")));
    icon(*pict, diameter);
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

View* key(const QString& name, const QString& text, const QSizeF& size, const QColor& color)
{
    auto* k = new View(name);
    k->add(card(QStringLiteral("fond"), size, color, std::min(size.width(), size.height()) * 0.22));
    k->add(label(QStringLiteral("val"), text, size.height() * 0.5, Palette::white, size));
    return k;
}

View* fraction(const QString& name, double px, const QColor& color, double barWidth)
{
    auto* f = new View(name);
    auto* num = f->add(label(QStringLiteral("num"), QString(), px, color));
    auto* barre = f->add(new Shape(QStringLiteral("barre")));
    const double thick = std::max(2.0, px * 0.08);
    barre->addRoundedRect(QRectF(0, -thick / 2, barWidth, thick), thick / 2, color);
    auto* deno = f->add(label(QStringLiteral("deno"), QString(), px, color));
    num->setPos(0, -px * 1.35);
    deno->setPos(0, px * 0.12);
    return f;
}

View* band(const QString& name, const QString& title, const QSizeF& size, const QColor& color)
{
    auto* b = new View(name);
    b->add(card(QStringLiteral("fond"), size, color, size.height() * 0.3));
    b->add(label(QStringLiteral("titre"), title, size.height() * 0.45, Palette::white, size));
    return b;
}

namespace {
QPainterPath stroked(const QPainterPath& p, double w)
{
    QPainterPathStroker s;
    s.setWidth(w);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(p);
}
}  // namespace

void iconCross(Shape& s, double d, const QColor& c)
{
    QPainterPath p;
    p.moveTo(d * 0.32, d * 0.32);
    p.lineTo(d * 0.68, d * 0.68);
    p.moveTo(d * 0.68, d * 0.32);
    p.lineTo(d * 0.32, d * 0.68);
    s.addPath(stroked(p, d * 0.1), c);
}

void iconCheck(Shape& s, double d, const QColor& c)
{
    QPainterPath p;
    p.moveTo(d * 0.28, d * 0.52);
    p.lineTo(d * 0.44, d * 0.68);
    p.lineTo(d * 0.73, d * 0.34);
    s.addPath(stroked(p, d * 0.1), c);
}

void iconPower(Shape& s, double d, const QColor& c)
{
    QPainterPath arc;
    const QRectF r(d * 0.27, d * 0.29, d * 0.46, d * 0.46);
    arc.arcMoveTo(r, 120);
    arc.arcTo(r, 120, 300);
    QPainterPath bar;
    bar.moveTo(d * 0.5, d * 0.22);
    bar.lineTo(d * 0.5, d * 0.5);
    s.addPath(stroked(arc, d * 0.085), c);
    s.addPath(stroked(bar, d * 0.085), c);
}

}  // namespace Kit
