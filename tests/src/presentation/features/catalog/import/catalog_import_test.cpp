/*
 * Checks the functions behind the import without a screen or a backend: splitting CSV text,
 * reading cells into rows, guessing a kind and width from a SKU, marking issues, working out
 * changes against stored items, and writing items as CSV. Most tests run a table of cases, with a
 * trace or message naming the case that failed. The change tests chain the functions as an import
 * does: parseCatalogCsv gives the rows, importChanges compares them with the stored items, and
 * importRowBody builds what is sent. The writer is checked against exact text, by a round trip
 * through the reader, and by Python's csv module.
 */
#include "presentation/features/catalog/import/catalog_import.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <nlohmann/json.hpp>

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace catalogimporttest {

using Rows = QList<QStringList>;

// Whole row lists are compared, so a stray row would fail: a line end after the last row starts no
// further row, while a blank line in the middle does count as one. Quotes may open in the middle
// of a cell and are dropped there, so a"b"c reads as abc.
TEST(CatalogCsv, CellsAndRowsSplitAsTheQuotesAndLineEndsSay)
{
    const struct {
        const char *what;
        QString text;
        Rows rows;
    } cases[] {
        { "quoted commas and line ends", u"a,\"b,c\nd\",e\n"_s,
            { { u"a"_s, u"b,c\nd"_s, u"e"_s } } },
        { "a doubled quote inside quotes", u"\"say \"\"hi\"\"\""_s, { { u"say \"hi\""_s } } },
        { "a quote mid-cell", u"a\"b\"c,d"_s, { { u"abc"_s, u"d"_s } } },
        { "CR LF, CR and LF", u"a\r\nb\rc\nd"_s,
            { { u"a"_s }, { u"b"_s }, { u"c"_s }, { u"d"_s } } },
        { "a blank line is a row of one empty cell", u"a\n\nb\n"_s,
            { { u"a"_s }, { QString() }, { u"b"_s } } },
        { "an unclosed quote runs to the end", u"a,\"b\nc"_s, { { u"a"_s, u"b\nc"_s } } },
        { "semicolons and tabs are text", u"a;b\tc"_s, { { u"a;b\tc"_s } } },
        { "empty", QString(), {} },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(parseCsv(entry.text), entry.rows);
    }
}

// Names match after trimming and in any case, and a byte-order mark before the first one is
// skipped, but "list price" with a space is not list_price. A header with no data below it is
// valid and gives no rows; a missing header gives none even when data follows.
TEST(CatalogCsv, AHeaderNeedsSkuAndListPriceInAnyCase)
{
    const struct {
        QString text;
        bool missing;
    } cases[] {
        { QString(), true },
        { QString(QChar(0xFEFF)), true },
        { u"sku,price\nB24,10\n"_s, true },
        { u"sku,list price\nB24,10\n"_s, true },
        { u"description,list_price\nx,10\n"_s, true },
        { u"  SKU , List_Price \r\n"_s, false },
        { u"\uFEFFsku,list_price\n"_s, false },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text.toStdString());
        const CatalogCsvReading result = parseCatalogCsv(entry.text, false);
        EXPECT_EQ(result.headerMissing, entry.missing);
        EXPECT_TRUE(result.rows.isEmpty());
    }
}

TEST(CatalogCsv, RowsAreReadWithTheirLineNumbersAndMissingCellsEmpty)
{
    const CatalogCsvReading result = parseCatalogCsv(
        u"sku,list_price,description,kind\n\n w3030 ,\"$1,234.50\"\nb24,0,Base \"24\",BASE\n , \n"_s,
        false);
    ASSERT_FALSE(result.headerMissing);
    ASSERT_EQ(result.rows.size(), 2);
    const ImportRow &wall = result.rows[0];
    EXPECT_EQ(wall.lineNo, 3) << "the blank line counts";
    EXPECT_EQ(wall.sku, u"W3030"_s);
    EXPECT_EQ(wall.listPrice, 1234.5);
    EXPECT_EQ(wall.kind, u"wall"_s);
    // The row ends after its second cell, so the kind comes from the SKU and is marked as guessed.
    // The row below gives BASE itself, which is lowered to base and not marked.
    EXPECT_TRUE(wall.guessed);
    EXPECT_EQ(wall.widthIn, 30) << "the width the SKU names";
    EXPECT_FALSE(wall.description);
    EXPECT_TRUE(wall.included);
    const ImportRow &base = result.rows[1];
    EXPECT_EQ(base.lineNo, 4);
    EXPECT_EQ(base.kind, u"base"_s);
    EXPECT_FALSE(base.guessed);
    EXPECT_EQ(base.description, u"Base 24"_s);
    // A price of zero is kept as zero here, not turned into an absent one.
    EXPECT_EQ(base.listPrice, 0);
}

