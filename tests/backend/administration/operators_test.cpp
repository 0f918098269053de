#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace operatorstest {

// The back office opens to the account an operator is named by, never to whoever takes the
// address: registering it, or changing a profile to it, gives nothing until it is verified.
TEST(Operators, AreNamedByAVerifiedAddressOrAnAccountIdNeverByAnAddressAlone)
{
    // Account ids are given in order; the second account registered is named by its id.
    BackendProcess backend { QString(),
        QStringList { u"--operator"_s, u"ops@example.com"_s, u"--operator"_s, u"2"_s } };
    const QString squatter = backend.registerUser(u"ops@example.com"_s);
    const QString byId = backend.registerUser(u"second@example.com"_s);
    const QString mover = backend.registerUser(u"mover@example.com"_s);
    ASSERT_EQ(backend.userId(byId), u"2"_s);

    EXPECT_EQ(backend.get(u"/admin/users"_s, squatter).status, 403) << "unverified address";
    EXPECT_EQ(backend.get(u"/admin/users"_s, byId).status, 200) << "named by its id";

    backend.verifyEmail(u"mover@example.com"_s, mover);
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Mover" }, { "email", "OPS@example.com" } }, mover)
                  .status,
        422)
        << "the address is taken";
    backend.verifyEmail(u"ops@example.com"_s, squatter);
    EXPECT_EQ(backend.get(u"/admin/users"_s, squatter).status, 200) << "verified now";

    // Moving a verified operator's address to another one ends its operator's rights.
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Ops" }, { "email", "elsewhere@example.com" } }, squatter)
                  .status,
        200);
    EXPECT_EQ(backend.get(u"/admin/users"_s, squatter).status, 403);
}

// A verified account that changes its profile to an operator's address is not verified for it.
TEST(Operators, AProfileChangedToTheAddressIsNotAVerifiedOne)
{
    BackendProcess backend { QString(), QStringList { u"--operator"_s, u"ops@example.com"_s } };
    const QString mover = backend.registerUser(u"mover@example.com"_s);
    backend.verifyEmail(u"mover@example.com"_s, mover);
    ASSERT_EQ(backend
                  .json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Mover" }, { "email", "ops@example.com" } }, mover)
                  .status,
        200);
    EXPECT_EQ(backend.get(u"/admin/companies"_s, mover).status, 403);
    EXPECT_EQ(backend.get(u"/admin/users"_s, mover).status, 403);
}

// The account tells the application whether it is an operator's (`is_admin`), in the sign-in's
// user and the current user alike, by the same rule that opens the back office; a session an
// operator opened as a member is the member's.
TEST(Operators, TheirAccountsAloneSayTheyAreAdmins)
{
    BackendProcess backend { QString(),
        QStringList { u"--operator"_s, u"1"_s, u"--operator"_s, u"ops@example.com"_s } };
    const QString byId = backend.registerUser(u"olivia@example.com"_s);
    const QString byAddress = backend.registerUser(u"ops@example.com"_s);
    const QString owner
        = backend.ownerWithCompany(u"joao@aurora.example"_s, u"Marcenaria Aurora"_s);
    const auto isAdmin = [&](const QString &token) {
        return backend.get(u"/auth/user"_s, token).data()["user"]["is_admin"];
    };
    EXPECT_EQ(isAdmin(byId), true);
    EXPECT_EQ(isAdmin(byAddress), false) << "not verified yet";
    EXPECT_EQ(isAdmin(owner), false);
    backend.verifyEmail(u"ops@example.com"_s, byAddress);
    EXPECT_EQ(isAdmin(byAddress), true);

    const Json signedIn
        = backend
              .json("POST", u"/auth/login"_s,
                  Json { { "email", "olivia@example.com" }, { "password", "secret-pass" } })
              .data();
    EXPECT_EQ(signedIn["user"]["is_admin"], true);
    const Json opened
        = backend
              .send(
                  "POST", u"/admin/users/"_s + backend.userId(owner) + u"/impersonate"_s, {}, byId)
              .data();
    EXPECT_EQ(opened["user"]["email"], "joao@aurora.example");
    EXPECT_EQ(isAdmin(QString::fromStdString(opened["token"].get<std::string>())), false);
}

} // namespace operatorstest
