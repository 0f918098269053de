/*
 * Drives SupportDataSource against a scripted HTTP server and checks both directions of a ticket
 * submission. Each test scripts a reply for the tickets endpoint, builds a ticket from basic(),
 * sends it through create(), then inspects either the recorded multipart request or the failure
 * that came back. The script has to be in place before create() runs, because awaitTask returns
 * only once the call has finished.
 */
#include "data/datasources/support_data_source.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json_failures.h"

#include "../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace {

// Only the "id" is compared by the tests; they place this object under "data" in the 201 reply,
// which is where the ticket is read from.
const nlohmann::ordered_json kCreated { { "id", "t1" }, { "ticket_number", "T-1" },
    { "subject", "Broken" }, { "category", "bug_report" }, { "priority", "urgent" },
    { "status", "open" } };

QStringList formPartNames(const testsupport::RecordedRequest &request)
{
    QStringList names;
    for (const auto &part : request.parts)
        names.append(part.name);
    return names;
}

class SupportDataSourceTest : public nettest::SharedClientTest {
protected:
    SupportTicket create(NewTicket ticket) { return awaitTask(support.createTicket(ticket)); }

    static NewTicket basic()
    {
        // These four texts are the ones expected in every form; optional fields stay unset so that
        // a test adds just what it checks.
        return { .subject = u"Broken"_s,
            .description = u"It broke"_s,
            .category = u"bug_report"_s,
            .priority = u"urgent"_s };
    }

    SupportDataSource support { std::make_shared<ApiClient>(client, context) };
};

TEST_F(SupportDataSourceTest, SendsTheRequiredFieldsAndOneFilePartPerAttachment)
{
    server.script(
        "POST", u"/api/v1/support/tickets"_s, ScriptedReply::json(201, { { "data", kCreated } }));
    NewTicket ticket = basic();
    ticket.attachments = { { u"log.txt"_s, "log" }, { u"shot.png"_s, "png" } };

    EXPECT_EQ(create(ticket).id, u"t1"_s);
    const auto &request = server.requests().first();
    EXPECT_EQ(formPartNames(request),
        (QStringList { u"subject"_s, u"description"_s, u"category"_s, u"priority"_s,
            u"attachments[]"_s, u"attachments[]"_s }));
    // The four texts take parts 0 to 3 and log.txt takes 4, so the second attachment is part 5.
    EXPECT_EQ(request.parts[5].fileName, u"shot.png"_s);
    // NewTicket is given only a name and bytes here, so the PNG type has to be worked out on the
    // sending side.
    EXPECT_EQ(request.parts[5].contentType, "image/png");
    EXPECT_EQ(request.parts[5].data, "png");
}

TEST_F(SupportDataSourceTest, SendsTheOptionalTextsThatAreGivenInTheirOrder)
{
    server.script(
        "POST", u"/api/v1/support/tickets"_s, ScriptedReply::json(201, { { "data", kCreated } }));
    NewTicket ticket = basic();
    // Assigned first but expected last: the form order is fixed by the data source, not by the
    // order of assignment.
    ticket.appContext = u"{}"_s;
    ticket.stepsToReproduce = u"Open it"_s;
    ticket.actualBehavior = u"Server returned 500"_s;
    create(ticket);

    EXPECT_EQ(formPartNames(server.requests().first()),
        (QStringList { u"subject"_s, u"description"_s, u"category"_s, u"priority"_s,
            u"steps_to_reproduce"_s, u"actual_behavior"_s, u"app_context"_s }));
}

TEST_F(SupportDataSourceTest, ARejectedTicketArrivesAsATypedFailure)
{
    server.script("POST", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(422, { { "success", false }, { "message", "Subject is required" } }));
    try {
        create(basic());
        // FAIL() returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL() << "the ticket was taken";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 422);
    }
}

TEST_F(SupportDataSourceTest, AReplyWithoutTheTicketObjectIsATypeFailure)
{
    // The status is a success, so the failure can only come from reading text where the ticket
    // object belongs.
    server.script(
        "POST", u"/api/v1/support/tickets"_s, ScriptedReply::json(201, { { "data", "ok" } }));
    try {
        create(basic());
        FAIL() << "a ticket was read from text";
    } catch (const JsonReadError &failure) {
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
    }
}

} // namespace
