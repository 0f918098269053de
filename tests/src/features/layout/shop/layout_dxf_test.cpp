/*
 * Draws whole kitchens with layoutDxf and checks what ezdxf finds in the result. readKitchen does
 * what holds for all the drawings here: plain ASCII text, a successful read and no audit errors.
 * The tests then look at texts, at entity counts by layer and at the overall box, not at exact
 * coordinates, so details may move without breaking them.
 */
#include "features/layout/shop/layout_dxf.h"

#include "dxf_reading.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kEnglish(u"en"_s);

// Uses EXPECT, since gtest's ASSERT cannot stand in a function that returns a value. After a
// failed read the caller goes on with default values.
DxfReading readKitchen(const Kitchen &kitchen, const AppLocalizations &l10n = kEnglish)
{
    const QString dxf = layoutDxf(kitchen.doc, kitchen.specs, l10n);
    // Looks at the text before readDxf encodes it, which could hide a character that was not
    // folded. Only line ends and the range from blank to tilde pass.
    EXPECT_TRUE(std::all_of(dxf.begin(), dxf.end(),
        [](QChar c) { return c == u'\r' || c == u'\n' || (c >= u' ' && c <= u'~'); }));
    const DxfReading reading = readDxf(dxf);
    EXPECT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.auditErrors, 0);
    return reading;
}

TEST(LayoutDxf, WithoutWallsNothingIsDrawn)
{
    const Kitchen kitchen = islandShopKitchen();
    // Keeps the island but drops the walls, so this shows that an island alone draws nothing.
    const LayoutDocument wallless(LayoutDocument::Fields { .runs = kitchen.doc.runs() });
    const DxfReading reading = readKitchen({ wallless, {} });
    EXPECT_TRUE(reading.entitiesByLayer.isEmpty());
    EXPECT_EQ(reading.extMax, QJsonArray({ 12.0, 12.0 }));
}

TEST(LayoutDxf, AnLKitchen)
{
    const DxfReading reading = readKitchen(lKitchen());
    for (const QString &text : { u"Plan"_s, u"Wall 1 - elevation"_s, u"Wall 2 - elevation"_s,
             u"B24"_s, u"SB36"_s, u"RANGE 30"_s, u"REF 36"_s, u"W30"_s, u"10'"_s, u"24\""_s })
        EXPECT_TRUE(reading.texts.contains(text)) << text.toStdString();
    // The plan: wall 1 in two bands round its window, wall 2 in two round its door; each
    // elevation's frame is a WALLS polyline too.
    EXPECT_EQ(reading.count(u"WALLS"_s, u"POLYLINE"_s), 4 + 2);
    EXPECT_EQ(reading.count(u"WALLS"_s, u"LINE"_s), 2);
    EXPECT_EQ(reading.count(u"OPENINGS"_s, u"ARC"_s), 2);
    EXPECT_GE(reading.count(u"APPLIANCES"_s, u"LINE"_s), 2);
    // The plan's top edge is the first wall's line (y = 0); titles stand 14 above it.
    ASSERT_EQ(reading.bboxMax.size(), 2);
    // The y axis points up, so the plan lies at negative y and only what stands above it, such as
    // its title, is positive.
    EXPECT_GT(reading.bboxMax[1].toDouble(), 14);
    EXPECT_LT(reading.bboxMin[1].toDouble(), -120);
}

TEST(LayoutDxf, AnIslandSideWithBoxesGetsItsElevation)
{
    const DxfReading reading = readKitchen(islandShopKitchen());
    // Both island boxes stand on the k:work side, so the seating side has no elevation. The dash
    // in the title is folded to a hyphen.
    EXPECT_TRUE(reading.texts.contains(u"Island - kitchen side"_s));
    EXPECT_FALSE(reading.texts.contains(u"Island - seating side"_s));
    EXPECT_EQ(reading.count(u"ISLANDS"_s, u"POLYLINE"_s), 2);
    const DxfReading spanish = readKitchen(islandShopKitchen(), AppLocalizations(u"es"_s));
    // Translated texts are folded as well: the accent of "elevación" is gone.
    EXPECT_TRUE(spanish.texts.contains(u"Pared 1 - elevacion"_s));
    EXPECT_TRUE(spanish.texts.contains(u"Isla - lado de la cocina"_s));
}

TEST(LayoutDxf, ABathroom)
{
    const DxfReading reading = readKitchen(bathroom());
    // V30 is the sku that specsOf makes from the box id. The fixtures have no spec and are
    // labelled by type and width, such as a toilet 20 wide as WC 20.
    for (const QString &text : { u"V30"_s, u"WC 20"_s, u"SHWR 36"_s, u"TUB 60"_s })
        EXPECT_TRUE(reading.texts.contains(text)) << text.toStdString();
    // Bath fixtures carry no countertop strip; the vanity does.
    EXPECT_GE(reading.count(u"APPLIANCES"_s, u"POLYLINE"_s), 3 * 2);
}

} // namespace
} // namespace layout::testing_support
