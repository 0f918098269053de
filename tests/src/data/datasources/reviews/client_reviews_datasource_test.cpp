/*
 * Checks the client reviews data source by running its operations against a scripted server and
 * comparing both what is sent and what is read back. Most groups are tables: a row names an
 * operation or a reply, the fixture supplies the client, server and source, and one test body runs
 * for each row. A reply has to be scripted before the call that needs it, and the tasks are
 * awaited, so requests are already recorded when the assertions look at them. The last group puts
 * difficult values into the path and expects one segment or a refusal.
 */
#include "data/datasources/reviews/client_reviews_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Five fields are enough for getReviews to read this as a review; the list test sends it twice in
// one reply.
const Json kListedReview = Json::parse(R"({"id":"r1","rating":5,"status":"pending",
    "created_at":"2024-05-01T10:00:00Z","updated_at":"2024-05-01T10:00:00Z"})");

// Builds a statistics object in which total is the one number that varies, so a test can tell
// which of several candidate objects was read. The nested google and invitations counts are all
// zero and distribution is an empty object.
Json statistics(int total)
{
    return Json { { "total", total }, { "pending", 0 }, { "nps", 0 },
        { "distribution", Json::object() }, { "google", { { "invited", 0 }, { "clicked", 0 } } },
        { "invitations",
            { { "total", 0 }, { "pending", 0 }, { "sent", 0 }, { "completed", 0 },
                { "expired", 0 } } } };
}

// StillClock is listed before SharedClientTest because bases are constructed in that order: clock
// must exist when it is handed to SharedClientTest. Swapping the two would pass a member that is
// not yet constructed.
class ClientReviewsTest : protected nettest::StillClock, public nettest::SharedClientTest {
protected:
    ClientReviewsTest()
        : SharedClientTest(clock)
    { }

    /// Past the client's memory of identical reads.
    void forgetReads() { clock->advance(1000); }

    // Built over the fixture's client and context, so what the source sends arrives at the
    // fixture's scripted server.
    ClientReviewsDataSource source { std::make_shared<ApiClient>(client, context) };
};

// One row of the request table: the call to make, and the method, path and query it must produce.
// The path is written below /api/v1, which the test adds both when scripting and when comparing.
// An empty query means that no parameter may be sent.
struct ReviewsShape {
    const char *name;
    testsupport::CaseCall<void(ClientReviewsDataSource &)> call;
    QByteArray method;
    QString path;
    const char *query;
    const char *body; // nullptr: no body at all
};

class ClientReviewsRequest : public ClientReviewsTest,
                             public testing::WithParamInterface<ReviewsShape> { };

