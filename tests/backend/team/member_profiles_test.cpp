/*
 * Checks which changes a company may make to a member's account, by sending requests to a backend
 * process and reading the status, the error code and the stored member list. SetUp() prepares two
 * kinds of member, one whose account the company made and one who came with an account. Tests edit
 * them mostly through change(), which acts as the company's owner, and use signIn() to see which
 * password the account accepts.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak"; Oak made Mia's account with her; Bob made his own and joined by invitation.
class MemberProfiles : public testing::Test {
protected:
    // Ann and her company come first, because the later calls need her token and the company's id.
    // Mia's id is taken from the creation reply, so she does not have to sign in here.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
        const Reply made
            = backend.json("POST", u"/companies/"_s + oak + u"/team/create-with-user"_s,
                Json { { "name", "Mia" }, { "email", "mia@example.com" },
                    { "password", "first-pass" }, { "role", "member" } },
                ann);
        ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
        mia = QString::fromStdString(made.data()["user_id"].get<std::string>());
        const QString bobToken = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        bob = backend.userId(bobToken);
    }

    Reply change(const QString &member, const Json &body)
    {
        return backend.json("PUT", u"/companies/"_s + oak + u"/team/"_s + member, body, ann);
    }

    // Gives back the status alone: 200 for a password that works, 401 for one that does not.
    int signIn(const char *email, const char *password)
    {
        return backend
            .json("POST", u"/auth/login"_s, Json { { "email", email }, { "password", password } })
            .status;
    }

    BackendProcess backend;
    QString ann, oak, mia, bob;
};

struct AccountChangeCase {
    const char *name;
    bool ownAccount; // Bob's, not Mia's
    const char *field;
    const char *value;
    int status;
};

class AccountChange : public MemberProfiles,
                      public testing::WithParamInterface<AccountChangeCase> { };

TEST_P(AccountChange, IsTheCompanysOnlyForAnAccountItMade)
{
    const AccountChangeCase &c = GetParam();
    const QString member = c.ownAccount ? bob : mia;
    // The role sent is the one both members already have, so the field under test is the one thing
    // the request could change.
    const Reply reply = change(member, Json { { c.field, c.value }, { "role", "member" } });
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json members = backend.get(u"/companies/"_s + oak + u"/team"_s, ann).data();
    const auto stored = std::find_if(members.begin(), members.end(),
        [&](const Json &m) { return m["user_id"] == member.toStdString(); });
    ASSERT_NE(stored, members.end());
    // The list must hold the sent value exactly when the change was accepted. For OwnAccountName
    // the reply is 403 and the stored name is not Robert, so false == false passes. A password is
    // not looked up in the list; a changed one is tested by signing in.
    if (std::string(c.field) != "password")
        EXPECT_EQ((*stored)[c.field] == c.value, c.status == 200) << stored->dump();
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountChange,
    testing::Values(AccountChangeCase { "MadeAccountName", false, "name", "Mia Costa", 200 },
        AccountChangeCase { "MadeAccountEmail", false, "email", "mia.costa@example.com", 200 },
        AccountChangeCase { "OwnAccountName", true, "name", "Robert", 403 },
        AccountChangeCase { "OwnAccountEmail", true, "email", "robert@example.com", 403 },
        AccountChangeCase { "OwnAccountPassword", true, "password", "taken-over", 403 },
        // The form sends the name it shows; the same name changes nothing of the account.
        AccountChangeCase { "OwnAccountSameName", true, "name", "Tester", 200 },
        AccountChangeCase { "MadeAccountBadEmail", false, "email", "mia@", 422 },
        AccountChangeCase { "MadeAccountShortPassword", false, "password", "short", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MemberProfiles, APasswordSetForAMadeAccountSignsIn)
{
    const Reply reply = change(mia, Json { { "password", "second-pass" } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    EXPECT_EQ(signIn("mia@example.com", "second-pass"), 200);
    // The old password must stop working, or the change would have added a password instead of
    // replacing one.
    EXPECT_EQ(signIn("mia@example.com", "first-pass"), 401);
    const QString log = QString::fromUtf8(backend.log());
    // The password travelled in the request body, so this fails if the backend writes bodies to
    // its log as they came.
    EXPECT_FALSE(log.contains(u"second-pass"_s));
}

TEST_F(MemberProfiles, AMadeAccountThatJoinedAnotherCompanyIsNoLongerOaksToChange)
{
    const QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    // Accepting the invitation takes Mia's own token, so she signs in with the password Ann gave
    // her account.
    const QString miaToken = QString::fromStdString(
        backend
            .json("POST", u"/auth/login"_s,
                Json { { "email", "mia@example.com" }, { "password", "first-pass" } })
            .data()["token"]
            .get<std::string>());
    backend.json("POST", u"/companies/"_s + backend.companyId(cat) + u"/team"_s,
        Json { { "email", "mia@example.com" }, { "role", "member" } }, cat);
    ASSERT_EQ(
        backend
            .send("POST",
                u"/invitations/"_s + backend.invitationToken(u"mia@example.com"_s) + u"/accept"_s,
                {}, miaToken)
            .status,
        200);
    // The MadeAccountName case gets 200 for this same name; the membership in Elm is what turns it
    // into 403.
    EXPECT_EQ(change(mia, Json { { "name", "Mia Costa" } }).status, 403);
}

// The conflict names the account only to a team it belongs to: anyone else would learn whose
// address it is, and the account's id, by trying addresses.
TEST_F(MemberProfiles, AConflictNamesTheOtherAccountOnlyWhenItIsATeammate)
{
    backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    const Reply outsider = change(mia, Json { { "email", "cat@example.com" } });
    ASSERT_EQ(outsider.status, 409) << outsider.bytes.toStdString();
    EXPECT_EQ(outsider.json["error_code"], "EMAIL_BELONGS_TO_EXISTING_USER");
    // The key stays in the reply with an empty object, so a client can read it the same way in
    // both cases.
    EXPECT_EQ(outsider.json["details"]["existing_user"], Json::object());

    const Reply teammate = change(mia, Json { { "email", "bob@example.com" } });
    ASSERT_EQ(teammate.status, 409) << teammate.bytes.toStdString();
    EXPECT_EQ(teammate.json["details"]["existing_user"]["id"], bob.toStdString());
    EXPECT_EQ(teammate.json["details"]["existing_user"]["email"], "bob@example.com");
}

TEST_F(MemberProfiles, AnotherAccountsEmailIsAConflictOrAnInvitationToIt)
{
    backend.registerUser(u"eve@example.com"_s);
    const Reply conflict = change(mia, Json { { "email", "eve@example.com" } });
    ASSERT_EQ(conflict.status, 409) << conflict.bytes.toStdString();
    EXPECT_EQ(conflict.json["error_code"], "EMAIL_BELONGS_TO_EXISTING_USER");

    // With adopt_existing_user the same address leads to an invitation for Eve instead of a
    // conflict. It does not become Mia's email, which the sign-in at the end confirms.
    const Reply adopted = change(mia,
        Json {
            { "email", "eve@example.com" }, { "adopt_existing_user", true }, { "role", "sales" } });
    ASSERT_EQ(adopted.status, 200) << adopted.bytes.toStdString();
    const Json invitations = backend.get(u"/companies/"_s + oak + u"/invitations"_s, ann).data();
    // Exactly one, so the refused attempt above must not have left an invitation behind.
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0]["email"], "eve@example.com");
    EXPECT_EQ(invitations[0]["role"], "sales");
    // Mia's own account keeps its address.
    EXPECT_EQ(signIn("mia@example.com", "first-pass"), 200);
}

TEST_F(MemberProfiles, AnAdminChangingTheOwnersAccountIsRefusedAsProtectedFirst)
{
    const QString admin = backend.memberOf(ann, u"dan@example.com"_s, u"admin"_s);
    const QString owner = backend.userId(ann);
    // Sent directly because change() would act as Ann. Bob's address is taken, which alone would
    // give 409, so a 403 with protected_member shows that the target is checked before the
    // address.
    const Reply reply = backend.json("PUT", u"/companies/"_s + oak + u"/team/"_s + owner,
        Json { { "email", "bob@example.com" } }, admin);
    EXPECT_EQ(reply.status, 403) << reply.bytes.toStdString();
    EXPECT_EQ(reply.json["error_code"], "protected_member");
}

} // namespace
