/*
 * Runs cutList on small layouts and compares the parts it returns with sizes worked out by hand.
 * Where a whole list matters, rowsOf flattens it to one string per part, with lengths written by
 * cutLength in the unit in force. That unit is global state set through ShopUnits::sync, so the
 * fixture restores it after each test. Board thicknesses come from the CutStock argument instead,
 * so a fully metric list needs both the unit and the stock switched.
 */
#include "features/layout/shop/cut_list.h"

#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"

#include "../domain/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

class CutListTest : public testing::Test {
protected:
    // The synced unit outlives the test that set it: without this reset, a later test in the same
    // process would get millimetres where it expects inches.
    void TearDown() override { ShopUnits::sync(UserSettings {}); }

    static void useMetric(bool metric)
    {
        UserSettings settings;
        settings.measurementUnit = metric ? u"metric"_s : u"imperial"_s;
        ShopUnits::sync(settings);
    }

    // A row reads label, part, count, length x width, material, then the number of banded edges
    // after an e, and the note in brackets if there is one.
    static QStringList rowsOf(const QList<CutPart> &parts)
    {
        QStringList rows;
        for (const CutPart &part : parts) {
            QString row = u"%1 %2 x%3 %4 x %5 %6 e%7"_s.arg(part.label, part.part)
                              .arg(part.qty)
                              .arg(cutLength(part.lengthIn), cutLength(part.widthIn), part.material)
                              .arg(part.banded);
            if (part.note)
                row += u" ("_s + *part.note + u')';
            rows.append(row);
        }
        return rows;
    }

    static LayoutDocument docOf(QList<BoxPlacement> boxes)
    {
        return LayoutDocument(LayoutDocument::Fields {
            .walls = { wallOf(u"a"_s, 400) }, .placements = std::move(boxes) });
    }

    const AppLocalizations english { u"en"_s };
};

// With the depth cleared, the list falls back on the depth usual for the kind. The 23.75 in side
// expected below is that 24 in less a 1/4 in back.
BoxPlacement b24()
{
    return with(baseBox(u"b"_s, u"a"_s, 0), [](BoxPlacement &box) { box.depthIn.reset(); });
}

// Keyed by item id, so the box "b" is found as "item-b". Doors and drawers are left unset, and the
// list settles on one of each.
const QHash<QString, BoxSpec> kSpecs { { u"item-b"_s, BoxSpec { .sku = u"B24"_s } } };

TEST_F(CutListTest, BaseCabinetInInchesAndMillimetres)
{
    // With 3/4 in boards the bottom is 24 - 1.5 = 22.5 long, and the shelf 1/16 less. The back is
    // 34.5 - 4 = 30.5 high, the height the two fronts share with 1/8 off each: 23.875 + 6.375 +
    // 0.25. The drawer's ends are 22.5 - 1 for the slides - 2 x 1/2 for its sides = 20.5.
    const QStringList inches { u"#1 B24 Side x2 34.5 x 23.75 carcass e1 (toe kick notch 4)"_s,
        u"#1 B24 Bottom x1 22.5 x 23.75 carcass e1"_s,
        u"#1 B24 Top stretcher x2 22.5 x 4 carcass e0"_s, u"#1 B24 Back x1 30.5 x 24 back e0"_s,
        u"#1 B24 Shelf x1 22.4375 x 22.75 carcass e1"_s,
        u"#1 B24 Door x1 23.875 x 23.875 front e4"_s,
        u"#1 B24 Drawer front x1 6.375 x 23.875 front e4"_s,
        u"#1 B24 Drawer side x2 22 x 4.375 drawer e1 (22 in side-mount slides, 1/2″ each side)"_s,
        u"#1 B24 Drawer front/back x2 20.5 x 4.375 drawer e1"_s,
        u"#1 B24 Drawer bottom x1 21 x 21.5 back e0"_s };
    EXPECT_EQ(rowsOf(cutList(docOf({ b24() }), kSpecs, english)), inches);

    useMetric(true);
    // These are not the inch sizes converted: with 18 mm boards the bottom is 609.6 - 36 = 573.6,
    // written 574, where 22.5 in would be 571.5.
    const QStringList millimetres { u"#1 B24 Side x2 876 x 604 carcass e1 (toe kick notch 102)"_s,
        u"#1 B24 Bottom x1 574 x 604 carcass e1"_s,
        u"#1 B24 Top stretcher x2 574 x 102 carcass e0"_s, u"#1 B24 Back x1 775 x 610 back e0"_s,
        u"#1 B24 Shelf x1 572 x 578 carcass e1"_s, u"#1 B24 Door x1 606 x 606 front e4"_s,
        u"#1 B24 Drawer front x1 162 x 606 front e4"_s,
        u"#1 B24 Drawer side x2 550 x 111 drawer e1 (550 mm side-mount slides, 13 mm each side)"_s,
        u"#1 B24 Drawer front/back x2 518 x 111 drawer e1"_s,
        u"#1 B24 Drawer bottom x1 531 x 533 back e0"_s };
    EXPECT_EQ(
        rowsOf(cutList(docOf({ b24() }), kSpecs, english, CutStock::ofSystem(true))), millimetres);
}

