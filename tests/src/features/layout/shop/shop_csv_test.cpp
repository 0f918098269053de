/*
 * Checks the shop's totals, costs and CSV texts against exact expected rows, for small lists of
 * parts made by hand. Parts go through `cutListTotals` and `cutListCost` directly, or through the
 * cut list, hardware list and door order writers, whose text is split back into lines. The units
 * and currency are shared state set through `ShopUnits::sync`, so a test that switches them does
 * so before calling the code it checks, and the fixture puts the defaults back afterwards.
 */
#include "features/layout/shop/csv_rows.h"
#include "features/layout/shop/cut_totals.h"
#include "features/layout/shop/shop_csv.h"

#include "data/models/identity/user_settings.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

class ShopCsvTest : public testing::Test {
protected:
    // Without this reset, a metric test would leave its units to the next one, and the tests that
    // never call `useUnits` expect inches.
    void TearDown() override { ShopUnits::sync(UserSettings {}); }

    static void useUnits(bool metric, const QString &currency = u"USD"_s)
    {
        UserSettings settings;
        settings.measurementUnit = metric ? u"metric"_s : u"imperial"_s;
        settings.currency = currency;
        ShopUnits::sync(settings);
    }

    // Splitting after the final line break leaves one empty string at the end, which is dropped.
    // Blank lines inside the text stay as empty strings, so the expected lists show them as
    // `QString()`.
    static QStringList linesOf(const QString &text)
    {
        EXPECT_TRUE(text.endsWith(u"\r\n"_s));
        QStringList lines = text.split(u"\r\n"_s);
        lines.removeLast();
        return lines;
    }

    const AppLocalizations english { u"en"_s };
};

// Length comes before width; for a door the length is its height. The defaults describe one front
// banded on all four edges.
CutPart part(const QString &label, const QString &name, double length, double width, int qty = 1,
    const QString &material = u"front"_s, int banded = 4)
{
    return CutPart { .banded = banded,
        .label = label,
        .lengthIn = length,
        .material = material,
        .part = name,
        .qty = qty,
        .widthIn = width };
}

// Writes each total as key=quantity, then the shown text. The row for pieces that fit no sheet has
// an empty key, so it starts with "=".
QStringList totalsOf(const QList<CutTotal> &totals)
{
    QStringList rows;
    for (const CutTotal &total : totals)
        rows.append(u"%1=%2 %3"_s.arg(total.key).arg(total.qty).arg(total.shown));
    return rows;
}

TEST_F(ShopCsvTest, TotalsOfAnEmptyListAndOfHardware)
{
    // The carcass, back and banding rows appear even at zero; front sheets and hardware are listed
    // only when there are some.
    EXPECT_EQ(totalsOf(cutListTotals({}, english)),
        QStringList({ u"sheet_carcass=0 0"_s, u"sheet_back=0 0"_s, u"banding=0 0 ft"_s }));
    // Banding adds up to 120 and 161 in for the doors, 104 for the two drawer fronts, none for the
    // false front and 121 for the side's one long edge: 506 in, or 42.2 ft, rounded up to 43. The
    // hinges are 2 + 4, and the pulls are two for the doors and two for the drawer fronts.
    const QList<CutPart> fronts { part(u"#1 B"_s, u"Door"_s, 40, 20),
        part(u"#1 B"_s, u"Door"_s, 60.5, 20), part(u"#1 B"_s, u"Drawer front"_s, 6, 20, 2),
        part(u"#1 B"_s, u"False front"_s, 6, 20, 1, u"front"_s, 0),
        part(u"#1 B"_s, u"Side"_s, 121, 20, 1, u"carcass"_s, 1) };
    // The 121 in side fits no sheet: it is counted apart, and banded all the same. The fronts take
    // a sheet of their own.
    const QList<CutTotal> totals = cutListTotals(fronts, english);
    EXPECT_EQ(totalsOf(totals),
        QStringList({ u"sheet_carcass=0 0"_s, u"sheet_front=1 1"_s, u"sheet_back=0 0"_s, u"=1 1"_s,
            u"banding=43 43 ft"_s, u"hinge=6 6"_s, u"slide=2 2"_s, u"pull=4 4"_s }));
    // The limits are inclusive: a door of exactly 40 in keeps 2 hinges, and one of exactly 60 in
    // keeps 3.
    for (const auto &[height, hinges] :
        std::vector<std::pair<double, int>> { { 40, 2 }, { 40.01, 3 }, { 60, 3 }, { 60.5, 4 } })
        EXPECT_EQ(hingesPerDoor(height), hinges) << height;

    useUnits(true);
    EXPECT_EQ(totalsOf(cutListTotals({}, english)).last(), u"banding=0 0 m"_s);
    // Dividing by 0.0254 gives the length in inches of a 3.04 m side. Metres aren't rounded up to
    // the next whole one as feet are: this gives 3.
    EXPECT_EQ(
        totalsOf(cutListTotals(
                     { part(u"#1"_s, u"Side"_s, 3.04 / 0.0254, 10, 1, u"carcass"_s, 1) }, english))
            .last(),
        u"banding=3 3 m"_s);
}

