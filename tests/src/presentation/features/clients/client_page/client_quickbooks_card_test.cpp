/*
 * Checks which QuickBooks actions a client is offered and which page its link opens. The offer
 * depends on the client's customer id and sync status together with the company's connection, the
 * address on the id and the connection's environment. Both are worked out from plain values, with
 * no card drawn.
 */
#include "presentation/features/clients/client_page/client_quickbooks_card.h"

#include "core/utils/quickbooks_url.h"
#include "data/models/accounting/quickbooks_connection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientquickbookscardtest {

struct OfferCase {
    const char *name;
    std::optional<QString> customerId;
    std::optional<QString> syncStatus;
    std::optional<bool> connectionActive; // none: no connection
    ClientQuickBooksOffer offer;
};

class QuickBooksOffer : public testing::TestWithParam<OfferCase> { };

TEST_P(QuickBooksOffer, FollowsTheLinkAndTheConnection)
{
    Client client;
    client.quickbooksCustomerId = GetParam().customerId;
    client.quickbooksSyncStatus = GetParam().syncStatus;
    std::optional<QuickBooksConnection> connection;
    // Tests whether a value is present, not whether it is true: false still creates a connection,
    // only an inactive one, while none leaves the client without any.
    if (GetParam().connectionActive) {
        connection = QuickBooksConnection {};
        connection->isActive = *GetParam().connectionActive;
    }
    EXPECT_EQ(clientQuickBooksOffer(client, connection), GetParam().offer);
}

// With a status the main action is "sync_all" and "open" moves to the head of the list; without
// one, on an inactive connection, "open" is the main action and "sync_all" isn't offered. Unlinked
// clients get no actions, whether or not a connection exists.
INSTANTIATE_TEST_SUITE_P(Clients, QuickBooksOffer,
    testing::Values(
        // Linked on an inactive connection without a status: only the page can be opened.
        OfferCase { "linked_inactive", u"58"_s, std::nullopt, false,
            { true, false, u"open"_s, { u"sync_client"_s, u"import_history"_s, u"unlink"_s } } },
        OfferCase { "linked_with_status", u"58"_s, u"synced"_s, false,
            { true, true, u"sync_all"_s,
                { u"open"_s, u"sync_client"_s, u"import_history"_s, u"unlink"_s } } },
        OfferCase { "unlinked_active", std::nullopt, std::nullopt, true, { false, true, {}, {} } },
        OfferCase { "unlinked_without_connection", std::nullopt, std::nullopt, std::nullopt,
            { false, false, {}, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuickBooksPage, OpensTheAppOfTheConnectionsEnvironment)
{
    QuickBooksConnection sandbox;
    sandbox.environment = u"sandbox"_s;
    EXPECT_EQ(clientQuickBooksPage(u"58"_s, sandbox),
        quickBooksAppUrl(u"customerdetail?nameId=58"_s, true));
    EXPECT_EQ(clientQuickBooksPage(u"58"_s, std::nullopt),
        quickBooksAppUrl(u"customerdetail?nameId=58"_s, false));
    // Both expected addresses above come from quickBooksAppUrl, so they would still match if it
    // ignored the environment. This line makes sure that the two really differ.
    EXPECT_NE(clientQuickBooksPage(u"58"_s, sandbox), clientQuickBooksPage(u"58"_s, std::nullopt));
}

} // namespace clientquickbookscardtest
