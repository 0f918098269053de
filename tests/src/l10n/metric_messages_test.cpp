/*
 * Checks texts whose sample codes or units follow an application-wide metric flag. The metric
 * tests flip the flag between reads of the same AppLocalizations object, so a text fixed at
 * construction would fail. The last test leaves the flag alone and needs no fixture.
 */
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Restores the application-wide unit flag, so no other test sees a metric shop.
class MetricMessages : public testing::Test {
protected:
    // gtest destroys the fixture even after a fatal assertion, so the flag is reset when a test
    // body stops early.
    ~MetricMessages() override { catalogue::setMetricShop(false); }
};

TEST_F(MetricMessages, SearchHintFollowsTheUnitSystemAtEveryRead)
{
    const AppLocalizations spanish(u"es"_s);
    EXPECT_EQ(spanish.catalogQuoteSearchSku(), u"Buscar SKU (B24, SB36, W3030...)"_s);
    catalogue::setMetricShop(true);
    EXPECT_EQ(spanish.catalogQuoteSearchSku(), u"Buscar SKU (BASE 40, WALL 60...)"_s);
    EXPECT_EQ(
        AppLocalizations(u"en"_s).catalogQuoteSearchSku(), u"Search SKU (BASE 40, WALL 60...)"_s);
}

TEST_F(MetricMessages, ThePdfQuantitiesOptionNamesTheRunInTheShopsUnit)
{
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(english.pdfShowQuantitiesDescription(),
        u"Include quantities (units, lin ft) on line items"_s);
    catalogue::setMetricShop(true);
    EXPECT_EQ(
        english.pdfShowQuantitiesDescription(), u"Include quantities (units, m) on line items"_s);
    EXPECT_EQ(AppLocalizations(u"pt"_s).pdfShowQuantitiesDescription(),
        u"Inclui quantidades (unidades, m) nos itens"_s);
}

TEST_F(MetricMessages, PasteHintSwapsOnlyTheSampleInEveryLanguage)
{
    for (const QString &code : { u"en"_s, u"pt"_s, u"es"_s }) {
        const AppLocalizations l10n(code);
        // Set again on each turn, because the previous language left the flag on.
        catalogue::setMetricShop(false);
        const QString imperial = l10n.catalogQuotePasteListHint();
        catalogue::setMetricShop(true);
        const QString metric = l10n.catalogQuotePasteListHint();
        // Without this check a missing sample would turn replace() below into a no-op, and a
        // metric text that never changed would pass.
        ASSERT_TRUE(imperial.contains(u"(\"2 B24\", \"W3030 x2\")"_s)) << code.toStdString();
        QString expected = imperial;
        expected.replace(u"\"2 B24\", \"W3030 x2\""_s, u"\"2 BASE 40\", \"WALL 60 x2\""_s);
        EXPECT_EQ(metric, expected) << code.toStdString();
        EXPECT_TRUE(metric.contains(u"2020 Design"_s));
    }
}

TEST(CatalogQuoteBoxesAdded, ChoosesTheShortFormForAnEmptyFillerLength)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s);
    EXPECT_EQ(texts::catalogQuoteBoxesAdded(english, 6, QString()),
        u"6 boxes added. Adjust them below."_s);
    EXPECT_EQ(texts::catalogQuoteBoxesAdded(english, 6, u"3 1/2\""_s),
        u"6 boxes added, 3 1/2\" left for fillers. Adjust them below."_s);
    // One blank is not empty, so the long form is chosen and the blank goes in untrimmed: three
    // spaces stand between the comma and "para". The noun stays plural at 1.
    EXPECT_EQ(texts::catalogQuoteBoxesAdded(portuguese, 1, u" "_s),
        u"1 caixas adicionadas,   para fillers. Ajuste abaixo."_s);
    EXPECT_EQ(texts::catalogQuoteBoxesAdded(AppLocalizations(u"es"_s), 2, QString()),
        u"2 gabinetes agregados. Ajústelos abajo."_s);
}

} // namespace
