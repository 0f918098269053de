#include "features/layout/shop/cutting_plan.h"
#include "features/layout/shop/cutting_plan_check.h"

#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"
#include "prefs/preferences.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

CutPart pieceOf(const QString &name, double length, double width, int qty = 1,
    const QString &material = u"carcass"_s)
{
    return CutPart { .label = u"#1 B24"_s,
        .lengthIn = length,
        .material = material,
        .part = name,
        .qty = qty,
        .widthIn = width };
}

QStringList placesOf(const CutSheet &sheet)
{
    QStringList places;
    for (const SheetPlacement &p : sheet.parts)
        places.append(u"%1 %2,%3%4"_s.arg(p.part.part)
                          .arg(p.x)
                          .arg(p.y)
                          .arg(p.turned ? u" turned"_s : QString()));
    return places;
}

TEST(CuttingPlan, WorkedCasesOnTheDefaultSheet)
{
    const CuttingPlan exact = cuttingPlan({ pieceOf(u"Full"_s, 96, 48) });
    ASSERT_EQ(exact.sheets.size(), 1);
    EXPECT_EQ(placesOf(exact.sheets[0]), QStringList({ u"Full 0,0"_s }));

    const CuttingPlan tooLong = cuttingPlan({ pieceOf(u"Long"_s, 97, 10) });
    EXPECT_TRUE(tooLong.sheets.isEmpty());
    ASSERT_EQ(tooLong.oversize.size(), 1);

    const CuttingPlan turned = cuttingPlan({ pieceOf(u"Tall"_s, 40, 90) });
    ASSERT_EQ(turned.sheets.size(), 1);
    const SheetPlacement &p = turned.sheets[0].parts[0];
    EXPECT_EQ(std::tuple(p.x, p.y, p.l, p.w, p.turned), std::tuple(0.0, 0.0, 90.0, 40.0, true));
    const CuttingPlan grain = cuttingPlan(
        { pieceOf(u"Door"_s, 40, 90, 1, u"front"_s) }, {}, CutPrefs { .keepGrain = true });
    EXPECT_TRUE(grain.sheets.isEmpty());
    EXPECT_EQ(grain.oversize.size(), 1);

    const CuttingPlan empty = cuttingPlan({});
    EXPECT_TRUE(empty.sheets.isEmpty() && empty.oversize.isEmpty());
}

TEST(CuttingPlan, ACabinetsCarcassAndBacks)
{
    const QList<CutPart> parts { pieceOf(u"Back"_s, 30.5, 24, 2, u"back"_s),
        pieceOf(u"Side"_s, 34.5, 23.75, 4), pieceOf(u"Bottom"_s, 22.5, 23.75, 2) };
    const CuttingPlan plan = cuttingPlan(parts);
    ASSERT_EQ(plan.sheets.size(), 2);
    EXPECT_EQ(plan.sheets[0].material, u"carcass"_s);
    EXPECT_EQ(placesOf(plan.sheets[0]),
        QStringList({ u"Side 0,0"_s, u"Side 0,23.875"_s, u"Side 34.625,0"_s,
            u"Side 34.625,23.875"_s, u"Bottom 69.25,0"_s, u"Bottom 69.25,23.875"_s }));
    EXPECT_EQ(plan.sheets[1].material, u"back"_s);
    EXPECT_EQ(placesOf(plan.sheets[1]), QStringList({ u"Back 0,0"_s, u"Back 30.625,0"_s }));
    EXPECT_EQ(std::pair(plan.count(u"carcass"_s), plan.count(u"drawer"_s)), std::pair(1, 0));
    EXPECT_TRUE(planFaults(plan, parts).isEmpty());
}

// Doors, drawer fronts and fillers come from the front board, never from a carcass sheet with
// room to spare, and the check refuses a front placed on one.
TEST(CuttingPlan, FrontsAreNestedOnTheirOwnSheets)
{
    const QList<CutPart> parts { pieceOf(u"Side"_s, 34.5, 23.75, 2),
        pieceOf(u"Door"_s, 30.375, 17.875, 2, u"front"_s),
        pieceOf(u"Filler"_s, 34.5, 2, 1, u"front"_s) };
    const CuttingPlan plan = cuttingPlan(parts);
    ASSERT_EQ(plan.sheets.size(), 2);
    EXPECT_EQ(plan.sheets[0].material, u"carcass"_s);
    EXPECT_EQ(placesOf(plan.sheets[0]).size(), 2);
    EXPECT_EQ(plan.sheets[1].material, u"front"_s);
    EXPECT_EQ(placesOf(plan.sheets[1]).size(), 3);
    EXPECT_EQ(plan.count(u"front"_s), 1);
    EXPECT_TRUE(planFaults(plan, parts).isEmpty());

    CuttingPlan mixed = plan;
    mixed.sheets[1].material = u"carcass"_s;
    EXPECT_FALSE(planFaults(mixed, parts).isEmpty());
}

