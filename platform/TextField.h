#pragma once

#include "platform/View.h"

#include <QFont>

#include <optional>

class QFontMetricsF;
class QGraphicsTextItem;

// The embedded fonts, loaded once from the resources; a missing font falls back to the
// system sans.
namespace Fonts {
void load();
QString mulish();  // titles and every text the exercises write
QString ubuntu();  // the number line's labels
}  // namespace Fonts

// A text child: read-only or input, in a fixed box or sized to its text from its left edge.
class TextField : public View {
    Q_OBJECT
public:
    explicit TextField(const QString& name = {}, QGraphicsItem* parent = nullptr);

    QString text() const;
    void setText(const QString& t);

    // Format. The size is in the field's own units (pixels before any scale).
    void setFontFamily(const QString& family);
    void setFontSize(double px);
    double fontSize() const { return px_; }
    QFont font() const { return font_; }
    void setColor(const QColor& c);
    QColor color() const { return color_; }
    void setAlignment(Qt::Alignment a);
    // A fixed box; the text is aligned inside it. A zero size means sized to the text.
    void setBox(const QSizeF& size);
    QSizeF box() const { return box_; }
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setWordWrap(bool on);

    // Input: the pupil types into it (physical or on-screen keyboard).
    void setInput(bool on);
    bool isInput() const { return editor_ != nullptr; }
    void setMaxLength(int n) { maxLength_ = n; }
    // Gives the input the keyboard focus, the cursor at the end, and asks the platform for its
    // on-screen keyboard.
    void focusInput();

    // The font as drawn: a text too large for its box is drawn smaller, never outside it.
    QFont drawnFont() const;

    // Metrics of the text as drawn, in own units.
    double textWidth() const;
    double textHeight() const;
    // Width and height of the first line only.
    QSizeF firstLineSize() const;

signals:
    void textEdited(const QString& text);

protected:
    void contentChanged() override;
    QRectF contentRect() const override;
    void paintContent(QPainter* p) override;
    std::function<void(QPainter*)> detachedContent() const override;
    bool drawsText() const override { return true; }
    QColor soleColour() const override { return editor_ || color_.alpha() != 255 ? QColor() : color_; }

private:
    // What the text's drawing reads, copied: drawn the same on any thread.
    struct Drawing {
        QFont font;
        QColor colour;
        QRectF rect;
        QString text;
        Qt::Alignment alignment;
        bool wrap;
        void draw(QPainter* p) const;
    };
    Drawing drawing() const;
    QRectF textRect() const;
    bool fitsBox(const QFont& f) const;
    // The unwrapped lines' widest advance and their height together.
    QSizeF linesExtent(const QFontMetricsF& fm) const;
    // The box's share of the text's extent at its own size: the smaller of width and height, or
    // for a wrapped text the square root of the areas' ratio.
    double fitRatio() const;
    void syncEditor();

    QString text_;
    QFont font_;
    double px_ = 24;
    QColor color_{0x6E, 0x6C, 0x7A};
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
    QSizeF box_;
    bool autoSize_ = false;
    bool wrap_ = false;
    int maxLength_ = 0;
    QGraphicsTextItem* editor_ = nullptr;
    // The font that fits the box, measured once per text, box and size.
    mutable QFont drawnFont_;
    mutable bool drawnDirty_ = true;
    mutable std::optional<QSizeF> measured_;  // an auto-sized text's size
};
