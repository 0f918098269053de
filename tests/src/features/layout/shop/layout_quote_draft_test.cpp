/*
 * Checks the quote draft built from a kitchen drawing, its takeoff choices, a catalogue and labour
 * rates. A small drawing goes through layoutQuoteDraft, linesOf flattens the resulting items to
 * text, and the tests compare those lists, so line order counts as much as content. Expected
 * quantities come from molding stretches cut into sticks, or from counter and splash areas billed
 * by the square foot. Area names depend on the language object passed in.
 */
#include "features/layout/shop/layout_quote_draft.h"

#include "data/models/catalog/catalog.h"
#include "l10n/app_localizations.h"

#include "../domain/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kEnglishQuote(u"en"_s);

// The item's id repeats the box's catalogItemId, which ties a placement to its catalogue entry.
// The SKU is the box id in capitals, so box w1 reads as W1 in the expected lines.
CatalogItem itemFor(const BoxPlacement &box)
{
    return CatalogItem { .id = box.catalogItemId, .sku = box.id.toUpper(), .kind = box.kind };
}

const CatalogItem kCrown { .id = u"crown"_s, .sku = u"CM8"_s, .kind = u"molding"_s, .widthIn = 96 };

// Wall a: crown stretches of 100 in (0 to 88, its right return 12) and 50 in (162 to the
// wall's closed end, its left return 12); wall b: one base box.
struct DrawingFixture {
    QList<BoxPlacement> boxes { wallBox(u"w1"_s, u"a"_s, 0, 44), wallBox(u"w2"_s, u"a"_s, 44, 44),
        wallBox(u"w3"_s, u"a"_s, 162, 38), baseBox(u"b1"_s, u"b"_s, 30) };
    QList<CatalogItem> items;

    // Items are derived from the boxes, so each box starts with a matching catalogue entry; the
    // crown is absent until a test appends it.
    DrawingFixture()
    {
        for (const BoxPlacement &box : boxes)
            items.append(itemFor(box));
    }

    [[nodiscard]] LayoutDocument doc(TakeoffChoices choices) const
    {
        return LayoutDocument(
            LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 200), wallOf(u"b"_s, 120) },
                .placements = boxes,
                .takeoff = std::move(choices) });
    }
};

// An item without an area leaves its third part empty. Prices are not part of the text, so equal
// lists mean equal SKUs, quantities, areas and order, and no more.
QStringList linesOf(const CatalogQuoteDraft &draft)
{
    QStringList lines;
    for (const DraftItem &item : draft.items())
        lines.append(
            u"%1 %2 %3"_s.arg(item.sku).arg(item.qty).arg(item.areaName.value_or(QString())));
    return lines;
}

TEST(LayoutQuoteDraft, WithoutChoicesItIsTheCabinetDraft)
{
    const DrawingFixture fixture;
    const LayoutDocument doc = fixture.doc({});
    EXPECT_EQ(linesOf(layoutQuoteDraft(kEnglishQuote, doc, fixture.items)),
        linesOf(quoteDraft(doc, fixture.items)));
}

TEST(LayoutQuoteDraft, MoldingSticksFollowTheirWallsCabinets)
{
    DrawingFixture fixture;
    fixture.items.append(kCrown);
    const auto crownChoice = [](MoldingChoice choice) {
        return TakeoffChoices {}.withMolding(MoldingKind::crown, choice);
    };
    const QStringList cabinets { u"W1 1 Wall 1"_s, u"W2 1 Wall 1"_s, u"W3 1 Wall 1"_s,
        u"B1 1 Wall 2"_s };
    // The two crown stretches are cut separately from 96 in sticks: 100 in takes 2 and 50 in takes
    // 1, hence 3, where a pooled 150 in would need just 2. The line stands after the last Wall 1
    // cabinet and before Wall 2 begins.
    EXPECT_EQ(linesOf(layoutQuoteDraft(kEnglishQuote,
                  fixture.doc(crownChoice({ .catalogItemId = u"crown"_s })), fixture.items)),
        QStringList({ cabinets[0], cabinets[1], cabinets[2], u"CM8 3 Wall 1"_s, cabinets[3] }));
    // Disabled, not a molding, or without a stick length: no line.
    EXPECT_EQ(linesOf(layoutQuoteDraft(kEnglishQuote,
                  fixture.doc(crownChoice({ .catalogItemId = u"crown"_s, .enabled = false })),
                  fixture.items)),
        cabinets);
    EXPECT_EQ(linesOf(layoutQuoteDraft(kEnglishQuote,
                  fixture.doc(crownChoice({ .catalogItemId = u"item-w1"_s })), fixture.items)),
        cabinets);
    QList<CatalogItem> stickless = fixture.items;
    // Replaces the crown, which is last because it was appended above. The SKU has to change along
    // with the width: CM8 alone would still be read as a stick of 8 ft.
    stickless.last() = CatalogItem { .id = u"crown"_s, .sku = u"CROWN"_s, .kind = u"molding"_s };
    EXPECT_EQ(linesOf(layoutQuoteDraft(kEnglishQuote,
                  fixture.doc(crownChoice({ .catalogItemId = u"crown"_s })), stickless)),
        cabinets);
}

