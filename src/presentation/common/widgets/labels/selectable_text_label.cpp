#include "presentation/common/widgets/labels/selectable_text_label.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

/// The widest a document would like its text to be, in letters x.
constexpr int kDocumentWidthCharacters = 80;

int integerRoot(double value)
{
    return int(std::sqrt(std::max(0.0, value)));
}

} // namespace

SelectableTextLabel::SelectableTextLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , _document(std::make_unique<QTextDocument>())
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    _document->setUndoRedoEnabled(false);
    _document->setDocumentMargin(0);
}

SelectableTextLabel::~SelectableTextLabel() = default;

void SelectableTextLabel::keepInStep() const
{
    if (_measuredText == text() && _measuredFont == font() && _measuredAlignment == alignment())
        return;
    _measuredText = text();
    _measuredFont = font();
    _measuredAlignment = alignment();
    _document->setDefaultFont(font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    _document->setDefaultTextOption(option);
    _document->setPlainText(text());
    _laidOutWidth = -1;
    _hints.reset();
    _measured.fill({});
}

QSizeF SelectableTextLabel::laidOutAt(qreal textWidth) const
{
    if (textWidth != _laidOutWidth) {
        _document->setTextWidth(textWidth);
        _laidOutWidth = textWidth;
        _laidOutSize = _document->size();
    }
    return _laidOutSize;
}

int SelectableTextLabel::textHeight(int textWidth) const
{
    keepInStep();
    const auto known = std::ranges::find(_measured, textWidth, &Measured::width);
    if (known != _measured.end())
        return known->height;
    const int height = int(std::ceil(laidOutAt(textWidth).height()));
    _measured.at(_nextMeasured) = { textWidth, height };
    _nextMeasured = (_nextMeasured + 1) % _measured.size();
    return height;
}

const SelectableTextLabel::TextHints &SelectableTextLabel::textHints() const
{
    keepInStep();
    if (_hints)
        return *_hints;
    // The steps by which a document finds a width of its own: about eighty characters, narrower
    // for a short text, in proportion to its height.
    const int most = QFontMetrics(font()).horizontalAdvance(u'x') * kDocumentWidthCharacters;
    QSizeF size = laidOutAt(most);
    if (size.width() != 0) {
        int width = integerRoot(5 * size.height() * size.width() / 3);
        size = laidOutAt(std::min(width, most));
        if (width * 3 < 5 * size.height()) {
            width = integerRoot(2 * size.height() * size.width());
            size = laidOutAt(std::min(width, most));
        }
    }
    // As wide as its widest line, the text breaks where it did: each line still fits, and the
    // word after it still does not. Laid out at any width, each paragraph knows its widest word,
    // and its first line is as tall as each of its lines would be with the whole paragraph on it.
    qreal narrowest = 0;
    qreal unwrapped = 0;
    for (QTextBlock block = _document->begin(); block.isValid(); block = block.next()) {
        narrowest = std::max(narrowest, block.layout()->minimumWidth());
        if (block.layout()->lineCount() > 0)
            unwrapped += block.layout()->lineAt(0).height();
    }
    const QSize preferred(int(std::ceil(_document->idealWidth())), int(std::ceil(size.height())));
    _hints = TextHints { .preferred = preferred,
        .narrowest = int(std::ceil(narrowest)),
        .unwrappedHeight = int(std::ceil(unwrapped)) };
    return *_hints;
}

int SelectableTextLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin();
}

QSize SelectableTextLabel::aroundText(QSize text) const
{
    const QMargins margins = contentsMargins();
    return QSize(text.width() + extraWidth(),
        text.height() + margins.top() + margins.bottom() + 2 * margin())
        .expandedTo(minimumSize());
}

int SelectableTextLabel::heightForWidth(int width) const
{
    const int textWidth = std::max(std::max(width, minimumWidth()) - extraWidth(), 0);
    return aroundText({ 0, textHeight(textWidth) }).height();
}

QSize SelectableTextLabel::sizeHint() const
{
    ensurePolished();
    return aroundText(textHints().preferred);
}

QSize SelectableTextLabel::minimumSizeHint() const
{
    ensurePolished();
    const TextHints &hints = textHints();
    return QSize(aroundText({ hints.narrowest, 0 }).width(),
        std::min(aroundText(hints.preferred).height(),
            aroundText({ 0, hints.unwrappedHeight }).height()));
}
