#include "presentation/common/tables/table_cell_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// A label with any of these keeps a text document and paints through it. (A label's flags
// start at links-by-mouse, which plain text ignores.)
constexpr Qt::TextInteractionFlags kSelecting
    = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;

} // namespace

TableCellText::TableCellText(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void TableCellText::becomeCopyableOnReach()
{
    _copyableOnReach = true;
}

bool TableCellText::event(QEvent *event)
{
    const bool reached
        = event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress;
    if (reached && _copyableOnReach && !(textInteractionFlags() & kSelecting)) {
        // Made selectable before the press is handled, so the press starts the selection.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    return QLabel::event(event);
}

bool TableCellText::paintsItsOwnLine() const
{
    return textFormat() == Qt::PlainText && !wordWrap() && !(textInteractionFlags() & kSelecting)
        && margin() == 0 && indent() <= 0 && frameWidth() == 0 && pixmap().isNull() && isEnabled()
        && layoutDirection() == Qt::LeftToRight && LaidOutLine::canHold(text());
}

QString TableCellText::shownText() const
{
    const QString &cut = cutText();
    return _isCut ? cut : text();
}

const QString &TableCellText::cutText() const
{
    const int width = contentsRect().width();
    if (width != _cutWidth || font() != _cutFont || text() != _cutFrom) {
        _cutWidth = width;
        _cutFont = font();
        _cutFrom = text();
        _cut.clear();
        _isCut = false;
        // Only one line of plain text is cut; a label with a picture or wrapped lines is not.
        if (textFormat() == Qt::PlainText && !wordWrap() && pixmap().isNull()
            && !_cutFrom.contains(u'\n')) {
            const QFontMetrics metrics(_cutFont);
            _isCut = metrics.horizontalAdvance(_cutFrom) > width;
            if (_isCut)
                _cut = metrics.elidedText(_cutFrom, Qt::ElideRight, std::max(0, width));
            // Too narrow for even the ellipsis: as much of it as there is room for shows that
            // there is a text.
            if (_isCut && _cut.isEmpty())
                _cut = QString(QChar(0x2026));
        }
    }
    return _cut;
}

void TableCellText::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    cutText();
    const bool cut = _isCut;
    // A tooltip the cell's owner set stays.
    if (cut && (toolTip().isEmpty() || _tipIsWhole)) {
        setToolTip(text());
        _tipIsWhole = true;
    } else if (!cut && _tipIsWhole) {
        setToolTip(QString());
        _tipIsWhole = false;
    }
}

void TableCellText::paintEvent(QPaintEvent *event)
{
    const QString &cut = cutText();
    if (!_isCut && !paintsItsOwnLine()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The colour the style would give the text: the palette's, which style sheets set.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QString &shown = _isCut ? cut : text();
    if (layoutDirection() != Qt::LeftToRight || !LaidOutLine::canHold(shown)) {
        painter.drawText(
            contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
        return;
    }
    _line.paint(painter, QRectF(contentsRect()),
        QStyle::visualAlignment(Qt::LeftToRight, alignment()), shown);
}
