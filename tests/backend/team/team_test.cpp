/*
 * Runs the team routes of a real backend process over HTTP: invitations, member actions,
 * ownership, roles, day overrides, departments and the settings a new member starts with. The Team
 * fixture builds the same small world for every test, with a company, its owner, a plain member
 * and the owner of a second company, and the parameterised fixtures derive from it. Many tests
 * send the same request as the member, who gets 403, as the stranger, who gets 404, and as the
 * owner, who succeeds. The successful call usually comes last, because it changes the state that
 * the refusals are checked against.
 */
#include "backend_process.h"

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <map>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Asks the backend which company the session belongs to. The id must arrive as a string, as
// get<std::string>() throws on anything else, so this is only for users who are already in a
// company.
QString companyOf(BackendProcess &backend, const QString &token)
{
    return QString::fromStdString(
        backend.get(u"/auth/user"_s, token).data()["user"]["company"]["id"].get<std::string>());
}

// Opens a further session for an existing account and returns its token. The password is fixed
// here, so it works only for accounts made with that same one; an account with another password
// has to sign in by a request of its own.
QString login(BackendProcess &backend, const QString &email)
{
    const Reply reply = backend.json("POST", u"/auth/login"_s,
        Json { { "email", email.toStdString() }, { "password", "secret-pass" } });
    return QString::fromStdString(reply.data()["token"].get<std::string>());
}

// Ann owns "Oak" and has invited Bob as a plain member, who accepted; Cat owns "Elm".
class Team : public testing::Test {
protected:
    // The order matters: the company must exist before invite() can build its path from oak, and
    // Bob needs a session before he can accept. Cat comes last and touches nothing of Oak.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = companyOf(backend, ann);
        bob = backend.registerUser(u"bob@example.com"_s);
        invite(u"bob@example.com"_s, "member");
        const Reply accepted = backend.send("POST",
            u"/invitations/"_s + backend.invitationToken(u"bob@example.com"_s) + u"/accept"_s, {},
            bob);
        // A fatal failure in SetUp keeps the test body from running, so no test starts with Bob
        // missing from the team.
        ASSERT_EQ(accepted.status, 200) << accepted.bytes.toStdString();
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    // Always invites into Oak; the token only decides who is asking, and an empty one means Ann.
    // The reply is returned unchecked, so a test that builds on the invitation should assert 201
    // itself.
    Reply invite(const QString &email, const char *role, const QString &token = {})
    {
        return backend.json("POST", u"/companies/"_s + oak + u"/team"_s,
            Json { { "email", email.toStdString() }, { "role", role } },
            token.isEmpty() ? ann : token);
    }

    BackendProcess backend;
    QString ann, bob, cat, oak;
};

TEST_F(Team, AnAcceptedInvitationMakesAMemberWithTheInvitedRole)
{
    const Json members = backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data();
    // Two rows, the owner first and Bob after her, which is why the checks below read index 1.
    // Several other tests rely on this order as well.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1]["email"], "bob@example.com");
    EXPECT_EQ(members[1]["role"], "member");
    EXPECT_EQ(members[1]["permissions"]["projects.delete"], false);
    // Seen from Bob's side: his own session now reports Oak as his company.
    EXPECT_EQ(backend.get(u"/auth/user"_s, bob).data()["user"]["company"]["id"], oak.toStdString());
    // The token travels only in the mail; what is stored and listed never holds it.
    const QString token = backend.invitationToken(u"bob@example.com"_s);
    // Makes sure that the log of mails answers with something.
    EXPECT_FALSE(backend.get(u"/email-logs"_s, ann).bytes.isEmpty());
    EXPECT_FALSE(backend.get(u"/companies/"_s + oak + u"/invitations"_s, ann)
                     .bytes.contains(token.toUtf8()));
}

// One way of presenting an invitation's token, with the answer expected to the last attempt.
struct InvitationAcceptCase {
    const char *name;
    const char *invitee; // the address invited
    const char *acceptor; // who presents the token
    bool twice; // the token was used once already
    int status;
};

// Team already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class Acceptance : public Team, public testing::WithParamInterface<InvitationAcceptCase> { };

