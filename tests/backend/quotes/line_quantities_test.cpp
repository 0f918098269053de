#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace linequantitiestest {

using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

SalesShop &shop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

// A line of the shop's own maker, which the catalog's boxes are in.
const std::string &catalogLine()
{
    static const std::string id = [] {
        SalesShop &s = shop();
        const QString maker = idOf(
            s.backend.json("POST", u"/catalog/manufacturers"_s, Json { { "name", "Oak" } }, s.ann));
        return idOf(
            s.backend.json("POST", u"/catalog/lines"_s,
                Json { { "name", "Shaker" }, { "manufacturer_id", maker.toStdString() } }, s.ann))
            .toStdString();
    }();
    return id;
}

// A box of the catalog listed at 100.
const QString &box()
{
    static const QString id = idOf(shop().backend.json("POST", u"/catalog/items"_s,
        Json { { "line_id", catalogLine() }, { "sku", "B30" }, { "kind", "base" },
            { "list_price", 100 } },
        shop().ann));
    return id;
}

// A quote of 1000 with its one line, as the cases find it before they write.
QString pricedQuote(SalesShop &s)
{
    return s.quote(Json { { "line_items",
        Json::array({ { { "name", "Base 30" }, { "qty", 2 }, { "unit_price", 500 } } }) } });
}

// A record of Ann's that the case writes to, made anew for the case; gives its path.
QString annsRecord(SalesShop &s, const std::string &kind)
{
    if (kind == "quote")
        return u"/quotes/"_s + pricedQuote(s);
    if (kind == "invoice")
        return u"/invoices/"_s + s.invoice();
    return u"/orders/"_s + s.order();
}

Json lines(const char *quantity, const Json &value)
{
    return Json::array({ { { "name", "Base 30" }, { "description", "Base 30" }, { quantity, value },
        { "unit_price", 100 } } });
}

struct QuantityCase {
    const char *name;
    QByteArray method;
    const char *path; // "{record}" is the record of Ann's that the case makes first
    Json body; // "{box}" is the catalog's box
    const char *field; // the refused field, as the errors name it
    const char *record; // the kind of Ann's record, whose lines and total stay; or none
};

class LineQuantities : public testing::TestWithParam<QuantityCase> { };

