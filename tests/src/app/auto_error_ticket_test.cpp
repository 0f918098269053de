/*
 * Checks how a batch of failed calls is turned into the text and fields of one support ticket.
 * autoErrorTicket gets the failures and the current time as arguments, so the tests need no
 * server, clock or event loop and can compare whole strings. One failure gives a ticket about that
 * call, several give a numbered list under a shared heading. The later tests cover the limits: the
 * length of the subject, the values blanked out in bodies, and the point where a long body is cut.
 */
#include "app/auto_error_ticket.h"

#include "../core/network/failed_call.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Fixed, so that the timestamps in the expected text can be written out; they appear without a
// zone, as 2026-03-01T10:00:00.000.
const QDateTime kNow(QDate(2026, 3, 1), QTime(10, 0));

// The failures to report and the fields expected of their ticket, as UTF-8 text. `appContext` is
// compared as a string, so the order of its keys and its spacing count.
struct FieldsCase {
    const char *name;
    QList<UnexpectedErrorContext> failures;
    const char *subject;
    const char *priority;
    const char *module;
    const char *actual;
    const char *appContext;
};

class AutoErrorTicketFields : public testing::TestWithParam<FieldsCase> { };

TEST_P(AutoErrorTicketFields, DescribeTheBatch)
{
    const FieldsCase &c = GetParam();
    const NewTicket ticket = autoErrorTicket(c.failures, kNow);
    EXPECT_EQ(ticket.subject, QString::fromUtf8(c.subject));
    EXPECT_EQ(ticket.category, u"bug_report"_s);
    EXPECT_EQ(ticket.priority, QString::fromUtf8(c.priority));
    // The wording of the steps is left open; a missing value and an empty one both fail.
    EXPECT_FALSE(ticket.stepsToReproduce.value_or(QString()).isEmpty());
    EXPECT_EQ(ticket.systemModule, QString::fromUtf8(c.module));
    EXPECT_EQ(ticket.expectedBehavior, u"Request should return success"_s);
    EXPECT_EQ(ticket.actualBehavior, QString::fromUtf8(c.actual));
    EXPECT_EQ(ticket.appContext, QString::fromUtf8(c.appContext));
    EXPECT_TRUE(ticket.attachments.isEmpty());
}

