/*
 * Supplies the shared look of the drawings: fonts, pens, palette colours, measured text, dimension
 * lines, tags and basic shapes. DrawingInk::text wraps a string and hands the lines to InkText,
 * which measures them once and can then be painted at any point. Measuring and painting both split
 * lines into figure runs, so the two must advance by the same rule. Tags, markers and dimension
 * labels build on that text, and straight and dashed lines end in strokeLine, which leaves the
 * painter's state as it was.
 */
#include "features/layout/drawing/drawing_ink.h"

#include "core/theme/argb.h"
#include "core/theme/tv_colors.h"

#include "ui/typography/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Qt 6.4 sets no OpenType features, so figures get the widest digit's advance by hand.
double figureAdvance(const QFontMetricsF &metrics)
{
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

// Runs of a line: each figure alone, everything else together.
QStringList figureRuns(const QString &line)
{
    // The runs joined together give the line back: "24 in" becomes "2", "4" and " in". An empty
    // line has no runs.
    QStringList runs;
    QString pending;
    for (const QChar character : line) {
        if (character.isDigit()) {
            if (!pending.isEmpty())
                runs.append(std::exchange(pending, QString()));
            runs.append(QString(character));
        } else {
            pending.append(character);
        }
    }
    if (!pending.isEmpty())
        runs.append(pending);
    return runs;
}

bool isFigure(const QString &run)
{
    return run.size() == 1 && run.front().isDigit();
}

// Must add up exactly what InkText::paint advances, or centred lines and tag boxes would be off.
// Each digit counts as the widest one, so "111" is as wide as "888".
double lineAdvance(const QFontMetricsF &metrics, const QString &line)
{
    const double figure = figureAdvance(metrics);
    double width = 0;
    for (const QString &run : figureRuns(line))
        width += isFigure(run) ? figure : metrics.horizontalAdvance(run);
    return width;
}

// Fills each line with as many words as fit. A single word wider than the limit stays whole and
// overflows, and even an empty text yields one line.
QStringList wrappedLines(const QFontMetricsF &metrics, const QString &text, double maxWidth)
{
    if (!std::isfinite(maxWidth))
        return { text };
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ')) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        // The check for an empty line keeps an overlong first word from leaving a blank line
        // before it.
        if (!line.isEmpty() && lineAdvance(metrics, joined) > maxWidth)
            lines.append(std::exchange(line, word));
        else
            line = joined;
    }
    lines.append(line);
    return lines;
}

// Converts an sRGB channel from 0 to 1 into linear light, as relative luminance needs: 0.5 becomes
// about 0.21.
double luminanceChannel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

QFont drawingFont(double size, bool callout)
{
    QFont font(ui::loadFonts().text);
    // Pixel sizes are whole and must be positive, so 10.6 becomes 11 and anything smaller than 1
    // becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Spacing follows the unrounded size: a callout of 12 gets 0.72 between letters.
    font.setLetterSpacing(QFont::AbsoluteSpacing, callout ? 0.06 * size : 0);
    font.setKerning(true);
    return font;
}

InkText::InkText(QFont font, QColor color, QStringList lines, bool centred)
    : _font(std::move(font))
    , _color(std::move(color))
    , _lines(std::move(lines))
    , _centred(centred)
{
    // Measures with the member, because the font parameter has already been moved from.
    const QFontMetricsF metrics(_font);
    _lineHeight = metrics.height();
    double widest = 0;
    for (const QString &line : std::as_const(_lines)) {
        _lineWidths.append(lineAdvance(metrics, line));
        widest = std::max(widest, _lineWidths.back());
    }
    _size = QSizeF(widest, _lineHeight * static_cast<double>(_lines.size()));
}