TEST_F(ShopCsvTest, CostOfThePricedRows)
{
    const QList<CutTotal> totals { { u"sheet_carcass"_s, u"Sheets"_s, 3, u"3"_s },
        { u"sheet_back"_s, u"Backs"_s, 1, u"1"_s },
        { u"banding"_s, u"Edge banding"_s, 42, u"42 ft"_s } };
    // The backs have no price, so they get no line: 3 * 60 = 180 and 42 * 0.5 = 21 make 201.
    const CutCost cost = cutListCost(totals, { { u"sheet_carcass"_s, 60 }, { u"banding"_s, 0.5 } });
    ASSERT_EQ(cost.lines.size(), 2);
    EXPECT_EQ(std::tuple(cost.lines[0].amount, cost.lines[1].amount, cost.sum),
        std::tuple(180.0, 21.0, 201.0));
    EXPECT_EQ(cutListCost(totals, {}).sum, 0);
}

TEST_F(ShopCsvTest, CutListFile)
{
    const QList<CutPart> filler { part(u"#1 F3"_s, u"Filler"_s, 30, 3) };
    // With no prices the file ends at the totals, with no cost block. The filler's four edges are
    // 2 * (30 + 3) = 66 in, or 5.5 ft, written as 6 ft.
    const QStringList lines = linesOf(cutListCsv(filler, english, {}));
    EXPECT_EQ(lines,
        QStringList(
            { u"Cabinet,Part,Qty,Length (in),Width (in),Thickness (in),Material,Edges to band,Note"_s,
                u"#1 F3,Filler,1,30,3,0.75,Fronts,4,"_s, QString(),
                u"Sheets 0.75 in (cutting plan),0"_s, u"Front sheets 0.75 in (cutting plan),1"_s,
                u"Sheets 0.25 in (cutting plan),0"_s, u"Edge banding,6 ft"_s }));

    // The grain column is added after the note, so the other columns keep their places; the empty
    // cell before "Length" is the empty note.
    const QStringList grain
        = linesOf(cutListCsv(filler, english, {}, {}, CutPrefs { .keepGrain = true }));
    EXPECT_TRUE(grain[0].endsWith(u",Note,Grain"_s));
    EXPECT_TRUE(grain[1].endsWith(u",4,,Length"_s));

    const QStringList priced = linesOf(cutListCsv(filler, english, { { u"sheet_front"_s, 55.5 } }));
    // The last four lines are the blank one, the cost header, the only priced row and the sum.
    EXPECT_EQ(priced.mid(priced.size() - 4),
        QStringList({ QString(), u"Material cost (USD),Qty,Unit price,Amount"_s,
            u"Front sheets 0.75 in (cutting plan),1,55.50,55.50"_s, u"Total,,,55.50"_s }));
}

TEST_F(ShopCsvTest, CellsAreQuotedAndFormulasDisarmed)
{
    // `csvCell` only quotes: a comma, a quote or a line break calls for it, while leading spaces
    // don't.
    for (const auto &[cell, written] : std::vector<std::pair<QString, QString>> {
             { u"plain"_s, u"plain"_s }, { u"a, b"_s, u"\"a, b\""_s },
             { u"say \"hi\""_s, u"\"say \"\"hi\"\"\""_s }, { u"two\nlines"_s, u"\"two\nlines\""_s },
             { u"carriage\rreturn"_s, u"\"carriage\rreturn\""_s },
             { u"  spaced"_s, u"  spaced"_s } })
        EXPECT_EQ(csvCell(cell), written) << cell.toStdString();
    // `csvText` puts an apostrophe before a leading =, +, -, @, tab or carriage return, so that a
    // spreadsheet reads the cell as text.
    for (const auto &[text, written] : std::vector<std::pair<QString, QString>> {
             { u"=SUM(A1)"_s, u"'=SUM(A1)"_s }, { u"+1"_s, u"'+1"_s }, { u"-x"_s, u"'-x"_s },
             { u"@cmd"_s, u"'@cmd"_s }, { u"\t=1+1"_s, u"'\t=1+1"_s }, { u"\r+1"_s, u"'\r+1"_s },
             { u"\tplain"_s, u"'\tplain"_s }, { u"\rplain"_s, u"'\rplain"_s },
             // Its code's low byte is that of =.
             { u"\u013D=1"_s, u"\u013D=1"_s }, { u"B24"_s, u"B24"_s } })
        EXPECT_EQ(csvText(text), written) << text.toStdString();

    CutPart noted = part(u"=HYPERLINK(\"x\")"_s, u"Door"_s, 30, 15);
    noted.note = u"check, then \"cut\""_s;
    const QStringList lines = linesOf(cutListCsv({ noted }, english, {}));
    // The label needs both steps: the apostrophe goes in front first, then the whole cell is
    // quoted and its inner quotes doubled.
    EXPECT_EQ(lines[1],
        u"\"'=HYPERLINK(\"\"x\"\")\",Door,1,30,15,0.75,Fronts,4,\"check, then \"\"cut\"\"\""_s);
}

