/*
 * Checks which starter rates are reported as low: each case hands rates and an optional typical
 * list to starterRateWarnings and compares the ids that come back, order included.
 */
#include "presentation/common/layout_pricing/starter_rates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LowRateCase {
    const char *name;
    RunRates rates;
    std::optional<TypicalRates> typical;
    QStringList low;
};

const TypicalRates kTypical { { u"base"_s, 100.0 }, { u"wall"_s, 80.0 },
    { u"tall"_s, std::nullopt }, { u"lines"_s, 3.0 } };

class LowRates : public testing::TestWithParam<LowRateCase> { };

TEST_P(LowRates, AreThoseUnderAFifthOfTheTypicalList)
{
    EXPECT_EQ(starterRateWarnings(GetParam().rates, GetParam().typical), GetParam().low);
}

// A typical base of 100 puts the limit at 20, so 19.99 is low and 20 is not. A tall of 1 stays out
// because its typical rate is empty.
INSTANTIATE_TEST_SUITE_P(StarterRates, LowRates,
    testing::Values(LowRateCase { "justUnderAFifth", { .base = 19.99 }, kTypical, { u"base"_s } },
        LowRateCase { "exactlyAFifth", { .base = 20 }, kTypical, {} },
        LowRateCase { "inTheOrderOfTheKinds", { .base = 1, .wall = 2, .tall = 1 }, kTypical,
            { u"base"_s, u"wall"_s } },
        LowRateCase { "noTypicalForTheKind", { .tall = 0.01 }, kTypical, {} },
        LowRateCase { "noTypicalAtAll", { .base = 1 }, std::nullopt, {} },
        LowRateCase { "absentRateIsNeverLow", {}, kTypical, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
