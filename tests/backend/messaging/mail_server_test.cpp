// A company that saved its own mail server gets its mail sent through it: a real SMTP server on
// loopback (STARTTLS, a login) takes the stand-in's messages, turns away a wrong password in its
// own words, and, while it refuses mail, leaves the mail failed until a later try gets it through.

#include "backend_process.h"

#include "support/mail_file.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace mailservertest {

const QByteArray kQuotePdf = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";

class MailServer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        clockFolder.write(u"now"_s, "2027-01-10T12:00:00.000Z");
        backend.emplace(QString(),
            QStringList { u"--mail-authorities"_s, sink.authorities(), u"--clock-file"_s,
                clockFolder.filePath(u"now"_s) });
        ana = backend->ownerWithCompany(u"ana@aurora.example"_s, u"Aurora"_s);
        base = u"/companies/"_s + backend->companyId(ana) + u"/settings/email-template"_s;
    }

    Reply saveServer(const char *password)
    {
        return backend->json("PUT", base + u"/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "aurora" }, { "password", password },
                { "from_email", "orcamentos@aurora.example" }, { "from_name", "Aurora" } },
            ana);
    }

    // João's client record and his kitchen's project, by their ids.
    std::pair<std::string, std::string> joaosKitchen()
    {
        const std::string client
            = backend
                  ->json("POST", u"/clients"_s,
                      Json { { "name", "João da Silva" }, { "email", "joao@cliente.example" } },
                      ana)
                  .data()["id"];
        const std::string project
            = backend
                  ->json("POST", u"/projects"_s,
                      Json { { "title", "Cozinha" }, { "client_id", client } }, ana)
                  .data()["id"];
        return { client, project };
    }

    Json logEntry(const std::string &id)
    {
        return backend->get(u"/email-logs/"_s + QString::fromStdString(id), ana).data();
    }

    testsupport::SmtpSink sink { u"aurora"_s, u"Correct horse 42"_s };
    testsupport::TemporaryDataFolder clockFolder;
    std::optional<BackendProcess> backend;
    QString ana;
    QString base;
};

// A server that takes the sign-in tells its own words; one that refuses it, a fixed text the
// user can act on.
TEST_F(MailServer, TheConnectionTestSignsInAndTellsWhatTheUserCanMend)
{
    ASSERT_EQ(saveServer("Correct horse 42").status, 200);
    const Reply passed = backend->send("POST", base + u"/smtp/test"_s, {}, ana);
    EXPECT_EQ(passed.status, 200) << passed.bytes.toStdString();
    EXPECT_NE(passed.json["message"].get<std::string>().find("250"), std::string::npos)
        << passed.bytes.toStdString();

    // The test e-mail goes through it and is answered with what the server said.
    const Reply test = backend->json(
        "POST", base + u"/send-test"_s, Json { { "email", "ana@aurora.example" } }, ana);
    EXPECT_EQ(test.status, 200) << test.bytes.toStdString();
    EXPECT_NE(test.json["message"].get<std::string>().find("Message accepted"), std::string::npos);
    EXPECT_EQ(sink.messages().size(), 1);

    // A changed user name asks for the password again instead of handing over the old one.
    const Reply renamed = backend->json("PUT", base + u"/smtp"_s,
        Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "username", "someone-else" },
            { "password", "" }, { "from_email", "orcamentos@aurora.example" } },
        ana);
    EXPECT_EQ(renamed.status, 422);
    EXPECT_TRUE(renamed.json["errors"].contains("password")) << renamed.bytes.toStdString();

    ASSERT_EQ(saveServer("wrong password").status, 200);
    const Reply refused = backend->send("POST", base + u"/smtp/test"_s, {}, ana);
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "mail_server_refused");
    EXPECT_EQ(refused.json["message"],
        "The mail server refused the sign-in: check the user name and the password.")
        << refused.bytes.toStdString();
}

TEST_F(MailServer, AQuoteMailArrivesWithThePdfTheProgramShared)
{
    ASSERT_EQ(saveServer("Correct horse 42").status, 200);
    const auto [client, project] = joaosKitchen();
    const QString quote
        = QString::fromStdString(backend
                                     ->json("POST", u"/quotes"_s,
                                         Json { { "project_id", project }, { "client_id", client },
                                             { "total", 1250.5 }, { "currency", "BRL" } },
                                         ana)
                                     .data()["id"]
                                     .get<std::string>());
    const Reply shared = backend->form(u"/quotes/"_s + quote + u"/share-pdf"_s, {},
        { FilePart { u"pdf"_s, u"quote.pdf"_s, "application/pdf", kQuotePdf } }, ana);
    ASSERT_EQ(shared.status, 201) << shared.bytes.toStdString();
    const Reply sent = backend->json("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", true }, { "pdf_url", shared.data()["url"] } }, ana);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();

    ASSERT_TRUE(testsupport::waitUntil([&] { return sink.messages().size() == 1; }, 30s));
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_EQ(mail["to"], "joao@cliente.example");
    EXPECT_NE(mail["from"].get<std::string>().find("orcamentos@aurora.example"), std::string::npos);
    ASSERT_EQ(mail["attachments"].size(), 1u) << mail.dump();
    EXPECT_TRUE(mail["attachments"][0]["pdf"].get<bool>());
    EXPECT_EQ(mail["attachments"][0]["size"], kQuotePdf.size());
    // The company's e-mail log shows it sent, and when.
    Json entry;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (const Json &each : backend->get(u"/email-logs"_s, ana).data()) {
            if (each["type"] == "quote")
                entry = each;
        }
        return entry.value("status", std::string()) == "sent";
    }));
    EXPECT_FALSE(entry["sent_at"].is_null());
}

