/*
 * Checks an invoice line from raw JSON to record, to displayed quantity and back to JSON. Most
 * checks are tables whose rows run as separate tests through fixtures that hold no state, so rows
 * can be added or run alone. Two paths must be kept apart: fromJson fills the record and takes
 * missing values as plain defaults, while the resolve functions look at the raw line and work out
 * its category and taxability from several keys. The closing tests tie reading and writing
 * together, including prices that could not be read.
 */
#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/invoice_line_tax.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace invoicelineitemtest {

class InvoiceLineItemRead : public testing::TestWithParam<ReadCase<InvoiceLineItem>> { };

TEST_P(InvoiceLineItemRead, ReadsOrFailsAsAgreed)
{
    // Rows without a check function expect a failure, so there is no record to look at.
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, InvoiceLineItemRead,
    testing::Values(
        ReadCase<InvoiceLineItem> { "minimal", R"({"description":"Oak door"})", Outcome::Value,
            [](const InvoiceLineItem &l) {
                // These are the reader's own defaults. The flag is false here, whereas
                // resolveInvoiceLineItemIsTaxable answers true for a line that says nothing about
                // tax.
                EXPECT_EQ(l.taxCategory, u"other"_s);
                EXPECT_FALSE(l.isTaxable);
                EXPECT_FALSE(l.hiddenOnQuote);
                EXPECT_EQ(l.quantity, 0);
            } },
        ReadCase<InvoiceLineItem> { "numberTexts",
            R"({"description":"d","quantity":" 2 ","unit_price":"12.5","total":"25"})",
            Outcome::Value,
            [](const InvoiceLineItem &l) {
                // Blanks around a number text are ignored: " 2 " gives 2.
                EXPECT_EQ(l.quantity, 2);
                EXPECT_EQ(l.price, 12.5);
                EXPECT_EQ(l.total, 25);
            } },
        ReadCase<InvoiceLineItem> { "descriptionMissing", R"({"quantity":1})", Outcome::Missing },
        ReadCase<InvoiceLineItem> {
            "unitNumber", R"({"description":"d","unit":1})", Outcome::Type },
        ReadCase<InvoiceLineItem> {
            "hiddenText", R"({"description":"d","hidden_on_quote":"no"})", Outcome::Type }),
    CaseName());

struct FlagCase {
    const char *name;
    // JSON text, so a quoted "1" is a text and a bare 2 a number.
    const char *value;
    bool taxable;
};

class InvoiceLineItemTaxableFlag : public testing::TestWithParam<FlagCase> { };

// The flag turns unknown values into false where hidden_on_quote, given a text, fails the whole
// read. Texts count as true for "TRUE" or "1" but not for "yes", and blanks are not trimmed, so "
// true" is false.
TEST_P(InvoiceLineItemTaxableFlag, IsReadLeniently)
{
    Json json = Json::parse(R"({"description":"d"})");
    json["is_taxable"] = Json::parse(GetParam().value);
    EXPECT_EQ(InvoiceLineItem::fromJson(json).isTaxable, GetParam().taxable);
}

INSTANTIATE_TEST_SUITE_P(Values, InvoiceLineItemTaxableFlag,
    testing::Values(FlagCase { "null", "null", false }, FlagCase { "true", "true", true },
        FlagCase { "textInCapitals", R"("TRUE")", true }, FlagCase { "textOne", R"("1")", true },
        FlagCase { "textYes", R"("yes")", false },
        FlagCase { "textWithLeadingBlank", R"(" true")", false },
        FlagCase { "numberTwo", "2", true }, FlagCase { "realZero", "0.0", false },
        FlagCase { "list", "[true]", false }),
    CaseName());

struct QuantityCase {
    const char *name;
    double quantity;
    const char *unit; // null: no unit
    const char *text;
};

class InvoiceLineItemQuantity : public testing::TestWithParam<QuantityCase> { };

TEST_P(InvoiceLineItemQuantity, ShowsTheQuantityWithItsUnit)
{
    const QuantityCase &c = GetParam();
    InvoiceLineItem line { .quantity = c.quantity };
    // Leaves the unit unset for null, which keeps the line without a unit apart from the one with
    // an empty unit; both show a bare 7.
    if (c.unit)
        line.unit = QString::fromUtf8(c.unit);
    EXPECT_EQ(line.formattedQuantity(), QString::fromUtf8(c.text));
}

