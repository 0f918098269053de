/*
 * Drives the client's data sources against a running backend and checks the answers that depend on
 * stored state: who is signed in, what was already done, and what has expired. A test prepares
 * records with direct requests as the owner, calls a data source through `apiClient()`, and waits
 * for its task with `awaitTask`. `signIn` changes whose calls the data sources make, so its place
 * among the calls matters. The quote tests add helpers that create a quote on a new project, and
 * follow it through approval, acceptance and ordering.
 */
#include "live_client.h"
#include "stand_in_database.h"

#include "core/errors/app_exception.h"
#include "data/datasources/administration/api_token_datasource.h"
#include "data/datasources/clients/clients_datasource.h"
#include "data/datasources/quotes/orders_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/datasources/team/team_datasource.h"
#include "data/models/administration/api_token.h"
#include "data/models/administration/api_token_results.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "data/models/team/team_member.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

// The data sources against the stand-in: the actions that only a real service can answer.
namespace datasourcesendtoend {

class DataSourcesEndToEnd : public backendtest::LiveClientTest {
protected:
    // The status a refused call arrived with.
    template <typename Task> static std::optional<int> refusalOf(Task task)
    {
        // Three outcomes are told apart: no value when the call succeeded, the status when it was
        // refused, and -1 when the refusal carried none. An exception of another kind is not
        // caught and fails the test.
        try {
            awaitTask(std::move(task));
        } catch (const AppException &refused) {
            return refused.statusCode().value_or(-1);
        }
        return std::nullopt;
    }
};

TEST_F(DataSourcesEndToEnd, AnInvitationIsAcceptedOnceAndOnlyByTheInvitedAddress)
{
    TeamDataSource team(apiClient());
    const InvitationResult invited = awaitTask(
        team.inviteTeamMember(companyId, { .email = u"ana@shop.test"_s, .role = u"sales"_s }));
    EXPECT_EQ(invited.type, InvitationType::Invited);
    // The token is taken from the backend, where the invited person would have it from the
    // invitation.
    const QString token = backend.invitationToken(u"ana@shop.test"_s);
    ASSERT_FALSE(token.isEmpty());

    // Someone else tries first, with a valid token. The refusal must not use the invitation up,
    // since the invited person still accepts it below. The data source made earlier is used again
    // after each change of user.
    signIn(backend.registerUser(u"bob@shop.test"_s));
    EXPECT_TRUE(refusalOf(team.acceptInvitationByToken(token)).has_value());

    signIn(backend.registerUser(u"ana@shop.test"_s));
    EXPECT_EQ(refusalOf(team.acceptInvitationByToken(token)), std::nullopt);
    // The same person with the same token: only the earlier acceptance can be the reason for this
    // refusal.
    EXPECT_EQ(refusalOf(team.acceptInvitationByToken(token)), 409);

    // The member list is read as the owner again, whose company it is.
    signIn(ownerToken);
    QStringList emails;
    // A member may have no user attached; an empty entry is added then, which matches neither
    // address.
    for (const TeamMember &member : awaitTask(team.getTeamMembers(companyId)))
        emails.append(member.user ? member.user->email : QString());
    EXPECT_TRUE(emails.contains(u"ana@shop.test"_s));
    EXPECT_FALSE(emails.contains(u"bob@shop.test"_s));
}

TEST_F(DataSourcesEndToEnd, AnApiTokenIsShownOnceWhenCreated)
{
    ApiTokenDataSource tokens(apiClient());
    const ApiTokenCreateResult created
        = awaitTask(tokens.createToken(u"Shop floor"_s, std::nullopt, 30));
    // Guards the search further down: an empty token would be found in any reply.
    ASSERT_GE(created.plainToken.size(), 20);

    const QList<ApiToken> listed = awaitTask(tokens.getTokens());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().name, u"Shop floor"_s);
    // The raw reply is searched, not the parsed tokens, so the secret would be noticed under any
    // member, even one the client's model does not read.
    const QByteArray stored = backend.get(u"/api-tokens"_s, ownerToken).bytes;
    EXPECT_FALSE(stored.contains(created.plainToken.toUtf8()));