// Centimetres and millimetres are turned into inches and rounded to two decimals: 60 / 2.54 =
// 23.622 gives 23.62, and 76.2 / 2.54 gives 30. With both columns filled the inches are taken, so
// 24 stays 24. A column named plain "width" counts only when the reading is metric.
TEST(CatalogCsv, SizesReadInchesFirstThenCentimetres)
{
    const struct {
        const char *what;
        QString header;
        QString cells;
        bool metric;
        std::optional<double> width;
    } cases[] {
        { "inches win", u"width_in,width_cm"_s, u"24,60"_s, false, 24 },
        { "600 mm", u"width_cm"_s, u"600 mm"_s, false, 23.62 },
        { "60 cm", u"width_cm"_s, u"60"_s, false, 23.62 },
        { "metric plain column, decimal comma", u"width"_s, u"\"76,2\""_s, true, 30 },
        { "imperial ignores a plain column", u"width"_s, u"40"_s, false, std::nullopt },
        { "0 cm gives way to the SKU", u"width_cm"_s, u"0"_s, false, 12 },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.what);
        const CatalogCsvReading result = parseCatalogCsv(
            u"sku,list_price,"_s + entry.header + u"\nHOOD12,1,"_s + entry.cells, entry.metric);
        ASSERT_EQ(result.rows.size(), 1);
        // The expected width of 12 singles out the case where the column gives nothing usable. It
        // is read twice: HOOD12 must stay without a width, and B12 must take 12 from its code.
        if (entry.width == 12) {
            // HOOD12 names no width; a base code does.
            const CatalogCsvReading base = parseCatalogCsv(
                u"sku,list_price,"_s + entry.header + u"\nB12,1,"_s + entry.cells, entry.metric);
            EXPECT_EQ(base.rows[0].widthIn, 12);
            EXPECT_FALSE(result.rows[0].widthIn);
            continue;
        }
        EXPECT_EQ(result.rows[0].widthIn, entry.width);
    }
}

TEST(CatalogCsv, PricesCountsAndFlagsReadOrGoAbsent)
{
    // Commas are dropped as thousands separators, so "30,5" reads as 305, unlike the metric size
    // above, where "76,2" is 76.2. Text that is not a number as a whole, such as "30 1/2", is
    // absent rather than read in part.
    const struct {
        QString text;
        std::optional<double> amount;
    } amounts[] { { u"$1,234.50"_s, 1234.5 }, { u"-5"_s, -5 }, { u"n/a"_s, std::nullopt },
        { u"30,5"_s, 305 }, { u"30 1/2"_s, std::nullopt }, { u"1e3"_s, 1000 },
        { u" "_s, std::nullopt } };
    for (const auto &entry : amounts)
        EXPECT_EQ(parseCatalogAmount(entry.text), entry.amount) << entry.text.toStdString();

    // Absent is kept apart from false: "N" is not among the words understood, so it gives no flag
    // at all, just like an empty cell.
    const struct {
        QString text;
        std::optional<bool> flag;
    } flags[] { { u"Yes"_s, true }, { u"ON"_s, true }, { u"1"_s, true }, { u"false"_s, false },
        { u"off"_s, false }, { u"N"_s, std::nullopt }, { QString(), std::nullopt } };
    for (const auto &entry : flags)
        EXPECT_EQ(parseCatalogFlag(entry.text), entry.flag) << entry.text.toStdString();

    // In the first row 100 drawers is out of range and N is no flag, so both go absent while the
    // rest of the row is still read. In the second, "two" is no count but "+2" is 2.
    const CatalogCsvReading result = parseCatalogCsv(
        u"sku,list_price,doors,drawers,sink,false_front\nSB36,1,3,100,Yes,N\nSB36,1,two,+2,,off\n"_s,
        false);
    // The two rows share a SKU and both are kept: reading does not drop repeats, reviewRows marks
    // them.
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0].doors, 3);
    EXPECT_FALSE(result.rows[0].drawers);
    EXPECT_EQ(result.rows[0].sink, true);
    EXPECT_FALSE(result.rows[0].falseFront);
    EXPECT_FALSE(result.rows[1].doors);
    EXPECT_EQ(result.rows[1].drawers, 2);
    EXPECT_EQ(result.rows[1].falseFront, false);
}

