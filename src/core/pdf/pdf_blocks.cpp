/*
 * Lays out and paints page content as a tree of blocks, built by the factory functions at the end
 * and shared as const objects. A parent first asks its children for heights or natural widths,
 * then paints each into a rectangle computed with the same arithmetic, so both passes need the
 * same canvas and width to agree. Text keeps its wrapped lines between the passes, and the two
 * parts of a split text share them. Columns and boxes hand a split down to their children, while
 * blocks without a split of their own stay whole. Only painting uses the canvas's painter;
 * measuring text needs its device and theme.
 */
#include "core/pdf/pdf_blocks.h"

#include "core/pdf/pdf_picture.h"
#include "core/utils/pdf_fonts.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pdf {

namespace {

// Keeps a measure from going below zero where padding outgrows the width.
double atLeastZero(double value)
{
    return std::max(value, 0.0);
}

// Works on a copy of the theme's face, so setting the size leaves the theme unchanged. A face that
// is not bold, italic or bold italic falls back to the family's base.
QFont sizedFace(const PdfTheme &theme, PdfFamily family, Face face, double size)
{
    const PdfFaces &faces = theme.faces(family);
    QFont font = face == Face::bold ? faces.bold
        : face == Face::italic      ? faces.italic
        : face == Face::boldItalic  ? faces.boldItalic
                                    : faces.base;
    font.setPointSizeF(size);
    return font;
}

// Returns the font by value, which matters because the cached one is a reference into a hash that
// can grow on the next lookup.
QFont fontOf(const Canvas &canvas, const TextStyle &style)
{
    // The theme supplies the family for a style that names none, so it must be set even when the
    // canvas has cached faces.
    const PdfFamily family = style.family.value_or(canvas.theme->family);
    return canvas.faces ? canvas.faces->font(family, style.face, style.size)
                        : sizedFace(*canvas.theme, family, style.face, style.size);
}

// The document's fonts skip shaping where a script needs none; text in one that does
// (Arabic) is shaped in full, as it is drawn.
QFont forScript(const QFont &font, const QString &text)
{
    // One character outside these groups turns shaping on for the whole text. For example "Größe"
    // is plain because ö is 0x00F6, and the euro sign 0x20AC is plain as a common symbol, while
    // the Arabic letter 0x0627 is above the limit and in none of the listed scripts.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Script script = c.script();
        return c.unicode() < 0x0590 || script == QChar::Script_Common
            || script == QChar::Script_Inherited || script == QChar::Script_Latin;
    });
    if (plain || !(font.styleStrategy() & QFont::PreferNoShaping))
        return font;
    // Clears only the no-shaping flag, on a copy; the other style strategy flags stay as they
    // were.
    QFont shaping = font;
    shaping.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    return shaping;
}

// The vertical extent of one line, counted from the top of the run it belongs to and not from the
// top of the whole text.
struct LinePlace {
    double top = 0;
    double bottom = 0;
};

