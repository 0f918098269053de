/*
 * Checks the names of client types and dealer types in English and Portuguese. Two helper
 * functions wrap the differing label functions into callables of one signature, so a single table
 * and a single test body serve both enums.
 */
#include "data/labels/client_labels.h"

#include "l10n/app_localizations.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ClientLabelCase {
    const char *name;
    // Takes the catalogue at call time, which lets one row be asked for its label in both
    // languages.
    testsupport::CaseCall<QString(const AppLocalizations &)> label;
    QString english;
    QString portuguese;
};

class ClientLabels : public testing::TestWithParam<ClientLabelCase> { };

TEST_P(ClientLabels, ShowEachKindInTheUsersLanguage)
{
    EXPECT_EQ(GetParam().label(AppLocalizations(u"en"_s)), GetParam().english);
    EXPECT_EQ(GetParam().label(AppLocalizations(u"pt"_s)), GetParam().portuguese);
}

ClientLabelCase clientTypeCase(
    const char *name, ClientType type, QString english, QString portuguese)
{
    // The type is captured by value because the callable is kept in the test table and runs long
    // after this function has returned.
    return { name, [type](const AppLocalizations &l10n) { return clientTypeLabel(type, l10n); },
        english, portuguese };
}

ClientLabelCase dealerTypeCase(
    const char *name, DealerType type, QString english, QString portuguese)
{
    return { name, [type](const AppLocalizations &l10n) { return dealerTypeLabel(type, l10n); },
        english, portuguese };
}

// Case names must be unique within an instantiation, so the dealer type Dealer is listed as
// tradeDealer beside the client type dealer.
INSTANTIATE_TEST_SUITE_P(Labels, ClientLabels,
    testing::Values(clientTypeCase("dealer", ClientType::Dealer, u"Dealer"_s, u"Revendedor"_s),
        clientTypeCase("customer", ClientType::Customer, u"Customer"_s, u"Cliente"_s),
        dealerTypeCase("contractor", DealerType::Contractor, u"Contractor"_s, u"Empreiteiro"_s),
        dealerTypeCase("tradeDealer", DealerType::Dealer, u"Dealer"_s, u"Revendedor"_s),
        dealerTypeCase("designer", DealerType::Designer, u"Designer"_s, u"Designer"_s),
        dealerTypeCase("other", DealerType::Other, u"Other"_s, u"Outro"_s)),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
