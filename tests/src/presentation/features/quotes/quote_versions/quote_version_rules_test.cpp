/*
 * Checks the rules that turn a project's quotes into versions to compare: which quotes count and
 * in what order, how lines fall into areas and cost groups, and which amounts, differences and
 * titles come out. The inputs are quotes parsed from small JSON objects or line items filled in by
 * hand, and they go straight into the functions under test without building a widget. The
 * parameterised suites pair a case struct with a list of values, whose name field becomes the test
 * name. The tests share no state and can run in any order.
 */
#include "presentation/features/quotes/quote_versions/quote_version_rules.h"

#include "presentation/features/quotes/quote_versions/quote_version_card.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteversionrulestest {

using Json = nlohmann::ordered_json;

// A null created leaves the created_at key out altogether, which is how a test gets an undated
// quote. Without lines the quote has an empty list, not a missing key.
Quote version(const char *id, const char *status, const char *created, Json lines = Json::array())
{
    Json json { { "id", id }, { "company_id", "1" }, { "project_id", "p1" }, { "status", status },
        { "line_items", lines } };
    if (created)
        json["created_at"] = created;
    return Quote::fromJson(json);
}

// Keeps the order of the list, so a comparison of ids checks the sorting as well as the choice of
// quotes.
QStringList idsOf(const QList<Quote> &quotes)
{
    QStringList ids;
    for (const Quote &quote : quotes)
        ids.append(quote.id);
    return ids;
}

// Only drafts, sent and accepted quotes are versions; the accepted one leads and is the
// reference, the rest follow newest first with an undated quote last.
TEST(QuoteVersions, AcceptedFirstThenNewestAndTheReference)
{
    // The accepted quote is the oldest dated one, so it can lead only by its status. The three
    // closed quotes have the newest dates and would stand near the front if they were not dropped.
    // Later lines pick quotes by index, so the order here matters.
    const QList<Quote> quotes { version("old-accepted", "accepted", "2026-01-02T10:00:00Z"),
        version("undated", "draft", nullptr),
        version("rejected", "rejected", "2026-05-01T10:00:00Z"),
        version("draft-a", "draft", "2026-03-01T10:00:00Z"),
        version("sent-b", "sent", "2026-04-01T10:00:00Z"),
        version("expired", "expired", "2026-05-02T10:00:00Z"),
        version("superseded", "superseded", "2026-05-03T10:00:00Z") };
    const QList<Quote> live = liveQuoteVersions(quotes);
    EXPECT_EQ(
        idsOf(live), (QStringList { u"old-accepted"_s, u"sent-b"_s, u"draft-a"_s, u"undated"_s }));
    EXPECT_EQ(referenceQuote(live).id, u"old-accepted"_s);
    // Undated, draft-a and sent-b, with no accepted quote among them: the newest, sent-b from
    // April, becomes the reference.
    EXPECT_EQ(referenceQuote(liveQuoteVersions({ quotes.at(1), quotes.at(3), quotes.at(4) })).id,
        u"sent-b"_s);
    EXPECT_TRUE(liveQuoteVersions({ quotes.at(2), quotes.at(5), quotes.at(6) }).isEmpty());
}

// The first line seen names an area; a later name for the same id is ignored.
TEST(QuoteVersions, AreasAreNamedByTheirFirstLine)
{
    // "  kitchen " comes out trimmed and with a capital, and "Island" for the same a1 changes
    // nothing. Line y has no area id and adds no area. Area a2 has an id but no name and is shown
    // as a dash.
    const QList<Quote> versions {
        version("a", "draft", nullptr,
            Json::array({ { { "name", "x" }, { "area_id", "a1" }, { "area_name", "  kitchen " } },
                { { "name", "y" } } })),
        version("b", "draft", nullptr,
            Json::array({ { { "name", "z" }, { "area_id", "a1" }, { "area_name", "Island" } },
                { { "name", "w" }, { "area_id", "a2" } } }))
    };
    EXPECT_EQ(quoteVersionAreas(versions),
        (QList<QuoteVersionArea> { { u"a1"_s, u"Kitchen"_s }, { u"a2"_s, u"-"_s } }));
}

// The name becomes part of a gtest name, so it may hold only letters, digits and underscores. An
// empty optional stands for a line without a type.
struct BucketCase {
    const char *name;
    std::optional<QString> type;
    QString group;
};

class CostGroups : public testing::TestWithParam<BucketCase> { };

TEST_P(CostGroups, GroupLineTypesInAnyCapitals)
{
    EXPECT_EQ(bucketOfLineType(GetParam().type), GetParam().group);
}

