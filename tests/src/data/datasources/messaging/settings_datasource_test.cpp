/*
 * Runs SettingsDataSource against a scripted server and checks both directions: the method, path
 * and body that go out, and the value or exception that comes back. A test first scripts a reply
 * for a method and path, then drives the coroutine to its end with awaitTask, and only then looks
 * at the recorded request, the result or the failure. Two parameter tables carry most of the
 * cases, with small adapter functions turning differently typed results into a QString so that one
 * test body can judge them. The remaining tests cover the logo upload, translated failure texts,
 * the mail server's password and unusual company IDs. They share the server, client and context of
 * the base fixture.
 */
#include "data/datasources/messaging/settings_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/json/json_failures.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/captured_log.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <QWidget>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Written without the /api/v1 prefix, which is put in front wherever a path is scripted or
// compared. The c1 in it must match the company ID passed to the calls, or the scripted reply
// would not be found.
const QString kEmailTemplatePath = u"/companies/c1/settings/email-template"_s;
const QString kSmsPath = u"/companies/c1/settings/sms"_s;

// Gives a test its data source and a recorder that listens on the same client. The client and
// context come from the base class, which is constructed before these members, so the initialisers
// below may use them.
class SettingsTest : public nettest::SharedClientTest {
protected:
    // Member initialisers run before the constructor body, so the recorder already exists here
    // although it is declared further down.
    SettingsTest() { client->addInterceptor(recorder); }

    // Scripts one reply for a path given without its /api/v1 prefix. The body goes out byte for
    // byte under a JSON content type, so an empty or malformed text can be sent too; replies with
    // another content type are scripted on the server directly.
    void reply(const char *method, const QString &path, int status, const std::string &body)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::bytes(status, QByteArray::fromStdString(body), "application/json"));
    }

    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    // Wraps the very client that carries the recorder; a data source built on another client would
    // send requests the recorder never sees.
    SettingsDataSource settings { std::make_shared<ApiClient>(client, context) };
};

// --- Requests -------------------------------------------------------------------------------

struct SettingsRequestCase {
    // Becomes the last part of the gtest name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    // The result type is dropped through dstest::discard, which lets operations with different
    // return types share one table. What they return is judged by the reply cases instead.
    testsupport::CaseCall<QCoro::Task<>(SettingsDataSource &)> call;
    const char *method;
    QString path;
    std::string body; // empty: no body at all
    // Sent with status 200. It must be a reply the operation accepts, because an exception from
    // the call would end the test before the request is examined.
    std::string reply;
};

class SettingsRequest : public SettingsTest,
                        public testing::WithParamInterface<SettingsRequestCase> { };

// Scripts the reply, runs the call, then compares the one recorded request with the case.
TEST_P(SettingsRequest, SendsItsMethodPathAndBody)
{
    const SettingsRequestCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    awaitTask(c.call(settings));
    // Two checks in one: the operation sends exactly one request, and first() below is not reached
    // on an empty list, since ASSERT leaves the test at once.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray(c.method));
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    // An empty expected text means that not even {} may be sent. Otherwise the expected text is
    // parsed and dumped again, so its spacing does not matter, but ordered_json keeps keys as
    // written, so {"phone":…,"code":…} differs from the same keys the other way round.
    if (c.body.empty())
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
}

// The least that the update and reset calls need to succeed: a settings object, even an empty one,
// inside data. Without it the read fails, as the savedSettingsMissing case shows.
const std::string kSettingsSaved = R"({"success":true,"data":{"settings":{}}})";