// Status 499 gives "high" where 500 and above give "urgent". With several failures the subject and
// the actual behaviour give their number, and `error_count` joins the context; it is absent for a
// single one.
INSTANTIATE_TEST_SUITE_P(Batches, AutoErrorTicketFields,
    testing::Values(
        FieldsCase { "one", { failedCall(u"/quotes/7"_s) }, "[Auto] GET /quotes/7 → 500", "urgent",
            "invoicing", "Server returned 500",
            R"({"auto_reported":true,"platform":"windows","timestamp":"2026-03-01T10:00:00.000"})" },
        FieldsCase { "three",
            { failedCall(u"/projects"_s), failedCall(u"/calendar"_s, 501),
                failedCall(u"/quotes"_s, 507) },
            "[Auto] 3 errors detected", "urgent", "other", "3 errors detected in the session",
            R"({"auto_reported":true,"platform":"windows","timestamp":"2026-03-01T10:00:00.000","error_count":3})" },
        FieldsCase { "belowServerFaults", { failedCall(u"/clients/1"_s, 499) },
            "[Auto] GET /clients/1 → 499", "high", "crm", "Server returned 499",
            R"({"auto_reported":true,"platform":"windows","timestamp":"2026-03-01T10:00:00.000"})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AutoErrorTicket, ALongSubjectIsCutTo255Characters)
{
    // The full subject would be 318 characters: 12 up to the slash, 300 x and 6 for the arrow and
    // status. The limit includes the dots, so 252 characters are kept and "..." makes 255.
    const NewTicket ticket = autoErrorTicket({ failedCall(u"/"_s + QString(300, u'x')) }, kNow);
    EXPECT_EQ(ticket.subject.size(), 255);
    EXPECT_TRUE(ticket.subject.endsWith(u"xxx..."_s));
}

TEST(AutoErrorTicket, OneFailureIsDescribedWithItsBodiesWithoutSecrets)
{
    UnexpectedErrorContext one = failedCall(u"/clients"_s);
    one.method = u"POST"_s;
    // Covers a key with a capital letter, an id, and a key nested in a list: the braces of `tags`
    // make a list holding one object. The name must stay readable. ordered_json keeps the keys in
    // the order written, which the expected text relies on.
    one.requestBody = Json { { "name", "Ana" }, { "Password", "hunter2" }, { "company_id", 9 },
        { "tags", { { { "api_token", "abc" } } } } };
    one.responseBody = Json { { "message", "boom" }, { "access_token", "leak" } };
    one.message = u"The request returned an invalid status code of 500."_s;

    // Bodies are shown as plain `{key: value}` text without quotes, not as JSON.
    EXPECT_EQ(autoErrorTicket({ one }, kNow).description,
        u"## Automatic Error Detected\n"
        "\n"
        "### Request\n"
        "- **Method:** POST\n"
        "- **Endpoint:** /clients\n"
        "- **Status:** 500\n"
        "\n"
        "### Request Body\n"
        "```\n"
        "{name: Ana, Password: [REDACTED], company_id: [REDACTED], tags: [{api_token: "
        "[REDACTED]}]}\n"
        "```\n"
        "\n"
        "### Server Response\n"
        "```\n"
        "{message: boom, access_token: [REDACTED]}\n"
        "```\n"
        "\n"
        "### Error Message\n"
        "The request returned an invalid status code of 500.\n"
        "\n"
        "---\n"
        "*Ticket created automatically by the app on 2026-03-01T10:00:00.000*\n"_s);
}

TEST(AutoErrorTicket, SeveralFailuresAreNumberedAndSeparated)
{
    UnexpectedErrorContext listed = failedCall(u"/projects"_s);
    listed.requestBody = Json::array({ 1, 2 }); // not a map: no body section
    // A rule closes every error's block, so the one after the last block also sets off the footer.
    // The footer says "Grouped ticket" here, unlike that of a single failure.
    EXPECT_EQ(autoErrorTicket({ listed, failedCall(u"/clients"_s, 501) }, kNow).description,
        u"## 2 Automatic Errors Detected\n"
        "\n"
        "### Error 1: GET /projects (500)\n"
        "\n"
        "### Request\n"
        "- **Method:** GET\n"
        "- **Endpoint:** /projects\n"
        "- **Status:** 500\n"
        "\n"
        "---\n"
        "\n"
        "### Error 2: GET /clients (501)\n"
        "\n"
        "### Request\n"
        "- **Method:** GET\n"
        "- **Endpoint:** /clients\n"
        "- **Status:** 501\n"
        "\n"
        "---\n"
        "*Grouped ticket created automatically by the app on 2026-03-01T10:00:00.000*\n"_s);
}

// `request` chooses the body that is filled, the request's or the response's; `limit` is the
// number of characters of its rendered text that are kept.
struct TruncationCase {
    const char *name;
    bool request;
    qsizetype limit;
};

class AutoErrorTicketTruncation : public testing::TestWithParam<TruncationCase> { };

TEST_P(AutoErrorTicketTruncation, CutsLongBodiesAtTheirLimit)
{
    const TruncationCase &c = GetParam();
    UnexpectedErrorContext big = failedCall(u"/projects"_s);
    const Json body { { "notes", std::string(5000, 'n') } };
    (c.request ? big.requestBody : big.responseBody) = body;

    const QString description = autoErrorTicket({ big }, kNow).description;
    // The limit counts the rendered text from its opening brace: "{notes: " takes 8 characters, so
    // 1992 n remain of a request body and 2992 of a response body.
    const QString kept = (u"{notes: "_s + QString(5000, u'n')).left(c.limit);
    EXPECT_TRUE(description.contains(kept + u"\n... [truncated]\n```"_s));
    // One more n must not follow, which together with the check above pins the cut to the exact
    // character. The code block is still closed after the marker.
    EXPECT_FALSE(description.contains(kept + u'n'));
}

INSTANTIATE_TEST_SUITE_P(Bodies, AutoErrorTicketTruncation,
    testing::Values(
        TruncationCase { "request", true, 2000 }, TruncationCase { "response", false, 3000 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
