/*
 * Lists the outstanding invoices of the chosen client, optionally narrowed to a project, each with
 * a button that reports its id to the owner. follow() sets whose invoices are watched, and every
 * change of that data runs render(), which rebuilds the rows from nothing. The widget hides itself
 * when there is no client or nothing to settle.
 */
#include "presentation/features/billing/quick_payment/receipt_open_invoices.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by follow() and render() so that the query being watched and the query being read are the
// same.
InvoicesQuery openInvoicesOf(
    const std::optional<QString> &client, const std::optional<QString> &project)
{
    return { .status = u"outstanding"_s, .clientId = client, .projectId = project };
}

} // namespace

ReceiptOpenInvoices::ReceiptOpenInvoices(state::Scope &scope, Settle settle, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _settle(std::move(settle))
    , _rows(ui::column(this, ui::theme().spacing.sm, {}))
{
    setObjectName(u"receiptOpenInvoices"_s);
    setVisible(false);
}

void ReceiptOpenInvoices::follow(std::optional<QString> clientId, std::optional<QString> projectId)
{
    _clientId = std::move(clientId);
    _projectId = std::move(projectId);
    // Drops the previous subscription first, so the former client's invoices no longer trigger a
    // render. Without a client none replaces it.
    _invoices = {};
    if (_clientId)
        _invoices = state::watch(_scope, invoicesProvider(openInvoicesOf(_clientId, _projectId)),
            this, [this](const auto &) { render(); });
    // Draws the current state at once instead of waiting for a change; with no client this is the
    // only call that clears the old rows.
    render();
}

void ReceiptOpenInvoices::render()
{
    while (QLayoutItem *item = _rows->takeAt(0)) {
        // Removing an item from the layout does not remove its widget, so each is deleted by hand.
        delete item->widget();
        delete item;
    }
    if (!_clientId) {
        setVisible(false);
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const InvoicesQuery query = openInvoicesOf(_clientId, _projectId);
    const auto invoices = _scope.read(invoicesProvider(query));
    // An error counts only when no load is running. During a retry the code goes on to the values
    // below, and the section hides if there are none.
    if (invoices.hasError() && !invoices.isLoading()) {
        auto *failure = new ui::InlineMessage;
        failure->setObjectName(u"receiptOpenInvoicesError"_s);
        failure->showError(texts::errorLoadingData(l10n), texts::retry(l10n));
        // Kept: the retry of a failed read.
        connect(failure, &ui::InlineMessage::actionTriggered, this,
            [this, query] { _scope.invalidate(invoicesProvider(query)); });
        _rows->addWidget(failure);
        setVisible(true);
        return;
    }
    const QList<Invoice> open = invoices.valueOr({});
    // An empty list hides the whole section, so the note never stands without invoices under it.
    setVisible(!open.isEmpty());
    if (open.isEmpty())
        return;
    auto *card = new ui::Card(ui::Card::Variant::Filled);
    QVBoxLayout *content = card->contentLayout();
    auto *note = new QLabel(texts::receiptOpenInvoices(l10n));
    note->setObjectName(u"receiptOpenInvoicesNote"_s);
    note->setWordWrap(true);
    content->addWidget(note);
    const InvoiceListFormats formats = invoiceListFormats(_scope);
    for (const Invoice &invoice : open) {
        auto *row = new QHBoxLayout;
        auto *line = new QLabel(texts::receiptOpenInvoiceLine(l10n, invoice.invoiceNumber,
            formats.invoiceAmount(invoice.balanceDue(), invoice.currency)));
        line->setObjectName(u"receiptOpenInvoice_"_s + invoice.id);
        line->setWordWrap(true);
        keepMutedText(line);
        row->addWidget(line, 1);
        auto *pay = new ui::Button(texts::recordPayment(l10n), ui::Button::Variant::Text);
        pay->setObjectName(u"receiptSettleInvoice_"_s + invoice.id);
        pay->setIconName(u"payment"_s);
        // The id is copied into the handler because the invoice belongs to a local list that is
        // gone by the time of a click.
        connect(pay, &ui::Button::clicked, this, [this, id = invoice.id] { _settle(id); });
        row->addWidget(pay);
        content->addLayout(row);
    }
    _rows->addWidget(card);
}