    // Revoking does not remove the token: it stays in the list as inactive, which is why `first()`
    // still has something to return.
    awaitTask(tokens.revokeToken(listed.first().id));
    EXPECT_FALSE(awaitTask(tokens.getTokens()).first().isActive);
}

TEST_F(DataSourcesEndToEnd, AClientsPortalLinkOpensUntilItRunsOut)
{
    const QString client = QString::fromStdString(
        backend
            .json("POST", u"/clients"_s,
                backendtest::Json { { "name", "Ana Lima" }, { "email", "ana@example.com" } },
                ownerToken)
            .data()["id"]
            .get<std::string>());
    ClientsDataSource crm(apiClient());
    const Json link = awaitTask(crm.generateMagicLink(client));
    const QString url = QString::fromStdString(link["url"].get<std::string>());
    ASSERT_TRUE(url.startsWith(u"/api/v1/portal/magic/"_s)) << url.toStdString();
    // Paths given to `backend.get` leave out `/api/v1`, as in the other calls here, so the prefix
    // is cut from the link.
    const QString path = url.mid(QStringLiteral("/api/v1").size());

    // No token is sent: the link alone has to open the portal.
    const backendtest::Reply opened = backend.get(path, QString());
    EXPECT_EQ(opened.status, 200);
    EXPECT_EQ(opened.data()["client"]["name"], "Ana Lima");
    EXPECT_EQ(backend.get(u"/portal/magic/not-a-link"_s, QString()).status, 404);

    // The link is made to run out in the database, so the test need not wait. An expired link
    // answers 410, apart from the 404 of one that never existed, and its reply must not give away
    // the client's name.
    backendtest::StandInDatabase(backend.dataFolder()).expireSecrets("client-magic-link");
    const backendtest::Reply expired = backend.get(path, QString());
    EXPECT_EQ(expired.status, 410);
    EXPECT_FALSE(expired.bytes.contains("Ana Lima"));
}

TEST_F(DataSourcesEndToEnd, AMemberWithoutTheRightIsRefused)
{
    const QString member = backend.memberOf(ownerToken, u"eve@shop.test"_s, u"fabricator"_s);
    signIn(member);
    ApiTokenDataSource tokens(apiClient());
    // 403 and not merely any refusal: the user is signed in and lacks only the right.
    EXPECT_EQ(refusalOf(tokens.createToken(u"Mine"_s, std::nullopt, std::nullopt)), 403);
}

// A quote of the owner's company on a project of its own, for a client given as `client`.
class QuoteFlowEndToEnd : public DataSourcesEndToEnd {
protected:
    QString newQuote(const Json &client = Json())
    {
        // A new project for each quote, because accepting a second quote on the same project asks
        // for confirmation and would disturb tests about something else.
        const Json project
            = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ownerToken)
                  .data();
        Json quote { { "project_id", project["id"] }, { "total", 1000 }, { "currency", "EUR" },
            { "status", "sent" } };
        // Without a client the quote has no `client_id` at all, instead of a null one.
        if (!client.is_null())
            quote["client_id"]
                = backend.json("POST", u"/clients"_s, client, ownerToken).data()["id"];
        return QString::fromStdString(
            backend.json("POST", u"/quotes"_s, quote, ownerToken).data()["id"].get<std::string>());
    }

    QString acceptedQuote(const Json &client = Json())
    {
        const QString id = newQuote(client);
        // Accepted with no options set, so this works only while no other quote of the project has
        // been accepted.
        awaitTask(crm.markQuoteAsAccepted(id, {}));
        return id;
    }

    QuotesDataSource crm { apiClient() };
    OrdersDataSource orders { apiClient() };
};

