// Every kind of mail and document a Brazilian shop's templates fill, read as the client gets it:
// the template chosen is the company's first active one in list order, every variable the
// editor offers for it is filled from the shop's own records in the reader's language, and the
// replies go where the template's rule (else the company's) says.

#include "backend_process.h"

#include "support/mail_file.h"
#include "support/temporary_data_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace mailkindstest {

using Values = std::map<std::string, std::string>;

// A template body that shows each offered variable between brackets, tagged by `mark`, so that
// the filled mail says what went where.
std::string listing(const Json &offered, const std::string &mark)
{
    // For the variable company_name and the mark v this writes <li
    // data-v="company_name">[{{company_name}}]</li>. The format must stay in step with the pattern
    // in listed(), which reads the filled result back.
    std::string body = "<ul>";
    for (const auto &[name, description] : offered.items())
        body += "<li data-" + mark + "=\"" + name + "\">[{{" + name + "}}]</li>";
    return body + "</ul>";
}

// Reads a filled listing() back into a map from variable name to value. Items with another mark
// are passed over, so two listings can share one HTML text. Values come out as the HTML has them,
// with entities such as &amp; left undecoded, and if a name occurs twice the last one wins.
Values listed(const QString &html, const QString &mark)
{
    Values values;
    // The lazy group ends at the first "]</li>", so each item gives its own match even when they
    // all stand on one line. The dot does not match a line break, so a value holding one would be
    // missing from the map.
    const QRegularExpression item(u"<li data-%1=\"(\\w+)\">\\[(.*?)\\]</li>"_s.arg(mark));
    for (const auto &match : item.globalMatch(html))
        values[match.captured(1).toStdString()] = match.captured(2).toStdString();
    return values;
}

