/*
 * Checks the plain functions behind the client page's address, facts and map link without building
 * a widget. Table cases fill a fresh Client, pass it to the function and compare the English text
 * it returns. The case names become test name suffixes, so within a suite they must be unique and
 * hold only letters, digits and underscores.
 */
#include "presentation/common/clients/client_place.h"
#include "presentation/features/clients/client_page/client_additional_info_card.h"
#include "presentation/features/clients/client_page/client_address_card.h"
#include "presentation/features/clients/client_page/client_map_card.h"

#include "core/utils/time/date_time.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include "support/case_call.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace clientaddressinfotest {

// Builds a time on 4 March 2026 in the machine's own zone, so that 14:05 reads back as 14:05
// wherever the tests run. Milliseconds times 1000 give the microseconds DateTime takes.
DateTime localTime(int hour, int minute)
{
    const QDateTime at(QDate(2026, 3, 4), QTime(hour, minute));
    return DateTime::fromMicrosecondsSinceEpoch(at.toMSecsSinceEpoch() * 1000, false);
}

// The day count alone picks the wording; at lends only its clock time. The same fixed date
// therefore reads as Today with days 0 and as Yesterday with days 1.
struct ActivityCase {
    const char *name;
    qint64 days;
    std::optional<DateTime> at;
    const char *text;
};

class LastActivity : public testing::TestWithParam<ActivityCase> { };

TEST_P(LastActivity, ReadsAsAClockTimeWithinADayAndAsDaysOtherwise)
{
    const ActivityCase &c = GetParam();
    EXPECT_EQ(
        clientLastActivityText(AppLocalizations(u"en"_s), c.days, c.at), QString::fromUtf8(c.text));
}

// A count of -1 reads as Yesterday, and from 2 days on the time is ignored. Today needs a time: 0
// days without one falls back to "0 days ago".
INSTANTIATE_TEST_SUITE_P(Clients, LastActivity,
    testing::Values(ActivityCase { "today", 0, localTime(14, 5), "Today at 14:05" },
        ActivityCase { "yesterday", 1, localTime(14, 5), "Yesterday at 14:05" },
        ActivityCase { "aheadOfTheClockIsYesterday", -1, localTime(9, 3), "Yesterday at 09:03" },
        ActivityCase { "twoDaysIgnoreTheTime", 2, localTime(14, 5), "2 days ago" },
        ActivityCase { "todayWithoutATime", 0, std::nullopt, "0 days ago" },
        ActivityCase { "longAgo", 12, std::nullopt, "12 days ago" }),
    [](const auto &info) { return std::string(info.param.name); });

// fill changes a Client that has nothing but a name, and facts lists every expected line as
// "label: value".
struct FactsCase {
    const char *name;
    testsupport::CaseCall<void(Client &)> fill;
    QStringList facts;
};

class AdditionalFacts : public testing::TestWithParam<FactsCase> { };

TEST_P(AdditionalFacts, ListOnlyWhatTheClientHasInTheirOrder)
{
    const FactsCase &c = GetParam();
    Client client;
    client.name = u"Blue Oak"_s;
    c.fill(client);
    QStringList shown;
    for (const ClientInfoFact &fact : clientInfoFacts(AppLocalizations(u"en"_s), client))
        shown.append(fact.label + u": "_s + fact.value);
    EXPECT_EQ(shown, c.facts);
}