TEST_F(QuoteFlowEndToEnd, AQuoteIsApprovedThenAcceptedThenOrderedOnce)
{
    const QString id = newQuote();
    // A sales member asks; the owner, who did not ask, approves.
    const QString seller = backend.memberOf(ownerToken, u"sal@shop.test"_s, u"sales"_s);
    ASSERT_EQ(backend
                  .json("POST", u"/quotes/"_s + id + u"/submit-for-approval"_s,
                      Json { { "comment", "Please check" } }, seller)
                  .status,
        200);
    awaitTask(crm.approveQuote(id, u"Fine"_s));
    // At least the request and the approval; further entries are allowed.
    EXPECT_GE(awaitTask(crm.getQuoteApprovalHistory(id)).size(), 2);

    const Quote accepted = awaitTask(crm.markQuoteAsAccepted(id, {}));
    EXPECT_EQ(accepted.id, id);
    const Order order = awaitTask(orders.createOrderFromQuote(id, { .paymentTerms = u"net_30"_s }));
    EXPECT_EQ(order.quoteId, id);

    // Caught by type so that the status can be read as well. `FAIL()` returns from the test, so it
    // is reached only if a second order was really made.
    try {
        awaitTask(orders.createOrderFromQuote(id, { .paymentTerms = u"net_30"_s }));
        FAIL() << "a second order was made";
    } catch (const OrderAlreadyExistsException &exists) {
        EXPECT_EQ(exists.statusCode(), 422);
    }
}

TEST_F(QuoteFlowEndToEnd, EachOrderRefusalArrivesAsItsOwnFailure)
{
    // The requirement belongs to the client, not the quote. The same quote is ordered successfully
    // once a number is given, so the refusal left it open to another attempt.
    const QString needsPo = acceptedQuote(Json { { "name", "Ash" }, { "po_required", true } });
    EXPECT_THROW(awaitTask(orders.createOrderFromQuote(needsPo, { .paymentTerms = u"net_30"_s })),
        PoNumberRequiredException);
    EXPECT_NO_THROW(awaitTask(orders.createOrderFromQuote(
        needsPo, { .paymentTerms = u"net_30"_s, .poNumber = u"PO-7"_s })));

    // Quotes from `newQuote` total 1000, which is above this client's limit of 800.
    const QString overLimit = acceptedQuote(Json { { "name", "Elm" }, { "credit_limit", 800 } });
    EXPECT_THROW(awaitTask(orders.createOrderFromQuote(overLimit, { .paymentTerms = u"net_30"_s })),
        CreditLimitExceededException);

    // This setting holds for the whole company, so it is switched on after the other orders have
    // been tried.
    backend.json("PUT", u"/companies/"_s + companyId + u"/settings/pricing"_s,
        Json { { "enforce_deposit_before_order", true } }, ownerToken);
    // Not `acceptedQuote`: the deposit has to be put on the quote before it is accepted. No
    // payment is recorded, so the order is refused.
    const QString noDeposit = newQuote();
    backend.json("PUT", u"/quotes/"_s + noDeposit,
        Json { { "deposit_required", true }, { "deposit_percentage", 25 } }, ownerToken);
    awaitTask(crm.markQuoteAsAccepted(noDeposit, {}));
    EXPECT_THROW(awaitTask(orders.createOrderFromQuote(noDeposit, { .paymentTerms = u"net_30"_s })),
        DepositRequiredException);
}

TEST_F(QuoteFlowEndToEnd, AcceptingASecondQuoteOfTheProjectAsksFirst)
{
    const QString first = acceptedQuote();
    // The project is read back from the first quote so that the second can be put on it;
    // `newQuote` would make another project and there would be no conflict.
    const Json project = backend.get(u"/quotes/"_s + first, ownerToken).data()["project_id"];
    const Json quote { { "project_id", project }, { "total", 1200 }, { "currency", "EUR" },
        { "status", "sent" } };
    const QString second = QString::fromStdString(
        backend.json("POST", u"/quotes"_s, quote, ownerToken).data()["id"].get<std::string>());

    try {
        awaitTask(crm.markQuoteAsAccepted(second, {}));
        FAIL() << "the second quote was accepted without asking";
    } catch (const AppException &conflict) {
        EXPECT_EQ(conflict.statusCode(), 409);
        // The conflict has to carry its details as well as the status, as the client needs them to
        // ask the user.
        EXPECT_TRUE(conflict.existingPayment().has_value());
    }
    // The same call with the confirmation goes through, and it is the first quote that gives way,
    // which the next line reads from the backend.
    awaitTask(crm.markQuoteAsAccepted(second, { .confirmSupersede = true }));
    EXPECT_EQ(backend.get(u"/quotes/"_s + first, ownerToken).data()["status"], "superseded");
}

} // namespace datasourcesendtoend
