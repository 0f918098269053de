#include "back_office_fixture.h"

using namespace Qt::StringLiterals;

namespace backofficerightstest {

using backofficetest::BackendProcess;
using backofficetest::BackOffice;
using backofficetest::Json;
using backofficetest::Reply;

class BackOfficeRights : public BackOffice {
protected:
    Reply call(
        const QByteArray &method, const QString &path, const QByteArray &body, const QString &token)
    {
        return backend.send(method, path, body, token);
    }
};

// Every path under /admin, its methods and the paths it does not have alike, is closed to
// whoever is no operator: an owner, a member, a session an operator opened as a member, and
// nobody signed in; an operator gets each path's answer, 405 for a method it lacks and 404 for
// a path no row names.
TEST_F(BackOfficeRights, EveryPathUnderAdminIsTheOperatorsAlone)
{
    const QString member = backend.memberOf(owner, u"rita@aurora.example"_s, u"finance"_s);
    const QString company = backend.companyId(owner);
    const QString ownerId = backend.userId(owner);
    const Reply opened
        = backend.send("POST", u"/admin/users/"_s + ownerId + u"/impersonate"_s, {}, operatorToken);
    ASSERT_EQ(opened.status, 200) << opened.bytes.toStdString();
    const QString impersonated = QString::fromStdString(opened.data()["token"].get<std::string>());

    struct Case {
        QByteArray method;
        QString path;
        QByteArray body;
        int byOperator;
    };
    const std::vector<Case> cases {
        { "GET", u"/admin"_s, {}, 404 },
        { "GET", u"/admin/dashboard"_s, {}, 200 },
        { "PUT", u"/admin/dashboard"_s, "{}", 405 },
        { "GET", u"/admin/companies"_s, {}, 200 },
        { "DELETE", u"/admin/companies"_s, {}, 405 },
        { "GET", u"/admin/companies/"_s + company, {}, 200 },
        { "PATCH", u"/admin/companies/"_s + company, R"({"name":"Outra"})", 405 },
        { "GET", u"/admin/companies/"_s + company + u"/approval"_s, {}, 405 },
        { "POST", u"/admin/companies/"_s + company + u"/approval"_s, R"({"status":"approved"})",
            200 },
        { "GET", u"/admin/users"_s, {}, 200 },
        { "POST", u"/admin/users"_s, R"({"email":"novo@aurora.example"})", 405 },
        { "GET", u"/admin/users/"_s + ownerId + u"/impersonate"_s, {}, 405 },
        { "POST", u"/admin/users/"_s + ownerId + u"/impersonate"_s, {}, 200 },
        { "GET", u"/admin/live-feed"_s, {}, 200 },
        { "POST", u"/admin/live-feed"_s, "{}", 405 },
        { "GET", u"/admin/settings"_s, {}, 404 },
        { "DELETE", u"/admin/users/"_s + ownerId, {}, 404 },
    };
    for (const Case &c : cases) {
        const std::string what = c.method.toStdString() + " " + c.path.toStdString();
        for (const auto &[caller, token] : { std::pair { "owner", owner },
                 std::pair { "member", member }, std::pair { "impersonated", impersonated } }) {
            const Reply refused = call(c.method, c.path, c.body, token);
            EXPECT_EQ(refused.status, 403) << what << " by the " << caller;
            // Inside an impersonation a write the path has is refused as such before anything
            // else.
            const bool impersonatedWrite
                = caller == std::string("impersonated") && c.method != "GET" && c.byOperator < 300;
            EXPECT_EQ(refused.json["error_code"], impersonatedWrite ? "impersonation" : "forbidden")
                << what << " by the " << caller;
        }
        EXPECT_EQ(call(c.method, c.path, c.body, {}).status, 401) << what << " without a session";
        EXPECT_EQ(call(c.method, c.path, c.body, operatorToken).status, c.byOperator) << what;
    }
    // A caller who may not ask learns nothing of what the body should be.
    EXPECT_EQ(
        call("POST", u"/admin/companies/"_s + company + u"/approval"_s, R"({"status":1})", owner)
            .status,
        403);
}

// An operation is described as the operators' (`x-right` "operator") exactly where the stand-in
// refuses it to whoever is no operator as such: a shop's owner is refused every one of them,
// naming the right, before its record or its body is looked at, and no other operation; an
// operator is let through each. The writes are sent a body that is no JSON, so that none the
// owner may make is carried out.
TEST_F(BackOfficeRights, WhatOnlyAnOperatorMayDoIsDescribedAsTheOperators)
{
    const Json description = backend.get(u"/openapi.json"_s, {}).json;
    const QString company = backend.companyId(owner);
    const auto refusedAsNoOperator = [](const Reply &reply) {
        return reply.status == 403 && reply.json.is_object()
            && reply.json.value("required_right", std::string()) == "operator";
    };
    std::vector<std::string> faults;
    std::vector<std::string> operators;
    for (const auto &[path, item] : description["paths"].items()) {
        for (const auto &[method, operation] : item.items()) {
            const QString url = backendtest::describedPath(
                path, operation, company, [](const QString &) { return u"1"_s; });
            const QByteArray verb = QByteArray::fromStdString(method).toUpper();
            const QByteArray body = verb == "GET" ? QByteArray() : QByteArray("{");
            const std::string what = verb.toStdString() + ' ' + path;
            const bool described = operation.value("x-right", std::string()) == "operator";
            if (described)
                operators.push_back(what);
            const Reply byOwner = call(verb, url, body, owner);
            if (refusedAsNoOperator(byOwner) != described)
                faults.push_back(what + (described ? " is described as the operators'" : "")
                    + ", and its owner was answered " + std::to_string(byOwner.status) + ' '
                    + byOwner.bytes.left(120).toStdString());
            if (described && refusedAsNoOperator(call(verb, url, body, operatorToken)))
                faults.push_back(what + " is refused to an operator");
        }
    }
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
    // The back office and the support staff's replies.
    EXPECT_EQ(operators.size(), 9U) << testing::PrintToString(operators);
    ASSERT_EQ(backend.get(u"/auth/user"_s, owner).status, 200) << "the owner is still signed in";
}

// The back office's reads take only the query keys they read, each in its form; its writes
// only the bodies they declare.
TEST_F(BackOfficeRights, RefusesUnknownKeysWrongFormsAndValuesOutOfRange)
{
    const QString company = backend.companyId(owner);
    const QString approval = u"/admin/companies/"_s + company + u"/approval"_s;
    struct Case {
        QByteArray method;
        QString path;
        QByteArray body;
        std::string field;
    };
    for (const Case &c : std::vector<Case> {
             { "GET", u"/admin/users?page=0"_s, {}, "page" },
             { "GET", u"/admin/users?page=dois"_s, {}, "page" },
             { "GET", u"/admin/users?per_page=100"_s, {}, "per_page" },
             { "GET", u"/admin/companies?status=rejected"_s, {}, "status" },
             { "GET", u"/admin/companies?sort=name"_s, {}, "sort" },
             { "GET", u"/admin/companies/"_s + company + u"?with=team"_s, {}, "with" },
             { "GET", u"/admin/dashboard?month=11"_s, {}, "month" },
             { "GET", u"/admin/live-feed?since=2026-11-08"_s, {}, "since" },
             { "GET", u"/admin/live-feed?after=ontem"_s, {}, "after" },
             { "POST", approval, R"({"status":"maybe"})", "status" },
             { "POST", approval, R"({"status":"rejected","rejection_reason":5})",
                 "rejection_reason" },
             { "POST", approval, R"({"status":"approved","notify":true})", "notify" },
             { "POST", approval, R"({})", "status" },
             { "POST", u"/admin/users/"_s + backend.userId(owner) + u"/impersonate"_s,
                 R"({"hours":8})", "hours" },
         }) {
        const Reply reply = call(c.method, c.path, c.body, operatorToken);
        const std::string what = c.method.toStdString() + " " + c.path.toStdString();
        ASSERT_EQ(reply.status, 422) << what << ": " << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains(c.field))
            << what << ": " << reply.bytes.toStdString();
    }
    EXPECT_EQ(
        backend.get(u"/admin/companies?status=pending"_s, operatorToken).json["meta"]["total"], 1)
        << "nothing was decided";
}