TEST_F(CutListTest, WallCabinetWithTwoDoors)
{
    const BoxPlacement wall
        = with(wallBox(u"w"_s, u"a"_s, 0, 30), [](BoxPlacement &box) { box.depthIn.reset(); });
    // Without a spec the label falls back on the kind in capitals. The two doors share the width
    // less 1/8 each: (30 - 0.25) / 2 = 14.875. A wall box has no toe kick, so its back is the full
    // 30 high.
    EXPECT_EQ(rowsOf(cutList(docOf({ wall }), {}, english)),
        QStringList({ u"#1 WALL Side x2 30 x 11.75 carcass e1"_s,
            u"#1 WALL Bottom x1 28.5 x 11.75 carcass e1"_s,
            u"#1 WALL Top x1 28.5 x 11.75 carcass e1"_s, u"#1 WALL Back x1 30 x 30 back e0"_s,
            u"#1 WALL Shelf x2 28.4375 x 10.75 carcass e1"_s,
            u"#1 WALL Door x2 29.875 x 14.875 front e4"_s }));
}

TEST_F(CutListTest, ShelvesByKindAndFronts)
{
    // Gives the count on the first Shelf row, or 0 when the list has no such row.
    const auto shelvesOf = [&](const BoxPlacement &box, const QHash<QString, BoxSpec> &specs) {
        for (const CutPart &part : cutList(docOf({ box }), specs, english)) {
            if (part.part == u"Shelf"_s)
                return part.qty;
        }
        return 0;
    };
    const BoxPlacement tall = with(baseBox(u"t"_s, u"a"_s, 0), [](BoxPlacement &box) {
        box.kind = u"tall"_s;
        box.heightIn = 84;
    });
    const BoxPlacement shortWall
        = with(wallBox(u"w"_s, u"a"_s, 0), [](BoxPlacement &box) { box.heightIn = 12; });
    EXPECT_EQ(shelvesOf(tall, {}), 4);
    EXPECT_EQ(shelvesOf(shortWall, {}), 0);
    EXPECT_EQ(shelvesOf(b24(), { { u"item-b"_s, BoxSpec { .sku = u"DB3"_s } } }), 0);
    // Doors and drawers set to 0 are not the same as unset: the box is then open and keeps its
    // shelf, while the drawer bank above has none.
    EXPECT_EQ(shelvesOf(b24(),
                  { { u"item-b"_s, BoxSpec { .sku = u"B24"_s, .doors = 0, .drawers = 0 } } }),
        1);
    // A sink base, by its code or as its item says, keeps the room under the sink free.
    EXPECT_EQ(shelvesOf(b24(), { { u"item-b"_s, BoxSpec { .sku = u"SB36"_s } } }), 0);
    EXPECT_EQ(shelvesOf(b24(), { { u"item-b"_s, BoxSpec { .sku = u"VSB30"_s } } }), 0);
    EXPECT_EQ(shelvesOf(b24(), { { u"item-b"_s, BoxSpec { .sku = u"B36S"_s, .sink = true } } }), 0);
    // An explicit false on the item wins over the SB in its code.
    EXPECT_EQ(
        shelvesOf(b24(), { { u"item-b"_s, BoxSpec { .sku = u"SB36"_s, .sink = false } } }), 1);

    // Raised off the floor: no toe kick, the back is the full height.
    const BoxPlacement raised = with(b24(), [](BoxPlacement &box) { box.bottomIn = 6; });
    const QList<CutPart> parts = cutList(docOf({ raised }), kSpecs, english);
    // The indexes rely on the order of the list: 0 is the side, which carries the toe kick note,
    // and 3 is the back, 34.5 here against 30.5 on the floor.
    EXPECT_FALSE(parts[0].note);
    EXPECT_EQ(parts[3].lengthIn, 34.5);
}

