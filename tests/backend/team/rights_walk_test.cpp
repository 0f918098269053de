#include "backend_process.h"

#include "backend/server/api.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;
using backend::Api;
using backend::RouteRight;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// A user of the walk: signed in, of one of the two companies, with the permission map the team
// page shows for them.
struct Walker {
    const char *name;
    QString token;
    QString company;
    QString otherCompany;
    QString role;
    Json permissions;
};

// Two companies with an owner, a member and an installer each. The second company's member
// has a map of its own: client reads granted, project reads taken away.
class RightsWalk : public testing::Test {
protected:
    void SetUp() override
    {
        const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString mia = backend.memberOf(ann, u"mia@example.com"_s, u"member"_s);
        const QString ian = backend.memberOf(ann, u"ian@example.com"_s, u"fabricator"_s);
        const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Elm"_s);
        const QString max = backend.memberOf(bob, u"max@example.com"_s, u"member"_s);
        const QString ivy = backend.memberOf(bob, u"ivy@example.com"_s, u"fabricator"_s);
        const QString oak = backend.companyId(ann);
        const QString elm = backend.companyId(bob);
        const Reply changed = backend.json("PUT",
            u"/companies/"_s + elm + u"/team/"_s + backend.userId(max),
            Json {
                { "permissions", { { "crm.view_clients", true }, { "projects.view", false } } } },
            bob);
        ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
        walkers = {
            walker("owner of Oak", ann, oak, elm),
            walker("member of Oak", mia, oak, elm),
            walker("installer of Oak", ian, oak, elm),
            walker("owner of Elm", bob, elm, oak),
            walker("member of Elm", max, elm, oak),
            walker("installer of Elm", ivy, elm, oak),
        };
        ASSERT_FALSE(walkers[4].permissions.value("projects.view", true));
    }

    Walker walker(
        const char *name, const QString &token, const QString &company, const QString &other)
    {
        const QString me = backend.userId(token);
        for (const Json &member :
            backend.get(u"/companies/"_s + company + u"/team"_s, token).data()) {
            if (member.value("user_id", std::string()) == me.toStdString()) {
                return { name, token, company, other,
                    QString::fromStdString(member["role"].get<std::string>()),
                    member["permissions"] };
            }
        }
        ADD_FAILURE() << name << " is not on the team list";
        return { name, token, company, other, {}, Json::object() };
    }

    BackendProcess backend;
    std::vector<Walker> walkers;
};

// Whether the walker's map grants `key`; an owner holds every key but the price ones.
bool grants(const Walker &walker, const std::string &key)
{
    if (walker.role == u"owner" && key != "pricing.view_prices" && key != "pricing.view_costs")
        return true;
    const auto found = walker.permissions.find(key);
    if (found != walker.permissions.end() && found->is_boolean() && found->get<bool>())
        return true;
    const bool calendarChange
        = key == "calendar.create" || key == "calendar.edit" || key == "calendar.delete";
    return calendarChange && walker.permissions.value("calendar.manage", false);
}

// A path for the row's pattern: the walker's company where the pattern names a company, a
// record id that no company has elsewhere, a plausible word where a word goes.
QString concretePath(const QString &pattern, const QString &company)
{
    static const QHash<QString, QString> kWords = {
        { u":kind"_s, u"clients"_s },
        { u":token"_s, u"0f0f0f"_s },
        { u":date"_s, u"2027-01-04"_s },
        { u":gateway"_s, u"stripe"_s },
        { u":section"_s, u"calendar"_s },
        { u":name"_s, u"kanban-card"_s },
        { u":version"_s, u"1.0.0"_s },
        { u":records"_s, u"invoices"_s },
        { u":action"_s, u"sync"_s },
    };
    QStringList segments = pattern.split(u'/', Qt::SkipEmptyParts);
    if (!segments.isEmpty() && segments.constLast() == u"*")
        segments.removeLast();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        QString &segment = segments[i];
        if (!segment.startsWith(u':'))
            continue;
        if (i == 1 && segments.at(0) == u"companies" && segment == u":id")
            segment = company;
        else
            segment = kWords.value(segment, u"999999"_s);
    }
    return u"/"_s + segments.join(u'/');
}

struct Mismatch {
    std::string row;
    std::string walker;
    std::string expected;
    int status;
    std::string answer;
};

} // namespace

// Every row of the signed-in table that names a permission is walked with six users: refused
// with 403 and that permission exactly when the user's map lacks it, let past it otherwise.
// Rows of a company's own paths are also walked with the other company's id: absent (404), or a
// method the path lacks (405), as for a company that exists nowhere.
TEST_F(RightsWalk, EveryRowAnswersAsThePermissionMapSays)
{
    const testsupport::TemporaryDataFolder folder;
    const Api api(
        folder.path(), [](const QString &) {}, backend::HashCost::quick);
    std::vector<Mismatch> mismatches;
    int walked = 0;
    for (const Api::RowRight &row : api.signedInRights()) {
        if (row.right.kind() != RouteRight::Kind::Member)
            continue;
        const QList<QByteArray> methods = row.method.isEmpty() ? QList<QByteArray> { "GET", "POST" }
                                                               : QList<QByteArray> { row.method };
        for (const QByteArray &method : methods) {
            const std::string key = row.right.permissionFor(method);
            if (key.empty())
                continue;
            const std::string name = method.toStdString() + ' ' + row.pattern.toStdString();
            ++walked;
            for (const Walker &walker : walkers) {
                const QString path = concretePath(row.pattern, walker.company);
                const QByteArray body = method == "GET" ? QByteArray() : QByteArray("{}");
                const Reply reply = backend.send(method, path, body, walker.token);
                const bool refused = reply.status == 403
                    && reply.json.value("error_code", std::string()) == "permission_denied";
                const bool refusedForKey
                    = refused && reply.json.value("required_permission", std::string()) == key;
                const bool mayPass = grants(walker, key);
                if (mayPass ? refusedForKey : !refusedForKey) {
                    mismatches.push_back(
                        { name, walker.name, mayPass ? "let through" : "refused for " + key,
                            reply.status, reply.bytes.left(160).toStdString() });
                }
                if (row.right.inPathCompanyOnly()) {
                    // Absent, or a method the path lacks, as for a company that exists nowhere.
                    const Reply absent = backend.send(
                        method, concretePath(row.pattern, walker.otherCompany), body, walker.token);
                    const Reply nowhere = backend.send(
                        method, concretePath(row.pattern, u"99999999"_s), body, walker.token);
                    if ((absent.status != 404 && absent.status != 405)
                        || absent.status != nowhere.status) {
                        mismatches.push_back({ name + " (other company)", walker.name,
                            "absent, answered " + std::to_string(nowhere.status)
                                + " where no company is",
                            absent.status, absent.bytes.left(160).toStdString() });
                    }
                }
            }
        }
    }
    std::cout << "rights walk: " << walked << " rows x " << walkers.size() << " users\n";
    EXPECT_GT(walked, 0);
    for (const Mismatch &m : mismatches) {
        ADD_FAILURE() << m.row << " as " << m.walker << ": expected " << m.expected << ", got "
                      << m.status << ' ' << m.answer;
    }
}
