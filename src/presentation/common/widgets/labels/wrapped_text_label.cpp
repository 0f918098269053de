#include "presentation/common/widgets/labels/wrapped_text_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

/// About eighty characters: how wide a wrapped label would like to be.
constexpr int kPreferredCharacters = 80;

} // namespace

WrappedTextLabel::WrappedTextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    // Keeps the laid out glyphs, so that painting does not shape the text again.
    _layout.setCacheEnabled(true);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedTextLabel::keepInStep() const
{
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    if (_shaped.text == text() && _shaped.font == font() && _shaped.alignment == across)
        return;
    _shaped = { text(), font(), across };
    _layout.setText(text());
    _layout.setFont(font());
    QTextOption option(across);
    option.setWrapMode(QTextOption::WordWrap);
    _layout.setTextOption(option);
    _begun = false;
    _laidOutWidth = -1;
    _widestWord = -1;
    _preferred = {};
    _measured.fill({});
}

int WrappedTextLabel::layOut(int width) const
{
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    // Beginning a layout shapes the whole text anew, so the layout is begun once per text and
    // left open: another width only clears the lines and breaks the text shaped the first time.
    if (_begun) {
        _layout.clearLayout();
    } else {
        _layout.beginLayout();
        _begun = true;
    }
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        // Each line starts on a whole pixel, as plain labels place them, below the line before
        // at its exact height: a font whose lines are a fraction of a pixel high would otherwise
        // gain that fraction at every line.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    _laidOutWidth = width;
    _laidOutHeight = height;
    _widestWord = int(std::ceil(_layout.minimumWidth()));
    return int(std::ceil(height));
}

int WrappedTextLabel::textHeight(int width) const
{
    keepInStep();
    const auto known = std::ranges::find(_measured, width, &Measured::width);
    if (known != _measured.end())
        return known->height;
    const int height = layOut(width);
    remember({ width, height });
    return height;
}

void WrappedTextLabel::remember(Measured measured) const
{
    _measured.at(_nextMeasured) = measured;
    _nextMeasured = (_nextMeasured + 1) % _measured.size();
}

WrappedTextLabel::Measured WrappedTextLabel::preferred() const
{
    keepInStep();
    if (_preferred.width >= 0)
        return _preferred;
    const int width = QFontMetrics(font()).averageCharWidth() * kPreferredCharacters;
    const int height = layOut(width);
    remember({ width, height });
    // One layout answers both ways: a text that breaks no line of its own there asks for the
    // width of its widest line, which its row then asks about first.
    const qsizetype ownLines = text().count(u'\n') + text().count(QChar::LineSeparator) + 1;
    if (_layout.lineCount() > ownLines) {
        _preferred = { width, height };
        return _preferred;
    }
    qreal widest = 0;
    for (int i = 0; i < _layout.lineCount(); ++i)
        widest = std::max(widest, _layout.lineAt(i).naturalTextWidth());
    _preferred = { int(std::ceil(widest)), height };
    remember(_preferred);
    return _preferred;
}

int WrappedTextLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin();
}

int WrappedTextLabel::extraHeight() const
{
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() + 2 * margin();
}

int WrappedTextLabel::heightForWidth(int width) const
{
    // Without text it measures as any empty label.
    if (text().isEmpty())
        return QLabel::heightForWidth(width);
    return textHeight(std::max(0, width - extraWidth())) + extraHeight();
}

QSize WrappedTextLabel::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint();
    const Measured size = preferred();
    return { size.width + extraWidth(), size.height + extraHeight() };
}

QSize WrappedTextLabel::minimumSizeHint() const
{
    if (text().isEmpty())
        return QLabel::minimumSizeHint();
    // As narrow as its widest word, and one line high.
    if (_widestWord < 0)
        (void)sizeHint(); // works the widest word out
    return { _widestWord + extraWidth(), QFontMetrics(font()).height() + extraHeight() };
}

void WrappedTextLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    keepInStep();
    if (_laidOutWidth != area.width())
        layOut(area.width());
    // Centred or lowered by the exact height of the lines, to the fraction of a pixel, as a
    // plain label places its text.
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += std::max(0.0, (area.height() - _laidOutHeight) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += std::max(0.0, area.height() - _laidOutHeight);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    _layout.draw(&painter, QPointF(area.left(), top));
}
