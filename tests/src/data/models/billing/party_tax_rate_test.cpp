/*
 * Checks which tax rate partyTaxRate picks from a company's list for a given party. The order is
 * the account's own rate, then a rate for one of the party's states, then the company default, and
 * no rate when none of these fits. Every case runs against the same four rates.
 */
#include "data/models/billing/party_tax_rate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Iowa 6 %, New York 8.875 %, a standard 5 % without a state, and an old Iowa rate switched off.
QList<TaxRate> companyRates()
{
    // The id doubles as the name, and a rate is active unless told otherwise.
    const auto rate
        = [](const char *id, double percent, std::optional<QString> state, bool active = true) {
              return TaxRate { .id = QString::fromLatin1(id),
                  .companyId = u"1"_s,
                  .name = QString::fromLatin1(id),
                  .taxPercentage = percent,
                  .state = std::move(state),
                  .isActive = active };
          };
    // The inactive Iowa rate stands first, so a search that ignored isActive would find it. The
    // active one is stored as "ia " so that matching has to ignore case and outer spaces.
    return { rate("old-ia", 5.5, u"IA"_s, false), rate("ny", 8.875, u"NY"_s),
        rate("standard", 5, std::nullopt), rate("ia", 6, u"ia "_s) };
}

struct PartyCase {
    const char *name;
    // States are tried in order: with "ia" before "NY" Iowa wins, although New York comes earlier
    // in the rate list. An empty state is passed over.
    TaxParty party;
    std::optional<QString> rate; // the id of the rate taken
};

class PartyTaxRates : public testing::TestWithParam<PartyCase> { };

TEST_P(PartyTaxRates, TakeTheAccountsRateElseTheStatesElseTheCompanys)
{
    const std::optional<TaxRate> taken = partyTaxRate(companyRates(), GetParam().party);
    EXPECT_EQ(taken ? std::optional(taken->id) : std::nullopt, GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Rates, PartyTaxRates,
    testing::Values(
        PartyCase { "theAccountsOwnRate",
            { .accountRateId = u"ny"_s, .states = { u"IA"_s }, .defaultRateId = u"standard"_s },
            u"ny"_s },
        PartyCase { "theAccountsStateInAnyCase", { .states = { u"ia"_s, u"NY"_s } }, u"ia"_s },
        PartyCase { "theClientsStateWhenTheAccountHasNone",
            { .states = { QString(), u"NY"_s }, .defaultRateId = u"standard"_s }, u"ny"_s },
        PartyCase { "anInactiveRateIsPassedOver",
            { .accountRateId = u"old-ia"_s, .defaultRateId = u"standard"_s }, u"standard"_s },
        PartyCase { "aStateWithoutARateTakesTheDefault",
            { .states = { u"TX"_s }, .defaultRateId = u"standard"_s }, u"standard"_s },
        PartyCase { "nothingApplies", { .states = { u"TX"_s } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
