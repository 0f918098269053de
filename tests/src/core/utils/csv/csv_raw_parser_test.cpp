/*
 * Checks the CSV import from raw file to mapped records. The reader decodes a file and hands out
 * rows in portions, rowOf pairs the cells of a row with the headers, and applyMapping turns header
 * names into field names. Each stage is tested with its own input, and refusals are compared by
 * the reason they carry.
 */
#include "core/utils/csv/csv_file_reader.h"
#include "core/utils/csv/csv_raw_parser.h"

#include "support/temporary_data_folder.h"

#include "csv_reader/csv_reader.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

namespace csvrawparsertest {

using FileRow = CsvRawParser::FileRow;
using Fit = CsvRawParser::Fit;

struct RowCase {
    const char *name;
    QStringList headers;
    std::vector<std::string> cells;
    FileRow expected;
};

class CsvRawParserRows : public testing::TestWithParam<RowCase> { };

TEST_P(CsvRawParserRows, PairsTheCellsWithTheColumnsAndSaysHowTheyFit)
{
    const RowCase &c = GetParam();
    // The 4 is the row's number in the file, which comes back as the first member of the expected
    // FileRow.
    EXPECT_EQ(CsvRawParser::rowOf(c.headers, { c.cells, 4 }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, CsvRawParserRows,
    testing::Values(RowCase { "fits", { u"A"_s, u"B"_s }, { "Jos\xC3\xA9", " b " },
                        { 4, Fit::Fits, 2, { { u"A"_s, u"José"_s }, { u"B"_s, u" b "_s } } } },
        RowCase { "fewerCellsHaveNoEntry", { u"A"_s, u"B"_s, u"C"_s }, { "1" },
            { 4, Fit::FewerCells, 1, { { u"A"_s, u"1"_s } } } },
        RowCase { "emptyCellsBeyondTheHeaderFit", { u"A"_s }, { "1", "", " " },
            { 4, Fit::Fits, 3, { { u"A"_s, u"1"_s } } } },
        RowCase { "moreCellsThatHoldText", { u"A"_s, u"B"_s }, { "Souza", " Ana", "ana@x.test" },
            { 4, Fit::MoreCells, 3, { { u"A"_s, u"Souza"_s }, { u"B"_s, u" Ana"_s } } } },
        // Only a header literally named like a generated one ("Email (2)") can share a name.
        RowCase { "aSharedNameTakesTheLaterCell", { u"Email"_s, u"Email (2)"_s, u"Email (2)"_s },
            { "a@x.test", "b@x.test", "c@x.test" },
            { 4, Fit::Fits, 3,
                { { u"Email"_s, u"a@x.test"_s }, { u"Email (2)"_s, u"c@x.test"_s } } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvRawParserMapping, OneRecordPerRowAndTheLaterColumnWins)
{
    const QList<CsvRawParser::Row> rows {
        { { u"Nome"_s, u"João"_s }, { u"E-mail"_s, u"joao@x.test"_s }, { u"Celular"_s, u"9911"_s },
            { u"Fone"_s, u"3322"_s } },
        { { u"Nome"_s, u"Zoë"_s }, { u"E-mail"_s, u"zoe@x.test"_s }, { u"Celular"_s, QString() },
            { u"Fone"_s, QString() } },
    };
    // A header mapped to nullopt is left out of the records. Two columns share "phone", so 3322
    // from "Fone" replaces 9911 from "Celular".
    const QMap<QString, std::optional<QString>> mapping { { u"Nome"_s, u"name"_s },
        { u"E-mail"_s, std::nullopt }, { u"Celular"_s, u"phone"_s }, { u"Fone"_s, u"phone"_s } };
    const QList<CsvRawParser::Record> records = CsvRawParser::applyMapping(mapping, rows);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(
        records[0], (CsvRawParser::Record { { u"name"_s, u"João"_s }, { u"phone"_s, u"3322"_s } }));
    EXPECT_EQ(
        records[1], (CsvRawParser::Record { { u"name"_s, u"Zoë"_s }, { u"phone"_s, QString() } }));
    // With nothing mapped there is still one empty record per row, so records and rows stay
    // aligned.
    EXPECT_EQ(CsvRawParser::applyMapping({}, rows), (QList<CsvRawParser::Record> { {}, {} }));
}

// "Nome" and "Sobrenome" both mapped to the name keep both, in their order; an empty part is
// left out rather than leave a space.
TEST(CsvRawParserMapping, TheNameInTwoColumnsIsJoined)
{
    const QList<CsvRawParser::Row> rows {
        { { u"Nome"_s, u"Maria "_s }, { u"Sobrenome"_s, u"Souza"_s } },
        { { u"Nome"_s, u"Zoë"_s }, { u"Sobrenome"_s, QString() } },
        { { u"Nome"_s, QString() }, { u"Sobrenome"_s, u"Lima"_s } },
    };
    const QMap<QString, std::optional<QString>> mapping { { u"Nome"_s, u"name"_s },
        { u"Sobrenome"_s, u"name"_s } };
    // "Maria " and "Souza" give a single space between them, so the parts are trimmed before
    // joining.
    EXPECT_EQ(CsvRawParser::applyMapping(mapping, rows),
        (QList<CsvRawParser::Record> { { { u"name"_s, u"Maria Souza"_s } },
            { { u"name"_s, u"Zoë"_s } }, { { u"name"_s, u"Lima"_s } } }));
}

// The file is read from its path when it has one, a part at a time, and from its bytes
// otherwise; what cannot be read is refused, never read as replacement characters.
TEST(CsvFileReader, ReadsThePathOrTheBytesAndRefusesWhatItCannotRead)
{
    const testsupport::TemporaryDataFolder folder;
    // These single bytes for ã, ê and í are not valid UTF-8, so the reader has to recognise
    // Windows-1252. A hex escape runs on over following hex digits; here the next letters are o, s
    // and l, which end it.
    const QByteArray windows1252 = "Nome;Cidade\r\nJo\xE3o;S\xE3o Paulo\r\nIn\xEAs;Bras\xEDlia\r\n";
    const QString path = folder.write(u"clientes.csv"_s, windows1252);
    for (const PlatformFile &file :
        { PlatformFile { .name = u"clientes.csv"_s, .path = path, .size = windows1252.size() },
            PlatformFile {
                .name = u"clientes.csv"_s, .bytes = windows1252, .size = windows1252.size() } }) {
        CsvFileReader reader(file);
        EXPECT_EQ(reader.headers(), (QStringList { u"Nome"_s, u"Cidade"_s }));
        // Asking for one row and then for ten shows that the reader keeps its place between calls.
        const QList<FileRow> first = reader.next(1);
        ASSERT_EQ(first.size(), 1);
        EXPECT_EQ(first[0].cells,
            (CsvRawParser::Row { { u"Nome"_s, u"João"_s }, { u"Cidade"_s, u"São Paulo"_s } }));
        const QList<FileRow> rest = reader.next(10);
        ASSERT_EQ(rest.size(), 1);
        // The header counts as row 1, so "João" is row 2 and "Inês" row 3.
        EXPECT_EQ(rest[0].row, 3);
        EXPECT_TRUE(reader.next(10).isEmpty());
    }

    const QString large = folder.path() + u"/large.csv"_s;
    QFile sparse(large);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Growing the file by resize reaches one byte over the limit without writing any content.
    ASSERT_TRUE(sparse.resize(CsvFileReader::kLargestFile + 1));
    sparse.close();
    // Construction and reading share one try block, because a refusal may come from either step.
    const auto refusalOf = [](const PlatformFile &file) {
        try {
            CsvFileReader reader(file);
            (void)reader.next(1000);
        } catch (const CsvFileRefused &refused) {
            return refused.refusal();
        }
        return CsvFileRefusal { .kind = CsvFileRefusal::Kind::NoData, .row = -1 };
    };
    EXPECT_EQ(
        refusalOf({ .name = u"large.csv"_s, .path = large }).kind, CsvFileRefusal::Kind::TooLarge);
    EXPECT_EQ(refusalOf({ .name = u"a.csv"_s, .size = 9 }).kind, CsvFileRefusal::Kind::NoData);
    EXPECT_EQ(refusalOf({ .name = u"gone.csv"_s, .path = folder.path() + u"/gone.csv"_s }).kind,
        CsvFileRefusal::Kind::CannotOpen);
    // The quote opens on row 3 and never closes; the refusal names that row, not the end of the
    // file where the problem shows.
    EXPECT_EQ(refusalOf({ .name = u"a.csv"_s, .bytes = QByteArray("Nome\nAna\n\"Jo\nBia\n") }),
        (CsvFileRefusal { CsvFileRefusal::Kind::UnclosedQuote, 3, {} }));
}

} // namespace csvrawparsertest
