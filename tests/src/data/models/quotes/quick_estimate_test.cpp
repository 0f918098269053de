/*
 * Feeds JSON texts to the QuickEstimate reader and states for each whether a value or a certain
 * kind of failure must come out. The table rows go one by one through a single parameterised test
 * into runReadCase. A row that expects a value also carries a lambda that inspects the estimate
 * read; a row that expects a failure has none. Taken together the rows mark where the reader is
 * lenient, as with totals, and where it is strict, as with a box quantity.
 */
#include "data/models/quotes/quick_estimate.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QuickEstimateRead : public testing::TestWithParam<ReadCase<QuickEstimate>> { };

TEST_P(QuickEstimateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, QuickEstimateRead,
    testing::Values(ReadCase<QuickEstimate> { "empty", "{}", Outcome::Value,
                        [](const QuickEstimate &e) {
                            EXPECT_EQ(e.total, 0);
                            EXPECT_TRUE(e.boxes.isEmpty());
                            EXPECT_TRUE(e.openIn.isEmpty());
                        } },
        ReadCase<QuickEstimate> { "amountsAsTextsAndNoise",
            R"({"total":"1200.50","total_low":"about","total_high":true})", Outcome::Value,
            [](const QuickEstimate &e) {
                // The numeric text "1200.50" is read as 1200.5, while the word "about" and the
                // boolean true each become 0 instead of failing the read.
                EXPECT_EQ(e.total, 1200.5);
                EXPECT_EQ(e.totalLow, 0);
                EXPECT_EQ(e.totalHigh, 0);
            } },
        ReadCase<QuickEstimate> { "boxQuantityCutTowardZero",
            R"({"boxes":[{"item":{"id":"i","line_id":"L","sku":"B12","kind":"base"},"qty":2.7}]})",
            Outcome::Value,
            [](const QuickEstimate &e) {
                // ASSERT rather than EXPECT, since first() must not be called on an empty list.
                ASSERT_EQ(e.boxes.size(), 1);
                // 2.7 becomes 2, not 3: the fraction is dropped without rounding.
                EXPECT_EQ(e.boxes.first().qty, 2);
                EXPECT_EQ(e.boxes.first().item.sku, u"B12"_s);
            } },
        ReadCase<QuickEstimate> { "openInOnlyWhenAnObject", R"({"open_in":[1,2]})", Outcome::Value,
            [](const QuickEstimate &e) { EXPECT_TRUE(e.openIn.isEmpty()); } },
        ReadCase<QuickEstimate> { "openInValuesLenient",
            R"({"open_in":{"base":"12.5","wall":null,"tall":7}})", Outcome::Value,
            [](const QuickEstimate &e) {
                // The keys must come back in document order; sorted by name, "tall" would stand
                // before "wall".
                EXPECT_EQ(e.openIn.keys(), (QStringList { u"base"_s, u"wall"_s, u"tall"_s }));
                EXPECT_EQ(*e.openIn.value(u"base"), 12.5);
                // A null keeps its key and counts as 0, so the entry is not dropped.
                EXPECT_EQ(*e.openIn.value(u"wall"), 0);
                EXPECT_EQ(*e.openIn.value(u"tall"), 7);
            } },
        ReadCase<QuickEstimate> { "customObjectsKept",
            R"({"custom":[{"name":"Crown"}],"boxes":null})", Outcome::Value,
            [](const QuickEstimate &e) { EXPECT_EQ(e.custom.size(), 1); } },
        ReadCase<QuickEstimate> {
            "customNotAList", R"({"custom":{"name":"Crown"}})", Outcome::Type },
        ReadCase<QuickEstimate> { "customElementNotAnObject", R"({"custom":[1]})", Outcome::Type },
        ReadCase<QuickEstimate> { "boxWithoutItem", R"({"boxes":[{"qty":1}]})", Outcome::Missing },
        ReadCase<QuickEstimate> { "boxQuantityAsText",
            R"({"boxes":[{"item":{"id":"i","line_id":"L","sku":"B12","kind":"base"},"qty":"2"}]})",
            Outcome::Type },
        ReadCase<QuickEstimate> { "notAnObject", "[]", Outcome::Type }),
    CaseName());

} // namespace
