#pragma once

#include "data/models/quotes/order.h"

#include <QColor>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;
struct OrderPageFormats;

/// The order's name, its state and how far it is paid; the QuickBooks mark while QuickBooks is
/// connected (`explainQuickBooks` opens its explanation).
QWidget *orderHeaderCard(const Order &order, const AppLocalizations &l10n, bool quickBooksConnected,
    const std::function<void()> &explainQuickBooks);

/// The order's money: subtotal, discount, taxes, total, paid and the balance, and the payment
/// due day with its edit (none: not editable).
QWidget *orderFinancialCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &editDueDate);

/// Where the order comes from: its project (`openProject` opens it), seller, sale day, who made
/// it and when. None (a null widget) when neither a project, a seller, a creator nor a creation
/// time is known: a sale day alone brings no card.
QWidget *orderInformationCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &openProject);

/// How the source quote's card names and colours the quote's status: draft, sent, accepted,
/// rejected and expired by their names, any other status as it came, in grey.
struct SourceQuoteStatus {
    QString label;
    QColor color;
};
SourceQuoteStatus sourceQuoteStatus(const QString &status, const AppLocalizations &l10n);

/// The quote the order was made from, its total in the quote's own currency; a click opens it.
QWidget *orderSourceQuoteCard(const QuoteSummary &quote, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &open);

/// The invoices billed for the order, each opening its page, and "Generate Invoice" while
/// another may be raised.
QWidget *orderInvoicesCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const QString &)> &openInvoice,
    const std::function<void()> &generate);

/// The payments recorded on the order; `remove` asks before deleting one, `changed` runs after
/// a payment's page was left.
QWidget *orderPaymentsCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const PaymentRecord &)> &remove,
    const std::function<void()> &changed);
