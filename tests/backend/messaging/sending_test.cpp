/*
 * Checks over HTTP how the backend treats outgoing messages: what it accepts, what it refuses, and
 * what it records in the e-mail log, the outbox folder and its own text log. The Sending fixture
 * gives each test a new backend with two companies, and the fixtures for refused requests inherit
 * it, so their checks start from an empty e-mail log. Refusal tests look at that log as well as
 * the status, since an entry left behind would mean the request had an effect. OutsideServices
 * stands apart: its cases share one backend and call paths that belong to outside services.
 */
#include "backend_process.h"

#include "support/mail_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Turns the id in a create reply into the form the request paths need. The id has to be a JSON
// string: any other type makes the get throw, which fails the test at that point.
QString createdId(const Reply &reply)
{
    return QString::fromStdString(reply.data()["id"].get<std::string>());
}

// Ann owns "Oak" with a client who has an address and a quote for him; Cat owns "Elm".
class Sending : public testing::Test {
protected:
    // The client must exist before the quote, because the quote is created with the client's id.
    // Sending the quote without an address of its own then reaches the client's address.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        client = createdId(backend.json("POST", u"/clients"_s,
            Json { { "name", "Tom" }, { "email", "tom@example.com" } }, ann));
        quote = createdId(backend.json("POST", u"/quotes"_s,
            Json { { "client_id", client.toStdString() }, { "number", "Q-7" } }, ann));
    }

    // Fetches the log anew at each call, so a test can compare it before and after a request. The
    // token decides whose company is asked about.
    Json emailLog(const QString &token) { return backend.get(u"/email-logs"_s, token).data(); }

    BackendProcess backend;
    QString ann, cat, client, quote;
};

TEST_F(Sending, AQuoteGoesToTheLogsAndIsNeverReportedDelivered)
{
    // The request names no recipient, only a copy, so the main address has to come from the
    // quote's client.
    const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", true }, { "send_link", true }, { "cc", { "boss@example.com" } } },
        ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    EXPECT_NE(sent.json["message"].get<std::string>().find("no mail"), std::string::npos);
    const Json log = emailLog(ann);
    // A quote's copy gets an entry of its own: two entries for one client and one cc, the client's
    // first. A custom mail differs, keeping its copies inside a single entry.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["recipient_email"], "tom@example.com");
    // Queued with a null sent_at is the honest state here: the mail was accepted and written down,
    // but no server has taken it.
    EXPECT_EQ(log[0]["status"], "queued");
    EXPECT_TRUE(log[0]["sent_at"].is_null());
    EXPECT_EQ(log[0]["client_id"], client.toStdString());
    EXPECT_EQ(log[1]["recipient_email"], "boss@example.com");
    EXPECT_TRUE(
        backend.log().contains("mail not delivered (local backend), quote to tom@example.com"));
}

// A request that must fail, with the status it must fail with. The company flag picks the caller:
// Cat when true, Ann when false.
struct RefusedSend {
    const char *name;
    const char *path; // "{quote}" is filled in
    Json body;
    bool asOtherCompany;
    int status;
};

// Sending already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class RefusedSends : public Sending, public testing::WithParamInterface<RefusedSend> { };