TEST_P(Acceptance, IsRefusedUnlessTheInvitedAddressUsesItOnce)
{
    const InvitationAcceptCase &c = GetParam();
    const QString invitee = QString::fromUtf8(c.invitee);
    // The acceptor is registered in each row, even where the address differs from the invited one,
    // so a refusal is about whose invitation it is and not about a missing account.
    const QString acceptorToken = backend.registerUser(QString::fromUtf8(c.acceptor));
    ASSERT_EQ(invite(invitee, "sales").status, 201);
    const QString token = backend.invitationToken(invitee);
    const QString path = u"/invitations/"_s + token + u"/accept"_s;
    if (c.twice) {
        // Asserted, because the 409 expected afterwards means something only if the first use
        // really succeeded.
        ASSERT_EQ(backend.send("POST", path, {}, acceptorToken).status, 200);
    }
    const Reply reply = backend.send("POST", path, {}, acceptorToken);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Ann and Bob make two, and a successful acceptance adds a third. The condition groups as
    // (status == 200 || twice) ? 3 : 2. For "ASecondTime" the last answer is 409, yet the first
    // use had already added Dan, so three are expected; for "ByAnotherAddress" nobody joined and
    // it stays at two.
    const std::size_t expected = c.status == 200 || c.twice ? 3u : 2u;
    EXPECT_EQ(backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data().size(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Acceptance,
    testing::Values(InvitationAcceptCase { "ByTheInvitedAddress", "dan@example.com",
                        "dan@example.com", false, 200 },
        InvitationAcceptCase {
            "AddressInOtherCase", "Dan@Example.com", "dan@example.com", false, 200 },
        InvitationAcceptCase {
            "ByAnotherAddress", "dan@example.com", "eve@example.com", false, 403 },
        InvitationAcceptCase { "ASecondTime", "dan@example.com", "dan@example.com", true, 409 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Team, AnUnknownOrCancelledTokenIsNotFound)
{
    const QString dan = backend.registerUser(u"dan@example.com"_s);
    const Reply invited = invite(u"dan@example.com"_s, "sales");
    const QString token = backend.invitationToken(u"dan@example.com"_s);
    // One letter added to a genuine token makes an unknown one while the real invitation is still
    // pending, so a match on the beginning of the token would show up here.
    EXPECT_EQ(
        backend.send("POST", u"/invitations/"_s + token + u"x/accept"_s, {}, dan).status, 404);
    const std::string id = invited.data()["invitation"]["id"];
    // Another company cannot cancel it; its owner cancels it, and the token is dead.
    EXPECT_EQ(
        backend
            .send("DELETE",
                u"/companies/"_s + oak + u"/invitations/"_s + QString::fromStdString(id), {}, cat)
            .status,
        404);
    // That this succeeds also shows that Cat's attempt left the invitation in place.
    EXPECT_EQ(
        backend
            .send("DELETE",
                u"/companies/"_s + oak + u"/invitations/"_s + QString::fromStdString(id), {}, ann)
            .status,
        200);
    EXPECT_EQ(backend.send("POST", u"/invitations/"_s + token + u"/accept"_s, {}, dan).status, 404);
}

TEST_F(Team, AResentInvitationOnlyAcceptsTheNewToken)
{
    const QString dan = backend.registerUser(u"dan@example.com"_s);
    const std::string id = invite(u"dan@example.com"_s, "sales").data()["invitation"]["id"];
    // Read before the resend, since afterwards the same call yields the new token.
    const QString first = backend.invitationToken(u"dan@example.com"_s);
    ASSERT_EQ(backend
                  .send("POST",
                      u"/companies/"_s + oak + u"/invitations/"_s + QString::fromStdString(id)
                          + u"/resend"_s,
                      {}, ann)
                  .status,
        200);
    const QString second = backend.invitationToken(u"dan@example.com"_s);
    ASSERT_NE(first, second);
    // The old token is tried while the invitation is still open. After the acceptance below, a
    // refusal could just as well come from the invitation having been used.
    EXPECT_EQ(backend.send("POST", u"/invitations/"_s + first + u"/accept"_s, {}, dan).status, 404);
    EXPECT_EQ(
        backend.send("POST", u"/invitations/"_s + second + u"/accept"_s, {}, dan).status, 200);
}

TEST_F(Team, TwoSessionsAcceptingTheSameInvitationAtOnceLetExactlyOneWin)
{
    backend.registerUser(u"dan@example.com"_s);
    ASSERT_EQ(invite(u"dan@example.com"_s, "sales").status, 201);
    const QString path
        = u"/invitations/"_s + backend.invitationToken(u"dan@example.com"_s) + u"/accept"_s;
    // Two managers act as two separate clients, and each signs in for a session token of its own.
    // The replies are children of their managers, so they stay valid until the end of the test.
    QNetworkAccessManager first, second;
    QList<QNetworkReply *> replies;
    for (QNetworkAccessManager *client : { &first, &second }) {
        QNetworkRequest request(QUrl(backend.baseUrl() + path));
        request.setRawHeader(
            "Authorization", "Bearer " + login(backend, u"dan@example.com"_s).toUtf8());
        // post() returns without waiting for the answer, which is why the replies are collected
        // here and awaited together below.
        replies.append(client->post(request, QByteArray()));
    }
    // Status codes can be read only once both replies have finished; an attribute not yet set
    // would turn into 0.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return replies[0]->isFinished() && replies[1]->isFinished(); }));
    // Which client wins is left open, so the codes are compared without regard to order. A
    // multiset keeps equal values apart: two successes would give {200, 200} and not shrink to a
    // single 200.
    std::multiset<int> statuses;
    for (QNetworkReply *reply : replies)
        statuses.insert(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    EXPECT_EQ(statuses, (std::multiset<int> { 200, 409 }));
    // Ann, Bob and one Dan: the losing request must not have added him a second time.
    EXPECT_EQ(backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data().size(), 3u);
}

// One action on Bob's membership. A null body stands for a request that sends none.
struct MemberActionCase {
    const char *name;
    const char *method;
    const char *suffix; // after /companies/{oak}/team/{bob}
    Json body;
};

// Starts each action from the fixture's state, so blocking or removing Bob in one row does not
// affect the next.
class MemberActions : public Team, public testing::WithParamInterface<MemberActionCase> { };

// Bob is a plain member: he may do none of these; another company's owner finds nothing;
// the owner may.
TEST_P(MemberActions, NeedTheTeamPermissionsAndStayInTheCompany)
{
    const MemberActionCase &c = GetParam();
    const QString bobId = QString::fromStdString(
        backend.get(u"/auth/user"_s, bob).data()["user"]["id"].get<std::string>());
    const QString path = u"/companies/"_s + oak + u"/team/"_s + bobId + QString::fromUtf8(c.suffix);
    // The null case is handled apart because dump() would turn it into the text "null", which is
    // not an empty body.
    const QByteArray body = QByteArray::fromStdString(c.body.is_null() ? "" : c.body.dump());
    EXPECT_EQ(backend.send(c.method, path, body, bob).status, 403);
    EXPECT_EQ(backend.send(c.method, path, body, cat).status, 404);
    // Checked between the refusals and the owner's call: Bob is still on the list with his old
    // role, so neither refused request removed him or changed that role.
    EXPECT_EQ(backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data()[1]["role"], "member");
    // Has to be last. In the "TransferOwnership" row, for example, Ann is no longer the owner once
    // this succeeds.
    EXPECT_EQ(backend.send(c.method, path, body, ann).status, 200);
}

// "ChangeRole" and "Remove" share the bare member path and differ only in the HTTP method; the
// other two add a suffix to it.
INSTANTIATE_TEST_SUITE_P(Cases, MemberActions,
    testing::Values(MemberActionCase { "ChangeRole", "PUT", "", Json { { "role", "admin" } } },
        MemberActionCase { "Block", "PATCH", "/block", Json() },
        MemberActionCase { "Remove", "DELETE", "", Json() },
        MemberActionCase { "TransferOwnership", "POST", "/transfer-ownership", Json() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Team, OwnershipMovesWholeAndTheOwnerCannotBeRemovedOrBlocked)
{
    const QString bobId = QString::fromStdString(
        backend.get(u"/auth/user"_s, bob).data()["user"]["id"].get<std::string>());
    const QString annId = QString::fromStdString(
        backend.get(u"/auth/user"_s, ann).data()["user"]["id"].get<std::string>());
    const QString team = u"/companies/"_s + oak + u"/team/"_s;
    // Ann holds the right to do this to others, so the answer is 422, a request that cannot be
    // applied, and not 403.
    EXPECT_EQ(backend.send("DELETE", team + annId, {}, ann).status, 422);
    EXPECT_EQ(backend.send("PATCH", team + annId + u"/block"_s, {}, ann).status, 422);

    const Reply moved = backend.send("POST", team + bobId + u"/transfer-ownership"_s, {}, ann);
    ASSERT_EQ(moved.status, 200);
    // The reply describes the membership of the new owner.
    EXPECT_EQ(moved.data()["role"], "owner");
    // Ownership is checked from both sides: Ann's session now says "admin", and the company record
    // carries Bob's id. A transfer that changed only one of them would leave two owners or none.
    const Json company = backend.get(u"/auth/user"_s, ann).data()["user"]["company"];
    EXPECT_EQ(company["user_role"], "admin");
    EXPECT_EQ(backend.get(u"/companies/"_s + oak, ann).data()["user_id"], bobId.toStdString());
    // The former owner cannot take it back.
    EXPECT_EQ(backend.send("POST", team + annId + u"/transfer-ownership"_s, {}, ann).status, 403);
}

TEST_F(Team, ABlockedMemberLosesTheCompany)
{
    const QString bobId = QString::fromStdString(
        backend.get(u"/auth/user"_s, bob).data()["user"]["id"].get<std::string>());
    ASSERT_EQ(
        backend.send("PATCH", u"/companies/"_s + oak + u"/team/"_s + bobId + u"/block"_s, {}, ann)
            .status,
        200);
    // Bob's token is the one he had before the block. The answer is 403 rather than 401: he is
    // still signed in, but no longer let into the company's data.
    EXPECT_EQ(backend.get(u"/notifications"_s, bob).status, 403);
    // Being blocked is not leaving: a new invitation cannot bring the member back.
    EXPECT_EQ(invite(u"bob@example.com"_s, "sales").status, 422);
    ASSERT_EQ(
        backend.send("PATCH", u"/companies/"_s + oak + u"/team/"_s + bobId + u"/unblock"_s, {}, ann)
            .status,
        200);
    // The same token works again, so unblocking needs neither a new sign-in nor a new invitation.
    EXPECT_EQ(backend.get(u"/notifications"_s, bob).status, 200);
}

TEST_F(Team, InvitationsAreRefusedForBadRolesMembersAndRepeats)
{
    // "owner" is a real role but cannot be given by invitation, whereas "wizard" in the next check
    // is no role at all; both are answered with 422.
    EXPECT_EQ(invite(u"dan@example.com"_s, "owner").status, 422);
    EXPECT_EQ(invite(u"dan@example.com"_s, "wizard").status, 422);
    EXPECT_EQ(invite(u"bob@example.com"_s, "sales").status, 422);
    // The two refused tries for this address must have left nothing pending, or this would count
    // as a repeat. It also sets up the next check, where the same invitation is refused because
    // one is already open.
    EXPECT_EQ(invite(u"dan@example.com"_s, "sales").status, 201);
    EXPECT_EQ(invite(u"dan@example.com"_s, "sales").status, 422);
    // The address is a fresh one, so the refusal comes from Bob's lack of rights. Cat's request
    // below gets 404 instead, as for a company that is not there.
    EXPECT_EQ(invite(u"eve@example.com"_s, "sales", bob).status, 403);
    EXPECT_EQ(backend
                  .json("POST", u"/companies/"_s + oak + u"/team"_s,
                      Json { { "email", "x@example.com" }, { "role", "sales" } }, cat)
                  .status,
        404);
}

TEST_F(Team, PendingInvitationsAreListedForTheInvitedAddressOnly)
{
    const QString dan = backend.registerUser(u"dan@example.com"_s);
    invite(u"dan@example.com"_s, "finance");
    // Dan belongs to no company yet, so the route has to work for a user without one.
    const Json mine = backend.get(u"/user/pending-invitations"_s, dan).data()["invitations"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["company"]["name"], "Oak");
    EXPECT_EQ(mine[0]["role"], "finance");
    // Cat gets a proper answer with an empty list, not an error.
    EXPECT_TRUE(backend.get(u"/user/pending-invitations"_s, cat).data()["invitations"].empty());
}

TEST_F(Team, TheCatalogueAndTheNextNumbersComeFromTheCompany)
{
    const Json catalog = backend.get(u"/permissions/catalog"_s, ann).data();
    EXPECT_EQ(catalog["built_in_roles"].size(), 8u);
    EXPECT_FALSE(catalog["groups"].empty());
    // Two quotes and no invoice: the next quote is number 3 while the invoice count still stands
    // at 1, so each kind of document is counted on its own.
    backend.json("POST", u"/quotes"_s, Json { { "title", "A" } }, ann);
    backend.json("POST", u"/quotes"_s, Json { { "title", "B" } }, ann);
    const Json numbers
        = backend.get(u"/companies/"_s + oak + u"/next-document-numbers"_s, ann).data();
    EXPECT_EQ(numbers["quote"]["next_number"], 3);
    EXPECT_EQ(numbers["invoice"]["next_number"], 1);
    // What is announced is what the next document gets.
    EXPECT_EQ(backend.json("POST", u"/quotes"_s, Json { { "title", "C" } }, ann).data()["number"],
        numbers["quote"]["formatted"]);
    // With no invoice made so far, moving the start to 500 makes 500 the next number.
    backend.json("PUT", u"/companies/"_s + oak, Json { { "invoice_number_start", 500 } }, ann);
    EXPECT_EQ(backend.get(u"/companies/"_s + oak + u"/next-document-numbers"_s, ann)
                  .data()["invoice"]["next_number"],
        500);
    EXPECT_EQ(backend.get(u"/companies/"_s + oak + u"/next-document-numbers"_s, cat).status, 404);
}

TEST_F(Team, BuiltInRolesStayAsSeededAndCustomRolesNeedTheRight)
{
    const QString roles = u"/companies/"_s + oak + u"/roles"_s;
    // The checks below take index 1 of this list as the built-in Admin role; the name read back
    // after the refused changes confirms it.
    const Json seeded = backend.get(roles + u"?all=true"_s, ann).data();
    const QString admin = QString::fromStdString(seeded[1]["id"].get<std::string>());
    const Json custom
        = Json { { "name", "Estimator" }, { "permissions_map", { { "crm.view_quotes", true } } } };

    // The same valid body is sent by Bob and Cat and later by Ann, so only the sender can explain
    // the different answers.
    EXPECT_EQ(backend.json("POST", roles, custom, bob).status, 403);
    EXPECT_EQ(backend.json("POST", roles, custom, cat).status, 404);
    EXPECT_EQ(
        backend.json("PUT", roles + u'/' + admin, Json { { "name", "Boss" } }, ann).status, 422);
    EXPECT_EQ(backend.send("DELETE", roles + u'/' + admin, {}, ann).status, 422);
    // Neither the rename to "Boss" nor the deletion took effect.
    EXPECT_EQ(backend.get(roles + u'/' + admin, ann).data()["name"], "Admin");

    // Copying is the way to get an editable version of a built-in role: the copy has the same
    // permission map but is not a system role.
    const Reply copy = backend.json(
        "POST", roles + u'/' + admin + u"/duplicate"_s, Json { { "name", "Admin copy" } }, ann);
    ASSERT_EQ(copy.status, 201);
    EXPECT_EQ(copy.data()["is_system"], false);
    EXPECT_EQ(copy.data()["permissions_map"], seeded[1]["permissions_map"]);
    // Claiming to be a built-in role is refused with an error that names the member; it is not
    // silently dropped. Without that member the same body is accepted just below.
    Json sneaky = custom;
    sneaky["is_system"] = true;
    const Reply builtIn = backend.json("POST", roles, sneaky, ann);
    EXPECT_EQ(builtIn.status, 422);
    EXPECT_TRUE(builtIn.json["errors"].contains("is_system"));
    const Reply created = backend.json("POST", roles, custom, ann);
    ASSERT_EQ(created.status, 201);
    EXPECT_EQ(created.data()["is_system"], false);
    const QString id = QString::fromStdString(created.data()["id"].get<std::string>());
    // The same two calls that failed on Admin, rename and delete, succeed on a role the company
    // made itself.
    EXPECT_EQ(backend.json("PUT", roles + u'/' + id, Json { { "name", "Senior estimator" } }, ann)
                  .data()["name"],
        "Senior estimator");
    EXPECT_EQ(backend.send("DELETE", roles + u'/' + id, {}, ann).status, 200);
}

TEST_F(Team, DayOverridesAreOnePerMemberAndDate)
{
    const QString team = u"/companies/"_s + oak + u"/team/"_s;
    // Bob's own overrides. The listing further down uses the team-wide path, which takes a range
    // of dates instead of a member.
    const QString mine = team + backend.userId(bob) + u"/day-overrides"_s;
    const Json late = Json { { "date", "2026-04-06" }, { "enabled", true }, { "start", "10:00" },
        { "end", "18:00" } };
    ASSERT_EQ(backend.json("POST", mine, late, ann).data()["override"]["start"], "10:00");
    Json earlier = late;
    earlier["start"] = "07:00";
    // Same member and same date as the post before, so this replaces the 10:00 start instead of
    // adding a second override.
    backend.json("POST", mine, earlier, ann);
    const Json bulk = backend
                          .json("POST", mine + u"/bulk"_s,
                              Json { { "start_date", "2026-04-06" }, { "end_date", "2026-04-08" },
                                  { "enabled", false } },
                              ann)
                          .data();
    // Both ends of the range count: 6, 7 and 8 April make three days.
    EXPECT_EQ(bulk.size(), 3u);
    const Json listed
        = backend.get(team + u"day-overrides?start_date=2026-04-01&end_date=2026-04-07"_s, ann)
              .data();
    // The window ends on 7 April, which leaves out the 8th and keeps the 6th and 7th. The 6th was
    // written three times by now, twice singly and once in bulk; a row for each would give four.
    ASSERT_EQ(listed.size(), 2u);
    // The bulk change wrote over the single override, which had this day enabled.
    EXPECT_EQ(listed[0]["enabled"], false);

    EXPECT_EQ(backend.json("POST", mine, late, bob).status, 403);
    EXPECT_EQ(backend.json("POST", mine, late, cat).status, 404);
    EXPECT_EQ(backend.json("POST", mine, Json { { "date", "someday" } }, ann).status, 422);
    // A valid body from the owner, so it is the unknown member that leads to 404.
    EXPECT_EQ(backend.json("POST", team + u"999/day-overrides"_s, late, ann).status, 404);
    EXPECT_EQ(backend.send("DELETE", mine + u"/2026-04-06"_s, {}, ann).status, 200);
    // The first deletion emptied the date, and a repeat reports that instead of succeeding again.
    EXPECT_EQ(backend.send("DELETE", mine + u"/2026-04-06"_s, {}, ann).status, 404);
}

TEST_F(Team, AMembersPermissionsSpreadToTheDepartmentOnly)
{
    // Dan and Eve start as equal members; only Dan is put into the department, so Eve shows
    // whether the change goes too far.
    const QString dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
    const QString eve = backend.memberOf(ann, u"eve@example.com"_s, u"member"_s);
    const QString team = u"/companies/"_s + oak + u"/team/"_s;
    const std::string installers
        = backend.json("POST", u"/departments"_s, Json { { "name", "Installers" } }, ann)
              .data()
              .value("id", std::string());
    backend.json("PUT", team + backend.userId(dan), Json { { "department_id", installers } }, ann);
    // Department and permission are set in one request. The grant is Bob's alone until it is
    // applied to the others.
    backend.json("PUT", team + backend.userId(bob),
        Json {
            { "department_id", installers }, { "permissions", { { "projects.delete", true } } } },
        ann);
    const QString apply = team + backend.userId(bob) + u"/apply-permissions-to-department"_s;
    EXPECT_EQ(backend.send("POST", apply, {}, bob).status, 403);
    const Reply applied = backend.send("POST", apply, {}, ann);
    ASSERT_EQ(applied.status, 200);
    // Only Dan is counted: Bob is the source and Eve is outside the department.
    EXPECT_EQ(applied.data()["updated"], 1);
    // Reads the permission from the member's own session, that is, what the backend reports to
    // that user and not what the team list shows.
    auto mayDelete = [&](const QString &token) {
        return backend.get(u"/auth/user"_s, token)
            .data()["user"]["company"]["user_permissions"]["projects.delete"];
    };
    EXPECT_EQ(mayDelete(dan), true);
    EXPECT_EQ(mayDelete(eve), false);
    // Eve has no department, so there is nobody to spread her permissions to, and the request is
    // refused even for the owner.
    EXPECT_EQ(backend
                  .send("POST", team + backend.userId(eve) + u"/apply-permissions-to-department"_s,
                      {}, ann)
                  .status,
        422);
}

TEST_F(Team, AManagerCreatesAMemberWithAnAccountOfTheirOwn)
{
    const QString create = u"/companies/"_s + oak + u"/team/create-with-user"_s;
    // The refusals below reuse these fields with at most one change, so each has a single cause.
    // They also come before the successful creation, which would otherwise take the address.
    const Json fields = Json { { "name", "Fay" }, { "email", "fay@example.com" },
        { "password", "fay-secret-1" }, { "role", "fabricator" }, { "facility_ids", Json::array() },
        { "time_clock_only", true } };
    EXPECT_EQ(backend.json("POST", create, fields, bob).status, 403);
    EXPECT_EQ(backend.json("POST", create, fields, cat).status, 404);
    Json shortPassword = fields;
    shortPassword["password"] = "short";
    EXPECT_EQ(backend.json("POST", create, shortPassword, ann).status, 422);
    Json taken = fields;
    taken["email"] = "bob@example.com";
    // Bob's account holds this address already; the route does not attach an existing account to
    // the company.
    EXPECT_EQ(backend.json("POST", create, taken, ann).status, 422);

    const Reply created = backend.json("POST", create, fields, ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    EXPECT_EQ(created.data()["role"], "fabricator");
    EXPECT_EQ(created.data()["time_clock_only"], true);
    EXPECT_FALSE(created.bytes.contains("fay-secret-1"));
    // This account has a password of its own, so the login() helper does not fit. The local
    // variable also hides that helper for the rest of the test.
    const Reply login = backend.json("POST", u"/auth/login"_s,
        Json { { "email", "fay@example.com" }, { "password", "fay-secret-1" } });
    ASSERT_EQ(login.status, 200);
    const QString fay = QString::fromStdString(login.data()["token"].get<std::string>());
    // The account is in the company from its first sign-in, with no invitation to accept.
    EXPECT_EQ(backend.companyId(fay), oak);
    // The very body that was accepted before is now refused, as its address has been taken.
    EXPECT_EQ(backend.json("POST", create, fields, ann).status, 422);
}

TEST_F(Team, MembersCarryTheNamesOfTheirDepartmentAndFacility)
{
    // Department and facility are made first because the new member refers to them by id, while
    // the team list has to answer with their names.
    const Json department
        = backend.json("POST", u"/departments"_s, Json { { "name", "Install crew" } }, ann).data();
    const Json facility
        = backend.json("POST", u"/facilities"_s, Json { { "name", "North Shop" } }, ann).data();
    const QString create = u"/companies/"_s + oak + u"/team/create-with-user"_s;
    const Reply created = backend.json("POST", create,
        Json { { "name", "Ivo" }, { "email", "ivo@example.com" }, { "password", "ivo-secret-1" },
            { "role", "fabricator" }, { "facility_ids", Json::array() },
            { "department_id", department["id"] }, { "facility_id", facility["id"] } },
        ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json members = backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data();
    // Keyed by member name, so the checks do not depend on the order of the list. Where two
    // members share a name, the later row wins.
    std::map<std::string, std::pair<Json, Json>> names;
    for (const Json &member : members)
        names[member["name"].get<std::string>()]
            = { member["department_name"], member["facility_name"] };
    EXPECT_EQ(names["Ivo"].first, "Install crew");
    EXPECT_EQ(names["Ivo"].second, "North Shop");
    // A member without a department still has the field, with null in it.
    EXPECT_TRUE(names["Tester"].first.is_null());
}

// An invitation names the custom role it gives beside its base role; the invitation and the
// member who joins by it are labelled by that role.
TEST_F(Team, AnInvitationWithACustomRoleIsListedAndJoinsAsThatRole)
{
    const QString roles = u"/companies/"_s + oak + u"/roles"_s;
    const Json designer = Json { { "crm.view_clients", true }, { "crm.view_quotes", true },
        { "projects.delete", false } };
    // The role is named "designer" in lower case and carries the label "Designer" in its metadata,
    // so the checks below can tell which of the two is shown.
    ASSERT_EQ(
        backend
            .json("POST", roles,
                Json { { "name", "designer" }, { "base_role", "member" },
                    { "permissions_map", designer }, { "metadata", { { "label", "Designer" } } } },
                ann)
            .status,
        201);
    // Sent directly because invite() has no parameter for role_key. The base role goes in "role"
    // and the custom role, by its name, in "role_key".
    const Reply invited = backend.json("POST", u"/companies/"_s + oak + u"/team"_s,
        Json { { "email", "dora@example.com" }, { "role", "member" }, { "role_key", "designer" } },
        ann);
    ASSERT_EQ(invited.status, 201) << invited.bytes.toStdString();
    EXPECT_EQ(invited.data()["invitation"]["role_label"], "Designer");
    // A plain invitation for comparison: it has no role_key and must be listed with a null label.
    // Eve never accepts it.
    ASSERT_EQ(invite(u"eve@example.com"_s, "member").status, 201);

    std::map<std::string, Json> labels;
    for (const Json &pending : backend.get(u"/companies/"_s + oak + u"/invitations"_s, ann).data())
        labels[pending["email"]] = pending["role_label"];
    EXPECT_EQ(labels["dora@example.com"], "Designer");
    EXPECT_TRUE(labels["eve@example.com"].is_null()) << labels["eve@example.com"].dump();

    // The mailed link says the role too.
    const Json link
        = backend
              .get(u"/invitations/"_s + backend.invitationToken(u"dora@example.com"_s), QString())
              .data();
    // The link was read with an empty session token and before Dora has an account, as someone
    // opening the mail would do.
    EXPECT_EQ(link["invitation"]["role_label"], "Designer") << link.dump();

    const QString dora = backend.registerUser(u"dora@example.com"_s);
    ASSERT_EQ(
        backend
            .send("POST",
                u"/invitations/"_s + backend.invitationToken(u"dora@example.com"_s) + u"/accept"_s,
                {}, dora)
            .status,
        200);
    const Json members = backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data();
    // Ann, Bob and Dora, in the order they joined; Eve's invitation is still pending and adds no
    // row.
    ASSERT_EQ(members.size(), 3u);
    // The base role stays "member" and the custom role shows in the label and the permissions.
    // Bob, also a member but without a custom role, keeps a null label.
    EXPECT_EQ(members[2]["role"], "member");
    EXPECT_EQ(members[2]["role_label"], "Designer");
    EXPECT_EQ(members[2]["permissions"]["crm.view_quotes"], true);
    EXPECT_TRUE(members[1]["role_label"].is_null()) << members[1].dump();
}

// A way of joining Oak, and the three settings the person should have afterwards.
struct JoiningCase {
    const char *name;
    bool ownAccount; // made by the manager, else registered by the person and then accepted
    // Read only on the invitation path; it has no effect when ownAccount is true.
    bool confirmed; // the person had confirmed settings of their own before joining
    const char *timezone, *currency, *units;
};

class JoiningSettings : public Team, public testing::WithParamInterface<JoiningCase> { };

// Oak is a shop in Madrid pricing in euros: who joins it without settings of their own starts in
// its zone, currency and units.
TEST_P(JoiningSettings, StartInTheCompanysZoneCurrencyAndUnits)
{
    const JoiningCase &c = GetParam();
    // Set before anyone joins, as these are the values a new member is meant to start with. No
    // unit is sent at all, yet the rows expect "metric" for this company in Spain.
    backend.json("PUT", u"/companies/"_s + oak,
        Json { { "timezone", "Europe/Madrid" }, { "country", "ES" } }, ann);
    backend.json("PUT", u"/companies/"_s + oak + u"/settings/pricing"_s,
        Json { { "currency", "EUR" } }, ann);
    QString session;
    if (c.ownAccount) {
        ASSERT_EQ(backend
                      .json("POST", u"/companies/"_s + oak + u"/team/create-with-user"_s,
                          Json { { "name", "Fay" }, { "email", "fay@example.com" },
                              { "password", "secret-pass" }, { "role", "fabricator" } },
                          ann)
                      .status,
            201);
        // Works because the account was just created with the password that login() uses.
        session = login(backend, u"fay@example.com"_s);
    } else {
        session = backend.registerUser(u"fay@example.com"_s);
        if (c.confirmed) {
            // Has to happen before the invitation is accepted, since the row is about settings
            // that joining must leave alone.
            backend.json("PUT", u"/auth/settings"_s,
                Json { { "timezone", "America/Chicago" }, { "currency", "USD" },
                    { "measurement_unit", "imperial" } },
                session);
        }
        ASSERT_EQ(invite(u"fay@example.com"_s, "fabricator").status, 201);
        ASSERT_EQ(backend
                      .send("POST",
                          u"/invitations/"_s + backend.invitationToken(u"fay@example.com"_s)
                              + u"/accept"_s,
                          {}, session)
                      .status,
            200);
    }
    // Read from the person's own session after joining. value() with a default gives an empty
    // string for a missing setting, so the check fails with a readable difference instead of an
    // exception.
    const Json settings = backend.get(u"/auth/settings"_s, session).data()["settings"];
    EXPECT_EQ(settings.value("timezone", ""), c.timezone);
    EXPECT_EQ(settings.value("currency", ""), c.currency);
    EXPECT_EQ(settings.value("measurement_unit", ""), c.units);
}

// The first two rows expect the company's values whichever way the person came in; the third
// expects the person's own, each of which differs from the company's, so a partial overwrite would
// be noticed.
INSTANTIATE_TEST_SUITE_P(Ways, JoiningSettings,
    testing::Values(
        JoiningCase { "AccountMadeByTheShop", true, false, "Europe/Madrid", "EUR", "metric" },
        JoiningCase { "InvitationAccepted", false, false, "Europe/Madrid", "EUR", "metric" },
        JoiningCase { "OwnSettingsConfirmed", false, true, "America/Chicago", "USD", "imperial" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
