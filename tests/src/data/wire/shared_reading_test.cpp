#include "data/models/quotes/order.h"

#include "core/utils/json/json_io.h"
#include "data/wire/reply_shapes.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

Order orderWithProject(const char *title)
{
    return Order::fromJson(Json { { "id", "o1" }, { "company_id", "c1" }, { "project_id", "p1" },
        { "project", { { "id", "p1" }, { "company_id", "c1" }, { "title", title } } } });
}

Json clientOf(const char *name)
{
    return Json { { "id", "c7" }, { "company_id", "c1" }, { "name", name } };
}

Json projectOf(const char *title, Json client, Json measurements = Json::object())
{
    return Json { { "id", "p1" }, { "company_id", "c1" }, { "title", title },
        { "measurements", std::move(measurements) }, { "client", std::move(client) } };
}

Json projectNamed(const char *id, Json client)
{
    return Json { { "id", id }, { "company_id", "c1" }, { "client", std::move(client) } };
}

// Two orders of one reply, each embedding its project, read as a list reply is read.
QList<Order> readOrders(const Json &first, const Json &second)
{
    Json orders = Json::array();
    for (const Json *project : { &first, &second })
        orders.push_back(Json { { "id", orders.size() == 0 ? "o1" : "o2" }, { "company_id", "c1" },
            { "project_id", (*project)["id"] }, { "project", *project } });
    return replyshape::readRecordList<Order>(Json { { "success", true }, { "data", orders } });
}

struct EmbeddedCase {
    const char *name;
    Json first;
    Json second;
    bool sameProject;
    bool sameClient;
};

// What two orders of one reply embed alike is read once; what differs in any way, even a number
// written as 1 and as 1.0, stays apart and reads back as it came.
TEST(SharedRecord, OrdersOfOneReplyShareOnlyWhatTheyEmbedAlike)
{
    const std::array cases {
        EmbeddedCase { "one project", projectOf("Oak St", clientOf("Ann")),
            projectOf("Oak St", clientOf("Ann")), true, true },
        EmbeddedCase { "two snapshots of one project", projectOf("Oak St", clientOf("Ann")),
            projectOf("Elm St", clientOf("Ann")), false, true },
        EmbeddedCase { "two snapshots of one client", projectOf("Oak St", clientOf("Ann")),
            projectOf("Oak St", clientOf("Ann Lee")), false, false },
        EmbeddedCase { "a whole number and a real",
            projectOf("Oak St", clientOf("Ann"), { { "w", 1 } }),
            projectOf("Oak St", clientOf("Ann"), { { "w", 1.0 } }), false, true },
        EmbeddedCase { "one client in two projects", projectNamed("p1", clientOf("Ann")),
            projectNamed("p2", clientOf("Ann")), false, true },
    };
    for (const EmbeddedCase &each : cases) {
        SCOPED_TRACE(each.name);
        QList<Order> orders = readOrders(each.first, each.second);
        ASSERT_EQ(orders.size(), 2);
        const Project &first = *orders[0].project;
        const Project &second = *orders[1].project;
        EXPECT_EQ(&first == &second, each.sameProject);
        EXPECT_EQ(&*first.client == &*second.client, each.sameClient);
        // Each writes back what it was read from, as a project read alone does.
        EXPECT_EQ(first.toJson().dump(), Project::fromJson(each.first).toJson().dump());
        EXPECT_EQ(second.toJson().dump(), Project::fromJson(each.second).toJson().dump());
        EXPECT_EQ(first.toJson().at("client").at("name"), each.first.at("client").at("name"));

        Project &edited = orders[1].project.edit();
        edited.title = u"Ash St"_s;
        edited.client.edit().name = u"Zed"_s;
        EXPECT_EQ(
            orders[0].project->toJson().dump(), Project::fromJson(each.first).toJson().dump());
        EXPECT_EQ(orders[1].project->client->name, u"Zed"_s);
    }
}

// Many snapshots of one id in one reply each read as their own, however many there are.
TEST(SharedRecord, ManySnapshotsOfOneIdEachReadTheirOwn)
{
    Json orders = Json::array();
    for (int i = 0; i < 12; ++i) {
        const std::string title = "St " + std::to_string(i % 11);
        orders.push_back(Json { { "id", "o" + std::to_string(i) }, { "company_id", "c1" },
            { "project_id", "p1" }, { "project", projectOf(title.c_str(), clientOf("Ann")) } });
    }
    const QList<Order> read
        = replyshape::readRecordList<Order>(Json { { "success", true }, { "data", orders } });
    ASSERT_EQ(read.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(read[i].project->title, QString::fromStdString("St " + std::to_string(i % 11)));
    EXPECT_EQ(&*read[0].project, &*read[11].project);
}

// Outside a list reply nothing is kept: two readings of one object give records of their own.
TEST(SharedRecord, RecordsReadApartAreNotShared)
{
    const Json project = projectOf("Oak St", clientOf("Ann"));
    const Order one = orderWithProject("Oak St");
    const Order two = orderWithProject("Oak St");
    EXPECT_NE(&*one.project, &*two.project);
    EXPECT_NE(&*Project::fromJson(project).client, &*Project::fromJson(project).client);
}

} // namespace