TEST_P(RefusedSends, LeaveNoTrace)
{
    const RefusedSend &c = GetParam();
    // Takes away the client's address, so a quote request without an email has nothing to fall
    // back on. Without this step the QuoteWithoutAddress case would be a valid send.
    backend.json("PUT", u"/clients/"_s + client, Json { { "email", nullptr } }, ann);
    const QString path = QString::fromUtf8(c.path).replace(u"{quote}"_s, quote);
    const Reply reply = backend.json("POST", path, c.body, c.asOtherCompany ? cat : ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Both logs are checked, because the request of the first case comes from Cat about Ann's
    // quote, and an entry could land on either side.
    EXPECT_TRUE(emailLog(ann).empty());
    EXPECT_TRUE(emailLog(cat).empty());
}

// The first case carries a valid address, so the quote's ownership is what decides it: Cat gets
// 404, as if the quote did not exist. The cases with 422 are sent by Ann, and each lacks or spoils
// one thing, such as the subject, the address, or the project an attachment should belong to.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSends,
    testing::Values(RefusedSend { "QuoteOfAnotherCompany", "/quotes/{quote}/send",
                        Json { { "email", "x@example.com" } }, true, 404 },
        RefusedSend { "QuoteWithoutAddress", "/quotes/{quote}/send", Json::object(), false, 422 },
        RefusedSend { "QuoteToABadAddress", "/quotes/{quote}/send",
            Json { { "email", "tom at home" } }, false, 422 },
        RefusedSend { "CustomToABadAddress", "/email-logs/send",
            Json { { "recipient_email", "nobody" }, { "subject", "s" }, { "body", "b" } }, false,
            422 },
        RefusedSend { "CustomWithoutSubject", "/email-logs/send",
            Json { { "recipient_email", "a@example.com" }, { "body", "b" } }, false, 422 },
        RefusedSend { "CustomWithAFileOfNoProject", "/email-logs/send",
            Json { { "recipient_email", "a@example.com" }, { "subject", "s" }, { "body", "b" },
                { "attachment_ids", { "1" } } },
            false, 422 },
        RefusedSend { "CustomAboutAnotherCompanysProject", "/email-logs/send",
            Json { { "project_id", "999" }, { "recipient_email", "a@example.com" },
                { "subject", "s" }, { "body", "b" } },
            false, 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// An address of `length` characters.
std::string addressOf(std::size_t length)
{
    // The domain is 12 characters long, so a length of 254 gives 242 letters before it. The length
    // must be at least 12: the subtraction below is unsigned and would wrap to a huge count.
    const std::string domain = "@example.com";
    return std::string(length - domain.size(), 'a') + domain;
}

Json addresses(int count)
{
    // The running number keeps the addresses distinct, so the expected totals hold even if
    // duplicates were merged.
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back("copy" + std::to_string(i) + "@example.com");
    return list;
}

Json customMail(Json more)
{
    Json body { { "recipient_email", "a@example.com" }, { "subject", "s" }, { "body", "b" } };
    // update overwrites keys that are already there, so a case can replace the valid recipient or
    // subject as well as add copies. The rest of the body stays valid, which leaves the changed
    // field as the reason for a refusal.
    body.update(more);
    return body;
}

struct HeaderCase {
    const char *name;
    const char *path; // "{quote}" is filled in
    // A plain function pointer, which a lambda without captures converts to. The body is thus
    // built when the test runs, not when the suite is registered.
    Json (*body)();
    // The key expected under "errors" in the reply. For an entry of a list it includes the
    // position, as in bcc.0.
    const char *field;
};

class HeaderRefusals : public Sending, public testing::WithParamInterface<HeaderCase> { };

// What a mail's headers are written from is refused, by its name, before anything is sent.
TEST_P(HeaderRefusals, NameTheFieldAndSendNothing)
{
    const HeaderCase &c = GetParam();
    const QString path = QString::fromUtf8(c.path).replace(u"{quote}"_s, quote);
    const Reply reply = backend.json("POST", path, c.body(), ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // The empty object stands in when the reply has no errors at all, so the check fails with the
    // reply's text instead of throwing.
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
    EXPECT_TRUE(emailLog(ann).empty());
    // The line break cases try to smuggle this address in as a Bcc header of its own; finding it
    // in the log would mean the text got past the check.
    EXPECT_FALSE(backend.log().contains("spy@example.com"));
}

// The limits are approached from just above: an address of 255 characters, and 51 recipients. One
// recipient plus 50 copies makes 51 and is blamed on cc. One plus 25 copies is 26, still allowed,
// and 25 blind copies then bring it to 51, so bcc is blamed. The test that follows takes the
// largest values that pass.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderRefusals,
    testing::Values(HeaderCase { "AnAddressPastTheLongest", "/email-logs/send",
                        [] {
                            return customMail(Json { { "recipient_email", addressOf(255) } });
                        },
                        "recipient_email" },
        HeaderCase { "ACopyPastTheLongest", "/quotes/{quote}/send",
            [] {
                return Json { { "cc", { addressOf(255) } } };
            },
            "cc" },
        HeaderCase { "ALineBreakInTheSubject", "/email-logs/send",
            [] {
                return customMail(Json { { "subject", "Hello\r\nBcc: spy@example.com" } });
            },
            "subject" },
        HeaderCase { "ALineBreakInTheSendersName", "/quotes/{quote}/send",
            [] {
                return Json { { "from_name", "Oak\nBcc: spy@example.com" } };
            },
            "from_name" },
        HeaderCase { "ALineBreakInTheReplyAddress", "/quotes/{quote}/deposit-request",
            [] {
                return Json { { "reply_to", "oak@example.com\r\nBcc: spy@example.com" } };
            },
            "reply_to" },
        HeaderCase { "ALineBreakInABlindCopy", "/email-logs/send",
            [] {
                return customMail(Json { { "bcc", { "b@example.com\nBcc: spy@example.com" } } });
            },
            "bcc.0" },
        HeaderCase { "FiftyOneWithTheCopies", "/quotes/{quote}/send",
            [] {
                return Json { { "email", "tom@example.com" }, { "cc", addresses(50) } };
            },
            "cc" },
        HeaderCase { "FiftyOneWithTheBlindCopies", "/email-logs/send",
            [] {
                return customMail(Json { { "cc", addresses(25) }, { "bcc", addresses(25) } });
            },
            "bcc" }),
    [](const auto &info) { return std::string(info.param.name); });

// Fifty people, copies included, and an address of 254 characters still get the mail.
TEST_F(Sending, FiftyRecipientsAndTheLongestAddressAreSent)
{
    // The counterpart to the refusals: 1 recipient, 24 copies and 25 blind copies make exactly 50.
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        customMail(Json { { "recipient_email", addressOf(254) }, { "cc", addresses(24) },
            { "bcc", addresses(25) } }),
        ann);
    EXPECT_EQ(sent.status, 201) << sent.bytes.toStdString();
}

// A header written from a stored record (the quote's own number here) cannot break a line either.
TEST_F(Sending, AHeaderMadeFromARecordBreaksNoLine)
{
    // Creating the quote has to succeed, since createdId needs an id in the reply. The line break
    // is thus accepted in the record and must be caught at sending.
    const QString broken = createdId(backend.json("POST", u"/quotes"_s,
        Json { { "client_id", client.toStdString() }, { "number", "Q-8\r\nBcc: spy@example.com" } },
        ann));
    const Reply sent
        = backend.json("POST", u"/quotes/"_s + broken + u"/send"_s, Json::object(), ann);
    EXPECT_EQ(sent.status, 422) << sent.bytes.toStdString();
    // The request body is empty, so the named field points at the subject built from the quote's
    // number, not at anything the caller typed.
    EXPECT_TRUE(sent.json.value("errors", Json::object()).contains("subject"))
        << sent.bytes.toStdString();
    EXPECT_TRUE(emailLog(ann).empty());
    EXPECT_FALSE(backend.log().contains("spy@example.com"));
}

TEST_F(Sending, ACustomMailCarriesOnlyItsProjectsFiles)
{
    const auto projectOf = [&](const QString &token) {
        return createdId(
            backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, token));
    };
    const QString project = projectOf(ann);
    // Both projects are Ann's, so the refusal below shows that belonging to the same company is
    // not enough: the file must be of the project the mail is about.
    const QString otherProject = projectOf(ann);
    const Reply upload = backend.form(u"/projects/"_s + project + u"/files"_s, {},
        { { u"files[]"_s, u"sheet.pdf"_s, "application/pdf", "%PDF-1.4 sheet" } }, ann);
    ASSERT_EQ(upload.status, 200) << upload.bytes.toStdString();
    const Json file = upload.data()["files"][0]["id"];
    // The two sends differ in nothing but the project, so the file's link to it decides between
    // 422 and 201.
    const auto mail = [&](const QString &about) {
        return backend.json("POST", u"/email-logs/send"_s,
            Json { { "recipient_email", "fab@example.com" }, { "subject", "Sheet" },
                { "body", "<p>Hi</p>" }, { "project_id", about.toStdString() },
                { "attachment_ids", { file } } },
            ann);
    };
    EXPECT_EQ(mail(otherProject).status, 422);
    // Has to come before the second send, which adds the entry read below.
    EXPECT_TRUE(emailLog(ann).empty());
    ASSERT_EQ(mail(project).status, 201);
    EXPECT_EQ(emailLog(ann)[0]["attachment_ids"], Json::array({ file }));
}

TEST_F(Sending, ACustomMailKeepsItsCopiesFilesAndSender)
{
    // This file hangs on a client, not a project, and may be attached because the mail names that
    // client.
    const Reply uploaded = backend.form(u"/clients/"_s + client + u"/documents"_s, {},
        { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", "%PDF-1.4 plan" } }, ann);
    ASSERT_EQ(uploaded.status, 200) << uploaded.bytes.toStdString();
    const Json file = uploaded.data()["files"][0]["id"];
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "tom@example.com" }, { "subject", "Plan" },
            { "body", "<p>Attached</p>" }, { "client_id", client.toStdString() },
            { "attachment_ids", { file } }, { "cc", { "boss@example.com" } } },
        ann);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    // A copy of the first entry, used for the checks below; the final count shows that this is
    // still the one entry.
    const Json entry = emailLog(ann)[0];
    EXPECT_EQ(entry["cc"], Json::array({ "boss@example.com" }));
    EXPECT_EQ(entry["status"], "queued");
    ASSERT_EQ(entry["metadata"]["attachments"].size(), 1u);
    EXPECT_EQ(entry["metadata"]["attachments"][0]["name"], "plan.pdf");
    EXPECT_FALSE(entry["metadata"]["sent_by_user_name"].get<std::string>().empty());
    // Another company's mail cannot carry the file, nor can a copy without an address.
    const Json stolen { { "recipient_email", "x@example.com" }, { "subject", "S" }, { "body", "B" },
        { "attachment_ids", { file } } };
    EXPECT_EQ(backend.json("POST", u"/email-logs/send"_s, stolen, cat).status, 422);
    // Without the attachment, and sent by Ann, the bad copy address is the one thing left to
    // refuse.
    Json badCopy = stolen;
    badCopy.erase("attachment_ids");
    badCopy["cc"] = { "not an address" };
    EXPECT_EQ(backend.json("POST", u"/email-logs/send"_s, badCopy, ann).status, 422);
    EXPECT_EQ(emailLog(ann).size(), 1u);
}

