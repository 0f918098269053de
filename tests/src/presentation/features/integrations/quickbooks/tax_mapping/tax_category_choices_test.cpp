/*
 * Checks how a tax code picked for a category is shown before saving and how the picks are
 * gathered for sending. One suite parses stored rows from JSON and passes them to shownTaxCode
 * with a pending list; the other builds a pending list through repeated chooseTaxCode calls. Both
 * rest on one distinction: a pending entry holding std::nullopt is a deliberate "not mapped",
 * while a missing entry means the category was not touched.
 */
#include "presentation/features/integrations/quickbooks/tax_mapping/tax_category_choices.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<QuickBooksTaxCategoryMapping> storedOf(const char *json)
{
    QList<QuickBooksTaxCategoryMapping> rows;
    // The array's order is kept, which the first-row case relies on: material stands in rows 1 and
    // 4 with codes 31 and 32, and 31 must win.
    for (const nlohmann::ordered_json &row : nlohmann::ordered_json::parse(json))
        rows.append(QuickBooksTaxCategoryMapping::fromJson(row));
    return rows;
}

// Material went to the sales tax and delivery was cleared once; labor's row names its code the
// older way.
const char *const kStoredCategoryRows = R"([
    {"id": "1", "category": "material", "quickbooks_tax_code_id": "31"},
    {"id": "2", "category": "delivery", "quickbooks_tax_code_id": null},
    {"id": "3", "category": "labor", "tax_code_id": "32"},
    {"id": "4", "category": "material", "quickbooks_tax_code_id": "32"}
])";

struct ShownCase {
    const char *name;
    const char *category;
    TaxCategoryCodes pending;
    // std::nullopt stands both for a category stored with a null code and for one with no row at
    // all.
    std::optional<QString> expected;
};

class ShownTaxCode : public testing::TestWithParam<ShownCase> { };

TEST_P(ShownTaxCode, IsThePendingChoiceElseTheFirstStoredMappingElseNone)
{
    const ShownCase &c = GetParam();
    EXPECT_EQ(
        shownTaxCode(QString::fromLatin1(c.category), c.pending, storedOf(kStoredCategoryRows)),
        c.expected);
}

// A pending nullopt for material must give nullopt, not fall back to the stored 31. The same entry
// leaves labor at its stored 32, since pending choices count per category.
INSTANTIATE_TEST_SUITE_P(TaxMapping, ShownTaxCode,
    testing::Values(ShownCase { "storedFirstRowWins", "material", {}, u"31"_s },
        ShownCase { "storedUnderTheOlderKey", "labor", {}, u"32"_s },
        ShownCase { "storedCleared", "delivery", {}, std::nullopt },
        ShownCase { "neverMapped", "installation", {}, std::nullopt },
        ShownCase { "pendingCodeOverStored", "material", { { u"material"_s, u"33"_s } }, u"33"_s },
        ShownCase { "pendingNoneOverStored", "material", { { u"material"_s, std::nullopt } },
            std::nullopt },
        ShownCase {
            "anotherCategoryPending", "labor", { { u"material"_s, std::nullopt } }, u"32"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct TaxCodePick {
    const char *category;
    std::optional<QString> code;
};

struct SentCase {
    const char *name;
    std::vector<TaxCodePick> picks;
    TaxCategoryCodes sent;
};

class SavedChoices : public testing::TestWithParam<SentCase> { };

TEST_P(SavedChoices, HoldEachChangedCategoryOnceWithItsLastPickInTheOrderFirstChanged)
{
    TaxCategoryCodes pending;
    // Picks are applied to the same list one after another, so a repeated category meets its own
    // earlier entry.
    for (const TaxCodePick &pick : GetParam().picks)
        chooseTaxCode(pending, QString::fromLatin1(pick.category), pick.code);
    EXPECT_EQ(pending, GetParam().sent);
}

// Delivery 31, other 32, delivery 32 ends as delivery 32, other 32: the repeat replaces the code
// and keeps the place. Labor 31 followed by none leaves labor with nullopt, so the clearing still
// gets sent.
INSTANTIATE_TEST_SUITE_P(TaxMapping, SavedChoices,
    testing::Values(SentCase { "nothingPicked", {}, {} },
        SentCase { "twoCategories", { { "labor", u"32"_s }, { "installation", u"31"_s } },
            { { u"labor"_s, u"32"_s }, { u"installation"_s, u"31"_s } } },
        SentCase { "clearedIsSentAsNone", { { "material", std::nullopt } },
            { { u"material"_s, std::nullopt } } },
        SentCase { "lastPickOfACategoryOnlyInItsFirstPlace",
            { { "delivery", u"31"_s }, { "other", u"32"_s }, { "delivery", u"32"_s } },
            { { u"delivery"_s, u"32"_s }, { u"other"_s, u"32"_s } } },
        SentCase { "codeThenNotMapped", { { "labor", u"31"_s }, { "labor", std::nullopt } },
            { { u"labor"_s, std::nullopt } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
