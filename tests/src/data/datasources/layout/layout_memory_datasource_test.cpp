// The small memories of a project's layout: cut-list material prices and countertop-sheet settings.
#include "data/datasources/administration/email_log_datasource.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/layout/countertop_sheet_datasource.h"
#include "data/datasources/layout/cut_list_prices_datasource.h"
#include "data/models/files/project_file.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

using namespace Qt::StringLiterals;
using dstest::bodyKeys;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Gives the price and sheet tests one ApiClient shared by all their data sources. Members are
// initialised in declaration order, so api has to stay above the sources built from it.
class LayoutMemoryTest : public nettest::SharedClientTest {
protected:
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    CutListPricesDataSource prices { api };
    // The sheet source also takes the project files and email log sources, because sending a sheet
    // uploads a file and then mails it.
    CountertopSheetDataSource sheets { api, std::make_shared<ProjectFilesDataSource>(api),
        std::make_shared<EmailLogDataSource>(api) };
};

// Of the four entries, 12 and 1.3 are kept, while the text "14.5" and the null are dropped without
// failing the read. The key list is compared in order, so plywood has to come before markup as in
// the reply.
TEST_F(LayoutMemoryTest, PricesKeepOnlyNumbersInTheirOrder)
{
    server.script("GET", u"/api/v1/projects/P/layout/material-prices"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "plywood", 12 }, { "mdf", "14.5" }, { "markup", 1.3 },
                    { "edge", nullptr } } } }));
    const TextKeyMap<double> remembered = awaitTask(prices.prices(u"P"_s));
    EXPECT_EQ(remembered.keys(), (QStringList { u"plywood"_s, u"markup"_s }));
    EXPECT_EQ(*remembered.value(u"plywood"), 12.0);
}

// The null for mdf must reach the server and not be stripped. The returned map is built from the
// reply, not from what was sent, so it holds plywood alone although three keys went out.
TEST_F(LayoutMemoryTest, RememberingPricesSendsTheMapAsGiven)
{
    server.script("PUT", u"/api/v1/projects/P/layout/material-prices"_s,
        ScriptedReply::json(200, { { "data", { { "plywood", 20 } } } }));
    const Json sent { { "plywood", 20 }, { "mdf", nullptr }, { "markup", 1.2 } };
    const TextKeyMap<double> remembered = awaitTask(prices.remember(u"P"_s, sent));
    EXPECT_EQ(server.requests().first().json(), sent);
    EXPECT_EQ(remembered.keys(), (QStringList { u"plywood"_s }));
}

struct SheetReplyCase {
    const char *name;
    const char *reply;
    std::optional<CountertopSheetSettings> settings; // none: a type failure
};

class CountertopSheetReply : public LayoutMemoryTest,
                             public testing::WithParamInterface<SheetReplyCase> { };

