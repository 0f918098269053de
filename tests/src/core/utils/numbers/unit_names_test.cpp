/*
 * Checks the names unitNames gives to a number of copies of one base name. The base itself,
 * trimmed, is the first name; later names count up from its trailing number, or from 2 when it has
 * none.
 */
#include "core/utils/numbers/unit_names.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace unitnamestest {

struct NamesCase {
    const char *name;
    QString base;
    // A count of 0 still yields one name.
    int count;
    QStringList expected;
};

class UnitNames : public testing::TestWithParam<NamesCase> { };

TEST_P(UnitNames, NumberTheCopies)
{
    EXPECT_EQ(unitNames(GetParam().base, GetParam().count), GetParam().expected);
}

// Leading zeros keep the width of the number, so "Box 09" is followed by "Box 10", while "Box 99"
// has to grow to "Box 100". The twenty nines are more than an unsigned 64-bit integer holds (about
// 1.8e19), so that row fails if the number is read into one.
INSTANTIATE_TEST_SUITE_P(Bases, UnitNames,
    testing::Values(
        NamesCase { "numberAfterLetters", u"Unit3"_s, 3, { u"Unit3"_s, u"Unit4"_s, u"Unit5"_s } },
        NamesCase {
            "widthKeptWhileItFits", u"Box 09"_s, 3, { u"Box 09"_s, u"Box 10"_s, u"Box 11"_s } },
        NamesCase { "widthGrowsWhenItMust", u"Box 99"_s, 2, { u"Box 99"_s, u"Box 100"_s } },
        NamesCase {
            "noTrailingNumber", u"Kitchen"_s, 3, { u"Kitchen"_s, u"Kitchen 2"_s, u"Kitchen 3"_s } },
        NamesCase { "trimmedFirst", u"  Bath  "_s, 2, { u"Bath"_s, u"Bath 2"_s } },
        NamesCase { "oneNameIsTheTrimmedBase", u" Unit 7 "_s, 1, { u"Unit 7"_s } },
        NamesCase { "zeroCountStillOneName", u"Unit"_s, 0, { u"Unit"_s } },
        NamesCase { "onlyDigitsKeepWidth", u"007"_s, 2, { u"007"_s, u"008"_s } },
        NamesCase { "numberBeyondSixtyFourBits", u"Lot 99999999999999999999"_s, 2,
            { u"Lot 99999999999999999999"_s, u"Lot 100000000000000000000"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace unitnamestest