TEST(LayoutQuoteDraft, AnAreaWithoutCabinetLinesGetsItsMoldingAtTheEnd)
{
    const CatalogItem toeKick {
        .id = u"toe"_s, .sku = u"TK8"_s, .kind = u"molding"_s, .widthIn = 96
    };
    const auto island = FreestandingRun::island(u"k"_s, 60, 0, 24, 60);
    const LayoutDocument doc(LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 200) },
        .placements = { wallBox(u"w1"_s, u"a"_s, 0), baseBox(u"i1"_s, u"k:work"_s, 0, 60) },
        .runs = { island },
        .takeoff
        = TakeoffChoices {}.withMolding(MoldingKind::toeKick, { .catalogItemId = u"toe"_s }) });
    // Box i1 has no entry in this catalogue, so the island has no cabinet line for its molding to
    // follow.
    EXPECT_EQ(
        linesOf(layoutQuoteDraft(kEnglishQuote, doc, { itemFor(doc.placements()[0]), toeKick })),
        QStringList({ u"W1 1 Wall 1"_s, u"TK8 2 Island"_s }));
    // The quote's areas are named in the language the quote is made in, the cabinets' and the
    // moldings' alike.
    const QList<CatalogItem> items { itemFor(doc.placements()[0]), itemFor(doc.placements()[1]),
        toeKick };
    EXPECT_EQ(linesOf(layoutQuoteDraft(AppLocalizations(u"pt"_s), doc, items)),
        QStringList({ u"W1 1 Parede 1"_s, u"I1 1 Ilha"_s, u"TK8 2 Ilha"_s }));
    EXPECT_EQ(linesOf(layoutQuoteDraft(AppLocalizations(u"es"_s), doc, items)),
        QStringList({ u"W1 1 Pared 1"_s, u"I1 1 Isla"_s, u"TK8 2 Isla"_s }));
}

TEST(LayoutQuoteDraft, CountertopLabourOnASquareFootRate)
{
    // One piece of 48 by 25 in away from the wall's ends: 8.333 sq ft, a 4 in splash of 1.333.
    const LayoutDocument base(LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 120) },
        .placements = { baseBox(u"b1"_s, u"a"_s, 12), baseBox(u"b2"_s, u"a"_s, 36) } });
    const QList<CatalogItem> items { itemFor(base.placements()[0]), itemFor(base.placements()[1]) };
    const LaborRate perFoot {
        .id = u"r1"_s, .name = u"Fabrication"_s, .unit = u"sqft"_s, .rate = 40
    };
    const LaborRate each { .id = u"r2"_s, .name = u"Install"_s, .unit = u"each"_s, .rate = 90 };
    const auto labourOf = [&](const QString &rateId, const QList<LaborRate> &rates) {
        const LayoutDocument doc = base.withTakeoff(TakeoffChoices {}.withCountertop(
            CountertopChoice { .laborRateId = rateId, .backsplash = u"4in"_s }));
        return layoutQuoteDraft(kEnglishQuote, doc, items, rates).labor();
    };
    // The matching rate stands second in the list, so it has to be found by its id. The quantity
    // is 8.333 + 1.333 = 9.667 sq ft, rounded to 9.67.
    const QList<DraftLabor> labour = labourOf(u"r1"_s, { each, perFoot });
    ASSERT_EQ(labour.size(), 1);
    EXPECT_EQ(std::tuple(labour[0].laborRateId, labour[0].name, labour[0].qty),
        std::tuple(u"r1"_s, u"Fabrication"_s, 9.67));
    // A rate charged by the piece gives no line for an area, and neither does an id that is
    // missing from the rates.
    EXPECT_TRUE(labourOf(u"r2"_s, { each, perFoot }).isEmpty());
    EXPECT_TRUE(labourOf(u"r1"_s, {}).isEmpty());
}

} // namespace
} // namespace layout::testing_support
