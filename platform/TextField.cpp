/*
 * Draws a text in a box, shrinking its font until it fits, or lets a child editor show it while
 * the field is an input. Setters store a value, pass it to the editor where it matters, and call
 * contentChanged, which drops the cached font and size. Both are worked out again on the next
 * request. Painting goes through a Drawing, a snapshot of font, colour, rectangle and text that
 * can also be drawn apart from the field.
 */
#include "platform/TextField.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QStyleOptionGraphicsItem>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {
// Empty only until the first load: a font that fails to load still leaves a fallback family name
// here, so load does its work once.
QString g_mulish, g_ubuntu;

// The input's editor, drawn without the dashed frame Qt gives a focused text item.
class Editor : public QGraphicsTextItem {
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        QStyleOptionGraphicsItem plain(*o);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QGraphicsTextItem::paint(p, &plain, w);
    }
};

QString loadFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList{};
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
}
}  // namespace

void Fonts::load()
{
    if (!g_mulish.isEmpty())
        return;
    g_mulish = loadFont(QStringLiteral(":/fonts/Mulish-Bold.ttf"));
    g_ubuntu = loadFont(QStringLiteral(":/fonts/Ubuntu-Bold.ttf"));
}

QString Fonts::mulish()
{
    load();
    return g_mulish;
}

QString Fonts::ubuntu()
{
    load();
    return g_ubuntu;
}

TextField::TextField(const QString& name, QGraphicsItem* parent) : View(name, parent)
{
    font_.setFamily(Fonts::mulish());
    font_.setBold(true);
    font_.setPixelSize(int(px_));
    font_.setHintingPreference(QFont::PreferNoHinting);
}

// While there is an editor its document holds the current text; text_ is the copy used without
// one.
QString TextField::text() const { return editor_ ? editor_->toPlainText() : text_; }

void TextField::setText(const QString& t)
{
    text_ = t;
    // Setting an equal text again would needlessly reset the cursor and undo history. A different
    // one goes through the contentsChanged handler, so it is cleaned and announced by textEdited
    // like typing.
    if (editor_ && editor_->toPlainText() != t)
        editor_->setPlainText(t);
    contentChanged();
}

void TextField::setFontFamily(const QString& family)
{
    font_.setFamily(family);
    syncEditor();
    contentChanged();
}

void TextField::setFontSize(double px)
{
    px_ = std::max(0.5, px);
    // The font takes whole pixels, at least 1, while px_ keeps the fraction: 12.5 stays in px_ and
    // gives a 13 pixel font.
    font_.setPixelSize(std::max(1, int(std::lround(px_))));
    syncEditor();
    contentChanged();
}

void TextField::setColor(const QColor& c)
{
    color_ = c;
    syncEditor();
    // Colour changes no measurement, so the fitted font and size stay cached and only the painting
    // is renewed.
    update();
    layerStale();
}

void TextField::setAlignment(Qt::Alignment a)
{
    align_ = a;
    contentChanged();
}

void TextField::setBox(const QSizeF& size)
{
    box_ = size;
    syncEditor();
    contentChanged();
}

void TextField::setAutoSize(bool on)
{
    autoSize_ = on;
    contentChanged();
}

void TextField::setWordWrap(bool on)
{
    wrap_ = on;
    contentChanged();
}

void TextField::setInput(bool on)
{
    if (on == isInput())
        return;
    if (!on) {
        // The text must be taken over before the editor is deleted, as text() reads text_ from
        // then on.
        text_ = editor_->toPlainText();
        delete editor_;
        editor_ = nullptr;
        contentChanged();
        return;
    }
    editor_ = new Editor(this);
    editor_->setTextInteractionFlags(Qt::TextEditorInteraction);
    editor_->document()->setDocumentMargin(2);
    // Filled before the handler is connected, so becoming an input does not emit textEdited.
    editor_->setPlainText(text_);
    QObject::connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
        // One line only, and never longer than allowed.
        QString t = editor_->toPlainText();
        QString clean = t;
        clean.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QChar(0x2029));
        // A limit of 0 or less means none. With a limit of 3, "ab", a line break and "cd" become
        // "abcd", then "abc".
        if (maxLength_ > 0 && clean.size() > maxLength_)
            clean.truncate(maxLength_);
        if (clean != t) {
            // This runs the handler again from within; that inner run finds the text already clean
            // and goes no deeper. Replacing the text also sends the cursor to the start, so it is
            // put back at the end.
            editor_->setPlainText(clean);
            QTextCursor c = editor_->textCursor();
            c.movePosition(QTextCursor::End);
            editor_->setTextCursor(c);
        }
        text_ = clean;
        emit textEdited(clean);
    });
    syncEditor();
    contentChanged();
}

void TextField::focusInput()
{
    if (!editor_)
        return;
    editor_->setFocus(Qt::OtherFocusReason);
    QTextCursor c = editor_->textCursor();
    c.movePosition(QTextCursor::End);
    editor_->setTextCursor(c);
    QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    QGuiApplication::inputMethod()->show();
}

void TextField::syncEditor()
{
    if (!editor_)
        return;
    editor_->setFont(font_);
    editor_->setDefaultTextColor(color_);
    if (!box_.isEmpty()) {
        editor_->setTextWidth(box_.width());
        QFontMetricsF fm(font_);
        // Centres one line, less the document margin of 2: a 40 high box and a 20 high line give
        // 8, and the text itself starts at 10. A box too low for the line gives 0.
        editor_->setPos(0, std::max(0.0, (box_.height() - fm.height()) / 2 - 2));
    }
}

