/*
 * Draws the outlined box of a log entry behind the contents that callers add to row(); setColors
 * stores the colours and asks for the repaint in which paintEvent uses them.
 */
#include "presentation/common/audit/log_entry_box.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kLogEntryPadding = 12;
constexpr qreal kEntryRadius = 8;

} // namespace

LogEntryBox::LogEntryBox(QWidget *parent)
    : QWidget(parent)
    , _row(new QHBoxLayout(this))
    , _border(ui::withAlpha(ui::theme().colors.outlineVariant, 0.5))
{
    _row->setContentsMargins(
        kLogEntryPadding, kLogEntryPadding, kLogEntryPadding, kLogEntryPadding);
    _row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
}

void LogEntryBox::setColors(const QColor &border, const QColor &fill)
{
    _border = border;
    _fill = fill;
    update();
}

void LogEntryBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_border, 1));
    painter.setBrush(_fill.isValid() ? QBrush(_fill) : Qt::NoBrush);
    // Half a pixel inwards, the 1-pixel outline lies wholly inside contentsRect(). That rect
    // leaves out the widget's vertical margins, which stay as a gap between entries.
    const QRectF box = QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, kEntryRadius, kEntryRadius);
}
