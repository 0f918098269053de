/*
 * Decides how a refund travels and how much it may be, comparing money in whole cents.
 */
#include "presentation/common/payments/refund_rules.h"

#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include "document_figures/document_figures.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using documentfigures::toCents;

// A QuickBooks gateway with equal ids is record-only; another gateway with a QuickBooks id has its
// charge refunded; the rest use the payments route.
RefundRoute refundRouteOf(const Payment &payment)
{
    const bool viaQuickBooks = payment.gateway.value_or(QString()).toLower() == u"quickbooks";
    const QString quickBooksId = payment.quickbooksPaymentId.value_or(QString());
    if (viaQuickBooks && payment.quickbooksPaymentId
        && payment.transactionId == payment.quickbooksPaymentId)
        return RefundRoute::recordOnly;
    if (!quickBooksId.isEmpty() && !viaQuickBooks)
        return RefundRoute::quickBooksCharge;
    return RefundRoute::payments;
}

// Never negative: 50.00 paid and 50.00 refunded gives 0, which refundAmountFromText then rejects
// for any text.
qint64 refundCeilingCents(const Payment &payment)
{
    return std::max<qint64>(
        0, toCents(std::fabs(payment.amount)) - toCents(std::fabs(payment.refundedAmount)));
}

// With a ceiling of 10000, "100.00" passes and "100.01", being 10001 cents, gives none.
std::optional<double> refundAmountFromText(const QString &text, qint64 ceilingCents)
{
    const qint64 cents = toCents(CurrencyInputFormatter::parse(text));
    if (cents < 1 || cents > ceilingCents)
        return std::nullopt;
    return double(cents) / 100;
}
