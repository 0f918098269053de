// What a stage's action cards are set to (the review request's wait, the e-mail template chosen
// for a contract, a deposit request or a review request, the people the move dialog chose) is
// what the mails the stand-in sends say, read as a mail program reads them from a real mail
// server on loopback.

#include "backend_process.h"

#include "support/mail_file.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace stagecardsettingstest {

constexpr const char *kTom = "tom@hill-kitchens.example";
constexpr const char *kDana = "dana@hill-kitchens.example";
const QDateTime kStart(QDate(2027, 1, 11), QTime(9, 0), QTimeZone::utc());

// Cedar sends its mail through its own server. Tom is its client, Dana his partner on the
// client's contacts; his kitchen has a quote of 4,820.75 and is moved into "approved", whose
// actions each case sets.
class StageCards : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        setClock(kStart);
        backend.emplace(QString(),
            QStringList { u"--mail-authorities"_s, sink.authorities(), u"--clock-file"_s,
                clockFolder.filePath(u"now"_s) });
        ann = backend->ownerWithCompany(u"ann@cedar-cards.example"_s, u"Cedar"_s);
        send("PUT", u"/companies/"_s + backend->companyId(ann) + u"/settings/email-template/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "cedar" }, { "password", "Sawdust and glue 7" },
                { "from_email", "office@cedar-cards.example" }, { "from_name", "Cedar" } });
        const std::string tom
            = send("POST", u"/clients"_s, Json { { "name", "Tom Hill" }, { "email", kTom } })["id"];
        send("POST", u"/clients/"_s + QString::fromStdString(tom) + u"/contacts"_s,
            Json { { "first_name", "Dana" }, { "last_name", "Hill" }, { "email", kDana } });
        project = QString::fromStdString(send("POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", tom } })["id"]);
        send("POST", u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "client_id", tom },
                { "total", 4820.75 }, { "currency", "USD" } });
        contract = send("POST", u"/contract-templates"_s,
            Json { { "name", "Cabinet terms" }, { "body_html", "<p>Terms</p>" } })["id"];
        for (const auto &[slug, event, subject, body] :
            { std::tuple { "review-card", "review_request", "Rate your kitchen, {{client_name}}",
                  "<p>Tell us: {{review_link}}</p>" },
                std::tuple { "contract-card", "contract_sent", "Your contract, {{client_name}}",
                    "<p>Contract {{contract_number}}</p>" },
                std::tuple { "deposit-card", "quote_sent", "Deposit for {{project_name}}",
                    "<p>Quote {{quote_number}} of {{quote_total}}</p>" } })
            send("POST", u"/workflow-email-templates"_s,
                Json { { "slug", slug }, { "name", slug }, { "trigger_event", event },
                    { "subject", subject }, { "body_html", body } });
        for (const Json &stage : backend->get(u"/kanban-stages"_s, ann).data()) {
            if (stage["slug"] == "approved")
                approved = QString::fromStdString(stage["id"].get<std::string>());
        }
    }

    Json send(const QByteArray &method, const QString &path, const Json &body)
    {
        const Reply reply = backend->json(method, path, body, ann);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }

    void setClock(const QDateTime &moment)
    {
        clockFolder.write(u"now"_s, moment.toString(Qt::ISODateWithMs).toUtf8());
    }

    // Keeps `actions` on the approved stage and moves the kitchen there with `options`.
    void moveWith(const std::string &actions, Json options = Json::object())
    {
        QString text = QString::fromStdString(actions);
        text.replace(u"{contract}"_s, QString::fromStdString(contract));
        send("PATCH", u"/kanban-stages/"_s + approved,
            Json { { "auto_actions", Json::parse(text.toStdString()) } });
        options["stage"] = "approved";
        send("PATCH", u"/projects/"_s + project + u"/stage"_s, options);
    }

    // The company's logged mails of `type`, after a request that sends what is due.
    Json logged(const char *type)
    {
        Json found = Json::array();
        for (const Json &mail : backend->get(u"/email-logs?all=true"_s, ann).data()) {
            if (mail["type"] == type)
                found.push_back(mail);
        }
        return found;
    }

    // The first mail the server took for `recipient`, as a mail program reads it.
    std::optional<Json> mailTo(const char *recipient)
    {
        std::optional<Json> found;
        const bool arrived = testsupport::waitUntil(
            [&] {
                // Every request sends what is due; the server's answers come in between.
                backend->get(u"/projects/"_s + project, ann);
                for (const QString &path : sink.messages()) {
                    const testsupport::ProgramRun read = testsupport::readMailFile(path);
                    if (read.exitCode != 0)
                        continue;
                    const Json mail = Json::parse(read.out.toStdString());
                    if (mail.value("to", std::string()).find(recipient) != std::string::npos) {
                        found = mail;
                        return true;
                    }
                }
                return false;
            },
            30s);
        return arrived ? found : std::nullopt;
    }

    testsupport::SmtpSink sink { u"cedar"_s, u"Sawdust and glue 7"_s };
    testsupport::TemporaryDataFolder clockFolder;
    std::optional<BackendProcess> backend;
    QString ann;
    QString project;
    QString approved;
    std::string contract;
};

