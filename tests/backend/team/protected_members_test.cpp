#include "backend_process.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace {

// Oak: Ann owns it, Ada and Abe are admins, Mia is a plain member; all of them hold every
// team right but Mia.
class ProtectedMembers : public testing::Test {
protected:
    void SetUp() override
    {
        tokens["ann"] = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        tokens["ada"] = backend.memberOf(tokens["ann"], u"ada@example.com"_s, u"admin"_s);
        tokens["abe"] = backend.memberOf(tokens["ann"], u"abe@example.com"_s, u"admin"_s);
        tokens["mia"] = backend.memberOf(tokens["ann"], u"mia@example.com"_s, u"member"_s);
        oak = backend.companyId(tokens["ann"]);
    }

    QString memberPath(const char *who)
    {
        return u"/companies/"_s + oak + u"/team/"_s + backend.userId(tokens.at(who));
    }

    BackendProcess backend;
    std::map<std::string, QString> tokens;
    QString oak;
};

struct ChangeCase {
    const char *caller;
    const char *target;
    int status;
};

// Each change is tried on a member whom it leaves as it was, so the cases do not depend on
// one another: an edit sends the phone the member has, a block is undone by an unblock.
TEST_F(ProtectedMembers, TheOwnerAndTheAdminsAreChangedOnlyByThoseAboveThem)
{
    const ChangeCase cases[] {
        { "ada", "ann", 403 }, // an admin over the owner
        { "ada", "abe", 403 }, // an admin over another admin
        { "ada", "mia", 200 }, // an admin over a member
        { "ann", "ada", 200 }, // the owner over an admin
    };
    for (const ChangeCase &each : cases) {
        SCOPED_TRACE(std::string(each.caller) + " over " + each.target);
        const QString &caller = tokens.at(each.caller);
        const QString path = memberPath(each.target);
        EXPECT_EQ(
            backend.json("PUT", path, Json { { "phone", "555" } }, caller).status, each.status);
        EXPECT_EQ(backend.send("PATCH", path + u"/block"_s, {}, caller).status, each.status);
        EXPECT_EQ(backend.send("PATCH", path + u"/unblock"_s, {}, caller).status, each.status);
    }
    // Removal ends the membership: tried last, on those the cases above refused.
    EXPECT_EQ(backend.send("DELETE", memberPath("ann"), {}, tokens["ada"]).status, 403);
    EXPECT_EQ(backend.send("DELETE", memberPath("abe"), {}, tokens["ada"]).status, 403);
    EXPECT_EQ(backend.send("DELETE", memberPath("abe"), {}, tokens["ann"]).status, 200);
}

TEST_F(ProtectedMembers, AnAdminStillEditsTheirOwnMembership)
{
    EXPECT_EQ(
        backend.json("PUT", memberPath("ada"), Json { { "phone", "555" } }, tokens["ada"]).status,
        200);
}

TEST_F(ProtectedMembers, ABlockedMembersNextRequestForTheCompanyIsRefusedAsBlocked)
{
    ASSERT_EQ(
        backend.send("PATCH", memberPath("mia") + u"/block"_s, {}, tokens["ann"]).status, 200);
    for (const QString &path :
        { u"/notifications"_s, u"/companies/"_s + oak + u"/team"_s, u"/projects"_s }) {
        const auto refused = backend.get(path, tokens["mia"]);
        EXPECT_EQ(refused.status, 403) << path.toStdString();
        EXPECT_EQ(refused.json["error_code"], "member_blocked") << path.toStdString();
    }
    // The account itself stays reachable, so the member can still sign out or switch.
    EXPECT_EQ(backend.get(u"/auth/user"_s, tokens["mia"]).status, 200);

    ASSERT_EQ(
        backend.send("PATCH", memberPath("mia") + u"/unblock"_s, {}, tokens["ann"]).status, 200);
    EXPECT_EQ(backend.get(u"/notifications"_s, tokens["mia"]).status, 200);
}

} // namespace
