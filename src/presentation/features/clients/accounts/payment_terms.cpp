/*
 * Works out new lists of payment terms from given ones, leaving the list passed in as it was.
 */
#include "presentation/features/clients/accounts/payment_terms.h"

QStringList paymentTermChoices(const QStringList &options, const QString &current)
{
    QStringList choices = options;
    const QString term = current.trimmed();
    if (!term.isEmpty() && !choices.contains(term))
        choices.append(term);
    return choices;
}

std::optional<QStringList> withPaymentTerm(const QStringList &terms, const QString &typed)
{
    // Typed " net 45 " becomes "NET 45" before the search for a duplicate.
    const QString term = typed.trimmed().toUpper();
    if (term.isEmpty() || terms.contains(term))
        return std::nullopt;
    QStringList added = terms;
    added.append(term);
    return added;
}
