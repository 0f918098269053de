/*
 * Builds the payment history card of an invoice. Each payment is turned into finished texts and a
 * colour first, so the widget that paints the rows needs neither the invoice nor the formats. An
 * empty list gets a note in place of the rows, while the header shows the count either way. What a
 * click does is left to the callbacks in the actions.
 */
#include "presentation/features/billing/invoice_page/invoice_payments_card.h"

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_page_parts.h"
#include "presentation/features/billing/invoice_page/invoice_payment_rows.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const ui::TextTheme &paymentsText()
{
    return ui::theme().text;
}

QString methodText(const Payment &payment, const AppLocalizations &l10n)
{
    const QString method = paymentMethodLabel(payment.paymentMethod, l10n);
    if (payment.gateway == u"quickbooks"_s)
        return texts::methodViaQuickbooks(l10n, method);
    return method;
}

// An applied deposit is tested first, so a payment with both flags set is marked as a deposit
// credit. A payment with neither flag gives an empty text, and its row then shows no mark.
QString depositMark(const Payment &payment, const AppLocalizations &l10n)
{
    if (payment.isAppliedDeposit)
        return texts::depositCreditLabel(l10n);
    if (payment.isDeposit)
        return texts::invoiceTypeDeposit(l10n);
    return {};
}

InvoicePaymentLine paymentLine(const Payment &payment, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n)
{
    const PaymentStatusLook look = paymentStatusLook(payment.status, l10n);
    // The method goes in twice: as stored, to pick the mark, and as a localized label, to be read.
    return { .id = payment.id,
        .method = payment.paymentMethod,
        .methodText = methodText(payment, l10n),
        .deposit = depositMark(payment, l10n),
        .date = formats.date(payment.paymentDate),
        .amount = formats.amount(payment.amount, invoice.currency),
        .status = look.pill,
        .statusColor = look.color };
}

QWidget *trailing(int count, const AppLocalizations &l10n, const std::function<void()> &record)
{
    auto *holder = new QWidget;
    QHBoxLayout *layout = ui::row(holder, ui::theme().spacing.sm);
    layout->addWidget(
        invoiceMutedText(QString::number(count), paymentsText().bodySmall, "invoicePaymentCount"));
    // An empty callback means that no payment can be recorded, so the button is left out rather
    // than disabled.
    if (record) {
        auto *button = new ui::IconButton(u"add_circle_outline"_s);
        button->setObjectName(u"invoiceHistoryRecordPayment"_s);
        button->setToolTip(texts::recordPayment(l10n));
        // The connection keeps its own copy of the callback and ends with the button, so the
        // reference passed in need not outlive this call.
        QObject::connect(button, &ui::IconButton::clicked, button, record);
        layout->addWidget(button);
    }
    return holder;
}

} // namespace

// The card is created without a parent, so the caller has to place it in a layout or otherwise
// take ownership of it.
QWidget *invoicePaymentsCard(const QList<Payment> &payments, const Invoice &invoice,
    const InvoicePageFormats &formats, const AppLocalizations &l10n, InvoicePaymentsActions actions)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    if (!payments.isEmpty()) {
        QList<InvoicePaymentLine> lines;
        lines.reserve(payments.size());
        for (const Payment &payment : payments)
            lines << paymentLine(payment, invoice, formats, l10n);
        column->addWidget(new InvoicePaymentRows(std::move(lines), actions.openPayment));
    } else {
        column->addWidget(invoiceEmptyNote(
            texts::noPaymentsRegistered(l10n), paymentsText().bodyMedium, "invoiceNoPayments"));
    }
    auto *card = new SectionCard({ .child = body,
        .title = texts::paymentHistory(l10n),
        .trailing = trailing(int(payments.size()), l10n, actions.recordPayment) });
    card->setObjectName(u"invoicePaymentsCard"_s);
    return card;
}