// Lists whose pieces, placed one by one in any of the fixed orders, spill onto a second sheet,
// though one holds them: the pieces of the emptier sheet are nested again with the others'.
TEST(CuttingPlan, PiecesOfASecondSheetAreNestedAgainOntoOne)
{
    struct Case {
        const char *name;
        QList<CutPart> parts;
        bool keepGrain;
    };
    const Case cases[] {
        { "turning", { pieceOf(u"Shelf"_s, 28.5, 21.75, 4), pieceOf(u"Side"_s, 26.125, 19.5, 3) },
            false },
        { "grain",
            { pieceOf(u"Drawer front"_s, 53.125, 10.25, 2, u"front"_s),
                pieceOf(u"Door"_s, 34.375, 14.125, 3, u"front"_s),
                pieceOf(u"Panel"_s, 26.875, 25.375, 2, u"front"_s) },
            true },
    };
    for (const Case &c : cases) {
        const CuttingPlan plan = cuttingPlan(c.parts, {}, CutPrefs { .keepGrain = c.keepGrain });
        EXPECT_EQ(plan.sheets.size(), 1) << c.name;
        EXPECT_TRUE(planFaults(plan, c.parts).isEmpty()) << c.name;
        if (c.keepGrain) {
            for (const SheetPlacement &p : plan.sheets.value(0).parts)
                EXPECT_FALSE(p.turned) << c.name;
        }
    }
}

// Lists that every fill in a fixed order, and every re-nesting of a few sheets, spread over three
// sheets, though their board fits on two: a sheet is only filled that full when the pieces are
// tried in an order no fixed order gives, which the search for a fuller sheet finds.
TEST(CuttingPlan, ASearchedSheetHoldsWhatOrderedFillsSpreadOverMore)
{
    struct Case {
        const char *name;
        QList<CutPart> parts;
        bool keepGrain;
    };
    const Case cases[] {
        { "turning",
            { pieceOf(u"Stretcher"_s, 26.125, 9.875, 4), pieceOf(u"Shelf"_s, 38.5, 12.25, 3),
                pieceOf(u"Top"_s, 50.25, 13.625, 1), pieceOf(u"Side"_s, 47.25, 25.125, 4) },
            false },
        { "grain",
            { pieceOf(u"Door"_s, 32.75, 22.75, 4, u"front"_s),
                pieceOf(u"Filler"_s, 12.875, 28.25, 1, u"front"_s),
                pieceOf(u"Panel"_s, 56.625, 23.375, 1, u"front"_s),
                pieceOf(u"Drawer front"_s, 58.75, 13.875, 3, u"front"_s) },
            true },
    };
    for (const Case &c : cases) {
        const CuttingPlan plan = cuttingPlan(c.parts, {}, CutPrefs { .keepGrain = c.keepGrain });
        EXPECT_EQ(plan.sheets.size(), 2) << c.name;
        EXPECT_TRUE(planFaults(plan, c.parts).isEmpty()) << c.name;
        for (const CutSheet &sheet : plan.sheets) {
            for (const SheetPlacement &p : sheet.parts)
                EXPECT_TRUE(!c.keepGrain || !p.turned) << c.name;
        }
    }
}

// A shop list, whether its fronts keep their grain, and the sheets its plan takes.
struct SheetCountCase {
    const char *name;
    QList<CutPart> parts;
    bool keepGrain;
    qsizetype sheets;
};

// The list's plan takes the sheets the case says, holds every piece soundly and turns none that
// keeps its grain.
void expectSoundPlanOnItsSheets(const SheetCountCase &c)
{
    const CuttingPlan plan = cuttingPlan(c.parts, {}, CutPrefs { .keepGrain = c.keepGrain });
    EXPECT_EQ(plan.sheets.size(), c.sheets) << c.name;
    EXPECT_TRUE(plan.oversize.isEmpty()) << c.name;
    EXPECT_TRUE(planFaults(plan, c.parts).isEmpty()) << c.name;
    for (const CutSheet &sheet : plan.sheets) {
        for (const SheetPlacement &p : sheet.parts)
            EXPECT_TRUE(!c.keepGrain || !p.turned) << c.name;
    }
}