// Whole quantities show no decimals and others two: 2.0 gives 2, 1.5 gives 1.50, a third gives
// 0.33. The unit names are matched by exact case, so "Sqft" is shown as it stands, and flat hides
// the quantity. The double nearest to 1e30 is printed in full, which a detour through a 64-bit
// integer would spoil.
INSTANTIATE_TEST_SUITE_P(Units, InvoiceLineItemQuantity,
    testing::Values(QuantityCase { "squareFeet", 2.0, "sqft", "2 sq ft" },
        QuantityCase { "linearFeet", 10.25, "linearFt", "10.25 lin ft" },
        QuantityCase { "each", 1.5, "each", "1.50 ea" },
        QuantityCase { "flat", 4, "flat", "Flat rate" },
        QuantityCase { "otherUnit", 3, "box", "3 box" },
        QuantityCase { "unitOtherCase", 3, "Sqft", "3 Sqft" },
        QuantityCase { "emptyUnit", 7, "", "7" }, QuantityCase { "noUnit", 7, nullptr, "7" },
        QuantityCase { "beyond64Bits", 1e30, nullptr, "1000000000000000019884624838656" },
        QuantityCase { "third", 1.0 / 3, nullptr, "0.33" }),
    CaseName());

struct LineRuleCase {
    const char *name;
    const char *line;
    const char *category;
    bool taxable;
};

class InvoiceLineItemTaxRules : public testing::TestWithParam<LineRuleCase> { };

TEST_P(InvoiceLineItemTaxRules, ResolveTheCategoryAndTaxableFlagOfARawLine)
{
    const Json line = Json::parse(GetParam().line);
    EXPECT_EQ(resolveInvoiceLineItemCategory(line), QString::fromUtf8(GetParam().category));
    EXPECT_EQ(resolveInvoiceLineItemIsTaxable(line), GetParam().taxable);
}

// A lower-case "other" counts as no answer, so "Delivery fee" decides, while "Other" is taken as
// stated even beside "Install kit". A category that is not text gives way to type, but a
// description that is not text does not give way to the name. A true flag is overruled for
// installation, yet a discount follows it: taxed with true, untaxed with null.
INSTANTIATE_TEST_SUITE_P(Lines, InvoiceLineItemTaxRules,
    testing::Values(LineRuleCase { "otherInCapitalsWins",
                        R"({"tax_category":"Other","description":"Install kit"})", "other", true },
        LineRuleCase { "typeService", R"({"type":"Service"})", "labor", false },
        LineRuleCase {
            "categoryEdgeFinish", R"({"category":"Edge_Finish"})", "fabrication", false },
        LineRuleCase { "otherFallsToTheName", R"({"tax_category":"other","name":"Delivery fee"})",
            "delivery", false },
        LineRuleCase { "emptyCategoryNoWords", R"({"tax_category":""})", "other", true },
        LineRuleCase {
            "categoryNotText", R"({"tax_category":5,"type":"material"})", "material", true },
        LineRuleCase { "installWord", R"({"description":"Sink INSTALL"})", "installation", false },
        LineRuleCase { "installationBeforeCutout", R"({"description":"installation of cutout"})",
            "installation", false },
        LineRuleCase {
            "cornerTreatment", R"({"description":"Corner treatment"})", "fabrication", false },
        LineRuleCase {
            "descriptionNumber", R"({"description":42,"name":"Discount"})", "other", true },
        LineRuleCase { "unknownStated", R"({"category":"Backsplash"})", "backsplash", true },
        LineRuleCase { "taxableButInstallation",
            R"({"is_taxable":true,"description":"Installation labor"})", "installation", false },
        LineRuleCase {
            "notTaxableMaterial", R"({"is_taxable":false,"type":"material"})", "material", false },
        LineRuleCase {
            "nullFlagDiscount", R"({"is_taxable":null,"name":"Discount"})", "discount", false },
        LineRuleCase { "discountOfATaxedLine",
            R"({"is_taxable":true,"tax_category":"discount","description":"Discount on Base 24"})",
            "discount", true },
        LineRuleCase {
            "taxableTextMaterial", R"({"is_taxable":"True","type":"material"})", "material", true },
        LineRuleCase { "nothing", "{}", "other", true }),
    CaseName());

TEST(InvoiceLineItem, WritesEveryKeyAndReadsBackEqual)
{
    // The text has all ten keys and one unreadable price, so the round trip also covers kept text.
    expectRoundTrip<InvoiceLineItem>(R"({"description":"Oak","quantity":2.5,
        "unit_price":"12,50","total":31.25,"unit":"sqft","area_name":"Kitchen",
        "hidden_on_quote":true,"tax_category":"material","is_taxable":true,"tax_rate":23})");
    // A default line writes the same ten keys, so unset values are not left out. A new field
    // changes this count and belongs in the text above.
    EXPECT_EQ(InvoiceLineItem {}.toJson().size(), 10U);
}

TEST(InvoiceLineItem, ACopyGivenAPriceWritesItInPlaceOfTheUnreadText)
{
    const auto line = InvoiceLineItem::fromJson(
        Json::parse(R"({"description":"Oak","unit_price":"12,50","total":"n/a"})"));
    // Both money texts are unreadable but only the price is assigned, so 12.5 replaces its text
    // while "n/a" stays for the total.
    const Json written = line.copyWith([](InvoiceLineItem &l) { l.price = 12.5; }).toJson();
    EXPECT_EQ(written["unit_price"], Json(12.5));
    EXPECT_EQ(written["total"], Json("n/a"));
}

} // namespace invoicelineitemtest
