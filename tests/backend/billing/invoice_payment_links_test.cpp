#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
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

} // namespace
