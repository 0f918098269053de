/*
 * Judges whether a deposit request has usable recipients and filters one address out of the
 * copies, with no state of its own.
 */
#include "presentation/features/orders/order_page/order_email_rules.h"

#include "core/utils/email_address.h"

// The first failure is the one reported, so a malformed address hides a malformed copy.
DepositRequestProblem depositRequestProblem(const QString &address, const QStringList &copies)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() && copies.isEmpty())
        return DepositRequestProblem::NoRecipient;
    // An empty address gets here only when there are copies, and is not checked for form.
    if (!trimmed.isEmpty() && !looksLikeEmailAddress(trimmed))
        return DepositRequestProblem::MalformedAddress;
    for (const QString &copy : copies) {
        if (!looksLikeEmailAddress(copy.trimmed()))
            return DepositRequestProblem::MalformedCopy;
    }
    return DepositRequestProblem::None;
}

QStringList copiesWithout(const QStringList &copies, const QString &address)
{
    QStringList kept;
    for (const QString &copy : copies) {
        if (copy.compare(address.trimmed(), Qt::CaseInsensitive) != 0)
            kept << copy;
    }
    return kept;
}