// Gives an id as bare text, whether the JSON holds the number 7 or the text "7". dump() alone
// would keep the quotes of the text form.
std::string idText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The cases share one backend process, one company, one client and one project, and what a case
// creates stays there for the later ones. Each case that calls workflowTemplates() therefore uses
// a trigger event of its own; a second set for the same event would compete with the first.
class MailKinds : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        clockFolder = new testsupport::TemporaryDataFolder();
        // The current_year and contract_date expectations rest on this instant. The file is
        // written before the backend starts, since its path is passed on the command line.
        clockFolder->write(u"now"_s, "2027-01-10T12:00:00.000Z");
        backend
            = new BackendProcess(QString(), { u"--clock-file"_s, clockFolder->filePath(u"now"_s) });
        // This must come before the calls below, because post() and put() send this token. The &
        // in the company name, like the angle brackets in the project title further down, shows
        // whether values are escaped in HTML: the bodies must hold &amp; while the subject keeps
        // the plain character.
        ana = backend->ownerWithCompany(u"ana@aurora.example"_s, u"Marcenaria Aurora & Filhos"_s);
        company = u"/companies/"_s + backend->companyId(ana);
        // The expected dates, amounts and attachment names are Brazilian Portuguese because of
        // this locale.
        put(company,
            Json { { "locale", "pt-BR" }, { "country", "BR" }, { "phone", "+55 11 3333-4444" },
                { "email", "contato@aurora.example" } });
        // The company-wide reply address. It is expected wherever no template rule applies, as in
        // the invoice mail and the test mail.
        put(company + u"/settings/email-template"_s,
            Json {
                { "reply_to_mode", "custom" }, { "reply_to_email", "respostas@aurora.example" } });
        client = post(u"/clients"_s,
            Json { { "name", "João da Silva" }, { "email", "joao@cliente.example" },
                { "phone", "(11) 98888-7777" }, { "address", "Rua das Flores, 12" },
                { "city", "São Paulo" }, { "state", "SP" }, { "zip_code", "01000-000" } });
        project = post(u"/projects"_s,
            Json { { "title", "Cozinha <Planejada>" }, { "client_id", idText(client["id"]) },
                { "address", "Av. Paulista, 1000" }, { "city", "São Paulo" }, { "state", "SP" },
                { "zip_code", "01310-100" } });
        // Maps each trigger event to the variables offered for it, keyed by name. Both the
        // template bodies and the checks are built from it, so a newly offered variable is tested
        // without a change here and fails until it has an expected value.
        events = backend->get(u"/workflow-email-templates/trigger-events"_s, ana).data();
    }
    static void TearDownTestSuite()
    {
        // The process was started with a path inside the clock folder, so it is ended before the
        // folder goes.
        delete backend;
        delete clockFolder;
    }

    // The default token is evaluated at each call, so it is the value SetUpTestSuite() has stored
    // by then. A failed status is recorded with EXPECT because googletest's ASSERT macros cannot
    // be used in a function that returns a value.
    static Json post(const QString &path, const Json &body, const QString &token = ana)
    {
        const Reply reply = backend->json("POST", path, body, token);
        EXPECT_LT(reply.status, 300) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }
    static void put(const QString &path, const Json &body)
    {
        const Reply reply = backend->json("PUT", path, body, ana);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.bytes.toStdString();
    }

    /// An inactive template of the event and two active ones after it: the first active one
    /// lists every offered variable, the second would say "LATER". Gives the listing one's id.
    static std::string workflowTemplates(const char *event, Json rule = Json::object())
    {
        const auto make = [&](const char *name, int order, bool active, const std::string &body) {
            Json fields { { "name", name }, { "subject", "Assunto {{company_name}}" },
                { "body_html", body }, { "trigger_event", event }, { "is_active", active },
                { "sort_order", order } };
            // Adds the reply rule's members to the fields, replacing those of the same name. With
            // the default empty object the template carries no rule, which leaves the reply
            // address to the company's settings.
            fields.update(rule);
            return idText(post(u"/workflow-email-templates"_s, fields)["id"]);
        };
        // Each body tells which mistake was made: a choice by order alone would send INACTIVE, and
        // a choice that ignored the order among active templates could send LATER.
        make("Desativado", 100, false, "<p>INACTIVE</p>");
        const std::string chosen = make("Escolhido", 101, true, listing(events[event], "v"));
        make("Depois", 102, true, "<p>LATER</p>");
        return chosen;
    }

    /// The newest message of the outbox to `recipient`, as a mail program reads it.
    static Json lastMailTo(const std::string &recipient)
    {
        // The outbox is read at once, without waiting or retrying, so the cases count on the mail
        // being written by the time the backend has answered the request.
        const QDir outbox(backend->dataFolder() + u"/outbox"_s);
        QString newest;
        qint64 newestId = -1;
        for (const QString &name : outbox.entryList({ u"*.eml"_s }, QDir::Files)) {
            QFile file(outbox.filePath(name));
            file.open(QIODevice::ReadOnly);
            // The part of the name before the first dot is compared as a number: 10.eml is newer
            // than 9.eml, though it sorts before it as text.
            const qint64 id = name.section(u'.', 0, 0).toLongLong();
            // The leading line break ties the match to the start of a header line, so a Reply-To
            // line with the same address does not count.
            if (file.readAll().contains("\r\nTo: <" + QByteArray::fromStdString(recipient) + ">")
                && id > newestId) {
                newestId = id;
                newest = outbox.filePath(name);
            }
        }
        EXPECT_FALSE(newest.isEmpty()) << "no mail to " << recipient;
        // The mail is decoded by a separate program that prints JSON, from which the cases take
        // the subject, reply_to, html and attachments.
        const testsupport::ProgramRun read = testsupport::readMailFile(newest);
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        return Json::parse(read.out.toStdString());
    }

    /// The values the shop's records give each variable, as HTML writes them.
    static Values shopValues()
    {
        // The code is not set by the test, so it is read back from the backend. The other values
        // repeat the literals of SetUpTestSuite() in their filled form, with the address parts
        // joined into one line; a change there needs the same change here.
        const Json stored
            = backend->get(u"/projects/"_s + QString::fromStdString(idText(project["id"])), ana)
                  .data();
        return Values {
            { "company_name", "Marcenaria Aurora &amp; Filhos" },
            { "company_phone", "+55 11 3333-4444" },
            { "company_email", "contato@aurora.example" },
            { "current_year", "2027" },
            { "client_name", "João da Silva" },
            { "client_first_name", "João" },
            { "client_email", "joao@cliente.example" },
            { "client_phone", "(11) 98888-7777" },
            { "client_address", "Rua das Flores, 12, São Paulo, SP 01000-000" },
            { "project_name", "Cozinha &lt;Planejada&gt;" },
            { "project_title", "Cozinha &lt;Planejada&gt;" },
            { "project_code", stored.value("code", std::string()) },
            { "project_address", "Av. Paulista, 1000, São Paulo, SP 01310-100" },
        };
    }

    /// Each offered variable of `offered` has the value `expected` gives it; a value given as
    /// "~text" holds that text.
    static void expectFilled(const Json &offered, const Values &filled, const Values &expected)
    {
        // An empty offer would make the loop below pass without checking anything. The ASSERTs
        // leave only this function, so the calling test goes on after a failure.
        ASSERT_FALSE(offered.empty());
        // The loop runs over what is offered, not what is expected, so shopValues() may hold
        // entries that a given event does not offer.
        for (const auto &[name, description] : offered.items()) {
            SCOPED_TRACE(name);
            // Both lookups are checked first because at() throws on a missing key.
            ASSERT_TRUE(expected.contains(name)) << "no expectation for an offered variable";
            ASSERT_TRUE(filled.contains(name)) << "not in the mail";
            const std::string &want = expected.at(name);
            // For "~/quote-links/view/" the mark is cut off and the rest may stand anywhere in the
            // value, which suits links whose full text the test cannot know.
            if (want.starts_with('~'))
                EXPECT_NE(filled.at(name).find(want.substr(1)), std::string::npos)
                    << filled.at(name);
            else
                EXPECT_EQ(filled.at(name), want);
        }
    }

    static inline testsupport::TemporaryDataFolder *clockFolder = nullptr;
    static inline BackendProcess *backend = nullptr;
    static inline QString ana;
    static inline QString company;
    static inline Json client;
    static inline Json project;
    static inline Json events;
};