bool TextField::fitsBox(const QFont& f) const
{
    QFontMetricsF fm(f);
    const QString t = text();
    if (wrap_) {
        // The height of 1e6 lets the wrapped lines run on to their natural height, which is then
        // compared with the box. The width still matters, because a single word can be wider than
        // the box.
        const QRectF r = fm.boundingRect(QRectF(QPointF(0, 0), QSizeF(box_.width(), 1e6)),
                                         int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), t);
        return r.width() <= box_.width() + 0.5 && r.height() <= box_.height() + 0.5;
    }
    const QSizeF extent = linesExtent(fm);
    return extent.width() <= box_.width() + 0.5 && extent.height() <= box_.height() + 0.5;
}

// Takes the metrics as an argument because the search in drawnFont measures trial fonts with it;
// textWidth and textHeight ask for drawnFont themselves and would recurse.
QSizeF TextField::linesExtent(const QFontMetricsF& fm) const
{
    const QString t = text();
    double w = 0;
    for (const QString& line : t.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return {w, fm.height() * std::max<qsizetype>(1, t.count(QLatin1Char('\n')) + 1)};
}

double TextField::fitRatio() const
{
    // A 200 x 20 text in a 100 x 40 box gives min(0.5, 2) = 0.5 unwrapped, but sqrt(4000 / 4000) =
    // 1 wrapped, as it can break into two lines of 100. An empty text has no width and gives 1,
    // which avoids dividing by zero.
    const QSizeF extent = linesExtent(QFontMetricsF(font_));
    const double w = extent.width(), h = extent.height();
    if (w <= 0 || h <= 0)
        return 1;
    // A wrapped text shares its box's area out among its lines.
    return wrap_ ? std::sqrt(box_.width() * box_.height() / (w * h)) : std::min(box_.width() / w, box_.height() / h);
}

QFont TextField::drawnFont() const
{
    if (!drawnDirty_)
        return drawnFont_;
    QFont f = font_;
    if (!autoSize_ && !box_.isEmpty() && f.pixelSize() > 5 && !fitsBox(f)) {
        // The largest size below that fits, 5 at least. Each size measured costs a font loaded the
        // first time it is asked: the search starts where the text's extent in proportion puts
        // it (unhinted, a text grows with its size) and moves one size at a time from there.
        const int top = f.pixelSize() - 1;
        auto fits = [this, &f](int px) {
            f.setPixelSize(px);
            return fitsBox(f);
        };
        // At size 40 with ratio 0.5, top is 39 and the search starts at 19. If 19 fits, it climbs
        // until the next size fails. If 19 and 18 fail but 17 fits, the loop stops at 18 and the
        // step after it gives 17. Size 5 is accepted even where the text still overflows.
        int px = std::clamp(int(top * fitRatio()), 5, std::max(5, top));
        if (fits(px)) {
            while (px < top && fits(px + 1))
                ++px;
        } else {
            while (px > 5 && !fits(px - 1))
                --px;
            px = std::max(5, px - 1);
        }
        // The trials changed f itself, and the last one may have been a size that failed.
        f.setPixelSize(px);
    }
    drawnFont_ = f;
    drawnDirty_ = false;
    return f;
}

void TextField::contentChanged()
{
    drawnDirty_ = true;
    measured_.reset();
    View::contentChanged();
}

double TextField::textWidth() const
{
    QFontMetricsF fm(drawnFont());
    double w = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

double TextField::textHeight() const
{
    QFontMetricsF fm(drawnFont());
    return fm.height() * std::max<qsizetype>(1, text().count(QLatin1Char('\n')) + 1);
}

QSizeF TextField::firstLineSize() const
{
    QFontMetricsF fm(drawnFont());
    const QString first = text().section(QLatin1Char('\n'), 0, 0);
    return {fm.horizontalAdvance(first), fm.height()};
}

QRectF TextField::textRect() const
{
    // A fixed box is the answer whatever the text measures, even where it overflows at the
    // smallest size.
    if (!autoSize_ && !box_.isEmpty())
        return QRectF(QPointF(0, 0), box_);
    // Measured once per change (an input changes without telling): the scene asks for the
    // bounds of every text several times a frame.
    if (editor_ || !measured_)
        measured_ = QSizeF(textWidth(), textHeight());
    return QRectF(QPointF(0, 0), *measured_);
}

QRectF TextField::contentRect() const { return textRect(); }

TextField::Drawing TextField::drawing() const
{
    // A sized-to-fit text keeps its lines' own alignment (centred lines of a two-line instruction).
    const Qt::Alignment a = autoSize_      ? (align_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                            : box_.isEmpty() ? Qt::Alignment(Qt::AlignLeft | Qt::AlignTop)
                                             : align_;
    // Uses text_ rather than text(): both callers come here only without an editor.
    return {drawnFont(), tinted(color_), textRect(), text_, a, wrap_};
}

void TextField::Drawing::draw(QPainter* p) const
{
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setFont(font);
    p->setPen(colour);
    QTextOption opt(alignment);
    opt.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    p->drawText(rect, text, opt);
}

void TextField::paintContent(QPainter* p)
{
    if (!editor_)  // else the editor draws the text
        drawing().draw(p);
}

std::function<void(QPainter*)> TextField::detachedContent() const
{
    if (editor_)
        return {};
    // The snapshot is taken now and the function owns it, without capturing the field, so later
    // changes to the field do not reach it.
    return [d = drawing()](QPainter* p) { d.draw(p); };
}