// A stage's mail to the client goes through the company's server like every other: the move says
// it is queued there, and the e-mail log shows it sent once the server took it.
TEST_F(MailServer, AStageMailIsReportedQueuedOnTheServerAndArrives)
{
    ASSERT_EQ(saveServer("Correct horse 42").status, 200);
    std::string design;
    for (const Json &stage : backend->get(u"/kanban-stages"_s, ana).data())
        if (stage["slug"] == "design")
            design = stage["id"];
    ASSERT_EQ(
        backend
            ->json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(design),
                Json { { "auto_actions",
                    Json::array({ Json { { "type", "notify_client" }, { "enabled", true } } }) } },
                ana)
            .status,
        200);
    const auto [client, project] = joaosKitchen();
    const Reply moved
        = backend->json("PATCH", u"/projects/"_s + QString::fromStdString(project) + u"/stage"_s,
            Json { { "stage", "design" } }, ana);
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    const Json result = moved.data()["action_results"][0];
    EXPECT_EQ(result["status"], "success");
    EXPECT_EQ(result["message"],
        "E-mail queued on the company's mail server for joao@cliente.example; the e-mail log "
        "shows when it is sent.");

    ASSERT_TRUE(testsupport::waitUntil([&] { return sink.messages().size() == 1; }, 30s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Json logs = backend->get(u"/email-logs"_s, ana).data();
        return !logs.empty() && logs[0]["status"] == "sent";
    }));
}

TEST_F(MailServer, AMailTheServerRefusesStaysFailedAndIsTriedAgainLater)
{
    ASSERT_EQ(saveServer("Correct horse 42").status, 200);
    sink.setRefusing(true);
    const Reply sent = backend->json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "joao@cliente.example" }, { "subject", "Medidas" },
            { "body", "<p>Passamos na quinta.</p>" } },
        ana);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const std::string id = sent.data()["id"];
    EXPECT_EQ(sent.data()["status"], "queued");

    ASSERT_TRUE(testsupport::waitUntil([&] { return logEntry(id)["status"] == "failed"; }, 30s));
    Json failed = logEntry(id);
    EXPECT_TRUE(failed["sent_at"].is_null());
    EXPECT_NE(failed["error_message"].get<std::string>().find("451 4.3.0 Mailbox busy"),
        std::string::npos)
        << failed.dump();
    EXPECT_EQ(failed["metadata"]["attempts"], 1);
    EXPECT_EQ(failed["metadata"]["next_attempt_at"], "2027-01-10T12:01:00.000Z");
    EXPECT_TRUE(sink.messages().isEmpty());

    // Before its time nothing is tried; once it has come, the next request sends it.
    sink.setRefusing(false);
    EXPECT_TRUE(testsupport::holdsFor([&] { return logEntry(id)["status"] == "failed"; }, 300ms));
    clockFolder.write(u"now"_s, "2027-01-10T12:02:00.000Z");
    ASSERT_TRUE(testsupport::waitUntil([&] { return logEntry(id)["status"] == "sent"; }, 30s));
    const Json delivered = logEntry(id);
    EXPECT_EQ(delivered["metadata"]["attempts"], 2);
    EXPECT_TRUE(delivered["error_message"].is_null());
    EXPECT_EQ(sink.messages().size(), 1);
}

// Every mail goes out under the sender name saved with the server, and carries the company's
// logo where no e-mail logo was chosen: a public link that serves the picture stored.
TEST_F(MailServer, AMailGoesOutUnderTheSenderNameWithTheCompanysLogo)
{
    ASSERT_EQ(
        backend
            ->json("PUT", base + u"/smtp"_s,
                Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                    { "username", "aurora" }, { "password", "Correct horse 42" },
                    { "from_email", "orcamentos@aurora.example" },
                    { "from_name", "Vendas Aurora" } },
                ana)
            .status,
        200);
    QImage logo(48, 24, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && logo.save(&buffer, "PNG"));
    const Reply company
        = backend->form(u"/companies/"_s + backend->companyId(ana), { { u"_method"_s, u"PUT"_s } },
            { FilePart { u"logo"_s, u"aurora.png"_s, "image/png", png } }, ana);
    ASSERT_EQ(company.status, 200) << company.bytes.toStdString();
    const Reply sent = backend->json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "joao@cliente.example" }, { "subject", "Medidas" },
            { "body", "<p>Passamos na quinta.</p>" } },
        ana);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();

    ASSERT_TRUE(testsupport::waitUntil([&] { return sink.messages().size() == 1; }, 30s));
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_NE(mail["from"].get<std::string>().find("Vendas Aurora"), std::string::npos)
        << mail["from"];
    const QRegularExpression shown(u"<img src=\"([^\"]+/email-logos/[^\"]+)\""_s);
    const QRegularExpressionMatch found = shown.match(QString::fromStdString(mail["html"]));
    ASSERT_TRUE(found.hasMatch()) << mail["html"];
    const Reply picture = backend->getUrl(found.captured(1), QString());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(QImage::fromData(picture.bytes).size(), logo.size());
}