// A text wrapped for one width in one font, laid out once: measuring, breaking across pages and
// drawing all read these lines, so that what is drawn is what was measured. The parts of a text
// broken at a page's end share it, each with its run of lines.
class TextLines {
public:
    // Keeps the font as it was asked for, while the layout may use the variant from forScript.
    // madeFor can then compare directly with what fontOf returns, also for shaped text.
    TextLines(const QString &text, const QFont &font, const QPaintDevice *device, double width,
        bool justify)
        : _text(text)
        , _font(font)
        , _dpi(device->logicalDpiY())
        , _width(width)
        , _layout(shapedText(text), forScript(font, text), device)
    {
        const QFontMetricsF metrics(font, device);
        _leading = metrics.leading();
        _fontHeight = metrics.height();
        QTextOption option;
        // A word wider than the line (a long SKU, a name without spaces) breaks inside it.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Fixes the paragraph direction, so a text that begins with Arabic letters does not turn
        // the paragraph right to left.
        option.setTextDirection(Qt::LeftToRight);
        // Right and centred text is laid out to the left too; TextBlock shifts its lines sideways
        // when it draws them.
        option.setAlignment(justify ? Qt::AlignJustify : Qt::AlignLeft);
        _layout.setTextOption(option);
        // Without its glyphs kept, drawing would shape the text again.
        _layout.setCacheEnabled(true);
        _layout.beginLayout();
        // A line takes its text when its width is set, so this must happen before the next line is
        // created. createLine returns an invalid line once the text is used up.
        for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine())
            line.setLineWidth(atLeastZero(width));
        _layout.endLayout();
    }

    // Justification is not compared, because a block's style never changes and the parts of a
    // split carry the same style.
    [[nodiscard]] bool madeFor(const QFont &font, const QPaintDevice *device, double width) const
    {
        return std::abs(width - _width) < kSameWidth && device->logicalDpiY() == _dpi
            && font == _font;
    }

    [[nodiscard]] int count() const { return _layout.lineCount(); }
    [[nodiscard]] QTextLine line(int index) const { return _layout.lineAt(index); }
    [[nodiscard]] double fontHeight() const { return _fontHeight; }

    /// Where the lines [first, end) go when they are set from 0 down the way wrapped text is
    /// set: a leading between lines, each line on a whole point. With a `depth`, it stops at the
    /// first line that reaches it.
    [[nodiscard]] QList<LinePlace> places(int first, int end, double depth = kUnbounded) const
    {
        QList<LinePlace> places;
        double y = -_leading;
        for (int i = first; i < end; ++i) {
            y = std::ceil(y + _leading);
            const QTextLine l = line(i);
            places.append({ y, y + l.ascent() + l.descent() });
            y = places.back().bottom;
            // The check comes after the line is added, so a run that is not empty yields at least
            // one place whatever the depth. Callers rely on this when they take the last place.
            if (y >= depth)
                break;
        }
        return places;
    }

    /// A line of only blanks, which a page break swallows.
    [[nodiscard]] bool blank(int index) const
    {
        // An empty line counts as blank too, since no character in it fails the test.
        const QTextLine l = line(index);
        const QStringView text = QStringView(_text).mid(l.textStart(), l.textLength());
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    }

private:
    // Widths closer than this wrap alike: the layout counts in 64ths of a point.
    static constexpr double kSameWidth = 1e-6;
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    // Line ends break lines; returns and tabs are plain blanks.
    static QString shapedText(QString text)
    {
        // Each character is replaced by exactly one other, so line positions in the laid-out text
        // can also be used to cut the original content.
        for (QChar &c : text) {
            if (c == u'\n')
                c = QChar::LineSeparator;
            else if (c == u'\r' || c == u'\t')
                c = u' ';
        }
        return text;
    }

    QString _text;
    QFont _font;
    int _dpi;
    double _width;
    QTextLayout _layout;
    double _leading = 0;
    double _fontHeight = 0;
};

// Laid out on first use for a width, then kept; asked for another width or font, it lays out
// again. A document lays out and draws its blocks on one thread.
class TextBlock final : public Block {
public:
    TextBlock(QString content, TextStyle style)
        : _content(std::move(content))
        , _style(std::move(style))
    {
        // The character that would start another variant of the text hides the rest of it.
        _content.remove(QChar(0x9C));
    }

    // A run of lines of a text laid out before: the part of it on one page.
    TextBlock(QString content, TextStyle style, std::shared_ptr<const TextLines> lines, int first,
        int end)
        : _content(std::move(content))
        , _style(std::move(style))
        , _lines(std::move(lines))
        , _first(first)
        , _end(end)
    { }

    double height(const Canvas &canvas, double width) const override
    {
        // An empty text has no lines to place, so its height comes from the font metrics alone.
        if (_content.isEmpty())
            return QFontMetricsF(fontOf(canvas, _style), canvas.device).height();
        const TextLines &lines = linesFor(canvas, width);
        // Takes at least the font's own height, since the ascent and descent of a single line can
        // add up to less. split applies the same minimum when it tests what fits.
        return std::max(lines.places(_first, _end).back().bottom, lines.fontHeight());
    }