TEST_F(CutListTest, NumbersLabelsAndNotes)
{
    // The range and the accessory are not cut and use up no number, so the filler after them is #2
    // and the corner box #3.
    const BoxPlacement range
        = BoxPlacement::makeAppliance(u"range"_s, u"r"_s, u"a"_s, 24, 0, 30, 36, 24);
    const BoxPlacement accessory
        = with(baseBox(u"x"_s, u"a"_s, 54), [](BoxPlacement &box) { box.kind = u"accessory"_s; });
    const BoxPlacement filler
        = with(baseBox(u"f"_s, u"a"_s, 54, 3), [](BoxPlacement &box) { box.kind = u"filler"_s; });
    const BoxPlacement corner = with(baseBox(u"c"_s, u"a"_s, 57, 36), [](BoxPlacement &box) {
        box.corner = CornerType::blind;
        box.cornerReturnIn = 24;
    });
    const QList<CutPart> parts
        = cutList(docOf({ b24(), range, accessory, filler, corner }), kSpecs, english);
    EXPECT_EQ(parts.constLast().label, u"#3 BASE"_s);
    // The box field holds the same number as the label, so it finds the first part of that box.
    const auto fillerPart = std::find_if(
        parts.begin(), parts.end(), [](const CutPart &part) { return part.box == 2; });
    ASSERT_NE(fillerPart, parts.end());
    EXPECT_EQ(std::tuple(fillerPart->label, fillerPart->part, fillerPart->lengthIn,
                  fillerPart->widthIn, fillerPart->banded),
        std::tuple(u"#2 FILLER"_s, u"Filler"_s, 34.5, 3.0, 4));
    const auto cornerSide = std::find_if(
        parts.begin(), parts.end(), [](const CutPart &part) { return part.box == 3; });
    // Notes on one part are joined with a semicolon. The side has both; the bottom, next in the
    // list, has the corner note alone.
    EXPECT_EQ(cornerSide->note, u"toe kick notch 4; corner cabinet: check sizes"_s);
    EXPECT_EQ((cornerSide + 1)->note, u"corner cabinet: check sizes"_s);
}

