/*
 * Lays out one overdue invoice as a row: number over client name on the left, then the optional
 * amount and a pill with the days overdue. The row is filled once in the constructor and does not
 * follow later changes, so the card makes a new tile instead. A left click released on the tile
 * runs the handler it was given.
 */
#include "presentation/features/dashboard/recent_lists/invoice_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"
#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InvoiceTile::InvoiceTile(const Invoice &invoice, qint64 daysOverdue, bool amountsShown,
    const CurrencyFormatContext &money, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"invoiceTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.md);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(dashboardTileLine(u'#' + invoice.invoiceNumber, true));
    auto *client = new QLabel(invoice.clientName.value_or(u"—"_s));
    // Plain text keeps a client name that contains markup, such as "<b>", from being rendered as
    // rich text.
    client->setTextFormat(Qt::PlainText);
    client->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(client);
    lines->addWidget(client);
    row->addLayout(lines, 1);

    // Hidden amounts leave no label behind, so the text column takes the freed width.
    if (amountsShown) {
        auto *amount = dashboardTileLine(
            money.formatIn(invoice.currency, overdueInvoiceAmount(invoice)), true);
        amount->setObjectName(u"invoiceTileAmount"_s);
        keepAccentText(amount, argb(fixedcolors::kOrange500));
        row->addWidget(amount);
    }
    const QColor red = argb(fixedcolors::kRed500);
    // The pill takes functions instead of fixed colours; `red` is copied into them because they
    // may run after the constructor.
    auto *days = new PillLabel(
        [red] { return ui::withAlpha(red, 0.12); }, [red] { return readableAccent(red); });
    days->setObjectName(u"invoiceTileDays"_s);
    days->setText(QString::number(daysOverdue) + u'd');
    row->addWidget(days);
}

void InvoiceTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the tile before release does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
