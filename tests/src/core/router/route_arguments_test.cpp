/*
 * Checks two readers of route data against tables: one turns query parameters into an optional set
 * of lengths, the other says whether a whole address describes a complete charge. Each row's name
 * becomes the suffix of its test, so a failing row can be told from the output. The names
 * therefore have to be unique within a table and made of letters, digits and underscores.
 */
#include "core/router/route_arguments.h"

#include "support/printers.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FeetCase {
    const char *name;
    QueryParameters query;
    // Empty when no usable length is left, which is a different answer from a QuickFeet with no
    // field set.
    std::optional<QuickFeet> expected;
};

class QuickFeetQuery : public testing::TestWithParam<FeetCase> { };

TEST_P(QuickFeetQuery, KeepsOnlyLengthsAboveZeroUpToAThousand)
{
    const FeetCase &c = GetParam();
    EXPECT_EQ(quickFeetFromQuery(c.query), c.expected);
}

// A bad length drops out alone and does not spoil the others: in "mixed" the wall of 0 and the
// tall of 2000 go, while the base of 12.5 stays. The upper bound itself, 1000, is kept.
INSTANTIATE_TEST_SUITE_P(Table, QuickFeetQuery,
    testing::Values(
        FeetCase { "mixed",
            { { u"base"_s, u"12.5"_s }, { u"wall"_s, u"0"_s }, { u"tall"_s, u"2000"_s } },
            QuickFeet { .base = 12.5 } },
        FeetCase { "none", {}, std::nullopt },
        FeetCase { "notANumber", { { u"base"_s, u"abc"_s } }, std::nullopt },
        FeetCase { "negative", { { u"tall"_s, u"-3"_s } }, std::nullopt },
        FeetCase { "upperBoundKept", { { u"wall"_s, u"1000"_s } }, QuickFeet { .wall = 1000 } },
        FeetCase { "allThree",
            { { u"base"_s, u"1"_s }, { u"wall"_s, u"2"_s }, { u"tall"_s, u"3"_s } },
            QuickFeet { .base = 1, .tall = 3, .wall = 2 } }),
    [](const auto &info) { return std::string(info.param.name); });

struct ChargeCase {
    const char *name;
    const char *uri;
    bool complete;
};

class ChargeRequest : public testing::TestWithParam<ChargeCase> { };

TEST_P(ChargeRequest, NeedsAPositiveAmountAClientAndAProject)
{
    const ChargeCase &c = GetParam();
    EXPECT_EQ(isChargeRequestComplete(QUrl(QString::fromUtf8(c.uri))), c.complete);
}

// Each failing row breaks one condition and leaves the rest intact, so it shows which check is
// gone. "nan" needs its own row because NaN compares false with any number, and a test such as
// amount <= 0 would let it through.
INSTANTIATE_TEST_SUITE_P(Table, ChargeRequest,
    testing::Values(ChargeCase { "complete", "/c?amount=12.50&clientId=c&projectId=p", true },
        ChargeCase { "zero", "/c?amount=0&clientId=c&projectId=p", false },
        ChargeCase { "negative", "/c?amount=-5&clientId=c&projectId=p", false },
        ChargeCase { "notANumber", "/c?amount=abc&clientId=c&projectId=p", false },
        ChargeCase { "nan", "/c?amount=nan&clientId=c&projectId=p", false },
        ChargeCase { "noAmount", "/c?clientId=c&projectId=p", false },
        ChargeCase { "noProject", "/c?amount=10&clientId=c", false },
        ChargeCase { "emptyClient", "/c?amount=10&clientId=&projectId=p", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
