/*
 * Draws a button as a flat schedule cell, with the content laid out by its own layout and only the
 * tint, grid lines and dot painted here; the setters store a value and schedule a repaint.
 */
#include "presentation/features/team/members_schedule/schedule_cell.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kOverrideDot = 6;

} // namespace

ScheduleCell::ScheduleCell(QWidget *parent)
    : QAbstractButton(parent)
    , _lines(new QVBoxLayout(this))
{
    const ui::Theme &theme = ui::theme();
    _lines->setContentsMargins(
        theme.spacing.xs, theme.spacing.xs, theme.spacing.xs, theme.spacing.xs);
    _lines->setSpacing(theme.spacing.xxs);
    setFocusPolicy(Qt::NoFocus);
}

void ScheduleCell::setFill(const QColor &fill)
{
    _fill = fill;
    update();
}

void ScheduleCell::setDot(bool dot)
{
    _dot = dot;
    update();
}

// The fill comes first so that the lines and dot stay on top of it. Only the left and bottom edges
// are drawn, so neighbouring cells do not double their shared line.
void ScheduleCell::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_fill.isValid())
        painter.fillRect(rect(), _fill);
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    painter.drawLine(rect().topLeft(), rect().bottomLeft());
    if (_dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.tertiary);
        painter.drawEllipse(QRect(width() - kOverrideDot - theme.spacing.xs, theme.spacing.xs,
            kOverrideDot, kOverrideDot));
    }
}
