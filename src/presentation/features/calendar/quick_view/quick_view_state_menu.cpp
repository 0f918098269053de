/*
 * Works out which state changes the quick view offers for an activity and paints the chip that
 * shows its state. The list depends on nothing but the activity and the state passed in, and the
 * chip knows nothing of the actions, just whether it has a menu. That flag, set at construction,
 * drives the chip's enabled state, focus, width and arrow alike.
 */
#include "presentation/features/calendar/quick_view/quick_view_state_menu.h"

#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kStateChipRadius = 4;
constexpr qreal kStateTint = 0.15;
constexpr int kStateArrow = 16;

} // namespace

QList<QuickStateAction> quickStateActions(
    const ScheduledActivity &activity, ActivityCurrentState state)
{
    const bool open
        = state != ActivityCurrentState::Completed && state != ActivityCurrentState::Cancelled;
    QList<QuickStateAction> actions;
    // The two tests on typeTracksTime exclude each other, so Complete is listed at most once. A
    // confirmed activity whose type tracks time gives Unconfirm, Complete and, if
    // canToggleConfirmation() holds, Cancel.
    if (open && !activity.typeTracksTime)
        actions.append(QuickStateAction::Complete);
    if (state == ActivityCurrentState::Unconfirmed)
        actions.append(QuickStateAction::Confirm);
    if (state == ActivityCurrentState::Confirmed)
        actions.append(QuickStateAction::Unconfirm);
    if (open && activity.typeTracksTime)
        actions.append(QuickStateAction::Complete);
    if (activity.canToggleConfirmation())
        actions.append(QuickStateAction::Cancel);
    return actions;
}

QuickViewStateChip::QuickViewStateChip(
    const QString &label, const QColor &color, bool menu, QWidget *parent)
    : QAbstractButton(parent)
    , _color(color)
    , _menu(menu)
{
    setText(label);
    setAccessibleName(label);
    // A disabled button emits no clicks, so a chip without a menu is a plain label.
    setEnabled(menu);
    setCursor(menu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(menu ? Qt::StrongFocus : Qt::NoFocus);
    const ui::Theme &theme = ui::theme();
    setFont(theme.font(theme.text.labelMedium.withWeight(600)));
}

QSize QuickViewStateChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Must match the 8 px side insets and the arrow in paintEvent: a 50 px label asks for 66 px,
    // or 86 with a menu.
    const int arrow = _menu ? kStateArrow + 4 : 0;
    return { metrics.horizontalAdvance(text()) + 16 + arrow, metrics.height() + 8 };
}

void QuickViewStateChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = schedulechip::textColorOf(_color);
    painter.setPen(Qt::NoPen);
    // Focus doubles the tint from 0.15 to 0.30.
    painter.setBrush(ui::withAlpha(_color, hasFocus() ? kStateTint * 2 : kStateTint));
    painter.drawRoundedRect(rect(), kStateChipRadius, kStateChipRadius);
    const QRectF inside = QRectF(rect()).adjusted(8, 0, -8, 0);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (_menu)
        ui::paintIcon(painter,
            QRectF(inside.right() - kStateArrow, (height() - kStateArrow) / 2.0, kStateArrow,
                kStateArrow),
            u"arrow_drop_down"_s, ink);
}