TEST_F(Sending, MailToAnInvalidDomainIsLoggedFailedAndCanBeResent)
{
    // The .invalid ending is reserved and never resolves. The request still answers 201, because
    // the failure belongs to the delivery and is recorded in the log entry, not returned as an
    // error.
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "tom@nowhere.invalid" }, { "subject", "Hi" },
            { "body", "<p>Hi</p>" }, { "client_id", client.toStdString() } },
        ann);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const Json entry = emailLog(ann)[0];
    EXPECT_EQ(entry["status"], "failed");
    EXPECT_TRUE(entry["resendable"].get<bool>());
    EXPECT_NE(
        entry["error_message"].get<std::string>().find("tom@nowhere.invalid"), std::string::npos);
    const Reply resent = backend.json("POST",
        u"/email-logs/"_s + QString::fromStdString(entry["id"].get<std::string>()) + u"/resend"_s,
        Json::object(), ann);
    ASSERT_EQ(resent.status, 201) << resent.bytes.toStdString();
    // The resend gets a result of its own, which fails for the same reason, and it keeps the name
    // of the user who sent the first mail.
    EXPECT_EQ(resent.data()["status"], "failed");
    EXPECT_EQ(
        resent.data()["metadata"]["sent_by_user_name"], entry["metadata"]["sent_by_user_name"]);
}