// A base code needs two digits for its width, so B09 gives 9 and B9 none, while a filler takes
// one, as in F3. Longer numbers are split: W3030 gives 30 and BF330 gives 3. Moldings and panels
// name no width even with digits, as in CM8 and PNL48. Codes are matched in capitals, so b24 falls
// to accessory; the readers put SKUs in capitals first.
TEST(CatalogSkuRules, KindsAndWidthsFromTheCode)
{
    const struct {
        const char *sku;
        const char *kind;
        std::optional<double> width;
    } cases[] {
        { "B24", "base", 24 },
        { "SB36", "base", 36 },
        { "DB18", "base", 18 },
        { "LS36", "base", 36 },
        { "BBC42", "base", 42 },
        { "B09", "base", 9 },
        { "B9", "base", std::nullopt },
        { "W3030", "wall", 30 },
        { "WBC2430", "wall", 24 },
        { "OH24", "wall", 24 },
        { "U1884", "tall", 18 },
        { "P2484", "tall", 24 },
        { "OV33", "tall", 33 },
        { "V3021", "vanity", 30 },
        { "VSB30", "vanity", 30 },
        { "F3", "filler", 3 },
        { "BF6", "filler", 6 },
        { "TF3", "filler", 3 },
        { "BF330", "filler", 3 },
        { "F36", "filler", 36 },
        { "BF3", "filler", 3 },
        { "CM8", "molding", std::nullopt },
        { "TK8", "molding", std::nullopt },
        { "PNL48", "panel", std::nullopt },
        { "FP48", "panel", std::nullopt },
        { "DWP", "panel", std::nullopt },
        { "BEP24", "panel", std::nullopt },
        { "HOOD30", "accessory", std::nullopt },
        { "BASE 40", "accessory", std::nullopt },
        { "F", "accessory", std::nullopt },
        { "b24", "accessory", std::nullopt },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.sku);
        const QString sku = QString::fromLatin1(entry.sku);
        EXPECT_EQ(kindFromSku(sku), QString::fromLatin1(entry.kind));
        EXPECT_EQ(widthFromSku(sku), entry.width);
    }
}

// The issues come back in the order of the rows, one entry for each. Only the later of two equal
// SKUs is marked, and a price of 0 is accepted where -5 counts as missing.
TEST(CatalogReview, IssuesFollowTheRowsAndOnlyIncludedRowsAreDuplicates)
{
    QList<ImportRow> rows {
        { .sku = u"B24"_s, .kind = u"base"_s, .listPrice = 10 },
        { .sku = u"B24"_s, .kind = u"base"_s, .listPrice = 0 },
        { .sku = QString(), .kind = u"box"_s, .listPrice = -5 },
        { .sku = u"W3030"_s, .kind = u"wall"_s, .listPrice = 5, .guessed = true },
    };
    using enum ImportIssue;
    EXPECT_EQ(reviewRows(rows),
        (QList<ImportIssues> {
            {}, { duplicateSku }, { missingSku, missingPrice, badKind }, { kindGuessed } }));
    // With the first B24 left out, the second is the first one that counts and loses its mark.
    rows[0].included = false;
    EXPECT_EQ(reviewRows(rows)[1], ImportIssues {}) << "a row left out is no first occurrence";
    EXPECT_EQ(reviewRows(rows)[0], ImportIssues {});
    // The other way round: the first B24 is back in, and the second repeats it but is itself left
    // out.
    rows[1].included = false;
    rows[0].included = true;
    EXPECT_EQ(reviewRows(rows)[1], ImportIssues {}) << "a row left out is not marked";

    // A guessed kind alone does not block, but it does not hide a blocking issue beside it either.
    EXPECT_FALSE(isBlocking({}));
    EXPECT_FALSE(isBlocking({ kindGuessed }));
    EXPECT_TRUE(isBlocking({ kindGuessed, duplicateSku }));
}

// Builds a stored item whose height of 34.5 and depth of 24 are fixed, which is why these turn up
// in the expected CSV text. A null `options`, the default, leaves the item without options; an
// empty object gives it options that hold nothing.
CatalogItem item(QString sku, QString kind, std::optional<QString> description,
    std::optional<double> width, std::optional<double> price, Json options = Json())
{
    return CatalogItem { .id = u"1"_s,
        .lineId = u"7"_s,
        .sku = std::move(sku),
        .kind = std::move(kind),
        .description = std::move(description),
        .widthIn = width,
        .heightIn = 34.5,
        .depthIn = 24,
        .listPrice = price,
        .options = options.is_null() ? std::nullopt : std::optional(OpaqueJson(options)) };
}

