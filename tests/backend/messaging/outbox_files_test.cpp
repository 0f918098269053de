/*
 * Drives a backend over its HTTP API and judges the mail it writes as .eml files to the outbox in
 * its data folder. Messages are not matched as raw text: readMailFile runs a program over the
 * file, and the tests parse its JSON output for headers, HTML and attachments. The parameterised
 * fixture compares the folder before and after a send to find the new message, while the two plain
 * tests start a backend of their own and count the whole folder.
 */
#include "backend_process.h"

#include "support/mail_file.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// One row of the reply address table: the template settings to save, how the mail is sent, and the
// Reply-To address that must come out.
struct ReplyRule {
    const char *name;
    Json look;
    bool byHand; // sent by Ann from the e-mail log, else the look's automatic test message
    const char *replyTo;
};

class OutboxFiles : public testing::TestWithParam<ReplyRule> {
protected:
    // Ann's own address and the company's differ, so a Reply-To taken from the wrong one fails the
    // comparison. A failed assertion here is fatal, and GoogleTest then skips the test body.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Co"_s);
        company = u"/companies/"_s + backend.companyId(ann);
        ASSERT_EQ(
            backend.json("PUT", company, Json { { "email", "office@oak.example" } }, ann).status,
            200);
    }

    QSet<QString> outbox() const
    {
        // entryList gives an empty list while the folder does not exist, so this also works before
        // the first mail.
        const QStringList files
            = QDir(backend.dataFolder() + u"/outbox"_s).entryList({ u"*.eml"_s }, QDir::Files);
        return QSet<QString>(files.begin(), files.end());
    }

    BackendProcess backend;
    QString ann, company;
};

TEST_P(OutboxFiles, AMailProgramReadsTheSubjectTheReplyToAndTheFramedBody)
{
    const ReplyRule &rule = GetParam();
    Json look = rule.look;
    look["footer_text"] = "Prices <b>exclude</b> install & tax";
    ASSERT_EQ(backend.json("PUT", company + u"/settings/email-template"_s, look, ann).status, 200);
    // Taken after the settings are saved and right before sending: subtracting it below leaves
    // just the files this send added.
    const QSet<QString> before = outbox();
    const Reply sent = rule.byHand
        ? backend.json("POST", u"/email-logs/send"_s,
            Json { { "recipient_email", "maria@client.example" },
                { "subject", "Orçamento Q-1042 — revisado" },
                { "body", "<p>12 base units at $1,240.50, 5% off.</p>" } },
            ann)
        : backend.json("POST", company + u"/settings/email-template/send-test"_s,
            Json { { "email", "office@oak.example" } }, ann);
    ASSERT_LT(sent.status, 300) << sent.bytes.toStdString();
    const QSet<QString> written = outbox() - before;
    // Must be fatal: the path below dereferences the set's first element, which an empty set does
    // not have.
    ASSERT_EQ(written.size(), 1);

    const QString path = backend.dataFolder() + u"/outbox/"_s + *written.begin();
    const testsupport::ProgramRun read = testsupport::readMailFile(path);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    // The subject sent by hand holds a ç and a long dash, so equality also shows that the header's
    // encoding survives the round trip.
    EXPECT_EQ(mail["subject"], rule.byHand ? "Orçamento Q-1042 — revisado" : "Test e-mail");
    EXPECT_EQ(mail["reply_to"], rule.replyTo);
    // A test goes to the company's own address.
    EXPECT_EQ(mail["to"], rule.byHand ? "maria@client.example" : "office@oak.example");
    // A header keeps the raw ampersand, while the same name in the HTML heading below must be
    // escaped.
    EXPECT_NE(mail["from"].get<std::string>().find("Oak & Co"), std::string::npos);
    EXPECT_EQ(mail["type"], "text/html");
    const std::string html = mail["html"];
    EXPECT_NE(
        html.find("<h2 style=\"margin: 0; color: #FFFFFF\">Oak &amp; Co</h2>"), std::string::npos)
        << html;
    // The footer setting counts as plain text: its bold tags and ampersand must show as typed
    // characters instead of taking effect. The body sent by hand, checked last, keeps its
    // paragraph tags.
    EXPECT_NE(html.find("Prices &lt;b&gt;exclude&lt;/b&gt; install &amp; tax"), std::string::npos);
    EXPECT_EQ(html.find("__EMAIL_BODY_PLACEHOLDER__"), std::string::npos);
    EXPECT_NE(html.find(rule.byHand ? "<p>12 base units at $1,240.50, 5% off.</p>"
                                    : "This is a test of the company's e-mail template."),
        std::string::npos);
}

// Sender mode appears twice because its result depends on how the mail is sent: by hand the
// replies go to Ann's own address, while the automatic test message falls back to the company's
// address. The company address expected here is the one SetUp saves.
INSTANTIATE_TEST_SUITE_P(Rules, OutboxFiles,
    testing::Values(ReplyRule { "Company", Json { { "reply_to_mode", "company" } }, false,
                        "office@oak.example" },
        ReplyRule { "Custom",
            Json { { "reply_to_mode", "custom" }, { "reply_to_email", "quotes@oak.example" } },
            true, "quotes@oak.example" },
        ReplyRule {
            "SenderByHand", Json { { "reply_to_mode", "sender" } }, true, "ann@example.com" },
        ReplyRule { "SenderOfAnAutomaticMail", Json { { "reply_to_mode", "sender" } }, false,
            "office@oak.example" }),
    [](const testing::TestParamInfo<ReplyRule> &info) { return std::string(info.param.name); });