// The e-mail log shows a mail's links masked, and a resend is made from the mail as it went: the
// client gets the live link and the PDF again, while the log and the entries stay masked.
TEST_F(Sending, AResendCarriesTheLiveLinkAndTheFilesWhileTheLogStaysMasked)
{
    const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", true }, { "send_link", true } }, ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const QString outbox = backend.dataFolder() + u"/outbox"_s;
    // The group captures the token itself. It wants at least 20 letters, digits, hyphens or
    // underscores, so the masked form, which starts with a square bracket, cannot match.
    const QRegularExpression liveLink(u"/quote-links/view/([A-Za-z0-9_-]{20,})"_s);
    const QList<testsupport::OutboxMail> first = testsupport::mailsTo(outbox, u"tom@example.com"_s);
    ASSERT_EQ(first.size(), 1);
    const QRegularExpressionMatch link = liveLink.match(first[0].html);
    // Fatal, because the rest of the test compares against the captured link and token; an empty
    // capture would be found in any text.
    ASSERT_TRUE(link.hasMatch()) << first[0].html.toStdString();
    const Json entry = emailLog(ann)[0];
    ASSERT_NE(
        entry["body_html"].get<std::string>().find("/quote-links/view/[token]"), std::string::npos)
        << entry.dump();

    const Reply resent = backend.json("POST",
        u"/email-logs/"_s + QString::fromStdString(entry["id"].get<std::string>()) + u"/resend"_s,
        Json::object(), ann);
    ASSERT_EQ(resent.status, 201) << resent.bytes.toStdString();
    const QList<testsupport::OutboxMail> both = testsupport::mailsTo(outbox, u"tom@example.com"_s);
    ASSERT_EQ(both.size(), 2);
    // captured(0) is the whole link path, so the resent mail must carry the same live token as the
    // first one, not a masked or a new one.
    EXPECT_TRUE(both[1].html.contains(link.captured(0))) << both[1].html.toStdString();
    // The outbox names a message after its log entry's id, so the reply's id leads straight to the
    // resent file.
    const testsupport::ProgramRun again = testsupport::readMailFile(outbox + u"/"_s
        + QString::fromStdString(resent.data()["id"].get<std::string>()) + u".eml"_s);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const Json files = Json::parse(again.out.toStdString())["attachments"];
    ASSERT_EQ(files.size(), 1u) << again.out.toStdString();
    EXPECT_TRUE(files[0]["pdf"].get<bool>());

    const std::string token = link.captured(1).toStdString();
    // The token must be missing from the resend's reply, the e-mail log and the backend's text
    // log; the masked form must still be present, which shows that the link was replaced and not
    // simply dropped.
    EXPECT_EQ(resent.bytes.toStdString().find(token), std::string::npos);
    EXPECT_EQ(emailLog(ann).dump().find(token), std::string::npos);
    EXPECT_NE(emailLog(ann).dump().find("/quote-links/view/[token]"), std::string::npos);
    EXPECT_FALSE(backend.log().contains(QByteArray::fromStdString(token)));
}

