/*
 * Checks how an estimate line is priced from the JSON of one line item, and how an estimate's
 * title is chosen. Each table row pairs a JSON text with the unit price, total and quantity text
 * expected from it, and one parameterized test puts the row through the three line functions. The
 * title is tested apart, on a single estimate that gains its fields step by step.
 */
#include "core/utils/json/opaque_json.h"
#include "data/models/projects/project_estimate.h"
#include "presentation/features/projects/estimate_page/estimate_values.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace estimatevaluestest {

struct LineCase {
    const char *name;
    const char *line;
    double unitPrice;
    double total;
    const char *quantity;
};

class EstimateLine : public testing::TestWithParam<LineCase> { };

TEST_P(EstimateLine, PricesTheLineFromWhatTheBackendSent)
{
    const OpaqueJson line(nlohmann::ordered_json::parse(GetParam().line));
    EXPECT_DOUBLE_EQ(estimateLineUnitPrice(line), GetParam().unitPrice);
    EXPECT_DOUBLE_EQ(estimateLineTotal(line), GetParam().total);
    EXPECT_EQ(estimateLineQuantityText(line), QString::fromLatin1(GetParam().quantity));
}

// In the first row the sent total of 150 wins although 4 × 9 is 36. In the last row "some" counts
// as 1, so the total is 1 × 2 = 2, yet the quantity text stays "some".
INSTANTIATE_TEST_SUITE_P(Lines, EstimateLine,
    testing::Values(LineCase { "TotalAsTextWinsOverQuantity",
                        R"({"quantity":4,"unit_price":9,"total":"150.00"})", 9, 150, "4" },
        LineCase {
            "QuantityTimesUnitPriceText", R"({"quantity":2,"unit_price":"12.5"})", 12.5, 25, "2" },
        LineCase { "OnlyAUnitPriceCountsOnce", R"({"unit_price":40})", 40, 40, "1" },
        LineCase { "NeitherPriceNorTotal", R"({"description":"Labour"})", 0, 0, "1" },
        LineCase { "UnreadableTotalFallsBackToTheProduct",
            R"({"quantity":3,"unit_price":2,"total":"n/a"})", 2, 6, "3" },
        LineCase {
            "QuantityAsTextCountsAsItsNumber", R"({"quantity":"3","unit_price":2})", 2, 6, "3" },
        LineCase { "QuantityNotANumberCountsAsOne", R"({"quantity":"some","unit_price":2})", 2, 2,
            "some" }),
    [](const auto &info) { return std::string(info.param.name); });

// The sixteen-character id is cut to its first eight, while "42" is shorter and stays whole. Once
// set, the number wins over the id.
TEST(EstimateTitle, IsTheNumberElseTheStartOfTheId)
{
    ProjectEstimate estimate;
    estimate.id = u"0123456789abcdef"_s;
    EXPECT_EQ(estimateTitle(estimate), u"01234567"_s);
    estimate.id = u"42"_s;
    EXPECT_EQ(estimateTitle(estimate), u"42"_s);
    estimate.number = u"EST-0003"_s;
    EXPECT_EQ(estimateTitle(estimate), u"EST-0003"_s);
}

} // namespace estimatevaluestest
