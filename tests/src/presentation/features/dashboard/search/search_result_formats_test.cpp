#include "presentation/features/dashboard/search/global_search_provider.h"
#include "presentation/features/dashboard/search/search_result_formats.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace searchresultformatstest {

GlobalSearchItem itemOf(GlobalSearchResultType type, bool deleted = false)
{
    GlobalSearchItem item;
    item.id = u"42"_s;
    item.type = type;
    item.isDeleted = deleted;
    return item;
}

struct TargetCase {
    const char *name;
    GlobalSearchItem item;
    const char *location;
};

class SearchResultTarget : public testing::TestWithParam<TargetCase> { };

TEST_P(SearchResultTarget, LeadsToItsPage)
{
    EXPECT_EQ(searchResultLocation(GetParam().item), QString::fromLatin1(GetParam().location));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SearchResultTarget,
    testing::Values(
        TargetCase { "client", itemOf(GlobalSearchResultType::Client), "/clients/detail/42" },
        TargetCase {
            "activity", itemOf(GlobalSearchResultType::Activity), "/calendar?activityId=42" },
        TargetCase {
            "facilityOpensTheSettingsHome", itemOf(GlobalSearchResultType::Facility), "/settings" },
        TargetCase { "account", itemOf(GlobalSearchResultType::Account), "/accounts/detail/42" },
        TargetCase { "deletedOfAnyKindOpensTheTrash", itemOf(GlobalSearchResultType::Invoice, true),
            "/settings/trash" }),
    [](const auto &info) { return std::string(info.param.name); });

struct AmountCase {
    const char *name;
    std::optional<double> amount;
    std::optional<QString> currency;
    bool moneyShown;
    std::optional<QString> text;
};

class SearchResultAmount : public testing::TestWithParam<AmountCase> { };

TEST_P(SearchResultAmount, FollowsTheUsersMoneyRules)
{
    GlobalSearchItem item = itemOf(GlobalSearchResultType::Quote);
    item.amount = GetParam().amount;
    item.currency = GetParam().currency;
    const CurrencyFormatContext money { AppCurrency::fromCode(u"USD"_s),
        LocaleCode::parse(u"en-US"_s) };
    EXPECT_EQ(searchResultAmount(item, GetParam().moneyShown, money), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, SearchResultAmount,
    testing::Values(
        AmountCase { "hiddenEvenWithoutAmount", std::nullopt, std::nullopt, false, u"***"_s },
        AmountCase { "hiddenWithAmount", 12.5, u"USD"_s, false, u"***"_s },
        AmountCase { "noAmount", std::nullopt, std::nullopt, true, std::nullopt },
        AmountCase {
            "theUsersCurrencyWhenNoneIsGiven", 1234.5, std::nullopt, true, u"$1,234.50"_s },
        AmountCase { "theItemsOwnCurrency", 99.0, u"EUR"_s, true, u"€99.00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchResultDateText, TakesTheDeadlineFirstAndKeepsWhatIsNoDate)
{
    const AppLocalizations l10n(u"en"_s);
    GlobalSearchItem item = itemOf(GlobalSearchResultType::Project);
    item.date = u"2026-01-02"_s;
    item.deadline = u"2026-03-04"_s;
    EXPECT_EQ(searchResultDate(item, l10n), u"3/4/2026"_s);
    item.deadline = u"next week"_s;
    EXPECT_EQ(searchResultDate(item, l10n), u"next week"_s);
    EXPECT_EQ(searchResultDate(itemOf(GlobalSearchResultType::Client), l10n), std::nullopt);
}

Client clientOf(const char *name, std::optional<QString> phone, std::optional<QString> cell)
{
    Client client;
    client.id = QString::fromLatin1(name).toLower();
    client.name = QString::fromLatin1(name);
    client.accountName = u"Oak Group"_s;
    client.phone = phone;
    client.cell = cell;
    return client;
}

TEST(SearchClientFallback, FillsTheClientsOnlyWhenTheBackendFoundNone)
{
    const QList<Client> found { clientOf("Ana", u"555-1"_s, u"555-9"_s),
        clientOf("", u"555-2"_s, std::nullopt), clientOf("Bea", std::nullopt, u"555-3"_s) };
    const auto label = [](ClientType) { return u"Customer"_s; };
    const GlobalSearchResult merged = withClientFallback({}, found, label);
    ASSERT_EQ(merged.clients.size(), 2);
    EXPECT_EQ(merged.clients[0].title, u"Ana"_s);
    EXPECT_EQ(merged.clients[0].subtitle, u"Oak Group"_s);
    EXPECT_EQ(merged.clients[0].extra, u"Customer"_s);
    EXPECT_EQ(merged.clients[0].phone, u"555-1"_s);
    EXPECT_EQ(merged.clients[1].phone, u"555-3"_s);

    GlobalSearchResult backend;
    backend.clients.append(itemOf(GlobalSearchResultType::Client));
    EXPECT_EQ(withClientFallback(backend, found, label), backend);
}

} // namespace searchresultformatstest
