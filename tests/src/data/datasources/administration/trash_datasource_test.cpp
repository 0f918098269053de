/*
 * Drives the trash datasource against a scripted server and a clock moved by hand, checking both
 * the request that goes out and the value or exception that comes back. A test scripts the reply
 * first, then awaits the datasource call, then looks at the result or at the server's recorded
 * requests. Tables of cases cover the filters, the shapes of a page reply and the values placed in
 * a path, while plain tests cover the summary, the deleters and the restore.
 */
#include "data/datasources/administration/trash_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// StillClock stands first because bases are built in the order listed, and the constructor hands
// its clock to SharedClientTest.
class TrashTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    TrashTest()
        : SharedClientTest(clock)
    { }

    /// Past the client's memory of identical reads.
    void forgetReads() { clock->advance(1000); }

    // Waits for the task to end, so a failure of the read is thrown here and EXPECT_THROW can
    // catch it.
    PaginatedTrash page(const QString &slug, const TrashQuery &request)
    {
        return awaitTask(source.getTrash(slug, request));
    }

    // Built after the bases, whose client and context it needs.
    TrashDatasource source { std::make_shared<ApiClient>(client, context) };
};

// The expected query is the whole string, so a parameter sent in another order fails as much as a
// missing one.
struct TrashQueryCase {
    const char *name;
    TrashQuery request;
    const char *query;
};

class TrashListQuery : public TrashTest, public testing::WithParamInterface<TrashQueryCase> { };

TEST_P(TrashListQuery, SendsOnlyTheFiltersInUse)
{
    // An empty object reads as an empty page, so the call ends without a throw and the request can
    // be looked at.
    server.script("GET", u"/api/v1/trash/quotes"_s, ScriptedReply::json(200, Json::object()));
    page(u"quotes"_s, GetParam().request);
    ASSERT_EQ(server.requests().size(), 1);
    // Decoded in full, so the two blanks of the blank query compare as blanks and not as %20.
    EXPECT_EQ(server.requests().first().query.toString(QUrl::FullyDecoded),
        QString::fromUtf8(GetParam().query));
}

// Page, page size and sort go out even when left at their defaults. A query of two blanks is not
// empty and is sent, while a null deleter leaves its parameter out.
INSTANTIATE_TEST_SUITE_P(Filters, TrashListQuery,
    testing::Values(TrashQueryCase { "defaults", {}, "page=1&per_page=20&sort=recent" },
        TrashQueryCase { "blankQueryKeptAsItStands", { .page = 2, .query = u"  "_s },
            "page=2&per_page=20&q=  &sort=recent" },
        TrashQueryCase { "everyFilter",
            { .page = 3,
                .query = u"smith"_s,
                .period = u"7d"_s,
                .deletedBy = u"u9"_s,
                .sort = u"name"_s },
            "page=3&per_page=20&q=smith&period=7d&deleted_by=u9&sort=name" },
        TrashQueryCase {
            "emptyDeleterNotSent", { .deletedBy = QString() }, "page=1&per_page=20&sort=recent" }),
    [](const auto &info) { return std::string(info.param.name); });

// The tuple holds the number of items, the current page and the last page, in that order.
struct TrashPageCase {
    const char *name;
    const char *body;
    std::optional<std::tuple<qsizetype, qint64, qint64>> page; // none: a type failure
};

class TrashPageReply : public TrashTest, public testing::WithParamInterface<TrashPageCase> { };