// A case without settings expects an exception and returns early, so the optional is dereferenced
// only when it holds a value.
TEST_P(CountertopSheetReply, ReadsTheSettingsWithTheirDefault)
{
    server.script("GET", u"/api/v1/projects/P/layout/countertop-sheet"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    if (!GetParam().settings) {
        EXPECT_THROW(awaitTask(sheets.settings(u"P"_s)), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(sheets.settings(u"P"_s)), *GetParam().settings);
}

// An absent or null setback becomes 3, and an absent email stays unset. The default covers only
// missing values: the text "3" is a type failure, and so is a reply with no data object at all,
// while an empty data object is accepted.
INSTANTIATE_TEST_SUITE_P(Replies, CountertopSheetReply,
    testing::Values(SheetReplyCase { "nothingRemembered", R"({"data":{}})",
                        CountertopSheetSettings { std::nullopt, 3 } },
        SheetReplyCase { "nullSetback",
            R"({"data":{"fabricator_email":"f@x.io","sink_setback_in":null}})",
            CountertopSheetSettings { u"f@x.io"_s, 3 } },
        SheetReplyCase { "remembered",
            R"({"data":{"fabricator_email":"f@x.io","sink_setback_in":2.5}})",
            CountertopSheetSettings { u"f@x.io"_s, 2.5 } },
        SheetReplyCase { "noDataObject", R"({"success":true})", std::nullopt },
        SheetReplyCase { "setbackAsText", R"({"data":{"sink_setback_in":"3"}})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The reply leaves out the setback, so the result is the default 3 and not the 4.0 just sent. This
// shows that remember returns what the server stored, not an echo of its arguments.
TEST_F(LayoutMemoryTest, RememberingASheetSendsBothKeysAndReadsTheReply)
{
    server.script("PUT", u"/api/v1/projects/P/layout/countertop-sheet"_s,
        ScriptedReply::json(200, { { "data", { { "fabricator_email", "f@x.io" } } } }));
    const CountertopSheetSettings stored = awaitTask(sheets.remember(u"P"_s, u"f@x.io"_s, 4.0));
    EXPECT_EQ(bodyKeys(server.requests().first()),
        (std::vector<std::string> { "fabricator_email", "sink_setback_in" }));
    EXPECT_EQ(stored.sinkSetbackIn, 3);
}

// A dropped connection has no status or body to read, yet it must still surface as AppException.
TEST_F(LayoutMemoryTest, AFailedReadIsTyped)
{
    server.script("GET", u"/api/v1/projects/P/layout/material-prices"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(prices.prices(u"P"_s)), AppException);
}

class LayoutMemoryHostileSegment : public LayoutMemoryTest,
                                   public testing::WithParamInterface<QString> { };

TEST_P(LayoutMemoryHostileSegment, IsEncodedOrRefusedBeforeAnyRequest)
{
    // Held in a local that lives as long as the lambdas, which capture by reference.
    const QString value = GetParam();
    // Both reads and writes of the two memories are listed, since each call puts the project id
    // into a path. Calls on one path share a template, so a trace alone does not tell a read from
    // a write.
    const std::vector<std::pair<std::function<void()>, QString>> operations {
        { [&] { awaitTask(prices.prices(value)); }, u"/projects/{}/layout/material-prices"_s },
        { [&] { awaitTask(prices.remember(value, Json::object())); },
            u"/projects/{}/layout/material-prices"_s },
        { [&] { awaitTask(sheets.settings(value)); }, u"/projects/{}/layout/countertop-sheet"_s },
        { [&] { awaitTask(sheets.remember(value, u"f@x.io"_s, 3)); },
            u"/projects/{}/layout/countertop-sheet"_s },
    };
    dstest::answerEverything(server, Json::object());
    for (const auto &[call, pattern] : operations) {
        SCOPED_TRACE(pattern.toStdString());
        // Without this the requests of earlier operations would be counted for the current one.
        server.clearRequests();
        dstest::expectOneSegmentOrRefused(server, pattern, value, call);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, LayoutMemoryHostileSegment, testing::ValuesIn(dstest::hostilePathValues()));

} // namespace

namespace countertopsending {

// The file as the upload reply describes it. Its id f9 is the value the mail has to carry as its
// attachment.
const Json kStoredSheet { { "id", "f9" }, { "name", "sheet.pdf" }, { "original_name", "sheet.pdf" },
    { "url", "https://files.example/f9" } };

class CountertopSending : public LayoutMemoryTest {
protected:
    // Uses fixed arguments so the tests differ only in the scripted replies. It lets exceptions
    // from either step through and returns the stored file.
    ProjectFile sendSheet()
    {
        return awaitTask(sheets.send(u"P"_s, u"<p>Attached</p>"_s, u"sheet.pdf"_s, "%PDF-1.7",
            u"Countertops"_s, u"fab@stone.test"_s));
    }
};

// The upload reply is a list even for one file, and the id found there goes into attachment_ids.
// The mail needs that id, so the upload must come first; requests 0 and 1 check this order.
TEST_F(CountertopSending, StoresTheSheetThenMailsItAsTheOneAttachment)
{
    server.script("POST", u"/api/v1/projects/P/files"_s,
        ScriptedReply::json(201, { { "data", Json::array({ kStoredSheet }) } }));
    server.script("POST", u"/api/v1/email-logs/send"_s, ScriptedReply::json(200, Json::object()));

    EXPECT_EQ(sendSheet().id, u"f9"_s);

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].parts.first().fileName, u"sheet.pdf"_s);
    // Reading with a null default turns a missing key into a failed comparison; operator[] on a
    // const object must not be used with a key that is absent.
    const Json mail = server.requests()[1].json();
    EXPECT_EQ(mail.value("attachment_ids", Json()), Json::array({ "f9" }));
    EXPECT_EQ(mail.value("project_id", Json()), "P");
}

// A 201 with an empty list is a successful request that stored nothing. The send then stops with a
// logic_error naming the sheet, because there is no id to attach.
TEST_F(CountertopSending, NoStoredFileSendsNoMail)
{
    server.script("POST", u"/api/v1/projects/P/files"_s,
        ScriptedReply::json(201, { { "data", Json::array() } }));
    try {
        sendSheet();
        FAIL() << "a sheet that was not stored was sent";
    } catch (const std::logic_error &failure) {
        EXPECT_STREQ(failure.what(), "sheet.pdf was not saved to the project");
    }
    // Only the upload went out; a second request would be a mail without its sheet.
    EXPECT_EQ(server.requests().size(), 1);
}

// When the mail step fails the upload is not undone: the caller gets AppException, and the count
// of two shows that no request to delete the file follows. The sheet therefore stays in the
// project.
TEST_F(CountertopSending, AFailedMailLeavesTheSheetStored)
{
    server.script("POST", u"/api/v1/projects/P/files"_s,
        ScriptedReply::json(201, { { "data", Json::array({ kStoredSheet }) } }));
    server.script(
        "POST", u"/api/v1/email-logs/send"_s, ScriptedReply::json(500, { { "message", "down" } }));
    EXPECT_THROW(sendSheet(), AppException);
    EXPECT_EQ(server.requests().size(), 2);
}

} // namespace countertopsending
