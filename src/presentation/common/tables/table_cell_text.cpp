#include "presentation/common/tables/table_cell_text.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

void TableCellText::paintEvent(QPaintEvent *event)
{
    if (!paintsItsOwnLine()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The colour the style would give the text: the palette's, which style sheets set.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    _line.paint(painter, QRectF(contentsRect()),
        QStyle::visualAlignment(Qt::LeftToRight, alignment()), text());
}