// An operator signs in as a member only: never as themselves nor as another operator.
TEST(BackOfficeOperators, AreNeverImpersonated)
{
    BackendProcess twoOperators { QString(),
        QStringList { u"--operator"_s, u"1"_s, u"--operator"_s, u"2"_s } };
    const QString first = twoOperators.registerUser(u"olivia@torvanel.example"_s);
    const QString second = twoOperators.registerUser(u"bruno@torvanel.example"_s);
    const QString shop
        = twoOperators.ownerWithCompany(u"joao@aurora.example"_s, u"Marcenaria Aurora"_s);
    for (const auto &[target, by] : { std::pair { u"1"_s, first }, std::pair { u"2"_s, first },
             std::pair { u"1"_s, second } }) {
        const Reply refused
            = twoOperators.send("POST", u"/admin/users/"_s + target + u"/impersonate"_s, {}, by);
        EXPECT_EQ(refused.status, 403) << "user " << target.toStdString();
        EXPECT_FALSE(refused.data().is_object() && refused.data().contains("token"));
    }
    EXPECT_EQ(twoOperators
                  .send("POST", u"/admin/users/"_s + twoOperators.userId(shop) + u"/impersonate"_s,
                      {}, second)
                  .status,
        200);
}

} // namespace backofficerightstest
