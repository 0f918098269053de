/*
 * Lays stat widgets out in a wrapping flow and paints a rounded surface behind them. Each resize
 * sets the children's width cap anew, which is how the number per line follows the card's width.
 */
#include "presentation/common/widgets/cards/stats_summary_card.h"

#include "ui/flow_layout.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kStatsCardSpace = 16;
constexpr int kStatsGap = 12;
constexpr int kStatsRowGap = 16;
constexpr int kStatsWideWidth = 600;

} // namespace

int statsChildMaxWidth(int width)
{
    if (width >= kStatsWideWidth)
        return width;
    // The gap between two items is taken off before halving: 400 gives (400 - 12) / 2 = 194.
    // Widths below the gap give 0, not a negative maximum.
    return qMax(0, (width - kStatsGap) / 2);
}

StatsSummaryCard::StatsSummaryCard(QList<QWidget *> children, QWidget *parent)
    : QWidget(parent)
    , _children(std::move(children))
    , _flow(new QWidget(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(ui::theme().spacing.xxs * kStatsCardSpace,
        ui::theme().spacing.xxs * kStatsCardSpace, ui::theme().spacing.xxs * kStatsCardSpace,
        ui::theme().spacing.xxs * kStatsCardSpace);
    outer->addWidget(_flow);
    auto *flow = new ui::FlowLayout(_flow, kStatsGap);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setRowSpacing(kStatsRowGap);
    flow->setSpreadAround(true);
    for (QWidget *child : _children)
        flow->addWidget(child);
}

void StatsSummaryCard::resizeEvent(QResizeEvent *event)
{
    // A card 500 wide leaves 500 - 64 = 436, so each child is capped at 212. The list holds plain
    // pointers: children must be non-null and outlive the last resize.
    const int available = width() - 4 * kStatsCardSpace;
    for (QWidget *child : _children)
        child->setMaximumWidth(statsChildMaxWidth(available));
    QWidget::resizeEvent(event);
}

void StatsSummaryCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme().colors.surfaceContainerLow);
    painter.drawRoundedRect(QRectF(rect()).adjusted(kStatsCardSpace, kStatsCardSpace,
                                -kStatsCardSpace, -kStatsCardSpace),
        radius, radius);
}