// Lists that every fill in a fixed order, every re-nesting of a few sheets and every searched sheet
// spread over one sheet more than they need: a plan drawn from the fullest sheets the re-nestings
// met, with the pieces a drawn plan leaves on its emptiest sheet weighed more in the next, holds
// them.
TEST(CuttingPlan, APlanDrawnFromTheFullestSheetsMetSavesASheet)
{
    const SheetCountCase cases[] {
        { "turning",
            { pieceOf(u"Pantry side"_s, 67.875, 35.25, 6), pieceOf(u"Shelf"_s, 47.25, 29.5, 6),
                pieceOf(u"Rail"_s, 74.25, 7.25, 5), pieceOf(u"Divider"_s, 12.25, 37.375, 4) },
            false, 8 },
        { "grain",
            { pieceOf(u"Drawer front"_s, 44.625, 13.5, 4, u"front"_s),
                pieceOf(u"Door"_s, 20.5, 35.875, 4, u"front"_s),
                pieceOf(u"End panel"_s, 66.5, 42.5, 1, u"front"_s),
                pieceOf(u"Pantry door"_s, 50.25, 24.375, 4, u"front"_s),
                pieceOf(u"Valance"_s, 68.875, 11.25, 6, u"front"_s) },
            true, 5 },
    };
    for (const SheetCountCase &c : cases)
        expectSoundPlanOnItsSheets(c);
}

TEST(CuttingPlan, StripsWiderThanTheKerfStayFree)
{
    // The sheet's board is one kerf longer and wider than the sheet: 96 1/8 - 95 5/8 - 1/8 leaves
    // 3/8 in beside the piece, 48 1/8 - 47 7/8 - 1/8 exactly the kerf below it.
    const CuttingPlan plan = cuttingPlan({ pieceOf(u"P"_s, 95.625, 47.875) });
    ASSERT_EQ(plan.sheets.size(), 1);
    ASSERT_EQ(plan.sheets[0].freeRects.size(), 1);
    EXPECT_NEAR(plan.sheets[0].freeRects[0].l, 0.375, 1e-9);
}

// The sheets are the company's stock, in whatever unit a user reads them: a user who reads
// millimetres cuts the same sheets as one who reads inches.
TEST(CuttingPlan, TheSheetsAreTheStocksWhicheverUnitTheUserReads)
{
    const QList<CutPart> parts { pieceOf(u"Side"_s, 34.5, 23.25, 10),
        pieceOf(u"Shelf"_s, 30, 11.75, 8), pieceOf(u"Long"_s, 100, 10) };
    const CutStock boards = CutStock::ofSystem(true);
    EXPECT_NEAR(boards.sheet.lengthIn * 25.4, 2750, 1e-9);
    EXPECT_NEAR(boards.sheet.widthIn * 25.4, 1850, 1e-9);
    EXPECT_NEAR(boards.sheet.kerfIn * 25.4, 3, 1e-9);
    EXPECT_NEAR(boards.carcassIn * 25.4, 18, 1e-9);
    for (const CutStock &stock : { CutStock {}, boards }) {
        const CuttingPlan inches = cuttingPlan(parts, stock);
        UserSettings metric;
        metric.measurementUnit = u"metric"_s;
        ShopUnits::sync(metric);
        const CuttingPlan millimetres = cuttingPlan(parts, stock);
        ShopUnits::sync(UserSettings {});
        EXPECT_EQ(millimetres.stock, stock);
        EXPECT_EQ(millimetres.sheetLengthIn, stock.sheet.lengthIn);
        EXPECT_EQ(millimetres.kerfIn, stock.sheet.kerfIn);
        ASSERT_EQ(millimetres.sheets.size(), inches.sheets.size()) << stock.metric;
        for (qsizetype i = 0; i < inches.sheets.size(); ++i)
            EXPECT_EQ(placesOf(millimetres.sheets[i]), placesOf(inches.sheets[i]));
        EXPECT_EQ(millimetres.oversize.size(), inches.oversize.size());
    }
    // The 100 in piece is longer than a 96 in sheet, not than a 2750 mm board.
    EXPECT_EQ(cuttingPlan(parts).oversize.size(), 1);
    EXPECT_TRUE(cuttingPlan(parts, boards).oversize.isEmpty());
}