// Takes the top left of the whole text block; drawText expects a baseline, hence the added ascent.
void InkText::paint(QPainter &painter, QPointF topLeft) const
{
    painter.save();
    painter.setFont(_font);
    painter.setPen(_color);
    const QFontMetricsF metrics(_font);
    const double figure = figureAdvance(metrics);
    for (qsizetype index = 0; index < _lines.size(); ++index) {
        double x = topLeft.x() + (_centred ? (_size.width() - _lineWidths[index]) / 2 : 0);
        const double baseline
            = topLeft.y() + _lineHeight * static_cast<double>(index) + metrics.ascent();
        for (const QString &run : figureRuns(_lines[index])) {
            if (isFigure(run)) {
                const double own = metrics.horizontalAdvance(run);
                // Centres a narrow digit in its cell: with a cell of 8 and a digit of 5 it moves
                // right by 1.5.
                painter.drawText(QPointF(x + (figure - own) / 2, baseline), run);
                x += figure;
            } else {
                painter.drawText(QPointF(x, baseline), run);
                x += metrics.horizontalAdvance(run);
            }
        }
    }
    painter.restore();
}

// Stores the address only, so the palette must live longer than this object.
DrawingInk::DrawingInk(const TvColors &palette)
    : _palette(&palette)
{ }

QColor DrawingInk::color(QStringView key) const
{
    return (*_palette)[key];
}

