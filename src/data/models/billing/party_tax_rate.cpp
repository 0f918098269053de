#include "data/models/billing/party_tax_rate.h"

#include <functional>

namespace {

std::optional<TaxRate> activeRate(
    const QList<TaxRate> &rates, const std::function<bool(const TaxRate &)> &fits)
{
    for (const TaxRate &rate : rates) {
        if (rate.isActive && fits(rate))
            return rate;
    }
    return std::nullopt;
}

} // namespace

std::optional<TaxRate> partyTaxRate(const QList<TaxRate> &rates, const TaxParty &party)
{
    if (party.accountRateId) {
        if (auto named = activeRate(
                rates, [&](const TaxRate &rate) { return rate.id == *party.accountRateId; }))
            return named;
    }
    for (const QString &state : party.states) {
        const QString code = state.trimmed();
        if (code.isEmpty())
            continue;
        if (auto ofState = activeRate(rates, [&](const TaxRate &rate) {
                return rate.state && rate.state->trimmed().compare(code, Qt::CaseInsensitive) == 0;
            }))
            return ofState;
    }
    if (party.defaultRateId)
        return activeRate(
            rates, [&](const TaxRate &rate) { return rate.id == *party.defaultRateId; });
    return std::nullopt;
}
