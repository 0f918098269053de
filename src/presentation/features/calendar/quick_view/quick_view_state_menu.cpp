#include "presentation/features/calendar/quick_view/quick_view_state_menu.h"

#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/icon_view.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kStateChipRadius = 4;
constexpr qreal kStateTint = 0.15;

} // namespace

QList<QuickStateAction> quickStateActions(
    const ScheduledActivity &activity, ActivityCurrentState state)
{
    const bool open
        = state != ActivityCurrentState::Completed && state != ActivityCurrentState::Cancelled;
    QList<QuickStateAction> actions;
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
{
    const ui::Theme &theme = ui::theme();
    setText(label);
    setEnabled(menu);
    setCursor(menu ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(menu ? Qt::StrongFocus : Qt::NoFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(4);
    row->addWidget(rowText(label, theme.text.labelMedium.withWeight(600), color));
    if (menu)
        row->addWidget(new IconView(u"arrow_drop_down"_s, 16, color));
}

QSize QuickViewStateChip::sizeHint() const
{
    return layout()->sizeHint();
}

void QuickViewStateChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = _color;
    tint.setAlphaF(hasFocus() ? kStateTint * 2 : kStateTint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(rect(), kStateChipRadius, kStateChipRadius);
}