TEST_F(Sending, TheEmailDesignMarksWhereTheBodyGoes)
{
    const QString company = QString::fromStdString(
        backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"].get<std::string>());
    const Reply wrapper
        = backend.get(u"/companies/"_s + company + u"/settings/email-template/wrapper"_s, ann);
    ASSERT_EQ(wrapper.status, 200) << wrapper.bytes.toStdString();
    const std::string html = wrapper.data()["html"].get<std::string>();
    // The wrapper is the frame without a mail in it, so the marker must still be there; in a mail
    // that is sent the body takes its place.
    EXPECT_NE(html.find("__EMAIL_BODY_PLACEHOLDER__"), std::string::npos);
    EXPECT_NE(html.find("Oak"), std::string::npos);
    // Cat owns another company and gets 404 for the same path.
    EXPECT_EQ(
        backend.get(u"/companies/"_s + company + u"/settings/email-template/wrapper"_s, cat).status,
        404);
}

// A test e-mail went when its message is in the outbox, the stand-in's mail server; one the
// outbox could not take, or to an address that cannot exist, did not. No text message goes.
TEST_F(Sending, ATestMessageSucceedsOnlyWhenTheOutboxHoldsIt)
{
    const QString settings = u"/companies/"_s + backend.companyId(ann) + u"/settings/"_s;
    const auto sendTest = [&](const char *address) {
        return backend.json(
            "POST", settings + u"email-template/send-test"_s, Json { { "email", address } }, ann);
    };
    const Reply mail = sendTest("ann@example.com");
    ASSERT_EQ(mail.status, 200) << mail.bytes.toStdString();
    EXPECT_EQ(mail.json["success"], true);
    const Json logged = emailLog(ann)[0];
    EXPECT_EQ(logged["type"], "test");
    // The log entry's id is also the file name, which ties the reported success to a message that
    // is really on disk.
    EXPECT_TRUE(QFile::exists(
        QDir(backend.dataFolder())
            .filePath(u"outbox/"_s + QString::fromStdString(logged["id"].get<std::string>())
                + u".eml"_s)));

    // An address in good form that cannot be reached gives a reply with success false, while a
    // malformed one is refused with 422.
    EXPECT_EQ(sendTest("ann@oak.invalid").json["success"], false);
    EXPECT_EQ(sendTest("not an address").status, 422);
    // An outbox that cannot be written takes no mail.
    QDir(backend.dataFolder() + u"/outbox"_s).removeRecursively();
    // A plain file under the folder's name stops the backend from creating the folder again, so
    // writing the message fails. The folder has to be removed first, or the open would fail.
    QFile blocking(backend.dataFolder() + u"/outbox"_s);
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const Reply unwritten = sendTest("ann@example.com");
    // The status stays 200 although nothing was written: callers have to read the success field to
    // learn the outcome.
    EXPECT_EQ(unwritten.status, 200);
    EXPECT_EQ(unwritten.json["success"], false);

    // A valid number passes the check and still reports no success, whereas the two-digit number
    // below is refused before any attempt.
    const Reply text = backend.json(
        "POST", settings + u"sms/send-test"_s, Json { { "phone", "+351 912 345 678" } }, ann);
    EXPECT_EQ(text.json["success"], false);
    EXPECT_EQ(
        backend.json("POST", settings + u"sms/send-test"_s, Json { { "phone", "12" } }, ann).status,
        422);
}

TEST_F(Sending, ASandboxCodeVerifiesItsNumberOnce)
{
    const QString sandbox = u"/companies/"_s + backend.companyId(ann) + u"/settings/sms/sandbox/"_s;
    const Json phone = Json { { "phone", "+351912345678" } };
    ASSERT_EQ(backend.json("POST", sandbox + u"request-verification"_s, phone, ann).status, 200);
    // The code is read from the backend's log, where it is written out next to the number. The
    // plus sign is escaped because it is an operator in a regular expression.
    const auto match = QRegularExpression(u"verification code for \\+351912345678: (\\d{6})"_s)
                           .match(QString::fromUtf8(backend.log()));
    ASSERT_TRUE(match.hasMatch());
    const std::string code = match.captured(1).toStdString();
    // Guarantees a mismatch: if the code happens to be 123456 the other value is used, so the test
    // cannot fail by chance.
    const std::string wrong = code == "123456" ? "654321" : "123456";

    // The order matters: the wrong code and Cat's attempt with the right one come first, so Ann's
    // success afterwards shows that neither of them used the code up.
    EXPECT_EQ(backend
                  .json("POST", sandbox + u"confirm-verification"_s,
                      Json { { "phone", "+351912345678" }, { "code", wrong } }, ann)
                  .status,
        422);
    EXPECT_EQ(backend
                  .json("POST", sandbox + u"confirm-verification"_s,
                      Json { { "phone", "+351912345678" }, { "code", code } }, cat)
                  .status,
        404);
    const Reply confirmed = backend.json("POST", sandbox + u"confirm-verification"_s,
        Json { { "phone", "+351912345678" }, { "code", code } }, ann);
    ASSERT_EQ(confirmed.status, 200);
    EXPECT_EQ(confirmed.data()["sandbox_verified_numbers"], Json::array({ "+351912345678" }));
    // The same request that has just succeeded is refused now, because a confirmed code is spent.
    EXPECT_EQ(backend
                  .json("POST", sandbox + u"confirm-verification"_s,
                      Json { { "phone", "+351912345678" }, { "code", code } }, ann)
                  .status,
        422);
    // Removing the number answers with the remaining list, which is empty again.
    EXPECT_EQ(backend.json("DELETE", sandbox + u"verified-numbers"_s, phone, ann)
                  .data()["sandbox_verified_numbers"],
        Json::array());
}

struct ServiceCase {
    const char *name;
    const char *method;
    const char *path;
    int status;
};

// One backend serves the whole suite, started before its first case and deleted after its last.
// The log therefore grows from case to case, and a marker leaked by one case also fails those that
// run after it.
class OutsideServices : public testing::TestWithParam<ServiceCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        token = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString token;
};