TEST_P(TrashPageReply, ReadsItemsAndPages)
{
    server.script("GET", u"/api/v1/trash/clients"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (!GetParam().page) {
        // The case ends here, since the tuple read below does not exist for it.
        EXPECT_THROW(page(u"clients"_s, {}), JsonReadError);
        return;
    }
    const PaginatedTrash trash = page(u"clients"_s, {});
    const auto &[items, current, last] = *GetParam().page;
    EXPECT_EQ(trash.items.size(), items);
    EXPECT_EQ(trash.currentPage, current);
    EXPECT_EQ(trash.lastPage, last);
}

// What is missing falls back to no items and page 1 of 1, but what is present with the wrong type
// throws: a current page of "2" is not turned into the number 2.
INSTANTIATE_TEST_SUITE_P(Shapes, TrashPageReply,
    testing::Values(TrashPageCase { "noMetaIsOnePage",
                        R"({"data":{"data":[{"id":1,"title":"A"}]}})", std::tuple { 1, 1, 1 } },
        TrashPageCase { "nothing", R"({})", std::tuple { 0, 1, 1 } },
        TrashPageCase { "morePages",
            R"({"data":{"data":[],"meta":{"current_page":2,"last_page":5,"total":99}}})",
            std::tuple { 0, 2, 5 } },
        TrashPageCase { "pageAsText", R"({"data":{"meta":{"current_page":"2"}}})", std::nullopt },
        TrashPageCase { "dataAList", R"({"data":[{"id":1}]})", std::nullopt },
        TrashPageCase { "itemNotObject", R"({"data":{"data":[1]}})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The summary is read three times from one path, so the clock moves between reads; otherwise the
// client could answer from the reply it remembers.
TEST_F(TrashTest, SummaryCountsEachKindAndDeletersDefaultToNone)
{
    // A whole number written as 3.0 counts as 3, whereas the text "3" further down is refused.
    server.script("GET", u"/api/v1/trash/summary"_s,
        ScriptedReply::bytes(200, R"({"data":{"clients":3.0,"quotes":2}})", "application/json"));
    const auto summary = awaitTask(source.getSummary());
    EXPECT_EQ(summary.value(u"clients"_s), 3);
    EXPECT_EQ(summary.value(u"quotes"_s), 2);
    forgetReads();
    server.script("GET", u"/api/v1/trash/summary"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_TRUE(awaitTask(source.getSummary()).isEmpty());
    forgetReads();
    server.script("GET", u"/api/v1/trash/summary"_s,
        ScriptedReply::json(200, Json { { "data", { { "clients", "3" } } } }));
    EXPECT_THROW(awaitTask(source.getSummary()), JsonTypeError);

    // Another path than the summary's, so no remembered read stands in the way. A null list reads
    // as no deleters.
    server.script("GET", u"/api/v1/trash/clients/deleters"_s,
        ScriptedReply::json(200, Json { { "data", nullptr } }));
    EXPECT_TRUE(awaitTask(source.getDeleters(u"clients"_s)).isEmpty());
    forgetReads();
    server.script("GET", u"/api/v1/trash/clients/deleters"_s,
        ScriptedReply::json(
            200, Json { { "data", Json::array({ { { "id", 4 }, { "name", "Ann" } } }) } }));
    const auto deleters = awaitTask(source.getDeleters(u"clients"_s));
    ASSERT_EQ(deleters.size(), 1);
    EXPECT_EQ(deleters[0].name, u"Ann"_s);
}

TEST_F(TrashTest, RestoreSendsNoBodyAndFailuresAreTyped)
{
    server.script(
        "POST", u"/api/v1/trash/clients/7/restore"_s, ScriptedReply::json(200, Json::object()));
    awaitTask(source.restore(u"clients"_s, u"7"_s));
    EXPECT_TRUE(server.requests().last().body.isEmpty());
    // The same path now answers 422, which has to surface as the validation type and not just as
    // some failure.
    server.script("POST", u"/api/v1/trash/clients/7/restore"_s,
        ScriptedReply::json(422, Json { { "message", "Parent is deleted" } }));
    EXPECT_THROW(awaitTask(source.restore(u"clients"_s, u"7"_s)), ValidationException);
}

// The braces in the pattern mark where the value lands, and the call must pass it at that same
// place. The datasource comes in as an argument because the table is built outside any fixture.
struct TrashPath {
    const char *name;
    QString pattern;
    testsupport::CaseCall<void(TrashDatasource &, const QString &)> call;
};

class TrashHostilePath : public TrashTest,
                         public testing::WithParamInterface<std::tuple<TrashPath, QString>> { };

TEST_P(TrashHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The list and the deleters are read with GET and both restores use POST, so the two methods
    // are scripted for whichever target runs.
    for (const QByteArray method : { "GET", "POST" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

INSTANTIATE_TEST_SUITE_P(Builders, TrashHostilePath,
    testing::Combine(
        testing::Values(TrashPath { "kindList", u"/trash/{}"_s,
                            [](auto &s, const QString &v) {
                                const TrashQuery request;
                                awaitTask(s.getTrash(v, request));
                            } },
            TrashPath { "kindDeleters", u"/trash/{}/deleters"_s,
                [](auto &s, const QString &v) { awaitTask(s.getDeleters(v)); } },
            TrashPath { "kindRestore", u"/trash/{}/7/restore"_s,
                [](auto &s, const QString &v) { awaitTask(s.restore(v, u"7"_s)); } },
            TrashPath { "itemRestore", u"/trash/clients/{}/restore"_s,
                [](auto &s, const QString &v) { awaitTask(s.restore(u"clients"_s, v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // Each target repeats for every value, so the index keeps the test names unique; the
        // values themselves hold characters a test name may not have.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
