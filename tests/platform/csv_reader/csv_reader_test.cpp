/*
 * Compares the CSV reader with Python's csv module, then checks what it refuses and how far it
 * reads ahead. Each shop file is written to disk, read by both, and compared in encoding,
 * separator, headers, cells and row numbers. Broken files must be refused with a reason and a row.
 * The last test counts the bytes a stream asks for while its records are taken one by one.
 */
#include "csv_reader/csv_reader.h"

#include "support/csv_file_cases.h"
#include "support/python_csv.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QFile>

using namespace Qt::StringLiterals;

namespace csvreadertest {

using Json = nlohmann::json;

using testsupport::CsvFileCase;

/// What the reader tells of a file Python reads in `encoding`.
csvreader::Encoding encodingOf(const char *encoding)
{
    // Both names that begin with "utf-16" and cp1252 have an encoding of their own here; any other
    // name counts as UTF-8.
    const std::string name = encoding;
    return name.starts_with("utf-16") ? csvreader::Encoding::Utf16LittleEndian
        : name == "cp1252"            ? csvreader::Encoding::Windows1252
                                      : csvreader::Encoding::Utf8;
}

/// The records Python's csv module reads, blank ones left out, each with its row.
Json pythonRecords(const QString &path, const CsvFileCase &c)
{
    const testsupport::ProgramRun run
        = testsupport::readPythonCsv(path, c.encoding, c.separator, false);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // An array with one entry for each record, the header first, each a pair of the row number and
    // the list of cells. Output that is not JSON throws here, which fails the test.
    return Json::parse(run.out.toStdString());
}

class CsvReaderFiles : public testing::TestWithParam<CsvFileCase> { };

TEST_P(CsvReaderFiles, ReadsEveryCellAndRowAsPythonsCsvDoes)
{
    const CsvFileCase &c = GetParam();
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.path() + u"/file.csv"_s;
    ASSERT_TRUE(testsupport::writeCsvFile(c, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Json expected = pythonRecords(path, c);
    // The header is read from the first record below, so an empty list has to stop the test here.
    ASSERT_FALSE(expected.empty());

    const csvreader::Table table = csvreader::readTable(bytes.toStdString());
    EXPECT_EQ(table.encoding, encodingOf(c.encoding));
    EXPECT_EQ(table.separator, c.separator);
    // Python gives the header cells as they stand, so they go through columnNames before they are
    // compared with the table's headers.
    EXPECT_EQ(
        table.headers, csvreader::columnNames(expected[0][1].get<std::vector<std::string>>()));
    // Python's list counts the header as a record and the table's rows do not, so table row 0 is
    // matched with record 1.
    ASSERT_EQ(table.rows.size() + 1, expected.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const Json &row = expected[r + 1];
        ASSERT_EQ(table.rows[r].cells, row[1].get<std::vector<std::string>>()) << "record " << r;
        ASSERT_EQ(table.rows[r].row, row[0].get<std::int64_t>()) << "record " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(ShopFiles, CsvReaderFiles, testing::ValuesIn(testsupport::csvFileCases()),
    [](const auto &info) { return std::string(info.param.name); });

// The bytes are a std::string because some cases hold NULs. Row 0 is expected where the file is
// refused as a whole and not at a row.
struct RefusalCase {
    const char *name;
    std::string bytes;
    csvreader::Refusal reason;
    std::int64_t row;
};

/// A UTF-8 file whose row `row`, after the part the encoding is told from, holds a byte that no
/// UTF-8 character begins with.
std::string faultOnRow(std::int64_t row)
{
    std::string bytes = "Nome,Endereço\nJo\xC3\xA3o,Rua das Flores 12\n";
    // The header and the first client are rows 1 and 2, so `r` is the row's number in the file.
    // For 8365 the bad byte comes some 340,000 bytes in, and 39 sound rows follow it.
    for (std::int64_t r = 3; r < row + 40; ++r)
        bytes += "Cliente " + std::to_string(r) + (r == row ? "\xFF" : "")
            + ",\"Rua das Flores 123, Porto\"\n";
    return bytes;
}

class CsvReaderRefusals : public testing::TestWithParam<RefusalCase> { };

TEST_P(CsvReaderRefusals, RefusesWhatItCannotReadWithTheRow)
{
    const RefusalCase &c = GetParam();
    try {
        (void)csvreader::readTable(c.bytes);
        // Reached only when nothing was thrown; an exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "the file was read";
    } catch (const csvreader::Unreadable &refused) {
        EXPECT_EQ(refused.reason(), c.reason);
        EXPECT_EQ(refused.row(), c.row);
    }
}

// The lengths 64 and 40 are given because a string made from a bare literal would end at its first
// NUL. An unclosed quote is told by the row where it opens, here 3, and not by the file's last
// row, 5.
INSTANTIATE_TEST_SUITE_P(Files, CsvReaderRefusals,
    testing::Values(
        // The start of a workbook, which is a zip file, saved under a .csv name.
        RefusalCase { "workbookUnderACsvName",
            std::string("PK\x03\x04\x14\0\0\0\x08\0\xa4\xae\x23\x5e\x1c\xe7\x4f\x1e\x26\0\0\0"
                        "\x44\x02\0\0\x13\0\0\0[Content_Types].xml\xb3\xb1\xaf\xc8\xcd\x51\x28"
                        "\x4b\x2d\x2a\xce\xcc\xcf\xb3\x55",
                64),
            csvreader::Refusal::NotText, 0 },
        // Windows-1251: Cyrillic names and cities.
        RefusalCase { "cyrillic",
            "\xc8\xec\xff,\xc3\xee\xf0\xee\xe4,\xd2\xe5\xeb\xe5\xf4\xee\xed\n"
            "\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2,\xcc\xee\xf1\xea\xe2\xe0,+7 495\n"
            "\xcc\xe0\xf0\xe8\xff \xd1\xe8\xe4\xee\xf0\xee\xe2\xe0,\xd1\xe0\xed\xea\xf2-"
            "\xcf\xe5\xf2\xe5\xf0\xe1\xf3\xf0\xe3,+7 812\n",
            csvreader::Refusal::OtherEncoding, 0 },
        RefusalCase { "noTextFarIntoTheFile", faultOnRow(8365), csvreader::Refusal::NotText, 8365 },
        // A NUL that a broken export left in a text file: the file is refused where it stands.
        RefusalCase { "nulOnARow", std::string("Nome,Cidade\nAna,Porto\nJo\0,Faro\nBia,Faro\n", 40),
            csvreader::Refusal::NotText, 3 },
        RefusalCase { "quoteNeverClosed", "Name,Notes\nAna,ok\nJo,\"open\nBia,x\nLu,y\n",
            csvreader::Refusal::UnclosedQuote, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvReaderStream, HoldsAPartOfTheFileNotTheWholeOfIt)
{
    const std::string header = "Name,Notes\n";
    // One record of 40 bytes that spans two lines and holds doubled quotes, so the stream has to
    // carry a quoted cell over a line break.
    const std::string line = "Ana Souza,\"Quer \"\"shaker\"\"\nem carvalho\"\n";
    std::string bytes = header;
    while (bytes.size() < 8 * 1024 * 1024)
        bytes += line;
    std::size_t given = 0;
    std::size_t largestAhead = 0;
    std::int64_t records = 0;
    csvreader::Source source = csvreader::memorySource(bytes);
    // Wraps the source to count the bytes the stream has asked for so far.
    csvreader::TableStream stream([&](char *buffer, std::size_t size) {
        const std::size_t count = source(buffer, size);
        given += count;
        return count;
    });
    csvreader::Record record;
    while (stream.next(record)) {
        ++records;
        // How far the reading is ahead of the records taken: after the first, 11 + 40 = 51 bytes
        // are used up, so 65,536 bytes given would be 65,485 ahead. The inner minimum keeps the
        // unsigned subtraction from wrapping below zero.
        largestAhead = std::max(largestAhead,
            given - std::min(given, header.size() + std::size_t(records) * line.size()));
    }
    // The division leaves no remainder, as the file is the header and whole copies of the line.
    EXPECT_EQ(records, std::int64_t((bytes.size() - header.size()) / line.size()));
    // The file is over 8 MiB, so a reader that took it in whole would be far beyond this half MiB
    // at its first record.
    EXPECT_LT(largestAhead, std::size_t(512 * 1024)) << "the file is read as its records are taken";
}

} // namespace csvreadertest
