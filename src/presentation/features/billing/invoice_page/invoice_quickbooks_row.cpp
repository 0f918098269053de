/*
 * Lays out the sync badge and a sync icon on one line and, for an invoice already synced, the view
 * and pull buttons on a second. The row itself keeps only whether a sync runs, so a new state
 * needs a new row. All clicks leave as signals: the buttons' are connected straight through, and a
 * tap elsewhere is turned into one by the mouse handler.
 */
#include "presentation/features/billing/invoice_page/invoice_quickbooks_row.h"

#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InvoiceQuickBooksRow::InvoiceQuickBooksRow(const Invoice &invoice, InvoiceQuickBooksBusy busy,
    const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _syncing(busy.syncing)
{
    setObjectName(u"invoiceQuickBooksRow"_s);
    if (!busy.syncing)
        setCursor(Qt::PointingHandCursor);
    // The status and its sync mark on one line, the buttons on a line of their own below, so
    // that a narrow page keeps them all in view.
    QVBoxLayout *column = ui::column(this, ui::theme().spacing.xs);
    // Built without a parent: adding it to the column below hands the layout and its widgets to
    // this row.
    QHBoxLayout *row = ui::row(nullptr, ui::theme().spacing.sm);
    row->addWidget(new QuickBooksSyncRow(invoice.quickbooksSyncStatus.value_or(QString()),
                       invoice.quickbooksLastSyncedAt, busy.syncing),
        1);
    auto *sync = new QLabel;
    keepAccentIcon(sync, u"sync"_s, 20, ui::theme().colors.primary);
    row->addWidget(sync);
    column->addLayout(row);
    // Nothing to view or pull before the first sync, so neither button is made.
    if (!invoice.isSyncedToQuickBooks())
        return;
    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons, ui::theme().spacing.xs);
    auto *view = new ui::Button(texts::viewOnQuickbooks(l10n), ui::Button::Variant::Text);
    view->setObjectName(u"invoiceViewOnQuickBooks"_s);
    view->setIconName(u"open_in_new"_s);
    connect(view, &ui::Button::clicked, this, &InvoiceQuickBooksRow::viewRequested);
    flow->addWidget(view);
    auto *pull = new ui::Button(texts::pullPaymentFromQuickbooks(l10n), ui::Button::Variant::Text);
    pull->setObjectName(u"invoicePullFromQuickBooks"_s);
    pull->setIconName(u"download"_s);
    // A running pull covers the button's icon with a spinner and disables the button, so that no
    // second pull starts from here. The view button stays usable.
    if (busy.pulling) {
        auto *spinner = new ui::CircularProgress(pull);
        spinner->setDiameter(16);
        spinner->setStrokeWidth(2);
        pull->setIconCover(spinner);
        pull->setEnabled(false);
    }
    connect(pull, &ui::Button::clicked, this, &InvoiceQuickBooksRow::pullRequested);
    flow->addWidget(pull);
    column->addWidget(buttons);
}

void InvoiceQuickBooksRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must fall inside the row, so a press dragged off it before letting go counts as
    // no tap.
    const bool tapped = event->button() == Qt::LeftButton && !_syncing
        && rect().contains(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
    // Last: the sync it asks for rebuilds the header, this row with it.
    if (tapped)
        emit syncRequested();
}
