/*
 * Turns one QuickBooks document row into what a list shows and offers: a type label, a detail
 * line, a web path and whether it can be imported. The functions keep no state, and the label and
 * the path each branch on `qbEntity` by themselves, so a new type needs a case in both.
 */
#include "presentation/common/quickbooks/quickbooks_only_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/payments/payment_sheet_parts.h"

#include <QDate>

using namespace Qt::StringLiterals;

QString qbOnlyEntityLabel(const AppLocalizations &l10n, const QbOnlyRow &row)
{
    if (row.qbEntity == u"Estimate")
        return texts::quote(l10n);
    if (row.qbEntity == u"SalesReceipt")
        return texts::qbOnlyEntitySalesReceipt(l10n);
    if (row.qbEntity == u"Payment")
        return texts::qbRecEntityPayment(l10n);
    return texts::invoice(l10n);
}

QString qbOnlyDocPath(const QbOnlyRow &row)
{
    // An unrecognised type keeps this default, matching the label's fallback: id 42 with type
    // Payment gives `recvpayment?txnId=42`, with an unknown type `invoice?txnId=42`.
    QString kind = u"invoice"_s;
    if (row.qbEntity == u"Estimate")
        kind = u"estimate"_s;
    else if (row.qbEntity == u"SalesReceipt")
        kind = u"salesreceipt"_s;
    else if (row.qbEntity == u"Payment")
        kind = u"recvpayment"_s;
    return kind + u"?txnId="_s + row.quickbooksId;
}

QString qbOnlyDetailLine(
    const AppLocalizations &l10n, const QbOnlyRow &row, const std::function<QString(double)> &money)
{
    QStringList pieces;
    // The first ten characters drop any time part: `2024-03-05T18:30:00` reads as 2024-03-05. A
    // missing date becomes an empty string, which is invalid and adds no piece.
    const QDate date = QDate::fromString(row.txnDate.value_or(QString()).left(10), Qt::ISODate);
    if (date.isValid())
        pieces.append(paymentDateText(l10n, u"yMd"_s, QDateTime(date, QTime(12, 0))));
    pieces.append(money(row.amount));
    if (row.voided)
        pieces.append(texts::qbCustomerDocsVoided(l10n));
    return pieces.join(u" · "_s);
}

bool qbOnlyImportable(const QbOnlyRow &row)
{
    return !row.inApp && !row.voided;
}