    double naturalWidth(const Canvas &canvas) const override
    {
        const QFont font = fontOf(canvas, _style);
        const int dpi = canvas.device->logicalDpiY();
        // The width is kept for the last font and resolution asked for, as a row measures its
        // natural children both for its height and again when painting.
        if (!_natural || _natural->dpi != dpi || _natural->font != font) {
            const QFontMetricsF metrics(forScript(font, _content), canvas.device);
            double widest = 0;
            for (const QString &line : _content.split(u'\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // Rounding up and adding 1 leaves slack, so a line given exactly this width does not
            // wrap over a small measuring difference. A widest line of 40.2 gives 42, and an empty
            // text gives 1.
            _natural = NaturalWidth { font, dpi, std::ceil(widest) + 1 };
        }
        return _natural->width;
    }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        if (_content.isEmpty())
            return;
        QPainter &painter = *canvas.painter;
        const TextLines &lines = linesFor(canvas, rect.width());
        // Lines below the rectangle are not drawn; the one that reaches its bottom is, cut.
        const QList<LinePlace> places = lines.places(_first, _end, rect.height());
        const int drawn = int(places.size());
        double widest = 0;
        for (int i = 0; i < drawn; ++i)
            widest = std::max(widest, lines.line(_first + i).naturalTextWidth());
        // The area the lines will cover, compared with the rectangle so that clipping and the
        // painter's save and restore are needed only when something sticks out.
        const QRectF bounds(
            rect.left() + offset(rect.width(), widest), rect.top(), widest, places.back().bottom);
        painter.setFont(fontOf(canvas, _style));
        // The lines carry no colour of their own and are drawn with the painter's pen.
        painter.setPen(_style.color);
        const bool cut = !rect.contains(bounds);
        if (cut) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
        }
        for (int i = 0; i < drawn; ++i) {
            const QTextLine line = lines.line(_first + i);
            line.draw(&painter,
                QPointF(rect.left() + offset(rect.width(), line.horizontalAdvance()),
                    rect.top() + places.at(i).top));
        }
        if (cut)
            painter.restore();
    }

    /// Breaks between lines: the lines that fit, then the rest, neither with the blank lines
    /// at the break.
    std::optional<BlockSplit> split(const Canvas &canvas, double width, double room) const override
    {
        if (_content.isEmpty())
            return std::nullopt;
        const TextLines &lines = linesFor(canvas, width);
        const QList<LinePlace> places = lines.places(_first, _end);
        int fit = 0;
        // Counts the lines whose bottom is within the room. A room of zero or less fits none,
        // which ends in no split.
        while (fit < places.size() && std::max(places.at(fit).bottom, lines.fontHeight()) <= room)
            ++fit;
        // With the lines A, blank, B and room for two, fit is 2; the head then steps back to end
        // after A and the tail starts at B, so the blank line belongs to neither part.
        int headEnd = _first + fit;
        while (headEnd > _first && lines.blank(headEnd - 1))
            --headEnd;
        int tailStart = _first + fit;
        while (tailStart < _end && lines.blank(tailStart))
            ++tailStart;
        // A split needs visible lines on both sides. This also covers a text that fits whole,
        // where the tail start has reached the end.
        if (headEnd == _first || tailStart == _end)
            return std::nullopt;
        // The parts' own texts, for their natural widths and for laying out afresh.
        const int start = lines.line(_first).textStart();
        const QTextLine last = lines.line(headEnd - 1);
        QString head = _content.left(last.textStart() + last.textLength() - start);
        while (!head.isEmpty() && head.back().isSpace())
            head.chop(1);
        QString tail = _content.mid(lines.line(tailStart).textStart() - start);
        return BlockSplit { std::make_shared<TextBlock>(
                                std::move(head), _style, _lines, _first, headEnd),
            std::make_shared<TextBlock>(std::move(tail), _style, _lines, tailStart, _end) };
    }

private:
    struct NaturalWidth {
        QFont font;
        int dpi = 0;
        double width = 0;
    };

    // The kept lines when they were laid out for this font and width, else new ones.
    const TextLines &linesFor(const Canvas &canvas, double width) const
    {
        const QFont font = fontOf(canvas, _style);
        if (!_lines || !_lines->madeFor(font, canvas.device, width)) {
            const bool justify = _style.justify || (_style.align & Qt::AlignJustify);
            _lines
                = std::make_shared<const TextLines>(_content, font, canvas.device, width, justify);
            _first = 0;
            _end = _lines->count();
        }
        return *_lines;
    }

    // Where a line as wide as `used` starts across `width`.
    double offset(double width, double used) const
    {
        if (_style.justify)
            return 0;
        if (_style.align & Qt::AlignRight)
            return width - used;
        if (_style.align & Qt::AlignHCenter)
            return (width - used) / 2;
        return 0;
    }