TEST_F(ShopCsvTest, MetricTotalsWithADecimalComma)
{
    useUnits(true, u"BRL"_s);
    const QStringList lines
        = linesOf(cutListCsv({ part(u"#1"_s, u"Side"_s, 3.5 / 0.0254, 10, 1, u"carcass"_s, 1) },
            english, { { u"banding"_s, 2 } }));
    // The decimal comma makes this cell need quotes. Money keeps its point: 3.5 m at 2 each is
    // 7.00.
    EXPECT_TRUE(lines.contains(u"Edge banding,\"3,5 m\""_s));
    EXPECT_EQ(lines.last(), u"Total,,,7.00"_s);
    EXPECT_TRUE(lines[0].contains(u"Length (mm)"_s));
}

TEST_F(ShopCsvTest, HardwareList)
{
    const QString rule
        = u"\"Hinges: 2 per door up to 40 in, 3 up to 60 in, 4 past that. One pair of side-mount slides per drawer; the size is the slide length. One pull per door and per drawer front. A false front has none.\""_s;
    EXPECT_EQ(linesOf(hardwareListCsv({}, english)),
        QStringList({ u"Cabinet,Item,Qty,Size"_s, QString(),
            u"\"No hinges, slides, or pulls on this drawing.\""_s, QString(), rule }));
    // Two drawer sides make one pair of slides, sized by the side's length. The single 22 in side
    // of #2 makes no pair, so it adds no row and the 22 in total stays at 1.
    const QList<CutPart> parts { part(u"#1 B24"_s, u"Door"_s, 23.875, 23.875),
        part(u"#1 B24"_s, u"Drawer front"_s, 6.375, 23.875),
        part(u"#1 B24"_s, u"Drawer side"_s, 22, 4.375, 2, u"drawer"_s, 1),
        part(u"#2 B18"_s, u"Drawer side"_s, 20, 4.375, 2, u"drawer"_s, 1),
        part(u"#2 B18"_s, u"Drawer side"_s, 22, 4.375, 1, u"drawer"_s, 1) };
    EXPECT_EQ(linesOf(hardwareListCsv(parts, english)),
        QStringList({ u"Cabinet,Item,Qty,Size"_s, u"#1 B24,Hinges,2,"_s,
            u"#1 B24,Drawer slides (pairs),1,22 in"_s, u"#1 B24,Pulls,2,"_s,
            u"#2 B18,Drawer slides (pairs),1,20 in"_s, QString(), u"Hinges,2"_s,
            u"Drawer slides (pairs),1,22 in"_s, u"Drawer slides (pairs),1,20 in"_s, u"Pulls,2"_s,
            QString(), rule }));
}

TEST_F(ShopCsvTest, DoorOrder)
{
    const QString rule
        = u"\"Finished sizes in inches, width by height, full overlay with a 1/8 in reveal. Hinge bores are 35 mm cups, as many as the hardware list counts.\""_s;
    const QString header = u"Part,Qty,Width,Height,Hinge bores per door,Cabinets"_s;
    EXPECT_EQ(linesOf(doorOrderCsv({}, english)),
        QStringList({ header, QString(), u"No doors or drawer fronts on this drawing."_s, QString(),
            rule }));
    // The heights 29.875 and 29.87 are written alike, so the first two parts share one row of 2 +
    // 1 = 3 doors that names both cabinets. The third differs in width and gets its own row.
    const QList<CutPart> doors { part(u"#1 W3030"_s, u"Door"_s, 29.875, 14.875, 2),
        part(u"#3 W3030"_s, u"Door"_s, 29.87, 14.875), part(u"#2 W15"_s, u"Door"_s, 29.875, 14.5) };
    EXPECT_EQ(linesOf(doorOrderCsv(doors, english)),
        QStringList({ header, u"Door,3,14.875,29.875,2,#1 W3030 #3 W3030"_s,
            u"Door,1,14.5,29.875,2,#2 W15"_s, QString(), u"Doors,4"_s, QString(), rule }));
    useUnits(true);
    EXPECT_TRUE(linesOf(doorOrderCsv({}, english)).last().contains(u"millimetres"_s));
}

} // namespace
} // namespace layout