TEST(CuttingPlan, TheGrainChoiceIsKeptOnTheDevice)
{
    QTemporaryDir folder;
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    CutPrefs prefs;
    prefs.setKeepGrain(store, true);
    CutPrefs loaded;
    ASSERT_TRUE(loaded.load(store));
    EXPECT_TRUE(loaded.keepGrain);
    store.setString(u"cut_keep_grain"_s, u"wide"_s);
    EXPECT_FALSE(loaded.load(store));
    EXPECT_TRUE(loaded.keepGrain); // an unreadable store changes nothing
}

// Lists that every step before the last leaves on one sheet more than they need: only a search
// through every way of cutting the pieces finds the plan on fewer.
TEST(CuttingPlan, ASearchThroughEveryCutSavesTheSheetTheStepsBeforeMiss)
{
    const SheetCountCase cases[] {
        { "turning",
            { pieceOf(u"Filler"_s, 5.375, 22.125, 1), pieceOf(u"Side"_s, 17.5, 31.625, 6),
                pieceOf(u"Toe kick"_s, 65.625, 8, 1) },
            false, 1 },
        { "grain",
            { pieceOf(u"Drawer front"_s, 28, 14.125, 2, u"front"_s),
                pieceOf(u"Door"_s, 23, 15.25, 6, u"front"_s),
                pieceOf(u"Pantry door"_s, 20.25, 28.125, 6, u"front"_s),
                pieceOf(u"Filler"_s, 8.875, 36, 3, u"front"_s) },
            true, 2 },
    };
    for (const SheetCountCase &c : cases)
        expectSoundPlanOnItsSheets(c);
}

TEST(CuttingPlan, RandomCutListsGiveSoundPlans)
{
    QRandomGenerator random(2024);
    const QStringList materials { u"carcass"_s, u"front"_s, u"back"_s, u"drawer"_s };
    int faulty = 0;
    for (int list = 0; list < 2000; ++list) {
        QList<CutPart> parts;
        const int count = 1 + int(random.bounded(12));
        for (int i = 0; i < count; ++i) {
            parts.append(
                pieceOf(u"P%1"_s.arg(i), 1 + random.bounded(100.0), 1 + random.bounded(50.0),
                    1 + int(random.bounded(4)), materials[int(random.bounded(4))]));
        }
        const CutPrefs prefs { .keepGrain = random.bounded(2) == 1 };
        const QStringList faults = planFaults(cuttingPlan(parts, {}, prefs), parts);
        if (!faults.isEmpty() && faulty++ < 3)
            ADD_FAILURE() << "list " << list << ": " << faults.join(u"; "_s).toStdString();
    }
    EXPECT_EQ(faulty, 0);
}

TEST(CuttingPlan, TheCheckFindsFaults)
{
    const QList<CutPart> parts { pieceOf(u"A"_s, 40, 20), pieceOf(u"B"_s, 40, 20) };
    CuttingPlan plan = cuttingPlan(parts);
    ASSERT_TRUE(planFaults(plan, parts).isEmpty());
    CuttingPlan overlapping = plan;
    overlapping.sheets[0].parts[1].x = overlapping.sheets[0].parts[0].x + 40.05;
    overlapping.sheets[0].parts[1].y = 0;
    EXPECT_FALSE(planFaults(overlapping, parts).isEmpty());
    CuttingPlan lost = plan;
    lost.sheets[0].parts.removeLast();
    EXPECT_FALSE(planFaults(lost, parts).isEmpty());

    // A pinwheel of four pieces round a hole: no cut runs edge to edge.
    const QList<CutPart> wheel { pieceOf(u"W"_s, 30, 10, 4) };
    CuttingPlan pinwheel { .sheetLengthIn = 96, .sheetWidthIn = 48, .kerfIn = 0 };
    pinwheel.sheets.append(CutSheet { .material = u"carcass"_s,
        .parts = { { 30, wheel[0], false, 10, 0, 0 }, { 10, wheel[0], true, 30, 30, 0 },
            { 30, wheel[0], false, 10, 10, 30 }, { 10, wheel[0], true, 30, 0, 10 } } });
    EXPECT_EQ(planFaults(pinwheel, wheel), QStringList({ u"sheet 1: not cut edge to edge"_s }));
}

} // namespace
} // namespace layout
