/*
 * Walks a table of dead links through one test body. Each row makes or names a link, and the body
 * opens its path twice: first with a browser's headers, to check the page's status, type and
 * words, then plainly, to check the same status and the error code in the JSON. The rows share one
 * shop, so what a row creates stays there for those that follow, and no row may count on an empty
 * shop.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

// The links a shop's clients open in a browser: one that leads nowhere, or nowhere any more,
// answers a page with its status, in the language of whom it was sent for (the browser's own
// for a link that names nobody), and a program reading it keeps the error envelope.
namespace linkpagestest {

// The shop is built on the first call and handed out again on later ones, so the rows pay for one
// start between them.
SalesShop &shop()
{
    static SalesShop *shared = &keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// The path below the stand-in's address of a link a reply carries as `url`.
QString pathOf(const Reply &made)
{
    // A reply without a url gives an empty string here and an empty path in the end, which the
    // test stops at before it sends anything.
    const QString url = QString::fromStdString(made.data().value("url", std::string()));
    // The search for the path's slash starts behind the scheme: in an http address "://" is at
    // index 4, so it starts at 7 and passes over both slashes. The prefix is cut off because the
    // request helpers take paths without it, as the literal paths in the table show.
    return url.mid(url.indexOf(u"/"_s, url.indexOf(u"://"_s) + 3)).remove(u"/api/v1"_s);
}

// The link is a plain function pointer, so the lambdas in the table capture nothing and run in the
// test body, not while the table is being built.
struct DeadLinkCase {
    const char *name;
    /// Makes the link in Ann's shop, whose company writes in Spanish; gives its path.
    QString (*link)(SalesShop &);
    // Sent as Accept-Language. It decides the page's language just for links that name nobody: the
    // cancelled invoice is opened with en-US and still expects Spanish.
    QByteArray browserLanguage;
    int status;
    const char *errorCode;
    // Pieces of UTF-8 text that must all occur in the page, in whatever order.
    std::vector<const char *> says;
};

class DeadLinks : public testing::TestWithParam<DeadLinkCase> { };

TEST_P(DeadLinks, AnswerABrowserAPageAndAProgramTheEnvelope)
{
    const DeadLinkCase &c = GetParam();
    SalesShop &s = shop();
    // Set again for each row, so that a row also passes when it is run alone. The Spanish pages
    // and the company name in the cancelled invoice's page rest on it.
    ASSERT_EQ(s.backend
                  .json("PUT", u"/companies/"_s + s.companyOf(s.ann),
                      Json { { "name", "Cocinas del Sur" }, { "locale", "es-MX" } }, s.ann)
                  .status,
        200);
    const QString path = c.link(s);
    ASSERT_FALSE(path.isEmpty());
    const Reply page = s.backend.json("GET", path, Json::object(), {},
        { { "Accept", "text/html,application/xhtml+xml,*/*;q=0.8" },
            { "Accept-Language", c.browserLanguage } });
    EXPECT_EQ(page.status, c.status) << page.bytes.toStdString();
    EXPECT_TRUE(page.contentType.startsWith("text/html")) << page.contentType.toStdString();
    const QString html = QString::fromUtf8(page.bytes);
    for (const char *expected : c.says)
        EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << html.toStdString();

    const Reply read = s.backend.get(path, {});
    EXPECT_EQ(read.status, c.status);
    // A missing code reads as null, which fails the comparison and prints the reply.
    EXPECT_EQ(read.json.value("error_code", Json()), c.errorCode) << read.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Routes, DeadLinks,
    testing::Values(DeadLinkCase { "unknownInvoiceLink",
                        [](SalesShop &) { return u"/invoice-links/pay/0123456789abcdef"_s; },
                        "pt-BR", 404, "not_found", { "<html lang=pt-BR>", "Link não encontrado" } },
        DeadLinkCase { "cancelledInvoice",
            [](SalesShop &s) {
                const QString invoice
                    = s.invoice(Json { { "invoice_number", "F-0107" }, { "total", 310 } });
                const QString path = pathOf(s.backend.json(
                    "POST", u"/invoices/"_s + invoice + u"/payment-link"_s, Json::object(), s.ann));
                // The link is taken before the invoice is cancelled, so it once led somewhere:
                // that is the difference between 410 here and 404 for the unknown links.
                s.backend.json(
                    "PUT", u"/invoices/"_s + invoice, Json { { "status", "cancelled" } }, s.ann);
                return path;
            },
            "en-US", 410, "link_gone",
            { "<html lang=es>", "Este enlace ya no está activo", "La factura F-0107 fue cancelada.",
                "Comuníquese con Cocinas del Sur." } },
        DeadLinkCase { "expiredQuote",
            [](SalesShop &s) {
                // The date is long past, so the quote needs no second step to expire after its
                // link is made.
                const QString quote = s.quote(Json { { "valid_until", "2020-01-31" } });
                return pathOf(s.backend.json(
                    "POST", u"/quotes/"_s + quote + u"/share-link"_s, Json::object(), s.ann));
            },
            "en-US", 410, "link_gone",
            { "<html lang=es>", "Este enlace ya no está activo", "ha caducado" } },
        DeadLinkCase { "unknownQuoteLink",
            [](SalesShop &) { return u"/quote-links/view/0123456789abcdef"_s; }, "es", 404,
            "not_found", { "<html lang=es>", "Enlace no encontrado" } },
        DeadLinkCase { "unknownQuotePdf",
            [](SalesShop &) { return u"/quote-links/pdf/0123456789abcdef"_s; }, "en", 404,
            "not_found", { "<html lang=en>", "Link not found" } },
        DeadLinkCase { "unknownLayoutShare",
            [](SalesShop &) { return u"/share/layout/0123456789abcdef"_s; }, "pt", 404, "not_found",
            { "Link não encontrado" } },
        DeadLinkCase { "unknownSharedFile",
            [](SalesShop &) { return u"/file-links/0123456789abcdef"_s; }, "es", 404, "not_found",
            { "Enlace no encontrado" } },
        DeadLinkCase { "unknownReviewLink",
            [](SalesShop &) { return u"/review-links/0123456789abcdef"_s; }, "en", 404, "not_found",
            { "Link not found" } },
        DeadLinkCase { "unknownPortalLink",
            [](SalesShop &) { return u"/portal/magic/0123456789abcdef"_s; }, "pt-BR", 404,
            "not_found", { "Link não encontrado" } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace linkpagestest