TEST_F(MailKinds, AQuoteMailFillsTheQuoteAndRepliesToTheTemplatesAddress)
{
    workflowTemplates("quote_sent",
        Json { { "reply_to_mode", "custom" }, { "reply_to_email", "orcamentos@aurora.example" } });
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", idText(project["id"]) }, { "client_id", idText(client["id"]) },
            { "currency", "BRL" },
            { "line_items",
                Json::array({ Json {
                    { "name", "Armário" }, { "quantity", 2 }, { "unit_price", 9218.76 } } }) } });
    const QString id = QString::fromStdString(idText(quote["id"]));
    const Reply sent = backend->json("POST", u"/quotes/"_s + id + u"/send"_s,
        Json { { "send_link", true }, { "send_pdf", true } }, ana);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();

    const Json mail = lastMailTo("joao@cliente.example");
    EXPECT_EQ(mail["subject"], "Assunto Marcenaria Aurora & Filhos");
    EXPECT_EQ(mail["reply_to"], "orcamentos@aurora.example");
    const QString html = QString::fromStdString(mail["html"]);
    EXPECT_FALSE(html.contains(u"INACTIVE"_s) || html.contains(u"LATER"_s));
    EXPECT_TRUE(html.contains(u"O orçamento segue anexo em PDF."_s)) << html.toStdString();
    Values expected = shopValues();
    expected["quote_number"] = backend->get(u"/quotes/"_s + id, ana).data()["number"];
    // Two units at 9218.76 make 18437.52, written with a dot for thousands, a comma for decimals
    // and a no-break space after the currency sign. An ordinary space there would fail the
    // comparison.
    expected["quote_total"] = "R$\u00a018.437,52";
    expected["quote_link"] = "~/quote-links/view/";
    expectFilled(events["quote_sent"], listed(html, u"v"_s), expected);
    // What the mail says it carries, it carries.
    ASSERT_EQ(mail["attachments"].size(), 1u) << mail.dump();
    EXPECT_TRUE(mail["attachments"][0]["pdf"].get<bool>());
    EXPECT_EQ(
        mail["attachments"][0]["file_name"], "Orçamento " + expected["quote_number"] + ".pdf");
}