// An untouched Client already counts as a Customer, so the type fact appears in every case. A
// source is recognised by its stored text (trade_show) or its name (walkIn), and otherwise shown
// as it is. The last case sets updatedAt before createdAt, yet Created at comes first: the order
// belongs to the function.
INSTANTIATE_TEST_SUITE_P(Clients, AdditionalFacts,
    testing::Values(FactsCase { "kindAlone", [](Client &) {}, { u"Client Type: Customer"_s } },
        FactsCase { "dealerOfAKnownKind",
            [](Client &client) {
                client.type = ClientType::Dealer;
                client.dealerType = DealerType::Designer;
            },
            { QString::fromUtf8("Client Type: Dealer · Designer") } },
        FactsCase { "dealerOfNoKnownKind", [](Client &client) { client.type = ClientType::Dealer; },
            { u"Client Type: Dealer"_s } },
        FactsCase { "sourceByItsStoredText",
            [](Client &client) { client.source = u"trade_show"_s; },
            { u"Client Type: Customer"_s, u"Client Source: Trade Show"_s } },
        FactsCase { "sourceByItsName", [](Client &client) { client.source = u"walkIn"_s; },
            { u"Client Type: Customer"_s, u"Client Source: Walk-in"_s } },
        FactsCase { "unknownSourceAsStored",
            [](Client &client) { client.source = u"Radio spot"_s; },
            { u"Client Type: Customer"_s, u"Client Source: Radio spot"_s } },
        FactsCase { "everyFactInOrder",
            [](Client &client) {
                client.salesperson = u"Ana Lima"_s;
                // The hours differ but don't show, as these facts print the date alone, month
                // first.
                client.updatedAt = localTime(10, 0);
                client.createdAt = localTime(9, 0);
                client.daysSinceLastActivity = 12;
            },
            { u"Client Type: Customer"_s, u"Salesperson: Ana Lima"_s, u"Created at: 03/04/2026"_s,
                u"Updated at: 03/04/2026"_s, u"Last activity: 12 days ago"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// shown and lines are checked apart, because the text can be non-empty for a client that counts as
// having no address.
struct AddressCase {
    const char *name;
    testsupport::CaseCall<void(Client &)> fill;
    bool shown;
    QString lines;
};

class ClientAddress : public testing::TestWithParam<AddressCase> { };

TEST_P(ClientAddress, StandsOneStoredPartALine)
{
    const AddressCase &c = GetParam();
    Client client;
    c.fill(client);
    EXPECT_EQ(clientHasAddress(client), c.shown);
    EXPECT_EQ(clientAddressText(client), c.lines);
}

// City and state share a line, joined by a comma; without a city the state stands alone as "TX",
// with no stray comma. Zip code and country still give "78701\nUS" while clientHasAddress is
// false, so the text being non-empty can't replace that check.
INSTANTIATE_TEST_SUITE_P(Clients, ClientAddress,
    testing::Values(AddressCase { "cityAlone", [](Client &client) { client.city = u"Austin"_s; },
                        true, u"Austin"_s },
        AddressCase { "everyPart",
            [](Client &client) {
                client.address = u"12 Oak St"_s;
                client.addressLine2 = u"Suite 4"_s;
                client.city = u"Austin"_s;
                client.state = u"TX"_s;
                client.zipCode = u"78701"_s;
                client.country = u"US"_s;
            },
            true, u"12 Oak St\nSuite 4\nAustin, TX\n78701\nUS"_s },
        AddressCase { "streetAndStateWithoutCity",
            [](Client &client) {
                client.address = u"12 Oak St"_s;
                client.state = u"TX"_s;
            },
            true, u"12 Oak St\nTX"_s },
        AddressCase { "neitherStreetNorCity",
            [](Client &client) {
                client.zipCode = u"78701"_s;
                client.country = u"US"_s;
            },
            false, u"78701\nUS"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientAddressCopy, PrefersTheFormattedAddressToTheComposedLines)
{
    Client client;
    client.address = u"12 Oak St"_s;
    client.city = u"Austin"_s;
    // Without a formatted address the copy falls back to the composed lines, line break included.
    EXPECT_EQ(clientAddressCopyText(client), u"12 Oak St\nAustin"_s);
    client.formattedAddress = u"12 Oak St, Austin, TX 78701, USA"_s;
    EXPECT_EQ(clientAddressCopyText(client), u"12 Oak St, Austin, TX 78701, USA"_s);
}

TEST(ClientMapLink, WritesEachCoordinateInItsShortestExactForm)
{
    Client client;
    client.latitude = 30.0;
    client.longitude = -97.7431;
    EXPECT_EQ(QUrlQuery(clientMapLink(client)).queryItemValue(u"query"_s), u"30.0,-97.7431"_s);
    // The sum is not exactly 0.3 as a double. Its shortest form that reads back to the same value
    // needs 17 digits, which a fixed, smaller precision would cut off.
    client.latitude = 0.1 + 0.2;
    EXPECT_EQ(QUrlQuery(clientMapLink(client)).queryItemValue(u"query"_s),
        u"0.30000000000000004,-97.7431"_s);
}

} // namespace clientaddressinfotest
