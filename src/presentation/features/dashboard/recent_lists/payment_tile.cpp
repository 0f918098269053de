/*
 * Lays out one payment as a row of status icon, text lines and amount. statusColor() gives a
 * single colour that both the icon and the amount use, so the two agree. The text lines vary with
 * the data: the project badge and the client appear only when present, while the payment method
 * and the date are there for each payment. The constructor does all the building, and
 * mouseReleaseEvent() passes a click on to the handler.
 */
#include "presentation/features/dashboard/recent_lists/payment_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaymentIconBox = 32;
constexpr int kPaymentIconSize = 18;

} // namespace

QColor PaymentTile::statusColor(PaymentStatus status)
{
    // There is no default case, so a compiler can warn when a new status is not handled; the
    // return after the switch covers values outside the enumerators.
    switch (status) {
    case PaymentStatus::Completed:
        return argb(fixedcolors::kGreen500);
    case PaymentStatus::Pending:
        return argb(fixedcolors::kAmber500);
    case PaymentStatus::Failed:
    case PaymentStatus::Refunded:
    case PaymentStatus::PartiallyRefunded:
        return argb(fixedcolors::kRed500);
    }
    return argb(fixedcolors::kRed500);
}

PaymentTile::PaymentTile(const Payment &payment, bool amountsShown,
    const CurrencyFormatContext &money, const QString &language, std::function<void()> onTap,
    QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"paymentTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    const QColor color = statusColor(payment.status);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.md);
    auto *icon = new QLabel;
    icon->setFixedSize(kPaymentIconBox, kPaymentIconBox);
    icon->setAlignment(Qt::AlignCenter);
    // Only the colour tells the statuses other than completed apart: a pending payment gets the
    // clock-like "schedule" icon in amber, a failed or refunded one the same icon in red.
    icon->setPixmap(
        ui::icon(payment.status == PaymentStatus::Completed ? u"check"_s : u"schedule"_s, color,
            kPaymentIconSize)
            .pixmap(kPaymentIconSize, kPaymentIconSize));
    row->addWidget(icon, 0, Qt::AlignTop);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    if (payment.projectCode && !payment.projectCode->isEmpty())
        lines->addWidget(new ProjectCodeBadge(*payment.projectCode), 0, Qt::AlignLeft);
    const bool hasClient = payment.clientName && !payment.clientName->isEmpty();
    if (hasClient)
        lines->addWidget(dashboardTileLine(*payment.clientName, true));
    // Without a client the payment method takes over the leading line's style, so each tile has
    // one such line.
    lines->addWidget(dashboardTileLine(payment.paymentMethod, !hasClient));
    // The skeleton names the fields, and the language decides their order and spelling. Converting
    // to local time first can move the day: 23:30 UTC on 3 March shows as 4 March at UTC+2.
    auto *date = dashboardTileLine(
        icutext::formatSkeleton(language, u"MMMd"_s, payment.paymentDate.toLocal().toQDateTime()),
        false);
    date->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(date);
    lines->addWidget(date);
    row->addLayout(lines, 1);

    // The label exists even when amounts are hidden, so the column and its status colour stay in
    // place.
    auto *amount = dashboardTileLine(amountsShown
            ? money.formatIn(payment.currency.value_or(QString()), payment.amount)
            : u"***"_s,
        true);
    amount->setObjectName(u"paymentTileAmount"_s);
    keepAccentText(amount, color);
    row->addWidget(amount, 0, Qt::AlignTop);
}

void PaymentTile::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is relative to the tile, as rect() is, so a release outside it is not a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
