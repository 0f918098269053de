#include "sales_fixture.h"
#include "support/quote_figure_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using quotefigurecases::FigureCase;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

SalesShop &figuresShop()
{
    static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
    return *shared;
}

std::int64_t centsAt(const Json &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_number() ? std::llround(found->get<double>() * 100)
                                                       : 0;
}

/// Records a deposit of `amount` paid by check, as the user's own action does.
void recordDeposit(SalesShop &shop, const QString &quoteId, double amount)
{
    const Reply reply = shop.quoteAction(quoteId, "record-deposit",
        Json { { "payment_method", "check" }, { "payment_date", "2026-04-02" },
            { "export_quickbooks", false }, { "amount", amount } });
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
}

/// The case's quote built the way a user builds it: created with what the user set, and a
/// deposit marked paid recorded through its action, since no plain write sets it.
QString quoteAsSet(SalesShop &shop, const FigureCase &c)
{
    Json fields = Json::parse(c.row);
    fields.erase("deposit_paid");
    const QString id = shop.quote(fields);
    if (c.paid > 0)
        recordDeposit(shop, id, double(c.paid) / 100);
    return id;
}

class StoredQuoteFigures : public testing::TestWithParam<FigureCase> { };

TEST_P(StoredQuoteFigures, AreTheRuleOfWhatTheUserSet)
{
    const FigureCase &c = GetParam();
    SalesShop &shop = figuresShop();
    const Json stored = shop.quoteRecord(quoteAsSet(shop, c));
    EXPECT_EQ(stored.value("deposit_paid", Json(false)) == true, c.paid > 0);
    EXPECT_EQ(centsAt(stored, "discount_amount"), c.discount);
    EXPECT_EQ(centsAt(stored, "subtotal"), c.subtotal);
    EXPECT_EQ(centsAt(stored, "tax"), c.tax);
    EXPECT_EQ(centsAt(stored, "total"), c.total);
    EXPECT_EQ(centsAt(stored, "deposit_amount"), c.deposit);
    std::vector<std::pair<std::string, std::int64_t>> byCategory;
    for (const Json &line : stored["line_items"]) {
        const std::string category = line.value("tax_category", std::string("other"));
        if (byCategory.empty() || byCategory.back().first != category)
            byCategory.emplace_back(category, 0);
        byCategory.back().second += centsAt(line, "tax_amount");
    }
    EXPECT_EQ(byCategory, c.categoryTax);
}

INSTANTIATE_TEST_SUITE_P(QuoteFigures, StoredQuoteFigures,
    testing::ValuesIn(quotefigurecases::figureCases()),
    [](const auto &info) { return std::string(info.param.name); });

Json taxedQuote()
{
    return Json { { "line_items",
                      Json::array({ { { "name", "Cabinets" }, { "qty", 1 }, { "unit_price", 1000 },
                          { "tax_rate", 8 } } }) },
        { "discount_type", "percentage" }, { "discount_value", 10 },
        { "discount_applies_to_tax", true } };
}

struct SentFigureCase {
    const char *name;
    Json sent;
    const char *refusedField; // "" when the write is taken
};

class SentQuoteFigures : public testing::TestWithParam<SentFigureCase> { };

// A figure a client sends is checked against the lines, never rewritten: a wrong one is refused
// and the quote stays as it was.
TEST_P(SentQuoteFigures, AreTakenWhenTheyFollowFromTheLinesElseRefused)
{
    const SentFigureCase &c = GetParam();
    SalesShop &shop = figuresShop();
    const QString id = shop.quote(taxedQuote());
    const Json before = shop.quoteRecord(id);
    const Reply reply = shop.backend.json("PUT", u"/quotes/"_s + id, c.sent, shop.ann);
    if (std::string(c.refusedField).empty()) {
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return;
    }
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json["errors"].contains(c.refusedField)) << reply.bytes.toStdString();
    EXPECT_EQ(shop.quoteRecord(id), before);
}