// One CSV row and what it must lead to. `body` is compared as text, so the order of its keys and
// the form of its numbers matter, as in 30.0 for a width but 2 for a count of doors.
struct ChangeCase {
    const char *name;
    const char *csv;
    // The fields that differ from the stored item. The list stays empty for a new SKU, although
    // its body carries everything the row has.
    QList<ImportField> fields;
    bool isNew;
    const char *body;
};

class CatalogImportChange : public testing::TestWithParam<ChangeCase> { };

// A CSV row over a line holding B24 as a base, "Base 24", 24 x 34.5 x 24, at 120.00 with one
// door and no sink: only what the file brings and differs is changed and sent.
TEST_P(CatalogImportChange, SendsOnlyWhatTheFileBringsAndChanges)
{
    const ChangeCase &c = GetParam();
    const CatalogItem stored = item(
        u"B24"_s, u"base"_s, u"Base 24"_s, 24, 120, Json { { "doors", 1 }, { "sink", false } });
    const CatalogCsvReading read = parseCatalogCsv(QString::fromUtf8(c.csv), false);
    ASSERT_EQ(read.rows.size(), 1);
    // One change is returned for the row even when nothing differs; it then has no fields and its
    // body holds the SKU alone.
    const QList<ImportChange> changes = importChanges(read.rows, { stored });
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].isNew(), c.isNew);
    EXPECT_EQ(changes[0].fields, c.fields);
    EXPECT_EQ(importRowBody(read.rows[0], changes[0]).dump(), c.body);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores. In the first case $125.50 differs from 120 and is
// sent, while the base kind and width of 24 guessed from B24 are not.
INSTANTIATE_TEST_SUITE_P(Rows, CatalogImportChange,
    testing::Values(
        ChangeCase { "priceOnlyLeavesKindDescriptionAndSizes", "sku,list_price\nB24,$125.50\n",
            { ImportField::listPrice }, false, R"({"sku":"B24","list_price":125.5})" },
        ChangeCase { "guessedKindAndWidthNeverOverwrite", "sku,list_price\nB24,120\n", {}, false,
            R"({"sku":"B24"})" },
        ChangeCase { "sameValuesChangeNothing",
            "sku,kind,description,width_in,height_in,depth_in,list_price,doors,sink\n"
            "B24,base,Base 24,24,34.5,24,120.00,1,no\n",
            {}, false, R"({"sku":"B24"})" },
        ChangeCase { "givenValuesThatDifferAreSent",
            "sku,description,depth_in,list_price,sink\nB24,Base 24 wide,23.875,120,yes\n",
            { ImportField::description, ImportField::depthIn, ImportField::sink }, false,
            R"({"sku":"B24","description":"Base 24 wide","depth_in":23.875,"sink":true})" },
        ChangeCase { "aNewSkuTakesItsGuessedKindAndWidth", "sku,list_price,doors\nB30,140.25,2\n",
            {}, true,
            R"({"sku":"B30","kind":"base","width_in":30.0,"list_price":140.25,"doors":2})" }),
    [](const auto &info) { return std::string(info.param.name); });

// Cells with commas or quotes are quoted, with inner quotes doubled, and a cell starting with =
// gets an apostrophe before it. A price of 0 and options that are absent become empty cells. An
// empty list still gives the header row.
TEST(CatalogCsvWriter, CellsAreWrittenAsTheReaderTakesThemAndFormulasAsText)
{
    const QString text = catalogItemsCsv({
        item(u"B24"_s, u"base"_s, u"Base, \"24\" wide"_s, 24.0, 0,
            Json { { "doors", 1 }, { "sink", true } }),
        item(u"W3030"_s, u"wall"_s, u"=SUM(A1)"_s, 30.5, 12.25),
    });
    EXPECT_EQ(text,
        u"\uFEFFsku,kind,description,width_in,height_in,depth_in,list_price,doors,drawers,sink\r\n"
        "B24,base,\"Base, \"\"24\"\" wide\",24,34.5,24,,1,,yes\r\n"
        "W3030,wall,'=SUM(A1),30.5,34.5,24,12.25,,,\r\n"_s);
    EXPECT_EQ(catalogItemsCsv({}),
        u"\uFEFFsku,kind,description,width_in,height_in,depth_in,list_price,doors,drawers,sink\r\n"_s);
}