    QString _content;
    TextStyle _style;
    mutable std::shared_ptr<const TextLines> _lines;
    mutable int _first = 0;
    mutable int _end = 0;
    mutable std::optional<NaturalWidth> _natural;
};

// Sets its children side by side and is as high as the tallest. It keeps the default split, so a
// page break does not cut through a row.
class RowBlock final : public Block {
public:
    RowBlock(QList<RowItem> items, double spacing, Qt::Alignment align)
        : _items(std::move(items))
        , _spacing(spacing)
        , _align(align)
    { }

    double height(const Canvas &canvas, double width) const override
    {
        const QList<double> widths = widthsFor(canvas, width);
        double tallest = 0;
        for (qsizetype i = 0; i < _items.size(); ++i)
            tallest = std::max(tallest, _items.at(i).block->height(canvas, widths.at(i)));
        return tallest;
    }

    double naturalWidth(const Canvas &canvas) const override
    {
        double sum = _spacing * double(std::max<qsizetype>(_items.size() - 1, 0));
        // Flexible children count with their natural width here, as there is no free width yet to
        // share out.
        for (const RowItem &item : _items)
            sum += item.sizing == RowItem::Sizing::fixed ? item.width
                                                         : item.block->naturalWidth(canvas);
        return sum;
    }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        const QList<double> widths = widthsFor(canvas, rect.width());
        double x = rect.left();
        for (qsizetype i = 0; i < _items.size(); ++i) {
            const BlockPtr &block = _items.at(i).block;
            const double w = widths.at(i);
            // The child gets its own height and not the row's, which is what leaves room to move
            // it down for bottom or centre alignment.
            const double h = block->height(canvas, w);
            double y = rect.top();
            if (_align & Qt::AlignBottom)
                y = rect.bottom() - h;
            else if (_align & Qt::AlignVCenter)
                y = rect.top() + (rect.height() - h) / 2;
            block->paint(canvas, QRectF(x, y, w, h));
            x += w + _spacing;
        }
    }

private:
    // Fixed and natural children and the spacing are served first, and flexible ones divide the
    // rest. In a width of 200 with spacing 10, a fixed 50 and shares of 1 and 3, 130 is left,
    // giving 32.5 and 97.5.
    QList<double> widthsFor(const Canvas &canvas, double width) const
    {
        QList<double> widths;
        double used = _spacing * double(std::max<qsizetype>(_items.size() - 1, 0));
        int shares = 0;
        for (const RowItem &item : _items) {
            double w = 0;
            if (item.sizing == RowItem::Sizing::fixed)
                w = item.width;
            else if (item.sizing == RowItem::Sizing::natural)
                w = item.block->naturalWidth(canvas);
            else
                shares += item.flex;
            // A flexible child gets a placeholder of 0, which keeps the widths at the same indexes
            // as the items.
            widths.append(w);
            used += w;
        }
        // When the fixed and natural children outgrow the row, flexible ones get no width; the
        // others are not shrunk and run past the edge.
        const double free = atLeastZero(width - used);
        for (qsizetype i = 0; i < _items.size(); ++i) {
            if (_items.at(i).sizing == RowItem::Sizing::flex && shares > 0)
                widths[i] = free * _items.at(i).flex / shares;
        }
        return widths;
    }

    QList<RowItem> _items;
    double _spacing;
    Qt::Alignment _align;
};

// Stacks its children at the full width it is given, with spacing between them but not after the
// last.
class ColumnBlock final : public Block {
public:
    ColumnBlock(QList<BlockPtr> children, double spacing)
        : _children(std::move(children))
        , _spacing(spacing)
    { }

    double height(const Canvas &canvas, double width) const override
    {
        double sum = _spacing * double(std::max<qsizetype>(_children.size() - 1, 0));
        for (const BlockPtr &child : _children)
            sum += child->height(canvas, width);
        return sum;
    }

