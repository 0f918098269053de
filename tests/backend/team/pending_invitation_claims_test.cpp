// The invited person accepts from the list of their pending invitations: each listing carries a
// token of its own, and the mailed link keeps working beside it.

#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace pendinginvitationclaimstest {

class PendingInvitationClaims : public testing::Test {
protected:
    PendingInvitationClaims()
    {
        oakOwner = backend.ownerWithCompany(u"ann@shop.test"_s, u"Oak"_s);
        pineOwner = backend.ownerWithCompany(u"bo@shop.test"_s, u"Pine"_s);
        for (const QString &owner : { oakOwner, pineOwner }) {
            const QString path = u"/companies/"_s + backend.companyId(owner) + u"/team"_s;
            EXPECT_EQ(backend
                          .json("POST", path,
                              Json { { "email", "dan@shop.test" }, { "role", "sales" } }, owner)
                          .status,
                201);
        }
        dan = backend.registerUser(u"dan@shop.test"_s);
    }

    Json pending()
    {
        return backend.get(u"/user/pending-invitations"_s, dan).data()["invitations"];
    }

    BackendProcess backend;
    QString oakOwner, pineOwner, dan;
};

TEST_F(PendingInvitationClaims, TheListedTokenAcceptsAndTheMailedOneStillWorks)
{
    const QString mailed = backend.invitationToken(u"dan@shop.test"_s); // the last one: Pine's
    const Json listed = pending();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["inviter"]["name"], "Tester");
    EXPECT_EQ(listed[0]["company"]["name"], "Oak");
    const QString oakClaim = QString::fromStdString(listed[0]["token"].get<std::string>());
    ASSERT_FALSE(oakClaim.isEmpty());

    EXPECT_EQ(
        backend.send("POST", u"/invitations/"_s + oakClaim + u"/accept"_s, {}, dan).status, 200);
    EXPECT_EQ(
        backend.send("POST", u"/invitations/"_s + mailed + u"/accept"_s, {}, dan).status, 200);
    EXPECT_TRUE(pending().empty());
}

TEST_F(PendingInvitationClaims, AListedTokenIsOnlyForTheInvitedPerson)
{
    const QString claim = QString::fromStdString(pending()[0]["token"].get<std::string>());
    const QString eve = backend.registerUser(u"eve@shop.test"_s);
    EXPECT_EQ(backend.send("POST", u"/invitations/"_s + claim + u"/accept"_s, {}, eve).status, 403);
}

} // namespace pendinginvitationclaimstest
