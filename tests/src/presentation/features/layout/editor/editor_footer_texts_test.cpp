#include "presentation/features/layout/editor/appliance_summary.h"
#include "presentation/features/layout/editor/takeoff_summary.h"

#include "l10n/app_localizations.h"

#include "../../../../features/layout/domain/layout_fixtures.h"
#include "layout_editor_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// The editor's footer lines of a Brazilian metric shop: the appliances by the names of the
// user's language, and one decimal mark along each line, the shop's, for the lengths and the
// areas alike whatever the language.
TEST(EditorFooterTexts, AMetricShopsLinesReadInItsLanguageWithOneDecimalMark)
{
    const layouteditorfixture::BrazilianMetricShop shop;
    const AppLocalizations portuguese(u"pt"_s);
    const QList<layout::BoxPlacement> appliances {
        with(baseBox(u"d"_s, u"a"_s, 0), [](auto &box) { box.appliance = u"dishwasher"_s; }),
        with(baseBox(u"r"_s, u"a"_s, 24, 30), [](auto &box) { box.appliance = u"range"_s; }),
    };
    EXPECT_EQ(applianceSummary(portuguese, appliances),
        u"Eletrodomésticos (fora do orçamento): Lava-louças 61 cm, Fogão 76,2 cm"_s);

    const layout::LayoutDocument kitchen(
        layout::LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 137) },
            .placements = { baseBox(u"b1"_s, u"a"_s, 0, 36), baseBox(u"b2"_s, u"a"_s, 36, 33),
                wallBox(u"w1"_s, u"a"_s, 0, 36), wallBox(u"w2"_s, u"a"_s, 36, 33) } });
    const QString summary = takeoffSummary(AppLocalizations(u"en"_s), kitchen);
    EXPECT_TRUE(summary.contains(u"sq m"_s)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u','))
        << "the lengths and areas carry decimals: " << summary.toStdString();
    EXPECT_FALSE(summary.contains(QRegularExpression(u"\\d\\.\\d"_s))) << summary.toStdString();
}

} // namespace
} // namespace layout::testing_support
