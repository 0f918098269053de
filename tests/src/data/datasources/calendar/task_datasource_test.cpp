/*
 * Checks what the task datasource sends and how it reads lists, comments and failures, using
 * scripted replies in place of a backend. Two parameterised suites cover the list call, one for
 * its query and one for the shapes of its reply; the plain tests cover status changes, comments,
 * photos and errors. Each test scripts its replies with `answer`, awaits the calls one after
 * another, and then looks up the recorded requests by index, so the order of calls in a test fixes
 * the indexes below them.
 */
#include "data/datasources/calendar/task_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"
#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"

#include "../../../core/network/network_fixture.h"

#include "http/form_data.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace taskdatasourcetest {

const Json kTask { { "id", "t1" }, { "company_id", "c1" } };

using QueryItems = QList<std::pair<QString, QString>>;

class TaskDatasourceTest : public nettest::SharedClientTest {
protected:
    TaskDatasource datasource { client };

    // Adds the API prefix, so that tests give paths relative to it. One scripted reply can serve
    // repeated requests: the status test scripts a single PATCH and sends five.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }
};

struct ListCase {
    const char *name;
    TaskListFilter filter;
    QueryItems extra; // after page, per_page and status
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `ListCase`; failures then print the case name instead of raw bytes.
void PrintTo(const ListCase &value, std::ostream *out)
{
    *out << value.name;
}

class TaskListQuery : public TaskDatasourceTest, public testing::WithParamInterface<ListCase> { };

TEST_P(TaskListQuery, SendsTheFlagsThatAreSet)
{
    answer("GET", u"/tasks"_s, 200, { { "data", Json::array() } });
    awaitTask(datasource.getTasks(u"pending,in_progress"_s, GetParam().filter));

    // The list comparison is ordered, so page, per_page and status must come first, in this order.
    // The page size is taken from the filter, which lets the rows that don't set it follow its
    // default.
    QueryItems expected { { u"page"_s, u"1"_s },
        { u"per_page"_s, QString::number(GetParam().filter.perPage) },
        { u"status"_s, u"pending,in_progress"_s } };
    expected.append(GetParam().extra);
    EXPECT_EQ(server.requests().first().query.queryItems(QUrl::FullyDecoded), expected);
}

// A flag set to false sends no key at all, just like an unset one; the last row fixes the order of
// the optional keys when all of them are present.
INSTANTIATE_TEST_SUITE_P(Filters, TaskListQuery,
    testing::Values(ListCase { "statusOnly", {}, {} },
        ListCase { "falseFlagsSendNothing",
            { .createdByMe = false, .all = false, .followUps = false }, {} },
        ListCase { "everything",
            { .projectId = u"p9"_s,
                .createdByMe = true,
                .all = true,
                .followUps = true,
                .perPage = 100 },
            { { u"project_id"_s, u"p9"_s }, { u"created_by_me"_s, u"true"_s },
                { u"all"_s, u"true"_s }, { u"follow_ups"_s, u"true"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

struct ListReply {
    const char *name;
    Json body;
    qsizetype tasks; // -1: a type failure
};

void PrintTo(const ListReply &value, std::ostream *out)
{
    *out << value.name;
}

class TaskListReply : public TaskDatasourceTest, public testing::WithParamInterface<ListReply> { };

TEST_P(TaskListReply, ReadsTheListWhereverTheBackendPutsIt)
{
    answer("GET", u"/tasks"_s, 200, GetParam().body);
    // A negative count can't be a list size, so it marks the replies that must be refused, and the
    // test ends there.
    if (GetParam().tasks < 0) {
        EXPECT_THROW(awaitTask(datasource.getTasks(u"pending"_s)), JsonReadError);
        return;
    }
    EXPECT_EQ(awaitTask(datasource.getTasks(u"pending"_s)).size(), GetParam().tasks);
}

// A list counts directly under `data` or one level deeper, as in the paged row with its one task.
// Null, text, or an object without an inner list reads as no tasks. An inner `data` of 3, an
// element of 1, or a body that is an array is refused instead of being read as empty.
INSTANTIATE_TEST_SUITE_P(Replies, TaskListReply,
    testing::Values(ListReply { "list", { { "data", { kTask, kTask } } }, 2 },
        ListReply { "paged", { { "data", { { "data", { kTask } } } } }, 1 },
        ListReply { "nullData", { { "data", nullptr } }, 0 },
        ListReply { "objectWithoutList", { { "data", Json::object() } }, 0 },
        ListReply { "textData", { { "data", "none" } }, 0 },
        ListReply { "pagedListNotAList", { { "data", { { "data", 3 } } } }, -1 },
        ListReply { "elementNotAnObject", { { "data", { 1 } } }, -1 },
        ListReply { "bodyNotAnObject", Json::array(), -1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskDatasourceTest, StatusChangesArePatchesOfTheTask)
{
    answer("PATCH", u"/tasks/t1"_s, 200, { { "data", kTask } });

    awaitTask(datasource.completeTask(u"t1"_s));
    awaitTask(datasource.reopenTask(u"t1"_s));
    awaitTask(datasource.dismissTask(u"t1"_s));
    // The date the value holds, whatever its zone: 18:30 on the 7th stays the 7th.
    awaitTask(datasource.snoozeTask(
        u"t1"_s, DateTime::parse(u"2025-03-07T18:30:00-05:00").value().toLocal()));
    awaitTask(datasource.snoozeTask(u"t1"_s, DateTime::parse(u"2025-03-07T18:30:00").value()));

    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 5);
    // Whole bodies are compared, so a status change that also sent another field of the task would
    // fail.
    EXPECT_EQ(requests[0].json(), (Json { { "status", "completed" } }));
    EXPECT_EQ(requests[1].json(), (Json { { "status", "pending" } }));
    EXPECT_EQ(requests[2].json(), (Json { { "status", "dismissed" } }));
    EXPECT_EQ(
        requests[4].json(), (Json { { "status", "snoozed" }, { "snoozed_until", "2025-03-07" } }));
}

TEST_F(TaskDatasourceTest, CommentsAndPhotos)
{
    // The author's id is a number here and there is no name: the model must give the id as the
    // text "15" and the name as nullopt.
    answer("POST", u"/tasks/t1/comments"_s, 201,
        { { "data", { { "id", "k1" }, { "task_id", "t1" }, { "user_id", 15 } } } });
    answer("POST", u"/tasks/t1/photos"_s, 200, { { "data", kTask } });

    const TaskComment comment
        = awaitTask(datasource.addComment(u"t1"_s, u"Looks good"_s, QStringList {}));
    awaitTask(datasource.addComment(u"t1"_s, u"@ana"_s, QStringList { u"u2"_s }));
    awaitTask(datasource.uploadPhotos(u"t1"_s,
        { http::FormFile::fromBytes("jpg1", u"a.jpg"_s),
            http::FormFile::fromBytes("jpg2", u"b.jpg"_s) }));

    EXPECT_EQ(comment.userId, u"15"_s);
    EXPECT_EQ(comment.name(), std::nullopt);
    const auto &requests = server.requests();
    // An empty list of mentions leaves `mentioned_user_ids` out; it isn't sent as an empty array.
    EXPECT_EQ(requests[0].json(), (Json { { "body", "Looks good" } }));
    EXPECT_EQ(
        requests[1].json(), (Json { { "body", "@ana" }, { "mentioned_user_ids", { "u2" } } }));
    // Two files make two parts of the same request, in the order given. The size is asserted first
    // because the lines below index into the parts.
    ASSERT_EQ(requests[2].parts.size(), 2);
    EXPECT_EQ(requests[2].parts[0].name, u"photos[]"_s);
    EXPECT_EQ(requests[2].parts[1].fileName, u"b.jpg"_s);
}

TEST_F(TaskDatasourceTest, FailuresReachTheCallerAsTheyHappened)
{
    answer("GET", u"/tasks/stats"_s, 500, Json::object());
    EXPECT_THROW(awaitTask(datasource.getStats()), http::Failure);

    // Stricter than the paged list call: an object without a list under `data` counts as no tasks
    // there, but is a type error here.
    answer("GET", u"/tasks/today"_s, 200, { { "data", Json::object() } });
    EXPECT_THROW(awaitTask(datasource.getTodayTasks()), JsonTypeError);

    answer("GET", u"/tasks/t1/comments"_s, 200, { { "data", { { { "task_id", "t1" } } } } });
    EXPECT_THROW(awaitTask(datasource.getComments(u"t1"_s)), JsonReadError);

    // None of these ids can name a task or comment, so both calls must throw before sending. The
    // count of 3 below stands for the three failing reads above; one request from this loop would
    // raise it.
    for (const QString &id : { u""_s, u".."_s, u"null"_s }) {
        EXPECT_THROW(awaitTask(datasource.getTask(id)), AppException);
        EXPECT_THROW(awaitTask(datasource.deleteComment(u"t1"_s, id)), AppException);
    }
    EXPECT_EQ(server.requests().size(), 3);
}

} // namespace taskdatasourcetest