// A lazy susan and a diagonal wall box in the corner of an L are cut as the Ls the plan draws: a
// back on each wall, the bottom, top and shelves cut from their bounding panel as the note says, a
// door on each face of the lazy susan (which turns on trays, no shelf) and one across the
// diagonal.
TEST_F(CutListTest, CornerBoxesAreCutAsTheyStandInTheCorner)
{
    // 84 + 36 = 120 puts the box's end in the corner, and the diagonal box starts at 0 on the
    // second wall, the same corner.
    const BoxPlacement susan = with(baseBox(u"ls"_s, u"a"_s, 84, 36), [](BoxPlacement &box) {
        box.corner = CornerType::lazySusan;
        box.depthIn = 24;
        box.cornerReturnIn = 36;
    });
    const BoxPlacement diagonal = with(wallBox(u"dcw"_s, u"b"_s, 0, 24), [](BoxPlacement &box) {
        box.corner = CornerType::diagonal;
        box.depthIn = 12;
        box.cornerReturnIn = 24;
    });
    const LayoutDocument doc(LayoutDocument::Fields {
        .walls = { wallOf(u"a"_s, 120), wallOf(u"b"_s, 120) }, .placements = { susan, diagonal } });
    const QHash<QString, BoxSpec> specs { { u"item-ls"_s, BoxSpec { .sku = u"LS36"_s } },
        { u"item-dcw"_s, BoxSpec { .sku = u"DCW2430"_s } } };
    // One side board comes off each length of the bottom, 36 - 0.75 = 35.25, and the cut away part
    // is 36 - 24 = 12. The second back is 1/4 shorter as it butts against the first. The diagonal
    // door spans 12 x √2 = 16.97, less 1/8, written to the nearest 1/32 as 16.84375.
    EXPECT_EQ(rowsOf(cutList(doc, specs, english)),
        QStringList({ u"#1 LS36 Side x2 34.5 x 23.75 carcass e1 (toe kick notch 4)"_s,
            u"#1 LS36 Bottom x1 35.25 x 35.25 carcass e1 (L-shaped: cut away 12 × 12 at the "
            u"front inside corner)"_s,
            u"#1 LS36 Top stretcher x2 35.25 x 4 carcass e0"_s,
            u"#1 LS36 Top stretcher x2 35.25 x 4 carcass e0"_s,
            u"#1 LS36 Back x1 30.5 x 36 back e0"_s, u"#1 LS36 Back x1 30.5 x 35.75 back e0"_s,
            u"#1 LS36 Door x1 30.375 x 11.875 front e4"_s,
            u"#1 LS36 Door x1 30.375 x 11.875 front e4"_s,
            u"#2 DCW2430 Side x2 30 x 11.75 carcass e1"_s,
            u"#2 DCW2430 Bottom x1 23.25 x 23.25 carcass e1 (diagonal front: cut off the corner "
            u"12 × 12 on its diagonal)"_s,
            u"#2 DCW2430 Top x1 23.25 x 23.25 carcass e1 (diagonal front: cut off the corner 12 × "
            u"12 on its diagonal)"_s,
            u"#2 DCW2430 Back x1 30 x 24 back e0"_s, u"#2 DCW2430 Back x1 30 x 23.75 back e0"_s,
            u"#2 DCW2430 Shelf x2 23.1875 x 23.1875 carcass e1 (diagonal front: cut off the "
            u"corner 12 × 12 on its diagonal)"_s,
            u"#2 DCW2430 Door x1 29.875 x 16.84375 front e4"_s }));
}

TEST_F(CutListTest, DrawerBoxLimits)
{
    // A drawer bank of one tall drawer gets 10 in boxes; a narrow box loses its drawer ends.
    const auto sizesOf = [&](const BoxPlacement &box, const QString &name) {
        QStringList sizes;
        for (const CutPart &part : cutList(docOf({ box }),
                 { { u"item-b"_s, BoxSpec { .sku = u"B"_s, .doors = 0, .drawers = 1 } } },
                 english)) {
            if (part.part == name)
                sizes.append(cutLength(part.lengthIn) + u'x' + cutLength(part.widthIn));
        }
        return sizes;
    };
    // The single front is 30.5 - 0.125 = 30.375 high, and a box 2 in lower would be 28.375, so the
    // 10 in limit applies.
    EXPECT_EQ(sizesOf(b24(), u"Drawer side"_s), QStringList({ u"22x10"_s }));
    // 3.4 - 1.5 for the cabinet sides - 1 for the slides - 1 for the drawer sides = -0.1, so no
    // ends are listed rather than ends of negative length. The drawer sides do not depend on the
    // width and stay.
    const BoxPlacement narrow = with(b24(), [](BoxPlacement &box) { box.widthIn = 3.4; });
    EXPECT_EQ(sizesOf(narrow, u"Drawer front/back"_s), QStringList());
    EXPECT_EQ(sizesOf(narrow, u"Drawer side"_s), QStringList({ u"22x10"_s }));
}

TEST_F(CutListTest, LengthsAsTheShopWritesThem)
{
    // Inches are rounded to the nearest 1/32 and lose trailing zeros: 23.99 x 32 = 767.68, which
    // rounds to 768 and gives 24, while 0.03125 is exactly one step and is kept.
    for (const auto &[inches, text] :
        std::vector<std::pair<double, QString>> { { 23.99, u"24"_s }, { 0.03125, u"0.03125"_s },
            { 23.5, u"23.5"_s }, { 15.6875, u"15.6875"_s }, { 24, u"24"_s } })
        EXPECT_EQ(cutLength(inches), text) << inches;
    useMetric(true);
    EXPECT_EQ(cutLength(34.5), u"876"_s);
    // Thicknesses are held in inches for metric stock too, hence the division and the small
    // tolerance.
    EXPECT_NEAR(CutStock::ofSystem(true).thicknessIn(u"drawer"_s), 15 / 25.4, 1e-12);
}

} // namespace
} // namespace layout::testing_support
