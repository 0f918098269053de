/*
 * Lays cut parts out on sheets, writes the cutting plan as DXF text and reads it back to count
 * outlines by layer, collect texts and measure the drawing's extent. Where the exact coordinates
 * or text heights matter, the tests search the raw DXF text instead. ShopUnits is state shared by
 * the whole process, so the test that switches it to metric must switch it back before other tests
 * run.
 */
#include "features/layout/shop/cnc_sheets_dxf.h"

#include "data/models/identity/user_settings.h"
#include "dxf_reading.h"
#include "features/layout/domain/shop_units.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kEnglishCnc(u"en"_s);

// The label is fixed, so the tags looked for below begin with "#1 B24". The material decides which
// sheets a piece goes on.
CutPart cncPart(const QString &name, double length, double width,
    const QString &material = u"carcass"_s, int qty = 1)
{
    return CutPart { .label = u"#1 B24"_s,
        .lengthIn = length,
        .material = material,
        .part = name,
        .qty = qty,
        .widthIn = width };
}

// Returns the texts of the whole drawing, with no choice by position.
QStringList textsNear(const QString &dxf)
{
    return readDxf(dxf).texts;
}

TEST(CncSheetsDxf, TheKitchensSheetsReadBack)
{
    const Kitchen kitchen = lKitchen();
    const QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishCnc);
    const CuttingPlan plan = cuttingPlan(parts);
    const DxfReading reading = readDxf(cuttingPlanDxf(plan, kEnglishCnc));
    ASSERT_EQ(reading.exitCode, 0) << reading.err.toStdString();
    EXPECT_EQ(reading.auditErrors, 0);
    EXPECT_EQ(reading.count(u"SHEETS"_s, u"POLYLINE"_s), plan.sheets.size());
    // Counts placed pieces, not lines of the cut list, because each placed piece has one outline
    // on its material's layer.
    QHash<QString, int> pieces;
    for (const CutSheet &sheet : plan.sheets) {
        for (const SheetPlacement &p : sheet.parts)
            ++pieces[p.part.material];
    }
    // With no fronts at all the comparison for FRONTS would be 0 against 0 and prove nothing.
    ASSERT_GT(pieces.value(u"front"_s), 0);
    EXPECT_EQ(reading.count(u"CARCASS"_s, u"POLYLINE"_s), pieces.value(u"carcass"_s));
    EXPECT_EQ(reading.count(u"FRONTS"_s, u"POLYLINE"_s), pieces.value(u"front"_s));
    EXPECT_EQ(reading.count(u"BACK"_s, u"POLYLINE"_s), pieces.value(u"back"_s));
    EXPECT_EQ(reading.count(u"DRAWER"_s, u"POLYLINE"_s), pieces.value(u"drawer"_s));
    EXPECT_EQ(reading.count(u"OVERSIZE"_s, u"POLYLINE"_s), 0);
    // Sheet numbers run on across materials: carcass, fronts, then back. With 3 carcass and 2
    // front sheets, the first front sheet would be S4 and the first back sheet S6.
    const int carcassSheets = plan.count(u"carcass"_s);
    EXPECT_TRUE(reading.texts.contains(u"S1 - 0.75 in Carcass"_s));
    EXPECT_TRUE(reading.texts.contains(u"S%1 - 0.75 in Fronts"_s.arg(carcassSheets + 1)))
        << reading.texts.join(u" | ").toStdString();
    EXPECT_TRUE(reading.texts.contains(
        u"S%1 - 0.25 in Back panel"_s.arg(carcassSheets + plan.count(u"front"_s) + 1)));
    // Each piece's label names its box and part.
    EXPECT_TRUE(reading.texts.contains(u"#1 B24 Side"_s))
        << reading.texts.join(u" | ").toStdString();
    EXPECT_TRUE(reading.texts.contains(u"#1 B24 Door"_s));
    // Sheets start 108 in apart, 96 of length and a gap of 12. The last has no gap after it, so
    // two sheets end at 2 × 108 - 12 = 204.
    EXPECT_NEAR(reading.bboxMax[0].toDouble(), plan.sheets.size() * 108.0 - 12, 1e-6);
}

