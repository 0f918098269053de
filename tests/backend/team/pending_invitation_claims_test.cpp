// The invited person accepts from the list of their pending invitations: each listing carries a
// token of its own, and the mailed link keeps working beside it. The list stands in for the
// mailbox, so it carries tokens only to an account that proved it holds the address.

#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace pendinginvitationclaimstest {

class PendingInvitationClaims : public testing::Test {
protected:
    PendingInvitationClaims()
    {
        oakOwner = backend.ownerWithCompany(u"ann@shop.test"_s, u"Oak"_s);
        pineOwner = backend.ownerWithCompany(u"bo@shop.test"_s, u"Pine"_s);
        for (const QString &owner : { oakOwner, pineOwner })
            EXPECT_EQ(invite(owner, "dan@shop.test"), 201);
        dan = backend.registerUser(u"dan@shop.test"_s);
        backend.verifyEmail(u"dan@shop.test"_s, dan);
    }

    int invite(const QString &owner, const char *email)
    {
        return backend
            .json("POST", u"/companies/"_s + backend.companyId(owner) + u"/team"_s,
                Json { { "email", email }, { "role", "sales" } }, owner)
            .status;
    }

    Json pending(const QString &token)
    {
        return backend.get(u"/user/pending-invitations"_s, token).data()["invitations"];
    }

    int accept(const QString &invitation, const QString &token)
    {
        return backend.send("POST", u"/invitations/"_s + invitation + u"/accept"_s, {}, token)
            .status;
    }

    Reply moveTo(const QString &token, const char *email)
    {
        return backend.json(
            "PUT", u"/auth/profile"_s, Json { { "name", "Tester" }, { "email", email } }, token);
    }

    BackendProcess backend;
    QString oakOwner, pineOwner, dan;
};

TEST_F(PendingInvitationClaims, TheListedTokenAcceptsAndTheMailedOneStillWorks)
{
    const QString mailed = backend.invitationToken(u"dan@shop.test"_s); // the last one: Pine's
    const Json listed = pending(dan);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["inviter"]["name"], "Tester");
    EXPECT_EQ(listed[0]["company"]["name"], "Oak");
    const QString oakClaim = QString::fromStdString(listed[0]["token"].get<std::string>());
    ASSERT_FALSE(oakClaim.isEmpty());

    EXPECT_EQ(accept(oakClaim, dan), 200);
    EXPECT_EQ(accept(mailed, dan), 200);
    EXPECT_TRUE(pending(dan).empty());
}

TEST_F(PendingInvitationClaims, AListedTokenIsOnlyForTheInvitedPerson)
{
    const QString claim = QString::fromStdString(pending(dan)[0]["token"].get<std::string>());
    const QString eve = backend.registerUser(u"eve@shop.test"_s);
    EXPECT_EQ(accept(claim, eve), 403);
}

// Whoever takes an invited address without its mailbox, by registering it or by moving their
// profile to it, sees the invitation listed without a token; the mailed link still joins.
struct UnprovenAddressCase {
    const char *name;
    bool movedToIt;
};

class UnprovenAddress : public PendingInvitationClaims,
                        public testing::WithParamInterface<UnprovenAddressCase> { };

TEST_P(UnprovenAddress, IsListedWithoutAToken)
{
    ASSERT_EQ(invite(oakOwner, "cy@shop.test"), 201);
    QString cy;
    if (GetParam().movedToIt) {
        cy = backend.registerUser(u"flo@shop.test"_s);
        backend.verifyEmail(u"flo@shop.test"_s, cy);
        ASSERT_EQ(moveTo(cy, "cy@shop.test").status, 200);
    } else {
        cy = backend.registerUser(u"cy@shop.test"_s);
    }
    const Json listed = pending(cy);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["company"]["name"], "Oak");
    EXPECT_FALSE(listed[0].contains("token")) << listed.dump();
    EXPECT_EQ(accept(backend.invitationToken(u"cy@shop.test"_s), cy), 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnprovenAddress,
    testing::Values(
        UnprovenAddressCase { "Registered", false }, UnprovenAddressCase { "MovedToIt", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PendingInvitationClaims, AListedTokenNoLongerAcceptsOnceTheAddressIsUnproven)
{
    const QString claim = QString::fromStdString(pending(dan)[0]["token"].get<std::string>());
    ASSERT_EQ(moveTo(dan, "dan.elsewhere@shop.test").status, 200);
    ASSERT_EQ(moveTo(dan, "dan@shop.test").status, 200);
    EXPECT_EQ(accept(claim, dan), 403);
    EXPECT_EQ(backend.get(u"/auth/user"_s, dan).data()["user"]["company"], nullptr);
}

} // namespace pendinginvitationclaimstest
