/*
 * Copies the company's rates and the party into standard library types, lets
 * documentfigures::partyRateIndex choose, and turns the chosen position back into a TaxRate.
 */
#include "data/models/billing/party_tax_rate.h"

#include "document_figures/tax_rate_choice.h"

std::optional<TaxRate> partyTaxRate(const QList<TaxRate> &rates, const TaxParty &party)
{
    // One entry for each rate, in the same order and with inactive ones included; skipping any
    // would make the returned index point at another rate.
    std::vector<documentfigures::RateEntry> entries;
    for (const TaxRate &rate : rates)
        entries.push_back({ .id = rate.id.toStdString(),
            .state = rate.state.value_or(QString()).toStdString(),
            .active = rate.isActive });
    documentfigures::RateParty read;
    if (party.accountRateId)
        read.accountRateId = party.accountRateId->toStdString();
    for (const QString &state : party.states)
        read.states.push_back(state.toStdString());
    if (party.defaultRateId)
        read.defaultRateId = party.defaultRateId->toStdString();
    const std::optional<std::size_t> index = documentfigures::partyRateIndex(entries, read);
    return index ? std::optional(rates.at(qsizetype(*index))) : std::nullopt;
}