TEST(CncSheetsDxf, SheetsSideBySideAndOversizeBelow)
{
    // A piece of 96 by 48 fills a sheet, so two of them need two sheets. The pieces of 130 and 150
    // are longer than any sheet and go to the OVERSIZE layer.
    const QList<CutPart> parts { cncPart(u"Full"_s, 96, 48, u"carcass"_s, 2),
        cncPart(u"Long"_s, 130, 10), cncPart(u"Longer"_s, 150, 10) };
    const DxfReading reading = readDxf(cuttingPlanDxf(cuttingPlan(parts), kEnglishCnc));
    EXPECT_EQ(reading.auditErrors, 0);
    EXPECT_EQ(reading.count(u"SHEETS"_s, u"POLYLINE"_s), 2);
    EXPECT_EQ(reading.count(u"OVERSIZE"_s, u"POLYLINE"_s), 2);
    EXPECT_TRUE(reading.texts.contains(u"#1 B24 Long"_s));
    // The row below: 130 in from x 0, then 150 in from x 142, ending at 292 past the sheets at 204.
    EXPECT_NEAR(reading.bboxMax[0].toDouble(), 292, 1e-6);
    // The oversize row starts 12 below the sheets and its pieces are 10 wide: -12 - 10 = -22.
    EXPECT_NEAR(reading.bboxMin[1].toDouble(), -22, 1e-6);

    UserSettings metric;
    metric.measurementUnit = u"metric"_s;
    ShopUnits::sync(metric);
    const QString dxf = cuttingPlanDxf(
        cuttingPlan({ cncPart(u"Full"_s, 2750 / 25.4, 1850 / 25.4, u"carcass"_s, 2) },
            CutStock::ofSystem(true)),
        kEnglishCnc);
    // Back to the default units before the checks, which need only the finished text.
    ShopUnits::sync(UserSettings {});
    // In DXF, code 10 precedes an x and code 20 a y. The second sheet starts at 2750 mm plus the
    // 12 in gap, 304.8 mm, which makes 3054.8; the y is 1850 plus 3 in, 76.2 mm.
    EXPECT_TRUE(dxf.contains(u" 10\n3054.8\n"_s));
    EXPECT_TRUE(dxf.contains(u" 20\n1926.2\n"_s));
    EXPECT_TRUE(textsNear(dxf).contains(u"S2 - 18 mm Carcass"_s));
}

// A piece's tag names its box and part, or its box alone when the whole would be too small to read,
// or nothing on a piece too small for either.
TEST(CncSheetsDxf, TagsFitTheirPiece)
{
    // The 0.7407 fits six characters of "#1 B24" at 0.9 of the height each across 4 in: 4 / 5.4.
    // The last case has no height, which stands for no tag at all.
    for (const auto &[length, width, name, tag, height] :
        std::vector<std::tuple<double, double, QString, QString, QString>> {
            { 20, 10, u"Side"_s, u"#1 B24 Side"_s, u"2"_s },
            { 30, 1, u"Door"_s, u"#1 B24 Door"_s, u"0.5"_s },
            { 4, 3, u"Drawer front/back"_s, u"#1 B24"_s, u"0.7407"_s },
            { 1, 0.4, u"P"_s, u"#1 B24 P"_s, QString() } }) {
        // The plan is put together by hand, without cuttingPlan, so the piece lies at 0, 0 with
        // exactly the size given.
        CuttingPlan plan { .sheetLengthIn = 96, .sheetWidthIn = 48 };
        plan.sheets.append(CutSheet { .material = u"carcass"_s, .parts = {} });
        plan.sheets[0].parts.append({ length, cncPart(name, length, width), false, width, 0, 0 });
        const QString dxf = cuttingPlanDxf(plan, kEnglishCnc);
        // Code 1 holds a text's content and code 40 its height. The height is written just before
        // the content, so the text left of this match must end with it.
        const qsizetype at = dxf.lastIndexOf(u"\n  1\n"_s + tag + u"\n"_s);
        if (height.isEmpty()) {
            EXPECT_EQ(readDxf(dxf).count(u"LABELS"_s, u"TEXT"_s), 1)
                << length; // the sheet's label only
            continue;
        }
        // A missing tag gives -1, and left(-1) would return the whole text, so the test stops
        // first.
        ASSERT_GE(at, 0) << length;
        EXPECT_TRUE(dxf.left(at).endsWith(u" 40\n"_s + height)) << length;
    }
}

} // namespace
} // namespace layout::testing_support
