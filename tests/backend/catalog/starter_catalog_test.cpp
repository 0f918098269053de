#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace startercatalogtest {

QString idIn(const Json &record)
{
    return QString::fromStdString(record.at("id").get<std::string>());
}

// The starter line is made in the sizes of the shop's units and named in its language: a Lisbon
// shop that measures in metres draws with European boxes in centimetres, and its maker reads them
// so; a New York one keeps the US sizes in inches.
TEST(StarterCatalog, IsInTheShopsUnitsAndLanguageDownToItsMakersOrder)
{
    const struct {
        const char *name;
        Json company;
        const char *units;
        const char *lineName;
        const char *base; // the SKU of a base box and its width in inches
        double baseInches;
        const char *baseDescription; // what the maker's order reads of it
    } cases[] = {
        { "lisbon",
            Json { { "name", "Cozinhas do Tejo" }, { "country", "PT" }, { "city", "Lisboa" },
                { "locale", "pt-PT" } },
            "metric", "Tamanhos padrão métricos", "B60", 60 / 2.54, "Balcão 60 cm" },
        { "newYork",
            Json { { "name", "Oak Kitchens" }, { "country", "US" }, { "city", "New York" } },
            "imperial", "Standard US sizes", "B24", 24, "Base 24 in, Standard US sizes" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BackendProcess backend;
        const QString owner
            = backend.registerUser(u"owner@"_s + QString::fromLatin1(c.name) + u".example"_s);
        ASSERT_EQ(backend.json("POST", u"/companies"_s, c.company, owner).status, 201);
        ASSERT_EQ(
            backend
                .json("PUT", u"/auth/settings"_s, Json { { "measurement_unit", c.units } }, owner)
                .status,
            200);
        const Reply starter = backend.json("POST", u"/catalog/starter"_s, Json::object(), owner);
        ASSERT_EQ(starter.status, 201) << starter.bytes.toStdString();
        EXPECT_EQ(starter.data()["name"], c.lineName);
        const QString line = idIn(starter.data());
        const Json items
            = backend.get(u"/catalog/items?per_page=500&line_id="_s + line, owner).data();
        Json base;
        for (const Json &item : items) {
            if (item["sku"] == c.base)
                base = item;
            // No box of a metric starter is named by the inch.
            if (std::string_view(c.units) == "metric")
                EXPECT_NE(item.value("description", std::string()).find(" cm"), std::string::npos)
                    << item.dump();
        }
        ASSERT_TRUE(base.is_object()) << c.base;
        EXPECT_NEAR(base["width_in"].get<double>(), c.baseInches, 1e-9);

        // Priced by the run and quoted, the box reaches the maker's order by its size in the
        // shop's units.
        ASSERT_EQ(backend.json("POST", u"/catalog/starter/rates"_s, Json { { "base", 310 } }, owner)
                      .status,
            200);
        const QString quote = idIn(
            backend.json("POST", u"/quotes"_s, Json { { "currency", "EUR" } }, owner).data());
        const Reply priced = backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s,
            Json { { "items",
                Json::array({ Json { { "catalog_item_id", base["id"] }, { "qty", 2 } } }) } },
            owner);
        ASSERT_EQ(priced.status, 200) << priced.bytes.toStdString();
        ASSERT_EQ(
            backend.json("POST", u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object(), owner)
                .status,
            200);
        const QString order = idIn(backend
                                       .json("POST", u"/orders/from-quote/"_s + quote,
                                           Json { { "payment_terms", "net_30" } }, owner)
                                       .data());
        const Json boxes
            = backend.get(u"/orders/"_s + order + u"/fulfillment"_s, owner).data()["boxes"];
        ASSERT_EQ(boxes.size(), 1u) << boxes.dump();
        EXPECT_EQ(boxes[0]["description"], c.baseDescription);
    }
}

} // namespace startercatalogtest
