// An area given in square feet as the user reads it: in their system of units and in the
// decimal form of their language; a price per square foot per their unit of area.

#include "presentation/common/settings/user_units.h"

#include "l10n/app_localizations.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace userunitstest {

TEST(AreaText, FollowsTheUsersUnitsAndLanguage)
{
    const struct {
        const char *name;
        const char *language;
        bool metric;
        double squareFeet;
        AreaDecimals decimals;
        QString shown;
    } cases[] = {
        { "imperial in English", "en", false, 12.5, {}, u"12.5 sq ft"_s },
        { "metric in English", "en", true, 12.5, {}, u"1.16 sq m"_s },
        { "metric in Portuguese", "pt_BR", true, 12.5, {}, u"1,16 m²"_s },
        { "imperial in Portuguese", "pt_BR", false, 12.5, {}, u"12,5 pés²"_s },
        { "thousands grouped by the locale", "pt_BR", true, 21527.8, {}, u"2.000,00 m²"_s },
        { "zero", "en", false, 0, {}, u"0.0 sq ft"_s },
        { "zero metric", "pt_BR", true, 0, {}, u"0,00 m²"_s },
        { "a hair below zero is no negative zero", "en", true, -0.0001, {}, u"0.00 sq m"_s },
        { "whole figures", "en", false, 152.6, { .squareFeet = 0, .squareMetres = 0 },
            u"153 sq ft"_s },
        { "whole square metres", "pt_BR", true, 152.6, { .squareFeet = 0, .squareMetres = 0 },
            u"14 m²"_s },
        { "trailing zeros dropped", "pt_BR", true, 16.1459, { .trimZeros = true }, u"1,5 m²"_s },
        { "nothing after the point dropped", "en", true, 0, { .trimZeros = true }, u"0 sq m"_s },
    };
    for (const auto &c : cases) {
        const AppLocalizations l10n { QLocale(QString::fromLatin1(c.language)) };
        EXPECT_EQ(areaText(c.squareFeet, c.metric, l10n, c.decimals), c.shown) << c.name;
    }
}

// The figure and the unit apart, for a table whose row names the unit.
TEST(AreaText, GivesTheFigureAndTheUnitApart)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    EXPECT_EQ(areaFigure(12.5, true, portuguese), u"1,16"_s);
    EXPECT_EQ(areaUnit(true, portuguese), u"m²"_s);
    EXPECT_EQ(areaUnit(false, AppLocalizations(u"en"_s)), u"sq ft"_s);
}

// A square metre holds about 10.764 square feet: its price is that many times the price of one.
TEST(PricePerArea, ConvertsToTheUsersUnitOfArea)
{
    EXPECT_DOUBLE_EQ(pricePerArea(10, false), 10);
    EXPECT_NEAR(pricePerArea(10, true), 107.639, 1e-3);
    EXPECT_DOUBLE_EQ(pricePerArea(0, true), 0);
}

} // namespace userunitstest
