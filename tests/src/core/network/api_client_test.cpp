/*
 * Runs ApiClient against a scripted server and counts the GETs that reach it, which tells whether
 * a read joined one in flight, was answered from memory or was sent anew. The clock moves only
 * when a test advances it, so real delays do not age an answer. Change notices empty the memory
 * and come through the event loop, so a test turns the loop before it looks. Further suites pin
 * the key by which reads share an answer, and which writes publish a notice.
 */
#include "core/network/api_client.h"

#include "core/network/api_mutation_events.h"
#include "core/utils/time/app_clock.h"
#include "network_fixture.h"

#include "http/failure.h"

#include "support/case_call.h"

#include <QThreadPool>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

namespace {

const auto kItemsBody = nlohmann::ordered_json { { "items", { 1, 2, 3 } } };

// StillClock is the first base because bases are built in the order they are listed: `clock` has
// to exist before SharedClientTest takes it.
class ApiClientTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    ApiClientTest()
        : SharedClientTest(clock)
    {
        server.script("POST", u"/api/v1/*"_s, ScriptedReply::json(200, { { "ok", true } }));
    }

    void answerProjects(ScriptedReply reply = ScriptedReply::json(200, kItemsBody))
    {
        // Replies scripted for one path are used in turn and the last one goes on answering: the
        // failed-read test scripts a 500 and then a 200, while others script once and read twice.
        server.script("GET", u"/api/v1/projects"_s, std::move(reply));
    }

    qsizetype projectReads() const
    {
        return std::ranges::count_if(server.requests(), [](const auto &request) {
            return request.method == "GET" && request.path == u"/api/v1/projects"_s;
        });
    }

    http::Response getProjects() { return awaitTask(api.get(u"/projects"_s)); }

    // Change notices arrive after the emitting call returned.
    void postAndSettle(const QString &path)
    {
        awaitTask(api.post(path));
        QCoreApplication::processEvents();
    }

    ApiClient api { client, context };
};

TEST_F(ApiClientTest, IdenticalReadsInTheSameMomentSendOneRequestAndEachGetsItsOwnData)
{
    answerProjects();
    auto first = api.get(u"/projects"_s);
    // The first task is already under way though nobody has awaited it, as a QCoro task starts
    // when called, so this read finds one to join.
    auto second = api.get(u"/projects"_s);
    http::Response a = awaitTask(std::move(first));
    const http::Response b = awaitTask(std::move(second));

    EXPECT_EQ(projectReads(), 1);
    EXPECT_EQ(a.data, kItemsBody);
    // `a` is edited to 1, 2, 3, 4; `b` and the read after it must still see 1, 2, 3, so joined
    // callers and the memory cannot share one mutable body.
    a.data["items"].push_back(4);
    EXPECT_EQ(b.data, kItemsBody);
    EXPECT_EQ(getProjects().data, kItemsBody) << "an edited answer leaked into the memory";
}

struct MemoryAgeCase {
    const char *name;
    qint64 ageMs;
    // Both reads count: 1 means the second came from memory, 2 that it went to the server.
    qsizetype expectedReads;
};

class ApiClientMemoryAge : public ApiClientTest,
                           public testing::WithParamInterface<MemoryAgeCase> { };

TEST_P(ApiClientMemoryAge, ServesFromMemoryForLessThanHalfASecond)
{
    answerProjects();
    getProjects();
    // The limit is exclusive: at 499 ms the answer is still served, at 500 ms the read is sent
    // again.
    clock->advance(GetParam().ageMs);
    getProjects();
    EXPECT_EQ(projectReads(), GetParam().expectedReads);
}