struct CardCase {
    const char *name;
    const char *actions; // the approved stage's, "{contract}" for the contract template's id
    const char *options; // the move dialog's choices
    const char *recipient;
    const char *subject; // what the mail's subject holds
    const char *body; // and its HTML
};

class StageCardSettings : public StageCards, public testing::WithParamInterface<CardCase> { };

TEST_P(StageCardSettings, AreWhatTheMailSays)
{
    const CardCase &c = GetParam();
    moveWith(c.actions, Json::parse(c.options));
    const std::optional<Json> mail = mailTo(c.recipient);
    ASSERT_TRUE(mail) << "no mail reached " << c.recipient;
    EXPECT_NE(mail->value("subject", std::string()).find(c.subject), std::string::npos)
        << mail->dump();
    EXPECT_NE(mail->value("html", std::string()).find(c.body), std::string::npos) << mail->dump();
    // Chosen people are mailed in place of the client, not beside him.
    if (std::string(c.recipient) != kTom) {
        for (const QString &path : sink.messages()) {
            const Json other = Json::parse(testsupport::readMailFile(path).out.toStdString());
            EXPECT_EQ(other.value("to", std::string()).find(kTom), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, StageCardSettings,
    testing::Values(CardCase { "AReviewRequestOfNoWaitInItsTemplate",
                        R"([{"type":"request_review","enabled":true,"delay_hours":0,
                "email_template_slug":"review-card"}])",
                        "{}", kTom, "Rate your kitchen, Tom Hill", "/review-links/" },
        CardCase { "AReviewRequestToWhomTheDialogChose",
            R"([{"type":"request_review","enabled":true,"delay_hours":0}])",
            R"({"recipient_overrides":{"request_review":{"emails":["dana@hill-kitchens.example"]}}})",
            kDana, "", "/review-links/" },
        CardCase { "AContractInItsTemplate",
            R"([{"type":"send_contract","enabled":true,"contract_template_id":"{contract}",
                "email_template_slug":"contract-card"}])",
            "{}", kTom, "Your contract, Tom Hill", "Terms" },
        CardCase { "AContractToWhomTheDialogChose",
            R"([{"type":"send_contract","enabled":true,"contract_template_id":"{contract}"}])",
            R"({"recipient_overrides":{"send_contract":{"emails":["dana@hill-kitchens.example"]}}})",
            kDana, "", "Terms" },
        CardCase { "ADepositRequestInItsTemplate",
            R"([{"type":"request_deposit","enabled":true,"percentage":30,"create_task":false,
                "email_template_slug":"deposit-card"}])",
            "{}", kTom, "Deposit for Hill kitchen", "/quote-links/view/" }),
    [](const auto &info) { return std::string(info.param.name); });

// The review request waits the hours its card sets, by the server's clock: not a minute less.
TEST_F(StageCards, AReviewRequestWaitsTheHoursItsCardSets)
{
    moveWith(R"([{"type":"request_review","enabled":true,"delay_hours":2}])");
    EXPECT_TRUE(logged("review_invitation").empty());
    setClock(kStart.addSecs(2 * 3600 - 60));
    EXPECT_TRUE(logged("review_invitation").empty());
    setClock(kStart.addSecs(2 * 3600));
    const std::optional<Json> mail = mailTo(kTom);
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->value("html", std::string()).find("/review-links/"), std::string::npos);
    EXPECT_EQ(logged("review_invitation").size(), 1u);
}

} // namespace stagecardsettingstest