TEST_P(ClientReviewsRequest, HasItsMethodPathQueryAndBody)
{
    const ReviewsShape &c = GetParam();
    // An empty list under data answers all the operations in the table, since these rows look at
    // the request and not at the result.
    server.script(c.method, u"/api/v1"_s + c.path,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    c.call(source);
    // Asserted, not expected, because first() below needs a recorded request. It also fails the
    // row if an operation sends more than one request.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.query));
    if (c.body) {
        // Parsing and dumping the expected text removes its line breaks and indentation. The
        // ordered Json type keeps the keys as written, so the comparison still fails when the body
        // has the right keys in another order.
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    } else {
        EXPECT_TRUE(request.body.isEmpty());
    }
}

// The optional filters follow different rules: featured is sent when true but dropped when false,
// so getReviews(nullopt, false) has the same address as getReviews(). A missing reject reason, by
// contrast, is still sent as an explicit null, while approve has no body at all.
INSTANTIATE_TEST_SUITE_P(Operations, ClientReviewsRequest,
    testing::Values(
        ReviewsShape { "allReviewsWithoutQuery", [](auto &s) { awaitTask(s.getReviews()); }, "GET",
            u"/client-reviews"_s, "", nullptr },
        ReviewsShape { "featuredFalseIsNotSent",
            [](auto &s) { awaitTask(s.getReviews(std::nullopt, false)); }, "GET",
            u"/client-reviews"_s, "", nullptr },
        ReviewsShape { "featuredOnly", [](auto &s) { awaitTask(s.getReviews(std::nullopt, true)); },
            "GET", u"/client-reviews"_s, "featured=true", nullptr },
        ReviewsShape { "clientAndStatus",
            [](auto &s) { awaitTask(s.getReviews(u"c1"_s, std::nullopt, u"pending"_s)); }, "GET",
            u"/client-reviews"_s, "client_id=c1&status=pending", nullptr },
        ReviewsShape { "approveWithoutBody", [](auto &s) { awaitTask(s.approve(u"r1"_s)); }, "POST",
            u"/client-reviews/r1/approve"_s, "", nullptr },
        ReviewsShape { "rejectWithoutReasonSendsNull",
            [](auto &s) { awaitTask(s.reject(u"r1"_s, std::nullopt)); }, "POST",
            u"/client-reviews/r1/reject"_s, "", R"({"reason":null})" },
        ReviewsShape { "rejectWithReason", [](auto &s) { awaitTask(s.reject(u"r1"_s, u"Spam"_s)); },
            "POST", u"/client-reviews/r1/reject"_s, "", R"({"reason":"Spam"})" },
        ReviewsShape { "toggleFeatured", [](auto &s) { awaitTask(s.toggleFeatured(u"r1"_s)); },
            "POST", u"/client-reviews/r1/toggle-featured"_s, "", nullptr },
        ReviewsShape { "delete", [](auto &s) { awaitTask(s.deleteReview(u"r1"_s)); }, "DELETE",
            u"/client-reviews/r1"_s, "", nullptr },
        ReviewsShape { "testInvitation", [](auto &s) { awaitTask(s.sendTestInvitation()); }, "POST",
            u"/client-reviews/send-test-invitation"_s, "", nullptr },
        ReviewsShape { "settingsSendEveryEditableKeyInOrder",
            [](auto &s) {
                // Three fields are set and the rest keep their defaults, which the expected body
                // spells out: a delay of 24, a minimum rating of 4, the theme light, and null for
                // values that are unset. googleReviewUrl is filled in although the body has no key
                // for it, so the row fails if the update starts sending it.
                ReviewSettings settings;
                settings.googleReviewUrl = u"https://g.page/x"_s;
                settings.canRequestReview = true;
                settings.reviewWidgetLayout = u"grid"_s;
                awaitTask(s.updateSettings(settings));
            },
            "PUT", u"/client-reviews/settings"_s, "",
            R"({"google_place_id":null,"review_request_enabled":true,
                "review_request_delay_hours":24,"review_minimum_rating":4,
                "review_auto_ticket_enabled":true,"review_widget_enabled":false,
                "review_custom_message":null,"review_widget_theme":"light",
                "review_widget_layout":"grid","review_widget_max_reviews":null,
                "review_widget_show_rating":null,"review_widget_show_date":null,
                "review_email_subject":null})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientReviewsTest, ReviewsComeFromARequiredDataList)
{
    // The same review appears twice and both copies count, so the list is not reduced by id.
    server.script("GET", u"/api/v1/client-reviews"_s,
        ScriptedReply::json(
            200, Json { { "data", Json::array({ kListedReview, kListedReview }) } }));
    EXPECT_EQ(awaitTask(source.getReviews()).size(), 2);
    // The second read has the same address as the first. Without moving the clock on, it could be
    // answered from the remembered reply and never meet the object that lacks data.
    forgetReads();
    server.script("GET", u"/api/v1/client-reviews"_s, ScriptedReply::json(200, Json::object()));
    EXPECT_THROW(awaitTask(source.getReviews()), JsonTypeError);
}

// A statistics reply and the total that must come out of it. The total identifies which object in
// the body was chosen.
struct KeyedCase {
    const char *name;
    Json body;
    std::optional<int> total; // none: a type failure
};

class ReviewStatisticsReply : public ClientReviewsTest,
                              public testing::WithParamInterface<KeyedCase> { };

TEST_P(ReviewStatisticsReply, IsFoundUnderItsKeyOrIsTheObject)
{
    server.script(
        "GET", u"/api/v1/client-reviews/statistics"_s, ScriptedReply::json(200, GetParam().body));
    // Rows without a total expect the read to throw, and return early because there is no value to
    // compare.
    if (!GetParam().total) {
        EXPECT_THROW(awaitTask(source.getStatistics()), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(source.getStatistics()).total, *GetParam().total);
}

// These rows fix the order of lookup. With success and an object under data, the key is sought
// inside data, giving 7. With data null, it is sought beside data, giving 5. Without success, data
// is not opened, so the outer 2 wins over the inner 7. A body without the key is read as the
// statistics itself, giving 3.
INSTANTIATE_TEST_SUITE_P(Shapes, ReviewStatisticsReply,
    testing::Values(
        KeyedCase { "keyInsideEnvelope",
            { { "success", true }, { "data", { { "statistics", statistics(7) } } } }, 7 },
        KeyedCase { "bodyItself", statistics(3), 3 },
        KeyedCase { "keyBesideNullData",
            { { "success", true }, { "data", nullptr }, { "statistics", statistics(5) } }, 5 },
        KeyedCase { "dataWithoutSuccessIsNotUnwrapped",
            { { "data", { { "statistics", statistics(7) } } }, { "statistics", statistics(2) } },
            2 },
        KeyedCase { "keyNotAnObject", { { "statistics", 7 } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientReviewsTest, EmptySettingsAreTheDefaults)
{
    // An empty settings object must read without failure and equal a default-constructed
    // ReviewSettings, so a key the backend leaves out falls back to the default of its field.
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(200, Json { { "settings", Json::object() } }));
    EXPECT_EQ(awaitTask(source.getSettings()), ReviewSettings {});
}

TEST_F(ClientReviewsTest, TransportFailuresBecomeTypedFailures)
{
    // Two kinds of failure are covered: a 404 answer must surface as NotFoundException, and a
    // dropped connection, which has no status at all, as an AppException.
    server.script(
        "POST", u"/api/v1/client-reviews/r1/approve"_s, ScriptedReply::json(404, Json::object()));
    EXPECT_THROW(awaitTask(source.approve(u"r1"_s)), NotFoundException);
    server.script("GET", u"/api/v1/client-reviews/settings"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(source.getSettings()), AppException);
}

struct TestInvitationAnswer {
    const char *name;
    Json body;
    std::optional<QString> failure; // none: the invitation was sent
};

class TestInvitationReplies : public ClientReviewsTest,
                              public testing::WithParamInterface<TestInvitationAnswer> { };

TEST_P(TestInvitationReplies, FailsWithTheReasonGivenWhenTheReplySaysItWasNotSent)
{
    server.script("POST", u"/api/v1/client-reviews/send-test-invitation"_s,
        ScriptedReply::json(200, GetParam().body));
    // Stays empty when the call succeeds. Comparing the two optionals at the end therefore catches
    // a missing failure, an unexpected one and a wrong message in a single check.
    std::optional<QString> failure;
    try {
        awaitTask(source.sendTestInvitation());
    } catch (const AppException &e) {
        failure = e.message();
    }
    EXPECT_EQ(failure, GetParam().failure);
}

// The status is 200 in all rows, so the verdict comes from the body. Only an explicit success of
// false is a failure: an empty object counts as sent. The reply's message becomes the failure's
// text, and a fixed text is used when there is none.
INSTANTIATE_TEST_SUITE_P(Replies, TestInvitationReplies,
    testing::Values(
        TestInvitationAnswer { "sent",
            Json { { "success", true }, { "message", "Written to the outbox." } }, std::nullopt },
        TestInvitationAnswer { "noVerdict", Json::object(), std::nullopt },
        TestInvitationAnswer { "notSentSaysWhy",
            Json { { "success", false }, { "message", "Nothing was delivered." },
                { "delivered", false } },
            u"Nothing was delivered."_s },
        TestInvitationAnswer { "notSentWithoutAReason", Json { { "success", false } },
            u"Failed to send test invitation"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct InvitationTextCase {
    const char *name;
    QLocale locale;
    QString text;
};

class TestInvitationText : public ClientReviewsTest,
                           public testing::WithParamInterface<InvitationTextCase> { };

TEST_P(TestInvitationText, WithoutAReasonIsToldInTheUsersLanguage)
{
    // Declared before the scope that points to it, so the widget is destroyed after the scope. The
    // scope has to be in place before the call, because the fallback text is expected in its
    // language.
    QWidget root;
    const LocalizationScope language(&root, GetParam().locale);
    server.script("POST", u"/api/v1/client-reviews/send-test-invitation"_s,
        ScriptedReply::json(200, Json { { "success", false } }));
    EXPECT_EQ(dstest::refusalOf(source.sendTestInvitation()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, TestInvitationText,
    testing::Values(
        InvitationTextCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Falha ao enviar o convite de teste"_s },
        InvitationTextCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            u"No se pudo enviar la invitación de prueba"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// An operation that takes an id, with {} in the pattern marking the segment the id must fill.
struct ReviewPath {
    const char *name;
    QString pattern;
    testsupport::CaseCall<void(ClientReviewsDataSource &, const QString &)> call;
};

class ClientReviewsHostilePath
    : public ClientReviewsTest,
      public testing::WithParamInterface<std::tuple<ReviewPath, QString>> { };

TEST_P(ClientReviewsHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The operations use either POST or DELETE, so both are scripted. The wildcard answers
    // whatever address a value leads to, leaving the judgement to the check on the recorded path.
    for (const QByteArray method : { "POST", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

INSTANTIATE_TEST_SUITE_P(Builders, ClientReviewsHostilePath,
    testing::Combine(
        testing::Values(ReviewPath { "approve", u"/client-reviews/{}/approve"_s,
                            [](auto &s, const QString &v) { awaitTask(s.approve(v)); } },
            ReviewPath { "reject", u"/client-reviews/{}/reject"_s,
                [](auto &s, const QString &v) { awaitTask(s.reject(v, std::nullopt)); } },
            ReviewPath { "toggleFeatured", u"/client-reviews/{}/toggle-featured"_s,
                [](auto &s, const QString &v) { awaitTask(s.toggleFeatured(v)); } },
            ReviewPath { "delete", u"/client-reviews/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.deleteReview(v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // The values hold characters that a test name may not contain, so the index is used
        // instead, as in approve_0. It also keeps names distinct, since each operation is paired
        // with many values.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
