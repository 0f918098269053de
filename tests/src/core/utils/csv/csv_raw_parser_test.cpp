#include "core/utils/csv/csv_file_reader.h"
#include "core/utils/csv/csv_raw_parser.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace csvrawparsertest {

using Row = CsvRawParser::Row;

struct ParseCase {
    const char *name;
    QString text;
    QStringList headers;
    QList<Row> rows;
};

class CsvRawParse : public testing::TestWithParam<ParseCase> { };

TEST_P(CsvRawParse, GivesTheHeaderNamesAndTheRows)
{
    const CsvRawParser::Parsed parsed = CsvRawParser::parseRaw(GetParam().text);
    EXPECT_EQ(parsed.headers, GetParam().headers);
    EXPECT_EQ(parsed.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvRawParse,
    testing::Values(ParseCase { "crlfLikeLf", u"Name,Email\r\nAna,ana@x.test\r\nJo,jo@x.test\r\n"_s,
                        { u"Name"_s, u"Email"_s },
                        { { { u"Name"_s, u"Ana"_s }, { u"Email"_s, u"ana@x.test"_s } },
                            { { u"Name"_s, u"Jo"_s }, { u"Email"_s, u"jo@x.test"_s } } } },
        ParseCase { "byteOrderMarkNotInTheFirstName", u"\uFEFFName,City\nAna,Porto\n"_s,
            { u"Name"_s, u"City"_s }, { { { u"Name"_s, u"Ana"_s }, { u"City"_s, u"Porto"_s } } } },
        ParseCase { "blankLinesAnywhere", u"\n   \nName\n\n \t \nAna\n\n"_s, { u"Name"_s },
            { { { u"Name"_s, u"Ana"_s } } } },
        ParseCase { "repeatedAndEmptyHeaders", u"Name,,Email,Name, \n"_s,
            { u"Name"_s, u"Column"_s, u"Email"_s, u"Name (2)"_s, u"Column (2)"_s }, {} },
        ParseCase { "generatedNameMetLiterallyLaterCellWins",
            u"Email,Email,Email (2)\na@x.test,b@x.test,c@x.test\n"_s,
            { u"Email"_s, u"Email (2)"_s, u"Email (2)"_s },
            { { { u"Email"_s, u"a@x.test"_s }, { u"Email (2)"_s, u"c@x.test"_s } } } },
        ParseCase { "quotesCommasAndTrailingComma",
            u"A,B,C\n\"Souza, Ana\",\"the \"\"oak\"\" line\",\n"_s, { u"A"_s, u"B"_s, u"C"_s },
            { { { u"A"_s, u"Souza, Ana"_s }, { u"B"_s, u"the \"oak\" line"_s },
                { u"C"_s, QString() } } } },
        ParseCase { "quoteInTheMiddleOfACell", u"A\nab\"c,d\"e\n"_s, { u"A"_s },
            { { { u"A"_s, u"abc,de"_s } } } },
        ParseCase { "fewerAndMoreCells", u"A,B,C\n1\n1,2,3,4\n"_s, { u"A"_s, u"B"_s, u"C"_s },
            { { { u"A"_s, u"1"_s } },
                { { u"A"_s, u"1"_s }, { u"B"_s, u"2"_s }, { u"C"_s, u"3"_s } } } },
        ParseCase { "onlyTheEndsOfTheLineTrimmed", u"A,B\n a , b \n"_s, { u"A"_s, u"B"_s },
            { { { u"A"_s, u"a "_s }, { u"B"_s, u" b"_s } } } },
        ParseCase { "multiLineQuotedNoteIsOneCell",
            u"Name,Notes\r\nAna,\"first line\r\nsecond, line\"\r\nJo,short\r\n"_s,
            { u"Name"_s, u"Notes"_s },
            { { { u"Name"_s, u"Ana"_s }, { u"Notes"_s, u"first line\nsecond, line"_s } },
                { { u"Name"_s, u"Jo"_s }, { u"Notes"_s, u"short"_s } } } },
        ParseCase { "semicolonsAndTabsAreText", u"A,B\nx;y,\tz\n"_s, { u"A"_s, u"B"_s },
            { { { u"A"_s, u"x;y"_s }, { u"B"_s, u"\tz"_s } } } },
        ParseCase { "nothingButBlanks", u" \n\r\n"_s, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CsvRawParserMapping, OneRecordPerRowAndTheLaterColumnWins)
{
    const CsvRawParser::Parsed parsed
        = CsvRawParser::parseRaw(u"Nome,E-mail,Celular,Fone\nJoão,joao@x.test,9911,3322\n"
                                 u"Zoë,zoe@x.test,,\n"_s);
    const QMap<QString, std::optional<QString>> mapping { { u"Nome"_s, u"name"_s },
        { u"E-mail"_s, std::nullopt }, { u"Celular"_s, u"phone"_s }, { u"Fone"_s, u"phone"_s } };
    const QList<CsvRawParser::Record> records = CsvRawParser::applyMapping(mapping, parsed.rows);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(
        records[0], (CsvRawParser::Record { { u"name"_s, u"João"_s }, { u"phone"_s, u"3322"_s } }));
    EXPECT_EQ(
        records[1], (CsvRawParser::Record { { u"name"_s, u"Zoë"_s }, { u"phone"_s, QString() } }));

    const QList<CsvRawParser::Record> unmapped = CsvRawParser::applyMapping({}, parsed.rows);
    EXPECT_EQ(unmapped, (QList<CsvRawParser::Record> { {}, {} }));
}

TEST(CsvFileReader, ReadsTheBytesAndReplacesWhatIsNoUtf8)
{
    EXPECT_EQ(
        readPlatformFileText({ .name = u"a.csv"_s, .bytes = QByteArray("Name\nJos\xC3\xA9\n") }),
        u"Name\nJosé\n"_s);
    const QString replaced
        = readPlatformFileText({ .name = u"a.csv"_s, .bytes = QByteArray("Name\nJos\xE9\n") });
    EXPECT_EQ(replaced, u"Name\nJos\uFFFD\n"_s);
    EXPECT_EQ(CsvRawParser::parseRaw(replaced).rows.size(), 1);
    try {
        (void)readPlatformFileText({ .name = u"a.csv"_s, .path = u"/tmp/a.csv"_s, .size = 9 });
        ADD_FAILURE() << "a file without its bytes was read";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Selected file has no data");
    }
}

// What Python's csv module writes (quotes around commas, doubled quotes, line breaks in cells,
// accents, CR LF) reads back cell for cell.
TEST(CsvRawParserOutsideWriter, ReadsWhatPythonsCsvWritesCellForCell)
{
    const nlohmann::ordered_json rows = nlohmann::ordered_json::array({
        { "Nome", "E-mail", "Notas" },
        { "Souza, Ana", "ana@loja.test", "Quer \"shaker\"\nem carvalho" },
        { "Peña Muñoz", "jose@loja.test", "" },
        { "Zoë Ødegård", "", "linha, com vírgula" },
    });
    const testsupport::TemporaryDataFolder folder;
    const QString input = folder.write(u"rows.json"_s, QByteArray::fromStdString(rows.dump()));
    const QString output = folder.path() + u"/written.csv"_s;
    const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
        { u"-c"_s,
            u"import csv,sys,json; rows=json.load(open(sys.argv[1], encoding='utf-8')); "
            u"csv.writer(open(sys.argv[2], 'w', newline='', encoding='utf-8')).writerows(rows)"_s,
            input, output });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const CsvRawParser::Parsed parsed = CsvRawParser::parseRaw(
        readPlatformFileText({ .name = u"written.csv"_s, .bytes = written.readAll() }));
    ASSERT_EQ(parsed.headers, (QStringList { u"Nome"_s, u"E-mail"_s, u"Notas"_s }));
    ASSERT_EQ(parsed.rows.size(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(parsed.rows[r][c].second.toStdString(), rows[r + 1][c].get<std::string>())
                << "row " << r << " column " << c;
    }
}

} // namespace csvrawparsertest