// Random items written and read back: the same SKUs, kinds, descriptions, sizes, doors,
// drawers and sink; a zero price comes back as none.
TEST(CatalogCsvWriter, ADownloadedListReadsBackTheSame)
{
    // The fixed seed brings the same draws on the next run, so a failing item can be met again.
    QRandomGenerator random(20261231);
    // Texts that are easily altered on the way: leading signs, quotes, commas, a line break and
    // letters beyond ASCII. Since =SUM(A1) is written with an apostrophe before it, the equality
    // below needs the reader to take that off again.
    const QStringList words { u"Base"_s, u"=SUM(A1)"_s, u"+1 shelf"_s, u"-left"_s, u"@home"_s,
        u"a \"quoted\" word"_s, u"comma, inside"_s, u"two\nlines"_s, u"Ação"_s };
    QList<CatalogItem> items;
    for (int i = 0; i < 200; ++i) {
        // An object even when no option is drawn, because item() drops a null and the comparison
        // below dereferences the options.
        Json options = Json::object();
        if (random.bounded(2))
            options["doors"] = random.bounded(5);
        if (random.bounded(2))
            options["drawers"] = random.bounded(5);
        if (random.bounded(2))
            options["sink"] = bool(random.bounded(2));
        const QString kind = catalogKinds().at(random.bounded(catalogKinds().size()));
        // Widths go in eighths up to 119.875, which a double holds exactly, and prices in cents up
        // to 999.99. A draw of 0 from bounded(3) leaves the price at zero, to cover the empty
        // price cell.
        items.append(item(u"SKU"_s + QString::number(i), kind,
            random.bounded(4) ? std::optional(words.at(random.bounded(words.size())))
                              : std::nullopt,
            random.bounded(960) / 8.0, random.bounded(3) ? random.bounded(100000) / 100.0 : 0,
            options));
    }
    const CatalogCsvReading read = parseCatalogCsv(catalogItemsCsv(items), false);
    ASSERT_FALSE(read.headerMissing);
    ASSERT_EQ(read.rows.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const CatalogItem &written = items[i];
        const ImportRow &row = read.rows[i];
        EXPECT_EQ(row.sku, written.sku);
        EXPECT_EQ(row.kind, written.kind);
        // The kind is in the file, so nothing is guessed from codes such as SKU0.
        EXPECT_FALSE(row.guessed);
        EXPECT_EQ(row.description, written.description);
        EXPECT_EQ(row.widthIn, written.widthIn);
        EXPECT_EQ(row.heightIn, written.heightIn);
        EXPECT_EQ(row.depthIn, written.depthIn);
        EXPECT_EQ(row.listPrice, *written.listPrice == 0 ? std::nullopt : written.listPrice);
        const Json &options = written.options->json();
        // A count of 0 must come back as 0 and a key that was never set as absent, so the two
        // cannot be mixed up in the file.
        EXPECT_EQ(row.doors,
            options.contains("doors") ? std::optional(options["doors"].get<int>()) : std::nullopt);
        EXPECT_EQ(row.drawers,
            options.contains("drawers") ? std::optional(options["drawers"].get<int>())
                                        : std::nullopt);
        EXPECT_EQ(row.sink,
            options.contains("sink") ? std::optional(options["sink"].get<bool>()) : std::nullopt);
    }
}

// Reads the file with an independent parser, which would show a mistake that the writer and
// parseCsv make alike. It starts /usr/bin/python3, so the test needs that program on the machine.
TEST(CatalogCsvWriter, PythonsCsvReadsTheFileAsTenColumnsWithTheFormulaNeutralised)
{
    const QString text = catalogItemsCsv({ item(u"B24"_s, u"base"_s, u"=SUM(A1)"_s, 24, 310) });
    const QByteArray bytes = text.toUtf8();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte-order mark";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"skus.csv"_s, bytes);
    // The utf-8-sig encoding takes off the byte-order mark, and newline='' leaves the line ends to
    // the csv module, which would otherwise see them already translated.
    const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys,json; print(json.dumps(list(csv.reader(open(sys.argv[1], "
            u"newline='', encoding='utf-8-sig')))))"_s,
            path });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Json rows = Json::parse(run.out.toStdString());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].size(), 10);
    EXPECT_EQ(rows[0][0], "sku") << "the mark is not part of the first name";
    // To another program the apostrophe is part of the cell; only the import's own reader removes
    // it.
    EXPECT_EQ(rows[1][2], "'=SUM(A1)");
    EXPECT_EQ(rows[1][6], "310");
}

} // namespace catalogimporttest
