#include "core/utils/numbers/distance_utils.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace distanceutilstest {

struct DistanceCase {
    const char *name;
    bool imperial;
    double kilometres;
    QString text;
    QLocale::Language language = QLocale::English;
};

class DistanceText : public testing::TestWithParam<DistanceCase> { };

TEST_P(DistanceText, PicksTheUnitAndRounding)
{
    const DistanceCase &c = GetParam();
    EXPECT_EQ(DistanceUtils::formatDistance(c.imperial, c.kilometres, QLocale(c.language)), c.text);
}

INSTANTIATE_TEST_SUITE_P(Distances, DistanceText,
    testing::Values(DistanceCase { "metres", false, 0.05, u"50 m"_s },
        DistanceCase { "oneDecimalKm", false, 3.46, u"3.5 km"_s },
        DistanceCase { "wholeKm", false, 12.6, u"13 km"_s },
        DistanceCase { "exactlyOneKm", false, 1.0, u"1.0 km"_s },
        DistanceCase { "exactlyTenKm", false, 10.0, u"10 km"_s },
        DistanceCase { "tieGoesUp", false, 2.25, u"2.3 km"_s },
        DistanceCase { "halfMetreGoesUp", false, 0.0005, u"1 m"_s },
        DistanceCase { "feet", true, 0.1, u"328 ft"_s },
        DistanceCase { "oneDecimalMiles", true, 5, u"3.1 mi"_s },
        DistanceCase { "wholeMiles", true, 20, u"12 mi"_s },
        DistanceCase { "portugueseDecimalComma", false, 3.46, u"3,5 km"_s, QLocale::Portuguese },
        DistanceCase { "portugueseMiles", true, 5, u"3,1 mi"_s, QLocale::Portuguese },
        DistanceCase { "portugueseWholeKm", false, 12.6, u"13 km"_s, QLocale::Portuguese },
        DistanceCase { "spanishDecimalComma", false, 2.25, u"2,3 km"_s, QLocale::Spanish }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace distanceutilstest