// A card number sent to an action that would reach a service is neither stored nor logged.
TEST_P(OutsideServices, AnswerNotConnectedOrNotImplementedAndKeepNothing)
{
    const ServiceCase &c = GetParam();
    const std::string marker = "4111111111111111";
    // The marker goes into the body of each request, the GET ones included, so the reading paths
    // are checked for leaks too.
    const Reply reply = shared->json(
        c.method, QString::fromUtf8(c.path), Json { { "card_number", marker } }, token);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Status replies differ in which of the three keys they have; a missing key counts as false,
    // so one check fits them all. Replies whose data is a list or null skip it.
    if (c.status == 200 && reply.data().is_object()) {
        const Json data = reply.data();
        EXPECT_TRUE(data.value("connected", false) == false
            && data.value("is_connected", false) == false && data.value("enabled", false) == false);
    }
    // Checked whatever the status was, since a refused request could still leave its body in the
    // log.
    EXPECT_FALSE(shared->log().contains(QByteArray::fromStdString(marker)));
    EXPECT_FALSE(
        shared->get(u"/email-logs"_s, token).bytes.contains(QByteArray::fromStdString(marker)));
}

// The paths with an id use 1, though the suite itself creates no project, client or invoice. The
// 501 rows thus expect "not implemented" rather than "not found" for such an id.
INSTANTIATE_TEST_SUITE_P(Cases, OutsideServices,
    testing::Values(ServiceCase { "QuickBooksStatus", "GET", "/quickbooks/status", 200 },
        ServiceCase { "CardPaymentsStatus", "GET", "/quickbooks/payments/status", 200 },
        ServiceCase { "GoogleCalendarStatus", "GET", "/google-calendar/status", 200 },
        ServiceCase { "CompanyCamStatus", "GET", "/companycam/status", 200 },
        ServiceCase { "AssistantSession", "GET", "/support/chat/session?kind=concierge", 200 },
        ServiceCase { "SavedCards", "GET", "/quickbooks/payments/methods/1", 200 },
        // The card number itself is refused first on the card payment paths.
        ServiceCase { "CardDirect", "POST", "/quickbooks/payments/methods/card-direct", 422 },
        ServiceCase { "CardCharge", "POST", "/quickbooks/payments/charge", 422 },
        // The stand-in's QuickBooks runs nothing for a company it is not connected to, and a
        // body that is none of a sync's is refused.
        ServiceCase { "QuickBooksSync", "POST", "/quickbooks/sync-all", 404 },
        ServiceCase { "ProjectSync", "POST", "/projects/1/quickbooks/sync", 422 },
        ServiceCase { "CalendarEvents", "GET", "/google-calendar/events", 200 },
        // A geocoding action the stand-in has no row of names nothing.
        ServiceCase { "Geocoding", "GET", "/geocoding/timezone?lat=1&lng=2", 404 },
        ServiceCase { "ClientHistory", "POST", "/clients/1/quickbooks/import-history", 501 },
        ServiceCase { "PaymentsPulled", "POST", "/invoices/1/pull-quickbooks-payments", 501 },
        ServiceCase { "Rendering", "POST", "/projects/1/layout/ai-render", 501 },
        ServiceCase { "DesignImport", "POST", "/projects/1/layout/import/prokitchen", 501 },
        ServiceCase { "AssistantMessage", "POST", "/support/chat/messages", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
