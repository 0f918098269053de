/*
 * Breaks, cuts and shapes the texts of one row for a width, then measures and paints them from the
 * stored result. layOut() has to run before height() and draw(): it measures the texts once per
 * font and chooses the lines, but leaves the shaping to prepare(), which draw() calls. The lines
 * of one earlier width are kept beside the current ones, and setSecond() puts both out of date.
 */
#include "presentation/features/settings/home/settings_row_text.h"

#include "presentation/common/widgets/labels/text_lines.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace {

QStaticText shapedLine(const QString &text, const QFont &font)
{
    QStaticText line(text);
    // Without this the format would be detected from the text, and a title that looks like markup
    // would be drawn as markup.
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    line.prepare(QTransform(), font);
    return line;
}

} // namespace

SettingsRowText::SettingsRowText(QString title)
    : _title(std::move(title))
{ }

bool SettingsRowText::setSecond(std::optional<QString> second)
{
    if (second == _second)
        return false;
    _second = std::move(second);
    _secondAdvance = _second ? QFontMetrics(_secondFont).horizontalAdvance(*_second) : 0;
    // layOut() never looks for a width below 1, so -1 matches none and the next call works the
    // lines out again.
    _width = -1;
    _shaped = false;
    _kept.width = -1;
    return true;
}

void SettingsRowText::swapKept()
{
    std::swap(_width, _kept.width);
    std::swap(_titleTexts, _kept.titleTexts);
    std::swap(_secondText, _kept.secondText);
    std::swap(_shaped, _kept.shaped);
    std::swap(_titleLines, _kept.titleLines);
    std::swap(_secondLine, _kept.secondLine);
}

void SettingsRowText::layOut(int width, const QFont &titleFont, const QFont &secondFont)
{
    width = std::max(width, 1);
    const bool sameFonts = titleFont == _titleFont && secondFont == _secondFont;
    if (width == _width && sameFonts)
        return;
    // Asked for 300, then 200 with other lines, then 300 again, the third call swaps the first
    // one's lines back, shaped or not, without breaking the title anew.
    if (sameFonts && width == _kept.width) {
        swapKept();
        return;
    }
    // A zero line height means nothing was measured yet, which the font comparison alone cannot
    // tell: the fonts given may equal the default ones the members start with.
    if (!sameFonts || _titleLineHeight == 0) {
        _kept.width = -1;
        _titleFont = titleFont;
        _secondFont = secondFont;
        const QFontMetrics title(titleFont);
        const QFontMetrics second(secondFont);
        _titleAdvance = title.horizontalAdvance(_title);
        _secondAdvance = _second ? second.horizontalAdvance(*_second) : 0;
        _titleLineHeight = title.lineSpacing();
        _secondHeight = second.height();
    }
    QStringList titleTexts = _titleAdvance <= width
        ? QStringList { _title }
        : wrappedTextLines(_title, titleFont, width, kTitleLines);
    QString secondText = !_second || _secondAdvance <= width
        ? _second.value_or(QString())
        : QFontMetrics(secondFont).elidedText(*_second, Qt::ElideRight, width);
    // Lines that come out as they were at the last width keep their prepared shapes: a layout
    // asks about other widths on the way to the one the row stands at.
    if (sameFonts && titleTexts == _titleTexts && secondText == _secondText) {
        _width = width;
        return;
    }
    // After setSecond() the width is -1 and the current lines are stale, so they are not kept.
    if (sameFonts && _width > 0)
        swapKept();
    _width = width;
    _titleTexts = std::move(titleTexts);
    _secondText = std::move(secondText);
    _shaped = false;
}

void SettingsRowText::prepare() const
{
    if (_shaped)
        return;
    _shaped = true;
    _titleLines.clear();
    for (const QString &line : _titleTexts)
        _titleLines.append(shapedLine(line, _titleFont));
    _secondLine = _second ? shapedLine(_secondText, _secondFont) : QStaticText();
}

int SettingsRowText::height() const
{
    // Before the first layout the list of lines is empty and counts as one line. With title lines
    // of 20, a gap of 2 and a second line of 16, a title in two lines gives 2 * 20 + 2 + 16 = 58.
    const int title = std::max(int(_titleTexts.size()), 1) * _titleLineHeight;
    return _second ? title + ui::theme().spacing.xxs + _secondHeight : title;
}

QStringList SettingsRowText::titleLines() const
{
    return _titleTexts;
}

std::optional<QString> SettingsRowText::secondShown() const
{
    if (!_second)
        return std::nullopt;
    return _secondText;
}

QRect SettingsRowText::secondArea(QPoint topLeft) const
{
    if (!_second)
        return {};
    const int top
        = std::max(int(_titleTexts.size()), 1) * _titleLineHeight + ui::theme().spacing.xxs;
    return { topLeft + QPoint(0, top), QSize(_width, _secondHeight) };
}

void SettingsRowText::draw(
    QPainter &painter, QPoint topLeft, const QColor &title, const QColor &second) const
{
    prepare();
    painter.setFont(_titleFont);
    painter.setPen(title);
    QPoint at = topLeft;
    for (const QStaticText &line : _titleLines) {
        painter.drawStaticText(at, line);
        at.ry() += _titleLineHeight;
    }
    if (!_second)
        return;
    painter.setFont(_secondFont);
    painter.setPen(second);
    painter.drawStaticText(secondArea(topLeft).topLeft(), _secondLine);
}
