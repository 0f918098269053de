/*
 * Tests how a company's currency and time zone are derived from its country, and which zones are
 * then offered for choice. The founder's own pair is the starting point: the country replaces the
 * currency, while the zone survives if it lies in that country. Without a country the pair is left
 * as it is.
 */
#include "presentation/features/company/providers/company_currency_zone.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace companycurrencyzonetest {

struct CountryCase {
    const char *name;
    std::optional<QString> country;
    // The currency and zone known before a country is chosen; in the cases they come from the
    // founder's surroundings, not from the company.
    CurrencyAndZone founders;
    CurrencyAndZone expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CountryCase. Failure messages then show the case's name instead of a dump of its bytes.
void PrintTo(const CountryCase &c, std::ostream *out)
{
    *out << c.name;
}

class CountryCurrencyAndZone : public testing::TestWithParam<CountryCase> { };

// Currency and zone are decided separately: for Brazil, a founder with dollars in Manaus gets BRL
// but keeps America/Manaus, while one in New York gets America/Sao_Paulo.
TEST_P(CountryCurrencyAndZone, FollowTheCountryAndKeepTheFoundersZoneWhereItLiesThere)
{
    const CountryCase &c = GetParam();
    EXPECT_EQ(countryCurrencyAndZone(c.country, c.founders), c.expected);
}

// A founder on an American machine (dollars, New York) sets up a Brazilian or a Mexican shop; a
// Californian sets up an American one; the country of a Lisbon shop has one zone.
INSTANTIATE_TEST_SUITE_P(Countries, CountryCurrencyAndZone,
    testing::Values(CountryCase { "brazilianShopOfAnAmericanMachine", u"BR"_s,
                        { u"USD"_s, u"America/New_York"_s }, { u"BRL"_s, u"America/Sao_Paulo"_s } },
        CountryCase { "brazilianShopOfAFounderInManaus", u"BR"_s, { u"USD"_s, u"America/Manaus"_s },
            { u"BRL"_s, u"America/Manaus"_s } },
        CountryCase { "mexicanShop", u"MX"_s, { u"USD"_s, u"America/New_York"_s },
            { u"MXN"_s, u"America/Mexico_City"_s } },
        CountryCase { "americanShopOfACalifornian", u"US"_s, { u"USD"_s, u"America/Los_Angeles"_s },
            { u"USD"_s, u"America/Los_Angeles"_s } },
        CountryCase { "portugueseShopOfAFounderInBrazil", u"PT"_s,
            { u"BRL"_s, u"America/Sao_Paulo"_s }, { u"EUR"_s, u"Europe/Lisbon"_s } },
        CountryCase { "noCountryYet", std::nullopt, { u"EUR"_s, u"Europe/Madrid"_s },
            { u"EUR"_s, u"Europe/Madrid"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OfferedZones, AreTheCountrysWithTheCurrentOneFirstWhenItIsNoneOfThem)
{
    const QStringList mexican = offeredZones(u"MX"_s, u"America/Mexico_City"_s);
    EXPECT_TRUE(mexican.contains(u"America/Tijuana"_s));
    EXPECT_FALSE(mexican.contains(u"Europe/Madrid"_s));
    // The current zone already belongs to Mexico, so it must not be put in a second time.
    EXPECT_EQ(mexican.count(u"America/Mexico_City"_s), 1);
    // Madrid is not a Mexican zone, yet it has to be in the list, or the current value could not
    // be shown as selected.
    const QStringList elsewhere = offeredZones(u"MX"_s, u"Europe/Madrid"_s);
    EXPECT_EQ(elsewhere.first(), u"Europe/Madrid"_s);
    EXPECT_EQ(offeredZones(std::nullopt, u"Europe/Madrid"_s), QStringList { u"Europe/Madrid"_s });
}

} // namespace companycurrencyzonetest
