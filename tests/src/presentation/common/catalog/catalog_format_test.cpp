/*
 * Pins down how catalog values are written for people and how typed text is read back. One table
 * drives catalogInches through eighths of an inch, and the later tests cover metric output, joined
 * sizes, form numbers, the tab named by a query and the line a new quote starts on. The functions
 * get their input as arguments, so the tests share no state and can run in any order. A missing
 * value is part of the contract throughout: it becomes a dash, an empty string, a default or
 * nullopt, depending on the function.
 */
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/catalog_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace catalogformattest {

struct InchesCase {
    std::optional<double> inches;
    QString text;
};

class InchesText : public testing::TestWithParam<InchesCase> { };

TEST_P(InchesText, WritesEighthsOfAnInch)
{
    EXPECT_EQ(catalogInches(GetParam().inches, layout::ShopUnits {}), GetParam().text);
}

// Values round to the nearest eighth and the fraction is reduced. 24.5 is 4/8 and reads 1/2, while
// 23.9375 is 191.5 eighths, which rounds to 192 and so carries into a whole 24 with no fraction
// left.
INSTANTIATE_TEST_SUITE_P(CatalogFormat, InchesText,
    testing::Values(InchesCase { 24, u"24″"_s }, InchesCase { 24.5, u"24 1/2″"_s },
        InchesCase { 34.75, u"34 3/4″"_s }, InchesCase { 0.375, u"3/8″"_s },
        InchesCase { 23.97, u"24″"_s }, InchesCase { 23.9375, u"24″"_s },
        InchesCase { 15.125, u"15 1/8″"_s }, InchesCase { std::nullopt, u"—"_s }));

TEST(CatalogFormat, AMetricShopSeesCentimetresWithItsDecimalMark)
{
    const layout::ShopUnits metric { .metric = true, .decimalComma = true };
    // 24.5 × 2.54 is 62.23, cut to one decimal.
    EXPECT_EQ(catalogInches(24.5, metric), u"62,2 cm"_s);
    EXPECT_EQ(catalogInches(30, metric), u"76,2 cm"_s);
    // 24 inches are 60.96 cm, which rounds to 61.0 and drops the zero; 12 inches are 30.48 cm and
    // keep their decimal.
    EXPECT_EQ(catalogDims(24, std::nullopt, 12, metric), u"61 cm × 30,5 cm"_s);
}

TEST(CatalogFormat, SizesJoinOnlyWhatIsGiven)
{
    // The missing middle size takes its separator with it, and no dash stands in for it as it
    // would in catalogInches.
    EXPECT_EQ(catalogDims(24, std::nullopt, 12, {}), u"24″ × 12″"_s);
    EXPECT_EQ(catalogDims(std::nullopt, std::nullopt, std::nullopt, {}), QString());
}

TEST(CatalogFormat, NumbersOfTheFormsReadBackAsTyped)
{
    EXPECT_EQ(formatCatalogNumber(30.0), u"30"_s);
    EXPECT_EQ(formatCatalogNumber(30.5), u"30.5"_s);
    EXPECT_EQ(formatCatalogNumber(0.1), u"0.1"_s);
    EXPECT_EQ(formatCatalogNumber(std::nullopt), QString());
    // A comma alone is the decimal mark of a Portuguese or Spanish user, not a thousands mark.
    const std::pair<const char *, std::optional<double>> typed[]
        = { { "$1,234.50", 1234.5 }, { "12,5", 12.5 }, { "1.234,50", 1234.5 }, { " 45 ", 45 },
              { "abc", std::nullopt }, { "", std::nullopt }, { "$", std::nullopt } };
    // When both marks appear, the last one is the decimal mark. Text without a number must give
    // nullopt, not 0, which would pass for a real price.
    for (const auto &[text, value] : typed)
        EXPECT_EQ(parseCatalogNumber(QString::fromUtf8(text)), value) << text;
}

TEST(CatalogFormat, TheManageTabComesFromItsNameOrIndex)
{
    // Names match without regard to case or outer blanks. A number is held within 0 to 2, so 5
    // gives 2 and -1 gives 0; an unknown word falls back to 0.
    const std::pair<std::optional<QString>, int> queries[]
        = { { u" Labor "_s, 2 }, { u"multipliers"_s, 1 }, { u"manufacturers"_s, 0 }, { u"5"_s, 2 },
              { u"-1"_s, 0 }, { u"abc"_s, 0 }, { u"1"_s, 1 }, { std::nullopt, 0 } };
    for (const auto &[query, tab] : queries)
        EXPECT_EQ(catalogTabFromQuery(query), tab) << query.value_or(u"none"_s).toStdString();
}

CatalogLine line(const char *id, bool starter, bool company)
{
    CatalogLine made;
    made.id = QString::fromLatin1(id);
    made.isStarter = starter;
    if (company)
        made.companyId = u"c1"_s;
    return made;
}

TEST(CatalogFormat, ANewQuoteStartsOnTheCompanysOwnLine)
{
    const CatalogLine publicLine = line("public", false, false);
    const CatalogLine starter = line("starter", true, false);
    const CatalogLine ownStarter = line("ownStarter", true, true);
    const CatalogLine own = line("own", false, true);
    // The company's own line that is not a starter wins although it stands last in the list; a
    // starter comes next, then whatever line there is.
    EXPECT_EQ(defaultLineId({ starter, ownStarter, own }), u"own"_s);
    EXPECT_EQ(defaultLineId({ publicLine, own }), u"own"_s) << "a public line is not the company's";
    EXPECT_EQ(defaultLineId({ publicLine, starter }), u"starter"_s);
    EXPECT_EQ(defaultLineId({ publicLine }), u"public"_s);
    EXPECT_EQ(defaultLineId({}), std::nullopt);
}

} // namespace catalogformattest
