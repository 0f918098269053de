/*
 * Checks how browsevalues::amountOf reads a JSON number, or a text in either separator style, as
 * an optional double.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace browsevaluestest {

struct AmountCase {
    const char *name;
    const char *json;
    // Empty where the value is no amount, which keeps such a value apart from a real zero.
    std::optional<double> amount;
};

class AmountRead : public testing::TestWithParam<AmountCase> { };

// QuickBooks sends some amounts as text, written with the separators of the company's books.
TEST_P(AmountRead, ReadsEitherDecimalMark)
{
    const AmountCase &c = GetParam();
    EXPECT_EQ(browsevalues::amountOf(browsevalues::Json::parse(c.json)), c.amount);
}

// Where both marks occur, the last one is the decimal: "1.234,50" is 1234.5. A lone comma can be
// either: "617,25" with two digits after it is 617.25, "12,500" with three is 12500.
INSTANTIATE_TEST_SUITE_P(Texts, AmountRead,
    testing::Values(AmountCase { "number", "1234.5", 1234.5 },
        AmountCase { "pointDecimalCommaThousands", R"("1,234.50")", 1234.5 },
        AmountCase { "commaDecimalPointThousands", R"("1.234,50")", 1234.5 },
        AmountCase { "commaDecimalAlone", R"("617,25")", 617.25 },
        AmountCase { "commasGroupingAWholeAmount", R"("12,500")", 12500 },
        AmountCase { "millionsGrouped", R"("1.234.567,89")", 1234567.89 },
        AmountCase { "negative", R"("-1.234,50")", -1234.5 },
        AmountCase { "words", R"("see attached")", std::nullopt },
        AmountCase { "notANumberOrText", "true", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace browsevaluestest