INSTANTIATE_TEST_SUITE_P(QuoteFigures, SentQuoteFigures,
    testing::Values(SentFigureCase { "rightFigures",
                        Json { { "subtotal", 900 }, { "tax", 72 }, { "total", 972 },
                            { "discount_amount", 100 } },
                        "" },
        // What the stand-in once stored: the whole tax whatever the discount said.
        SentFigureCase {
            "taxIgnoringTheDiscount", Json { { "tax", 80 }, { "total", 980 } }, "tax" },
        SentFigureCase { "wrongTotal", Json { { "total", 1000 } }, "total" },
        SentFigureCase { "wrongDiscount", Json { { "discount_amount", 50 } }, "discount_amount" },
        SentFigureCase { "depositAboveTheTotal",
            Json { { "deposit_required", true }, { "deposit_amount", 972.01 } }, "deposit_amount" },
        SentFigureCase { "negativeDeposit",
            Json { { "deposit_required", true }, { "deposit_amount", -1 } }, "deposit_amount" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteFigures, ADepositFollowsWhatTheUserSetAcrossLaterUpdates)
{
    SalesShop &shop = figuresShop();
    Json quote = taxedQuote();
    quote["deposit_required"] = true;
    quote["deposit_percentage"] = 50;
    const QString byPercentage = shop.quote(quote);
    EXPECT_EQ(shop.quoteRecord(byPercentage)["deposit_amount"], 486.0) << "half of 972";
    // New lines move a deposit taken by its percentage with the total.
    Json lines = shop.quoteRecord(byPercentage)["line_items"];
    lines[0]["unit_price"] = 2000;
    ASSERT_EQ(
        shop.backend
            .json("PUT", u"/quotes/"_s + byPercentage, Json { { "line_items", lines } }, shop.ann)
            .status,
        200);
    EXPECT_EQ(shop.quoteRecord(byPercentage)["deposit_amount"], 972.0);

    quote["deposit_amount"] = 300;
    const QString typed = shop.quote(quote);
    ASSERT_EQ(
        shop.backend.json("PUT", u"/quotes/"_s + typed, Json { { "name", "Kitchen" } }, shop.ann)
            .status,
        200);
    EXPECT_EQ(shop.quoteRecord(typed)["deposit_amount"], 300.0) << "a typed amount stays";

    const QString paid = shop.quote(quote);
    recordDeposit(shop, paid, 300);
    ASSERT_EQ(shop.quoteRecord(paid)["deposit_paid"], true);
    lines[0]["unit_price"] = 3000;
    ASSERT_EQ(
        shop.backend.json("PUT", u"/quotes/"_s + paid, Json { { "line_items", lines } }, shop.ann)
            .status,
        200);
    EXPECT_EQ(shop.quoteRecord(paid)["deposit_amount"], 300.0) << "a paid deposit is never redone";
}

struct DepositChangeCase {
    const char *name;
    Json deposit;
    // The deposit after a 10 % discount (total 972), a fourth base cabinet (total 1,309.50) and
    // the tax from 8 % to 10 % (total 1,100), in cents.
    std::int64_t afterDiscount;
    std::int64_t afterLines;
    std::int64_t afterTax;
    // The percentage stored after each change; none for a typed amount.
    std::optional<double> percentage;
};

class DepositThroughChanges : public testing::TestWithParam<DepositChangeCase> { };

// Whether a deposit is typed is told by its stored percentage, not by the share of the total its
// amount comes to: a typed amount stays as typed whatever changes, a percentage follows the total.
TEST_P(DepositThroughChanges, StaysAsTypedOrFollowsItsPercentage)
{
    const DepositChangeCase &c = GetParam();
    SalesShop &shop = figuresShop();
    // 3 base cabinets at 212.50 and 2 wall cabinets at 181.25: 1,000 before a tax of 8 %.
    const auto created = [&] {
        Json fields { { "line_items",
                          Json::array({ { { "name", "Base cabinet B30" }, { "qty", 3 },
                                            { "unit_price", 212.5 }, { "tax_rate", 8 } },
                              { { "name", "Wall cabinet W3030" }, { "qty", 2 },
                                  { "unit_price", 181.25 }, { "tax_rate", 8 } } }) },
            { "deposit_required", true } };
        fields.update(c.deposit);
        const QString id = shop.quote(fields);
        EXPECT_EQ(centsAt(shop.quoteRecord(id), "total"), 108000) << c.name;
        return id;
    };
    const auto changedLines = [&](const QString &id, const char *key, double value, int index) {
        Json lines = shop.quoteRecord(id)["line_items"];
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (index < 0 || std::size_t(index) == line)
                lines[line][key] = value;
        }
        return Json { { "line_items", lines } };
    };
    const struct {
        const char *change;
        std::function<Json(const QString &)> body;
        std::int64_t total;
        std::int64_t deposit;
    } changes[] = {
        { "discount",
            [](const QString &) {
                return Json { { "discount_type", "percentage" }, { "discount_value", 10 },
                    { "discount_amount", 100 }, { "subtotal", 900 }, { "tax", 72 },
                    { "total", 972 } };
            },
            97200, c.afterDiscount },
        { "lines", [&](const QString &id) { return changedLines(id, "qty", 4, 0); }, 130950,
            c.afterLines },
        { "tax", [&](const QString &id) { return changedLines(id, "tax_rate", 10, -1); }, 110000,
            c.afterTax },
    };
    for (const auto &change : changes) {
        const QString id = created();
        const Reply reply = shop.backend.json("PUT", u"/quotes/"_s + id, change.body(id), shop.ann);
        ASSERT_EQ(reply.status, 200) << c.name << " " << change.change << reply.bytes.toStdString();
        const Json stored = shop.quoteRecord(id);
        EXPECT_EQ(centsAt(stored, "total"), change.total) << c.name << " " << change.change;
        EXPECT_EQ(centsAt(stored, "deposit_amount"), change.deposit)
            << c.name << " " << change.change;
        const Json &percentage = stored.value("deposit_percentage", Json());
        EXPECT_EQ(percentage.is_number() ? std::optional(percentage.get<double>()) : std::nullopt,
            c.percentage)
            << c.name << " " << change.change;
    }
}

INSTANTIATE_TEST_SUITE_P(QuoteFigures, DepositThroughChanges,
    testing::Values(
        // Half the total, as a deposit taken by the default percentage would be.
        DepositChangeCase { "typedHalfOfTheTotal", Json { { "deposit_amount", 540 } }, 54000, 54000,
            54000, std::nullopt },
        DepositChangeCase { "typedBesideAPercentage",
            Json { { "deposit_percentage", 30 }, { "deposit_amount", 300 } }, 30000, 30000, 30000,
            30 },
        // What a percentage chosen on the quote page is stored with: the amount it gives.
        DepositChangeCase { "percentageWithItsShare",
            Json { { "deposit_percentage", 30 }, { "deposit_amount", 324 } }, 29160, 39285, 33000,
            30 },
        DepositChangeCase {
            "percentageAlone", Json { { "deposit_percentage", 30 } }, 29160, 39285, 33000, 30 },
        // Neither typed nor chosen: the default percentage, stored so that it goes on following.
        DepositChangeCase {
            "neitherAmountNorPercentage", Json::object(), 48600, 65475, 55000, 50 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
