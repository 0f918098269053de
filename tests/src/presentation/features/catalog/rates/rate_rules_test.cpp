/*
 * Checks the rules for price multipliers and labor rates without a screen or a server. Multipliers
 * apply to the whole company, a maker or a line, and that scope decides their order, their label
 * and the value used in the form's choice. A worked example on a list price of 100 shows how cost
 * and markup combine. For labor rates the tests cover number text, the unit that goes with a kind,
 * and the body sent on a save, which depends on whether there is a current rate to compare with.
 */
#include "presentation/features/catalog/rates/rate_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace raterulestest {

// Builds a multiplier whose scope follows from the ids given: none for the company, a maker, or a
// line. The names are filled in just where there is an id, because the scope label is made from
// them.
CompanyMultiplier multiplier(const QString &id, std::optional<QString> maker,
    std::optional<QString> line, std::optional<double> cost = std::nullopt,
    std::optional<double> markup = std::nullopt)
{
    CompanyMultiplier made;
    made.id = id;
    made.manufacturerId = maker;
    made.lineId = line;
    made.costMultiplier = cost;
    made.sellMarkup = markup;
    if (maker)
        made.manufacturer = CatalogManufacturerRef { *maker, u"Oak Works"_s };
    if (line)
        made.line = CatalogManufacturerRef { *line, u"Shaker"_s };
    return made;
}

TEST(MultiplierOrder, TheCompanyDefaultComesFirstThenMakersThenLinesKeepingTheirOrder)
{
    // The input is mixed on purpose. "line-b" has a line but no maker and still belongs with the
    // lines, and within a group the given order stays, so "maker-a" comes before "maker-b".
    const QList<CompanyMultiplier> sorted = byScope({ multiplier(u"line-a"_s, u"m1"_s, u"l1"_s),
        multiplier(u"maker-a"_s, u"m1"_s, std::nullopt),
        multiplier(u"line-b"_s, std::nullopt, u"l2"_s),
        multiplier(u"company"_s, std::nullopt, std::nullopt),
        multiplier(u"maker-b"_s, u"m2"_s, std::nullopt) });
    QStringList ids;
    for (const CompanyMultiplier &entry : sorted)
        ids.append(entry.id);
    EXPECT_EQ(
        ids, QStringList({ u"company"_s, u"maker-a"_s, u"maker-b"_s, u"line-a"_s, u"line-b"_s }));
}

struct ExampleCase {
    std::optional<double> cost;
    std::optional<double> markup;
    WorkedExample expected;
};

class MultiplierExample : public testing::TestWithParam<ExampleCase> { };

TEST_P(MultiplierExample, AListOf100BecomesCostAndSell)
{
    const WorkedExample example = workedExample(
        multiplier(u"m"_s, std::nullopt, std::nullopt, GetParam().cost, GetParam().markup));
    EXPECT_DOUBLE_EQ(example.list, GetParam().expected.list);
    EXPECT_DOUBLE_EQ(example.cost, GetParam().expected.cost);
    EXPECT_DOUBLE_EQ(example.sell, GetParam().expected.sell);
}

// With both numbers, 100 × 0.4 gives a cost of 40 and 40 × 2 a sell price of 80. Without a markup
// the sell price stays at the list's 100 rather than the cost of 40. Without a cost multiplier the
// cost is the full 100, so a markup of 1.5 gives 150.
INSTANTIATE_TEST_SUITE_P(Catalog, MultiplierExample,
    testing::Values(ExampleCase { 0.4, 2, { 100, 40, 80 } },
        ExampleCase { 0.4, std::nullopt, { 100, 40, 100 } },
        ExampleCase { std::nullopt, 1.5, { 100, 100, 150 } },
        ExampleCase { std::nullopt, std::nullopt, { 100, 100, 100 } }));

