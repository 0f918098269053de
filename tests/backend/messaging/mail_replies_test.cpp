// Where a client's answer goes, and the message the member typed, read from the mail as the
// company's own server took it: a quote, an invoice, a contract, a deposit request (asked for by
// hand or by a stage's card), an instalment's reminder and a template a member sends by hand
// answer that member under the "sender" rule, the company's address under "company" and the chosen
// one under "custom" (a template's own rule first); the deposit and instalment mails are listed on
// their quote; a template sent by hand carries the typed message once, whether or not it places it
// itself; the replies say the mail is queued on the company's server.

#include "backend_process.h"

#include "support/mail_file.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace mailrepliestest {

std::string idText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Typed with an ampersand, which the mail escapes.
constexpr const char *kTyped = "Passamos na quinta às 8h & meia";
constexpr const char *kTypedInHtml = "Passamos na quinta às 8h &amp; meia";

class MailReplies : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        backend.emplace(QString(), QStringList { u"--mail-authorities"_s, sink.authorities() });
        ana = backend->ownerWithCompany(u"ana@aurora.example"_s, u"Aurora"_s);
        // The one who sends: a member of the office, not the owner; invited before the mail
        // server is saved, as the invitation is read from the outbox.
        bia = backend->memberOf(ana, u"bia@aurora.example"_s, u"admin"_s);
        const QString company = u"/companies/"_s + backend->companyId(ana);
        ASSERT_EQ(backend->json("PUT", company, Json { { "email", "contato@aurora.example" } }, ana)
                      .status,
            200);
        const Reply server = backend->json("PUT", company + u"/settings/email-template/smtp"_s,
            Json { { "host", "127.0.0.1" }, { "port", sink.port() }, { "encryption", "tls" },
                { "username", "aurora" }, { "password", "Correct horse 42" },
                { "from_email", "orcamentos@aurora.example" }, { "from_name", "Aurora" } },
            ana);
        ASSERT_EQ(server.status, 200) << server.bytes.toStdString();
        look = company + u"/settings/email-template"_s;
        client = post(u"/clients"_s,
            Json { { "name", "João da Silva" }, { "email", "joao@cliente.example" } });
        project = post(u"/projects"_s, Json { { "title", "Cozinha" }, { "client_id", client } });
    }

    std::string post(const QString &path, const Json &body)
    {
        const Reply reply = backend->json("POST", path, body, ana);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ": " << reply.bytes.toStdString();
        return idText(reply.data()["id"]);
    }

    void companyRule(const char *mode)
    {
        const Reply reply = backend->json("PUT", look,
            Json { { "reply_to_mode", mode }, { "reply_to_email", "respostas@aurora.example" } },
            ana);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    }

    /// Bia sends the document of `kind` to João, with the typed message where the kind takes one;
    /// gives the reply.
    Reply sendAsBia(const std::string &kind)
    {
        Reply sent;
        if (kind == "quote") {
            const std::string quote = post(u"/quotes"_s,
                Json { { "project_id", project }, { "client_id", client }, { "total", 1250.5 } });
            sent = backend->json("POST", u"/quotes/"_s + QString::fromStdString(quote) + u"/send"_s,
                Json { { "custom_message", kTyped } }, bia);
        } else if (kind == "invoice") {
            const std::string invoice = post(u"/invoices"_s,
                Json { { "status", "draft" }, { "client_id", client },
                    { "client_email", "joao@cliente.example" }, { "total", 830.25 } });
            sent = backend->json("POST",
                u"/invoices/"_s + QString::fromStdString(invoice) + u"/send"_s,
                Json { { "custom_message", kTyped } }, bia);
        } else if (kind == "contract") {
            const std::string templ = post(u"/contract-templates"_s,
                Json { { "name", "Contrato" }, { "body_html", "<p>Termos</p>" } });
            const std::string contract = post(u"/contracts"_s,
                Json { { "contract_template_id", templ }, { "project_id", project } });
            sent = backend->json("POST",
                u"/contracts/"_s + QString::fromStdString(contract) + u"/send"_s, Json::object(),
                bia);
        } else if (kind == "deposit" || kind == "deposit by its template") {
            const std::string quote = post(u"/quotes"_s,
                Json { { "project_id", project }, { "client_id", client }, { "total", 1250.5 },
                    { "deposit_required", true }, { "deposit_percentage", 30 } });
            Json request = Json::object();
            if (kind == "deposit by its template") {
                post(u"/workflow-email-templates"_s,
                    Json { { "name", "Sinal" }, { "slug", "sinal" }, { "subject", "Sinal" },
                        { "body_html", "<p>Olá {{client_name}}</p>" },
                        { "trigger_event", "custom" }, { "reply_to_mode", "custom" },
                        { "reply_to_email", "sinal@aurora.example" } });
                request["template_slug"] = "sinal";
            }
            sent = backend->json("POST",
                u"/quotes/"_s + QString::fromStdString(quote) + u"/deposit-request"_s, request,
                bia);
            documentId = quote;
        } else if (kind == "deposit by the stage card") {
            // Bia moves the project to a stage whose card asks for the quote's deposit.
            documentId = post(u"/quotes"_s,
                Json { { "project_id", project }, { "client_id", client }, { "total", 1250.5 },
                    { "deposit_required", true }, { "deposit_percentage", 30 } });
            std::string quoted;
            for (const Json &stage : backend->get(u"/kanban-stages"_s, ana).data()) {
                if (stage["slug"] == "quoted")
                    quoted = idText(stage["id"]);
            }
            const Reply card
                = backend->json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(quoted),
                    Json { { "auto_actions",
                        Json::array({ Json { { "type", "request_deposit" }, { "enabled", true },
                            { "create_task", false } } }) } },
                    ana);
            EXPECT_EQ(card.status, 200) << card.bytes.toStdString();
            sent = backend->json("PATCH",
                u"/projects/"_s + QString::fromStdString(project) + u"/stage"_s,
                Json { { "stage", "quoted" } }, bia);
        } else if (kind == "instalment") {
            // The invoice the order a sent quote became is billed by, once issued.
            const std::string quote = post(u"/quotes"_s,
                Json { { "project_id", project }, { "client_id", client }, { "status", "sent" },
                    { "line_items",
                        Json::array({ Json {
                            { "name", "Armário" }, { "qty", 2 }, { "unit_price", 415.12 } } }) } });
            const std::string order = idText(
                backend
                    ->json("POST", u"/orders/from-quote/"_s + QString::fromStdString(quote),
                        Json::object(), ana)
                    .data()["id"]);
            const Json invoices = backend->get(u"/orders/"_s + QString::fromStdString(order), ana)
                                      .data()["invoices"];
            EXPECT_FALSE(invoices.empty()) << invoices.dump();
            const std::string invoice
                = invoices.empty() ? std::string() : idText(invoices[0]["id"]);
            EXPECT_EQ(backend
                          ->json("POST",
                              u"/invoices/"_s + QString::fromStdString(invoice) + u"/activate"_s,
                              Json::object(), ana)
                          .status,
                200);
            const Reply plan = backend->json("POST", u"/payment-plans"_s,
                Json { { "invoice_id", invoice }, { "frequency", "monthly" },
                    { "start_date", "2027-02-01" }, { "total_installments", 2 } },
                ana);
            EXPECT_EQ(plan.status, 201) << plan.bytes.toStdString();
            const std::string first = idText(plan.data()["installments"][0]["id"]);
            sent = backend->json("POST",
                u"/installments/"_s + QString::fromStdString(first) + u"/send"_s,
                Json { { "custom_message", kTyped } }, bia);
            documentId = quote;
        } else {
            const std::string templ = post(u"/workflow-email-templates"_s,
                Json { { "name", "Aviso" }, { "subject", "Aviso" },
                    { "body_html", "<p>Olá {{client_name}}</p>" }, { "trigger_event", "custom" } });
            sent = backend->json("POST",
                u"/workflow-email-templates/"_s + QString::fromStdString(templ) + u"/send"_s,
                Json {
                    { "recipient_email", "joao@cliente.example" }, { "custom_message", kTyped } },
                bia);
        }
        EXPECT_LT(sent.status, 300) << kind << ": " << sent.bytes.toStdString();
        return sent;
    }

    /// The one message the server took, as a mail program reads it.
    Json takenMail()
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return sink.messages().size() == 1; }, 30s));
        if (sink.messages().size() != 1)
            return Json::object();
        const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().front());
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        return Json::parse(read.out.toStdString());
    }

    testsupport::SmtpSink sink { u"aurora"_s, u"Correct horse 42"_s };
    std::optional<BackendProcess> backend;
    // The quote a deposit request or an instalment's reminder was sent for.
    std::string documentId;
    QString ana;
    QString bia;
    QString look;
    std::string client;
    std::string project;
};