    double naturalWidth(const Canvas &canvas) const override
    {
        double widest = 0;
        for (const BlockPtr &child : _children)
            widest = std::max(widest, child->naturalWidth(canvas));
        return widest;
    }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        double y = rect.top();
        for (const BlockPtr &child : _children) {
            const double h = child->height(canvas, rect.width());
            child->paint(canvas, QRectF(rect.left(), y, rect.width(), h));
            y += h + _spacing;
        }
    }

    /// Breaks between its children, or inside the first one that does not fit.
    std::optional<BlockSplit> split(const Canvas &canvas, double width, double room) const override
    {
        double y = 0;
        for (qsizetype i = 0; i < _children.size(); ++i) {
            const double h = _children.at(i)->height(canvas, width);
            // y already includes the spacing before this child. With heights 30, 40 and 50,
            // spacing 5 and room 90, the second ends at 75, and the third would end at 130, so the
            // break falls there with 10 left for it.
            if (y + h <= room) {
                y += h + _spacing;
                continue;
            }
            QList<BlockPtr> head = _children.mid(0, i);
            QList<BlockPtr> tail = _children.mid(i);
            // When the child can be broken, its first part closes the head and its second replaces
            // it in the tail; otherwise it moves to the tail whole. The room passed can be
            // negative if the spacing used up the rest.
            if (const auto inner = _children.at(i)->split(canvas, width, room - y)) {
                head.append(inner->head);
                tail.front() = inner->tail;
            }
            // The first child neither fits nor breaks, so nothing could stay on this page.
            if (head.isEmpty())
                return std::nullopt;
            return BlockSplit { std::make_shared<ColumnBlock>(head, _spacing),
                std::make_shared<ColumnBlock>(tail, _spacing) };
        }
        // Reached when every child fits, so there is nothing to break off.
        return std::nullopt;
    }

private:
    QList<BlockPtr> _children;
    double _spacing;
};

// Adds padding to the child's size on all sides. The border takes no room of its own: it is
// stroked along the box's edge, with half its width falling on either side.
class BoxBlock final : public Block {
public:
    BoxBlock(BlockPtr child, BoxStyle style)
        : _child(std::move(child))
        , _style(std::move(style))
    { }

    double height(const Canvas &canvas, double width) const override
    {
        return _child->height(canvas, atLeastZero(boxWidth(canvas, width) - 2 * _style.padding))
            + 2 * _style.padding;
    }

    double naturalWidth(const Canvas &canvas) const override
    {
        return _style.width.value_or(_child->naturalWidth(canvas) + 2 * _style.padding);
    }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        QPainter &painter = *canvas.painter;
        const double w = boxWidth(canvas, rect.width());
        double x = rect.left();
        if (_style.align & Qt::AlignRight)
            x = rect.right() - w;
        else if (_style.align & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - w) / 2;
        // The height comes from the content, so the box does not stretch to fill a taller
        // rectangle. height takes the outer width because it narrows it through boxWidth itself.
        const QRectF area(x, rect.top(), w, height(canvas, rect.width()));
        if (_style.fill || _style.border) {
            painter.save();
            painter.setPen(_style.border ? QPen(*_style.border, _style.borderWidth) : Qt::NoPen);
            painter.setBrush(_style.fill ? QBrush(*_style.fill) : Qt::NoBrush);
            if (_style.radius > 0)
                painter.drawRoundedRect(area, _style.radius, _style.radius);
            else
                painter.drawRect(area);
            painter.restore();
        }
        if (_style.topRule) {
            painter.save();
            painter.setPen(QPen(*_style.topRule, _style.borderWidth));
            painter.drawLine(area.topLeft(), area.topRight());
            painter.restore();
        }
        const double p = _style.padding;
        _child->paint(canvas, area.adjusted(p, p, -p, -p));
    }

    /// Breaks its content; both parts keep the box's look.
    std::optional<BlockSplit> split(const Canvas &canvas, double width, double room) const override
    {
        const double inner = atLeastZero(boxWidth(canvas, width) - 2 * _style.padding);
        // The head needs padding above and below its content, so with a padding of 8 and a room of
        // 100 the content may use 84.
        const auto parts = _child->split(canvas, inner, room - 2 * _style.padding);
        if (!parts)
            return std::nullopt;
        // Both parts draw the full style, including a top rule. A hugging box sizes each part by
        // that part's own content, so the two may differ in width.
        return BlockSplit { std::make_shared<BoxBlock>(parts->head, _style),
            std::make_shared<BoxBlock>(parts->tail, _style) };
    }

private:
    // Hugging takes precedence over a set width, and neither goes beyond what is available: a
    // width of 300 in a space of 200 gives 200.
    double boxWidth(const Canvas &canvas, double available) const
    {
        if (_style.hug)
            return std::min(_child->naturalWidth(canvas) + 2 * _style.padding, available);
        return _style.width ? std::min(*_style.width, available) : available;
    }

    BlockPtr _child;
    BoxStyle _style;
};