TEST(MultiplierScope, TheLabelAndTheFormsChoiceFollowTheNarrowestScope)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // Has both a maker and a line. The line is the narrower scope, so it decides the label and the
    // choice.
    const CompanyMultiplier line = multiplier(u"1"_s, u"m1"_s, u"l1"_s);
    EXPECT_EQ(multiplierScopeLabel(english, line), u"Line: Oak Works · Shaker"_s);
    EXPECT_EQ(multiplierScopeLabel(portuguese, line), u"Linha: Oak Works · Shaker"_s);
    EXPECT_EQ(multiplierScopeChoice(line), u"l:l1"_s);
    const CompanyMultiplier maker = multiplier(u"2"_s, u"m1"_s, std::nullopt);
    EXPECT_EQ(multiplierScopeLabel(english, maker), u"Oak Works"_s);
    EXPECT_EQ(multiplierScopeChoice(maker), u"m:m1"_s);
    const CompanyMultiplier company = multiplier(u"3"_s, std::nullopt, std::nullopt);
    EXPECT_EQ(multiplierScopeLabel(english, company), u"Company default"_s);
    // The company default is the empty choice, which both readers below turn back into no line and
    // no maker.
    EXPECT_EQ(multiplierScopeChoice(company), QString());

    // The prefix tells the two kinds of id apart, so each reader returns nothing for a choice of
    // the other kind.
    EXPECT_EQ(chosenLine(u"l:l1"_s), u"l1"_s);
    EXPECT_EQ(chosenManufacturer(u"l:l1"_s), std::nullopt);
    EXPECT_EQ(chosenManufacturer(u"m:m1"_s), u"m1"_s);
    EXPECT_EQ(chosenLine(QString()), std::nullopt);
    EXPECT_EQ(chosenManufacturer(QString()), std::nullopt);
}

TEST(RateNumbers, AWholeNumberHasNoDecimalsAndADecimalItsShortestFormInTheLanguage)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // The same text fills a field the user can edit, so 1250.5 has no thousands separator, while
    // the decimal sign still follows the language.
    EXPECT_EQ(rateNumberText(english, 2), u"2"_s);
    EXPECT_EQ(rateNumberText(english, 0.42), u"0.42"_s);
    EXPECT_EQ(rateNumberText(portuguese, 0.42), u"0,42"_s);
    EXPECT_EQ(rateNumberText(english, 1250.5), u"1250.5"_s) << "no grouping in a typed field";
}

TEST(LaborKinds, ChoosingAKindSetsLinearFeetForThePerFootKindsAndCrownElseEach)
{
    // The last row is a kind that the list does not have. It must fall back to "each", which is
    // why there are ten rows here but nine kinds below.
    const struct {
        const char16_t *kind;
        const char16_t *unit;
    } cases[] { { u"per_lf_base", u"lf" }, { u"per_lf_wall", u"lf" }, { u"crown", u"lf" },
        { u"per_tall", u"each" }, { u"per_box", u"each" }, { u"filler", u"each" },
        { u"demo", u"each" }, { u"haul", u"each" }, { u"custom", u"each" },
        { u"mystery", u"each" } };
    for (const auto &entry : cases) {
        EXPECT_EQ(unitForLaborKind(QString::fromUtf16(entry.kind)), QString::fromUtf16(entry.unit))
            << QString::fromUtf16(entry.kind).toStdString();
    }
    EXPECT_EQ(laborKinds().size(), 9);
    EXPECT_EQ(laborKinds().constFirst(), u"per_lf_base"_s);
}

TEST(LaborRateBody, ANewRateSendsEveryFieldAChangedOneOnlyWhatDiffers)
{
    // The spaces around the name are there to show that it is trimmed, both when sent and when
    // compared with the current rate.
    const LaborRateInput input { u"  Install base "_s, u"per_lf_base"_s, u"lf"_s, 45, false };
    EXPECT_EQ(laborRateBody(input, std::nullopt),
        nlohmann::ordered_json({ { "name", "Install base" }, { "kind", "per_lf_base" },
            { "unit", "lf" }, { "rate", 45.0 }, { "is_taxable", false } }));
    // The taxable flag keeps its default. As an input of false later gives an empty body, that
    // default has to be false.
    LaborRate current;
    current.id = u"r1"_s;
    current.name = u"Install base"_s;
    current.kind = u"per_lf_base"_s;
    current.unit = u"lf"_s;
    current.rate = 40;
    // Just the rate differs, 45 against 40. Comparing the name untrimmed would have put it in the
    // body too.
    EXPECT_EQ(laborRateBody(input, current), nlohmann::ordered_json({ { "rate", 45.0 } }));
    // With the rate back at 40 nothing differs, and the body is an empty object rather than a
    // repeat of the current values.
    EXPECT_TRUE(laborRateBody({ u"Install base"_s, u"per_lf_base"_s, u"lf"_s, 40, false }, current)
                    .empty());
}

} // namespace raterulestest