// The lambda at the end names each test after its case, giving for example
// Operations/SettingsRequest.SendsItsMethodPathAndBody/wrapper. A new operation needs a row here
// and a probe in the company ID test at the end.
INSTANTIATE_TEST_SUITE_P(Operations, SettingsRequest,
    testing::Values(
        SettingsRequestCase { "wrapper",
            [](SettingsDataSource &s) { return dstest::discard(s.getEmailWrapper(u"c1"_s)); },
            "GET", kEmailTemplatePath + u"/wrapper"_s, "", "{}" },
        SettingsRequestCase { "emailSettings",
            [](SettingsDataSource &s) { return dstest::discard(s.getEmailSettings(u"c1"_s)); },
            "GET", kEmailTemplatePath, "", R"({"settings":{},"defaults":{}})" },
        SettingsRequestCase { "sms",
            [](SettingsDataSource &s) { return dstest::discard(s.getSmsSettings(u"c1"_s)); }, "GET",
            kSmsPath, "", "{}" },
        SettingsRequestCase { "previewWithoutSettingsHasNoBody",
            [](SettingsDataSource &s) {
                return dstest::discard(s.getEmailPreview(u"c1"_s, std::nullopt));
            },
            "POST", kEmailTemplatePath + u"/preview"_s, "", "{}" },
        SettingsRequestCase { "previewSendsTheSettingsUnderTheirKey",
            [](SettingsDataSource &s) {
                // The preview puts the map under a settings key, whereas the update in the next
                // case sends the same kind of map bare. The two shapes are easy to mix up when
                // either call is changed.
                return dstest::discard(
                    s.getEmailPreview(u"c1"_s, Json { { "header_text_color", "#000" } }));
            },
            "POST", kEmailTemplatePath + u"/preview"_s,
            R"({"settings":{"header_text_color":"#000"}})", "{}" },
        SettingsRequestCase { "updateSendsTheMapItself",
            [](SettingsDataSource &s) {
                return dstest::discard(
                    s.updateEmailSettings(u"c1"_s, Json { { "custom_css", "p{}" } }));
            },
            "PUT", kEmailTemplatePath, R"({"custom_css":"p{}"})", kSettingsSaved },
        SettingsRequestCase { "resetHasNoBody",
            [](SettingsDataSource &s) { return dstest::discard(s.resetEmailSettings(u"c1"_s)); },
            "POST", kEmailTemplatePath + u"/reset"_s, "", kSettingsSaved },
        SettingsRequestCase { "removeLogo",
            [](SettingsDataSource &s) { return dstest::discard(s.removeEmailLogo(u"c1"_s)); },
            "DELETE", kEmailTemplatePath + u"/logo"_s, "", "" },
        SettingsRequestCase { "testEmail",
            [](SettingsDataSource &s) {
                return dstest::discard(s.sendTestEmail(u"c1"_s, u"a@b.c"_s));
            },
            "POST", kEmailTemplatePath + u"/send-test"_s, R"({"email":"a@b.c"})",
            R"({"success":true})" },
        SettingsRequestCase { "smtpSendsTheMapItself",
            [](SettingsDataSource &s) {
                // nlohmann reads a list made up of pairs that start with a string as an object, so
                // this becomes {"host":"mail.x","password":"pw"} and not a nested array.
                return dstest::discard(s.updateSmtpSettings(
                    u"c1"_s, Json { { "host", "mail.x" }, { "password", "pw" } }));
            },
            "PUT", kEmailTemplatePath + u"/smtp"_s, R"({"host":"mail.x","password":"pw"})",
            R"({"smtp":{"configured":true}})" },
        SettingsRequestCase { "smtpTestHasNoBody",
            [](SettingsDataSource &s) { return dstest::discard(s.testSmtpSettings(u"c1"_s)); },
            "POST", kEmailTemplatePath + u"/smtp/test"_s, "", "" },
        SettingsRequestCase { "smtpDelete",
            [](SettingsDataSource &s) { return dstest::discard(s.deleteSmtpSettings(u"c1"_s)); },
            "DELETE", kEmailTemplatePath + u"/smtp"_s, "", "" },
        SettingsRequestCase { "smsUpdate",
            [](SettingsDataSource &s) {
                // The events are expected in the order given here, because JSON arrays are
                // compared element by element.
                return dstest::discard(
                    s.updateSmsSettings(u"c1"_s, true, { u"quote_sent"_s, u"job_done"_s }));
            },
            "PUT", kSmsPath, R"({"enabled":true,"events":["quote_sent","job_done"]})", "{}" },
        SettingsRequestCase { "smsTest",
            [](SettingsDataSource &s) {
                return dstest::discard(s.sendTestSms(u"c1"_s, u"+15550100"_s));
            },
            "POST", kSmsPath + u"/send-test"_s, R"({"phone":"+15550100"})", R"({"success":true})" },
        SettingsRequestCase { "sandboxRequest",
            [](SettingsDataSource &s) {
                return dstest::discard(s.requestSandboxVerification(u"c1"_s, u"+15550100"_s));
            },
            "POST", kSmsPath + u"/sandbox/request-verification"_s, R"({"phone":"+15550100"})", "" },
        SettingsRequestCase { "sandboxConfirm",
            [](SettingsDataSource &s) {
                return dstest::discard(
                    s.confirmSandboxVerification(u"c1"_s, u"+15550100"_s, u"123456"_s));
            },
            "POST", kSmsPath + u"/sandbox/confirm-verification"_s,
            R"({"phone":"+15550100","code":"123456"})", "{}" },
        SettingsRequestCase { "sandboxRemoveCarriesTheNumberInItsBody",
            [](SettingsDataSource &s) {
                // A DELETE with a body: the number travels as JSON and stays out of the path, so
                // the expected path ends at verified-numbers.
                return dstest::discard(s.removeSandboxVerifiedNumber(u"c1"_s, u"+15550100"_s));
            },
            "DELETE", kSmsPath + u"/sandbox/verified-numbers"_s, R"({"phone":"+15550100"})",
            "{}" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheLogoGoesAsOneFilePart)
{
    reply("POST", kEmailTemplatePath + u"/upload-logo"_s, 200,
        R"({"success":true,"url":"https://x/l.png"})");
    // The reply carries url beside success with no data object, so this also covers reading the
    // address from the top level.
    EXPECT_EQ(
        awaitTask(settings.uploadEmailLogo(u"c1"_s, "png", u"l.png"_s)), u"https://x/l.png"_s);
    const auto &request = server.requests().first();
    // Stops here if the upload was not sent as exactly one part, before first() is used on the
    // list.
    ASSERT_EQ(request.parts.size(), 1);
    EXPECT_EQ(request.parts.first().name, u"logo"_s);
    EXPECT_EQ(request.parts.first().fileName, u"l.png"_s);
    EXPECT_EQ(request.parts.first().data, "png");
}

// --- Replies ---------------------------------------------------------------------------------

struct SettingsReplyCase {
    const char *name;
    // Every read ends in a QString, whatever the operation returns, so that expected can be a
    // plain text for all rows.
    testsupport::CaseCall<QCoro::Task<QString>(SettingsDataSource &)> read;
    const char *method;
    QString path;
    ScriptedReply reply;
    // QString() stands for an empty result: Qt treats a null and an empty string as equal, so a
    // case cannot tell the two apart.
    QString expected;
    // Left empty when no AppException is expected. Rows that omit the trailing members get no
    // failure and no type failure, which means the read must succeed.
    std::optional<QString> failure; // a plain failure with this text
    // Expects a JsonReadError of kind Type, for values of the wrong JSON type. A row sets either
    // this or failure, not both, since one call can end in only one exception.
    bool typeFailure = false;
};

class SettingsReply : public SettingsTest,
                      public testing::WithParamInterface<SettingsReplyCase> { };

// Each way a read can end is checked against the case, so a read that succeeds where a failure is
// due is reported, as is the reverse.
TEST_P(SettingsReply, ReadsTheReplyOrFailsAsItShould)
{
    const SettingsReplyCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + c.path, c.reply);
    try {
        const QString result = awaitTask(c.read(settings));
        // Tests whether a failure is expected at all, not its text: an optional holding an empty
        // string would still count as one.
        EXPECT_FALSE(c.failure || c.typeFailure) << "read " << result.toStdString();
        EXPECT_EQ(result, c.expected);
    } catch (const AppException &failure) {
        // An empty optional is unequal to every string, so an AppException in a case that expects
        // success or a type failure is reported here without a separate check.
        EXPECT_EQ(c.failure, failure.message());
    } catch (const JsonReadError &failure) {
        EXPECT_TRUE(c.typeFailure) << failure.what();
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
    }
}

// This and the functions after it adapt one operation each to the signature of
// SettingsReplyCase::read. Those whose operation already yields a QString just hand its task on;
// the others await it and build a text from the result.
QCoro::Task<QString> settingsWrapperRead(SettingsDataSource &s)
{
    return s.getEmailWrapper(u"c1"_s);
}
QCoro::Task<QString> settingsPreviewRead(SettingsDataSource &s)
{
    return s.getEmailPreview(u"c1"_s, std::nullopt);
}
QCoro::Task<QString> settingsLogoRead(SettingsDataSource &s)
{
    return s.uploadEmailLogo(u"c1"_s, "b", u"l.png"_s);
}
// The send counts as done for an empty body or a list, but an object must carry a true success:
// {"queued":true} fails with the fallback text, and {"success":false,"message":"Mailbox full"}
// with the server's own message. An HTML page is a type failure.
QCoro::Task<QString> settingsTestEmailRead(SettingsDataSource &s)
{
    // Named locals live in the coroutine frame, so they stay valid while the call is suspended,
    // even where it holds them by reference.
    const QString company = u"c1"_s;
    const QString to = u"a@b.c"_s;
    co_await s.sendTestEmail(company, to);
    // The operation's success has no text to compare, so reaching this line is itself the result;
    // a refusal throws at the co_await above.
    co_return u"sent"_s;
}
QCoro::Task<QString> settingsTestSmsRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const QString phone = u"+1555"_s;
    co_await s.sendTestSms(company, phone);
    co_return u"sent"_s;
}
QCoro::Task<QString> settingsEmailSettingsCssRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const EmailSettingsResponse response = co_await s.getEmailSettings(company);
    // The fallback keeps a missing custom_css apart from an empty one, which would both read as an
    // empty text otherwise.
    co_return response.settings.customCss.value_or(u"none"_s);
}
QCoro::Task<QString> settingsSavedCssRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    // An explicit empty object, because a default-constructed Json is null. The reply alone
    // decides these cases.
    const Json changes = Json::object();
    const EmailSettings saved = co_await s.updateEmailSettings(company, changes);
    co_return saved.customCss.value_or(u"none"_s);
}
QCoro::Task<QString> settingsSmsShownRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const Json shown = co_await s.getSmsSettings(company);
    // dump() without an indent gives compact text such as {"enabled":true}, so the expected
    // strings must be written without spaces.
    co_return QString::fromStdString(shown.dump());
}
// The saved settings may lie in data itself or one level deeper under settings. For
// {"data":{"settings":{"events":[]},"other":1}} the inner object wins and the result is
// {"events":[]}.
QCoro::Task<QString> settingsSmsSavedRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const QStringList events { u"e"_s };
    const Json saved = co_await s.updateSmsSettings(company, true, events);
    co_return QString::fromStdString(saved.dump());
}
// Joins the remaining numbers with commas. An empty list gives an empty text, which is what both
// an empty sandbox_verified_numbers and a reply without data must yield, so removing the last
// number is no failure.
QCoro::Task<QString> settingsVerifiedRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const QString phone = u"+1555"_s;
    const QStringList numbers = co_await s.removeSandboxVerifiedNumber(company, phone);
    co_return numbers.join(u',');
}
// The numbers are accepted as data itself or as sandbox_verified_numbers inside it; ["+1","+2"] in
// either place reads as "+1,+2". An element that is not text, such as 5, is a type failure and is
// not converted.
QCoro::Task<QString> settingsConfirmedRead(SettingsDataSource &s)
{
    const QString company = u"c1"_s;
    const QString phone = u"+1555"_s;
    const QString code = u"1"_s;
    const QStringList numbers = co_await s.confirmSandboxVerification(company, phone, code);
    co_return numbers.join(u',');
}