class RuleBlock final : public Block {
public:
    RuleBlock(QColor color, double thickness)
        : _color(std::move(color))
        , _thickness(thickness)
    { }

    double height(const Canvas &, double) const override { return _thickness; }
    // Asks for no width, so a rule does not widen a column sized by its content; it still paints
    // across the whole rectangle it gets.
    double naturalWidth(const Canvas &) const override { return 0; }
    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        canvas.painter->fillRect(QRectF(rect.left(), rect.top(), rect.width(), _thickness), _color);
    }

private:
    QColor _color;
    double _thickness;
};

class GapBlock final : public Block {
public:
    explicit GapBlock(double height)
        : _height(height)
    { }

    double height(const Canvas &, double) const override { return _height; }
    // Returning the same measure as a width lets a gap also separate the children of a row when it
    // is added as a natural item.
    double naturalWidth(const Canvas &) const override { return _height; }
    void paint(const Canvas &, const QRectF &) const override { }
    bool isGap() const override { return true; }

private:
    double _height;
};

class PictureBlock final : public Block {
public:
    PictureBlock(QImage image, double width, double height)
        : _image(std::move(image))
        , _width(width)
        , _height(height)
    { }

    // A set height wins and holds its space even without an image. Otherwise the height follows
    // the proportions: 400 by 300 pixels at a width of 120 gives 90.
    double height(const Canvas &, double width) const override
    {
        if (_height > 0)
            return _height;
        if (_image.isNull() || _image.width() == 0)
            return 0;
        return fittedWidth(width) * _image.height() / _image.width();
    }

    double naturalWidth(const Canvas &) const override { return _width; }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        if (_image.isNull())
            return;
        // The rectangle can be wider than the picture's own width, and fitting by proportion still
        // gives the right size. A 400 by 300 picture set to width 100 in a column of 300 gets a
        // rectangle 75 high and is drawn 100 wide, starting 100 from the left.
        const QSizeF fitted = QSizeF(_image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.left() + (rect.width() - fitted.width()) / 2,
            rect.top() + (rect.height() - fitted.height()) / 2, fitted.width(), fitted.height());
        canvas.painter->drawImage(target, _image);
    }

private:
    double fittedWidth(double available) const
    {
        return _width > 0 ? std::min(_width, available) : available;
    }

    QImage _image;
    double _width;
    double _height;
};

// libqrencode, loaded with the first QR code drawn: a run that writes no document never maps it.
struct QrEncoder {
    decltype(&QRcode_encodeString) encode = nullptr;
    decltype(&QRcode_free) release = nullptr;
};

// The static is filled once, on the first call, so a failed load is logged once and not tried
// again.
const QrEncoder &qrEncoder()
{
    static const QrEncoder encoder = [] {
        // Left loaded for the run: a QLibrary going out of scope does not unload.
        QLibrary library(QStringLiteral("qrencode"), 4);
        QrEncoder found;
        found.encode = reinterpret_cast<decltype(&QRcode_encodeString)>(
            library.resolve("QRcode_encodeString"));
        found.release = reinterpret_cast<decltype(&QRcode_free)>(library.resolve("QRcode_free"));
        if (!found.encode || !found.release) {
            qWarning().noquote() << QStringLiteral("[PDF] no QR code can be drawn: ")
                    + library.errorString();
            // Returns both pointers null if either symbol is missing, so checking encode alone is
            // enough before using the two.
            return QrEncoder {};
        }
        return found;
    }();
    return encoder;
}

class QrBlock final : public Block {
public:
    QrBlock(QString content, double size)
        : _content(std::move(content))
        , _size(size)
    { }

