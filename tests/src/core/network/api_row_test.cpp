/*
 * Checks how an ApiRow turns its path template into a real path and, the other way round, how it
 * matches a split path against the template. `path` fills the names in order; `fit` gives one flag
 * per segment, true where the template spells the word out, so that rows can be ranked.
 */
#include "core/network/api_row.h"

#include "core/errors/app_exception.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const ApiRow kLineRates { { "POST" }, u"/catalog/lines/{lineId}/rates/{rateId}"_s };

TEST(ApiRow, FillsEachSegmentInItsOrderAsOneEncodedSegment)
{
    EXPECT_EQ(kLineRates.path(u"7"_s, u"r 2"_s), u"/catalog/lines/7/rates/r%202"_s);
    EXPECT_EQ(kLineRates.path(u"a/b"_s, u"?x=1"_s), u"/catalog/lines/a%2Fb/rates/%3Fx%3D1"_s);
    // Percent-encoding leaves dots as they are, so a value of `..` would step up a level in the
    // path; it is refused instead.
    EXPECT_THROW((void)kLineRates.path(u".."_s, u"2"_s), AppException);
    const ApiRow file { { "GET" }, u"/orders/{orderId}/export.{format}"_s };
    EXPECT_EQ(file.path(u"5"_s, u"csv"_s), u"/orders/5/export.csv"_s);
}

struct FitCase {
    const char *name;
    const char *pattern;
    const char *path;
    QList<bool> fit; // empty: the path is none of the row's
};

class ApiRowFit : public testing::TestWithParam<FitCase> { };

TEST_P(ApiRowFit, MarksTheSegmentsTheTemplateNames)
{
    const FitCase &c = GetParam();
    const ApiRow row { { "POST" }, QString::fromLatin1(c.pattern) };
    EXPECT_EQ(row.fit(QString::fromLatin1(c.path).split(u'/', Qt::SkipEmptyParts)), c.fit);
}

// A segment that is only partly a name, such as `export.{format}`, counts as false, yet its fixed
// part still has to match: `x.csv` does not fit.
INSTANTIATE_TEST_SUITE_P(Paths, ApiRowFit,
    testing::Values(FitCase { "literal", "/orders/from-quote/{quoteId}", "/orders/from-quote/5",
                        { true, true, false } },
        FitCase {
            "parameter", "/orders/{orderId}/cancel", "/orders/5/cancel", { true, false, true } },
        FitCase { "otherWord", "/orders/{orderId}/cancel", "/orders/5/refund", {} },
        FitCase { "shorter", "/orders/{orderId}", "/orders/5/cancel", {} },
        FitCase { "longer", "/orders/{orderId}/cancel/{x}", "/orders/5/cancel", {} },
        FitCase { "withinSegment", "/orders/{orderId}/export.{format}", "/orders/5/export.csv",
            { true, false, false } },
        FitCase {
            "withinSegmentOtherWord", "/orders/{orderId}/export.{format}", "/orders/5/x.csv", {} }),
    [](const auto &info) { return std::string(info.param.name); });

// Of two rows that take one path, the one that names its first differing segment speaks for it.
TEST(ApiRow, TheRowThatNamesTheSegmentFitsBetter)
{
    const QStringList path { u"orders"_s, u"from-quote"_s, u"5"_s };
    const ApiRow named { { "POST" }, u"/orders/from-quote/{quoteId}"_s };
    const ApiRow open { { "POST" }, u"/orders/{orderId}/{step}"_s };
    // Lists compare element by element: {true, false, false} against {true, true, false} is
    // decided at the second segment, where false sorts below true.
    EXPECT_LT(open.fit(path), named.fit(path));
}

} // namespace
