#include "sales_fixture.h"
#include "stand_in_database.h"

#include "support/mail_file.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;
using salestest::BackendProcess;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

SalesShop &linksShop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

QString linkPath(const QString &invoice)
{
    return u"/invoices/"_s + invoice + u"/payment-link"_s;
}

// The path below the stand-in's address of a link it answered.
QString pathOf(const Reply &created)
{
    const QString url = QString::fromStdString(created.data().value("url", std::string()));
    return url.mid(url.indexOf(u"/invoice-links/"_s));
}

// A client opens the link with no session; each opening is counted on the invoice, the first
// one kept.
TEST(InvoicePaymentLink, OpensWithoutASessionAndCountsEveryView)
{
    SalesShop &s = linksShop();
    const QString invoice = s.invoice(Json { { "total", 250 } });
    const Reply created = s.backend.json("POST", linkPath(invoice), Json::object(), s.ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const QString path = pathOf(created);
    ASSERT_TRUE(path.startsWith(u"/invoice-links/pay/"_s)) << path.toStdString();

    const Reply first = s.backend.get(path, {});
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    EXPECT_EQ(first.data()["total"], 250);
    const Json once = s.invoiceRecord(invoice);
    EXPECT_EQ(once["view_count"], 1);
    ASSERT_TRUE(once["first_viewed_at"].is_string());

    ASSERT_EQ(s.backend.get(path, {}).status, 200);
    const Json twice = s.invoiceRecord(invoice);
    EXPECT_EQ(twice["view_count"], 2);
    EXPECT_EQ(twice["first_viewed_at"], once["first_viewed_at"]);
    EXPECT_TRUE(twice["last_viewed_at"].is_string());
}

// The fee the company's gateway adds to a card payment reaches what the link asks, worked out on
// the balance; a gateway that adds none, or the fee switched off, asks the balance alone.
TEST(InvoicePaymentLink, AsksTheCardFeeTheCompanysGatewayAdds)
{
    SalesShop s;
    const QString invoice = s.invoice(Json { { "total", 1249.99 } });
    ASSERT_EQ(s.pay(invoice, 250).status, 201);
    const QString path = pathOf(s.backend.json("POST", linkPath(invoice), Json::object(), s.ann));
    const auto gateway = [&](bool enabled) {
        const Reply saved = s.backend.json("POST", u"/payment-gateways/fluidpay"_s,
            Json { { "is_active", true }, { "is_default", true },
                { "settings",
                    Json { { "surcharge_enabled", enabled }, { "surcharge_rate", 2.9 },
                        { "surcharge_mode", "surcharge" } } } },
            s.ann);
        ASSERT_LT(saved.status, 300) << saved.bytes.toStdString();
    };
    EXPECT_TRUE(s.backend.get(path, {}).data()["card_fee"].is_null());
    ASSERT_NO_FATAL_FAILURE(gateway(true));
    const Json fee = s.backend.get(path, {}).data()["card_fee"];
    EXPECT_EQ(fee["mode"], "surcharge");
    EXPECT_EQ(fee["rate"], 2.9);
    // 2.9 % of the 999.99 still due.
    EXPECT_EQ(fee["amount"], 29.0);
    EXPECT_EQ(fee["card_total"], 1028.99);
    ASSERT_NO_FATAL_FAILURE(gateway(false));
    EXPECT_TRUE(s.backend.get(path, {}).data()["card_fee"].is_null());
}

// Each request gives a new random link, which replaces the one before; a guessed one is unknown.
TEST(InvoicePaymentLink, ANewLinkReplacesTheOldOne)
{
    SalesShop &s = linksShop();
    const QString invoice = s.invoice();
    const QString old = pathOf(s.backend.json("POST", linkPath(invoice), Json::object(), s.ann));
    const QString current
        = pathOf(s.backend.json("POST", linkPath(invoice), Json::object(), s.ann));
    EXPECT_NE(old, current);
    EXPECT_EQ(s.backend.get(old, {}).status, 404);
    EXPECT_EQ(s.backend.get(current, {}).status, 200);
    EXPECT_EQ(s.backend.get(u"/invoice-links/pay/0123456789abcdef"_s, {}).status, 404);
}

// The mails to `address` in the company's e-mail log, oldest first.
std::vector<Json> mailsTo(SalesShop &s, const std::string &address)
{
    std::vector<Json> mails;
    for (const Json &entry : s.backend.get(u"/email-logs?all=true"_s, s.ann).data()) {
        if (entry.value("recipient_email", std::string()) == address)
            mails.push_back(entry);
    }
    std::sort(mails.begin(), mails.end(), [](const Json &a, const Json &b) {
        return std::stoll(a["id"].get<std::string>()) < std::stoll(b["id"].get<std::string>());
    });
    return mails;
}

// The payment link the last mail to `address` carried, whole: the log and the e-mail log keep it
// masked, the mail itself does not. Empty when none.
QString lastMailedLink(SalesShop &s, const QString &address)
{
    const auto mails = testsupport::mailsTo(s.backend.dataFolder() + u"/outbox"_s, address);
    if (mails.isEmpty())
        return {};
    static const QRegularExpression link(u"href=\"([^\"]+/invoice-links/pay/[0-9a-f]+)\""_s);
    return link.match(mails.back().html).captured(1);
}

// Sending the invoice mails a link of its own; the one the page handed out before still opens,
// and the e-mail log keeps the mail's token masked.
TEST(InvoicePaymentLink, TheInvoiceMailCarriesALinkBesideThePagesOne)
{
    SalesShop &s = linksShop();
    const QString invoice = s.invoice(Json { { "total", 480.75 } });
    const QString pageLink
        = pathOf(s.backend.json("POST", linkPath(invoice), Json::object(), s.ann));
    const Json to { { "email", "lena@example.com" } };
    for (const char *action : { "/send", "/resend" }) {
        SCOPED_TRACE(action);
        const Reply sent = s.backend.json(
            "POST", u"/invoices/"_s + invoice + QString::fromLatin1(action), to, s.ann);
        ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
        const std::vector<Json> mails = mailsTo(s, "lena@example.com");
        ASSERT_FALSE(mails.empty());
        const std::string kept = mails.back().value("body_html", std::string());
        EXPECT_NE(kept.find("/invoice-links/pay/[token]"), std::string::npos) << kept;
        const QString mailed = lastMailedLink(s, u"lena@example.com"_s);
        ASSERT_FALSE(mailed.isEmpty());
        EXPECT_FALSE(mailed.endsWith(pageLink));
        const Reply opened = s.backend.getUrl(mailed, {});
        EXPECT_EQ(opened.status, 200) << mailed.toStdString();
        EXPECT_EQ(opened.data()["total"], 480.75);
        EXPECT_EQ(s.backend.get(pageLink, {}).status, 200);
    }
}

// The mailed link of a shop without a card gateway is no "Pay online" that opens a JSON
// document: the mail says what the link shows, and a browser opens a page in the client's
// language with what is due, the company's ways of being paid and how to reach it. With a
// gateway the mail offers to pay online.
TEST(InvoicePaymentLink, WithoutAGatewayTheLinkOpensAPageThatSaysHowToPay)
{
    SalesShop s;
    const QString company = s.companyOf(s.ann);
    ASSERT_EQ(s.backend
                  .json("PUT", u"/companies/"_s + company,
                      Json { { "locale", "pt-BR" }, { "email", "contato@marcenaria.example" },
                          { "phone", "(11) 3333-4444" } },
                      s.ann)
                  .status,
        200);
    ASSERT_EQ(s.backend.send("POST", u"/payment-methods/reset-defaults"_s, {}, s.ann).status, 200);
    ASSERT_EQ(
        s.backend.json("POST", u"/payment-methods"_s, Json { { "name", "PIX" } }, s.ann).status,
        201);
    const QString client = QString::fromStdString(
        s.backend
            .json("POST", u"/clients"_s,
                Json { { "name", "Maria Souza" }, { "email", "maria@cliente.example" } }, s.ann)
            .data()["id"]
            .get<std::string>());
    const QString invoice
        = s.invoice(Json { { "client_id", client.toStdString() }, { "invoice_number", "F-0042" },
            { "total", 1250 }, { "currency", "BRL" }, { "due_date", "2027-02-03" } });
    const Json to { { "email", "maria@cliente.example" } };
    ASSERT_EQ(
        s.backend.json("POST", u"/invoices/"_s + invoice + u"/send"_s, to, s.ann).status, 200);
    const std::string mailed = mailsTo(s, "maria@cliente.example").back().value("body_html", "");
    EXPECT_NE(mailed.find("Veja o valor e como pagar"), std::string::npos) << mailed;
    EXPECT_EQ(mailed.find("Pagar online"), std::string::npos) << mailed;

    const QString link = lastMailedLink(s, u"maria@cliente.example"_s);
    const QString path = link.mid(link.indexOf(u"/invoice-links/"_s));
    const Reply page = s.backend.json(
        "GET", path, Json::object(), {}, { { "Accept", "text/html,application/xhtml+xml" } });
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    const QString html = QString::fromUtf8(page.bytes);
    for (const QString &expected : { u"Fatura F-0042"_s, u"Valor a pagar: R$\u00a01.250,00"_s,
             u"Vencimento: 3 de fevereiro de 2027"_s, u"Como pagar"_s, u"PIX"_s,
             u"contato@marcenaria.example"_s, u"(11) 3333-4444"_s })
        EXPECT_TRUE(html.contains(expected)) << expected.toStdString() << "\n"
                                             << html.toStdString();
    EXPECT_FALSE(html.contains(u"Amount due"_s)) << html.toStdString();
    EXPECT_EQ(s.backend.get(path, {}).data()["total"], 1250) << "a program still reads the figures";

    const Reply gateway = s.backend.json("POST", u"/payment-gateways/fluidpay"_s,
        Json { { "is_active", true }, { "is_default", true } }, s.ann);
    ASSERT_LT(gateway.status, 300) << gateway.bytes.toStdString();
    ASSERT_EQ(
        s.backend.json("POST", u"/invoices/"_s + invoice + u"/resend"_s, to, s.ann).status, 200);
    EXPECT_NE(
        mailsTo(s, "maria@cliente.example").back().value("body_html", "").find("Pagar online"),
        std::string::npos);
}

// The mailed link of an invoice paid since opens, in a browser, a page in the client's language
// that says so and whom to ask, with the status of a link gone; a program still reads the
// refusal as JSON.
TEST(InvoicePaymentLink, APaidInvoicesMailedLinkOpensAPageSayingSo)
{
    SalesShop s;
    ASSERT_EQ(s.backend
                  .json("PUT", u"/companies/"_s + s.companyOf(s.ann),
                      Json { { "name", "Marcenaria São Jorge" }, { "locale", "pt-BR" } }, s.ann)
                  .status,
        200);
    const QString invoice = s.invoice(
        Json { { "invoice_number", "F-0043" }, { "total", 980.4 }, { "currency", "BRL" } });
    ASSERT_EQ(s.backend
                  .json("POST", u"/invoices/"_s + invoice + u"/send"_s,
                      Json { { "email", "rita@cliente.example" } }, s.ann)
                  .status,
        200);
    const QString link = lastMailedLink(s, u"rita@cliente.example"_s);
    ASSERT_FALSE(link.isEmpty());
    ASSERT_EQ(s.pay(invoice, 980.4).status, 201);

    const QString path = link.mid(link.indexOf(u"/invoice-links/"_s));
    const Reply page = s.backend.json(
        "GET", path, Json::object(), {}, { { "Accept", "text/html,application/xhtml+xml" } });
    EXPECT_EQ(page.status, 410);
    EXPECT_TRUE(page.contentType.startsWith("text/html")) << page.contentType.toStdString();
    const QString html = QString::fromUtf8(page.bytes);
    for (const QString &expected : { u"<html lang=pt-BR>"_s, u"Este link não está mais ativo"_s,
             u"A fatura F-0043 está paga: não há nada a pagar."_s,
             u"Fale com Marcenaria São Jorge."_s })
        EXPECT_TRUE(html.contains(expected)) << expected.toStdString() << "\n"
                                             << html.toStdString();
    const Reply read = s.backend.get(path, {});
    EXPECT_EQ(read.status, 410);
    EXPECT_EQ(read.json["error_code"], "link_gone") << read.bytes.toStdString();
}

struct FirstMailCase {
    const char *name;
    const char *status; // of the invoice made, which has no link yet
    bool paidInFull; // before it is mailed
    bool linked; // the mail carries a link, and the invoice has one from then on
};

class InvoiceFirstMail : public testing::TestWithParam<FirstMailCase> { };

// The mail that issues an invoice, or goes out while something is left to pay on it, makes the
// invoice's first link: the invoice says it has one, and its page offers it. Nothing is left to
// pay on a paid invoice, mailed without one.
TEST_P(InvoiceFirstMail, MakesTheInvoicesLinkWhileItIsToPay)
{
    const FirstMailCase &c = GetParam();
    SalesShop &s = linksShop();
    const std::string address = std::string(c.name) + "@example.com";
    const QString invoice = s.invoice(Json { { "status", c.status }, { "total", 312.4 } });
    if (c.paidInFull)
        ASSERT_EQ(s.pay(invoice, 312.4).status, 201);
    ASSERT_FALSE(s.invoiceRecord(invoice).contains("payment_url"));
    const Reply sent = s.backend.json(
        "POST", u"/invoices/"_s + invoice + u"/send"_s, Json { { "email", address } }, s.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    const std::vector<Json> mails = mailsTo(s, address);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].value("body_html", std::string()).find("/invoice-links/pay/[token]")
            != std::string::npos,
        c.linked);
    const std::string stored = s.invoiceRecord(invoice).value("payment_url", std::string());
    EXPECT_EQ(sent.data().value("payment_url", std::string()), stored);
    if (!c.linked) {
        EXPECT_EQ(stored, "");
        return;
    }
    EXPECT_TRUE(stored.ends_with("/invoice-links/pay/[token]")) << stored;
    const Reply opened = s.backend.getUrl(lastMailedLink(s, QString::fromStdString(address)), {});
    EXPECT_EQ(opened.status, 200) << opened.bytes.toStdString();
    EXPECT_EQ(opened.data()["total"], 312.4);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoiceFirstMail,
    testing::Values(FirstMailCase { "sent", "sent", false, true },
        FirstMailCase { "draft", "draft", false, true },
        FirstMailCase { "paid", "sent", true, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct PaymentLinkRefusalCase {
    const char *name;
    const char *status; // of the invoice asked for
    const char *who; // "bob" (another company), "sam" (without payments.create), "ann"
    int expected;
};

class InvoicePaymentLinkRefusal : public testing::TestWithParam<PaymentLinkRefusalCase> { };

TEST_P(InvoicePaymentLinkRefusal, GivesNoLink)
{
    const PaymentLinkRefusalCase &c = GetParam();
    SalesShop &s = linksShop();
    const QString invoice = s.invoice(Json { { "status", c.status } });
    const QString who = std::string_view(c.who) == "bob" ? s.bob
        : std::string_view(c.who) == "sam"               ? s.sam
                                                         : s.ann;
    const Reply reply = s.backend.json("POST", linkPath(invoice), Json::object(), who);
    EXPECT_EQ(reply.status, c.expected) << reply.bytes.toStdString();
    EXPECT_FALSE(reply.bytes.contains("/invoice-links/"));
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoicePaymentLinkRefusal,
    testing::Values(PaymentLinkRefusalCase { "anotherCompanysInvoice", "sent", "bob", 404 },
        PaymentLinkRefusalCase { "aMemberWithoutTheRight", "sent", "sam", 403 },
        PaymentLinkRefusalCase { "aDraft", "draft", "ann", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

struct EndCase {
    const char *name;
    void (*change)(SalesShop &, const QString &invoice); // after the link was made
    int status; // of the link then
};

class InvoicePaymentLinkEnd : public testing::TestWithParam<EndCase> { };

// A link answers while something is left to pay, and no longer once nothing is.
TEST_P(InvoicePaymentLinkEnd, FollowsWhatIsLeftToPay)
{
    const EndCase &c = GetParam();
    SalesShop &s = linksShop();
    const QString invoice = s.invoice(Json { { "total", 250 } });
    const QString path = pathOf(s.backend.json("POST", linkPath(invoice), Json::object(), s.ann));
    c.change(s, invoice);
    const Reply opened = s.backend.get(path, {});
    EXPECT_EQ(opened.status, c.status) << opened.bytes.toStdString();
    EXPECT_EQ(opened.bytes.contains("balance_due"), c.status == 200);
}

INSTANTIATE_TEST_SUITE_P(Backend, InvoicePaymentLinkEnd,
    testing::Values(
        EndCase { "partlyPaid", [](SalesShop &s, const QString &id) { s.pay(id, 100); }, 200 },
        EndCase { "paid", [](SalesShop &s, const QString &id) { s.pay(id, 250); }, 410 },
        EndCase { "cancelled",
            [](SalesShop &s, const QString &id) {
                s.backend.json(
                    "PUT", u"/invoices/"_s + id, Json { { "status", "cancelled" } }, s.ann);
            },
            410 }),
    [](const auto &info) { return std::string(info.param.name); });

// The stand-in's time is the clock file's, so that a month can pass.
class InvoicePaymentLinkClock : public testing::Test {
protected:
    void setDay(int day)
    {
        clock.write(u"now"_s, kStart.addDays(day).toString(Qt::ISODate).toUtf8() + '\n');
    }
    void start()
    {
        backend = std::make_unique<BackendProcess>(
            data.path(), QStringList { u"--clock-file"_s, clock.filePath(u"now"_s) });
    }
    // A link of a new invoice of Ann's shop, made now.
    Reply newLink()
    {
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString invoice = salestest::idOf(backend->json(
            "POST", u"/invoices"_s, Json { { "status", "sent" }, { "total", 250 } }, ann));
        return backend->json("POST", linkPath(invoice), Json::object(), ann);
    }

    const QDateTime kStart = QDateTime(QDate(2026, 6, 1), QTime(9, 0), QTimeZone::utc());
    testsupport::TemporaryDataFolder clock;
    testsupport::TemporaryDataFolder data;
    std::unique_ptr<BackendProcess> backend;
};

TEST_F(InvoicePaymentLinkClock, EndsAMonthAfterItWasMade)
{
    setDay(0);
    start();
    const Reply created = newLink();
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    EXPECT_EQ(created.data()["expires_at"], kStart.addDays(30).toString(Qt::ISODate).toStdString());
    const QString path = pathOf(created);
    setDay(29);
    EXPECT_EQ(backend->get(path, {}).status, 200);
    setDay(31);
    EXPECT_EQ(backend->get(path, {}).status, 410);
}

// A link an older run kept without an end gets a month from the start that finds it.
TEST_F(InvoicePaymentLinkClock, OneMadeWithoutAnEndGetsAMonthFromTheNextStart)
{
    setDay(0);
    start();
    const QString path = pathOf(newLink());
    backend->stop();
    backendtest::StandInDatabase(data.path()).openEndSecrets("invoice_payment");
    setDay(10);
    start();
    EXPECT_EQ(backend->get(path, {}).status, 200);
    setDay(39);
    EXPECT_EQ(backend->get(path, {}).status, 200);
    setDay(41);
    EXPECT_EQ(backend->get(path, {}).status, 410);
}

} // namespace