    double height(const Canvas &, double) const override { return _size; }
    double naturalWidth(const Canvas &) const override { return _size; }

    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        const QrEncoder &encoder = qrEncoder();
        if (!encoder.encode)
            return;
        const QByteArray utf8 = _content.toUtf8();
        QRcode *code = encoder.encode(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        // Encoding can fail, for instance on a text too long for a QR code; the block then stays
        // blank but keeps its size in the layout.
        if (!code)
            return;
        const int modules = code->width;
        // The number of modules grows with the content, so the cell is derived from the fixed
        // size: 25 modules in 100 points give cells of 4.
        const double cell = _size / modules;
        QPainterPath path;
        for (int y = 0; y < modules; ++y) {
            for (int x = 0; x < modules; ++x) {
                // Modules are stored row by row, and the lowest bit of each byte marks a dark one.
                if (code->data[y * modules + x] & 1)
                    path.addRect(rect.left() + x * cell, rect.top() + y * cell, cell, cell);
            }
        }
        // The library allocated the code, so its own function must free it, and only after the
        // last read of its modules.
        encoder.release(code);
        // Joining the squares into one outline avoids faint seams between neighbouring cells.
        canvas.painter->fillPath(path.simplified(), Qt::black);
    }

private:
    QString _content;
    double _size;
};

class SwatchBlock final : public Block {
public:
    SwatchBlock(QColor color, double size)
        : _color(std::move(color))
        , _size(size)
    { }

    double height(const Canvas &, double) const override { return _size; }
    double naturalWidth(const Canvas &) const override { return _size; }
    // The square keeps its size at the rectangle's top left corner, however large the rectangle
    // is.
    void paint(const Canvas &canvas, const QRectF &rect) const override
    {
        canvas.painter->fillRect(QRectF(rect.topLeft(), QSizeF(_size, _size)), _color);
    }

private:
    QColor _color;
    double _size;
};

// Raw pixels are used as they are and encoded data is decoded here. Data that fails in
// QImage::fromData gives a null image, which PictureBlock accepts and leaves undrawn.
QImage imageOf(const PdfImage &image)
{
    if (image.isRaw())
        return image.pixels;
    return isJpeg(image.encoded) ? pictureFromJpeg(image.encoded) : QImage::fromData(image.encoded);
}

} // namespace

// Holds the theme by reference and the device by pointer, so both must outlive this object.
SizedFaces::SizedFaces(const PdfTheme &theme, const QPaintDevice *device)
    : _theme(theme)
    , _device(device)
{ }

const QFont &SizedFaces::font(PdfFamily family, Face face, double size)
{
    // Packs family and face into one number: with four faces, family 2 in bold gives 2 * 4 + 1 =
    // 9. A fifth face would need a larger factor to keep the keys distinct.
    const std::pair key { int(family) * 4 + int(face), size };
    const auto found = _fonts.constFind(key);
    if (found != _fonts.constEnd())
        return *found;
    // Made for the device, so that the layouts, the metrics and the painter all take this font
    // as it is instead of making one of their own for the device's resolution.
    return *_fonts.insert(key, QFont(sizedFace(_theme, family, face, size), _device));
}

BlockPtr text(const QString &content, const TextStyle &style)
{
    return std::make_shared<TextBlock>(content, style);
}

RowItem flex(BlockPtr block, int share)
{
    // Shares count only relative to the row's other flexible items: shares of 1 and 2 split a free
    // width of 90 into 30 and 60. A share of 0 gets no width.
    return { std::move(block), RowItem::Sizing::flex, 0, share };
}

RowItem fixed(BlockPtr block, double width)
{
    return { std::move(block), RowItem::Sizing::fixed, width, 0 };
}

RowItem natural(BlockPtr block)
{
    return { std::move(block), RowItem::Sizing::natural, 0, 0 };
}

BlockPtr row(QList<RowItem> items, double spacing, Qt::Alignment align)
{
    return std::make_shared<RowBlock>(std::move(items), spacing, align);
}

BlockPtr column(QList<BlockPtr> children, double spacing)
{
    return std::make_shared<ColumnBlock>(std::move(children), spacing);
}

BlockPtr box(BlockPtr child, const BoxStyle &style)
{
    return std::make_shared<BoxBlock>(std::move(child), style);
}

BlockPtr rule(const QColor &color, double thickness)
{
    return std::make_shared<RuleBlock>(color, thickness);
}

BlockPtr gap(double height)
{
    return std::make_shared<GapBlock>(height);
}

BlockPtr picture(const PdfImage &image, double width, double height)
{
    // The image is decoded here, once, and not each time the block is measured or painted.
    return std::make_shared<PictureBlock>(imageOf(image), width, height);
}

BlockPtr qrCode(const QString &content, double size)
{
    return std::make_shared<QrBlock>(content, size);
}

BlockPtr swatch(const QColor &color, double size)
{
    return std::make_shared<SwatchBlock>(color, size);
}

} // namespace pdf