// A mail sent by hand with a project's file (the countertop sheet the layout sends its
// fabricator) carries the file itself, not only its name in the log.
TEST(OutboxAttachments, AMailByHandCarriesTheProjectsFilesItNames)
{
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Co"_s);
    const Reply project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Madrid kitchen" } }, ann);
    ASSERT_EQ(project.status, 201);
    const QString projectId = QString::fromStdString(project.data()["id"].get<std::string>());
    // Kept in a variable because its length is compared with the attachment's size at the end,
    // where a truncated file would show.
    const QByteArray sheet = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                             "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                             "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                             "trailer<</Root 1 0 R>>\n%%EOF\n";
    const Reply uploaded = backend.form(u"/projects/"_s + projectId + u"/files"_s, {},
        { { u"files[]"_s, u"countertop-sheet.pdf"_s, "application/pdf", sheet } }, ann);
    ASSERT_LT(uploaded.status, 300) << uploaded.bytes.toStdString();
    const Json file = uploaded.data()["files"][0];
    const QString folder = backend.dataFolder() + u"/outbox"_s;
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "fabricator@stone.example" },
            { "subject", "Countertop sheet – Madrid kitchen" },
            { "body", "<p>Attached is the countertop fabrication sheet.</p>" },
            { "project_id", projectId.toStdString() },
            { "attachment_ids", Json::array({ file["id"] }) } },
        ann);
    ASSERT_LT(sent.status, 300) << sent.bytes.toStdString();
    // No earlier snapshot is needed: the backend was started for this test, and a count of one
    // also shows that creating the project and uploading the file wrote no mail.
    const QStringList written = QDir(folder).entryList({ u"*.eml"_s }, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    const testsupport::ProgramRun read = testsupport::readMailFile(folder + u'/' + written.first());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    // Fatal, because indexing past the end of a const JSON array is undefined behaviour.
    ASSERT_EQ(mail["attachments"].size(), 1u) << mail.dump();
    EXPECT_EQ(mail["attachments"][0]["file_name"], "countertop-sheet.pdf");
    EXPECT_TRUE(mail["attachments"][0]["pdf"].get<bool>());
    EXPECT_EQ(mail["attachments"][0]["size"], sheet.size());
}

// A mail leaves only with the write that made it: a stage's mail to the client is queued first,
// the move's own action after it is refused, and the move leaves no message in the outbox, no
// entry in the e-mail log and no line of it in the log.
TEST(OutboxAfterCommit, AWriteRefusedAfterItsMailSendsNothing)
{
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Co"_s);
    // Eve owns a different company, so an action that notifies her as a member of Ann's team is
    // the one expected to be refused.
    const QString outsider
        = backend.userId(backend.ownerWithCompany(u"eve@elsewhere.example"_s, u"Elm"_s));
    std::string layout;
    for (const Json &stage : backend.get(u"/kanban-stages"_s, ann).data()) {
        if (stage["slug"] == "layout")
            layout = stage["id"];
    }
    ASSERT_EQ(backend
                  .json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(layout),
                      Json { { "auto_actions",
                          Json::array({ Json { { "type", "notify_client" }, { "enabled", true },
                              { "subject", "Your layout is ready" } } }) } },
                      ann)
                  .status,
        200);
    const std::string client
        = backend
              .json("POST", u"/clients"_s,
                  Json { { "name", "Maria Reis" }, { "email", "maria@client.example" } }, ann)
              .data()["id"];
    const std::string project
        = backend
              .json("POST", u"/projects"_s,
                  Json { { "title", "Reis kitchen" }, { "client_id", client } }, ann)
              .data()["id"];
    // The additional action comes on top of the auto_actions saved for the stage above, so this
    // one request holds a mail that is acceptable and an action that is not.
    const Reply refused
        = backend.json("PATCH", u"/projects/"_s + QString::fromStdString(project) + u"/stage"_s,
            Json { { "stage", "layout" },
                { "additional_actions",
                    Json::array({ Json { { "type", "notify_team" }, { "enabled", true },
                        { "member_ids", Json::array({ outsider.toStdString() }) } } }) } },
            ann);
    ASSERT_EQ(refused.status, 422) << refused.bytes.toStdString();
    // Reads the folder anew at each call, so it serves both the check after the refused move and
    // the one after the accepted move.
    const auto messages = [&] {
        return QDir(backend.dataFolder() + u"/outbox"_s)
            .entryList({ u"*.eml"_s }, QDir::Files)
            .size();
    };
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(backend.get(u"/email-logs"_s, ann).data().empty());
    EXPECT_FALSE(backend.log().contains("to maria@client.example")) << backend.log().toStdString();

    // The same move without the refused action mails the client.
    ASSERT_EQ(backend
                  .json("PATCH", u"/projects/"_s + QString::fromStdString(project) + u"/stage"_s,
                      Json { { "stage", "layout" } }, ann)
                  .status,
        200);
    // One and not two: the refused move's mail was dropped, not held back for later. It also shows
    // that the stage's action works, so the zero above came from the refusal.
    EXPECT_EQ(messages(), 1);
    EXPECT_TRUE(backend.log().contains("to maria@client.example")) << backend.log().toStdString();
}

} // namespace