TEST_F(MailKinds, AnInvoiceMailFillsTheInvoiceAndRepliesAsTheCompanySays)
{
    // No rule is given, so replies are expected at the address from the company's settings.
    workflowTemplates("invoice_sent");
    const Json invoice = post(u"/invoices"_s,
        Json { { "client_id", idText(client["id"]) }, { "project_id", idText(project["id"]) },
            { "invoice_number", "FAT-0932" }, { "total", 9218.76 }, { "currency", "BRL" },
            { "due_date", "2027-01-31" }, { "status", "sent" } });
    const Reply sent = backend->json("POST",
        u"/invoices/"_s + QString::fromStdString(idText(invoice["id"])) + u"/send"_s,
        Json::object(), ana);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();

    const Json mail = lastMailTo("joao@cliente.example");
    EXPECT_EQ(mail["subject"], "Assunto Marcenaria Aurora & Filhos");
    EXPECT_EQ(mail["reply_to"], "respostas@aurora.example");
    const QString html = QString::fromStdString(mail["html"]);
    Values expected = shopValues();
    expected["invoice_number"] = "FAT-0932";
    expected["invoice_total"] = "R$\u00a09.218,76";
    expected["invoice_link"] = "~/invoice-links/pay/";
    expected["due_date"] = "31 de janeiro de 2027";
    expectFilled(events["invoice_sent"], listed(html, u"v"_s), expected);
    EXPECT_TRUE(html.contains(u"Anexos: Fatura FAT-0932.pdf"_s)) << html.toStdString();
    ASSERT_EQ(mail["attachments"].size(), 1u);
    EXPECT_EQ(mail["attachments"][0]["file_name"], "Fatura FAT-0932.pdf");
    EXPECT_TRUE(mail["attachments"][0]["pdf"].get<bool>());
}

TEST_F(MailKinds, AStageChangeMailFillsTheStageTheProjectEntered)
{
    workflowTemplates("stage_changed",
        Json { { "reply_to_mode", "custom" }, { "reply_to_email", "obra@aurora.example" } });
    std::string stageName;
    // The stage is found by its slug, since its id and its display name come from the backend. The
    // name is kept because the mail has to show it in place of the slug.
    for (const Json &stage : backend->get(u"/kanban-stages"_s, ana).data()) {
        if (stage["slug"] != "design")
            continue;
        stageName = stage["name"];
        // The notify_client action has to be enabled before the project is moved, because the move
        // itself is the only request that leads to the mail.
        ASSERT_EQ(
            backend
                ->json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(idText(stage["id"])),
                    Json { { "auto_actions",
                        Json::array(
                            { Json { { "type", "notify_client" }, { "enabled", true } } }) } },
                    ana)
                .status,
            200);
    }
    const Reply moved = backend->json("PATCH",
        u"/projects/"_s + QString::fromStdString(idText(project["id"])) + u"/stage"_s,
        Json { { "stage", "design" } }, ana);
    ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();

    const Json mail = lastMailTo("joao@cliente.example");
    EXPECT_EQ(mail["reply_to"], "obra@aurora.example");
    Values expected = shopValues();
    expected["stage_name"] = stageName;
    expectFilled(
        events["stage_changed"], listed(QString::fromStdString(mail["html"]), u"v"_s), expected);
}

TEST_F(MailKinds, AContractIsMadeAndMailedWithEveryVariableFilled)
{
    const Json offered = backend->get(u"/contract-templates/variables"_s, ana).data();
    // The contract is tagged d and the mail template v. The mail holds both listings, and the
    // separate marks let listed() pick out one without the other.
    const Json templ = post(u"/contract-templates"_s,
        Json { { "name", "Contrato padrão" }, { "body_html", listing(offered, "d") } });
    // Sent by hand under the "sender" rule, its answers go to the member who sent it.
    workflowTemplates("contract_sent", Json { { "reply_to_mode", "sender" } });
    // The project's quote, whose number and total the contract names: its own, so that the case
    // does not hang on what the cases before it made.
    post(u"/quotes"_s,
        Json { { "project_id", idText(project["id"]) }, { "client_id", idText(client["id"]) },
            { "currency", "BRL" },
            { "line_items",
                Json::array({ Json {
                    { "name", "Bancada" }, { "qty", 2 }, { "unit_price", 1234.5 } } }) } });
    const Json made = post(u"/contracts"_s,
        Json { { "contract_template_id", idText(templ["id"]) },
            { "project_id", idText(project["id"]) } });
    Values expected = shopValues();
    // A bare ~ accepts any value, as an empty text is found in every string. Here it checks just
    // that the variable is listed, and the total below only has to contain the currency sign.
    expected["quote_number"] = "~";
    expected["quote_total"] = "~R$";
    expected["contract_number"] = made["number"];
    expected["contract_date"] = "10 de janeiro de 2027";
    // The variables are already filled in the answer to the creation, before the contract is sent.
    expectFilled(offered, listed(QString::fromStdString(made["body_html"]), u"d"_s), expected);

    const Reply sent = backend->json("POST",
        u"/contracts/"_s + QString::fromStdString(idText(made["id"])) + u"/send"_s, Json::object(),
        ana);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const Json mail = lastMailTo("joao@cliente.example");
    EXPECT_EQ(mail["reply_to"], "ana@aurora.example");
    const QString html = QString::fromStdString(mail["html"]);
    // Added after the contract's own check, for the mail's listing, which is compared with the
    // same map.
    expected["contract_title"] = "Contrato padrão";
    expectFilled(events["contract_sent"], listed(html, u"v"_s), expected);
    // The contract itself goes with the mail.
    EXPECT_EQ(listed(html, u"d"_s)["contract_number"], made["number"]);
}

