/*
 * Checks the plain functions behind the facility form: how a name becomes a code, how a colour
 * text is read, and how form values become the fields of a request. The first two run from tables,
 * where one case gives one test that calls the function and compares its result. The request is
 * checked once, field by field. The cases share no state, so their order does not matter.
 */
#include "presentation/features/facilities/form/facility_form_values.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace facilityformvaluestest {

struct CodeCase {
    // Becomes part of the test's name, so it has to be unique in its table and free of blanks and
    // signs.
    const char *name;
    QString typed;
    QString code;
};

class FacilityCodes : public testing::TestWithParam<CodeCase> { };

TEST_P(FacilityCodes, AreTheNamesLettersAndDigitsInUpperCase)
{
    EXPECT_EQ(codeFromName(GetParam().typed), GetParam().code);
}

// Signs and blanks are dropped before the cut at 20: MAIN, WAREHOUSE, AND and SHOW are 4 + 9 + 3 +
// 4 letters. An accented letter is dropped, not replaced by its base letter, so São gives SO.
INSTANTIATE_TEST_SUITE_P(Facilities, FacilityCodes,
    testing::Values(CodeCase { "SpacesAndSigns", u"North Branch #2"_s, u"NORTHBRANCH2"_s },
        CodeCase {
            "CutAtTwenty", u"Main Warehouse and Showroom 2027"_s, u"MAINWAREHOUSEANDSHOW"_s },
        CodeCase { "AccentedLettersLeftOut", u"Depósito São João"_s, u"DEPSITOSOJOO"_s },
        CodeCase { "NothingToKeep", u"—  · "_s, u""_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct ColorCase {
    const char *name;
    QString text;
    // Alpha comes first, as 0xAARRGGBB, so six typed digits expect FF in front.
    QRgb argb;
};

class FacilityColors : public testing::TestWithParam<ColorCase> { };

TEST_P(FacilityColors, AreReadAsHexadecimalOrGrey)
{
    EXPECT_EQ(parseColor(GetParam().text).rgba(), GetParam().argb);
}

INSTANTIATE_TEST_SUITE_P(Facilities, FacilityColors,
    testing::Values(ColorCase { "HashAndSixDigitsIsOpaque", u"#1E88E5"_s, 0xFF1E88E5 },
        ColorCase { "SixDigitsWithoutHash", u"43A047"_s, 0xFF43A047 },
        ColorCase { "EightDigitsKeepTheirAlpha", u"801E88E5"_s, 0x801E88E5 },
        ColorCase { "NotHexadecimalIsGrey", u"#blue"_s, 0xFF9E9E9E },
        ColorCase { "EmptyIsGrey", u""_s, 0xFF9E9E9E },
        ColorCase { "TooLongIsGrey", u"#FF1E88E5AA"_s, 0xFF9E9E9E }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FacilityRequest, TrimsTheTextsAndSendsEmptyOnesAsNone)
{
    const FacilityRequestFields fields = facilityRequestFrom({ .name = u"  North branch "_s,
        .code = u" NB01 "_s,
        .address = u"   "_s,
        .city = u"Porto"_s,
        .latitude = 41.15,
        .isMain = true });
    EXPECT_EQ(fields.name, u"North branch"_s);
    EXPECT_EQ(fields.code, u"NB01"_s);
    // Blanks alone and a field left out both end as nullopt.
    EXPECT_EQ(fields.address, std::nullopt);
    EXPECT_EQ(fields.addressLine2, std::nullopt);
    EXPECT_EQ(fields.city, u"Porto"_s);
    EXPECT_EQ(fields.latitude, 41.15);
    EXPECT_EQ(fields.longitude, std::nullopt);
    EXPECT_TRUE(fields.isMain);
    EXPECT_TRUE(fields.isActive);
}

} // namespace facilityformvaluestest
