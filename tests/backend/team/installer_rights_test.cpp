#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

constexpr const char *kInstallerDay = "2026-05-04";

// Ann owns the shop; Ivo installs for her. Each has a route on the day, and Ivo's install is
// on the kitchen of a client whose contacts Ann keeps.
struct InstallerShop : SalesShop {
    QString ivo = backend.memberOf(ann, u"ivo@example.com"_s, u"fabricator"_s);
    std::int64_t annId = backend.userId(ann).toLongLong();
    std::int64_t ivoId = backend.userId(ivo).toLongLong();
    QString client = idOf(backend.json("POST", u"/clients"_s,
        Json { { "name", "Jordan Ellis" }, { "email", "jordan@cedar.example" },
            { "phone", "+15155550120" } },
        ann));
    QString kitchen = idOf(backend.json("POST", u"/projects"_s,
        Json { { "title", "Ellis kitchen" }, { "client_id", client.toStdString() } }, ann));
    QString install = idOf(backend.json("POST", u"/activities"_s,
        Json { { "type", "install" }, { "scheduled_date", kInstallerDay },
            { "scheduled_time", "09:00" }, { "project_id", kitchen.toStdString() },
            { "assigned_to", ivoId }, { "address", "1 Main St" }, { "force_schedule", true } },
        ann));
    QString annsRoute = routeOf(annId, false);
    // His route holds his install, so that it can be started.
    QString ivosRoute = routeOf(ivoId, true);

    QString routeOf(std::int64_t assignee, bool fill)
    {
        return idOf(backend.json("POST", u"/daily-routes"_s,
            Json { { "route_date", kInstallerDay }, { "assigned_to", assignee },
                { "auto_populate", fill } },
            ann));
    }
};

class InstallerRights : public testing::Test {
protected:
    InstallerShop s;
};

struct RouteRightCase {
    const char *name;
    const char *method;
    const char *action; // after /daily-routes/{id}; empty for the route itself
    int onHisOwn; // what Ivo gets on his own route
};

class InstallerOnRoutes : public InstallerRights,
                          public testing::WithParamInterface<RouteRightCase> { };

// Reading, starting, optimising or stopping another person's route is not the installer's:
// 403, while the owner's right to his own route stands as the role gives it.
TEST_P(InstallerOnRoutes, AnotherPersonsRouteIsRefused)
{
    const RouteRightCase &c = GetParam();
    const auto send = [&](const QString &route, const QString &token) {
        const QString path
            = u"/daily-routes/"_s + route + QString::fromLatin1(*c.action ? "/" : "") + c.action;
        return s.backend.json(c.method, path, Json::object(), token);
    };
    const Reply refused = send(s.annsRoute, s.ivo);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    EXPECT_EQ(send(s.ivosRoute, s.ivo).status, c.onHisOwn);
}

INSTANTIATE_TEST_SUITE_P(Actions, InstallerOnRoutes,
    testing::Values(RouteRightCase { "Read", "GET", "", 200 },
        // Optimising reorders the stops, which the installer's role does not give.
        RouteRightCase { "Optimize", "POST", "optimize", 403 },
        RouteRightCase { "Start", "POST", "start", 200 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InstallerRights, TheDaysListHoldsOnlyHisOwnRoutesWhileTheOwnerSeesEvery)
{
    const auto listed = [&](const QString &token) {
        QStringList ids;
        const Reply reply = s.backend.get(
            u"/daily-routes?start_date="_s + QString::fromLatin1(kInstallerDay), token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        for (const Json &route : reply.data())
            ids.append(QString::fromStdString(route["id"].get<std::string>()));
        ids.sort();
        return ids;
    };
    QStringList both { s.annsRoute, s.ivosRoute };
    both.sort();
    EXPECT_EQ(listed(s.ann), both);
    EXPECT_EQ(listed(s.ivo), QStringList { s.ivosRoute });
}

// The installer's role does not give him the clients: their own paths refuse him, and the
// client a project or an activity carries comes to him as a name without a way to reach it.
TEST_F(InstallerRights, ClientsReachHimAsNamesWithoutContacts)
{
    for (const QString &path :
        { u"/clients/"_s + s.client, u"/clients/"_s + s.client + u"/contacts"_s })
        EXPECT_EQ(s.backend.get(path, s.ivo).status, 403) << path.toStdString();
    const auto clientIn = [&](const QString &path, const QString &token) {
        const Reply reply = s.backend.get(path, token);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << reply.bytes.toStdString();
        return reply.data()["project"]["client"];
    };
    const QString activity = u"/activities/"_s + s.install;
    const QString bundle = u"/projects/"_s + s.kitchen + u"/details-bundle"_s;
    for (const QString &path : { activity, bundle }) {
        const Json his = clientIn(path, s.ivo);
        EXPECT_EQ(his, (Json { { "id", s.client.toStdString() }, { "name", "Jordan Ellis" } }))
            << path.toStdString();
        EXPECT_EQ(clientIn(path, s.ann).value("email", ""), "jordan@cedar.example")
            << path.toStdString();
    }
}

// The search finds for him only what his lists hold: his projects, not the client's phone and
// e-mail the clients' own list would give the owner.
TEST_F(InstallerRights, TheSearchGivesHimNoClientsContacts)
{
    const auto found = [&](const QString &token) {
        const Reply reply = s.backend.get(u"/global-search?q=Ellis"_s, token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    };
    const Json his = found(s.ivo);
    EXPECT_EQ(his["clients"], Json::array()) << his.dump();
    EXPECT_EQ(his["meta"]["counts"]["clients"], 0);
    ASSERT_EQ(his["projects"].size(), 1u) << his.dump();
    EXPECT_EQ(his["projects"][0]["title"], "Ellis kitchen");
    const Json hers = found(s.ann);
    ASSERT_EQ(hers["clients"].size(), 1u) << hers.dump();
    EXPECT_EQ(hers["clients"][0]["phone"], "+15155550120");
}

} // namespace