TEST_F(MailKinds, ASignOffIsMadeFromTheFirstActiveTemplate)
{
    const Json offered = backend->get(u"/install-sign-off-templates/variables"_s, ana).data();
    post(u"/install-sign-off-templates"_s,
        Json { { "name", "Antigo" }, { "body_html", "<p>INACTIVE</p>" }, { "is_active", false },
            { "sort_order", 1 } });
    // The active template comes second in order, behind the inactive one, so its id in the
    // sign-off shows that the inactive one was skipped.
    const Json chosen = post(u"/install-sign-off-templates"_s,
        Json { { "name", "Termo" }, { "body_html", listing(offered, "d") }, { "sort_order", 2 } });
    const Json activity = post(u"/activities"_s,
        Json { { "project_id", idText(project["id"]) }, { "type", "installation" },
            { "status", "scheduled" }, { "scheduled_date", "2027-01-05" },
            { "scheduled_time", "08:00" }, { "assigned_to", 1 }, { "force_schedule", true } });
    const Json signOff = post(
        u"/install-sign-offs"_s, Json { { "scheduled_activity_id", idText(activity["id"]) } });
    EXPECT_EQ(idText(signOff["install_sign_off_template_id"]), idText(chosen["id"]));
    Values expected = shopValues();
    // The activity's scheduled date, 2027-01-05, in the short day-first form, unlike the long form
    // of the contract's date.
    expected["install_date"] = "05/01/2027";
    expectFilled(offered, listed(QString::fromStdString(signOff["body_html"]), u"d"_s), expected);
}

TEST_F(MailKinds, AHandSentTemplateFillsTheClientItIsAddressedToAndRepliesToItsSender)
{
    // The template is sent by its id here, not chosen through an event, so the returned id is
    // needed.
    const std::string id = workflowTemplates("custom", Json { { "reply_to_mode", "sender" } });
    const Reply sent = backend->json("POST",
        u"/workflow-email-templates/"_s + QString::fromStdString(id) + u"/send"_s,
        Json { { "recipient_email", "joao@cliente.example" }, { "recipient_name", "Seu João" },
            { "custom_message", "Chegamos às 8h & meia" } },
        ana);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const Json mail = lastMailTo("joao@cliente.example");
    EXPECT_EQ(mail["reply_to"], "ana@aurora.example");
    Values expected = shopValues();
    expected["recipient_name"] = "Seu João";
    expected["custom_message"] = "Chegamos às 8h &amp; meia";
    expectFilled(events["custom"], listed(QString::fromStdString(mail["html"]), u"v"_s), expected);
}

TEST_F(MailKinds, TheTestMailIsInTheCompanysLanguage)
{
    const Reply sent = backend->json("POST", company + u"/settings/email-template/send-test"_s,
        Json { { "email", "ana@aurora.example" } }, ana);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    // This mail goes to the owner's address, so the lookup cannot pick up one of the client mails
    // left by other cases.
    const Json mail = lastMailTo("ana@aurora.example");
    EXPECT_EQ(mail["subject"], "E-mail de teste");
    EXPECT_EQ(mail["reply_to"], "respostas@aurora.example");
    const std::string html = mail["html"];
    EXPECT_NE(html.find("Este é um teste do modelo de e-mail da empresa."), std::string::npos);
    EXPECT_NE(html.find("Enviado com Torvanel"), std::string::npos) << html;
    // The English form of the footer must be absent too, so a mail holding both languages fails.
    EXPECT_EQ(html.find("Sent with Torvanel"), std::string::npos);
}

} // namespace mailkindstest