// A count of boxes, hours or pieces is a number of zero or more: a negative or infinite one
// would price a document below nothing, and a quote of -500 could be accepted. A line gives it
// once: two that differ would print one count and charge the other.
TEST_P(LineQuantities, AreRefusedWhenNegativeOrNotFiniteAndChangeNothing)
{
    const QuantityCase &c = GetParam();
    SalesShop &s = shop();
    const QString record = c.record ? annsRecord(s, c.record) : QString();
    const Json body = Json::parse(
        QString::fromStdString(c.body.dump()).replace(u"{box}"_s, box()).toStdString());
    const Json before = c.record ? s.backend.get(record, s.ann).data() : Json();

    const Reply reply = s.backend.json(
        c.method, QString::fromUtf8(c.path).replace(u"{record}"_s, record), body, s.ann);

    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
    if (c.record) {
        const Json after = s.backend.get(record, s.ann).data();
        EXPECT_EQ(after.value("line_items", Json()), before.value("line_items", Json()));
        EXPECT_EQ(after.value("total", Json()), before.value("total", Json()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineQuantities,
    testing::Values(QuantityCase { "NewQuoteLine", "POST", "/quotes",
                        { { "line_items", lines("qty", -5) } }, "line_items.0.qty", nullptr },
        QuantityCase { "QuoteLineOfNoNumber", "POST", "/quotes",
            { { "line_items", lines("qty", "NaN") } }, "line_items.0.qty", nullptr },
        QuantityCase { "ChangedQuoteLine", "PUT", "{record}",
            { { "line_items", lines("qty", -5) } }, "line_items.0.qty", "quote" },
        // `quantity` is the older name of `qty`: one line cannot say two quantities.
        QuantityCase { "QuoteLineOfTwoQuantities", "POST", "/quotes",
            { { "line_items",
                Json::array({ { { "name", "Base 30" }, { "qty", 2 }, { "quantity", 3 },
                    { "unit_price", 100 } } }) } },
            "line_items.0.quantity", nullptr },
        QuantityCase { "ChangedQuoteLineOfTwoQuantities", "PUT", "{record}",
            { { "line_items",
                Json::array({ { { "name", "Base 30" }, { "qty", 3 }, { "quantity", "2" },
                    { "unit_price", 100 } } }) } },
            "line_items.0.quantity", "quote" },
        QuantityCase { "NewInvoiceLine", "POST", "/invoices",
            { { "line_items", lines("quantity", -5) } }, "line_items.0.quantity", nullptr },
        QuantityCase { "ChangedInvoiceLine", "PATCH", "{record}",
            { { "line_items", lines("quantity", "1e400") } }, "line_items.0.quantity", "invoice" },
        QuantityCase { "NewOrderLine", "POST", "/orders",
            { { "name", "Cabinets" }, { "line_items", lines("qty", -5) } }, "line_items", nullptr },
        // An order's lines are its quote's: a body of lines is refused as such.
        QuantityCase { "ChangedOrderLine", "PUT", "{record}",
            { { "line_items", lines("qty", -5) } }, "line_items", "order" },
        QuantityCase { "CatalogBoxSavedOntoAQuote", "PUT", "{record}/catalog-pricing",
            { { "items", Json::array({ { { "catalog_item_id", "{box}" }, { "qty", -5 } } }) } },
            "items.0.qty", "quote" },
        QuantityCase { "CatalogCustomLineSavedOntoAQuote", "PUT", "{record}/catalog-pricing",
            { { "items", Json::array({ { { "catalog_item_id", "{box}" }, { "qty", 1 } } }) },
                { "custom",
                    Json::array(
                        { { { "name", "Delivery" }, { "qty", -1 }, { "unit_price", 50 } } }) } },
            "custom.0.qty", "quote" },
        QuantityCase { "CatalogBoxPriced", "POST", "/catalog/price",
            { { "items", Json::array({ { { "catalog_item_id", "{box}" }, { "qty", -5 } } }) } },
            "items.0.qty", nullptr },
        QuantityCase { "CatalogBoxCompared", "POST", "/catalog/price-compare",
            { { "line_ids", Json::array({ "1" }) },
                { "items",
                    Json::array({ { { "catalog_item_id", "{box}" }, { "qty", "Infinity" } } }) } },
            "items.0.qty", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

struct RepricingCase {
    const char *name;
    Json items; // "{box}" is the catalog's box; the other ids name no box or an unpriced one
};

class EmptyRepricing : public testing::TestWithParam<RepricingCase> { };

// Catalog pricing that prices nothing would leave the quote without lines and with the total
// they no longer give: it is refused, and the quote keeps both.
TEST_P(EmptyRepricing, IsRefusedAndTheQuoteKeepsItsLines)
{
    SalesShop &s = shop();
    const QString unpriced = idOf(s.backend.json("POST", u"/catalog/items"_s,
        Json { { "line_id", catalogLine() }, { "sku", "W30" }, { "kind", "wall" },
            { "list_price", 0 } },
        s.ann));
    const QString quote = pricedQuote(s);
    const Json before = s.quoteRecord(quote);
    const Json items = Json::parse(QString::fromStdString(GetParam().items.dump())
                                       .replace(u"{unpriced}"_s, unpriced)
                                       .toStdString());

    const Reply reply = s.backend.json(
        "PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, Json { { "items", items } }, s.ann);

    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains("items"))
        << reply.bytes.toStdString();
    const Json after = s.quoteRecord(quote);
    EXPECT_EQ(after["line_items"], before["line_items"]);
    EXPECT_EQ(after["total"], before["total"]);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyRepricing,
    testing::Values(RepricingCase { "NoItems", Json::array() },
        RepricingCase { "OnlyAnUnpricedBox",
            Json::array({ { { "catalog_item_id", "{unpriced}" }, { "qty", 1 } } }) },
        RepricingCase { "OnlyABoxThatDoesNotExist",
            Json::array({ { { "catalog_item_id", "987654" }, { "qty", 1 } } }) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace linequantitiestest