QPen DrawingInk::stroke(double width, std::optional<QColor> color) const
{
    QPen pen(color.value_or(this->color(u"drawing")));
    pen.setWidthF(width);
    // Flat caps end a line exactly at its endpoint, so dashes do not grow into their gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

InkText DrawingInk::text(const QString &text, const InkTextOptions &options) const
{
    const QFont font = drawingFont(options.size, options.callout);
    const QFontMetricsF metrics(font);
    // Lines are centred against each other only when a width limit is set; unlimited text is a
    // single line.
    const bool limited = std::isfinite(options.maxWidth);
    return InkText(font, options.color.value_or(color(u"drawing")),
        wrappedLines(metrics, text, options.maxWidth), limited);
}

void DrawingInk::dimension(
    QPainter &painter, QPointF from, QPointF to, const QString &label, bool textAbove) const
{
    strokeLine(painter, from, to, stroke(1));
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // A direction cannot be computed for a zero length, which would divide by zero.
    if (length == 0)
        return;
    const QPointF unit = delta / length;
    // The bracket turns the unit vector by 45 degrees and stretches it by the root of 2; the
    // factor brings it to 5. Each tick therefore reaches 5 to both sides of its end point.
    const QPointF tick = QPointF(unit.x() - unit.y(), unit.x() + unit.y()) * 3.5355339059327373;
    const QPen tickPen = stroke(1.5);
    strokeLine(painter, from - tick, from + tick, tickPen);
    strokeLine(painter, to - tick, to + tick, tickPen);

    const InkText text = this->text(label, { .callout = false, .size = 11 });
    // A label that does not fit leaves the line and its ticks without text.
    if (text.width() > length - 4)
        return;
    double angle = std::atan2(delta.y(), delta.x());
    // Turns text by half a circle when it would stand upside down: a line drawn right to left has
    // angle pi and reads like one drawn left to right. Above and below refer to the turned text.
    if (angle > std::numbers::pi / 2 || angle < -std::numbers::pi / 2)
        angle += std::numbers::pi;
    painter.save();
    // Moving the origin to the middle first makes the rotation pivot there, so the label can be
    // laid out around 0.
    painter.translate((from + to) / 2);
    painter.rotate(angle * 180 / std::numbers::pi);
    const double top = textAbove ? -text.height() - 1 : 1;
    // The patch clears the drawing behind the label, with 2 to spare at each side.
    fillRect(painter, QRectF(-text.width() / 2 - 2, top, text.width() + 4, text.height()),
        color(u"ground"));
    text.paint(painter, QPointF(-text.width() / 2, top));
    painter.restore();
}

// Returns the painted box. maxWidth limits the text alone, so the box can be wider by its padding.
QRectF DrawingInk::tag(QPainter &painter, const QString &text, QPointF centre,
    std::optional<QColor> fillColor, double maxWidth) const
{
    const InkText laid = this->text(text.toUpper(),
        { .color = fillColor ? onFill(*fillColor) : color(u"drawing"), .maxWidth = maxWidth });
    // tagSize lays out the same upper-case text with the same limit, so the box matches the text
    // painted in it.
    const QSizeF size = tagSize(text, maxWidth);
    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    QPainterPath rounded;
    rounded.addRoundedRect(box, 4, 4);
    painter.fillPath(rounded, fillColor.value_or(color(u"ground")));
    painter.strokePath(rounded, stroke(1.5));
    laid.paint(painter, centre - QPointF(laid.width() / 2, laid.height() / 2));
    return box;
}

QSizeF DrawingInk::tagSize(const QString &text, double maxWidth) const
{
    const InkText laid = this->text(text.toUpper(), { .maxWidth = maxWidth });
    return { laid.width() + 10, laid.height() + 2 };
}

// Tells whether a tag with this code stays inside the given area, using the padding of tagSize.
// For a width of 60 each word must be narrower than 50; a width of 10 or less never fits.
bool DrawingInk::codeFits(const QString &code, double width, double height) const
{
    const QString upper = code.toUpper();
    const double available = width - 10;
    // Words are tested one by one because wrapping does not break an overlong word, which the
    // height test below would miss.
    for (const QString &word : upper.split(u' ')) {
        if (!(text(word).width() < available))
            return false;
    }
    return text(upper, { .maxWidth = available }).height() + 2 < height;
}

void DrawingInk::noteMarker(QPainter &painter, QPointF centre, int number) const
{
    QPainterPath disc;
    disc.addEllipse(centre, 8, 8);
    painter.fillPath(disc, color(u"accent"));
    const InkText label = text(QString::number(number),
        { .callout = false, .color = onFill(color(u"accent")), .size = 10 });
    label.paint(painter, centre - QPointF(label.width() / 2, label.height() / 2));
}

// Picks dark text on light fills and white on the others. White has luminance 1 and gets dark
// text; a mid grey of 0.5 has about 0.21 and gets white. Alpha plays no part.
QColor DrawingInk::onFill(const QColor &fill)
{
    const QColor rgb = fill.toRgb();
    const double luminance = 0.2126 * luminanceChannel(rgb.redF())
        + 0.7152 * luminanceChannel(rgb.greenF()) + 0.0722 * luminanceChannel(rgb.blueF());
    return luminance > 0.4 ? argb(0xFF22384F) : argb(0xFFFFFFFF);
}

void DrawingInk::dashedLine(
    QPainter &painter, QPointF from, QPointF to, const QPen &pen, double dash)
{
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // A dash of 0 would keep the loop below from ever advancing.
    if (length == 0 || dash <= 0)
        return;
    const QPointF unit = delta / length;
    // Gaps are as long as dashes, and the last dash is cut at the end: length 8 with dash 3 gives
    // 0 to 3 and 6 to 8.
    for (double s = 0; s < length; s += 2 * dash)
        strokeLine(painter, from + unit * s, from + unit * std::min(s + dash, length), pen);
}

// The pattern restarts on each side, so every corner begins with a dash.
void DrawingInk::dashedRect(QPainter &painter, const QRectF &rect, const QPen &pen, double dash)
{
    dashedLine(painter, rect.topLeft(), rect.topRight(), pen, dash);
    dashedLine(painter, rect.topRight(), rect.bottomRight(), pen, dash);
    dashedLine(painter, rect.bottomRight(), rect.bottomLeft(), pen, dash);
    dashedLine(painter, rect.bottomLeft(), rect.topLeft(), pen, dash);
}

void DrawingInk::fillPolygon(QPainter &painter, const QList<QPointF> &points, const QColor &color)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    painter.fillPath(path, color);
}

void DrawingInk::fillRect(QPainter &painter, const QRectF &rect, const QColor &color)
{
    painter.fillRect(rect, color);
}

void DrawingInk::strokePolygon(QPainter &painter, const QList<QPointF> &points, const QPen &pen)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    // Closing adds the edge from the last point back to the first and joins it like the other
    // corners.
    path.closeSubpath();
    painter.strokePath(path, pen);
}

void DrawingInk::strokeLine(QPainter &painter, QPointF from, QPointF to, const QPen &pen)
{
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(from, to);
    painter.restore();
}

} // namespace layout