ScriptedReply settingsJsonReply(const char *body)
{
    return ScriptedReply::bytes(200, body, "application/json");
}

// Constants in one source file are initialised from top to bottom, so these must stay below the
// two base paths they are built from.
const QString kWrapperPath = kEmailTemplatePath + u"/wrapper"_s;
const QString kPreviewPath = kEmailTemplatePath + u"/preview"_s;
const QString kLogoPath = kEmailTemplatePath + u"/upload-logo"_s;
const QString kTestEmailPath = kEmailTemplatePath + u"/send-test"_s;
const QString kTestSmsPath = kSmsPath + u"/send-test"_s;
const QString kVerifiedPath = kSmsPath + u"/sandbox/verified-numbers"_s;
const QString kConfirmPath = kSmsPath + u"/sandbox/confirm-verification"_s;

// Several rows pin down which level of the reply counts. With data present, its values win: url u2
// in data beats u1 at the top, and a wrapper whose data lacks html reads as empty even though the
// top level has "outer". Without data the top level is read. A body of the wrong overall shape
// gives a readable AppException, while a single field of the wrong type gives a type failure.
INSTANTIATE_TEST_SUITE_P(Shapes, SettingsReply,
    testing::Values(
        SettingsReplyCase { "wrapperWithoutHtml", settingsWrapperRead, "GET", kWrapperPath,
            settingsJsonReply(R"({"success":true,"data":{"css":"x"},"html":"outer"})"), QString() },
        SettingsReplyCase { "wrapperNotAnObject", settingsWrapperRead, "GET", kWrapperPath,
            settingsJsonReply("[]"), {}, u"Invalid wrapper response format"_s },
        SettingsReplyCase { "wrapperHtmlNotText", settingsWrapperRead, "GET", kWrapperPath,
            settingsJsonReply(R"({"html":1})"), {}, {}, true },
        SettingsReplyCase { "previewInData", settingsPreviewRead, "POST", kPreviewPath,
            settingsJsonReply(R"({"success":true,"data":{"html":"<p>Hi</p>"}})"), u"<p>Hi</p>"_s },
        SettingsReplyCase { "previewHtmlNull", settingsPreviewRead, "POST", kPreviewPath,
            settingsJsonReply(R"({"html":null})"), QString() },
        SettingsReplyCase { "previewText", settingsPreviewRead, "POST", kPreviewPath,
            ScriptedReply::bytes(200, "<p>Hi</p>", "text/html"), {},
            u"Invalid preview response format"_s },
        SettingsReplyCase { "logoUrlAtTheTop", settingsLogoRead, "POST", kLogoPath,
            settingsJsonReply(R"({"success":true,"url":"u1"})"), u"u1"_s },
        SettingsReplyCase { "logoUrlInData", settingsLogoRead, "POST", kLogoPath,
            settingsJsonReply(R"({"success":true,"data":{"url":"u2"},"url":"u1"})"), u"u2"_s },
        SettingsReplyCase { "logoRefused", settingsLogoRead, "POST", kLogoPath,
            settingsJsonReply(R"({"success":false,"url":"u1"})"), {}, u"Failed to upload logo"_s },
        SettingsReplyCase { "logoText", settingsLogoRead, "POST", kLogoPath,
            ScriptedReply::bytes(200, "ok", "text/plain"), {}, u"Failed to upload logo"_s },
        SettingsReplyCase { "logoUrlNotText", settingsLogoRead, "POST", kLogoPath,
            settingsJsonReply(R"({"success":true,"url":7})"), {}, {}, true },
        SettingsReplyCase { "testEmailRefusedWithMessage", settingsTestEmailRead, "POST",
            kTestEmailPath, settingsJsonReply(R"({"success":false,"message":"Mailbox full"})"), {},
            u"Mailbox full"_s },
        SettingsReplyCase { "testEmailWithoutSuccess", settingsTestEmailRead, "POST",
            kTestEmailPath, settingsJsonReply(R"({"queued":true})"), {},
            u"Failed to send test email"_s },
        SettingsReplyCase { "testEmailEmptyBody", settingsTestEmailRead, "POST", kTestEmailPath,
            ScriptedReply::bytes(200, "", "application/json"), u"sent"_s },
        SettingsReplyCase { "testEmailListBody", settingsTestEmailRead, "POST", kTestEmailPath,
            settingsJsonReply("[]"), u"sent"_s },
        SettingsReplyCase { "testEmailPageThatIsNoJsonIsNotSent", settingsTestEmailRead, "POST",
            kTestEmailPath, ScriptedReply::bytes(200, "<html>Gateway</html>", "text/html"), {}, {},
            true },
        SettingsReplyCase { "testSmsRefusedWithoutMessage", settingsTestSmsRead, "POST",
            kTestSmsPath, settingsJsonReply(R"({"success":false})"), {},
            u"Failed to send test SMS"_s },
        SettingsReplyCase { "emailSettingsInEnvelope", settingsEmailSettingsCssRead, "GET",
            kEmailTemplatePath,
            settingsJsonReply(
                R"({"success":true,"data":{"settings":{"custom_css":"in"},"defaults":{}},"settings":{"custom_css":"out"},"defaults":{}})"),
            u"in"_s },
        SettingsReplyCase { "emailSettingsArray", settingsEmailSettingsCssRead, "GET",
            kEmailTemplatePath, settingsJsonReply("[]"), {},
            u"Invalid email settings response format"_s },
        SettingsReplyCase { "savedSettingsMissing", settingsSavedCssRead, "PUT", kEmailTemplatePath,
            settingsJsonReply(R"({"success":true,"data":{"defaults":{}}})"), {},
            u"Invalid email settings response format"_s },
        SettingsReplyCase { "savedSettingsAtTheTop", settingsSavedCssRead, "PUT",
            kEmailTemplatePath, settingsJsonReply(R"({"settings":{"custom_css":"top"}})"),
            u"top"_s },
        SettingsReplyCase { "smsDataWithoutSuccess", settingsSmsShownRead, "GET", kSmsPath,
            settingsJsonReply(R"({"data":{"enabled":true}})"), uR"({"enabled":true})"_s },
        SettingsReplyCase { "smsWithoutData", settingsSmsShownRead, "GET", kSmsPath,
            settingsJsonReply(R"({"enabled":false})"), uR"({"enabled":false})"_s },
        SettingsReplyCase { "smsDataNotAnObject", settingsSmsShownRead, "GET", kSmsPath,
            settingsJsonReply(R"({"data":[1]})"), {}, {}, true },
        SettingsReplyCase { "smsText", settingsSmsShownRead, "GET", kSmsPath,
            ScriptedReply::bytes(200, "x", "text/plain"), {},
            u"Invalid SMS settings response format"_s },
        SettingsReplyCase { "smsSavedDirectlyInData", settingsSmsSavedRead, "PUT", kSmsPath,
            settingsJsonReply(R"({"success":true,"data":{"enabled":true}})"),
            uR"({"enabled":true})"_s },
        SettingsReplyCase { "smsSavedUnderSettings", settingsSmsSavedRead, "PUT", kSmsPath,
            settingsJsonReply(R"({"data":{"settings":{"events":[]},"other":1}})"),
            uR"({"events":[]})"_s },
        SettingsReplyCase { "lastNumberRemoved", settingsVerifiedRead, "DELETE", kVerifiedPath,
            settingsJsonReply(R"({"data":{"sandbox_verified_numbers":[]}})"), QString() },
        SettingsReplyCase { "numbersWithoutData", settingsVerifiedRead, "DELETE", kVerifiedPath,
            settingsJsonReply(R"({"success":true})"), QString() },
        SettingsReplyCase { "numbersAsDataList", settingsConfirmedRead, "POST", kConfirmPath,
            settingsJsonReply(R"({"data":["+1","+2"]})"), u"+1,+2"_s },
        SettingsReplyCase { "numbersInsideTheDataObject", settingsConfirmedRead, "POST",
            kConfirmPath, settingsJsonReply(R"({"data":{"sandbox_verified_numbers":["+1","+2"]}})"),
            u"+1,+2"_s },
        SettingsReplyCase { "numberNotText", settingsConfirmedRead, "POST", kConfirmPath,
            settingsJsonReply(R"({"data":{"sandbox_verified_numbers":[5]}})"), {}, {}, true }),
    [](const auto &info) { return std::string(info.param.name); });

