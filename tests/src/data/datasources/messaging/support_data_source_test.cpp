#include "data/datasources/messaging/support_data_source.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/messaging_api.h"

#include "../../../core/network/network_fixture.h"
#include "../request_checks.h"

#include "support/case_call.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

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
        return { .subject = u"Broken"_s,
            .description = u"It broke"_s,
            .category = u"bug_report"_s,
            .priority = u"urgent"_s };
    }

    SupportDataSource support { std::make_shared<ApiClient>(client, context) };
};

struct SupportShapeCase {
    const char *name;
    testsupport::CaseCall<void(SupportDataSource &)> call;
    Json reply;
    dstest::Shape shape;
};

class SupportRequest : public SupportDataSourceTest,
                       public testing::WithParamInterface<SupportShapeCase> { };

TEST_P(SupportRequest, HasItsShape)
{
    const SupportShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(support);
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

INSTANTIATE_TEST_SUITE_P(Operations, SupportRequest,
    testing::Values(SupportShapeCase { "firstPageOfAll",
                        [](auto &s) { awaitTask(s.getTickets(1, std::nullopt)); }, Json::object(),
                        { "GET", u"/api/v1/support/tickets"_s, u"page=1"_s, {}, {} } },
        SupportShapeCase { "pageOfAStatus", [](auto &s) { awaitTask(s.getTickets(3, u"open"_s)); },
            Json::object(),
            { "GET", u"/api/v1/support/tickets"_s, u"page=3&status=open"_s, {}, {} } },
        SupportShapeCase { "oneTicket", [](auto &s) { awaitTask(s.getTicket(u"t1"_s)); },
            Json { { "data", kCreated } }, { "GET", u"/api/v1/support/tickets/t1"_s, {}, {}, {} } },
        SupportShapeCase { "messageAlone",
            [](auto &s) { awaitTask(s.addMessage(u"t1"_s, u"More"_s, std::nullopt, {})); },
            Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/messages"_s, {}, {}, { u"message"_s } } },
        SupportShapeCase { "messageWithStatusAndFiles",
            [](auto &s) {
                awaitTask(s.addMessage(u"t1"_s, u"More"_s, u"resolved"_s,
                    { { u"a.txt"_s, "a" }, { u"b.pdf"_s, "b" } }));
            },
            Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/messages"_s, {}, {},
                { u"message"_s, u"status"_s, u"attachments[]"_s, u"attachments[]"_s } } },
        SupportShapeCase { "ratingAlone",
            [](auto &s) { awaitTask(s.rateTicket(u"t1"_s, 5, std::nullopt)); }, Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/rate"_s, {}, R"({"rating":5})", {} } },
        SupportShapeCase { "ratingWithEmptyComment",
            [](auto &s) { awaitTask(s.rateTicket(u"t1"_s, 2, QString())); }, Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/rate"_s, {}, R"({"rating":2,"comment":""})",
                {} } },
        SupportShapeCase { "reopenWithoutReasonSendsAnEmptyObject",
            [](auto &s) { awaitTask(s.reopenTicket(u"t1"_s, std::nullopt)); }, Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/reopen"_s, {}, R"({})", {} } },
        SupportShapeCase { "reopenWithReason",
            [](auto &s) { awaitTask(s.reopenTicket(u"t1"_s, u"Again"_s)); }, Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/reopen"_s, {}, R"({"reason":"Again"})", {} } },
        SupportShapeCase { "resolveWithoutBody",
            [](auto &s) { awaitTask(s.resolveTicket(u"t1"_s)); }, Json::object(),
            { "POST", u"/api/v1/support/tickets/t1/resolve"_s, {}, {}, {} } },
        SupportShapeCase { "deleteMessage",
            [](auto &s) { awaitTask(s.deleteMessage(u"t1"_s, u"m2"_s)); }, Json::object(),
            { "DELETE", u"/api/v1/support/tickets/t1/messages/m2"_s, {}, {}, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

struct TicketPageCase {
    const char *name;
    std::string body;
    qsizetype tickets;
    TicketListPage numbers; // the counts only
};

class TicketPage : public SupportDataSourceTest,
                   public testing::WithParamInterface<TicketPageCase> { };

TEST_P(TicketPage, ReadsTheListAndItsNumbers)
{
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::bytes(200, QByteArray::fromStdString(GetParam().body), "application/json"));
    const TicketListPage page = awaitTask(support.getTickets(1, std::nullopt));
    EXPECT_EQ(page.tickets.size(), GetParam().tickets);
    EXPECT_EQ(page.total, GetParam().numbers.total);
    EXPECT_EQ(page.totalPages, GetParam().numbers.totalPages);
    EXPECT_EQ(page.openCount, GetParam().numbers.openCount);
    EXPECT_EQ(page.closedCount, GetParam().numbers.closedCount);
}

const std::string kTicket
    = R"({"id":"t1","ticket_number":"T-1","subject":"s","category":"bug_report","priority":"low","status":"open"})";

INSTANTIATE_TEST_SUITE_P(Replies, TicketPage,
    testing::Values(
        TicketPageCase { "nestedInData",
            R"({"data":{"data":[)" + kTicket
                + R"(],"pagination":{"total":11,"total_pages":2},"counts":{"open":4,"closed":7}}})",
            1, { {}, 11, 2, 4, 7 } },
        TicketPageCase { "listAsDataNumbersAtTheTop",
            R"({"data":[)" + kTicket + "," + kTicket
                + R"(],"pagination":{"total":2,"total_pages":1},"counts":{"open":2}})",
            2, { {}, 2, 1, 2, 0 } },
        TicketPageCase { "nothingButTheList", R"({"data":{"data":[]}})", 0, { {}, 0, 1, 0, 0 } },
        TicketPageCase { "nullNumbers", R"({"pagination":null,"counts":{"open":null}})", 0,
            { {}, 0, 1, 0, 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

class TicketPageOfTheWrongType : public SupportDataSourceTest,
                                 public testing::WithParamInterface<const char *> { };

TEST_P(TicketPageOfTheWrongType, IsATypeFailure)
{
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::bytes(200, GetParam(), "application/json"));
    EXPECT_THROW(awaitTask(support.getTickets(1, std::nullopt)), JsonTypeError);
}

INSTANTIATE_TEST_SUITE_P(Replies, TicketPageOfTheWrongType,
    testing::Values(R"({"pagination":{"total":"3"}})", R"({"counts":{"open":1.5}})",
        R"({"pagination":[1]})", R"({"data":[7]})", R"([])"));

TEST_F(SupportDataSourceTest, AnAttachmentIsDownloadedIntoTheGivenFile)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(u"log.txt"_s);
    server.script("GET", u"/api/v1/support/tickets/t1/attachments/a2/download"_s,
        ScriptedReply::bytes(200, "file body", "text/plain"));
    EXPECT_EQ(awaitTask(support.downloadAttachment(u"t1"_s, u"a2"_s, target)), target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "file body");

    server.script("GET", u"/api/v1/support/tickets/t1/attachments/a3/download"_s,
        ScriptedReply::json(404, Json::object()));
    EXPECT_THROW(awaitTask(support.downloadAttachment(u"t1"_s, u"a3"_s, folder.filePath(u"x"_s))),
        NotFoundException);
}

TEST(SupportPaths, KeepEveryValueInItsSegment)
{
    const QList<std::function<QString(const QString &)>> builders {
        ApiConstants::supportTicketById,
        ApiConstants::supportTicketMessages,
        ApiConstants::supportTicketRate,
        ApiConstants::supportTicketReopen,
        ApiConstants::supportTicketResolve,
        [](const QString &id) { return messagingapi::supportTicketMessageById.path(id, u"m1"_s); },
        [](const QString &id) { return messagingapi::supportTicketMessageById.path(u"t1"_s, id); },
        [](const QString &id) {
            return ApiConstants::supportTicketAttachmentDownload(id, u"a1"_s);
        },
        [](const QString &id) {
            return ApiConstants::supportTicketAttachmentDownload(u"t1"_s, id);
        },
    };
    for (const auto &build : builders)
        dstest::expectSegmentSafe(build);
}

TEST_F(SupportDataSourceTest, ARefusedIdSendsNothing)
{
    EXPECT_THROW(awaitTask(support.getTicket(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(support.deleteMessage(u"t1"_s, u".."_s)), AppException);
    EXPECT_THROW(awaitTask(support.reopenTicket(QString(), std::nullopt)), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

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
    EXPECT_EQ(request.parts[5].fileName, u"shot.png"_s);
    EXPECT_EQ(request.parts[5].contentType, "image/png");
    EXPECT_EQ(request.parts[5].data, "png");
}

TEST_F(SupportDataSourceTest, SendsTheOptionalTextsThatAreGivenInTheirOrder)
{
    server.script(
        "POST", u"/api/v1/support/tickets"_s, ScriptedReply::json(201, { { "data", kCreated } }));
    NewTicket ticket = basic();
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
        FAIL() << "the ticket was taken";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 422);
    }
}

TEST_F(SupportDataSourceTest, AReplyWithoutTheTicketObjectIsATypeFailure)
{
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
