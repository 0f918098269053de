// A metric shop that prices in euros, against a fresh backend stand-in: the metric starter boxes
// priced by the metre, the drawing's boxes quoted with 21 % tax through the catalogue pricing, the
// quote's page and PDF, the order made on its page, its invoice and a payment on it. Every figure
// is in euros and right to the cent on the stand-in, the pages and the PDFs.

#include "quote_page/quote_page_fixture.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include "../../../features/layout/metric_shop.h"

namespace metriceuroshoptest {

using namespace Qt::StringLiterals;
using authtest::Json;
using quotedetailscreentest::QuoteDetailScreens;

class MetricEuroShop : public QuoteDetailScreens {
protected:
    // By the metre: a 45 cm B45 at 851.20 €/m is 383.04, a 60 cm DB60 510.72, a 45 cm W4572 at
    // 601.40 €/m 270.63 and a 60 cm U60200 at 1,451.60 €/m 870.96. Two B45, two DB60, three
    // W4572 and two U60200 come to 4,341.33; 21 % of it is 911.68 whether taken line by line
    // (160.88 + 214.50 + 170.50 + 365.80) or on the whole.
    static constexpr double kSubtotal = 4341.33;
    static constexpr double kTax = 911.68;
    static constexpr double kTotal = 5253.01;
    static constexpr double kPaid = 1000.50;

    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        const auto api = container.read(apiClientProvider);
        testsupport::awaitTask(api->put(u"/auth/settings"_s,
            Json { { "measurement_unit", "metric" }, { "currency", "EUR" },
                { "timezone", "Europe/Madrid" } }));
        const QString company = container.read(authProvider).user->company->id;
        testsupport::awaitTask(api->put(
            u"/companies/"_s + company + u"/pricing/settings"_s, Json { { "currency", "EUR" } }));
        post(u"/payment-methods"_s,
            Json { { "name", "Bank transfer" }, { "icon", "account_balance" } });
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(path, {}, http::RequestOptions {}))
            .data["data"];
    }

    static QString euros(double amount)
    {
        return CurrencyFormatter::formatWithCode(u"EUR"_s, LocaleCode::parse(u"en-US"_s), amount);
    }

    static void expectFigures(const QString &document, std::initializer_list<double> figures)
    {
        for (const double figure : figures)
            EXPECT_TRUE(document.contains(euros(figure)))
                << euros(figure).toStdString() << " in " << document.toStdString();
        EXPECT_FALSE(document.contains(u'$')) << document.toStdString();
    }

    const layout::testing_support::MetricShop shop { u"EUR"_s };
};

TEST_F(MetricEuroShop, PricedByTheMetreEveryDocumentIsInEurosToTheCent)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    const QString starter = testsupport::awaitTask(catalog->addStarterCatalog()).id;
    const auto pricing = container.read(layoutPricingProvider);
    ASSERT_GT(
        testsupport::awaitTask(pricing->priceStarterByRun(851.20, std::nullopt, 1451.60, 601.40)),
        0);
    QMap<QString, CatalogItem> items;
    for (const CatalogItem &item : testsupport::awaitTask(catalog->allItems(starter, {}, {})))
        items.insert(item.sku, item);
    const struct {
        const char *sku;
        double price;
        int qty;
    } boxes[] = { { "B45", 383.04, 2 }, { "DB60", 510.72, 2 }, { "W4572", 270.63, 3 },
        { "U60200", 870.96, 2 } };
    Json request { { "items", Json::array() }, { "tax_percentage", 21 } };
    for (const auto &box : boxes) {
        const CatalogItem item = items.value(QString::fromLatin1(box.sku));
        EXPECT_EQ(item.listPrice, box.price) << box.sku;
        request["items"].push_back(
            Json { { "catalog_item_id", item.id.toStdString() }, { "qty", box.qty } });
    }

    // The quote the drawing makes is kept in the currency it was priced in.
    quoteId = testsupport::awaitTask(pricing->createQuote(projectId, u"Madrid kitchen"_s));
    testsupport::awaitTask(pricing->saveToQuote(quoteId, request));
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/quotes/"_s + quoteId, Json { { "status", "sent" } }));
    const Json quote = fetchQuote();
    EXPECT_EQ(quote["currency"], "EUR");
    EXPECT_EQ(quote["subtotal"], kSubtotal);
    EXPECT_EQ(quote["tax"], kTax);
    EXPECT_EQ(quote["total"], kTotal);

    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return labelText(u"quoteTotalAmount"_s) == euros(kTotal);
    })) << labelText(u"quoteTotalAmount"_s).toStdString();
    EXPECT_EQ(labelText(u"quoteSubtotalAmount"_s), euros(kSubtotal));
    EXPECT_EQ(labelText(u"quoteTaxAmount"_s), euros(kTax));
    EXPECT_EQ(labelText(u"quoteCurrency"_s), u"EUR"_s);
    // The lines' totals: 2 × 383.04, 2 × 510.72, 3 × 270.63 and 2 × 870.96.
    expectFigures(quotePdfText(), { 766.08, 1021.44, 811.89, 1741.92, kSubtotal, kTax, kTotal });

    QString orderId;
    ASSERT_NO_FATAL_FAILURE(createTheOrderOnThePage(orderId));
    const Json order = get(u"/orders/"_s + orderId);
    EXPECT_EQ(order["currency"], "EUR");
    EXPECT_EQ(order["total"], kTotal);
    EXPECT_EQ(order["tax"], kTax);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return labelText(u"orderTotal"_s) == euros(kTotal);
    })) << labelText(u"orderTotal"_s).toStdString();
    EXPECT_EQ(labelText(u"orderSubtotal"_s), euros(kSubtotal));
    EXPECT_EQ(labelText(u"orderTax"_s), euros(kTax));

    // The invoice comes with the order.
    const Json invoices = order["invoices"];
    ASSERT_EQ(invoices.size(), 1u) << order.dump();
    const QString invoiceId = idText(invoices[0]);
    // Issued without mailing it, then paid in part on its page.
    open(u"/invoices/detail/"_s + invoiceId, QLocale(QLocale::English), QSize(1280, 900));
    click(u"invoiceActivateButton"_s);
    click(u"confirmationConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return get(u"/invoices/"_s + invoiceId)["status"] != "draft"; }));
    ASSERT_NO_FATAL_FAILURE(payOnTheInvoice(invoiceId, u"100050"_s));
    const Json invoice = get(u"/invoices/"_s + invoiceId);
    EXPECT_EQ(invoice["currency"], "EUR");
    EXPECT_EQ(invoice["total"], kTotal);
    EXPECT_EQ(invoice["tax"], kTax);
    EXPECT_NEAR(invoice["total_paid"].get<double>(), kPaid, 0.001) << invoice.dump();
    const Json payments = get(u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["amount"], kPaid);
    EXPECT_EQ(payments[0].value("currency", "EUR"), "EUR") << payments.dump();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return textsIn(u"invoiceSummaryCard"_s).contains(euros(kTotal));
    })) << textsIn(u"invoiceSummaryCard"_s).join(u'|').toStdString();
    // The total stood before the payment: the paid row comes with the page's next read.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return textsIn(u"invoicePaidRow"_s).contains(euros(kPaid));
    })) << textsIn(u"invoicePaidRow"_s).join(u'|').toStdString();
    const QString invoiceDocument = invoicePdfText(invoiceId);
    expectFigures(invoiceDocument, { kTax, kTotal, kTotal - kPaid });
    EXPECT_TRUE(invoiceDocument.contains(u"Paid: "_s + euros(kPaid)))
        << invoiceDocument.toStdString();
}

} // namespace metriceuroshoptest