// A reply that is no object is refused with the read's own text, in the user's language.
struct SettingsFailureTextsCase {
    const char *name;
    QLocale locale;
    QStringList texts; // wrapper, e-mail settings, SMS settings
};

// Runs the same three refusals once per locale, so a missing or changed translation shows up as a
// differing list.
class SettingsFailureTexts : public SettingsTest,
                             public testing::WithParamInterface<SettingsFailureTextsCase> { };

TEST_P(SettingsFailureTexts, FollowTheUsersLanguage)
{
    QWidget root;
    // Has to stay alive until the reads below are done, since it sets the language their texts are
    // expected in. Being declared after root, it is destroyed before it.
    const LocalizationScope language(&root, GetParam().locale);
    // An empty list is valid JSON but no object, so all three reads refuse it for its shape and
    // not because it cannot be parsed.
    reply("GET", kEmailTemplatePath + u"/wrapper"_s, 200, "[]");
    reply("GET", kEmailTemplatePath, 200, "[]");
    reply("GET", kSmsPath, 200, "[]");
    // A braced list is evaluated from left to right, so the calls run, and the texts land, in the
    // order that the case's list uses.
    const QStringList texts {
        dstest::refusalOf(settings.getEmailWrapper(u"c1"_s)),
        dstest::refusalOf(settings.getEmailSettings(u"c1"_s)),
        dstest::refusalOf(settings.getSmsSettings(u"c1"_s)),
    };
    EXPECT_EQ(texts, GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsFailureTexts,
    testing::Values(
        SettingsFailureTextsCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
            { u"Invalid wrapper response format"_s, u"Invalid email settings response format"_s,
                u"Invalid SMS settings response format"_s } },
        SettingsFailureTextsCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            { u"Formato de resposta do modelo de e-mail inválido"_s,
                u"Formato de resposta das configurações de e-mail inválido"_s,
                u"Formato de resposta das configurações de SMS inválido"_s } },
        SettingsFailureTextsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            { u"Formato de respuesta de la plantilla de correo no válido"_s,
                u"Formato de respuesta de la configuración de correo no válido"_s,
                u"Formato de respuesta de la configuración de SMS no válido"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AMissingSmtpObjectIsATypeFailure)
{
    // The data object is there but has no smtp key. Unlike missing e-mail settings, which fail
    // with a translated message, this surfaces as a JsonReadError.
    reply("PUT", kEmailTemplatePath + u"/smtp"_s, 200, R"({"data":{"configured":true}})");
    EXPECT_THROW(awaitTask(settings.updateSmtpSettings(u"c1"_s, Json::object())), JsonReadError);
}

// --- The mail server's password ---------------------------------------------------------------

TEST_F(SettingsTest, TheMailServerPasswordIsNeverLeftBehind)
{
    const std::string secret = "Smtp-Pw-8812";
    const QString password = QString::fromStdString(secret);
    // The password is sent under two keys, so masking only one of these names would still let the
    // text through.
    const Json smtp { { "host", "mail.shop.test" }, { "username", "shop" }, { "password", secret },
        { "smtp_password", secret } };
    const QString path = u"/api/v1"_s + kEmailTemplatePath + u"/smtp"_s;
    // Three replies for one path, used up in this order. The first even echoes the password back,
    // so the settings read from it must not show it in toText(); the 500 and the 422 then make the
    // next two saves fail.
    server.script("PUT", path,
        ScriptedReply::json(200,
            { { "data",
                { { "smtp",
                    { { "configured", true }, { "host", "mail.shop.test" },
                        { "password", secret } } } } } }));
    server.script("PUT", path, ScriptedReply::json(500, { { "message", "Server error" } }));
    server.script("PUT", path, ScriptedReply::json(422, { { "message", "Bad host" } }));
    // The log capture and the ticket collector are set up before the first call, so that nothing
    // the calls emit is missed.
    CapturedLog log("default");
    dstest::TicketCollector tickets(container.read(unexpectedErrorManagerProvider));

    const SmtpSettings saved = awaitTask(settings.updateSmtpSettings(u"c1"_s, smtp));
    QStringList texts { saved.toText() };
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            awaitTask(settings.updateSmtpSettings(u"c1"_s, smtp));
            // Records the failure without throwing, so the loop still goes on to the second
            // attempt and the texts are searched either way.
            ADD_FAILURE() << "the save went through";
        } catch (const AppException &failure) {
            texts << failure.message();
        }
    }
    // Guards the search below: if no ticket had been raised, finding no password in the tickets
    // would prove nothing.
    EXPECT_FALSE(tickets.tickets.isEmpty());
    texts << tickets.allText() << log.lines();
    EXPECT_FALSE(texts.join(u'\n').contains(password)) << texts.join(u'\n').toStdString();
}