// Besides capitals, the cases fix that a bumpout counts as fabrication and that an unknown type
// and a missing one both end in "other", so no line is left without a group.
INSTANTIATE_TEST_SUITE_P(Cases, CostGroups,
    testing::Values(BucketCase { "wasteInCapitals", u"WASTE"_s, u"material"_s },
        BucketCase { "bumpout", u"bumpout"_s, u"fabrication"_s },
        BucketCase { "edgeFinish", u"Edge_Finish"_s, u"edge"_s },
        BucketCase { "cutout", u"cutout"_s, u"cutouts"_s },
        BucketCase { "waterfallInstall", u"waterfall_install"_s, u"installation"_s },
        BucketCase { "unknown", u"sink"_s, u"other"_s },
        BucketCase { "none", std::nullopt, u"other"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct AmountCase {
    const char *name;
    const char *discountType;
    double discountValue;
    double amount;
};

class LineAmounts : public testing::TestWithParam<AmountCase> { };

TEST_P(LineAmounts, TakeTheLinesOwnDiscountUnclamped)
{
    // The line is 10 × 50 = 500 before discount. Ten percent leaves 450. A fixed 600 comes off the
    // whole line, not each unit, and gives -100 rather than stopping at zero. With type "none" the
    // value 600 is ignored.
    QuoteLineItem line;
    line.qty = 10;
    line.unitPrice = 50;
    line.discountType = QString::fromLatin1(GetParam().discountType);
    line.discountValue = GetParam().discountValue;
    EXPECT_DOUBLE_EQ(quoteVersionLineAmount(line), GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineAmounts,
    testing::Values(AmountCase { "percentage", "percentage", 10, 450 },
        AmountCase { "fixedBelowZero", "fixed", 600, -100 },
        AmountCase { "none", "none", 600, 500 }),
    [](const auto &info) { return std::string(info.param.name); });

// Over all areas the total is the quote's own, with its tax and discount; for one area only
// that area's line amounts count, and square feet only its material lines.
TEST(QuoteVersions, AreaTotalsAndSquareFeet)
{
    // Area k holds 30 × 40 = 1200 of material and 10 × 15 = 150 of edge, together 1350; area i
    // holds 12.5 × 40 = 500.
    Quote quote = version("a", "draft", nullptr,
        Json::array({ { { "name", "top" }, { "type", "material" }, { "qty", 30 },
                          { "unit_price", 40 }, { "area_id", "k" } },
            { { "name", "edge" }, { "type", "edge" }, { "qty", 10 }, { "unit_price", 15 },
                { "area_id", "k" } },
            { { "name", "island" }, { "type", "Mitered_Material" }, { "qty", 12.5 },
                { "unit_price", 40 }, { "area_id", "i" } } }));
    // Deliberately different from the lines' sum of 1850, so the next check shows that the quote's
    // own total is used.
    quote.total = 2300;
    EXPECT_DOUBLE_EQ(quoteTotalFor(quote, std::nullopt), 2300);
    EXPECT_DOUBLE_EQ(quoteTotalFor(quote, u"k"_s), 1350);
    // 30 + 12.5: the mitered type counts as material, while the edge line's quantity of 10 does
    // not.
    EXPECT_DOUBLE_EQ(quoteSqFt(quote, std::nullopt), 42.5);
    EXPECT_DOUBLE_EQ(quoteSqFt(quote, u"k"_s), 30);
    // An area that no line belongs to gives zero.
    EXPECT_DOUBLE_EQ(quoteTotalFor(quote, u"none"_s), 0);
    // Only groups with lines in the area appear; the others are absent, not present with zero.
    const QMap<QString, double> groups = quoteBreakdown(quote, u"k"_s);
    EXPECT_EQ(groups, (QMap<QString, double> { { u"material"_s, 1200 }, { u"edge"_s, 150 } }));
}

struct DifferenceCase {
    const char *name;
    double total;
    double reference;
    QString text;
};

class VersionDifference : public testing::TestWithParam<DifferenceCase> { };

TEST_P(VersionDifference, ReadsInMoneyAndPercent)
{
    const VersionMoney money { AppCurrency::fromCode(u"USD"_s), LocaleCode::parse(u"en-US"_s) };
    EXPECT_EQ(QuoteVersionCard::differenceText(money, GetParam().total, GetParam().reference),
        GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionDifference,
    testing::Values(DifferenceCase { "dearer", 16250, 15000, u"+$1,250.00 · +8.3%"_s },
        DifferenceCase { "equal", 15000, 15000, u"+$0.00 · +0.0%"_s },
        DifferenceCase { "referenceZero", 900, 0, u"+$900.00 · +0.0%"_s },
        DifferenceCase { "cheaper", 14500, 15000, u"-$500.00 · -3.3%"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteVersions, TitleFallsBackToTheNumberThenTheWord)
{
    Quote quote = version("a", "draft", nullptr);
    // A name of blanks counts as no name, so the number is used, and once that is reset the word
    // passed in.
    quote.name = u"   "_s;
    quote.number = u"Q-104"_s;
    EXPECT_EQ(quoteVersionTitle(quote, u"Quote"_s), u"Q-104"_s);
    quote.number.reset();
    EXPECT_EQ(quoteVersionTitle(quote, u"Quote"_s), u"Quote"_s);
    quote.name = u" White shaker "_s;
    EXPECT_EQ(quoteVersionTitle(quote, u"Quote"_s), u"White shaker"_s);
}

} // namespace quoteversionrulestest