struct ReplyCase {
    const char *name;
    const char *kind;
    const char *rule;
    const char *replyTo;
};

class MailReplyRules : public MailReplies, public testing::WithParamInterface<ReplyCase> { };

TEST_P(MailReplyRules, TheAnswerGoesWhereTheRuleSaysAndTheTypedMessageGoesOut)
{
    const ReplyCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(companyRule(c.rule));
    const Reply sent = sendAsBia(c.kind);
    ASSERT_LT(sent.status, 300);
    // A contract's reply is the contract; the others say where the mail went (an instalment's
    // among its facts).
    const Json said = sent.json.contains("message") ? sent.json["message"]
                                                    : sent.data().value("message", Json());
    const std::string kind = c.kind;
    if (kind == "deposit by the stage card")
        EXPECT_EQ(sent.data()["action_results"][0]["status"], "success")
            << sent.bytes.toStdString();
    else if (kind != "contract")
        EXPECT_EQ(said,
            "The e-mail is queued on the company's mail server; the e-mail log shows when it is "
            "sent, or why it failed.");
    const Json mail = takenMail();
    ASSERT_TRUE(mail.contains("reply_to")) << mail.dump();
    EXPECT_EQ(mail["to"], "joao@cliente.example");
    EXPECT_EQ(mail["reply_to"], c.replyTo);
    // A contract and a deposit request are sent without a message of their own.
    if (kind != "contract" && !kind.starts_with("deposit")) {
        const std::string html = mail["html"];
        EXPECT_NE(html.find(kTypedInHtml), std::string::npos) << html;
    }
    // An instalment's reminder says which one is due and what it comes to: half of 830.24.
    if (kind == "instalment")
        EXPECT_NE(mail["html"].get<std::string>().find("Instalment 1: $415.12"), std::string::npos)
            << mail["html"];
    // The mails of a quote's deposit and instalments are listed on the quote.
    if (!documentId.empty()) {
        const Json logs
            = backend->get(u"/email-logs?quote_id="_s + QString::fromStdString(documentId), ana)
                  .data();
        ASSERT_EQ(logs.size(), 1u) << logs.dump();
        EXPECT_EQ(logs[0]["recipient_email"], "joao@cliente.example");
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, MailReplyRules,
    testing::Values(ReplyCase { "QuoteToItsSender", "quote", "sender", "bia@aurora.example" },
        ReplyCase { "InvoiceToItsSender", "invoice", "sender", "bia@aurora.example" },
        ReplyCase { "ContractToItsSender", "contract", "sender", "bia@aurora.example" },
        ReplyCase { "TemplateToItsSender", "template", "sender", "bia@aurora.example" },
        ReplyCase { "QuoteToTheCompany", "quote", "company", "contato@aurora.example" },
        ReplyCase { "InvoiceToTheChosenAddress", "invoice", "custom", "respostas@aurora.example" },
        ReplyCase { "DepositToItsSender", "deposit", "sender", "bia@aurora.example" },
        ReplyCase { "DepositToTheCompany", "deposit", "company", "contato@aurora.example" },
        ReplyCase { "DepositToItsTemplatesAddress", "deposit by its template", "sender",
            "sinal@aurora.example" },
        ReplyCase { "DepositByTheStageCardToItsMover", "deposit by the stage card", "sender",
            "bia@aurora.example" },
        ReplyCase { "InstalmentToItsSender", "instalment", "sender", "bia@aurora.example" }),
    [](const auto &info) { return std::string(info.param.name); });

struct TypedCase {
    const char *name;
    const char *event;
    const char *body;
};

class HandSentTemplates : public MailReplies, public testing::WithParamInterface<TypedCase> { };

// Whatever its kind, a template sent by hand carries the typed message once: where it places it,
// else after its text.
TEST_P(HandSentTemplates, CarryTheTypedMessageOnce)
{
    const TypedCase &c = GetParam();
    const std::string templ = post(u"/workflow-email-templates"_s,
        Json { { "name", "Aviso" }, { "subject", "Aviso" }, { "body_html", c.body },
            { "trigger_event", c.event } });
    const Reply sent = backend->json("POST",
        u"/workflow-email-templates/"_s + QString::fromStdString(templ) + u"/send"_s,
        Json { { "recipient_email", "joao@cliente.example" }, { "custom_message", kTyped } }, bia);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const std::string html = takenMail().value("html", std::string());
    const std::size_t first = html.find(kTypedInHtml);
    ASSERT_NE(first, std::string::npos) << html;
    EXPECT_EQ(html.find(kTypedInHtml, first + 1), std::string::npos) << html;
    EXPECT_NE(html.find("Olá João da Silva"), std::string::npos) << html;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandSentTemplates,
    testing::Values(TypedCase { "CustomPlacingIt", "custom",
                        "<p>Olá {{client_name}}</p><blockquote>{{custom_message}}</blockquote>" },
        TypedCase { "CustomWithoutIt", "custom", "<p>Olá {{client_name}}</p>" },
        TypedCase { "QuoteSent", "quote_sent", "<p>Olá {{client_name}}, {{quote_number}}</p>" },
        TypedCase { "InvoiceSent", "invoice_sent", "<p>Olá {{client_name}}</p>" },
        TypedCase { "StageChanged", "stage_changed", "<p>Olá {{client_name}}</p>" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace mailrepliestest