// --- Hostile path values ---------------------------------------------------------------------

TEST_F(SettingsTest, HostileCompanyIdsStayInTheirSegment)
{
    // The wildcard answers whatever path a company ID leads to, so a probe is not cut short by an
    // unscripted address. The reply is a bare {}, which some reads refuse, as the test e-mail does
    // without success; the subject here is the address sent.
    for (const char *method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    using Probe = dstest::PathProbe<SettingsDataSource>;
    // One probe per operation, the logo upload included. Only the company ID varies through v,
    // while the other arguments are fixed fillers, so a stray path can only come from the ID.
    const std::vector<Probe> probes {
        { "wrapper",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.getEmailWrapper(v));
            } },
        { "emailSettings",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.getEmailSettings(v));
            } },
        { "sms",
            [](SettingsDataSource &s, QString v) { return dstest::discard(s.getSmsSettings(v)); } },
        { "preview",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.getEmailPreview(v, std::nullopt));
            } },
        { "update",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.updateEmailSettings(v, Json::object()));
            } },
        { "reset",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.resetEmailSettings(v));
            } },
        { "logo",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.uploadEmailLogo(v, "b", u"l.png"_s));
            } },
        { "removeLogo",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.removeEmailLogo(v));
            } },
        { "testEmail",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.sendTestEmail(v, u"a@b.c"_s));
            } },
        { "smtp",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.updateSmtpSettings(v, Json::object()));
            } },
        { "smtpTest",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.testSmtpSettings(v));
            } },
        { "smtpDelete",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.deleteSmtpSettings(v));
            } },
        { "smsUpdate",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.updateSmsSettings(v, false, {}));
            } },
        { "smsTest",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.sendTestSms(v, u"1"_s));
            } },
        { "sandboxRequest",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.requestSandboxVerification(v, u"1"_s));
            } },
        { "sandboxConfirm",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.confirmSandboxVerification(v, u"1"_s, u"2"_s));
            } },
        { "sandboxRemove",
            [](SettingsDataSource &s, QString v) {
                return dstest::discard(s.removeSandboxVerifiedNumber(v, u"1"_s));
            } },
    };
    // Needs the recorder that was added to this data source's client, as the addresses are taken
    // from there.
    dstest::expectHostileValuesStayInTheirSegment(settings, *recorder, probes);
}

} // namespace
