/*
 * Puts the team and API token data sources through invitations, token creation and refusals
 * against a running backend. Signing in changes the user the shared client acts for, so one data
 * source serves several people within a test, while direct backend calls name their user by token.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/api_token_datasource.h"
#include "data/datasources/team_datasource.h"
#include "data/models/api_token.h"
#include "data/models/api_token_results.h"
#include "data/models/team_member.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The data sources against the stand-in: the actions that only a real service can answer.
namespace datasourcesendtoend {

class DataSourcesEndToEnd : public backendtest::LiveClientTest {
protected:
    // The status a refused call arrived with.
    template <typename Task> static std::optional<int> refusalOf(Task task)
    {
        // An accepted call gives nullopt and a refused one its status. Exceptions other than
        // AppException pass through and fail the test.
        try {
            awaitTask(std::move(task));
        } catch (const AppException &refused) {
            // A refusal without a status becomes -1, which keeps it apart from success.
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
    const QString token = backend.invitationToken(u"ana@shop.test"_s);
    ASSERT_FALSE(token.isEmpty());

    signIn(backend.registerUser(u"bob@shop.test"_s));
    // Bob tries while the invitation is still unused, so his refusal cannot come from its having
    // been accepted already.
    EXPECT_TRUE(refusalOf(team.acceptInvitationByToken(token)).has_value());

    signIn(backend.registerUser(u"ana@shop.test"_s));
    EXPECT_EQ(refusalOf(team.acceptInvitationByToken(token)), std::nullopt);
    // The same user and token again: only the earlier acceptance differs, hence 409.
    EXPECT_EQ(refusalOf(team.acceptInvitationByToken(token)), 409);

    // The member list is read as the owner again, the last sign-in being the invited user's.
    signIn(ownerToken);
    QStringList emails;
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
    ASSERT_GE(created.plainToken.size(), 20);

    const QList<ApiToken> listed = awaitTask(tokens.getTokens());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().name, u"Shop floor"_s);
    // Searches the raw reply instead of the parsed model, so the plain token would be found under
    // any field name.
    const QByteArray stored = backend.get(u"/api-tokens"_s, ownerToken).bytes;
    EXPECT_FALSE(stored.contains(created.plainToken.toUtf8()));

    awaitTask(tokens.revokeToken(listed.first().id));
    // A revoked token stays in the list and is only marked inactive.
    EXPECT_FALSE(awaitTask(tokens.getTokens()).first().isActive);
}

TEST_F(DataSourcesEndToEnd, AMemberWithoutTheRightIsRefused)
{
    const QString member = backend.memberOf(ownerToken, u"eve@shop.test"_s, u"fabricator"_s);
    signIn(member);
    ApiTokenDataSource tokens(apiClient());
    EXPECT_EQ(refusalOf(tokens.createToken(u"Mine"_s, std::nullopt, std::nullopt)), 403);
}

} // namespace datasourcesendtoend