// A verification link asked for again goes to the member's address through the company's server,
// in the member's language, and verifies it; without a server the reply says nothing was mailed.
TEST_F(MailServer, AVerificationLinkAskedForAgainArrivesAndVerifies)
{
    // The invitation's link proved her first address; she then gives a new one.
    const QString bia = backend->memberOf(ana, u"bia@aurora.example"_s, u"admin"_s);
    ASSERT_EQ(
        backend->json("PUT", u"/auth/settings"_s, Json { { "locale", "pt-BR" } }, bia).status, 200);
    ASSERT_EQ(backend
                  ->json("PUT", u"/auth/profile"_s,
                      Json { { "name", "Bia" }, { "email", "bia.souza@aurora.example" } }, bia)
                  .status,
        200);
    const Reply unsent = backend->send("POST", u"/email/send-verification"_s, "{}", bia);
    ASSERT_EQ(unsent.status, 200) << unsent.bytes.toStdString();
    EXPECT_EQ(unsent.json.value("delivered", Json()), false) << unsent.bytes.toStdString();

    ASSERT_EQ(saveServer("Correct horse 42").status, 200);
    const Reply sent = backend->send("POST", u"/email/send-verification"_s, "{}", bia);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    EXPECT_EQ(sent.json.value("delivered", Json()), true) << sent.bytes.toStdString();
    ASSERT_TRUE(testsupport::waitUntil([&] { return sink.messages().size() == 1; }, 30s));
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_EQ(mail["to"], "bia.souza@aurora.example");
    EXPECT_EQ(mail["subject"], "Confirme seu endereço de e-mail");
    const QRegularExpression link(u"href=\"(http[^\"]+/email/verify\\?[^\"]+)\""_s);
    const QRegularExpressionMatch found = link.match(QString::fromStdString(mail["html"]));
    ASSERT_TRUE(found.hasMatch()) << mail["html"];
    // Opened in a browser, as a mail program hands it on.
    const QString mailed = found.captured(1).replace(u"&amp;"_s, u"&"_s);
    const Reply opened = backend->json("GET", mailed.mid(mailed.indexOf(u"/email/verify"_s)),
        Json::object(), QString(), { { "Accept", "text/html" } });
    EXPECT_EQ(opened.status, 200);
    EXPECT_TRUE(opened.bytes.contains("Seu endereço de e-mail foi confirmado"))
        << opened.bytes.toStdString();
    EXPECT_EQ(backend->get(u"/email/verification-status"_s, bia).json["email_verified"], true);
}

// A server that offers no login cannot take a saved user name: its connection test says so, in
// place of a success after which every mail would go out as no one's; without the user name it
// passes.
TEST(MailServerWithoutLogin, TheConnectionTestRefusesASavedUserName)
{
    testsupport::SmtpSink open { QString(), QString() };
    ASSERT_TRUE(open.started()) << open.failure().toStdString();
    BackendProcess backend(QString(), { u"--mail-authorities"_s, open.authorities() });
    const QString ana = backend.ownerWithCompany(u"ana@aurora.example"_s, u"Aurora"_s);
    const QString base = u"/companies/"_s + backend.companyId(ana) + u"/settings/email-template"_s;
    const auto save = [&](const char *user, const char *password) {
        return backend
            .json("PUT", base + u"/smtp"_s,
                Json { { "host", "127.0.0.1" }, { "port", open.port() }, { "encryption", "tls" },
                    { "username", user }, { "password", password },
                    { "from_email", "orcamentos@aurora.example" } },
                ana)
            .status;
    };
    ASSERT_EQ(save("aurora", "Correct horse 42"), 200);
    const Reply refused = backend.send("POST", base + u"/smtp/test"_s, {}, ana);
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["error_code"], "mail_server_refused");
    EXPECT_NE(refused.json["message"].get<std::string>().find("offers no login"), std::string::npos)
        << refused.bytes.toStdString();

    ASSERT_EQ(save("", ""), 200);
    const Reply passed = backend.send("POST", base + u"/smtp/test"_s, {}, ana);
    EXPECT_EQ(passed.status, 200) << passed.bytes.toStdString();
}

} // namespace mailservertest