INSTANTIATE_TEST_SUITE_P(Age, ApiClientMemoryAge,
    testing::Values(MemoryAgeCase { "sameMoment", 0, 1 },
        MemoryAgeCase { "justUnderHalfSecond", 499, 1 }, MemoryAgeCase { "halfSecond", 500, 2 },
        MemoryAgeCase { "later", 2000, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ApiClientTest, ASharedAnswerIsRememberedOnlyWhileAReaderHoldsIt)
{
    answerProjects();
    auto held = awaitTask(api.getShared(u"/projects"_s, {}));
    awaitTask(api.getShared(u"/projects"_s, {}));
    EXPECT_EQ(projectReads(), 1) << "an answer still held was read again";

    const std::weak_ptr<const http::Response> old = held;
    held.reset();
    // Waits for jobs on the global pool to end, since one still running could hold the last
    // reference and make the check below fail by chance.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(old.expired()) << "the memory kept an answer its readers had let go";
    // The clock has not moved, so this read goes out because the answer is gone, not because it is
    // old.
    awaitTask(api.getShared(u"/projects"_s, {}));
    EXPECT_EQ(projectReads(), 2);
}

TEST_F(ApiClientTest, ASharedAnswerGoesWithItsReaderAndKeepsItsDataAlone)
{
    answerProjects();
    // Let go inside the reader's own continuation, before the event loop turns again: nothing
    // that told the reader the answer came may still hold it.
    const auto readAndLetGo = [this]() -> QCoro::Task<bool> {
        auto reading = api.getShared(u"/projects"_s, {});
        // `reading` stays in scope until the coroutine ends, so a result left behind in the task
        // would keep the answer alive and fail the test.
        std::shared_ptr<const http::Response> answer = co_await std::move(reading);
        EXPECT_EQ(answer->data, kItemsBody);
        EXPECT_TRUE(answer->body.isEmpty()) << "the raw bytes stayed beside the decoded answer";
        const std::weak_ptr<const http::Response> left = answer;
        answer.reset();
        co_return left.expired();
    };
    // The lambda is a named local because its coroutine reaches `this` through the closure, which
    // must live until the task is done.
    EXPECT_TRUE(awaitTask(readAndLetGo())) << "the answer outlived its only reader";
}

struct WriteBetweenCase {
    const char *name;
    QString path;
    qsizetype expectedReads;
};

class ApiClientWriteBetween : public ApiClientTest,
                              public testing::WithParamInterface<WriteBetweenCase> { };

// No time passes between the two reads, so a second request can only come from the write. A
// heartbeat under /sessions/ leaves the memory alone; /sessionsx starts with the same letters but
// is another path and empties it.
TEST_P(ApiClientWriteBetween, OnlyNonTelemetryWritesEmptyTheMemory)
{
    answerProjects();
    getProjects();
    postAndSettle(GetParam().path);
    getProjects();
    EXPECT_EQ(projectReads(), GetParam().expectedReads);
}

INSTANTIATE_TEST_SUITE_P(Writes, ApiClientWriteBetween,
    testing::Values(WriteBetweenCase { "sessionHeartbeat", u"/sessions/42/heartbeat"_s, 1 },
        WriteBetweenCase { "otherWrite", u"/projects/7/notes"_s, 2 },
        WriteBetweenCase { "sessionsWithoutSlash", u"/sessionsx"_s, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ApiClientTest, ChangeDuringAReadAnswersItsCallersButKeepsItOutOfMemory)
{
    answerProjects(ScriptedReply::json(200, kItemsBody).withDelay(150));
    auto before = api.get(u"/projects"_s);
    // The change must come after the request has gone out; otherwise the first read might count as
    // started after it. The 150 ms delay then keeps that read in flight.
    ASSERT_TRUE(server.waitForRequests(1));
    context.mutations->emitChange(u"/projects/7"_s);
    QCoreApplication::processEvents();
    auto after = api.get(u"/projects"_s);

    EXPECT_EQ(awaitTask(std::move(before)).data, kItemsBody);
    // Only this second answer may be kept. The first may hold data from before the change, so it
    // goes to its own caller and no further.
    EXPECT_EQ(awaitTask(std::move(after)).data, kItemsBody);
    EXPECT_EQ(projectReads(), 2) << "a read started after the change joined an older one";
    getProjects();
    EXPECT_EQ(projectReads(), 2) << "the read started after the change is remembered";
}

TEST_F(ApiClientTest, ReadWithOptionsOfItsOwnNeitherJoinsNorIsRemembered)
{
    answerProjects();
    auto plain = api.get(u"/projects"_s);
    // Passing options at all sets a read apart, even default ones: it does not join the plain read
    // in flight, and the third call takes neither answer from memory, which makes three requests.
    auto own = api.get(u"/projects"_s, {}, http::RequestOptions {});
    awaitTask(std::move(plain));
    awaitTask(std::move(own));
    awaitTask(api.get(u"/projects"_s, {}, http::RequestOptions {}));
    EXPECT_EQ(projectReads(), 3);
}

TEST_F(ApiClientTest, FailedReadFailsEveryJoinedCallerAndLeavesNothingBehind)
{
    // The 50 ms delay lets the second call join before the 500 arrives. One failed request serves
    // both callers, and the read after them has to go out again, which makes two.
    answerProjects(ScriptedReply::json(500, {}).withDelay(50));
    answerProjects();
    auto first = api.get(u"/projects"_s);
    auto joined = api.get(u"/projects"_s);
    EXPECT_THROW(awaitTask(std::move(first)), http::Failure);
    EXPECT_THROW(awaitTask(std::move(joined)), http::Failure);
    EXPECT_EQ(getProjects().data, kItemsBody);
    EXPECT_EQ(projectReads(), 2);
}

TEST_F(ApiClientTest, ReadWithAnotherTokenNeverGetsTheRememberedAnswer)
{
    answerProjects();
    context.tokens->setToken(u"token-a"_s, u"1"_s);
    getProjects();
    context.tokens->setToken(u"token-b"_s, u"2"_s);
    getProjects();
    EXPECT_EQ(projectReads(), 2);
}

struct KeyCase {
    const char *name;
    testsupport::CaseCall<void(const RequestContext &)> change;
    http::Query query;
    bool sameKey;
};

// The key needs no server: a client over a fresh container's context.
class RequestKeyTest : public providertest::ScratchContainer {
protected:
    RequestContext context = container.read(requestContextProvider);
    // The null client is enough as long as the tests here only ask for keys and send nothing.
    ApiClient api { nullptr, context };
};

class ApiClientRequestKey : public RequestKeyTest, public testing::TestWithParam<KeyCase> { };

TEST_P(ApiClientRequestKey, SeparatesWhatMustNotShareAnAnswer)
{
    const http::Query base { { u"page"_s, u"2"_s }, { u"b"_s, u"x"_s } };
    const QString before = api.requestKey(u"/projects"_s, base);
    // Runs between the two key calls, so the key has to read the context anew each time instead of
    // keeping what it saw first.
    if (GetParam().change)
        GetParam().change(context);
    const QString after = api.requestKey(u"/projects"_s, GetParam().query);
    EXPECT_EQ(before == after, GetParam().sameKey) << before.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parts, ApiClientRequestKey,
    testing::Values(
        KeyCase { "queryInAnotherOrder", {}, { { u"b"_s, u"x"_s }, { u"page"_s, u"2"_s } }, true },
        KeyCase { "anotherQueryValue", {}, { { u"b"_s, u"x"_s }, { u"page"_s, u"3"_s } }, false },
        KeyCase { "token", [](const RequestContext &c) { c.tokens->setToken(u"t"_s, u"1"_s); },
            { { u"page"_s, u"2"_s }, { u"b"_s, u"x"_s } }, false },
        KeyCase { "facility",
            [](const RequestContext &c) { awaitTask(c.facilityScope->setActiveFacility(u"f1"_s)); },
            { { u"page"_s, u"2"_s }, { u"b"_s, u"x"_s } }, false },
        KeyCase { "language", [](const RequestContext &c) { c.locale->setLocale(u"pt_BR"_s); },
            { { u"page"_s, u"2"_s }, { u"b"_s, u"x"_s } }, false },
        KeyCase { "timeZone",
            [](const RequestContext &c) { c.timezone->setTimezone(u"America/Sao_Paulo"_s); },
            { { u"page"_s, u"2"_s }, { u"b"_s, u"x"_s } }, false }),
    [](const auto &info) { return std::string(info.param.name); });

class ApiClientRequestKeyQuery : public RequestKeyTest, public testing::Test { };

TEST_F(ApiClientRequestKeyQuery, EmptyQueryAndNoQueryShareAKey)
{
    EXPECT_EQ(api.requestKey(u"/projects"_s, {}), api.requestKey(u"/projects"_s, http::Query {}));
    // Pins the layout: the path, then five bars with nothing between them when there is no query
    // and nothing has been set in the context.
    EXPECT_EQ(api.requestKey(u"/projects"_s, {}), u"/projects|||||"_s);
}

TEST_F(ApiClientRequestKeyQuery, AnotherContainersSessionLeavesTheKeyAlone)
{
    providertest::ScratchContainer other;
    const RequestContext otherContext = other.container.read(requestContextProvider);
    otherContext.tokens->setToken(u"t"_s, u"1"_s);
    otherContext.locale->setLocale(u"pt_BR"_s);
    otherContext.timezone->setTimezone(u"America/Sao_Paulo"_s);
    EXPECT_EQ(api.requestKey(u"/projects"_s, {}), u"/projects|||||"_s);
}

struct NoticeCase {
    const char *name;
    QByteArray method;
    QString path;
    int status;
    nlohmann::ordered_json body;
    bool publishes;
};

class ChangeNotices : public nettest::SharedClientTest,
                      public testing::WithParamInterface<NoticeCase> { };

TEST_P(ChangeNotices, PublishExactlyTheWritesThatChangedSomething)
{
    const NoticeCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, ScriptedReply::json(c.status, c.body));
    QStringList notices;
    const auto connection = QObject::connect(context.mutations.get(), &ApiMutationEvents::changed,
        [&](const QString &path) { notices.append(path); });
    send({ .method = c.method, .path = c.path });
    // Without this turn the cases that expect no notice would pass even if one were on its way.
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    EXPECT_EQ(notices, c.publishes ? QStringList { c.path } : QStringList {});
}

// A refusal that still changed something: the answer says the quote was accepted despite the error
// code.
const auto kSupersede = nlohmann::ordered_json { { "error_code", "supersede_payment_incomplete" },
    { "quote_accepted", true } };
const auto kSupersedeNotAccepted
    = nlohmann::ordered_json { { "error_code", "supersede_payment_incomplete" },
          { "quote_accepted", false } };

// A failed write publishes nothing, with one exception: POST to mark-accepted, status 422 and
// `quote_accepted` true. Each of the last four cases alters one of these, and the notice must stay
// away.
INSTANTIATE_TEST_SUITE_P(Methods, ChangeNotices,
    testing::Values(NoticeCase { "get", "GET", u"/projects"_s, 200, {}, false },
        NoticeCase { "head", "HEAD", u"/projects"_s, 200, {}, false },
        NoticeCase { "delete", "DELETE", u"/projects/7"_s, 200, {}, true },
        NoticeCase { "patch", "PATCH", u"/projects/7"_s, 200, {}, true },
        NoticeCase { "failedPost", "POST", u"/projects"_s, 400, {}, false },
        NoticeCase { "acceptedQuote", "POST", u"/quotes/9/mark-accepted"_s, 422, kSupersede, true },
        NoticeCase { "quoteNotAccepted", "POST", u"/quotes/9/mark-accepted"_s, 422,
            kSupersedeNotAccepted, false },
        NoticeCase { "acceptedQuoteOtherStatus", "POST", u"/quotes/9/mark-accepted"_s, 409,
            kSupersede, false },
        NoticeCase {
            "acceptedQuoteOtherPath", "POST", u"/quotes/9/accept"_s, 422, kSupersede, false },
        NoticeCase {
            "acceptedQuoteByPut", "PUT", u"/quotes/9/mark-accepted"_s, 422, kSupersede, false }),
    [](const auto &info) { return std::string(info.param.name); });

// A write whose answer tells of moves the company's rules refused for its event hands on the
// stage each was refused into; a read or a refused write tells of none.
TEST_F(ApiClientTest, AWritesRefusedRuleMovesAreHandedOnByTheirStage)
{
    // One body serves all three calls, so only the method and the status decide whether the moves
    // are handed on.
    const auto told = nlohmann::ordered_json { { "data", { { "id", "9" } } },
        { "stage_moves_refused",
            nlohmann::ordered_json::array(
                { { { "project_id", "7" }, { "stage", "layout" }, { "stage_name", "Layout" } },
                    { { "project_id", "8" }, { "stage", "invoice" },
                        { "stage_name", "Invoice" } } }) } };
    server.script("POST", u"/api/v1/quotes"_s, ScriptedReply::json(201, told));
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, told));
    server.script("POST", u"/api/v1/contracts"_s, ScriptedReply::json(422, told));
    QStringList stages;
    const auto connection = QObject::connect(context.mutations.get(),
        &ApiMutationEvents::stageMoveRefused, [&](const QString &stage) { stages.append(stage); });
    awaitTask(api.get(u"/quotes"_s));
    EXPECT_THROW(awaitTask(api.post(u"/contracts"_s)), http::Failure);
    QCoreApplication::processEvents();
    EXPECT_TRUE(stages.isEmpty());
    postAndSettle(u"/quotes"_s);
    QObject::disconnect(connection);
    // `stage_name` is handed on, not the `stage` key, in the order of the list.
    EXPECT_EQ(stages, (QStringList { u"Layout"_s, u"Invoice"_s }));
}

} // namespace
